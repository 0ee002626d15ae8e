/*
 * Fills the result card from FubenManager's reward data and unlocks it once its figure has slid
 * in. onShow() empties the icon cells, update() hands out the entries, writes the text and starts
 * the slide, and the slide's last action sets touchEnabled_. A touch closes the card only while
 * that flag is set, and onHide() clears it for the next showing.
 */
#include "screens/dungeon/saodangrewardcomponent.h"

#include <string>
#include <vector>

#include "app/bgmmanager.h"
#include "app/soundids.h"
#include "engine/actions/callfunc.h"
#include "engine/actions/moveto.h"
#include "engine/actions/sequence.h"
#include "layouts/UI_saodang_result.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/dungeon/sweepicons.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kReminderExp = 440;
constexpr int kReminderGold = 441;
constexpr int kIconSize = 2;

}  // namespace

SaodangRewardComponent::~SaodangRewardComponent() {
    UI_saodang_result::disposeUIAssets();
}

void SaodangRewardComponent::initUI() {
    layout_ = UI_saodang_result::create();
    if (layout_ != nullptr) addChild(layout_);
}

// An index outside 0 to 3 gives null, and update() relies on this to drop the entries that have no
// cell left.
nak2000::NAK_UIContainer* SaodangRewardComponent::iconCell(int index) const {
    UI_saodang_result_mc_info* info = layout_ != nullptr ? layout_->getMc_info() : nullptr;
    if (info == nullptr) return nullptr;
    switch (index) {
        case 0:
            return info->getMc_item_0();
        case 1:
            return info->getMc_item_1();
        case 2:
            return info->getMc_item_2();
        case 3:
            return info->getMc_item_3();
        default:
            return nullptr;
    }
}

nak2000::NAK_UILoader* SaodangRewardComponent::pieceOf(int index) const {
    UI_saodang_result_mc_info* info = layout_ != nullptr ? layout_->getMc_info() : nullptr;
    if (info == nullptr) return nullptr;
    // A generic lambda, so that one null test serves the four cells whatever type the layout gives
    // each of them.
    auto piece = [](auto* cell) { return cell != nullptr ? cell->getLoader_piece() : nullptr; };
    switch (index) {
        case 0:
            return piece(info->getMc_item_0());
        case 1:
            return piece(info->getMc_item_1());
        case 2:
            return piece(info->getMc_item_2());
        case 3:
            return piece(info->getMc_item_3());
        default:
            return nullptr;
    }
}

// update() touches only the cells it has entries for. Without this emptying, a card with two
// rewards would still show the third and fourth of an earlier one.
void SaodangRewardComponent::onShow() {
    for (int k = 0; k < kIconSlots; ++k) {
        if (nak2000::NAK_UIContainer* cell = iconCell(k))
            UIDataManager::getInstance()->clearHeroContainer(cell);
    }
}

void SaodangRewardComponent::update() {
    if (layout_ == nullptr) return;
    FubenManager* dungeons = FubenManager::getInstance();
    const std::vector<sweepicons::Entry> entries =
        sweepicons::entries(dungeons->getRewardData(), dungeons->getExtraRewardData());
    // Counts the cells taken, not the entries read. For a hero, a material without a row and an
    // extra item, the hero takes cell 0, the material is passed over and the extra item takes cell
    // 1. The sweep list differs: there the material would keep its cell empty.
    int next = 0;
    for (const sweepicons::Entry& entry : entries) {
        // An entry of the reward's lists without its row takes no cell; an extra item does.
        if (entry.listed && !sweepicons::hasRow(entry)) continue;
        const int index = next++;
        nak2000::NAK_UIContainer* cell = iconCell(index);
        // A cell number past the last cell is skipped.
        if (cell == nullptr) continue;
        if (nak2000::NAK_UILoader* piece = pieceOf(index)) piece->loadRGBAJPG("");
        sweepicons::fill(cell, entry, kIconSize);
        cell->setVisible(true);
    }
    ScrollMessageManager* reminders = ScrollMessageManager::sharedDirector();
    // One line of four pieces: the experience label and its number, then the gold label and its
    // number.
    if (layout_->getMc_info() != nullptr && layout_->getMc_info()->getTxt_detail() != nullptr)
        layout_->getMc_info()->getTxt_detail()->setString(
            reminders->getReminderStringByIndex(kReminderExp) +
            std::to_string(dungeons->getRewardExp()) +
            reminders->getReminderStringByIndex(kReminderGold) +
            std::to_string(dungeons->getRewardGold()));
    // Runs on every update, so refreshing a card that is already open plays the sound and the
    // slide again.
    playAnimation();
}

void SaodangRewardComponent::playAnimation() {
    BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kSweepReward);
    nak2000::NAK_UIContainer* figure = layout_ != nullptr ? layout_->getMc_hero() : nullptr;
    // With no figure there is no slide to end, so the end is called directly; otherwise
    // touchEnabled_ would stay false and a touch could not close the card.
    if (figure == nullptr) {
        playAnimationEnd();
        return;
    }
    // Drops a slide still under way, so that two moves never pull at the figure and the older
    // one's end call does not come early.
    figure->stopAllActions();
    figure->setPositionX(kFigureStartX);
    // The figure moves 349 points to the right, from -373 to -24, at its present height. The call
    // stands last in the sequence, so touches open only on arrival.
    figure->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kSlideSeconds, engine::Point(kFigureEndX, figure->getPositionY())),
         engine::CallFunc::create(
             this, static_cast<engine::SelCallFunc>(&SaodangRewardComponent::playAnimationEnd))}));
}

void SaodangRewardComponent::playAnimationEnd() {
    touchEnabled_ = true;
}

void SaodangRewardComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                 engine::Event*) {
    // Touches during the slide are ignored and not remembered; the player has to touch again after
    // it.
    if (widget == nullptr || widget->getUIName() != "mc_touch" || !touchEnabled_) return;
    UIManager::sharedDirector()->hide(kScreenName);
    MainCharacter::getInstance()->setUserStatus(USER_STATUS_NORMAL);
}
