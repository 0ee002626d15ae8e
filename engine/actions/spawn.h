// Runs actions at the same time; its duration is the longest of theirs, and each action ends
// with its progress at exactly 1 when its own duration is reached. Game thread only.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/compositeaction.h"

namespace engine {

class Spawn : public CompositeAction {
public:
    // Autoreleased; null with a log line when the list is empty or holds a null or a
    // never-ending action.
    static Spawn* create(std::initializer_list<Action*> actions);
    static Spawn* create(const std::vector<Action*>& actions);
    const char* getClassName() const override { return "Spawn"; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Action* copyWithZone() const override;
    Action* reverse() const override;

private:
    enum class State { Waiting, Running, Ended };
    std::vector<State> states_;
};

}  // namespace engine
