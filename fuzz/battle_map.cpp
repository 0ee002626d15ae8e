// Reads the input as a battle map file, sizes the grid from it as a battle's preload does, and
// asks the map for everything the battle reads: cells of every key, every road, the start and
// end points, and a road from each start to the end point.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/map/astarpathfinder.h"
#include "battle/map/grid.h"
#include "battle/map/tdmapdata.h"

namespace {

class MapBlocks : public engine::Ref {
public:
    explicit MapBlocks(const TDMapData* map_) : map(map_) {}
    bool blocks(int column, int row) {
        return !GridManager::sharedDirector()->getGridAt(column, row) ||
               map->isBolckGrid(Grid::makeGridKey(column, row));
    }
    const TDMapData* map;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MapDataManager* manager = MapDataManager::sharedDirector();
    if (!manager->loadMapDataFromBuffer(reinterpret_cast<const char*>(data), size, "fuzz.mt"))
        return 0;
    TDMapData* map = manager->getCurrentMapData();
    GridManager* grids = GridManager::sharedDirector();
    grids->init(map->getMapGridColNum(), map->getMapGridRowNum());
    Grid::setGridWidth(map->getMapGridWidth());
    Grid::setGridHeight(map->getMapGridHeight());
    for (const auto& entry : map->getGridTypeMap()) grids->getGridByKey(entry.first);
    map->getWarriorGridList();
    map->getPKMyHeroGridList();
    map->getPKEnemyHeroGridList();
    for (const auto& road : map->getAllRoadPath()) {
        for (const ASPoint& cell : road.second->getList()) grids->getGridAt(cell.x, cell.y);
    }
    MapBlocks blocks(map);
    const ASPoint end = map->getEndPoint();
    for (const ASPoint& start : map->getStartPointList()) {
        AStarPathFinder finder;
        finder.setBlockHandler(&blocks, static_cast<SEL_GridBlockHandler>(&MapBlocks::blocks));
        if (finder.find(start.x, start.y, end.x, end.y)) {
            std::vector<ASPoint> path;
            finder.getPathList(path);
            map->modifyRoadPath(Grid::makeGridKey(start.x, start.y), path);
        }
    }
    return 0;
}
