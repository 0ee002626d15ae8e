/*
 * Plays an opening animation with music and a skip picture, then starts the tutorial battle. The
 * animation's end and a touch both lead to startTutorialBattle, which lets only the first of them
 * through and hides the screen. Hiding removes the screen, so the started flag never has to be
 * reset.
 */
#include "screens/battleflow/firstentergamecomponent.h"

#include "app/bgmmanager.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "engine/audio/soundengine.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "ui/uimanager.h"

void FirstEnterGameComponent::onShow() {
    UIManager::sharedDirector()->hide("ui_login");
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (auto* opening =
            AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kOpeningFile)) {
        opening->setPosition(engine::Point(window.width * 0.5f, window.height * 0.5f));
        // The delegate brings the animation's end to completedAnimationSequenceNamed; without it
        // only a touch would start the battle.
        opening->setAniDelegate(this);
        addChild(opening);
    } else {
        engine::log("[FirstEnterGameComponent] %s gives no opening; the skip starts the battle",
                    kOpeningFile);
    }
    if (engine::Sprite* picture = engine::Sprite::create(kSkipPicture)) {
        const engine::Size size = picture->getContentSize();
        picture->setAnchorPoint(engine::Point(0, 0));
        picture->setPosition(engine::Point(0, 0));
        nak2000::NAK_UIContainer* skip = nak2000::NAK_UIContainer::create();
        skip->setUIName(kSkipName);
        skip->setContentSize(size);
        skip->setAnchorPoint(engine::Point(0, 0));
        // The container is as large as the picture and anchored at its lower-left corner. In a
        // window of 1136 by 640 a picture 200 wide puts it at (936, 540).
        skip->setPosition(engine::Point(window.width - size.width, window.height - kSkipFromTop));
        skip->addChild(picture);
        addChild(skip);
    } else {
        engine::log("[FirstEnterGameComponent] the skip picture %s does not load", kSkipPicture);
    }
    BGMManager::getInstance()->playBackgroundMusicInScence(kOpeningMusic);
}

void FirstEnterGameComponent::onTouchEndCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                                  engine::Event*) {
    engine::SoundEngine::getInstance()->stopAllEffects();
    startTutorialBattle();
}

void FirstEnterGameComponent::completedAnimationSequenceNamed(AnimateNode*, const char*, bool,
                                                              bool) {
    startTutorialBattle();
}

void FirstEnterGameComponent::startTutorialBattle() {
    if (started_) return;
    // Set before the battle starts and the screen hides, so a second call arriving during either
    // step returns at once.
    started_ = true;
    MainCharacter::getInstance()->firstEnterBattle();
    UIManager::sharedDirector()->hide(kScreenName);
}

void FirstEnterGameComponent::onHide() {
    UIManager::sharedDirector()->remove(kScreenName);
}
