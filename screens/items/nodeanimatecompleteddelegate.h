// What a screen that flies its nodes in through NodeAnimateActionManager is told when the last
// node has arrived. Game thread only.
#pragma once

class NodeAnimateCompletedDelegate {
public:
    virtual ~NodeAnimateCompletedDelegate() = default;
    // Every node of the fly-in has reached its stored position.
    virtual void completedNodeAnimate() = 0;
};
