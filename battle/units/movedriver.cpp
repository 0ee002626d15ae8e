/*
 * Moves a point along a road of grid cells, one step per timer tick, and tells its owner through
 * callbacks when it moved, reached a cell or reached the end. startMove stores the road, picks the
 * first cell to aim at and starts the timer; moveToGrid then covers one straight segment after
 * another. The road is held goal first, so nextIndex_ counts down and is -1 once the last cell has
 * been taken. The registry of live drivers also shows whether a callback has destroyed the driver
 * that made it.
 */
#include "battle/units/movedriver.h"

#include <algorithm>
#include <cmath>

#include "battle/map/grid.h"
#include "nak2000/timers/nak_timer.h"

namespace {

// These pointers own nothing: the constructor adds and the destructor removes them, so an entry is
// a driver that still exists.
std::vector<MoveDriver*>& registry() {
    static std::vector<MoveDriver*> drivers;
    return drivers;
}

// Raised before use, so the first driver gets 1 and 0 can mean "no driver".
uint64_t gLastDriverID = 0;

}  // namespace

MoveDriver::MoveDriver(engine::Ref* owner) : id_(++gLastDriverID), owner_(owner) {
    registry().push_back(this);
}

MoveDriver::~MoveDriver() {
    auto& drivers = registry();
    drivers.erase(std::remove(drivers.begin(), drivers.end(), this), drivers.end());
    onMove_ = onMoveToGrid_ = onMoveEnd_ = nullptr;
    owner_ = nullptr;
    // The timer was handed a bare `this`, so it has to go together with the driver.
    nak2000::NAK_Timer::removeTimerByID(timerID_);
}

MoveDriver* MoveDriver::getMoveDriverByID(uint64_t id) {
    if (id == 0) return nullptr;
    for (MoveDriver* driver : registry()) {
        if (driver->id_ == id) return driver;
    }
    return nullptr;
}

bool MoveDriver::checkMoveDriver(uint64_t id) {
    return getMoveDriverByID(id) != nullptr;
}

engine::Point MoveDriver::getGridLocatePoint(const Grid* grid) {
    return GridManager::sharedDirector()->getGridPosition(grid->getColIndex(), grid->getRowIndex());
}

void MoveDriver::startMove(const std::vector<ASPoint>& points, int speed, float x, float y,
                           bool battleTimer) {
    std::vector<Grid*> cells;
    for (const ASPoint& point : points) {
        if (Grid* grid = GridManager::sharedDirector()->getGridAt(point.x, point.y))
            cells.push_back(grid);
    }
    // Callers list points from start to goal, while road_ wants the goal at index 0. The overload
    // for cells does not reverse, so its callers must pass the goal first.
    std::reverse(cells.begin(), cells.end());
    startMove(cells, speed, x, y, battleTimer);
}

void MoveDriver::startMove(const std::vector<Grid*>& cells, int speed, float x, float y,
                           bool battleTimer) {
    // With fewer than two cells nothing changes, and an earlier walk simply goes on.
    if (cells.size() < 2) return;
    road_ = cells;
    setMoveSpeed(speed);
    nextIndex_ = static_cast<int>(road_.size()) - 1;
    const engine::Point first = getGridLocatePoint(road_[road_.size() - 1]);
    const engine::Point second = getGridLocatePoint(road_[road_.size() - 2]);
    const engine::Point start(x, y);
    // If the start already lies between the first two cells, walking to the first would mean
    // turning back, so it is skipped. With cells at x 0 and 60 on one row, a start at 20 gives 60
    // > 20 + 40 - 0.1 and heads for the second; a start at -20 gives 60 against 99.9 and heads for
    // the first. The 0.1 absorbs rounding.
    if (first.getDistance(second) > first.getDistance(start) + start.getDistance(second) - 0.1f)
        nextIndex_ = static_cast<int>(road_.size()) - 2;
    segmentStart_ = point_ = start;
    segmentWidth_ = segmentHeight_ = coveredX_ = coveredY_ = 0;
    segmentLength_ = 0;
    // The first tick takes the cell and measures the segment; gridPoint_ is set early so that the
    // direction is right for the onMove_ call below.
    currentGrid_ = nullptr;
    arrived_ = false;
    gridPoint_ = getGridLocatePoint(road_[nextIndex_]);
    modifyMoveDirection();
    startMoveTimer(battleTimer);
    call(onMove_);
}

void MoveDriver::setMoveSpeed(int speed) {
    // Points per tick: 90 becomes 1.5. A negative speed becomes 0, which leaves the driver
    // standing while its timer runs.
    speed_ = std::max(0.0f, speed / 60.0f);
}

void MoveDriver::startMoveTimer(bool battleTimer) {
    // A second startMove keeps the first timer, whatever battleTimer says then.
    if (timerStarted_) return;
    timerStarted_ = true;
    if (nak2000::NAK_Timer::checkTimer(timerID_)) return;
    nak2000::NAK_Timer* timer = battleTimer ? nak2000::NAK_Timer::createBattleTimer(1, 0)
                                            : nak2000::NAK_Timer::createTimer(1, 0);
    timer->setOnTimerHandle(this, static_cast<nak2000::SEL_TimerHandler>(&MoveDriver::onMoveTimer));
    timerID_ = timer->getTimerID();
    timer->start();
}

void MoveDriver::onMoveTimer(uint64_t) {
    moveToGrid();
}

void MoveDriver::moveToGrid() {
    // Ticks go on during either pause but change nothing, so the walk resumes from the same point
    // once both are off.
    if (arrived_ || pause_ || systemPause_) return;
    if (!currentGrid_) {
        if (nextIndex_ < 0 || nextIndex_ >= static_cast<int>(road_.size())) return;
        currentGrid_ = road_[nextIndex_];
        --nextIndex_;
        gridPoint_ = getGridLocatePoint(currentGrid_);
        coveredX_ = coveredY_ = 0;
        segmentWidth_ = std::fabs(gridPoint_.x - segmentStart_.x);
        segmentHeight_ = std::fabs(gridPoint_.y - segmentStart_.y);
        segmentLength_ = std::sqrt(segmentWidth_ * segmentWidth_ + segmentHeight_ * segmentHeight_);
    }
    // Already on the cell, for example when the road names it twice. The division by the length
    // below must not run, so this tick only drops the cell, without onMove_ or onMoveToGrid_.
    if (segmentLength_ == 0) {
        currentGrid_ = nullptr;
        if (nextIndex_ < 0) {
            arrived_ = true;
            call(onMoveEnd_);
        }
        return;
    }
    // The speed is shared between the axes in proportion to the segment: for 30 by 40 points
    // (length 50) and speed 5, x moves 3 and y moves 4 a tick.
    float stepX = speed_ * segmentWidth_ / segmentLength_;
    // The last step is cut to what is left and coveredX_ is set to exactly the width, because the
    // arrival test below compares floats for equality. The unused part of the step is not carried
    // into the next segment.
    if (coveredX_ + stepX > segmentWidth_) {
        stepX = segmentWidth_ - coveredX_;
        coveredX_ = segmentWidth_;
    } else {
        coveredX_ += stepX;
    }
    point_.x += gridPoint_.x - segmentStart_.x > 0 ? stepX : -stepX;
    float stepY = speed_ * segmentHeight_ / segmentLength_;
    if (coveredY_ + stepY > segmentHeight_) {
        stepY = segmentHeight_ - coveredY_;
        coveredY_ = segmentHeight_;
    } else {
        coveredY_ += stepY;
    }
    point_.y += gridPoint_.y - segmentStart_.y > 0 ? stepY : -stepY;
    if (coveredX_ != segmentWidth_ || coveredY_ != segmentHeight_) {
        modifyMoveDirection();
        call(onMove_);
        return;
    }
    // Replaces the sum of many small steps by the exact cell position, so rounding errors do not
    // build up along the road.
    point_ = gridPoint_;
    modifyMoveDirection();
    // A handler may release the driver: its id is read before, and the registry asked after.
    const uint64_t id = id_;
    call(onMove_);
    if (!checkMoveDriver(id)) return;
    currentGrid_ = nullptr;
    segmentStart_ = gridPoint_;
    call(onMoveToGrid_);
    if (!checkMoveDriver(id)) return;
    if (nextIndex_ < 0) {
        arrived_ = true;
        call(onMoveEnd_);
    }
}

// Up means growing y. The comparisons are exact, so going from (10, 20.5) to (70, 20) counts as
// right-down, not right. When both points are equal the previous direction stays.
void MoveDriver::modifyMoveDirection() {
    const float sx = segmentStart_.x, sy = segmentStart_.y;
    const float cx = gridPoint_.x, cy = gridPoint_.y;
    if (cx > sx && cy > sy)
        direction_ = kMoveRightUp;
    else if (cx == sx && cy > sy)
        direction_ = kMoveUp;
    else if (cx < sx && cy > sy)
        direction_ = kMoveLeftUp;
    else if (cx > sx && cy == sy)
        direction_ = kMoveRight;
    else if (cx < sx && cy == sy)
        direction_ = kMoveLeft;
    else if (cx > sx && cy < sy)
        direction_ = kMoveRightDown;
    else if (cx == sx && cy < sy)
        direction_ = kMoveDown;
    else if (cx < sx && cy < sy)
        direction_ = kMoveLeftDown;
}

void MoveDriver::call(SEL_MoveHandler handler) {
    if (!checkMoveDriver(id_) || !owner_ || !handler) return;
    (owner_->*handler)(id_);
}

// An estimate for ranking: nextIndex_ full cell diagonals, whatever the real length of those
// steps, plus the straight rest of the current segment. With cells of 60 by 80, nextIndex_ 3 and
// 30 points left it gives 330.
float MoveDriver::getRoadDistanceFromEnd() const {
    const float width = static_cast<float>(Grid::getGridWidth());
    const float height = static_cast<float>(Grid::getGridHeight());
    const float diagonal = std::sqrt(width * width + height * height);
    const float leftY = segmentHeight_ - coveredY_;
    const float leftX = segmentWidth_ - coveredX_;
    return diagonal * nextIndex_ + std::sqrt(leftY * leftY + leftX * leftX);
}

// Runs in walking order with the goal last: nextIndex_ 3 yields road_[2], road_[1], road_[0].
std::vector<Grid*> MoveDriver::getNotMoveRoadGridList() const {
    std::vector<Grid*> cells;
    for (int i = std::min(nextIndex_, static_cast<int>(road_.size())) - 1; i >= 0; --i)
        cells.push_back(road_[i]);
    return cells;
}

// Keeps the stored order, goal first, so passing the result to the startMove for points would turn
// the road round.
std::vector<ASPoint> MoveDriver::getRoadPointList() const {
    std::vector<ASPoint> points;
    for (const Grid* grid : road_)
        points.push_back(ASPoint(grid->getColIndex(), grid->getRowIndex()));
    return points;
}
