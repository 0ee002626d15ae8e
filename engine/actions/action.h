// The base of everything a node can run over time: started on a target node, stepped by the
// action manager once per frame with the frame's time, done when its time is up, stopped
// when it is done or removed. Game thread only.
#pragma once

#include "engine/base/ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    Action();
    ~Action() override;
    const char* getClassName() const override { return "Action"; }

    // Binds the action to the node it acts on (not retained) and resets its progress.
    virtual void startWithTarget(Node* target);
    // Ends the action; it no longer has a target. Called when it is done and when it is
    // removed before that. Calling it again does nothing more.
    virtual void stop();
    virtual bool isDone() const;
    // Advances by `dt` seconds of the frame.
    virtual void step(float dt);
    // Shows the action at progress t, from 0 (start) to 1 (end); easing may pass values
    // outside that range.
    virtual void update(float t);
    // Seconds from start to end; 0 for an instant action.
    virtual float getDuration() const { return 0; }
    // True for an action that never ends by itself (it cannot be part of a sequence).
    virtual bool isForever() const { return false; }

    // A new action with the same parameters, not started (autoreleased).
    virtual Action* copyWithZone() const = 0;
    // The action that undoes this one (autoreleased), or null with a log line when there is
    // none.
    virtual Action* reverse() const;

    Node* getTarget() const { return target_; }
    // The node the action was last started on, also after it stopped.
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    // The null reverse of an action that cannot be undone, with its log line.
    Action* noReverse() const;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

}  // namespace engine
