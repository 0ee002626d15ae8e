/*
 * Drives its actions from one shared clock, each with its own state. An action goes from Waiting
 * to Running at the first update and to Ended when its own duration is reached, after which
 * updates skip it.
 */
#include "engine/actions/spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(std::initializer_list<Action*> actions) {
    return create(std::vector<Action*>(actions));
}

Spawn* Spawn::create(const std::vector<Action*>& actions) {
    auto* spawn = new Spawn;
    if (!spawn->takeActions(actions, "Spawn")) {
        spawn->release();
        return nullptr;
    }
    float longest = 0;
    for (Action* action : spawn->actions_) longest = std::max(longest, action->getDuration());
    spawn->initWithDuration(longest);
    spawn->states_.assign(spawn->actions_.size(), State::Waiting);
    spawn->autorelease();
    return spawn;
}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    states_.assign(actions_.size(), State::Waiting);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (states_[i] == State::Running) {
            // Marked before the call, so that a nested stop passes over this action. Waiting
            // actions were never started and are not stopped.
            states_[i] = State::Ended;
            actions_[i]->stop();
        }
    }
    IntervalAction::stop();
}

void Spawn::update(float t) {
    double now = t * static_cast<double>(duration_);
    // The target is checked for each action because one of them may stop the whole spawn.
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (states_[i] == State::Ended) continue;
        Action* action = actions_[i];
        if (states_[i] == State::Waiting) {
            states_[i] = State::Running;
            action->startWithTarget(target_);
        }
        double length = action->getDuration();
        // With durations of 1 and 4, t = 0.5 is time 2: the first action ends and the second gets
        // 0.5. An action of no duration ends here too and never reaches the division below.
        if (t >= 1 || now + kTimeTolerance >= length) {
            action->update(1);
            if (!target_) return;
            states_[i] = State::Ended;
            action->stop();
        } else {
            action->update(static_cast<float>(now / length));
        }
    }
}

Action* Spawn::copyWithZone() const {
    return create(copiesOfActions());
}

Action* Spawn::reverse() const {
    std::vector<Action*> reversed = reversesOfActions(false);
    return reversed.empty() ? noReverse() : create(reversed);
}

}  // namespace engine
