/*
 * Checks how a MoveDriver walks a road of grid cells by running the timer manager one sixtieth of
 * a second at a time. The fixture resets the shared timers and grid, then builds a driver whose
 * handlers write into a Walker; the tests start a walk, advance frames and compare points, events
 * or remaining cells. The first frame of a walk makes no step, so the arithmetic counts one extra
 * frame. Neighbouring cells are 106 points apart, which the expected tick counts rely on.
 */
#include "battle/units/movedriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/map/grid.h"
#include "nak2000/timers/nak_timermanager.h"

namespace {

using nak2000::NAK_TimerManager;

// Records the handler calls it receives, with the walking point at each.
class Walker : public engine::Ref {
public:
    void onMove(uint64_t id) { record("move", id); }
    void onCell(uint64_t id) { record("cell", id); }
    void onEnd(uint64_t id) { record("end", id); }
    // The name is stored even when the ID no longer finds a driver, but the point is not. The two
    // lists share indexes only while the driver is registered.
    void record(const char* what, uint64_t id) {
        events.push_back(what);
        if (MoveDriver* driver = MoveDriver::getMoveDriverByID(id))
            points.push_back(driver->getMoveTargetPoint());
    }
    std::vector<std::string> events;
    std::vector<engine::Point> points;
};

class MoveDriverTest : public ::testing::Test {
protected:
    // The timers, their pauses and the grid are shared state, so they are reset before the driver
    // is made; otherwise an earlier test could change the timing or the cell size.
    void SetUp() override {
        NAK_TimerManager::initTimer(60);
        NAK_TimerManager::removeAllTimer();
        for (int type = 1; type <= 3; ++type) NAK_TimerManager::setPause(type, false);
        Grid::setGridWidth(0);
        Grid::setGridHeight(0);
        GridManager::sharedDirector()->setGridOffestY(0);
        GridManager::sharedDirector()->init(5, 9);
        driver = new MoveDriver(&walker);
        driver->setOnMoveHandle(static_cast<SEL_MoveHandler>(&Walker::onMove));
        driver->setOnMoveToGridHandle(static_cast<SEL_MoveHandler>(&Walker::onCell));
        driver->setOnMoveEndHandle(static_cast<SEL_MoveHandler>(&Walker::onEnd));
    }
    void TearDown() override {
        // A test that has released the driver itself must set the pointer to null, or it would be
        // released twice here.
        if (driver) driver->release();
        NAK_TimerManager::removeAllTimer();
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) NAK_TimerManager::getInstance()->onTimer(1.0f / 60);
    }
    static engine::Point centre(int column, int row) {
        return GridManager::sharedDirector()->getGridPosition(column, row);
    }
    Walker walker;
    MoveDriver* driver = nullptr;
};

TEST_F(MoveDriverTest, SpeedIsScenePointsPerSecondOverSixtyTicks) {
    // From (0, 0), standing on the first cell, straight right: 120 a second is 2 a tick.
    const engine::Point start = centre(0, 0);
    driver->startMove(std::vector<ASPoint>{{0, 0}, {1, 0}, {2, 0}}, 120, start.x, start.y, true);
    EXPECT_EQ(driver->getMoveDirection(), kMoveRight);
    frames(1);  // the timer's first run only starts its clock
    EXPECT_FLOAT_EQ(driver->getMoveTargetPoint().x, start.x);
    for (int tick = 1; tick <= 10; ++tick) {
        frames(1);
        EXPECT_FLOAT_EQ(driver->getMoveTargetPoint().x, start.x + 2 * tick);
        EXPECT_FLOAT_EQ(driver->getMoveTargetPoint().y, start.y);
    }
}

TEST_F(MoveDriverTest, ASlantedSegmentSplitsTheStepByItsSides) {
    const engine::Point target = centre(2, 2);
    // The start lies 3 left of and 4 below the cell, a distance of 5. A step of 2 therefore splits
    // into 2 * 3 / 5 = 1.2 across and 2 * 4 / 5 = 1.6 up. After two steps only 1 point is left,
    // less than a step.
    driver->startMove(std::vector<ASPoint>{{2, 2}, {3, 2}}, 120, target.x - 3, target.y - 4, true);
    EXPECT_EQ(driver->getMoveDirection(), kMoveRightUp);
    frames(2);
    EXPECT_NEAR(driver->getMoveTargetPoint().x, target.x - 3 + 1.2f, 1e-4);
    EXPECT_NEAR(driver->getMoveTargetPoint().y, target.y - 4 + 1.6f, 1e-4);
    frames(1);
    EXPECT_NEAR(driver->getMoveTargetPoint().x, target.x - 3 + 2.4f, 1e-4);
    frames(1);  // the third step would pass the cell: it lands on it
    EXPECT_FLOAT_EQ(driver->getMoveTargetPoint().x, target.x);
    EXPECT_FLOAT_EQ(driver->getMoveTargetPoint().y, target.y);
}

TEST_F(MoveDriverTest, FacingFollowsTheTableOfDirections) {
    struct Case {
        int dx, dy;
        MoveDirection want;
    };
    const Case cases[] = {{-1, 1, kMoveLeftUp},    {0, 1, kMoveUp},         {1, 1, kMoveRightUp},
                          {1, 0, kMoveRight},      {1, -1, kMoveRightDown}, {0, -1, kMoveDown},
                          {-1, -1, kMoveLeftDown}, {-1, 0, kMoveLeft}};
    for (const Case& c : cases) {
        // A new driver for each case keeps one walk's state out of the next. For (-1, 1) it starts
        // 10 right of and 10 below the cell, so the first stretch already points left and up.
        MoveDriver* walk = new MoveDriver(&walker);
        const engine::Point target = centre(2, 2);
        // The unit stands a little behind the cell, so the first cell is not skipped.
        walk->startMove(std::vector<ASPoint>{{2, 2}, {2 + c.dx, 2 + c.dy}}, 60,
                        target.x - c.dx * 10, target.y - c.dy * 10, false);
        EXPECT_EQ(walk->getMoveDirection(), c.want) << c.dx << "," << c.dy;
        walk->release();
    }
}

TEST_F(MoveDriverTest, ArrivalTakesTheRoadLengthOverTheStepPlusTheClockStart) {
    for (int speed : {120, 100, 333}) {
        walker.events.clear();
        MoveDriver* walk = new MoveDriver(&walker);
        // Only the end handler is set, so the first event in the list means the walk has arrived.
        walk->setOnMoveEndHandle(static_cast<SEL_MoveHandler>(&Walker::onEnd));
        // Up the first column: 8 segments of one cell height from the first cell.
        std::vector<ASPoint> road;
        for (int row = 0; row < 9; ++row) road.push_back(ASPoint(0, row));
        const engine::Point start = centre(0, 0);
        walk->startMove(road, speed, start.x, start.y, true);
        const double step = speed / 60.0;
        // Each segment is rounded up by itself, because its last step stops at the cell and the
        // rest of that step is lost. Speed 100 steps 1.67, so 106 points take 64 ticks and the
        // road takes 1 + 8 * 64 = 513. The 1e-9 keeps an exact quotient such as 53 from rounding
        // up to 54.
        const int want = 1 + 8 * static_cast<int>(std::ceil(106 / step - 1e-9));
        int ticks = 0;
        while (walker.events.empty() && ticks < 10000) {
            frames(1);
            ++ticks;
        }
        EXPECT_EQ(ticks, want) << "speed " << speed;
        EXPECT_FLOAT_EQ(walk->getMoveTargetPoint().y, centre(0, 8).y);
        walk->release();
    }
}

TEST_F(MoveDriverTest, TheLastStepLandsThenTellsMoveCellAndEndInOrder) {
    const engine::Point start = centre(0, 0);
    driver->startMove(std::vector<ASPoint>{{0, 0}, {1, 0}}, 6360, start.x, start.y, true);
    // startMove reports one move itself, before any frame has run.
    ASSERT_EQ(walker.events, (std::vector<std::string>{"move"}));
    frames(2);  // 106 a tick: one step reaches the cell
    EXPECT_EQ(walker.events, (std::vector<std::string>{"move", "move", "cell", "end"}));
    EXPECT_FLOAT_EQ(walker.points[1].x, centre(1, 0).x);
    frames(5);  // arrived: no more steps
    EXPECT_EQ(walker.events.size(), 4u);
}

TEST_F(MoveDriverTest, ARoadOfOneCellDoesNothing) {
    driver->startMove(std::vector<ASPoint>{{1, 1}}, 120, 0, 0, true);
    driver->startMove(std::vector<ASPoint>{{1, 1}, {9, 9}}, 120, 0, 0, true);  // (9, 9) no cell
    frames(5);
    EXPECT_TRUE(walker.events.empty());
    EXPECT_EQ(driver->getMoveTargetPoint(), engine::Point());
}

TEST_F(MoveDriverTest, RemainingCellsAndDistanceFromTheEnd) {
    std::vector<ASPoint> road;
    for (int column = 0; column < 5; ++column) road.push_back(ASPoint(column, 4));
    // Standing left of the first cell, off the road: every cell is walked.
    driver->startMove(road, 120, centre(0, 4).x - 10, centre(0, 4).y, true);
    auto columns = [this] {
        std::vector<int> out;
        for (const Grid* grid : driver->getNotMoveRoadGridList())
            out.push_back(grid->getColIndex());
        return out;
    };
    // The road runs from its last element to its first: column 0 is element 4.
    EXPECT_EQ(columns(), (std::vector<int>{1, 2, 3, 4}));
    frames(2);
    EXPECT_EQ(columns(), (std::vector<int>{2, 3, 4}));
    const float diagonal = std::sqrt(106.0f * 106 + 106 * 106);
    // One step of 2 has closed the gap of 10 to 8. The expected sum adds three cell diagonals of
    // about 149.9, as many as the cells still listed, which gives about 457.7.
    EXPECT_NEAR(driver->getRoadDistanceFromEnd(), diagonal * 3 + 8, 1e-3);
    std::vector<ASPoint> back = road;
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(driver->getRoadPointList(), back);
}

TEST_F(MoveDriverTest, BothPausesHoldTheWalkUntilBothClear) {
    const engine::Point start = centre(0, 0);
    driver->startMove(std::vector<ASPoint>{{0, 0}, {4, 0}}, 120, start.x, start.y, true);
    frames(3);
    const float at = driver->getMoveTargetPoint().x;
    driver->setPauseMove(true);
    driver->setSystemPauseMove(true);
    frames(5);
    driver->setPauseMove(false);
    frames(5);
    EXPECT_FLOAT_EQ(driver->getMoveTargetPoint().x, at);
    EXPECT_TRUE(driver->isSystemPauseMove());
    driver->setSystemPauseMove(false);
    // One frame gives one step of 2: the ten paused frames are not made up, and the clock does not
    // need another starting frame.
    frames(1);
    EXPECT_FLOAT_EQ(driver->getMoveTargetPoint().x, at + 2);
}

TEST_F(MoveDriverTest, DriversAreFoundByIdUntilReleased) {
    EXPECT_EQ(MoveDriver::getMoveDriverByID(0), nullptr);
    const uint64_t id = driver->getMoveDriverID();
    EXPECT_EQ(MoveDriver::getMoveDriverByID(id), driver);
    MoveDriver* next = new MoveDriver(&walker);
    EXPECT_EQ(next->getMoveDriverID(), id + 1);
    next->release();
    EXPECT_FALSE(MoveDriver::checkMoveDriver(id + 1));
    const engine::Point start = centre(0, 0);
    driver->startMove(std::vector<ASPoint>{{0, 0}, {1, 0}}, 120, start.x, start.y, true);
    driver->release();
    driver = nullptr;
    EXPECT_FALSE(MoveDriver::checkMoveDriver(id));
    // Drops the move that startMove reported, so that an event found afterwards could only come
    // from a timer still running.
    walker.events.clear();
    frames(10);  // its timer went with it
    EXPECT_TRUE(walker.events.empty());
}

// An owner that lets its driver go as soon as a cell is reached.
class Quitter : public engine::Ref {
public:
    void onCell(uint64_t id) {
        ++cells;
        // Releases the driver from inside its own timer call, so the driver must not touch its
        // members or go on to the end handler once this returns.
        MoveDriver::getMoveDriverByID(id)->release();
    }
    void onEnd(uint64_t) { ++ends; }
    int cells = 0;
    int ends = 0;
};

TEST_F(MoveDriverTest, AnOwnerMayReleaseItsDriverInsideAHandler) {
    Quitter owner;
    MoveDriver* walk = new MoveDriver(&owner);
    walk->setOnMoveToGridHandle(static_cast<SEL_MoveHandler>(&Quitter::onCell));
    walk->setOnMoveEndHandle(static_cast<SEL_MoveHandler>(&Quitter::onEnd));
    const uint64_t id = walk->getMoveDriverID();
    const engine::Point start = centre(0, 0);
    walk->startMove(std::vector<ASPoint>{{0, 0}, {1, 0}}, 6360, start.x, start.y, true);
    // The first frame starts the clock and the second covers all 106 points. That cell is also the
    // last, so the end event would normally follow in the same tick; the other two frames show
    // that nothing comes later.
    frames(4);
    EXPECT_EQ(owner.cells, 1);
    EXPECT_EQ(owner.ends, 0);
    EXPECT_FALSE(MoveDriver::checkMoveDriver(id));
}

}  // namespace
