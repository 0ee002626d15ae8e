// The data of one battle map, read from its map file: the field's size in cells and of a cell,
// the kind of each special cell, the monsters' roads, the cells where heroes may stand, the
// decorative images, the background strips and the close-combat places; and the manager that
// holds the current map. Game thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/map/aspoint.h"
#include "battle/map/tdroadpath.h"
#include "engine/base/geometry.h"

class Grid;

namespace tinyxml2 {
class XMLElement;
}  // namespace tinyxml2

class TDMapData {
public:
    TDMapData() = default;
    virtual ~TDMapData() = default;
    TDMapData(const TDMapData&) = delete;
    TDMapData& operator=(const TDMapData&) = delete;

    // Fills the map from the texts of the file's nine elements (each may be empty). Malformed
    // items, and keys that are not whole integers or lie outside the field, are left out with a
    // log line. False, with a log line, when the field is larger than kMaxGridSide either way;
    // the map is then unusable.
    bool parse(const std::string& gridType, const std::string& sceneObject,
               const std::string& roadPath, const std::string& gridBlock,
               const std::string& background, const std::string& gridSize,
               const std::string& gridNum, const std::string& pkMyHero,
               const std::string& pkEnemyHero);

    int getMapGridColNum() const { return colNum_; }
    int getMapGridRowNum() const { return rowNum_; }
    int getMapGridWidth() const { return gridWidth_; }
    int getMapGridHeight() const { return gridHeight_; }

    const std::map<std::string, int>& getGridTypeMap() const { return gridTypeMap_; }
    const std::map<std::string, int>& getSceneObjectPointMap() const { return sceneObjectMap_; }
    const std::map<std::string, std::unique_ptr<TDRoadPath>>& getAllRoadPath() const {
        return roadPaths_;
    }
    const std::vector<std::pair<engine::Point, std::string>>& getMapImageMap() const {
        return mapImages_;
    }
    const std::vector<std::string>& getMapBGNameList() const { return backgroundNames_; }
    const std::vector<std::string>& getPKMyHeroKeys() const { return pkMyHeroKeys_; }
    const std::vector<std::string>& getPKEnemyHeroKeys() const { return pkEnemyHeroKeys_; }

    // The kind of the cell named by a key in grid coordinates; 0 when not listed.
    int getGridType(const std::string& key) const;
    bool isBolckGrid(const std::string& key) const { return getGridType(key) == 1; }

    // The road named by its start cell's key as the file writes it, or null.
    TDRoadPath* getRoadPath(const std::string& name) const;
    // Replaces the cells of the road starting at the cell `key` (grid coordinates); nothing
    // when there is no such road.
    void modifyRoadPath(const std::string& key, const std::vector<ASPoint>& list);

    const ASPoint& getEndPoint() const { return endPoint_; }
    const std::vector<ASPoint>& getStartPointList() const { return startPoints_; }

    // The cells of the current grid (GridManager) named by the hero places, in key order for
    // the scene objects and in file order for the close-combat lists.
    std::vector<Grid*> getWarriorGridList() const;
    std::vector<Grid*> getPKMyHeroGridList() const;
    std::vector<Grid*> getPKEnemyHeroGridList() const;

private:
    // Turns a file key into a grid key; false (logged under `element`) when it is malformed or
    // outside the field.
    bool convertKey(const std::string& element, std::string& key) const;
    void parseKindMap(const char* element, const std::string& text,
                      std::map<std::string, int>& out);
    void parseRoads(const std::string& text);
    void parseImages(const std::string& text);
    void parseBackground(const std::string& text);
    void parseKeyList(const char* element, const std::string& text, std::vector<std::string>& out);
    void derivePoints();

    std::map<std::string, int> gridTypeMap_;
    std::map<std::string, int> sceneObjectMap_;
    std::map<std::string, std::unique_ptr<TDRoadPath>> roadPaths_;
    std::vector<std::string> backgroundNames_;
    std::vector<std::string> pkMyHeroKeys_;
    std::vector<std::string> pkEnemyHeroKeys_;
    std::vector<std::pair<engine::Point, std::string>> mapImages_;
    int gridWidth_ = 0;
    int gridHeight_ = 0;
    int colNum_ = 5;
    int rowNum_ = 9;
    ASPoint endPoint_;
    std::vector<ASPoint> startPoints_;
};

class MapDataManager {
public:
    // The manager, made on first use and never destroyed.
    static MapDataManager* sharedDirector();

    // Reads the map file (resolved through the search paths) into a new map and makes it the
    // current map, destroying the previous one. False, with a log line naming the file, when
    // it is missing, is not XML, has no root element or describes a field too large; the
    // current map then stays as it was.
    bool loadMapData(const std::string& path);
    // The same from the file's bytes; `name` only names the file in log lines.
    bool loadMapDataFromBuffer(const char* data, size_t size, const std::string& name);

    // The current map, or null.
    TDMapData* getCurrentMapData() const { return current_.get(); }
    // Destroys the current map: there is none until the next load.
    void clearMapData() { current_.reset(); }

    // The first direct child of `parent` with exactly that name, or null.
    static const tinyxml2::XMLElement* getXMLElementByName(const tinyxml2::XMLElement* parent,
                                                           const char* name);

private:
    std::unique_ptr<TDMapData> current_;
};
