/*
 * Loads level maps from files, from a buffer and straight from element texts, and checks the
 * sizes, cell types, roads and points that come out. Files count rows from the opposite end to the
 * grid, so file row r becomes rows - 1 - r, and many expected values depend on that flip. The
 * fixture's load() goes through the shared MapDataManager and then sizes the shared grid from the
 * map. Search paths and grid are process-wide, so TearDown puts the paths back and empties the
 * grid.
 */
#include "battle/map/tdmapdata.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/gameutil.h"
#include "battle/map/grid.h"
#include "engine/io/fileutils.h"

namespace {

using Road = std::vector<ASPoint>;

// Every cell from (column, fromRow) to (column, toRow), one row at a time.
Road column(int c, int fromRow, int toRow) {
    Road road;
    // The end is tested after the push, so both end cells are in the road: column(2, 8, 0) gives 9
    // cells. Equal rows give a single cell.
    for (int r = fromRow;; r += fromRow < toRow ? 1 : -1) {
        road.push_back(ASPoint(c, r));
        if (r == toRow) break;
    }
    return road;
}

// Turns the grid pointers into (column, row) pairs in the same order, so that lists are compared
// by position and not by address.
std::vector<std::pair<int, int>> cellsOf(const std::vector<Grid*>& cells) {
    std::vector<std::pair<int, int>> out;
    for (const Grid* grid : cells) out.push_back({grid->getColIndex(), grid->getRowIndex()});
    return out;
}

class MapDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = engine::FileUtils::getInstance()->getSearchPaths();
        // Replaces the whole list of search paths, so a map can only be found in the test data.
        engine::FileUtils::getInstance()->setSearchPaths({KESRA_TEST_DATA_DIR "/"});
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setSearchPaths(saved);
        GridManager::sharedDirector()->init(0, 0);
    }
    // Loads the map, then sizes the grid from it as a battle's preload does.
    TDMapData* load(const std::string& name) {
        if (!MapDataManager::sharedDirector()->loadMapData("mapDatas/" + name + ".mt"))
            return nullptr;
        // The manager keeps the map; tests use this pointer without deleting it.
        TDMapData* map = MapDataManager::sharedDirector()->getCurrentMapData();
        // The grid takes its columns and rows from the map just loaded, so this has to come after
        // the load.
        GridManager::sharedDirector()->init(map->getMapGridColNum(), map->getMapGridRowNum());
        Grid::setGridWidth(map->getMapGridWidth());
        Grid::setGridHeight(map->getMapGridHeight());
        return map;
    }
    std::vector<std::string> saved;
};

TEST_F(MapDataTest, AFileWithOnlyItsSizeGivesAnEmptyFieldOfThatSize) {
    TDMapData* map = load("only_size");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapGridColNum(), 6);
    EXPECT_EQ(map->getMapGridRowNum(), 10);
    EXPECT_TRUE(map->getAllRoadPath().empty());
    EXPECT_TRUE(map->getGridTypeMap().empty());
    EXPECT_EQ(map->getEndPoint(), ASPoint(0, 0));
    EXPECT_TRUE(map->getStartPointList().empty());
    EXPECT_EQ(Grid::getGridWidth(), 106);
    EXPECT_EQ(Grid::getGridHeight(), 106);
    // 6 columns by 10 rows make 60 cells.
    EXPECT_EQ(GridManager::sharedDirector()->getGridList().size(), 60u);
}

TEST_F(MapDataTest, ALevelMapConvertsEveryKeyToGridRows) {
    TDMapData* map = load("level_1");
    ASSERT_NE(map, nullptr);
    // The first gridNum counts; the second one is not read.
    EXPECT_EQ(map->getMapGridColNum(), 5);
    EXPECT_EQ(map->getMapGridRowNum(), 9);
    EXPECT_EQ(map->getMapGridWidth(), 100);
    EXPECT_EQ(map->getMapGridHeight(), 110);
    // 2_0=2 -> 2_8, 4_0=2 -> 4_8, 2_8=3 -> 2_0, 1_4=1 then 1_4=0 (the later wins), 3_4=1.
    EXPECT_EQ(
        map->getGridTypeMap(),
        (std::map<std::string, int>{{"1_4", 0}, {"2_0", 3}, {"2_8", 2}, {"3_4", 1}, {"4_8", 2}}));
    // Type 1 blocks a cell. (1, 4) ended up as 0 and does not block, and a cell without an entry
    // reads as type 0.
    EXPECT_TRUE(map->isBolckGrid("3_4"));
    EXPECT_FALSE(map->isBolckGrid("1_4"));
    EXPECT_EQ(map->getGridType("0_0"), 0);
    EXPECT_FALSE(map->isBolckGrid("0_0"));
    // The cell of type 3 is the end and the cells of type 2 are the starts, both given in grid
    // rows.
    EXPECT_EQ(map->getEndPoint(), ASPoint(2, 0));
    EXPECT_EQ(map->getStartPointList(), (std::vector<ASPoint>{ASPoint(2, 8), ASPoint(4, 8)}));
    EXPECT_EQ(map->getSceneObjectPointMap(),
              (std::map<std::string, int>{{"0_4", 1}, {"2_3", 1}, {"4_4", 7}}));
    // The warrior cells are the same three as in the scene object map above, whatever number each
    // has there.
    EXPECT_EQ(cellsOf(map->getWarriorGridList()),
              (std::vector<std::pair<int, int>>{{0, 4}, {2, 3}, {4, 4}}));

    ASSERT_EQ(map->getAllRoadPath().size(), 2u);
    ASSERT_NE(map->getRoadPath("2_0"), nullptr);
    // The key keeps the file's row while the cells are in grid rows: with 9 rows, 2_0 is the road
    // that starts at (2, 8).
    EXPECT_EQ(map->getRoadPath("2_0")->getList(), column(2, 8, 0));
    // The second road runs down column 4 and then left along row 0 to the end at (2, 0), 11 cells
    // in all.
    Road side = column(4, 8, 0);
    side.push_back(ASPoint(3, 0));
    side.push_back(ASPoint(2, 0));
    ASSERT_NE(map->getRoadPath("4_0"), nullptr);
    EXPECT_EQ(map->getRoadPath("4_0")->getList(), side);
    EXPECT_EQ(map->getRoadPath("2_8"), nullptr);  // roads go by the file's key

    ASSERT_EQ(map->getMapImageMap().size(), 2u);
    EXPECT_FLOAT_EQ(map->getMapImageMap()[0].first.x, 120.5f);
    EXPECT_FLOAT_EQ(map->getMapImageMap()[0].first.y, 300);
    EXPECT_EQ(map->getMapImageMap()[0].second, "rock_01.png");
    EXPECT_FLOAT_EQ(map->getMapImageMap()[1].first.y, 64.25f);
    EXPECT_EQ(map->getMapImageMap()[1].second, "trees/tree_02.png");
    EXPECT_EQ(map->getMapBGNameList(),
              (std::vector<std::string>{"bg_top.jpg", "bg_middle.jpg", "bg_bottom.jpg"}));
    EXPECT_EQ(cellsOf(map->getPKMyHeroGridList()),
              (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(cellsOf(map->getPKEnemyHeroGridList()),
              (std::vector<std::pair<int, int>>{{0, 6}, {1, 6}}));

    // The start cell (2, 8) in grid rows is the road the file calls 2_0.
    const Road detour{ASPoint(2, 8), ASPoint(1, 8), ASPoint(1, 7)};
    // Unlike getRoadPath, this takes the start in grid rows: 2_8 turns into 9 - 1 - 8 = 0, the
    // file's 2_0.
    map->modifyRoadPath("2_8", detour);
    EXPECT_EQ(map->getRoadPath("2_0")->getList(), detour);
    EXPECT_EQ(map->getRoadPath("4_0")->getList(), side);
    map->modifyRoadPath("0_0", Road{});  // no road starts there
    EXPECT_EQ(map->getRoadPath("2_0")->getList(), detour);
}

TEST_F(MapDataTest, BadKeysAndUnsafeImageNamesAreLeftOut) {
    TDMapData* map = load("hostile");
    ASSERT_NE(map, nullptr);
    // 2_-3, 9_0, 2_9 lie outside; 2a_1 and x are no keys; "=3" and "0_0=" lack a part.
    EXPECT_EQ(map->getGridTypeMap(), (std::map<std::string, int>{{"1_7", 1}, {"3_5", 3}}));
    EXPECT_EQ(map->getEndPoint(), ASPoint(3, 5));
    // No entry of type 2 is left, so there is no start, while 3_5 of type 3 still gives the end.
    EXPECT_TRUE(map->getStartPointList().empty());
    EXPECT_EQ(map->getSceneObjectPointMap(), (std::map<std::string, int>{{"0_8", 1}, {"4_0", 1}}));
    ASSERT_EQ(map->getAllRoadPath().size(), 1u);
    // The field has 9 rows, so file row 8 is grid row 0 and the road runs along the bottom from
    // its start.
    EXPECT_EQ(map->getRoadPath("0_8")->getList(),
              (Road{ASPoint(0, 0), ASPoint(1, 0), ASPoint(2, 0)}));
    ASSERT_EQ(map->getMapImageMap().size(), 1u);
    EXPECT_EQ(map->getMapImageMap()[0].second, "ok.png");
    EXPECT_EQ(map->getMapBGNameList(), (std::vector<std::string>{"bg.jpg", "bg2.jpg"}));
    EXPECT_EQ(map->getPKMyHeroKeys(), (std::vector<std::string>{"0_8", "1_7"}));
    EXPECT_TRUE(map->getPKEnemyHeroKeys().empty());
}

TEST_F(MapDataTest, MissingMalformedOrOversizedFilesLeaveTheCurrentMap) {
    MapDataManager* maps = MapDataManager::sharedDirector();
    TDMapData* map = load("level_1");
    ASSERT_NE(map, nullptr);
    // A copy, not a reference: the comparison further down must show that no failed load has
    // written into the current map.
    const std::map<std::string, int> gridTypes = map->getGridTypeMap();
    ASSERT_FALSE(gridTypes.empty());
    for (const char* name : {"absent", "broken", "empty", "too_large", "huge_numbers"}) {
        EXPECT_FALSE(maps->loadMapData(std::string("mapDatas/") + name + ".mt")) << name;
        // The same pointer must come back, so a failed load neither drops the current map nor
        // replaces it.
        EXPECT_EQ(maps->getCurrentMapData(), map) << name;
    }
    EXPECT_FALSE(maps->loadMapDataFromBuffer(nullptr, 0, "none"));
    const std::string noRoot = "<?xml version=\"1.0\"?>";
    // A declaration without a root element is refused, as is a null buffer.
    EXPECT_FALSE(maps->loadMapDataFromBuffer(noRoot.data(), noRoot.size(), "x"));
    ASSERT_EQ(maps->getCurrentMapData(), map);
    EXPECT_EQ(map->getGridTypeMap(), gridTypes);
    // The manager has no map from here on, so the old pointer is not used again.
    maps->clearMapData();
    EXPECT_EQ(maps->getCurrentMapData(), nullptr);
    EXPECT_FALSE(maps->loadMapData("mapDatas/broken.mt"));
    // With no map to keep, a failed load must leave the manager empty and not install a half-read
    // map.
    EXPECT_EQ(maps->getCurrentMapData(), nullptr);
}

TEST_F(MapDataTest, ElementsAreTheFirstDirectChildOfTheirExactName) {
    // Four decoys for one name: a gridNum one level too deep, one in other letter case, an empty
    // one, and a good one that comes too late. The empty one is the first match and settles it.
    const std::string text =
        "<m><x><gridNum>3,3</gridNum></x><gridnum>4,4</gridnum><gridNum/>"
        "<gridNum>6,6</gridNum><GridType><b>1_1=1</b></GridType></m>";
    ASSERT_TRUE(MapDataManager::sharedDirector()->loadMapDataFromBuffer(text.data(), text.size(),
                                                                        "inline"));
    const TDMapData* map = MapDataManager::sharedDirector()->getCurrentMapData();
    // The first direct gridNum has no text, and GridType holds an element, not text.
    EXPECT_EQ(map->getMapGridColNum(), 5);
    EXPECT_EQ(map->getMapGridRowNum(), 9);
    EXPECT_TRUE(map->getGridTypeMap().empty());
}

// The rules of the element texts, one map per row, straight through parse.
TEST(TDMapDataParseTest, TextRules) {
    // A map's case; its members start as the usual case (no element text, so the 5 x 9 grid
    // with its end at (0, 0) and no start), and each row sets the members in which it differs.
    struct Case {
        const char* gridType = "";
        const char* road = "";
        const char* gridNum = "";
        int columns = 5, rows = 9;
        ASPoint end = ASPoint(0, 0);
        std::vector<ASPoint> starts;
    };
    std::vector<Case> cases;
    // Each row starts from a fresh Case, so no change carries over into the next. The parameter is
    // a plain function pointer, so the lambdas passed in cannot capture anything.
    auto add = [&cases](void (*change)(Case&)) {
        Case c;
        change(c);
        cases.push_back(c);
    };
    // With 9 rows, 2_0 of type 3 gives the end (2, 8), and 0_8 of type 2 gives the start (0, 0).
    add([](Case& c) {
        c.gridType = "2_0=3:0_8=2";
        c.end = ASPoint(2, 8);
        c.starts = {ASPoint(0, 0)};
    });
    // Of two end cells in one text, 1_0 is the one that counts here and gives (1, 8).
    add([](Case& c) {
        c.gridType = "3_0=3:1_0=3";
        c.end = ASPoint(1, 8);
    });
    // One number alone is no size, so both sides keep their usual values. Zeros and a list of
    // three numbers do the same.
    add([](Case& c) { c.gridNum = "7"; });
    add([](Case& c) { c.gridNum = "0,0"; });
    // Each side is judged by itself: -3 is refused and leaves 5 columns, while the 4 rows are
    // taken.
    add([](Case& c) {
        c.gridNum = "-3,4";
        c.rows = 4;
    });
    // Digits at the front are enough; the letters after them are ignored.
    add([](Case& c) {
        c.gridNum = "8x,12y";
        c.columns = 8;
        c.rows = 12;
    });
    add([](Case& c) { c.gridNum = "6,10,2"; });
    // The flip uses the size from this same map: with 4 rows, 0_0 becomes (0, 3). So the size must
    // be known before any key is turned.
    add([](Case& c) {
        c.gridType = "0_0=3:0_3=2:1_3=2";
        c.gridNum = "2,4";
        c.columns = 2;
        c.rows = 4;
        c.end = ASPoint(0, 3);
        c.starts = {ASPoint(0, 0), ASPoint(1, 0)};
    });
    // Row numbers of two digits: with 11 rows, 0_9 becomes row 1 and 0_10 becomes row 0. The
    // starts come out as (0, 0) and then (0, 1), not in the order of the text.
    add([](Case& c) {
        c.gridType = "0_9=2:0_10=2";
        c.gridNum = "1,11";
        c.columns = 1;
        c.rows = 11;
        c.starts = {ASPoint(0, 0), ASPoint(0, 1)};
    });
    for (const Case& c : cases) {
        TDMapData map;
        // The cell types are the first text, the roads the third and the grid size the seventh;
        // the texts left empty give nothing.
        ASSERT_TRUE(map.parse(c.gridType, "", c.road, "", "", "", c.gridNum, "", ""));
        EXPECT_EQ(map.getMapGridColNum(), c.columns) << c.gridNum;
        EXPECT_EQ(map.getMapGridRowNum(), c.rows) << c.gridNum;
        EXPECT_EQ(map.getEndPoint(), c.end) << c.gridType;
        EXPECT_EQ(map.getStartPointList(), c.starts) << c.gridType;
    }
    TDMapData roads;
    // Colons part the roads. 0_8 appears twice, and "1_1=" and "=1_1" each lack a side and are
    // dropped, so one road remains.
    ASSERT_TRUE(roads.parse("", "", "0_8=2_8,1_8,0_8:0_8=0_8:1_1=:=1_1", "", "", "", "", "", ""));
    ASSERT_EQ(roads.getAllRoadPath().size(), 1u);
    EXPECT_EQ(roads.getRoadPath("0_8")->getList(), (Road{ASPoint(0, 0)}));  // the later road
    TDMapData first;
    // The file writes a road from its end back to its start, and the list comes out the other way
    // round: 0_8, written last, is the first cell (0, 0).
    ASSERT_TRUE(first.parse("", "", "0_8=2_8,1_8,0_8", "", "", "", "", "", ""));
    EXPECT_EQ(first.getRoadPath("0_8")->getList(),
              (Road{ASPoint(0, 0), ASPoint(1, 0), ASPoint(2, 0)}));
    TDMapData tooWide;
    // Too many rows makes the whole parse fail, unlike a size that cannot be read, which falls
    // back to 5 x 9.
    EXPECT_FALSE(tooWide.parse("", "", "", "", "", "", "5,65", "", ""));
    TDMapData sizes;
    ASSERT_TRUE(sizes.parse("", "", "", "", "", "90", "", "", ""));
    EXPECT_EQ(sizes.getMapGridWidth(), 0);
}

// The key is changed in place to rows - 1 - row, and the result tells whether it could be read.
// With 9 rows 2_0 becomes 2_8, and a second flip brings it back.
TEST(TransformGridTypeTest, FlipsTheRowAndKeepsTheColumnText) {
    struct Case {
        const char* key;
        int rows;
        const char* want;
        bool ok;
    };
    // The column text is copied as it stands, so "03" keeps its zero. The row is not checked
    // against the field: -1 becomes 9 - 1 + 1 = 9, which lies outside, so a caller has to test the
    // range itself.
    const Case cases[] = {
        {"2_0", 9, "2_8", true},  {"2_8", 9, "2_0", true}, {"03_1", 9, "03_7", true},
        {"", 9, "", true},        {"7", 9, "7", false},    {"1_x", 9, "1_x", false},
        {"1_-1", 9, "1_9", true},
    };
    for (const Case& c : cases) {
        std::string key = c.key;
        EXPECT_EQ(transformGridType(key, c.rows), c.ok) << c.key;
        // A key that is refused must come back unchanged, as "7" and "1_x" do.
        EXPECT_EQ(key, c.want) << c.key;
    }
}

}  // namespace
