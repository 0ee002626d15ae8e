// What accompanies a touch when it is handed to a delegate: the phase being dispatched,
// numbered as the game numbers them (1 began, 2 ended, 3 moved, 4 cancelled). Plain value.
#pragma once

namespace engine {

enum class TouchPhase { Began = 1, Ended = 2, Moved = 3, Cancelled = 4 };

class Event {
public:
    explicit Event(TouchPhase phase) : phase_(phase) {}
    TouchPhase getPhase() const { return phase_; }
    int getPhaseNumber() const { return static_cast<int>(phase_); }

private:
    TouchPhase phase_;
};

}  // namespace engine
