// Told when an effect node's timeline ends: the battle scene, screens and the preloader use
// it to chain effects or to drop a looping one. Game thread only.
#pragma once

class AnimateNode;

class AnimateCompletedDelegate {
public:
    virtual ~AnimateCompletedDelegate() = default;
    // `hasList` and `hasLoop`: whether the timeline's name holds "list" and "loop"; a node
    // with either stays in its parent after the call.
    virtual void completedAnimationSequenceNamed(AnimateNode* node, const char* name, bool hasList,
                                                 bool hasLoop) = 0;
};
