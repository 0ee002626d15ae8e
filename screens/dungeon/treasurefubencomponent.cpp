/*
 * Plays a one-shot dig animation over the layout and ties the screen's life to it. Showing starts
 * the animation, its reward frame unlocks closing and brings up the rewards, and its end frees the
 * player and hides the screen. `closable_` stays false until the rewards are out, while
 * `animation_` marks a dig that has not yet ended. When the animation cannot be created, the same
 * two handlers are called directly, so both paths finish in onPlayGetAnimationEnd.
 */
#include "screens/dungeon/treasurefubencomponent.h"

#include <string>

#include "app/bgmmanager.h"
#include "app/soundids.h"
#include "engine/actions/callfunc.h"
#include "engine/actions/delaytime.h"
#include "engine/actions/sequence.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "layouts/UI_randomfuben.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/animation/nak_actionanimation.h"
#include "nak2000/widgets/nak_uisprite.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kTouchArea = "mc_touch";
constexpr const char* kLevelList = "ui_fuben_normal";
constexpr float kTallWindow = 1136;

// The layout's top-level widget of that name, or null.
nak2000::NAK_UISprite* topWidget(engine::Node* layout, const std::string& name) {
    if (layout == nullptr) return nullptr;
    for (engine::Node* child : layout->getChildren()) {
        // Children that are not UI sprites have no UI name and are skipped; grandchildren are not
        // searched.
        auto* widget = dynamic_cast<nak2000::NAK_UISprite*>(child);
        if (widget != nullptr && widget->getUIName() == name) return widget;
    }
    return nullptr;
}

}  // namespace

TreasureFubenComponent::~TreasureFubenComponent() {
    UI_randomfuben::disposeUIAssets();
}

void TreasureFubenComponent::onCreationComplete() {
    layout_ = UI_randomfuben::create();
    // `layout_` may stay null after this, so the methods that use it check it first.
    if (layout_ != nullptr) addChild(layout_);
}

void TreasureFubenComponent::initUI() {
    auto* area = dynamic_cast<engine::Node*>(topWidget(layout_, kTouchArea));
    if (area == nullptr) return;
    for (engine::Node* child : area->getChildren()) {
        // onTouchEndCompoment accepts only the area's own name, so a child that took the touch
        // would keep the dig from closing.
        if (auto* widget = dynamic_cast<nak2000::NAK_UISprite*>(child)) widget->setTouchable(false);
    }
}

void TreasureFubenComponent::onShow() {
    // `closable_` is still true if onShow comes again after the reward frame without a hide
    // between, and the dig is then not replayed.
    if (!closable_) playGetAnimation();
}

void TreasureFubenComponent::onHide() {
    closable_ = false;
}

void TreasureFubenComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                 engine::Event*) {
    // Before the reward frame a touch has no effect, so the rewards cannot be skipped.
    if (widget != nullptr && widget->getUIName() == kTouchArea && closable_)
        UIManager::sharedDirector()->hide(kScreenName);
}

void TreasureFubenComponent::playGetAnimation() {
    if (layout_ == nullptr) return;
    // A dig still under way from the previous showing ends here, so that its end cannot hide
    // this one.
    if (animation_ != nullptr) {
        animation_->stop();
        animation_->removeFromParentAndCleanup(true);
        animation_ = nullptr;
    }
    nak2000::NAK_ActionAnimation* animation =
        nak2000::NAK_ActionAnimation::createWithAssetsUrl(kAnimationFolder, kAnimationFile);
    if (animation == nullptr) {
        // Without its animation the dig would stay open with the player marked in a level:
        // the rewards show at once and the end comes on the next frame (a hiding within the
        // showing would be undone by it).
        engine::log("[TreasureFubenComponent] no dig animation %s/%s: the rewards show at once",
                    kAnimationFolder, kAnimationFile);
        // The handler ignores its argument, so null will do.
        onEnterFrame(nullptr);
        layout_->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0),
             engine::CallFunc::create(this, static_cast<engine::SelCallFunc>(
                                                &TreasureFubenComponent::endWithoutAnimation))}));
        return;
    }
    layout_->addChild(animation);
    animation->setPlayEndRemove(true);
    animation->setLoop(1);
    // Both handlers are set before play, so neither the reward frame nor the end can pass
    // unnoticed.
    animation->setPlayEndHandler(
        this, static_cast<engine::SelCallFuncO>(&TreasureFubenComponent::onPlayGetAnimationEnd));
    animation->addEnterFrameHandle(
        kRewardFrame, this,
        static_cast<engine::SelCallFuncO>(&TreasureFubenComponent::onEnterFrame));
    animation->play();
    // Only a height of exactly 1136 counts as tall: 1136 gives y -176, while 960 or 1137 gives
    // -76.
    const bool tall = engine::Director::getInstance()->getWinSize().height == kTallWindow;
    animation->setPosition(engine::Point(kAnimationX, tall ? kAnimationYTall : kAnimationY));
    // Not retained: the layout holds the node as its child, so the pointer has to be cleared when
    // the node goes.
    animation_ = animation;
}

void TreasureFubenComponent::onEnterFrame(engine::Ref*) {
    closable_ = true;
    UIManager* screens = UIManager::sharedDirector();
    // When another screen came before, the level list is left alone.
    if (screens->getPreviousComponentName() == kLevelList) {
        if (UICompoment* list = screens->getUICompomentPtrByName(kLevelList)) list->update();
    }
    UIDataManager::getInstance()->showRewardDataTips(&FubenManager::getInstance()->getRewardData());
    BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kReveal);
}

void TreasureFubenComponent::endWithoutAnimation() {
    onPlayGetAnimationEnd(nullptr);
}

void TreasureFubenComponent::onPlayGetAnimationEnd(engine::Ref*) {
    // The animation removes itself after this call.
    animation_ = nullptr;
    MainCharacter::getInstance()->setUserStatus(USER_STATUS_NORMAL);
    UIManager::sharedDirector()->hide(kScreenName);
}
