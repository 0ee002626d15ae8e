// The layer above every screen and overlay on which the player's level-up animation
// ("sceneObject/lvup.xml", animation "lvup") plays once, centred on the window by its point
// "mc_gravityPoint". Nothing plays it at present. Game thread only.
#pragma once

#include "engine/scene/node.h"

class GlobalAnimationManager : public engine::Node {
public:
    static GlobalAnimationManager* sharedDirector();
    const char* getClassName() const override { return "GlobalAnimationManager"; }

    // Adds the animation node to the root once.
    void init(engine::Node* root);
    using engine::Node::init;
    void detach();
    engine::Node* getAnimationNode() const { return animationNode_; }

    // Nothing without the animation file or before init.
    void playLevelup();
    // The play-end handler: the animation leaves its parent.
    void playLevelupEnd(engine::Ref* animation);

private:
    GlobalAnimationManager() = default;
    engine::Node* animationNode_ = nullptr;  // retained
};
