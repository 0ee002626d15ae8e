// Runs the timelines of one animation file on the nodes read from it. Running a timeline
// stops the one before, gives every animated property its first keyframe's value (at once,
// or tweened over the tween time), then tweens it from keyframe to keyframe as engine actions
// on its node, so a property reaches each keyframe's value exactly at the keyframe's time;
// properties that only other timelines animate return to the values the file gave them. The
// timeline's callbacks fire at their times, and at its end the delegate is told and the
// timeline that follows it (the same one for a loop) starts. Properties the manager does not
// know go to the process-wide animated-property delegate. The manager lives with the file's
// root node (its user object); it keeps the other animated nodes alive, the root not. Game
// thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animationfile.h"
#include "engine/base/ref.h"

namespace engine {

class AnimatedPropertyDelegate;
class AnimationManagerDelegate;
class Node;

class AnimationManager : public Ref {
public:
    // The tag of every action a timeline runs.
    static constexpr int kTimelineActionTag = 0x7131E0;

    // An empty manager (autoreleased).
    static AnimationManager* create();
    ~AnimationManager() override;
    const char* getClassName() const override { return "AnimationManager"; }

    // The one handler of the properties the manager does not know (not owned; null: none,
    // such properties are then skipped with a log line).
    static void setAnimatedPropertyDelegate(AnimatedPropertyDelegate* delegate);
    static AnimatedPropertyDelegate* getAnimatedPropertyDelegate();

    // --- Timelines ---
    // Runs a timeline by name or id; the tween time is how long the properties take to reach
    // their first keyframes. An unknown timeline, or a manager without a root node, runs
    // nothing (log line).
    void runAnimationsForTimelineNamed(const std::string& name);
    void runAnimationsForTimelineNamedTweenDuration(const std::string& name, float tween);
    void runAnimationsForTimelineIdTweenDuration(int id, float tween);
    // The timeline the file plays by itself, or -1.
    int getAutoPlayTimelineId() const { return autoPlayId_; }
    // The name of the timeline that runs now, or null.
    const char* getRunningTimelineName() const;
    bool hasTimelineNamed(const std::string& name) const;
    // Told at the end of every timeline. A delegate that is also a Ref is retained.
    void setDelegate(AnimationManagerDelegate* delegate);
    AnimationManagerDelegate* getDelegate() const { return delegate_; }
    Node* getRootNode() const { return root_; }

    // --- Filled by the reader ---
    void setTimelines(const std::vector<AnimationFile::Timeline>& timelines, int autoPlayId);
    void setRootNode(Node* root) { root_ = root; }
    // The animated properties of a node, with the node's properties as read (the values
    // a property returns to when a timeline does not animate it).
    void addNodeProperties(Node* node, const std::vector<AnimationFile::AnimatedProperty>& animated,
                           const std::vector<AnimationFile::NamedValue>& properties);
    // A resolved timeline callback: at `time` of timeline `id`, `selector` is called on
    // `target` (not retained: the root node or the reader's owner) with the root node.
    void addTimelineCallback(int id, float time, Ref* target, SelCallFuncN selector);

private:
    struct Track {
        Node* node;
        std::vector<AnimationFile::AnimatedProperty> properties;
        std::map<std::string, PropertyValue> base;
    };
    struct Callback {
        float time;
        Ref* target;
        SelCallFuncN selector;
    };

    int indexOf(int id) const;
    void setValue(Node* node, const AnimationFile::AnimatedProperty& property,
                  const PropertyValue& value, float tween);
    void runKeyframes(Node* node, const AnimationFile::AnimatedProperty& property,
                      const std::vector<Keyframe>& keyframes);
    void timelineCompleted(Node* root);

    std::vector<AnimationFile::Timeline> timelines_;
    std::map<int, std::vector<Callback>> callbacks_;
    std::vector<Track> tracks_;
    int autoPlayId_ = -1;
    // Index of the running timeline in timelines_, or -1.
    int running_ = -1;
    Node* root_ = nullptr;
    AnimationManagerDelegate* delegate_ = nullptr;
};

}  // namespace engine
