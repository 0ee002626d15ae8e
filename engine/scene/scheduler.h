// The engine's clock of callbacks. Selectors on any reference-counted target fire at an
// interval (after an optional delay, a given number of times or forever); per-frame updates
// run every frame in priority order. The caller of the main loop supplies each frame's time,
// so a test or a battle advances it frame by frame; the time scale multiplies every delta.
// Game thread only. Targets are not retained: whoever schedules a target keeps a reference to
// it for as long as it is scheduled, and the target is unscheduled before its last reference
// goes (Node does so in cleanup and in its destructor; the owner of any other target, such as
// the application for the analytics delegate, unschedules it before releasing it).
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Scheduler : public Ref {
public:
    // `repeat` value for a selector that fires until it is unscheduled.
    static constexpr unsigned int kRepeatForever = UINT_MAX;
    // Priority of the engine's own per-frame work (the action manager), before every other.
    static constexpr int kPrioritySystem = INT_MIN;
    // A firing due within this many seconds of a frame's time counts as due in that frame,
    // so that intervals that are whole numbers of frames fire on the expected frame.
    static constexpr double kTimeTolerance = 1e-6;

    Scheduler();
    ~Scheduler() override;
    const char* getClassName() const override { return "Scheduler"; }

    // Fires `selector` on `target` every `interval` seconds (0: every frame), first after
    // `delay` seconds when delay > 0, then `repeat` more times (kRepeatForever: until
    // unscheduled). A selector fires at most once per frame and receives the time since its
    // last firing. Rescheduling a pending selector only changes its interval. A selector
    // scheduled while the scheduler runs its frame starts at the next frame. Refused (log
    // line) for a null target or selector, or a selector already scheduled as an update.
    void schedule(Ref* target, SelSchedule selector, float interval, unsigned int repeat,
                  float delay, bool paused);
    void schedule(Ref* target, SelSchedule selector, float interval, bool paused);
    // One firing after `delay` seconds.
    void scheduleOnce(Ref* target, SelSchedule selector, float delay, bool paused);
    // Calls `selector` once every frame with the frame's time; lower priorities run first,
    // equal priorities in the order they were scheduled. Updates run before the interval
    // selectors. Scheduling an update that already exists changes nothing.
    void scheduleUpdate(Ref* target, SelSchedule selector, int priority, bool paused);

    // Removes one selector or update; unknown pairs change nothing. Safe inside callbacks,
    // also for the selector that is running.
    void unschedule(Ref* target, SelSchedule selector);
    void unscheduleAllForTarget(Ref* target);
    // Everything except the engine's own system-priority updates.
    void unscheduleAll();

    // Paused selectors neither fire nor count time. Pausing affects what the target has
    // scheduled now; later schedules take the paused flag they are given.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);

    bool isScheduled(Ref* target, SelSchedule selector) const;
    // The interval of a scheduled selector, or -1 when it is not scheduled.
    float getInterval(Ref* target, SelSchedule selector) const;

    // Multiplies every frame's time; 1 by default. A negative or non-finite scale is
    // refused with a log line.
    void setTimeScale(float scale);
    float getTimeScale() const { return timeScale_; }

    // Advances the clock by `dt` seconds (times the time scale): first the updates, then the
    // interval selectors. A negative or non-finite dt counts as 0.
    void update(float dt);

private:
    struct Entry;
    static Entry* newEntry(Ref* target, SelSchedule selector);
    Entry* find(Ref* target, SelSchedule selector) const;
    void add(Entry* entry);
    void insert(std::unique_ptr<Entry> entry);
    void remove(Entry* entry);
    void fire(Entry* entry, float dt);
    void purgeRemoved();

    // Updates in run order (priority, then arrival) and interval selectors in arrival order.
    std::vector<std::unique_ptr<Entry>> updates_;
    std::vector<std::unique_ptr<Entry>> timers_;
    // Entries scheduled while the frame runs; merged once it ends.
    std::vector<std::unique_ptr<Entry>> added_;
    // The live entries of each target.
    std::unordered_map<Ref*, std::vector<Entry*>> byTarget_;
    float timeScale_ = 1;
    bool running_ = false;
    bool removedPending_ = false;
    uint64_t arrival_ = 0;
};

}  // namespace engine
