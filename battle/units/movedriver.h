// The walker of a road of grid cells: on every tick of its own timer it moves a walking point
// toward the next cell at a fixed speed and tells its owner when the point moved, when a cell
// was reached and when the road's last cell was reached. It draws nothing; the owner moves its
// unit to the point. Drivers are listed in one process-wide registry under ids that are never
// reused; owners keep the id and look the driver up. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/map/aspoint.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

class Grid;

// The facing of a walk, in scene coordinates (y grows upward).
enum MoveDirection : int {
    kMoveLeftUp = 1,
    kMoveUp = 2,
    kMoveRightUp = 3,
    kMoveRight = 4,
    kMoveRightDown = 5,
    kMoveDown = 6,
    kMoveLeftDown = 7,
    kMoveLeft = 8,
};

// A member operation of the owner, given the driver's id.
using SEL_MoveHandler = void (engine::Ref::*)(uint64_t driverID);

class MoveDriver : public engine::Ref {
public:
    // Registers the driver under the next id; the owner is not retained. The owner ends the
    // driver by releasing it.
    explicit MoveDriver(engine::Ref* owner);
    ~MoveDriver() override;
    const char* getClassName() const override { return "MoveDriver"; }

    // False / null for id 0 and for drivers no longer registered.
    static bool checkMoveDriver(uint64_t id);
    static MoveDriver* getMoveDriverByID(uint64_t id);
    uint64_t getMoveDriverID() const { return id_; }

    void setOnMoveHandle(SEL_MoveHandler handler) { onMove_ = handler; }
    void setOnMoveToGridHandle(SEL_MoveHandler handler) { onMoveToGrid_ = handler; }
    void setOnMoveEndHandle(SEL_MoveHandler handler) { onMoveEnd_ = handler; }

    // Walks the cells from the last to the first, from the point (x, y), at `speed` scene
    // points per second. A road of fewer than 2 cells does nothing. The first cell is skipped
    // when the point already lies on the way from it to the second.
    void startMove(const std::vector<Grid*>& cells, int speed, float x, float y, bool battleTimer);
    // The same with cell coordinates walked in the order given; points naming no cell of the
    // current grid are dropped.
    void startMove(const std::vector<ASPoint>& points, int speed, float x, float y,
                   bool battleTimer);
    void setMoveSpeed(int speed);

    void setPauseMove(bool paused) { pause_ = paused; }
    void setSystemPauseMove(bool paused) { systemPause_ = paused; }
    bool isSystemPauseMove() const { return systemPause_; }

    engine::Point getMoveTargetPoint() const { return point_; }
    MoveDirection getMoveDirection() const { return direction_; }

    // Cell diagonals still to take plus the distance left to the current cell; smaller is
    // nearer the road's end.
    float getRoadDistanceFromEnd() const;
    // The road cells beyond the next one to take, from the highest index down.
    std::vector<Grid*> getNotMoveRoadGridList() const;
    std::vector<ASPoint> getRoadPointList() const;
    const std::vector<Grid*>& getRoadGridList() const { return road_; }

    // One step of the walk; the move timer calls it every tick.
    void moveToGrid();

private:
    void startMoveTimer(bool battleTimer);
    void onMoveTimer(uint64_t timerID);
    void modifyMoveDirection();
    void call(SEL_MoveHandler handler);
    static engine::Point getGridLocatePoint(const Grid* grid);

    uint64_t id_;
    SEL_MoveHandler onMove_ = nullptr;
    SEL_MoveHandler onMoveToGrid_ = nullptr;
    SEL_MoveHandler onMoveEnd_ = nullptr;
    engine::Ref* owner_;
    uint64_t timerID_ = 0;
    std::vector<Grid*> road_;
    Grid* currentGrid_ = nullptr;
    float speed_ = 0;
    int nextIndex_ = -1;
    bool timerStarted_ = false;
    bool pause_ = false;
    bool systemPause_ = false;
    MoveDirection direction_ = kMoveDown;
    engine::Point point_;
    engine::Point gridPoint_;
    engine::Point segmentStart_;
    float segmentWidth_ = 0;
    float segmentHeight_ = 0;
    float segmentLength_ = 0;
    float coveredX_ = 0;
    float coveredY_ = 0;
    bool arrived_ = false;
};
