// The monsters' roads and the rules that keep them open: which cells are closed to monsters and
// to hero moves, the road search from a cell to the map's goal (with one cell taken as free and
// one as closed, to ask what a hero move would do), the tests that refuse a move that would
// leave a start point or a walking monster without a road, the road updates after a move, the
// road marks of a replayed lost level, and the cell maps used to place heroes that join later.
// The battle scene owns one and gives it the scene's hero cell map, the map data and the mark
// holder. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/map/aspoint.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {
class Node;
}  // namespace engine
class Grid;
class TDMapData;

class MonsterRoads : public engine::Ref {
public:
    // Cell key "column_row" -> the id of the hero recorded on it.
    using WarriorGridMap = std::map<std::string, uint64_t>;
    // Cell key -> the cell (cells of the current table).
    using GridMap = std::map<std::string, Grid*>;

    static constexpr const char* kRoadPointImage = "sceneAssets/img_battle_roadpoint.rgba.jpg";

    // None of these is owned; each may be null (a null hero map means no hero stands anywhere).
    void setWarriorGridMap(const WarriorGridMap* map) { warriorGridMap_ = map; }
    void setMapData(TDMapData* mapData) { mapData_ = mapData; }
    void setRoadMarkNode(engine::Node* node) { roadMarkNode_ = node; }
    // Whether the battle's quest is the player's last lost one: the road marks show only then.
    void setLastLostQuest(bool lastLost) { lastLostQuest_ = lastLost; }

    // --- Block tests: true when the cell is closed to the walker ---
    // Monsters: outside the table, without map data, an obstacle of the map, or a living hero
    // recorded on the cell.
    bool isMonsterMoveBlock(int column, int row);
    // Tower-defence hero moves: no cell, no map data, kinds 1, 2 and 3, or a living recorded hero.
    bool isWarriorMoveBlock(int column, int row);
    // Close-combat hero moves: as above, but a living hero standing on the cell.
    bool isPKWarriorMoveBlock(int column, int row);

    // The road from `start` to the map's end point, with `free` taken as open and `closed` as
    // closed (null: none); empty when there is none.
    std::vector<ASPoint> findMonsterRoad(const ASPoint& start, const ASPoint* free,
                                         const ASPoint* closed);
    // Whether a hero leaving `from` for `to` leaves a walking monster without a road.
    bool isWarriorBlockMonsterRoad(const ASPoint& from, const ASPoint& to);
    // Whether it leaves a start point without a road (always true without map data).
    bool isWarriorBlockMonsterBornRoad(const ASPoint& from, const ASPoint& to);

    // Each start point's road becomes its shortest current road (kept when there is none).
    void modifyStartPointRoadPath();
    // Walking monsters turn onto their shortest current road; the marks show the last one.
    void modifyMonsterRoadPath();
    void showMonsterMoveGridMark(const std::vector<ASPoint>& road);
    void hideMonsterMoveGridMark();
    // A road-point sprite at a scene point in the mark holder.
    void playDituTishiDianEffect(const engine::Point& point);

    GridMap getAllRoadGridMap() const;
    GridMap getAllWarriorGridMap() const;
    GridMap getAllObstaclesGridMap() const;

private:
    // A living hero is recorded under the key.
    bool isRecordedWarriorAlive(const std::string& key) const;
    // Kinds 1, 2, 3 of the map, no cell, or no map data.
    bool isClosedToWarrior(int column, int row) const;

    const WarriorGridMap* warriorGridMap_ = nullptr;
    TDMapData* mapData_ = nullptr;
    engine::Node* roadMarkNode_ = nullptr;
    bool lastLostQuest_ = false;
};
