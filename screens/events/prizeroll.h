// The prize roll of the event screens with eight prize cells (the artifact roll, the magic box,
// the lucky dial): the server has chosen the winning cell before the roll; a highlight moves
// from cell to cell on a per-frame widget timer, waiting longer after each move (10 + k²
// milliseconds after move k, counted in steps of 20 a frame, at most 2000), and the roll is
// made to end on the winning cell by its start offset (winning cell + 8 − total moves mod 8).
// Only when it ends does the screen claim the prize; while it runs the screen ignores the
// touches that would disturb it.
//
// The screen owns a PrizeRoll, starts it with itself as the timer's target and its own frame
// handler, which calls tick() and moves the highlight (placeHighlight) or claims the prize on
// what tick() answers. The prize texts of the boxes ("type-id-count" joined by ";") are read
// by readPrizes; the winning cell of a box by positionOf. The number of extra moves comes
// from the 48-bit linear congruential generator of drand48, seeded with the wall-clock second
// (the device's clock, GameTime::systemClock) at each roll (extraMoves). Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <string>

#include "nak2000/timers/nak_timer.h"

namespace engine {
class Node;
}
namespace msg {
class comm_item_data;
}

namespace prizeroll {

constexpr int kCells = 8;
constexpr int kFirstWait = 10;      // the wait before the first move
constexpr int kFrameStep = 20;      // what a frame adds to the time since the last move
constexpr int kSlowestWait = 2000;  // the longest wait between two moves

// One prize of a box: type, id and count.
struct Prize {
    int type = 0;
    int id = 0;
    int count = 0;
    bool operator==(const Prize& other) const {
        return type == other.type && id == other.id && count == other.count;
    }
};
using Prizes = std::array<Prize, kCells>;

// Up to eight prizes read from "type-id-count;type-id-count;..." in cell order; the reading
// stops at the first part that is not three numbers so joined (or a number beyond 32 bits),
// and the prizes not read stay zero.
Prizes readPrizes(const std::string& text);

// One prize read from "type<separator>id<separator>count" (the dial's daily reward joins them
// with "_"), by the same rule; the parts not read stay zero.
Prize readPrize(const std::string& text, char separator);

// The 1-based cell of the last prize equal to the reward in type, id and count; 0 when none
// is.
int positionOf(const Prizes& prizes, const msg::comm_item_data& reward);

// The wait after move k: 10 + k², at most kSlowestWait.
int waitAfterMove(int k);

// The first number of drand48's generator seeded with `seed` as srand48 seeds it (the seed's
// low 32 bits above 0x330E), as lrand48 gives it: 0 to 2^31 − 1.
long firstRandom(long seed);
// firstRandom of the wall-clock second (the seed clock) modulo `range` (1 or more).
int extraMoves(int range);
// The clock extraMoves seeds with; null puts the device's clock (GameTime::systemClock) back.
// For the tests.
using SeedClock = std::time_t (*)();
void setSeedClock(SeedClock clock);

// The highlight taken off its parent, added to the cell's touch area, placed at (0, −100) in
// it and shown. Nothing without either node.
void placeHighlight(engine::Node* highlight, engine::Node* touchArea);

class PrizeRoll {
public:
    // What one frame did: the cell the highlight moved to (−1: no move), and whether the
    // roll ended in this frame (the timer is then removed).
    struct Step {
        int cell = -1;
        bool finished = false;
    };

    PrizeRoll() = default;
    PrizeRoll(const PrizeRoll&) = delete;
    PrizeRoll& operator=(const PrizeRoll&) = delete;
    // The timer of a running roll is removed.
    ~PrizeRoll();

    // A roll of `totalMoves` moves ending on the 1-based cell `target`: the state starts over
    // (elapsed and wait 10, no move made), the former timer is removed and a widget timer
    // firing every frame without end calls `handler` on `listener`, which calls tick().
    void start(int64_t target, int totalMoves, engine::Ref* listener,
               nak2000::SEL_TimerHandler handler);
    // One frame of the roll. Below the wait and with moves left: the elapsed time grows by
    // 20. At or past the wait with moves left: the highlight moves to cell
    // (moves made + offset) mod 8, the next wait is waitAfterMove of the move's number, and
    // when moves are left the elapsed time starts again at 20. With no move left (also right
    // after the last) the roll ends: the timer is removed. A frame of a roll not running does
    // nothing.
    Step tick();
    // The roll ends here without a claim (the screen goes away).
    void stop();

    bool running() const { return running_; }
    int movesMade() const { return movesMade_; }
    int totalMoves() const { return totalMoves_; }
    int64_t offset() const { return offset_; }
    int currentWait() const { return currentWait_; }
    int elapsed() const { return elapsed_; }
    uint64_t timerId() const { return timerId_; }

private:
    void removeTimer();

    bool running_ = false;
    int movesMade_ = 0;
    int waitCounter_ = 0;
    int elapsed_ = 0;
    int currentWait_ = 0;
    int totalMoves_ = 0;
    int64_t offset_ = 0;
    uint64_t timerId_ = 0;
};

}  // namespace prizeroll
