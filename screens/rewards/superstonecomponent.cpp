/*
 * Shows a table of offered items and uses a stone with the one the player picks. onShow copies the
 * block into offers_ and propId_, update hides the table, and onDelayUpdate shows and reloads it,
 * which fills the rows through the data source methods. A touch on a filled cell sets chosenItem_,
 * and updateSelectCell derives the selection mark from that field. OK goes through a confirm box,
 * whose callback finds the screen again and lets onConfirmExchange send the request.
 */
#include "screens/rewards/superstonecomponent.h"

#include <limits>
#include <string>

#include "config/tablerows.h"
#include "engine/base/log.h"
#include "layouts/UI_superstone.h"
#include "manager/cards/itemmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "screens/common/confirmask.h"
#include "screens/common/tablelistcomponent.h"
#include "screens/hero/selectcell.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// The confirm box's mode for the choice, and the toast without one.
constexpr int kAskExchange = 11;
constexpr int kNothingChosen = 128;
// The reward kinds drawn: items.
constexpr uint32_t kPropKind = 2;
constexpr uint32_t kItemKind = 3;

}  // namespace

SuperStoneComponent::~SuperStoneComponent() {
    UI_superstone::disposeUIAssets();
}

void SuperStoneComponent::onCreationComplete() {
    layout_ = UI_superstone::create();
    // Without a layout there is no table either, which is why the later methods test tableView_
    // before using it.
    if (!layout_) return;
    addChild(layout_);
    if (!tableView_)
        tableView_ = TableListComponent::createTableViewFor(this, layout_->getMc_touch(),
                                                            engine::Point(kLeft, 0));
}

void SuperStoneComponent::onShow() {
    // The screen is kept between showings, so the last choice has to be dropped here or it would
    // be marked and confirmable for another stone.
    chosenItem_ = 0;
    offers_.clear();
    if (const auto* block = dynamic_cast<const UIComponentPara*>(getComponentParam())) {
        // The bag names the stone's card in the 64-bit value; a block that has only the int
        // (the stone's id) gives that id, widened with its sign.
        propId_ = block->getUInt64Param() != 0
                      ? block->getUInt64Param()
                      : static_cast<uint64_t>(static_cast<int64_t>(block->getIntParam()));
        // A plain block has no list: offers_ then stays empty and the table is a single row with
        // its slots hidden.
        if (const auto* stone = dynamic_cast<const SuperStoneComponentParam*>(block))
            offers_ = stone->getItems();
    }
}

void SuperStoneComponent::update() {
    if (tableView_) tableView_->setVisible(false);
}

void SuperStoneComponent::onDelayUpdate() {
    if (!tableView_) return;
    tableView_->setVisible(true);
    tableView_->reloadData();
}

unsigned int SuperStoneComponent::numberOfCellsInTableView(engine::TableView*) {
    // Seven offers give 7 / 3 + 1 = 3 rows. Six also give 3, and updateCellAt hides all slots of
    // the last one.
    return static_cast<unsigned int>(offers_.size() / kPerRow) + 1;
}

engine::Size SuperStoneComponent::tableCellSizeForIndex(engine::TableView*, unsigned int idx) {
    return engine::Size(kCellSize, idx == 0 ? kFirstRowHeight : kCellSize);
}

// Builds an empty row only; updateCellAt fills it later and finds the slots by their tags, so both
// must use kSlotTag + j.
engine::TableViewCell* SuperStoneComponent::createCellAt(engine::TableView*, unsigned int) {
    nak2000::NAK_TableViewCell* cell = nak2000::NAK_TableViewCell::create();
    if (!cell) return nullptr;
    for (int j = 0; j < kPerRow; ++j) {
        SelectCell* slot = SelectCell::create();
        if (!slot) continue;
        // The slots stand at x 0, 155 and 310.
        slot->setPositionX(static_cast<float>(j * (kCellSize + kCellGap)));
        cell->addChild(slot, 0, kSlotTag + j);
    }
    return cell;
}

void SuperStoneComponent::updateCellAt(engine::TableViewCell* cell, unsigned int idx, int) {
    if (!cell) return;
    for (int j = 0; j < kPerRow; ++j) {
        auto* slot = dynamic_cast<SelectCell*>(cell->getChildByTag(kSlotTag + j));
        if (!slot) continue;
        // Offers run left to right, then down: row 2, slot 1 shows offer 2 * 3 + 1 = 7.
        const size_t offer = static_cast<size_t>(idx) * kPerRow + static_cast<size_t>(j);
        if (offer < offers_.size())
            updateSelectCell(slot, offers_[offer]);
        else
            slot->setVisible(false);
    }
}

void SuperStoneComponent::updateSelectCell(SelectCell* cell, const BattleDropItem& offer) {
    cell->setVisible(true);
    cell->showLocked(false);
    cell->showStatus("", engine::Color3B());
    cell->showSelected(false);
    UI_select_cell_hero_info_0* face = cell->getHero_info_0();
    if (!face) return;
    // A reused cell forgets its previous offer: a blank cell cannot be chosen.
    face->setUIIntData(0);
    UIDataManager::getInstance()->clearItemContainer(face);
    if (offer.type != kPropKind && offer.type != kItemKind) return;
    // An item without a table row stays a visible blank cell; its int is still 0, so a touch on it
    // is ignored.
    if (!ItemManager::getInstance()->getbase(offer.id)) return;
    face->setUIIntData(static_cast<int>(offer.id));
    UIDataManager::getInstance()->fillLoadContainer(face, static_cast<int>(offer.type), offer.id,
                                                    static_cast<int>(offer.count), IMG_SIZE_MIDDLE);
    // The mark goes by item id and not by slot, so offers that share an id are marked together.
    if (static_cast<int>(offer.id) == chosenItem_) cell->showSelected(true);
}

void SuperStoneComponent::onConfirmExchange() {
    // The choice is read when OK is pressed, not when the box opened; a showing in between has
    // reset it to 0, and then nothing is sent.
    if (chosenItem_ <= 0) return;
    // The use request carries the choice in its 16-bit count field.
    if (chosenItem_ > std::numeric_limits<uint16_t>::max()) {
        engine::log(
            "[SuperStoneComponent::onConfirmExchange] item %d does not fit the request; "
            "nothing sent",
            chosenItem_);
        return;
    }
    MainCharacter::getInstance()->use_prop(propId_, static_cast<uint16_t>(chosenItem_));
}

void SuperStoneComponent::confirm() {
    // Only a choice opens the box; without one the player gets the toast.
    if (chosenItem_ == 0) {
        ScrollMessageManager::sharedDirector()->showReminder(kNothingChosen);
        return;
    }
    // The box outlives nothing it points at: its OK finds the screen again by name.
    ConfirmAsk(kAskExchange)
        .uint64Value(static_cast<uint64_t>(chosenItem_))
        .text(std::to_string(propId_))
        .show([] {
            auto* screen = dynamic_cast<SuperStoneComponent*>(
                UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName));
            if (screen) screen->onConfirmExchange();
        });
}

void SuperStoneComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                                engine::Event*) {
    // Remembers the table's state at the start of the touch, so that the release can tell a tap
    // from a scroll and choose nothing after a scroll.
    drag_.touchBegan(tableView_);
}

void SuperStoneComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                              engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "hero_info_0") {
        if (drag_.isDrag(tableView_)) return;
        SelectCell* cell = SelectCell::ofTouched(widget);
        if (!cell || widget->getUIIntData() == 0) return;
        chosenItem_ = widget->getUIIntData();
        // The new choice must be stored before this redraw, because updateSelectCell compares with
        // it and so takes the mark off the previous cell.
        if (tableView_) updateAllTableViewCell(tableView_, 0);
        cell->showSelected(true);
    } else if (name == "btn_ok") {
        confirm();
    } else if (name == "btn_cancel") {
        UIManager::sharedDirector()->hide(kScreenName);
    }
}
