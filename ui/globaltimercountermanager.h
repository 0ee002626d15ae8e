// The one-second game clock: once the player's user data has arrived it advances, every
// second while the connection is in game and the player has a role, the count-downs of the
// dungeon manager and then those of the other-features manager. Game thread only; the step
// runs on the engine's scheduler.
#pragma once

#include <cstdint>

#include "engine/scene/node.h"

class GlobalTimerCounterManager : public engine::Node {
public:
    static constexpr float kStepSeconds = 1.0f;

    static GlobalTimerCounterManager* sharedDirector();
    const char* getClassName() const override { return "GlobalTimerCounterManager"; }

    // Adds the clock node to the root once.
    void init(engine::Node* root);
    using engine::Node::init;
    void detach();
    engine::Node* getClockNode() const { return clockNode_; }

    // Schedules the step once; a later call while running does nothing.
    void resumeTimerCounter();
    // Stops every schedule of the clock node and leaves running set, so a later resume does
    // not start the clock again.
    void pauseTimerCounter();
    void passSomeTime(float seconds);
    bool isRunning() const { return running_; }

    // Stored only when less than the bound.
    void setStartTime(int32_t value) {
        if (value < bound_) startTime_ = value;
    }
    int32_t getStartTime() const { return startTime_; }
    uint32_t getNoCharacterCheck() const { return noCharacterCheck_; }
    void setNoCharacterCheck(uint32_t value) { noCharacterCheck_ = value; }
    uint32_t getLastSendCmdTime() const { return lastSendCmdTime_; }
    void setLastSendCmdTime(uint32_t value) { lastSendCmdTime_ = value; }

private:
    GlobalTimerCounterManager() = default;

    engine::Node* clockNode_ = nullptr;  // retained
    bool running_ = false;
    uint32_t noCharacterCheck_ = 0;
    uint32_t lastSendCmdTime_ = 0;
    int32_t bound_ = 0;
    int32_t startTime_ = 0;
};
