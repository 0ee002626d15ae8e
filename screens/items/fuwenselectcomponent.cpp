/*
 * Keeps one chosen rune id over a grid of the bag's runes and sends it to the gateway with a slot
 * number. onShow takes the slot and the first choice from the block; update then rebuilds the list
 * before reloading the table, because fillSlot reads runeViews_ by index. A tap moves the choice
 * and redraws the cells without rebuilding the list.
 */
#include "screens/items/fuwenselectcomponent.h"

#include <algorithm>
#include <string>

#include "config/tablerows.h"
#include "engine/base/log.h"
#include "layouts/UI_equip_option.h"
#include "layouts/UI_fuwenselect_cell.h"
#include "manager/cards/cardorder.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "net/layouts.h"
#include "screens/common/tablelistcomponent.h"
#include "screens/items/runecell.h"
#include "screens/items/runestats.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr int kTitle = 446;

}  // namespace

FuWenSelectComponent::~FuWenSelectComponent() {
    UI_equip_option::disposeUIAssets();
}

void FuWenSelectComponent::onCreationComplete() {
    layout_ = UI_equip_option::create();
    if (!layout_) return;
    addChild(layout_);
    if (layout_->getTxt_title())
        layout_->getTxt_title()->setString(
            ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kTitle));
    // The card option screen uses the same layout class. This screen handles no touch on the shop
    // bar or the choose button, so both stay hidden.
    if (layout_->getMc_shopbar()) layout_->getMc_shopbar()->setVisible(false);
    if (layout_->getButton_choose()) layout_->getButton_choose()->setVisible(false);
    if (!tableView_) tableView_ = createGridTable(layout_->getMc_touch());
}

void FuWenSelectComponent::onShow() {
    if (const UIComponentPara* block = getComponentParam()) {
        slot_ = block->getIntParam();
        chosenRuneId_ = block->getUInt64Param();
    }
}

void FuWenSelectComponent::onHide() {
    // The mark for "no slot" is -1 because sendTakeRune accepts 0 as a slot.
    slot_ = -1;
    chosenRuneId_ = 0;
    runeViews_.clear();
}

void FuWenSelectComponent::update() {
    setUIData();
}

void FuWenSelectComponent::setUIData() {
    setOrderedFuWenVector();
    setFuwenInfo();
    if (tableView_) tableView_->reloadData();
}

void FuWenSelectComponent::setOrderedFuWenVector() {
    runeViews_ = runecell::runesOfBag([](const PropCard&) { return true; });
    std::sort(runeViews_.begin(), runeViews_.end(), cmp_card_asc_item_fuwen);
}

void FuWenSelectComponent::setFuwenInfo() {
    nak2000::NAK_Label* tips =
        layout_ && layout_->getMc_tips() ? layout_->getMc_tips()->getTxt_detail_0() : nullptr;
    if (!tips) return;
    // Emptied first, so that after an unchoose, or for a rune without an item row, the earlier
    // description does not stay.
    tips->setString("");
    const PropCard* rune = MainCharacter::getInstance()->get_propData(chosenRuneId_);
    if (rune && rune->itemInfo) tips->setString(rune->itemInfo->tips);
}

engine::Node* FuWenSelectComponent::createSlot() {
    return UI_fuwenselect_cell::create();
}

void FuWenSelectComponent::fillSlot(engine::Node* slot, size_t index, unsigned int, int) {
    auto* cell = dynamic_cast<UI_fuwenselect_cell*>(slot);
    // The static cast relies on the list holding PropCard records only, which is what runesOfBag
    // puts there.
    const auto* rune = static_cast<const PropCard*>(runeViews_[index].card);
    // The code below uses cell, rune and the face without null checks, so it counts on a true from
    // fill for all three.
    if (!runecell::fill(cell, rune, rune && rune->info.qwthisid() == chosenRuneId_)) return;
    UI_fuwenselect_cell_hero_info_0* face = cell->getHero_info_0();
    UI_fuwenselect_cell_mc_equipstate* state = face->getMc_equipstate();
    if (!state) return;
    const HeroCard* wearer = rune->info.heroid() == 0
                                 ? nullptr
                                 : MainCharacter::getInstance()->get_cardData(rune->info.heroid());
    // Set on or off at every fill, because the same slot may have shown a worn rune before.
    state->setVisible(wearer && wearer->heroInfo);
    if (wearer && wearer->heroInfo && state->getTxt_equipstate())
        state->getTxt_equipstate()->setString(wearer->heroInfo->name);
}

void FuWenSelectComponent::onclickForCell(uint64_t runeId) {
    if (!tableView_) return;
    // With rune 7 chosen, a tap on 7 gives 0 (none chosen) and a tap on 9 moves the choice to 9.
    chosenRuneId_ = chosenRuneId_ == runeId ? 0 : runeId;
    TableListComponent::reloadKeepingOffset(tableView_);
    setFuwenInfo();
}

void FuWenSelectComponent::sendTakeRune() {
    if (slot_ < 0) {
        // Shown without a slot: there is nothing to fill.
        engine::log("[FuWenSelectComponent::sendTakeRune] no slot; nothing sent");
        return;
    }
    const uint64_t hero = MainCharacter::getInstance()->get_select_hero_thisid();
    // The check at the top also keeps a slot of -1 from going out as 65535 in the 16-bit field.
    GatewaySender::send(Req::stHeroTakeFuwenStone()
                            .set_hero(hero)
                            .set_rune(chosenRuneId_)
                            .set_slot(static_cast<uint16_t>(slot_)));
}

void FuWenSelectComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                                 engine::Event*) {
    drag_.touchBegan(tableView_);
}

void FuWenSelectComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                               engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "mc_cancle") {
        screens->hide(kScreenName);
    } else if (name == "mc_ok") {
        // Sent before the hide, because onHide resets the slot and the choice.
        sendTakeRune();
        screens->hide(kScreenName);
    } else if (name == "hero_info_0" && tableView_ && drag_.isTap(tableView_)) {
        onclickForCell(widget->getUIUInt64Data());
    }
}
