/*
 * Shows the ranking record held by FubenManager and keeps no copy of it. update writes the
 * player's own line and reloads the table, which then calls back here for the row count, the sizes
 * and the cells. Cells are reused: prepareCell finds or makes the row inside a cell and
 * setCellData writes the texts. Scores are split into floor and wave by floorName and waveOf, for
 * the own line and the rows alike.
 */
#include "screens/tower/towerrankcomponent.h"

#include "config/table_manager.h"
#include "config/tablerows.h"
#include "engine/base/log.h"
#include "layouts/UI_tower_rank.h"
#include "layouts/UI_tower_rankcell.h"
#include "manager/dungeon/fubenmanager.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

// The table holds plain pointers to this screen in both roles, so both are cleared before the
// screen goes.
TowerRankComponent::~TowerRankComponent() {
    if (table_) {
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
    }
    UI_tower_rank::disposeUIAssets();
    UI_tower_rankcell::disposeUIAssets();
}

void TowerRankComponent::onCreationComplete() {
    layout_ = UI_tower_rank::create();
    if (!layout_) return;
    addChild(layout_);
    nak2000::NAK_ControlButton* area = layout_->getMc_touch();
    if (!area || table_) return;
    const engine::Size size = area->getContentSize();
    // The screen is handed over as data source right here, so layout_ must already be set: the row
    // size is read from its touch area.
    table_ = nak2000::NAK_TableView::create(
        this, engine::Size(size.width, size.height - kTableShortening));
    if (!table_) return;
    table_->setAnchorPoint(engine::Point(0, 0));
    table_->setPosition(0, 0);
    table_->setDirection(engine::ScrollView::Direction::Vertical);
    // Puts index 0, the first place, at the top.
    table_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    table_->setDelegate(this);
    area->addChild(table_, kTableZOrder);
}

// 1000 is still written out as "1000"; 1001 is the first to become "1000+".
std::string TowerRankComponent::placeText(int place) {
    return place > kLastShownPlace ? std::string("1000+") : std::to_string(place);
}

// The division drops the wave: a score of 8015012 names level 8015, and waveOf gives 12.
std::string TowerRankComponent::floorName(unsigned score) {
    const Table_questMapConfig* row =
        Table_Manager::getInstance()->getTable_questMapConfig(int(score / 1000));
    return row ? row->name : std::string();
}

void TowerRankComponent::setSelfRankData() {
    if (!layout_) return;
    const msg::pve_rank_list& ranking = FubenManager::getInstance()->getRankData();
    const int place = static_cast<int>(ranking.rank());
    // A place of -1 stands for a player without a rank, who gets a fixed text instead of floor,
    // wave and place. The cast to int above makes the comparison a signed one.
    if (place == -1) {
        setText(
            layout_->getTxt_info(),
            ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kUnrankedReminder));
        return;
    }
    std::string line = reminder(
        kOwnPlaceReminder, {floorName(ranking.score()), waveOf(ranking.score()), placeText(place)});
    // The line's buffer holds 99 bytes.
    if (line.size() >= kOwnLineBuffer) line.resize(kOwnLineBuffer - 1);
    setText(layout_->getTxt_info(), line);
}

// The place comes from the row's position in the list, not from the node, so index 0 reads as
// place 1. The record must therefore be in ranking order.
void TowerRankComponent::setCellData(UI_tower_rankcell* row, const msg::pve_rank_node& node,
                                     unsigned index) {
    if (!row) return;
    setText(row->getTxt_rank(), reminder(kPlaceReminder, {index + 1}));
    setText(row->getTxt_name(), node.playername());
    setText(row->getTxt_score(),
            reminder(kScoreReminder, {floorName(node.score()), waveOf(node.score())}));
}

void TowerRankComponent::update() {
    setSelfRankData();
    if (table_) table_->reloadData();
}

// Rows are as wide as the touch area and equally high; without a layout the width is 0.
engine::Size TowerRankComponent::cellSizeForTable(engine::TableView*) {
    const float width =
        layout_ && layout_->getMc_touch() ? layout_->getMc_touch()->getContentSize().width : 0;
    return engine::Size(width, kRowHeight);
}

engine::Size TowerRankComponent::tableCellSizeForIndex(engine::TableView* table, unsigned int) {
    return cellSizeForTable(table);
}

// Counted from the same record that prepareCell reads, so after the record is replaced the table
// has to be reloaded to match it.
unsigned int TowerRankComponent::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(FubenManager::getInstance()->getRankData().rank_list_size());
}

// A cell that has scrolled out is taken again if there is one, and a new one is made otherwise;
// both go through prepareCell, so a reused cell gets its new texts.
engine::TableViewCell* TowerRankComponent::tableCellAtIndex(engine::TableView* table,
                                                            unsigned int idx) {
    engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) cell = nak2000::NAK_TableViewCell::create();
    if (cell) prepareCell(cell, idx);
    return cell;
}

void TowerRankComponent::prepareCell(engine::TableViewCell* cell, unsigned int idx) {
    // The cast gives null both for an empty cell and for a child of another type under the tag,
    // and either way a row is built below. A row found here is kept and only refilled.
    auto* row = dynamic_cast<UI_tower_rankcell*>(cell->getChildByTag(kRowTag));
    if (!row) {
        // A reused cell that holds something else gets a row of its own.
        if (engine::Node* other = cell->getChildByTag(kRowTag)) cell->removeChild(other, true);
        row = UI_tower_rankcell::create();
        if (!row) return;
        row->setAnchorPoint(engine::Point(0.5f, 0.5f));
        const float width =
            layout_ && layout_->getMc_touch() ? layout_->getMc_touch()->getContentSize().width : 0;
        // The row is anchored at its centre, so half the width and 71, about half of the row
        // height of 143, centre it in the cell.
        row->setPosition(width / 2, kRowY);
        cell->addChild(row, 0, kRowTag);
    }
    const msg::pve_rank_list& ranking = FubenManager::getInstance()->getRankData();
    // An index past the end of the list is not read; the row is then left as it is.
    if (int(idx) < ranking.rank_list_size()) setCellData(row, ranking.rank_list(int(idx)), idx);
}

void TowerRankComponent::visitPlayer(UI_tower_rankcell*) {
    ScrollMessageManager::sharedDirector()->showReminder(kVisitReminder);
}

void TowerRankComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                             engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_back") {
        UIManager::sharedDirector()->hide(kScreenName);
        UIManager::sharedDirector()->show(kTowerScreen, 0, nullptr, false);
    } else if (name == "mc_show") {
        // The touched widget sits directly in its row, so its parent is the row; the cast gives
        // null for any other parent.
        visitPlayer(dynamic_cast<UI_tower_rankcell*>(widget->getUISpriteParent()));
    }
}
