/*
 * Plays the level-up animation in the middle of the window, on a node of its own that init() hangs
 * under a root and detach() takes away; without that node a play request does nothing.
 */
#include "ui/globalanimationmanager.h"

#include "engine/scene/director.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"

GlobalAnimationManager* GlobalAnimationManager::sharedDirector() {
    // Made on the first call and not deleted here, so it can serve as the handler target of
    // animations still playing.
    static GlobalAnimationManager* instance = [] {
        auto* manager = new GlobalAnimationManager;
        manager->init();
        return manager;
    }();
    return instance;
}

void GlobalAnimationManager::init(engine::Node* root) {
    // A second root is ignored until detach() has cleared the node.
    if (!root || animationNode_) return;
    animationNode_ = engine::Node::create();
    // create() hands out an autoreleased node; this reference keeps the pointer valid until
    // detach() releases it.
    animationNode_->retain();
    root->addChild(animationNode_);
}

void GlobalAnimationManager::detach() {
    if (!animationNode_) return;
    animationNode_->removeFromParentAndCleanup(true);
    animationNode_->release();
    animationNode_ = nullptr;
}

void GlobalAnimationManager::playLevelup() {
    if (!animationNode_) return;
    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets("sceneObject",
                                                                                "lvup.xml", "lvup");
    if (!assets) return;
    nak2000::NAK_Animation* animation = nak2000::NAK_Animation::createWithAssets(assets);
    if (!animation) return;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Point point = animation->getPointByName("mc_gravityPoint");
    // Puts the named point, not the origin, at the centre: for a 640 by 960 window and a point
    // (100, 50) the position is (220, 430).
    animation->setPosition(win.width / 2 - point.x, win.height / 2 - point.y);
    animationNode_->addChild(animation);
    animation->setPlayEndHandler(
        this, static_cast<engine::SelCallFuncO>(&GlobalAnimationManager::playLevelupEnd));
    animation->setLoop(1);
    animation->play();
}

void GlobalAnimationManager::playLevelupEnd(engine::Ref* animation) {
    if (auto* node = dynamic_cast<engine::Node*>(animation)) node->removeFromParentAndCleanup(true);
}
