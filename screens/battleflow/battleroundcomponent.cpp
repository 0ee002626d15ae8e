/*
 * Slides a round banner and its text in from opposite sides of the window and takes them away
 * again after a fixed time. The creation step records where both widgets rest, onShow reads the
 * two round numbers, and update uses them to pick the text and start the slides. A delayed
 * callback on the layout ends the showing, so update can run again for the next round on the same
 * widgets.
 */
#include "screens/battleflow/battleroundcomponent.h"

#include "engine/actions/callfunc.h"
#include "engine/actions/delaytime.h"
#include "engine/actions/moveto.h"
#include "engine/actions/sequence.h"
#include "engine/scene/director.h"
#include "layouts/UI_battle_round.h"
#include "nak2000/widgets/nak_image.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"

BattleRoundComponent::~BattleRoundComponent() {
    UI_battle_round::disposeUIAssets();
}

void BattleRoundComponent::onCreationComplete() {
    layout_ = UI_battle_round::create();
    if (!layout_) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    layout_->setAnchorPoint(engine::Point(0.5f, 0.5f));
    layout_->setPosition(window.width * 0.5f, window.height * 0.5f);
    addChild(layout_);
    // The rest positions must be read before the first slide; read later they could hold an
    // off-window or half-way place.
    if (nak2000::NAK_Image* banner = layout_->getUi_battle_round_defaultName_0())
        bannerHome_ = banner->getPosition();
    if (nak2000::NAK_ImageLabel* text = layout_->getTxt_round()) textHome_ = text->getPosition();
}

void BattleRoundComponent::onShow() {
    const UIComponentPara* block = getComponentParam();
    round_ = block ? block->getIntParam() : 0;
    // The low word of the 64-bit value, as a signed count.
    roundCount_ = block ? static_cast<int32_t>(static_cast<uint32_t>(block->getUInt64Param())) : 0;
}

void BattleRoundComponent::update() {
    if (!layout_) return;
    // This also drops the hiding still pending from the previous showing, which would otherwise
    // cut a quickly following banner short.
    layout_->stopAllActions();
    layout_->setVisible(true);
    const float window = engine::Director::getInstance()->getWinSize().width;
    const float width = layout_->getContentSize().width;
    if (nak2000::NAK_Image* banner = layout_->getUi_battle_round_defaultName_0()) {
        banner->stopAllActions();
        // Only x is moved, and the slide ends at the recorded position. With a window 1000 wide
        // and a layout 600 wide the banner starts at -500 - 300 = -800 and the text at 800.
        banner->setPositionX(-(window * 0.5f) - width * 0.5f);
        banner->runAction(engine::MoveTo::create(kSlideSeconds, bannerHome_));
    }
    if (nak2000::NAK_ImageLabel* text = layout_->getTxt_round()) {
        ScrollMessageManager* reminders = ScrollMessageManager::sharedDirector();
        // Without a block both numbers are 0 and therefore equal, so the last round's text is
        // chosen.
        text->setString(round_ == roundCount_
                            ? reminders->getReminderStringByIndex(kLastRoundReminder)
                            : reminders->getReminderStringByIndex(kRoundReminder, {round_}));
        text->stopAllActions();
        text->setPositionX(width * 0.5f + window * 0.5f);
        text->runAction(engine::MoveTo::create(kSlideSeconds, textHome_));
    }
    // On the layout, so that it goes with a new showing's stopAllActions and nothing else.
    layout_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kShownSeconds),
         engine::CallFunc::create(this, static_cast<engine::SelCallFunc>(
                                            &BattleRoundComponent::MoveActionFinishCallBack))}));
}

void BattleRoundComponent::MoveActionFinishCallBack() {
    if (layout_) layout_->setVisible(false);
}
