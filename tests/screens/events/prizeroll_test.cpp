// The prize roll block (screens/events/prizeroll.h): the start offsets and the cells the
// highlight visits, typed from the rule (winning cell + 8 − total moves mod 8); the roll frame
// by frame against prize_roll.py beside this file, which writes the rule again on its own;
// the waits 10 + k² with their cap; the prize texts and the winning cell; the generator's first
// number against the same script; the widget timer driving the roll once a frame.
#include "screens/events/prizeroll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "nak2000/python_table.h"
#include "nak2000/timers/nak_timer.h"
#include "proto/message.pb.h"
#include "support/screen_rig.h"

namespace prizerolltest {

using prizeroll::PrizeRoll;

// The cells of a whole roll, tick by tick, and the frame count.
struct WholeRoll {
    std::vector<int> cells;
    int frames = 0;
};

WholeRoll runWhole(PrizeRoll& roll) {
    WholeRoll run;
    for (int frame = 0; frame < 100000 && roll.running(); ++frame) {
        const PrizeRoll::Step step = roll.tick();
        ++run.frames;
        if (step.cell >= 0) run.cells.push_back(step.cell);
    }
    return run;
}

struct RollCase {
    int target;
    int total;
    int offset;
    int firstCell;
    int lastCell;
};

TEST(PrizeRollTest, OffsetsAndCellsFollowTheRule) {
    // Target 3 of 24: 3 + 8 − 0; target 1 of 24: 1 + 8 − 0 (first on 1, last on 0); target 8
    // of 33: 8 + 8 − 1 (last on 7); target 3 of 25: 3 + 8 − 1 (last on 2); target 8 of 24
    // and target 2 of 26.
    const RollCase cases[] = {
        {3, 24, 11, 3, 2}, {1, 24, 9, 1, 0},  {8, 33, 15, 7, 7},
        {3, 25, 10, 2, 2}, {8, 24, 16, 0, 7}, {2, 26, 8, 0, 1},
    };
    for (const RollCase& c : cases) {
        PrizeRoll roll;
        roll.start(c.target, c.total, nullptr, nullptr);
        EXPECT_EQ(roll.offset(), c.offset) << c.target << " of " << c.total;
        const WholeRoll run = runWhole(roll);
        ASSERT_EQ(run.cells.size(), size_t(c.total)) << c.target << " of " << c.total;
        EXPECT_EQ(run.cells.front(), c.firstCell) << c.target << " of " << c.total;
        EXPECT_EQ(run.cells.back(), c.lastCell) << c.target << " of " << c.total;
        EXPECT_EQ(run.cells.back(), c.target - 1) << "the last move lands on the winning cell";
        EXPECT_FALSE(roll.running());
        EXPECT_EQ(roll.timerId(), 0u);
    }
}

TEST(PrizeRollTest, TheHighlightGoesRoundFromTheOffset) {
    PrizeRoll roll;
    roll.start(3, 24, nullptr, nullptr);
    const WholeRoll run = runWhole(roll);
    const std::vector<int> first = {3, 4, 5, 6, 7, 0, 1};
    EXPECT_EQ(std::vector<int>(run.cells.begin(), run.cells.begin() + 7), first);
    EXPECT_EQ(run.cells[23], 2);
}

TEST(PrizeRollTest, FrameByFrameAsTheReference) {
    const int cases[][2] = {{3, 24}, {1, 24}, {8, 33}, {3, 25}, {5, 26}, {1, 70}};
    for (const auto& c : cases) {
        const auto rows = naktest::pythonTableIn("screens/events", "prize_roll.py",
                                                 std::to_string(c[0]) + " " + std::to_string(c[1]));
        ASSERT_FALSE(rows.empty()) << "prize_roll.py did not run";
        PrizeRoll roll;
        roll.start(c[0], c[1], nullptr, nullptr);
        for (const auto& row : rows) {
            ASSERT_EQ(row.size(), 4u);
            ASSERT_TRUE(roll.running()) << "frame " << row[0];
            const PrizeRoll::Step step = roll.tick();
            EXPECT_EQ(step.cell, std::stoi(row[1]))
                << c[0] << " of " << c[1] << ", frame " << row[0];
            EXPECT_EQ(roll.currentWait(), std::stoi(row[2])) << "frame " << row[0];
            EXPECT_EQ(step.finished, row[3] == "1") << "frame " << row[0];
        }
        EXPECT_FALSE(roll.running());
        EXPECT_EQ(roll.movesMade(), c[1]);
        // A frame after the end does nothing.
        EXPECT_EQ(roll.tick().cell, -1);
        EXPECT_FALSE(roll.tick().finished);
    }
}

TEST(PrizeRollTest, WaitsGrowAsTenPlusTheSquareUpTo2000) {
    const int cases[][2] = {{0, 10},    {1, 11},    {2, 14},      {3, 19},        {4, 26},
                            {44, 1946}, {45, 2000}, {1000, 2000}, {1 << 20, 2000}};
    for (const auto& c : cases) EXPECT_EQ(prizeroll::waitAfterMove(c[0]), c[1]) << c[0];
    // The first five moves come one a frame (each wait at most 20), the sixth after a frame
    // of waiting.
    PrizeRoll roll;
    roll.start(1, 24, nullptr, nullptr);
    std::vector<int> moved;
    for (int frame = 0; frame < 7; ++frame) moved.push_back(roll.tick().cell >= 0 ? 1 : 0);
    EXPECT_EQ(moved, (std::vector<int>{1, 1, 1, 1, 1, 0, 1}));
    // The longest roll never waits more than 2000 between two moves.
    PrizeRoll longRoll;
    longRoll.start(1, 60, nullptr, nullptr);
    int frames = 0, sinceMove = 0, longest = 0;
    while (longRoll.running()) {
        ++frames;
        ++sinceMove;
        if (longRoll.tick().cell >= 0) {
            longest = std::max(longest, sinceMove);
            sinceMove = 0;
        }
        EXPECT_LE(longRoll.currentWait(), 2000);
    }
    EXPECT_EQ(longest, 100);  // 2000 at 20 a frame
}

msg::comm_item_data reward(int type, int id, int count) {
    msg::comm_item_data item;
    item.set_itemtype(type);
    item.set_itemid(id);
    item.set_itemnum(count);
    return item;
}

TEST(PrizeRollTest, PrizesAndTheWinningCell) {
    const std::string eight =
        "2-31001-1;2-31002-5;1-1101-1;2-31003-2;2-31001-1;2-31004-10;2-31005-1;2-31002-3";
    const prizeroll::Prizes prizes = prizeroll::readPrizes(eight);
    EXPECT_EQ(prizes[2], (prizeroll::Prize{1, 1101, 1}));
    EXPECT_EQ(prizes[7], (prizeroll::Prize{2, 31002, 3}));
    // Matching twice: the later cell.
    EXPECT_EQ(prizeroll::positionOf(prizes, reward(2, 31001, 1)), 5);
    EXPECT_EQ(prizeroll::positionOf(prizes, reward(1, 1101, 1)), 3);
    EXPECT_EQ(prizeroll::positionOf(prizes, reward(2, 31002, 3)), 8);
    // Type, id and count must all match.
    EXPECT_EQ(prizeroll::positionOf(prizes, reward(2, 31002, 4)), 0);
    EXPECT_EQ(prizeroll::positionOf(prizes, reward(1, 31002, 3)), 0);

    // Five prizes: the other three stay zero (and a zero reward matches nothing read).
    const prizeroll::Prizes five =
        prizeroll::readPrizes("2-31001-1;2-31002-5;1-1101-1;2-31003-2;2-31004-10");
    EXPECT_EQ(five[4], (prizeroll::Prize{2, 31004, 10}));
    for (size_t n = 5; n < 8; ++n) EXPECT_EQ(five[n], prizeroll::Prize{});

    // Texts that are not all prizes: the reading stops where the form breaks, as a scan would.
    struct TextCase {
        const char* text;
        prizeroll::Prize first, second;
    };
    const TextCase texts[] = {
        {"", {}, {}},
        {"2-5", {2, 5, 0}, {}},
        {"2-5-1;x-1-1", {2, 5, 1}, {}},
        {"2-5-1;3", {2, 5, 1}, {3, 0, 0}},
        {"2-5-1,3-4-5", {2, 5, 1}, {}},
        {"2-99999999999-1;3-4-5", {2, 0, 0}, {}},
        {"-2- 5-1; 3-4-5", {-2, 5, 1}, {3, 4, 5}},
    };
    for (const TextCase& t : texts) {
        const prizeroll::Prizes read = prizeroll::readPrizes(t.text);
        EXPECT_EQ(read[0], t.first) << t.text;
        EXPECT_EQ(read[1], t.second) << t.text;
    }
    // One prize joined by "_" (the dial's daily reward).
    EXPECT_EQ(prizeroll::readPrize("2_31001_5", '_'), (prizeroll::Prize{2, 31001, 5}));
    EXPECT_EQ(prizeroll::readPrize("2_31001", '_'), (prizeroll::Prize{2, 31001, 0}));
    EXPECT_EQ(prizeroll::readPrize("", '_'), prizeroll::Prize{});
    EXPECT_EQ(prizeroll::readPrize("2-31001-5", '_'), (prizeroll::Prize{2, 0, 0}));
    // More than eight: the first eight.
    const prizeroll::Prizes nine = prizeroll::readPrizes(eight + ";2-1-1");
    EXPECT_EQ(nine[7], (prizeroll::Prize{2, 31002, 3}));
}

std::time_t fixedSecond() {
    return 1700000000;
}

TEST(PrizeRollTest, ExtraMovesComeFromTheSeededGenerator) {
    for (long seed : {0L, 1L, 1700000000L, 4102444800L}) {
        const auto rows = naktest::pythonTableIn("screens/events", "prize_roll.py",
                                                 "seed " + std::to_string(seed));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(prizeroll::firstRandom(seed), std::stol(rows[0][0])) << seed;
    }
    prizeroll::setSeedClock(&fixedSecond);
    // 1937735662 as the script writes it for this second.
    EXPECT_EQ(prizeroll::extraMoves(3), 1937735662L % 3);
    EXPECT_EQ(prizeroll::extraMoves(10), 1937735662L % 10);
    EXPECT_EQ(prizeroll::extraMoves(0), 0);
    prizeroll::setSeedClock(nullptr);
    const int any = prizeroll::extraMoves(3);
    EXPECT_TRUE(any >= 0 && any < 3);
}

// A listener whose frame handler ticks its roll, as a screen's does.
class Listener : public engine::Ref {
public:
    void onFrame(uint64_t) {
        const PrizeRoll::Step step = roll.tick();
        if (step.cell >= 0) cells.push_back(step.cell);
        if (step.finished) ++finished;
    }
    PrizeRoll roll;
    std::vector<int> cells;
    int finished = 0;
};

class PrizeRollTimerTest : public screenstest::ScreenRig {};

TEST_F(PrizeRollTimerTest, TheWidgetTimerTicksTheRollEveryFrame) {
    auto* listener = new Listener;
    listener->roll.start(3, 24, listener,
                         static_cast<nak2000::SEL_TimerHandler>(&Listener::onFrame));
    const uint64_t timer = listener->roll.timerId();
    EXPECT_TRUE(nak2000::NAK_Timer::checkTimer(timer));
    // The timer's first run starts its clock; from then on it fires once a frame.
    runFrames(6);
    EXPECT_EQ(listener->cells, (std::vector<int>{3, 4, 5, 6, 7}));
    // A new start replaces the former timer.
    listener->roll.start(3, 24, listener,
                         static_cast<nak2000::SEL_TimerHandler>(&Listener::onFrame));
    EXPECT_FALSE(nak2000::NAK_Timer::checkTimer(timer));
    listener->cells.clear();
    const auto rows = naktest::pythonTableIn("screens/events", "prize_roll.py", "3 24");
    runFrames(static_cast<int>(rows.size()) + 5);
    EXPECT_EQ(listener->cells.size(), 24u);
    EXPECT_EQ(listener->finished, 1);
    EXPECT_FALSE(nak2000::NAK_Timer::checkTimer(listener->roll.timerId()));
    // Stopping a running roll removes its timer; so does the roll's end of life.
    listener->roll.start(3, 24, listener,
                         static_cast<nak2000::SEL_TimerHandler>(&Listener::onFrame));
    const uint64_t third = listener->roll.timerId();
    listener->roll.stop();
    EXPECT_FALSE(nak2000::NAK_Timer::checkTimer(third));
    listener->roll.start(3, 24, listener,
                         static_cast<nak2000::SEL_TimerHandler>(&Listener::onFrame));
    const uint64_t fourth = listener->roll.timerId();
    listener->release();
    EXPECT_FALSE(nak2000::NAK_Timer::checkTimer(fourth));
    runFrames(2);
}

TEST_F(PrizeRollTimerTest, TheHighlightMovesIntoTheTouchArea) {
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    engine::Node* highlight = engine::Node::create();
    scene->addChild(first);
    scene->addChild(second);
    first->addChild(highlight);
    highlight->setVisible(false);
    prizeroll::placeHighlight(highlight, second);
    EXPECT_EQ(highlight->getParent(), second);
    EXPECT_TRUE(highlight->isVisible());
    EXPECT_EQ(highlight->getPosition().x, 0);
    EXPECT_EQ(highlight->getPosition().y, -100);
    EXPECT_TRUE(first->getChildren().empty());
    prizeroll::placeHighlight(nullptr, second);
    prizeroll::placeHighlight(highlight, nullptr);
    EXPECT_EQ(highlight->getParent(), second);
    first->removeFromParent();
    second->removeFromParent();
}

}  // namespace prizerolltest
