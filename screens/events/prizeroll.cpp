/*
 * Reads prizes from text, finds the cell of the reward and runs a slowing highlight that ends on
 * that cell. positionOf supplies the one-based target for start, which turns it into an offset so
 * that the last move lands there whatever the number of moves. A frame timer then calls the
 * listener's handler, and each tick reports a cell to light, nothing, or the end. extraMoves gives
 * a random number that can vary the length of the roll.
 */
#include "screens/events/prizeroll.h"

#include <cctype>
#include <cstdlib>
#include <limits>

#include "engine/scene/node.h"
#include "net/gametime.h"
#include "proto/message.pb.h"

namespace prizeroll {

namespace {

SeedClock& seedClock() {
    static SeedClock clock = nullptr;
    return clock;
}

// A decimal number (spaces before it and a sign allowed, as scanf's %d reads one) at `at`,
// which moves past it; false when there is none or it does not fit an int.
bool readNumber(const std::string& text, size_t& at, int& out) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return false;
    long long value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        value = value * 10 + (text[at] - '0');
        // Stopping here keeps a long row of digits from overflowing value. The 1 on top lets
        // -2147483648 through; a positive 2147483648 also passes here but fails the range test
        // below.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
        ++at;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return false;
    out = static_cast<int>(value);
    return true;
}

// Up to `count` numbers joined by the separators `within` (inside a prize) and `between`
// (between two), three to a prize, read into `prizes` until the form breaks.
void readInto(const std::string& text, char within, char between, Prize* prizes, int count) {
    size_t at = 0;
    for (int n = 0; n < count * 3; ++n) {
        if (n > 0) {
            // A new prize starts at each third number. "1-2-3;4-5" fills the first prize and the
            // type and id of the second, whose count stays as it was. A '-' straight after the
            // separator is a sign: "1--2-3" gives the id -2.
            const char separator = n % 3 == 0 ? between : within;
            if (at >= text.size() || text[at] != separator) break;
            ++at;
        }
        int value = 0;
        if (!readNumber(text, at, value)) break;
        Prize& prize = prizes[n / 3];
        (n % 3 == 0 ? prize.type : n % 3 == 1 ? prize.id : prize.count) = value;
    }
}

}  // namespace

Prizes readPrizes(const std::string& text) {
    Prizes prizes{};
    readInto(text, '-', ';', prizes.data(), kCells);
    return prizes;
}

Prize readPrize(const std::string& text, char separator) {
    Prize prize;
    // One prize is three numbers, so the separator between prizes never comes into play and the
    // same character can be given for both.
    readInto(text, separator, separator, &prize, 1);
    return prize;
}

int positionOf(const Prizes& prizes, const msg::comm_item_data& reward) {
    int position = 0;
    for (int n = 0; n < kCells; ++n) {
        const Prize& prize = prizes[static_cast<size_t>(n)];
        // Widening to 64 bits keeps a negative prize number from equalling a large unsigned one.
        // The loop does not stop at a match, so the last of equal prizes wins: matches at n 1 and
        // 5 give 6. No match gives 0.
        if (int64_t(prize.type) == int64_t(reward.itemtype()) &&
            int64_t(prize.id) == int64_t(reward.itemid()) &&
            int64_t(prize.count) == int64_t(reward.itemnum()))
            position = n + 1;
    }
    return position;
}

int waitAfterMove(int k) {
    // Computed in floating point and truncated, as the wait has always been; a large k stays
    // at the slowest wait.
    const double wait = kFirstWait + static_cast<double>(k) * static_cast<double>(k);
    // Compared before the cast, because a double beyond the range of int must not be converted.
    // Below the limit, k 0 gives kFirstWait and k 3 gives kFirstWait + 9.
    return wait >= kSlowestWait ? kSlowestWait : static_cast<int>(wait);
}

long firstRandom(long seed) {
    // 0x330E is the low word srand48 sets, so this equals the first lrand48 after srand48(seed),
    // but with a local state that leaves the process-wide generator alone. Only the seed's low 32
    // bits count.
    unsigned short state[3] = {0x330E, static_cast<unsigned short>(seed & 0xFFFF),
                               static_cast<unsigned short>((seed >> 16) & 0xFFFF)};
    return nrand48(state);
}

int extraMoves(int range) {
    // Also keeps the remainder below from dividing by zero. For a range of 8 the result is 0 to 7,
    // and equal clock values give equal results.
    if (range < 1) return 0;
    const SeedClock clock = seedClock();
    const long seed = static_cast<long>(clock ? clock() : GameTime::systemClock());
    return static_cast<int>(firstRandom(seed) % range);
}

void setSeedClock(SeedClock clock) {
    seedClock() = clock;
}

void placeHighlight(engine::Node* highlight, engine::Node* touchArea) {
    if (!highlight || !touchArea) return;
    // Held across the move, since the old parent may own the last reference and removal would then
    // free the node before addChild.
    highlight->retain();
    highlight->removeFromParentAndCleanup(false);
    touchArea->addChild(highlight);
    highlight->release();
    highlight->setPosition(engine::Point(0, -100));
    highlight->setVisible(true);
}

PrizeRoll::~PrizeRoll() {
    removeTimer();
}

void PrizeRoll::start(int64_t target, int totalMoves, engine::Ref* listener,
                      nak2000::SEL_TimerHandler handler) {
    movesMade_ = 0;
    waitCounter_ = 0;
    // Starting with a full wait makes the first tick move at once.
    elapsed_ = kFirstWait;
    currentWait_ = kFirstWait;
    totalMoves_ = totalMoves;
    // Makes the last move, number totalMoves - 1, land on index target - 1. With 8 cells, target 3
    // and 20 moves, the offset is 3 + 8 - 4 = 7 and the last cell is (19 + 7) % 8 = 2, the third
    // one.
    offset_ = target + kCells - totalMoves % kCells;
    // A roll started over an unfinished one must drop the old timer first, or two timers would
    // drive the same counters.
    removeTimer();
    nak2000::NAK_Timer* timer = nak2000::NAK_Timer::createTimer(1, 0);
    timer->setOnTimerHandle(listener, handler);
    timer->start();
    timerId_ = timer->getTimerID();
    running_ = true;
}

PrizeRoll::Step PrizeRoll::tick() {
    Step step;
    if (!running_) return step;
    if (elapsed_ >= currentWait_ && movesMade_ < totalMoves_) {
        elapsed_ = 0;
        currentWait_ = waitAfterMove(waitCounter_);
        ++waitCounter_;
        step.cell = static_cast<int>((movesMade_ + offset_) % kCells);
        ++movesMade_;
        // The last move does not return here but runs on to the end below, so one step carries
        // both the final cell and finished. With totalMoves 0 the first tick finishes without a
        // move.
        if (movesMade_ < totalMoves_) {
            elapsed_ += kFrameStep;
            return step;
        }
    } else if (movesMade_ < totalMoves_) {
        elapsed_ += kFrameStep;
        return step;
    }
    // Cleared so that the end is reported once; later ticks leave at the first test.
    running_ = false;
    removeTimer();
    elapsed_ += kFrameStep;
    step.finished = true;
    return step;
}

void PrizeRoll::stop() {
    // Ends the roll without reporting finished, so a listener waiting for that sign gets none.
    running_ = false;
    removeTimer();
}

void PrizeRoll::removeTimer() {
    // 0 means no timer. Resetting the id makes repeated calls harmless, as tick, stop, start and
    // the destructor may each come here after the timer is gone.
    if (timerId_ != 0) nak2000::NAK_Timer::removeTimerByID(timerId_);
    timerId_ = 0;
}

}  // namespace prizeroll
