/*
 * Draws the arena's rank rewards as a table with one row for each jjcgift row, plus a separate
 * block for the player's own rank. onCreationComplete builds the layout and the table; update
 * reloads the table, whose rows are filled through fillRow, and then redraws the player's block.
 * Both parts draw their rewards with arenaband::setRewardBar, the rows by their index and the
 * block by the position bandOf finds. The rank is not stored here, so update must run again to
 * show a new one.
 */
#include "screens/pvp/athleticrewardcomponent.h"

#include <string>

#include "config/reminderformat.h"
#include "config/table_manager.h"
#include "layouts/UI_jjcgift.h"
#include "layouts/UI_jjcgift_cell.h"
#include "manager/social/athleticsmanager.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/pvp/arenaband.h"
#include "ui/uimanager.h"

namespace {
constexpr int kOwnRankSlot = 0;
}  // namespace

AthleticRewardComponent::~AthleticRewardComponent() {
    UI_jjcgift::disposeUIAssets();
    UI_jjcgift_cell::disposeUIAssets();
}

void AthleticRewardComponent::onCreationComplete() {
    layout_ = UI_jjcgift::create();
    // Without a layout table_ stays null too; update and setPlayerRewardInfo check for both.
    if (!layout_) return;
    addChild(layout_);
    if (!table_) table_ = createTableView(layout_->getMc_touch());
}

std::string AthleticRewardComponent::rankText(int first, int last) {
    // Ranks 1 and 1 give "1"; 4 and 10 give "4~10".
    if (first == last) return ReminderFormat::format("%d", {first});
    return ReminderFormat::format("%d~%d", {first, last});
}

unsigned int AthleticRewardComponent::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned int>(Table_Manager::getInstance()->getTable_jjcgiftList().size());
}

engine::Size AthleticRewardComponent::tableCellSizeForIndex(engine::TableView*, unsigned int idx) {
    return engine::Size(kRowWidth, idx == 0 ? kFirstRowHeight : kRowHeight);
}

engine::Node* AthleticRewardComponent::createRow(unsigned int) {
    UI_jjcgift_cell* cell = UI_jjcgift_cell::create();
    if (cell) cell->setPositionX(kCellX);
    return cell;
}

void AthleticRewardComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    setCellData(dynamic_cast<UI_jjcgift_cell*>(row), idx);
}

void AthleticRewardComponent::setCellData(UI_jjcgift_cell* cell, unsigned int row) {
    if (!cell) return;
    cell->setUIIntData(static_cast<int>(row));
    // Rows count from 0 and table keys from 1, so row 0 reads key 1. setRewardBar makes the same
    // shift, which keeps ranks and rewards on one record.
    const Table_jjcgift* band =
        Table_Manager::getInstance()->getTable_jjcgift(static_cast<int>(row) + 1);
    if (!band) return;
    if (cell->getMc_playerrank() && cell->getMc_playerrank()->getTxt_rank())
        cell->getMc_playerrank()->getTxt_rank()->setString(rankText(band->rankFrom, band->rankTo));
    arenaband::setRewardBar(cell->getMc_itemlabel(), static_cast<int>(row));
}

void AthleticRewardComponent::update() {
    if (table_) table_->reloadData();
    setPlayerRewardInfo();
}

void AthleticRewardComponent::setPlayerRewardInfo() {
    if (!layout_) return;
    // The rank is compared signed, as the band's columns are.
    const int32_t rank =
        static_cast<int32_t>(AthleticsManager::getInstance()->counters[kOwnRankSlot]);
    // One lookup serves both uses below, the emblem for the picture and the position for the
    // reward bar.
    const arenaband::Band band = arenaband::bandOf(rank);
    if (auto* own = layout_->getMc_playerrank()) {
        if (own->getLoader_emblem()) {
            own->getLoader_emblem()->unLoad();
            own->getLoader_emblem()->loadRGBAJPG(
                arenaband::emblemPicture(arenaband::kRankStyle, band.emblem));
        }
        if (own->getTxt_rank()) own->getTxt_rank()->setString(ReminderFormat::format("%d", {rank}));
    }
    // For a rank past the last band the position equals the row count, so the bar is hidden unless
    // the table has a row with the next key.
    arenaband::setRewardBar(layout_->getMc_itemlabel(), band.position);
}

void AthleticRewardComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                  engine::Event*) {
    if (widget && widget->getUIName() == "mc_back") UIManager::sharedDirector()->hide(kScreenName);
}
