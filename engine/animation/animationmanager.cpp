/*
 * Turns the timelines of an animation file into tagged actions on nodes. The reader hands over the
 * timelines, the root node, the animated nodes and the resolved callbacks before the first run. A
 * run looks up the id, stops the tagged actions, puts starting values on the nodes and queues one
 * keyframe sequence per animated property; the root node carries the callbacks and a last action
 * that ends the timeline. That action calls timelineCompleted, which may start the next run, so a
 * loop is a chain of runs. running_ is an index into timelines_, not an id.
 */
#include "engine/animation/animationmanager.h"

#include <set>

#include "engine/actions/callfunc.h"
#include "engine/actions/delaytime.h"
#include "engine/actions/sequence.h"
#include "engine/animation/animatedpropertydelegate.h"
#include "engine/animation/animationmanagerdelegate.h"
#include "engine/animation/keyframeaction.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// Shared by all managers and not retained, so it must be cleared before the delegate dies.
AnimatedPropertyDelegate* gPropertyDelegate = nullptr;

Action* tagged(Action* action) {
    if (action) action->setTag(AnimationManager::kTimelineActionTag);
    return action;
}

}  // namespace

AnimationManager* AnimationManager::create() {
    auto* manager = new AnimationManager;
    manager->autorelease();
    return manager;
}

AnimationManager::~AnimationManager() {
    setDelegate(nullptr);
    for (Track& track : tracks_) {
        // Gives back the retain made in addNodeProperties under the same test, so root_ must be
        // the same node at both times.
        if (track.node != root_) track.node->release();
    }
}

void AnimationManager::setAnimatedPropertyDelegate(AnimatedPropertyDelegate* delegate) {
    gPropertyDelegate = delegate;
}

AnimatedPropertyDelegate* AnimationManager::getAnimatedPropertyDelegate() {
    return gPropertyDelegate;
}

void AnimationManager::setDelegate(AnimationManagerDelegate* delegate) {
    // The new delegate is retained before the old one is released, so setting the same one again
    // cannot drop its last reference. The cast gives null for a delegate that is no Ref, and then
    // nothing is counted.
    if (auto* counted = dynamic_cast<Ref*>(delegate)) counted->retain();
    if (auto* counted = dynamic_cast<Ref*>(delegate_)) counted->release();
    delegate_ = delegate;
}

void AnimationManager::setTimelines(const std::vector<AnimationFile::Timeline>& timelines,
                                    int autoPlayId) {
    timelines_ = timelines;
    autoPlayId_ = autoPlayId;
}

void AnimationManager::addNodeProperties(
    Node* node, const std::vector<AnimationFile::AnimatedProperty>& animated,
    const std::vector<AnimationFile::NamedValue>& properties) {
    if (!node || animated.empty()) return;
    Track track{node, animated, {}};
    for (const auto& property : properties) track.base[property.name] = property.value;
    // The root holds this manager as its user object, so retaining it here would make a cycle that
    // keeps both alive. The root must be set before its properties are added.
    if (node != root_) node->retain();
    tracks_.push_back(std::move(track));
}

void AnimationManager::addTimelineCallback(int id, float time, Ref* target, SelCallFuncN selector) {
    if (!target || !selector) return;
    callbacks_[id].push_back(Callback{time, target, selector});
}

int AnimationManager::indexOf(int id) const {
    for (std::size_t i = 0; i < timelines_.size(); ++i) {
        if (timelines_[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

bool AnimationManager::hasTimelineNamed(const std::string& name) const {
    for (const auto& timeline : timelines_) {
        if (timeline.name == name) return true;
    }
    return false;
}

const char* AnimationManager::getRunningTimelineName() const {
    return running_ < 0 ? nullptr : timelines_[running_].name.c_str();
}

void AnimationManager::runAnimationsForTimelineNamed(const std::string& name) {
    runAnimationsForTimelineNamedTweenDuration(name, 0);
}

void AnimationManager::runAnimationsForTimelineNamedTweenDuration(const std::string& name,
                                                                  float tween) {
    for (const auto& timeline : timelines_) {
        if (timeline.name == name) {
            runAnimationsForTimelineIdTweenDuration(timeline.id, tween);
            return;
        }
    }
    log("[AnimationManager] no timeline named \"%s\"", name.c_str());
}

void AnimationManager::setValue(Node* node, const AnimationFile::AnimatedProperty& property,
                                const PropertyValue& value, float tween) {
    if (KeyframeAction::isKnownProperty(property.name, property.type)) {
        if (tween > 0) {
            node->runAction(tagged(KeyframeAction::createFromCurrent(tween, property.name, value)));
        } else {
            KeyframeAction::applyValue(node, property.name, value);
        }
    } else if (gPropertyDelegate) {
        gPropertyDelegate->setAnimatedProperty(property.name, node, value, tween);
    } else {
        log("[AnimationManager] no delegate for the animated property \"%s\"",
            property.name.c_str());
    }
}

void AnimationManager::runKeyframes(Node* node, const AnimationFile::AnimatedProperty& property,
                                    const std::vector<Keyframe>& keyframes) {
    bool known = KeyframeAction::isKnownProperty(property.name, property.type);
    std::vector<Action*> steps;
    // Each step lasts as long as the gap between two keyframes. Keyframes at 0.5, 1.25 and 2
    // seconds give a delay of 0.5 and two steps of 0.75. The list must not be empty, which the
    // caller checks.
    if (keyframes.front().getTime() > 0) steps.push_back(DelayTime::create(keyframes[0].getTime()));
    for (std::size_t i = 1; i < keyframes.size(); ++i) {
        const Keyframe& from = keyframes[i - 1];
        const Keyframe& to = keyframes[i];
        float duration = to.getTime() - from.getTime();
        Action* step = nullptr;
        if (known) {
            step = KeyframeAction::create(duration, property.name, from.getValue(), to.getValue(),
                                          from.getEasing(), from.getEasingRate());
        } else if (gPropertyDelegate) {
            step = gPropertyDelegate->getAction(&from, &to, property.name, node);
        }
        // An endless action would never let the sequence go on to the next keyframe, so it is
        // replaced like a missing one.
        if (!step || step->isForever()) {
            if (known || gPropertyDelegate) {
                log("[AnimationManager] no action for the animated property \"%s\"",
                    property.name.c_str());
            }
            // The later keyframes keep their times.
            step = DelayTime::create(duration);
        }
        steps.push_back(step);
    }
    // A single keyframe at time 0 needs no action; setValue has already given its value.
    if (steps.empty()) return;
    node->runAction(tagged(Sequence::create(steps)));
}

void AnimationManager::runAnimationsForTimelineIdTweenDuration(int id, float tween) {
    int index = indexOf(id);
    if (index < 0) {
        log("[AnimationManager] no timeline with id %d", id);
        return;
    }
    if (!root_) {
        log("[AnimationManager] timeline %d not run: the file gave no root node", id);
        return;
    }
    // The old actions must stop before the new values are set, or they would go on writing the
    // same properties.
    root_->stopActionByTag(kTimelineActionTag);
    for (Track& track : tracks_) track.node->stopActionByTag(kTimelineActionTag);
    running_ = index;

    for (Track& track : tracks_) {
        std::set<std::string> animatedHere;
        for (const auto& property : track.properties) {
            for (const auto& [timeline, keyframes] : property.timelines) {
                if (timeline != id || keyframes.empty()) continue;
                animatedHere.insert(property.name);
                setValue(track.node, property, keyframes.front().getValue(), tween);
                runKeyframes(track.node, property, keyframes);
            }
        }
        // Second pass, for what this timeline leaves alone. If it animates only the position of a
        // node and another timeline the opacity, the opacity goes back to its base value here. A
        // property without a value in the file has no base and keeps what it has.
        for (const auto& property : track.properties) {
            if (animatedHere.count(property.name)) continue;
            auto base = track.base.find(property.name);
            if (base != track.base.end()) setValue(track.node, property, base->second, tween);
        }
    }

    auto callbacks = callbacks_.find(id);
    if (callbacks != callbacks_.end()) {
        for (const Callback& callback : callbacks->second) {
            root_->runAction(
                tagged(Sequence::create({DelayTime::create(callback.time),
                                         CallFunc::create(callback.target, callback.selector)})));
        }
    }
    root_->runAction(tagged(Sequence::create(
        {DelayTime::create(timelines_[index].duration),
         CallFunc::create(this,
                          static_cast<SelCallFuncN>(&AnimationManager::timelineCompleted))})));
}

void AnimationManager::timelineCompleted(Node*) {
    if (running_ < 0) return;
    // Copied before the next run changes running_: the delegate must be told the name of the
    // timeline that ended, not of the one that follows.
    std::string name = timelines_[running_].name;
    int next = timelines_[running_].nextId;
    running_ = -1;
    // The delegate may remove the root node, and with it this manager.
    retain();
    // The following timeline starts before the delegate is told, so getRunningTimelineName already
    // gives that one inside the delegate's call, and a timeline the delegate starts there takes
    // its place.
    if (next != -1) runAnimationsForTimelineIdTweenDuration(next, 0);
    if (delegate_) delegate_->completedAnimationSequenceNamed(name.c_str());
    release();
}

}  // namespace engine
