/*
 * Runs callbacks against a clock that the caller advances. Each entry is owned by one list and
 * also indexed by target, which serves lookup, pausing and removal. While a frame runs the two run
 * lists keep their size: new entries wait in added_ and removed ones are only flagged. Both are
 * settled after the loops, so a callback may schedule or unschedule anything, itself included.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {

// One scheduled callback. Updates are ordered by priority; the interval, repeat, delay and
// counting fields matter only to interval selectors.
struct Scheduler::Entry {
    Ref* target = nullptr;
    SelSchedule selector = nullptr;
    bool isUpdate = false;
    int priority = 0;
    float interval = 0;
    unsigned int repeat = 0;
    float delay = 0;
    bool inDelay = false;
    // Seconds counted since the last firing, or since scheduling before the first one; paused
    // frames add nothing.
    double elapsed = 0;
    unsigned int fired = 0;
    bool paused = false;
    bool removed = false;
    uint64_t arrival = 0;
};

// Constructor and destructor are defined here because the lists of unique_ptr need the complete
// Entry type to delete their elements.
Scheduler::Scheduler() = default;

Scheduler::Entry* Scheduler::newEntry(Ref* target, SelSchedule selector) {
    auto* entry = new Entry;
    entry->target = target;
    entry->selector = selector;
    return entry;
}

Scheduler::~Scheduler() = default;

Scheduler::Entry* Scheduler::find(Ref* target, SelSchedule selector) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return nullptr;
    for (Entry* entry : it->second) {
        if (entry->selector == selector) return entry;
    }
    return nullptr;
}

// Takes ownership of the entry. It is indexed at once, even during a frame, so a callback can
// find, pause or unschedule what it has just scheduled.
void Scheduler::add(Entry* entry) {
    entry->arrival = ++arrival_;
    byTarget_[entry->target].push_back(entry);
    std::unique_ptr<Entry> owned(entry);
    if (running_) {
        added_.push_back(std::move(owned));
    } else {
        insert(std::move(owned));
    }
}

void Scheduler::insert(std::unique_ptr<Entry> entry) {
    if (!entry->isUpdate) {
        timers_.push_back(std::move(entry));
        return;
    }
    // upper_bound finds the place after all equal priorities: a new 0 among 0, 0, 5 goes to index
    // 2, which keeps scheduling order.
    auto position = std::upper_bound(
        updates_.begin(), updates_.end(), entry->priority,
        [](int priority, const std::unique_ptr<Entry>& e) { return priority < e->priority; });
    updates_.insert(position, std::move(entry));
}

void Scheduler::schedule(Ref* target, SelSchedule selector, float interval, unsigned int repeat,
                         float delay, bool paused) {
    if (!target || !selector) {
        log("[Scheduler::schedule] refused: null target or selector");
        return;
    }
    if (!std::isfinite(interval) || interval < 0) interval = 0;
    if (!std::isfinite(delay) || delay < 0) delay = 0;
    if (Entry* existing = find(target, selector)) {
        if (existing->isUpdate) {
            log("[Scheduler::schedule] refused: the selector of %p is scheduled as an update",
                static_cast<void*>(target));
            return;
        }
        // Elapsed time, repeat count, delay and pause state stay. With 0.8 s elapsed and no delay
        // pending, a change from 2 s to 0.5 s fires on the next unpaused frame.
        existing->interval = interval;
        return;
    }
    Entry* entry = newEntry(target, selector);
    entry->interval = interval;
    entry->repeat = repeat;
    entry->delay = delay;
    entry->inDelay = delay > 0;
    entry->paused = paused;
    add(entry);
}

void Scheduler::schedule(Ref* target, SelSchedule selector, float interval, bool paused) {
    schedule(target, selector, interval, kRepeatForever, 0, paused);
}

// Repeat 0 means a single firing. Without a delay, the interval of 0 makes it due on the first
// frame that reaches it.
void Scheduler::scheduleOnce(Ref* target, SelSchedule selector, float delay, bool paused) {
    schedule(target, selector, 0, 0, delay, paused);
}

void Scheduler::scheduleUpdate(Ref* target, SelSchedule selector, int priority, bool paused) {
    if (!target || !selector) {
        log("[Scheduler::scheduleUpdate] refused: null target or selector");
        return;
    }
    if (Entry* existing = find(target, selector)) {
        if (!existing->isUpdate) {
            log("[Scheduler::scheduleUpdate] refused: the selector of %p is scheduled with an "
                "interval",
                static_cast<void*>(target));
        }
        return;
    }
    Entry* entry = newEntry(target, selector);
    entry->isUpdate = true;
    entry->priority = priority;
    entry->paused = paused;
    add(entry);
}

// Flags the entry and drops it from the index but does not free it, so the pointer stays valid
// until purgeRemoved. The same pair can be scheduled anew right away, as find no longer sees the
// old entry.
void Scheduler::remove(Entry* entry) {
    entry->removed = true;
    removedPending_ = true;
    auto it = byTarget_.find(entry->target);
    if (it == byTarget_.end()) return;
    auto& entries = it->second;
    entries.erase(std::remove(entries.begin(), entries.end(), entry), entries.end());
    if (entries.empty()) byTarget_.erase(it);
}

void Scheduler::unschedule(Ref* target, SelSchedule selector) {
    Entry* entry = find(target, selector);
    if (!entry) return;
    remove(entry);
    if (!running_) purgeRemoved();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    // A copy, because remove edits this vector and erases its map node with the last entry.
    std::vector<Entry*> entries = it->second;
    for (Entry* entry : entries) remove(entry);
    if (!running_) purgeRemoved();
}

void Scheduler::unscheduleAll() {
    // Collected first, since remove may erase map nodes and would upset the iteration.
    std::vector<Entry*> all;
    for (auto& [target, entries] : byTarget_) {
        for (Entry* entry : entries) {
            if (!(entry->isUpdate && entry->priority == kPrioritySystem)) all.push_back(entry);
        }
    }
    for (Entry* entry : all) remove(entry);
    if (!running_) purgeRemoved();
}

void Scheduler::pauseTarget(Ref* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    for (Entry* entry : it->second) entry->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    for (Entry* entry : it->second) entry->paused = false;
}

bool Scheduler::isScheduled(Ref* target, SelSchedule selector) const {
    return find(target, selector) != nullptr;
}

// An update also answers -1, as it has no interval.
float Scheduler::getInterval(Ref* target, SelSchedule selector) const {
    Entry* entry = find(target, selector);
    return entry && !entry->isUpdate ? entry->interval : -1;
}

void Scheduler::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        log("[Scheduler::setTimeScale] refused time scale %g", scale);
        return;
    }
    timeScale_ = scale;
}

void Scheduler::fire(Entry* entry, float dt) {
    // The target stays alive for the whole call even when the callback releases it.
    Ref* target = entry->target;
    target->retain();
    (target->*(entry->selector))(dt);
    target->release();
}

void Scheduler::update(float dt) {
    if (running_) {
        log("[Scheduler::update] nested frame refused");
        return;
    }
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    // At time scale 0, updates and selectors with interval 0 still fire every frame, with a time
    // of 0; longer intervals stand still.
    dt *= timeScale_;
    running_ = true;

    for (std::size_t i = 0; i < updates_.size(); ++i) {
        Entry* entry = updates_[i].get();
        // Read right before the call, so a pause or removal made by an earlier callback takes
        // effect within this frame.
        if (entry->removed || entry->paused) continue;
        fire(entry, dt);
    }

    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Entry* entry = timers_[i].get();
        if (entry->removed || entry->paused) continue;
        entry->elapsed += dt;
        double due = entry->inDelay ? entry->delay : entry->interval;
        // With 0.4999995 s elapsed and 0.5 s due, the tolerance lifts the sum over the limit and
        // the selector fires now.
        if (entry->elapsed + kTimeTolerance < due) continue;
        float passed = static_cast<float>(entry->elapsed);
        // The surplus is not carried over: interval 0.5 with frames of 0.2 fires at 0.6, passes
        // 0.6 and counts from 0 again.
        entry->elapsed = 0;
        entry->inDelay = false;
        ++entry->fired;
        fire(entry, passed);
        // Repeat 2 gives three firings, since 3 is the first count above it. An entry that its own
        // callback unscheduled is skipped, being already out of the index.
        if (!entry->removed && entry->repeat != kRepeatForever && entry->fired > entry->repeat) {
            remove(entry);
        }
    }

    // Must be cleared before the purge, which does nothing while a frame runs.
    running_ = false;
    purgeRemoved();
    std::vector<std::unique_ptr<Entry>> added;
    added.swap(added_);
    for (auto& entry : added) {
        if (!entry->removed) insert(std::move(entry));
    }
}

void Scheduler::purgeRemoved() {
    if (!removedPending_ || running_) return;
    auto isRemoved = [](const std::unique_ptr<Entry>& entry) { return entry->removed; };
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), isRemoved), updates_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), isRemoved), timers_.end());
    added_.erase(std::remove_if(added_.begin(), added_.end(), isRemoved), added_.end());
    removedPending_ = false;
}

}  // namespace engine
