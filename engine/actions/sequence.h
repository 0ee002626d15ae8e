// Runs actions one after the other; its duration is the sum of theirs. Each action starts
// when the one before it has ended, ends with its progress at exactly 1 (also when a frame
// jumps past it), and an instant action fires when the sequence reaches its place. A
// callback that stops the sequence (for example by removing its node with cleanup) ends
// it there. Game thread only.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/compositeaction.h"

namespace engine {

class Sequence : public CompositeAction {
public:
    // Autoreleased; null with a log line when the list is empty or holds a null or a
    // never-ending action.
    static Sequence* create(std::initializer_list<Action*> actions);
    static Sequence* create(const std::vector<Action*>& actions);
    const char* getClassName() const override { return "Sequence"; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Action* copyWithZone() const override;
    // The reversed actions in reverse order; null when one of them has no reverse.
    Action* reverse() const override;

protected:
    // Runs the list `runs` times over (0: the sequence ends at once).
    bool initWithActions(const std::vector<Action*>& actions, unsigned int runs, const char* who);

private:
    unsigned int runs_ = 1;
    // Start time of each action within one run, and the length of a run.
    std::vector<double> starts_;
    double runLength_ = 0;
    // Index of the current step over all runs.
    std::size_t step_ = 0;
    bool stepStarted_ = false;
};

}  // namespace engine
