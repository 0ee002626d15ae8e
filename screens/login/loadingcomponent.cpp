/*
 * Shows the connection wait with a text and an animation, and offers a retry once the attempt has
 * timed out. The timeout flag in GameState decides which of the two looks update draws. A touch on
 * the retry mark clears that flag, redraws and reconnects from the stage the login had reached.
 * The animation is built on the first wait and reused afterwards.
 */
#include "screens/login/loadingcomponent.h"

#include "layouts/UI_loading.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/widgets/nak_label.h"
#include "net/cmdhandler.h"
#include "net/gamestate.h"
#include "ui/scrollmessagemanager.h"

namespace {

constexpr const char* kAnimationFolder = "sceneObject";
constexpr const char* kAnimationFile = "comic_loading.xml";
constexpr const char* kAnimationName = "skill_t";
constexpr const char* kGravityPoint = "mc_gravityPoint";

}  // namespace

LoadingComponent::~LoadingComponent() {
    // The animation's handler target is this screen; it must not outlive it as a caller.
    if (animation_) animation_->stop();
}

void LoadingComponent::onCreationComplete() {
    layout_ = UI_loading::create();
    if (layout_) addChild(layout_);
}

void LoadingComponent::showText(int reminder) {
    if (!layout_) return;
    if (nak2000::NAK_Label* label = layout_->getTxt_loading())
        label->setString(
            ScrollMessageManager::sharedDirector()->getReminderStringByIndex(reminder));
}

void LoadingComponent::showRetry(bool visible) {
    if (!layout_) return;
    if (engine::Node* retry = layout_->getMc_again()) retry->setVisible(visible);
}

void LoadingComponent::update() {
    if (GameState::getInstance()->getTimeout()) {
        // Hidden as well as stopped, so no frozen frame stays beside the retry mark; playAnimation
        // shows it again.
        if (animation_) {
            animation_->stop();
            animation_->setVisible(false);
        }
        showText(kReminderTimedOut);
        showRetry(true);
        return;
    }
    showText(kReminderWaiting);
    showRetry(false);
    playAnimation();
}

void LoadingComponent::onHide() {
    // Restores the waiting look but leaves the timeout flag alone, so an update() while it is
    // still set brings the retry back.
    showText(kReminderWaiting);
    showRetry(false);
    endAnimation();
}

// animation_ is assigned only once the node is placed in the layout; an early return leaves it
// null, and the next update() tries again.
void LoadingComponent::playAnimation() {
    if (animation_) {
        animation_->setVisible(true);
        animation_->play();
        return;
    }
    if (!layout_) return;
    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
            kAnimationFolder, kAnimationFile, kAnimationName);
    nak2000::NAK_Animation* animation = nak2000::NAK_Animation::createWithAssets(assets);
    if (!animation) return;
    animation->setAnchorPoint(engine::Point(0, 0));
    const engine::Point point = animation->getPointByName(kGravityPoint);
    engine::Node* place = layout_->getMc_gravityPoint();
    if (!place) return;
    const engine::Point at = place->getPosition();
    // Puts the animation's own gravity point on the layout's marker: a marker at (400, 300) and a
    // point at (50, 80) give (350, 220). This counts on the anchor being (0, 0).
    animation->setPosition(engine::Point(at.x - point.x, at.y - point.y));
    layout_->addChild(animation);
    animation_ = animation;
    animation_->setPlayEndHandler(
        this, static_cast<engine::SelCallFuncO>(&LoadingComponent::onAnimationEnd));
    animation_->setLoop(1);
    animation_->setVisible(true);
    animation_->play();
}

void LoadingComponent::onAnimationEnd(engine::Ref*) {
    endAnimation();
}

void LoadingComponent::endAnimation() {
    // Only stops it; the node stays in the layout for the next playAnimation.
    if (animation_) animation_->stop();
}

void LoadingComponent::reConnect() {
    CmdHandler* connection = CmdHandler::getInstance();
    // Idle starts over at the first server, while GatewayKnown skips that step and goes straight
    // to the gateway. In other states no connection is posted.
    switch (GameState::getInstance()->getState()) {
        case GameState::Idle:
            connection->post_connect_to_flserver();
            break;
        case GameState::GatewayKnown:
            connection->post_connect_to_gateway();
            break;
        default:
            break;
    }
}

void LoadingComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                           engine::Event*) {
    if (!widget || widget->getUIName() != "mc_again") return;
    GameState* state = GameState::getInstance();
    // Once a touch has cleared the flag, further touches end here, so one timeout gives one
    // reconnect.
    if (!state->getTimeout()) return;
    state->setTimeout(false);
    // Must follow the clearing of the flag, or update() would draw the timed-out look again.
    update();
    reConnect();
}
