/*
 * Leads a new player from the end of the first battle through role creation to the main scene,
 * driven by the step number. Step 1 plays the battle's ending; its end puts up a hand and a touch
 * area for step 2. A touch there opens the role screen and sets step 3, in which the next onShow
 * plays the flying name. The end of that starts the scene entry and fades the name in step 4,
 * whose end hides this screen and enters the main scene.
 */
#include "screens/battleflow/firstexitbattlecomponent.h"

#include "app/bgmmanager.h"
#include "app/bridgeimpl.h"
#include "app/globlesession.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "engine/actions/fadeout.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/notificationcenter.h"
#include "engine/text/labelttf.h"
#include "manager/player/maincharacter.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "ui/uimanager.h"
#include "ui/uiutils.h"

namespace {

constexpr const char* kHandFolder = "sceneObject";
constexpr const char* kHandFile = "comic_handeffect.xml";
constexpr const char* kHandAnimation = "hand";
constexpr int kBattleEndZOrder = 1;
constexpr int kEnterSceneZOrder = 2;
constexpr int kHandZOrder = 4;
constexpr int kNameFlyZOrder = 100;
constexpr int kTallLayoutKind = 2;

}  // namespace

FirstExitBattleComponent::~FirstExitBattleComponent() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // Gives back the reference taken in playUserNameFlyCCB.
    if (nameLabel_) nameLabel_->release();
}

void FirstExitBattleComponent::onCreationComplete() {
    step_ = 1;
}

void FirstExitBattleComponent::onShow() {
    // A showing in step 2 or 4 starts nothing.
    if (step_ == 1) {
        playFirstBattleEndCCB();
    } else if (step_ == 3) {
        playUserNameFlyCCB();
    }
}

void FirstExitBattleComponent::completedAnimationSequenceNamed(AnimateNode*, const char*, bool,
                                                               bool) {
    // The node and name are ignored, so the step alone tells which animation has ended. Only one
    // animation whose end matters may therefore run at a time, and an end reported in step 2
    // changes nothing.
    switch (step_) {
        case 1:
            playGuideCreateUserAnim();
            createTouchObject();
            step_ = 2;
            break;
        case 3:
            playFirstEnterSceneCCB();
            runPlayerNameLableAlphaAction();
            step_ = 4;
            break;
        case 4:
            UIManager::sharedDirector()->hide(kScreenName);
            enterGameMainScene();
            break;
        default:
            break;
    }
}

void FirstExitBattleComponent::onTouchEndCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                                   engine::Event*) {
    // The touch area covers the window and is not taken down after its use, so this check is what
    // turns later touches away.
    if (step_ != 2) return;
    UIManager::sharedDirector()->show(kCreateRoleScreen, 0, nullptr, false);
    removeGuideAnim();
    step_ = 3;
}

void FirstExitBattleComponent::onHide() {
    UIManager::sharedDirector()->remove(kScreenName);
}

// Adds a centred animation that reports its end to this screen. The result is null when the file
// gives no node, so a caller that goes on to use it has to check.
SoulLevelUp* FirstExitBattleComponent::addAnimation(const char* file, int zOrder) {
    SoulLevelUp* node = AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(file);
    if (!node) {
        engine::log("[FirstExitBattleComponent] %s gives no animation", file);
        return nullptr;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    node->setPosition(engine::Point(window.width * 0.5f, window.height * 0.5f));
    node->setAniDelegate(this);
    node->setAutoRemove(false);
    addChild(node, zOrder);
    return node;
}

void FirstExitBattleComponent::playFirstBattleEndCCB() {
    addAnimation(kBattleEndFile, kBattleEndZOrder);
    BGMManager::getInstance()->playBackgroundMusicInScence(kOpeningMusic);
}

void FirstExitBattleComponent::playGuideCreateUserAnim() {
    // One hand at a time; removeGuideAnim clears the pointer, after which a new one could be made.
    if (hand_) return;
    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
            kHandFolder, kHandFile, kHandAnimation);
    hand_ = nak2000::NAK_Animation::createWithAssets(assets);
    if (!hand_) {
        engine::log("[FirstExitBattleComponent] no animation %s in %s/%s", kHandAnimation,
                    kHandFolder, kHandFile);
        return;
    }
    addChild(hand_, kHandZOrder);
    hand_->setAnchorPoint(engine::Point(0.5f, 0.5f));
    hand_->play();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const bool tall = GlobleSession::instance()->resolutionType.load() == kTallLayoutKind;
    hand_->setPosition(engine::Point(window.width * 0.5f, tall ? kHandYTall : kHandYSmall));
}

void FirstExitBattleComponent::createTouchObject() {
    if (touch_) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    touch_ = nak2000::NAK_ControlButton::createWithSize(window.width, window.height);
    touch_->setUIName(kTouchName);
    touch_->setAnchorPoint(engine::Point(0, 0));
    touch_->setPosition(engine::Point(0, 0));
    addChild(touch_);
}

void FirstExitBattleComponent::removeGuideAnim() {
    if (!hand_) return;
    hand_->removeFromParent();
    hand_ = nullptr;
}

void FirstExitBattleComponent::playUserNameFlyCCB() {
    // The animation file decides which node this is: its first child must be the one that carries
    // the name, as everything below that child is removed.
    SoulLevelUp* node = addAnimation(kNameFlyFile, kNameFlyZOrder);
    // The name takes the place of the first child's own children.
    if (!node || node->getChildren().empty()) return;
    engine::Node* holder = node->getChildren().front();
    holder->removeAllChildren();
    engine::LabelTTF* label = engine::LabelTTF::create(
        MainCharacter::getInstance()->getBaseInfo().name, kNameFont, kNameFontSize,
        engine::Size(kNameWidth, kNameHeight), engine::TextAlignment::Center);
    if (!label) return;
    if (nameLabel_) nameLabel_->release();
    nameLabel_ = label;
    // The fade runs only after this animation has ended, so the screen holds its own reference to
    // keep the label valid even if its parent lets it go. A label from an earlier call is released
    // first, which leaves one reference for the destructor.
    nameLabel_->retain();
    label->setColor(ccc3BInt(kNameColour));
    label->setPosition(engine::Point(0, kNameY));
    holder->addChild(label);
}

void FirstExitBattleComponent::playFirstEnterSceneCCB() {
    addAnimation(kEnterSceneFile, kEnterSceneZOrder);
}

void FirstExitBattleComponent::runPlayerNameLableAlphaAction() {
    // There is no label when the name animation failed to load or had no children; the scene entry
    // then plays without a fade.
    if (nameLabel_) nameLabel_->runAction(engine::FadeOut::create(kNameFadeSeconds));
}
