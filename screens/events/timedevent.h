// What the screens of the timed events share: the event's window on the server clock, copied
// from its manager's record at every `update`; a title count-down run once a second while the
// screen shows; the end of the event, reached once now >= start + duration (a skipped tick or
// a game that was in the background never leaves an ended event open, and no count-down
// wraps); and the claim button of a reward row by the row's state, a row collected on the
// screen when its claim is sent, without waiting for the answer. Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "engine/scene/node.h"

namespace nak2000 {
class NAK_Button;
class NAK_ImageLabel;
}  // namespace nak2000

namespace timedevent {

// The event's start (server seconds) and duration (seconds), as its record holds them.
struct Window {
    uint32_t start = 0;
    uint32_t duration = 0;

    int64_t end() const { return int64_t(start) + int64_t(duration); }
    // At or past the end.
    bool isOver(int64_t now) const { return now >= end(); }
    // The clock is known (not 0) and the event has not begun.
    bool notStarted(int64_t now) const { return now != 0 && now < int64_t(start); }
    // end - now, 0 at or past the end.
    uint64_t secondsLeft(int64_t now) const;
    // secondsLeft as "%02u:%02u:%02u" (all the hours).
    std::string countDown(int64_t now) const;
};

// The window of a manager's record with `starttime` and `timelast` fields.
template <class Record>
Window windowOf(const Record& record) {
    return Window{record.starttime, record.timelast};
}

// The server clock (GameTime::getTimestamp).
int64_t now();

// Reminder `reminder`, then `gap`, then the window's count-down at `now`.
std::string leftText(int reminder, const Window& window, int64_t now, const char* gap = " ");

// What an ended event's screen does: goes away to be built afresh, or only hides.
enum class AtEnd { Remove, Hide };
// When the window is over at `now`, removes or hides the named screen and answers true.
bool closeIfOver(const char* screen, const Window& window, int64_t now, AtEnd how);

// Runs a function once a second while started: a node of its own that the screen adds as a
// child, so the screen needs no selector of its own. The function may remove the screen (the
// screen manager releases it later, never inside the tick).
class SecondTicker : public engine::Node {
public:
    static constexpr float kInterval = 1.0f;

    // A ticker added to `screen` (which keeps it) running `tick`; null for a null screen.
    static SecondTicker* attach(engine::Node* screen, std::function<void()> tick);
    const char* getClassName() const override { return "SecondTicker"; }

    // Every second from now on (a second start keeps the one schedule).
    void start();
    void stop();
    bool isTicking() const;
    // One tick, as the schedule runs it.
    void tick(float dt);

private:
    std::function<void()> tick_;
};

// A reward row's claim: not reached yet, claimable, collected on the screen (its claim sent
// since the screen copied its record), claimed in the record.
enum class ClaimState { Locked, Claimable, Collected, Claimed };

// Claimed wins; then a claim sent; then reached (claimable); else locked.
ClaimState claimStateOf(bool claimed, bool reached, bool sent);

// The reminders on the claim button.
constexpr int kLockedText = 228;
constexpr int kClaimText = 173;
constexpr int kClaimedText = 229;

// The widgets of a claim row; any may be null (then left alone).
struct ClaimRow {
    engine::Node* normalBar = nullptr;              // "mc_img_normalbar": not reached
    engine::Node* availableBar = nullptr;           // "mc_img_normalbar_available": reached
    engine::Node* disabledBar = nullptr;            // "mc_img_normalbar_disable": claimed
    engine::Node* done = nullptr;                   // "mc_done": claimable now
    nak2000::NAK_Button* button = nullptr;          // "btn_get"
    nak2000::NAK_ImageLabel* buttonText = nullptr;  // "txt_button"
};

// The row's look in that state:
//   Locked:    normal bar, button off, reminder 228;
//   Claimable: available bar and "mc_done", button on, reminder 173;
//   Collected: disabled bar, button off, reminder 173 (the caption the claimable row had);
//   Claimed:   disabled bar, button off, reminder 229.
// The button text is shown in every state.
void showClaim(const ClaimRow& row, ClaimState state);

// The claims a screen has sent since it copied its record, by the row's claim key (a
// threshold): their rows keep the collected look through a redraw. The screen clears them
// when it copies the server's next record, whose flags then tell the rows' looks.
class SentClaims {
public:
    void add(uint64_t key) { keys_.insert(key); }
    bool has(uint64_t key) const { return keys_.count(key) != 0; }
    bool empty() const { return keys_.empty(); }
    void clear() { keys_.clear(); }

private:
    std::set<uint64_t> keys_;
};

}  // namespace timedevent
