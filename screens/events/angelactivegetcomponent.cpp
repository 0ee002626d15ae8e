/*
 * Rolls a gold counter up to the amount won while a falling-gold effect plays over the layout.
 * Creation picks the first step, onShow schedules the count, and setGetGoldNum advances it and
 * unschedules itself at the total. Price and total are read from OthersManager each time they are
 * needed, so they must be written there before the popup is created.
 */
#include "screens/events/angelactivegetcomponent.h"

#include <algorithm>
#include <string>

#include "ccbext/animateactionmanager.h"
#include "ccbext/animatenode.h"
#include "engine/base/log.h"
#include "layouts/UI_active_angel_get.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/events/eventtexts.h"
#include "ui/uimanager.h"

namespace {

// The summon in progress, as the angel screen kept it: the price paid and the gold won.
uint32_t pricePaid() {
    // Index 0 is the price and index 1 the gold won, the order in which
    // AngleActiveComponent::refreshbackground writes them.
    return OthersManager::getInstance()->angelScreenValues[0];
}
uint32_t goldWon() {
    return OthersManager::getInstance()->angelScreenValues[1];
}

}  // namespace

AngelActiveGetComponent::~AngelActiveGetComponent() {
    // Balances the retain in onShow.
    if (effect_) effect_->release();
    UI_active_angel_get::disposeUIAssets();
}

void AngelActiveGetComponent::onCreationComplete() {
    layout_ = UI_active_angel_get::create();
    if (layout_) addChild(layout_);
    // The count starts at its first step and not at 0: a win of 1000 opens with 50, a win of 7
    // with 1.
    shown_ = stepOf(goldWon());
    counting_ = true;
}

void AngelActiveGetComponent::onShow() {
    schedule(static_cast<engine::SelSchedule>(&AngelActiveGetComponent::setGetGoldNum));
    if (!layout_) return;
    if (effect_) {
        effect_->removeFromParent();
        // Pairs with the retain below; clearing the pointer afterwards keeps the destructor from
        // releasing the node twice.
        effect_->release();
        effect_ = nullptr;
        return;
    }
    auto* node = dynamic_cast<AnimateNode*>(
        AnimateActionManager::getInstance()->createAniNode(kEffectFile, kEffectType));
    if (!node || node->getTypeName() != kEffectType) {
        engine::log("[AngelActiveGetComponent] no %s in %s; the popup shows without it",
                    kEffectType, kEffectFile);
        return;
    }
    const engine::Size size = layout_->getContentSize();
    // Centred across and at twice the layout's height: a layout of 600 by 400 gives (300, 800).
    node->setPosition(size.width * 0.5f, size.height * 2);
    layout_->addChild(node, kEffectZOrder);
    // Kept: the node takes itself off the layout when its timeline ends.
    node->retain();
    effect_ = node;
}

void AngelActiveGetComponent::onHide() {
    // `shown_` and `counting_` are kept, so a count cut short by hiding goes on from the same
    // amount at the next showing.
    unschedule(static_cast<engine::SelSchedule>(&AngelActiveGetComponent::setGetGoldNum));
}

void AngelActiveGetComponent::setGetGoldNum(float) {
    if (!layout_) return;
    if (nak2000::NAK_Label* paid = layout_->getTxt_expend())
        paid->setString(eventtexts::reminder(kPricePaid, {pricePaid()}));
    // At a showing after the count has ended, one call refreshes the price and the schedule stops
    // again.
    if (!counting_) {
        unschedule(static_cast<engine::SelSchedule>(&AngelActiveGetComponent::setGetGoldNum));
        return;
    }
    // The steps of gold won / 20 (at least 1), the last one the gold won itself, so a win
    // below 20 or not a multiple of 20 ends on its true value.
    const uint32_t won = goldWon();
    // Caps the last step: for 1010 the step is 50, so 1000 is followed by 1050, shown as 1010. A
    // win of 0 gives 0 and ends on the first call.
    const uint32_t value = std::min(shown_, won);
    if (nak2000::NAK_ImageLabel* money = layout_->getTxt_money())
        money->setString(std::to_string(value));
    if (value >= won) {
        shown_ = won;
        counting_ = false;
        unschedule(static_cast<engine::SelSchedule>(&AngelActiveGetComponent::setGetGoldNum));
        return;
    }
    shown_ = value + stepOf(won);
}

void AngelActiveGetComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                  engine::Event*) {
    if (!widget || widget->getUIName() != "mc_ok") return;
    // AngleActiveComponent::setTime finds this flag on a later tick, clears it and schedules the
    // release of the next summon.
    OthersManager::getInstance()->angelScreenFlag = true;
    UIManager::sharedDirector()->remove(kScreenName);
}
