/*
 * Keeps the meal screen in step with OthersManager, which tells whether a meal is open and whether
 * it was eaten. update() draws at once and schedules setUIData(), which works out the whole state
 * afresh on each tick, so no state is stored here besides the layout. A touch tests the same two
 * conditions again and sends the request; the picture changes only when a later tick sees the new
 * values.
 */
#include "screens/gifts/lunchcomponent.h"

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_lunch.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "net/gametime.h"
#include "screens/common/confirmask.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace {

constexpr float kRefreshSeconds = 1.0f;

bool mealOpen() {
    return OthersManager::getInstance()->timeIsAble();
}

bool eaten() {
    return OthersManager::getInstance()->eatenThisMeal;
}

void removeTagged(engine::Node* container, int tag) {
    if (!container) return;
    if (engine::Node* child = container->getChildByTag(tag)) child->removeFromParent();
}

}  // namespace

LunchComponent::~LunchComponent() {
    UI_lunch::disposeUIAssets();
}

void LunchComponent::onCreationComplete() {
    layout_ = UI_lunch::create();
    if (layout_) addChild(layout_);
}

void LunchComponent::update() {
    setUIData();
    schedule(static_cast<engine::SelSchedule>(&LunchComponent::setUIData), kRefreshSeconds);
}

void LunchComponent::onHide() {
    // Has to name the same selector that update() scheduled, or the redraw would go on behind a
    // hidden screen. The next update() starts it again.
    unschedule(static_cast<engine::SelSchedule>(&LunchComponent::setUIData));
}

void LunchComponent::setUIData(float) {
    if (!layout_) return;
    UI_lunch_mc_accept* accept = layout_->getMc_accept();
    nak2000::NAK_ImageLabel* time = layout_->getTxt_time();
    engine::Node* food = accept ? accept->getMc_food() : nullptr;
    ScrollMessageManager* texts = ScrollMessageManager::sharedDirector();
    // Eaten counts before the hour: a player who has eaten sees the eaten text even while the meal
    // is still open.
    if (!eaten() && mealOpen()) {
        if (food) food->setVisible(true);
        if (time) time->setString(calculateLeftTime());
        // Reached on every tick of an open meal; the tag test in addAnimation() keeps a second
        // copy from being stacked on the first.
        addAnimation(kFoodFile, kFoodAnimation, accept, kFoodTag);
        return;
    }
    removeTagged(accept, kFoodTag);
    if (food) food->setVisible(false);
    if (time) time->setString(texts->getReminderStringByIndex(eaten() ? kEaten : kOutsideMeal));
}

std::string LunchComponent::countDownText(unsigned minute, unsigned second) {
    // Minutes and seconds of a clock are below 60, so both values stay within 1 to 60.
    return ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
        kCountDown, {int(60 - minute), int(60 - second)});
}

std::string LunchComponent::calculateLeftTime() {
    const stGameDateTime now = GameTime::getInstance()->getFormatTime();
    // The clock is read once, so hour, minute and second belong to the same moment.
    if (!OthersManager::isMealHour(now.hour)) return "";
    return countDownText(now.minute, now.second);
}

void LunchComponent::addAnimation(const std::string& file, const std::string& name,
                                  engine::Node* container, int tag) {
    if (!container || container->getChildByTag(tag)) return;
    // The named child is looked up through NAK_UIContainer, so a container of another kind gets no
    // animation.
    auto* holder = dynamic_cast<nak2000::NAK_UIContainer*>(container);
    engine::Node* point = holder ? holder->getUIChildByName("mc_gravityPoint") : nullptr;
    if (!point) return;
    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(kAnimationFolder,
                                                                                file, name);
    nak2000::NAK_Animation* animation = nak2000::NAK_Animation::createWithAssets(assets);
    if (!animation) {
        engine::log("[LunchComponent] no animation %s in %s/%s", name.c_str(), kAnimationFolder,
                    file.c_str());
        return;
    }
    // Lays one gravity point on the other: with the container's at (50, 40) and the animation's
    // own at (20, 10), the animation goes to (30, 30).
    const engine::Point at = point->getPosition() - animation->getPointByName("mc_gravityPoint");
    animation->setPosition(at);
    // The tag is what the next call and removeTagged() find the animation by.
    animation->setTag(tag);
    container->addChild(animation);
    animation->setLoop(0);
    animation->play();
    animation->setPlayEndRemove(true);
}

void LunchComponent::onConfirmEat() {
    MsgSender::getInstance()->sendReqEatLunch();
}

// The effect hangs under the gravity point, not under the accept container, so the removal of the
// food animation in setUIData() does not reach it.
void LunchComponent::addLunchEffect() {
    UI_lunch_mc_accept* accept = layout_ ? layout_->getMc_accept() : nullptr;
    engine::Node* point = accept ? accept->getMc_gravityPoint() : nullptr;
    if (!point) return;
    SoulLevelUp* effect =
        AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kEffectFile);
    if (!effect) return;
    effect->setAnchorPoint(engine::Point(0.5f, 0.5f));
    effect->setTag(kEffectTag);
    point->addChild(effect);
}

void LunchComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                         engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_close") {
        UIManager::sharedDirector()->hide(kScreenName);
        return;
    }
    if (name != "mc_accept") return;
    // Tested anew because the drawn state can be up to a second old, and the meal may have closed
    // since.
    if (eaten() || !mealOpen()) {
        ScrollMessageManager::sharedDirector()->showReminder(kNoMeal);
        return;
    }
    const PlayerBaseInfo& player = MainCharacter::getInstance()->getPlayerBaseInfo();
    // Both bounds are strict: level 15 with strength 51 is asked, while level 16 or strength 50
    // eats straight away. When asked, the request leaves only through the box's callback.
    if (int(player.getLevel()) < kAskBelowLevel && int(player.getStrength()) > kAskStrength) {
        ConfirmAsk(kEatMode).show([this] { onConfirmEat(); });
        return;
    }
    onConfirmEat();
}
