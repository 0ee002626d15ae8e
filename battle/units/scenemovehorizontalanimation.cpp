/*
 * Builds a short-lived banner from a hero picture, an optional skill name and an announcement
 * animation. create only stores the two image paths; play loads the images, starts the slide and
 * schedules the banner's own removal. The slide runs on the hero sprite and the removal on the
 * banner node, so the two actions run side by side.
 */
#include "battle/units/scenemovehorizontalanimation.h"

#include "engine/actions/delaytime.h"
#include "engine/actions/moveto.h"
#include "engine/actions/removeself.h"
#include "engine/actions/sequence.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"

SceneMoveHorizontalAnimation* SceneMoveHorizontalAnimation::create(
    const std::string& skillNameImage, const std::string& heroImage) {
    auto* node = new SceneMoveHorizontalAnimation();
    node->init();
    node->autorelease();
    node->skillNameImage_ = skillNameImage;
    node->heroImage_ = heroImage;
    return node;
}

void SceneMoveHorizontalAnimation::play(float slide, float linger) {
    engine::Sprite* hero = engine::Sprite::create(heroImage_);
    if (!hero) {
        engine::log("[SceneMoveHorizontalAnimation.play] hero image \"%s\" does not load",
                    heroImage_.c_str());
        return;
    }
    addChild(hero, 1);
    const engine::Point target(0, 25);
    hero->setPosition(engine::Point(150, target.y));
    hero->runAction(engine::MoveTo::create(slide, target));

    if (engine::Sprite* name = engine::Sprite::create(skillNameImage_)) {
        addChild(name, 2);
        name->setPosition(engine::Point(35, -5));
    }

    // Scheduled before the announcement is looked up, so the banner still leaves when that
    // animation is missing. A slide of 0.3 and a linger of 1 remove it after 1.3 seconds.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(slide + linger), engine::RemoveSelf::create()}));

    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
            "sceneObject", kAnnounceFile, kAnnounceAnimation);
    nak2000::NAK_Animation* announce = nak2000::NAK_Animation::createWithAssets(assets);
    if (!announce) {
        engine::log("[SceneMoveHorizontalAnimation.play] no animation %s in sceneObject/%s",
                    kAnnounceAnimation, kAnnounceFile);
        return;
    }
    announce->setLoop(1);
    // Added last but with z-order 0, so it lies beneath the hero picture (1) and the name (2).
    addChild(announce, 0);
    const engine::Point head = announce->getPointByName("mc_headPoint");
    // Brings the head marker to (0, -30) in the banner: a marker at (20, 80) gives the position
    // (-20, -110).
    announce->setPosition(engine::Point(-head.x, -30 - head.y));
    announce->play();
}
