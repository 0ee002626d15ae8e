/*
 * Turns the progress of the whole into a time and walks the steps up to it, starting, updating and
 * stopping one action at a time. One step counter covers the runs of the list, which is how Repeat
 * shares this code.
 */
#include "engine/actions/sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(std::initializer_list<Action*> actions) {
    return create(std::vector<Action*>(actions));
}

Sequence* Sequence::create(const std::vector<Action*>& actions) {
    auto* sequence = new Sequence;
    if (!sequence->initWithActions(actions, 1, "Sequence")) {
        sequence->release();
        return nullptr;
    }
    sequence->autorelease();
    return sequence;
}

bool Sequence::initWithActions(const std::vector<Action*>& actions, unsigned int runs,
                               const char* who) {
    if (!takeActions(actions, who)) return false;
    runs_ = runs;
    runLength_ = 0;
    // Durations of 1, 0 and 2 give starts of 0, 1 and 1 and a run length of 3.
    for (Action* action : actions_) {
        starts_.push_back(runLength_);
        runLength_ += action->getDuration();
    }
    IntervalAction::initWithDuration(static_cast<float>(runLength_ * runs_));
    return true;
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    step_ = 0;
    stepStarted_ = false;
}

void Sequence::stop() {
    if (stepStarted_) {
        // Cleared before the call, so that a nested stop does not stop the action twice.
        stepStarted_ = false;
        actions_[step_ % actions_.size()]->stop();
    }
    IntervalAction::stop();
}

void Sequence::update(float t) {
    double now = t * runLength_ * runs_;
    std::size_t steps = actions_.size() * runs_;
    while (target_ && step_ < steps) {
        std::size_t index = step_ % actions_.size();
        Action* action = actions_[index];
        if (!stepStarted_) {
            stepStarted_ = true;
            action->startWithTarget(target_);
        }
        // With three actions and a run length of 3, step 4 is index 1 of the second run and starts
        // at 3 + starts_[1].
        double start = static_cast<double>(step_ / actions_.size()) * runLength_ + starts_[index];
        double length = action->getDuration();
        // At t = 1 the remaining steps finish whatever the rounding of the times says.
        if (t >= 1 || now + kTimeTolerance >= start + length) {
            action->update(1);
            // The callback may have stopped the whole sequence, and with it this action.
            if (!target_) return;
            stepStarted_ = false;
            action->stop();
            ++step_;
            continue;
        }
        // The tolerance can end a step slightly early, which leaves the next one with a time just
        // before its start; the max keeps its progress from going negative.
        action->update(static_cast<float>(std::max(0.0, (now - start) / length)));
        return;
    }
}

Action* Sequence::copyWithZone() const {
    return create(copiesOfActions());
}

Action* Sequence::reverse() const {
    std::vector<Action*> reversed = reversesOfActions(true);
    return reversed.empty() ? noReverse() : create(reversed);
}

}  // namespace engine
