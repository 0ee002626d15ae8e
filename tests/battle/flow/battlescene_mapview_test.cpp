// The battle scene's map view and camera over a real battle module: the scroll view and its
// layers, the scrollable height by window kind, the three background strips and the image
// objects where the map puts them, the start and end marks with the life label, the life
// loss at the goal, the map change one second after the dialogue asks for it (a second
// request replacing the first without a leak, a payload of another class ignored), the shake
// that drops a second one, and the boss camera: the zoom that pauses the battle, the zoom
// back in slow motion, and the camera's target on a table of cases.
//
// Fixture files: tests/battle/data/mapview (written by make_mapview.py there). Expected
// heights and camera targets: battlescene_mapview_camera.py beside this file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/globlesession.h"
#include "battle/flow/battledialognotifydata.h"
#include "battle/flow/battlemodule.h"
#include "battle/flow/battlepreload.h"
#include "battle/flow/battlescene.h"
#include "battle/flow/battlestartup.h"
#include "battle/flow/monsterroads.h"
#include "battle/map/tdmapdata.h"
#include "battle/map/tdroadpath.h"
#include "battle/units/monster.h"
#include "battle/units/sceneanimation.h"
#include "battle/units/sceneimageobject.h"
#include "battle/units/scenemoveupanimation.h"
#include "battle/units/scenespritemanager.h"
#include "battlefield.h"
#include "battleflow_fixture.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "config/table_manager.h"
#include "engine/actions/actionmanager.h"
#include "engine/font_fixture.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notificationcenter.h"
#include "engine/scene/scene.h"
#include "engine/text/labelbmfont.h"
#include "engine/text/labelttf.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/timers/nak_timermanager.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "scene_fixture.h"
#include "support/temp_folder.h"
#include "ui/uimanager.h"

namespace {

using battletest::tableRow;
using battletest::tableText;

// Ends with a slash because it is used as it stands both as a search path and as the prefix of the
// ccb sources in makeCcbi.
const std::string kMapView = std::string(KESRA_TEST_DATA_DIR) + "/mapview/";
constexpr int kQuest = 7501;  // tower defence on mapview_field

// The field map (data/mapview/mapDatas/mapview_field.mt): 5 x 9 cells of 106 points, the
// grid 55 points in; the start at the file's cell 2_0 (the grid's (2, 8)), the goal at 2_8
// (the grid's (2, 0)).
constexpr float kCell = 106;
// The file counts rows from the top and the grid from the bottom, so file row r is grid row 9 - 1
// - r: the start's row 0 becomes 8 and the goal's row 8 becomes 0.
constexpr int kRows = 9;
// Five columns of 106 take 530 of the 640 points of width; the 110 left over are split into 55 on
// each side.
constexpr float kOffsetX = 55;
constexpr float kOffsetY = 0;
// Image objects: name, the map's point (from the top), the picture's height.
struct MapImage {
    // Used for the failure trace only; expectImages tells the objects apart by height.
    const char* name;
    float x, y;
    float height;
};
// The heights within one list have to differ, since expectImages finds an object by its height
// alone.
const MapImage kFieldImages[] = {{"mapSource/mapview_rock.png", 120, 300, 40},
                                 {"mapSource/mapview_tree.png", 40, 64, 50}};
const MapImage kSecondImages[] = {{"mapSource/mapview_well.png", 200, 500, 30}};

// One quest row of 27 columns. The map goes into column 11 as a bare name, without the mapDatas
// folder or the .mt ending that direct loadMapData calls give.
std::string questRow(int id, const std::string& map) {
    return tableRow(27, {{0, std::to_string(id)}, {1, "q"}, {2, "1"}, {11, map}, {22, "0"}});
}

// Runs the Python converter on a JSON source of the fixture folder and writes the .ccbi below the
// given folder, which must end in a slash. The result is true only when the command exits with 0,
// so a missing interpreter or a failing script shows up as a failed assertion in SetUp.
bool makeCcbi(const std::string& folder, const std::string& name) {
    const std::string command = "python3 '" KESRA_SOURCE_DIR "/tests/support/make_ccbi.py' '" +
                                kMapView + "ccb/" + name + ".json' '" + folder + "ccb/" + name +
                                ".ccbi'";
    return std::system(command.c_str()) == 0;
}

// A dialogue payload that counts its destruction.
class CountedPayload : public BattleDialogNotifyData {
public:
    // The counter is kept by address and written from the destructor, so it has to outlive the
    // payload. The tests hold it in a local variable and run enough frames for the payload to be
    // gone before they return.
    explicit CountedPayload(int* destroyed, const std::string& map) : destroyed_(destroyed) {
        mapName = map;
    }
    ~CountedPayload() override { ++*destroyed_; }

private:
    int* destroyed_;
};

// Collects the direct children of a layer that are a T or derive from it, in child order;
// grandchildren are not searched. A null layer gives an empty list, so a check for emptiness alone
// does not prove that the layer exists.
template <class T>
std::vector<T*> childrenOf(engine::Node* layer) {
    std::vector<T*> found;
    if (layer == nullptr) return found;
    for (engine::Node* child : layer->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
}

SceneSpriteManager* layers() {
    return SceneSpriteManager::sharedDirector();
}

// Sets up a 640 x 960 window, one tower defence quest and the fixture's maps and effects. Most
// tests then start the quest through startedQuest and step time with frames, where 60 frames make
// one second; the others build a bare BattleScene and call its map steps themselves.
class MapViewTest : public battletest::BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        engine::LabelTTF::setDefaultFontFile(enginetest::kCJKFont);
        // Saved before the first assertion that can leave SetUp, so that TearDown puts the right
        // kind back even when the setup stops half way.
        savedKind_ = GlobleSession::instance()->resolutionType;
        // Kind 1 goes with the 960 point height set at the end of SetUp; the two have to agree, as
        // kind 2 adds 176 points to the scrollable height.
        GlobleSession::instance()->resolutionType = 1;
        ASSERT_TRUE(folder.ok());
        // The converter writes its two files into this folder, so it is made before makeCcbi is
        // called.
        mkdir((folder.path() + "ccb").c_str(), 0755);
        ASSERT_TRUE(makeCcbi(folder.path(), "changjingqiehuan"));
        ASSERT_TRUE(makeCcbi(folder.path(), "BOSSbeijibai"));
        // The manager is a shared instance that may still be ready from an earlier test in the
        // same process, so it is initialised only once.
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        auto* files = engine::FileUtils::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        // The fixture folders go in front, so their files win over files of the same name in the
        // paths already there, which stay available behind them.
        paths.insert(paths.begin(), {folder.path(), kMapView});
        files->setSearchPaths(paths);

        Table_Manager* tables = Table_Manager::getInstance();
        tables->parseTXTData("questMapConfig.txt", tableText({questRow(kQuest, "mapview_field")}));
        // The section row names the quest as the text 7501 in its column 6. It has to change
        // together with kQuest.
        tables->parseTXTData(
            "questSectionConfig.txt",
            tableText({tableRow(
                7, {{0, "75"}, {1, "s"}, {2, "1"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "7501"}})}));
        // What an earlier test loaded is dropped first, and the load comes after both tables have
        // been parsed, so that it works from the rows above.
        FubenManager::getInstance()->clearMemData();
        FubenManager::getInstance()->loadData();
        FubenManager::getInstance()->raceTimeLeft = 0;
        MainCharacter::getInstance()->set_level(5);
        MainCharacter::getInstance()->setUserStatus(USER_STATUS_NORMAL);
        MainCharacter::getInstance()->lastBattleMark = 0;

        battletest::useHeight(960);
        root = battletest::runScreenRoot();
    }
    void TearDown() override {
        // The battle goes first, while the hooks, the dungeon data and the window kind it was
        // started with are still in place. A test may already have ended the battle itself, as the
        // one with a waiting map change does.
        battletest::endModuleBattle();
        uninstallBattleHooks();
        FubenManager::getInstance()->clearMemData();
        GlobleSession::instance()->resolutionType = savedKind_;
        BattleField::TearDown();
        engine::LabelTTF::setDefaultFontFile("");
    }
    // The battle of the field map, past its preload: visible and ready.
    BattleScene* startedQuest() { return battletest::startedQuest(kQuest); }
    // The map gives a picture's top edge measured downwards, while a node's y is its lower edge
    // measured upwards. Hence the grid's height of 9 x 106 = 954 less both the y and the picture's
    // height: the rock at (120, 300), 40 high, stands at (55 + 120, 954 - 300 - 40) = (175, 614),
    // and the tree at (95, 840).
    static engine::Point imagePlace(const MapImage& image) {
        return engine::Point(kOffsetX + image.x, kRows * kCell - image.y - image.height + kOffsetY);
    }
    // The image objects of the scene-object layer by file name, checked against the map.
    static void expectImages(const MapImage* images, size_t count) {
        // SceneAnimation marks share this layer with the image objects, so the children are
        // filtered by class before they are counted.
        std::vector<SceneImageObject*> found =
            childrenOf<SceneImageObject>(layers()->getSceneObjectContainer());
        // A failed assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_EQ(found.size(), count);
        for (size_t i = 0; i < count; ++i) {
            SCOPED_TRACE(images[i].name);
            // The child order is not relied on: each expected image is looked up by height.
            // Comparing floats exactly works here because the heights are small whole numbers.
            auto match = std::find_if(found.begin(), found.end(), [&](SceneImageObject* object) {
                return object->getContentSize().height == images[i].height;
            });
            ASSERT_NE(match, found.end());
            const engine::Point expected = imagePlace(images[i]);
            EXPECT_FLOAT_EQ((*match)->getPosition().x, expected.x);
            EXPECT_FLOAT_EQ((*match)->getPosition().y, expected.y);
        }
    }
    // The background strips from the bottom up: their heights.
    static std::vector<float> stripHeightsFromTheBottom() {
        std::vector<engine::Sprite*> strips =
            childrenOf<engine::Sprite>(layers()->getBackgroundContainer());
        // Sorted by position because the order in the layer need not be the order on the screen.
        std::sort(strips.begin(), strips.end(), [](engine::Sprite* a, engine::Sprite* b) {
            return a->getPosition().y < b->getPosition().y;
        });
        std::vector<float> heights;
        // The running sum of the heights below. For 480, 480 and 960 the strips must start at 0,
        // 480 and 960, so a gap or an overlap fails at the strip where it occurs.
        float y = 0;
        for (engine::Sprite* strip : strips) {
            EXPECT_FLOAT_EQ(strip->getPosition().y, y);  // each on the ones below it
            EXPECT_FLOAT_EQ(strip->getPosition().x, 0);
            EXPECT_FLOAT_EQ(strip->getAnchorPoint().x, 0);
            EXPECT_FLOAT_EQ(strip->getAnchorPoint().y, 0);
            y += strip->getContentSize().height;
            heights.push_back(strip->getContentSize().height);
        }
        return heights;
    }

    testsupport::TempFolder folder;
    engine::Scene* root = nullptr;
    int savedKind_ = 1;
};

// Looks at the node tree after a normal start: the scroll view hangs in the scene and scrolls
// sceneRoot, and the layers hang in sceneRoot so that they move with it.
TEST_F(MapViewTest, TheScrollViewShowsTheRootWithTheLayersAndTheMarkHolders) {
    BattleScene* scene = startedQuest();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->scrollView, nullptr);
    ASSERT_NE(scene->sceneRoot, nullptr);
    EXPECT_EQ(static_cast<engine::ScrollView*>(scene->scrollView)->getParent(), scene);
    EXPECT_EQ(scene->scrollView->getContainer(), scene->sceneRoot);
    EXPECT_EQ(scene->scrollView->getDirection(), engine::ScrollView::Direction::Vertical);
    EXPECT_EQ(scene->scrollView->getTouchPriority(), 1);
    EXPECT_FLOAT_EQ(scene->scrollView->getViewSize().width, 640);
    EXPECT_FLOAT_EQ(scene->scrollView->getViewSize().height, 960);
    EXPECT_EQ(layers()->getBackgroundContainer()->getParent(), scene->sceneRoot);
    EXPECT_EQ(layers()->getAboveObjectContainer()->getParent(), scene->sceneRoot);
    // The move marks' holder first, then the road marks' one, under the units.
    const std::vector<engine::Node*>& under = layers()->getUnderObjectContainer()->getChildren();
    // Both holders are searched in the same child list, so their iterators can be compared below:
    // the smaller one comes earlier among the children.
    auto move = std::find(under.begin(), under.end(), scene->moveMarkNode);
    auto road = std::find(under.begin(), under.end(), scene->roadMarkNode);
    ASSERT_NE(move, under.end());
    ASSERT_NE(road, under.end());
    EXPECT_LT(move, road);
}

// Heights by window kind (battlescene_mapview_camera.py): rows x 106, plus 176 on the
// 640 x 1136 window, never below the window.
struct HeightCase {
    int kind;
    float window;
    int rows;
    float cell;
    float height;
};

TEST_F(MapViewTest, TheScrollableHeightByWindowKind) {
    // Nine rows give 954, below the 960 window, so the window's height wins; ten give 1060. On the
    // tall window nine rows give 954 + 176 = 1130, still short of 1136, and ten give 1060 + 176 =
    // 1236.
    const HeightCase cases[] = {
        {1, 960, 9, 106, 960},
        {1, 960, 10, 106, 1060},
        {2, 1136, 9, 106, 1136},
        {2, 1136, 10, 106, 1236},
    };
    BattleScene* scene = BattleScene::create();
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.rows);
        // Kind, window height and map are set before the size is worked out, because the result
        // depends on the three together.
        GlobleSession::instance()->resolutionType = c.kind;
        battletest::useHeight(c.window);
        // There are only two fixture maps: a row count other than 9 picks the tall one, so a case
        // with a third row count needs a map of its own.
        ASSERT_TRUE(MapDataManager::sharedDirector()->loadMapData(
            c.rows == 9 ? "mapDatas/mapview_field.mt" : "mapDatas/mapview_tall.mt"));
        scene->initSceneContentSize();
        EXPECT_FLOAT_EQ(scene->getContentSize().width, 640);
        EXPECT_FLOAT_EQ(scene->getContentSize().height, c.height);
    }
}

// Checks the stacking order of the strips, the number of nodes kept for the map, and the content
// size. The strips add up to 1920 points, yet the content stays 960 high, since its height comes
// from the window and the grid.
TEST_F(MapViewTest, ThreeStripsStandInTheirOrderAndTheContentTakesTheirSize) {
    BattleScene* scene = startedQuest();
    ASSERT_NE(scene, nullptr);
    // Listed 960, 480, 480: the third at y 0, the second at 480, the first at 960.
    EXPECT_EQ(stripHeightsFromTheBottom(), (std::vector<float>{480, 480, 960}));
    std::vector<engine::Sprite*> strips =
        childrenOf<engine::Sprite>(layers()->getBackgroundContainer());
    ASSERT_EQ(strips.size(), 3u);
    // Counts strips at an exact y. The heights from the bottom are two equal 480s and a 960, so
    // this confirms separately that each of the three places is taken once.
    auto atHeight = [&](float y) {
        return std::count_if(strips.begin(), strips.end(),
                             [y](engine::Sprite* s) { return s->getPosition().y == y; });
    };
    EXPECT_EQ(atHeight(0), 1);
    EXPECT_EQ(atHeight(480), 1);
    EXPECT_EQ(atHeight(960), 1);
    // The three strips and the two images are the map's nodes.
    EXPECT_EQ(scene->mapNodes.size(), 5u);
    EXPECT_FLOAT_EQ(scene->sceneRoot->getContentSize().width, 640);
    EXPECT_FLOAT_EQ(scene->sceneRoot->getContentSize().height, 960);  // max(960, 9 x 106)
    EXPECT_FLOAT_EQ(scene->getContentSize().height, 960);
}

TEST_F(MapViewTest, ImageObjectsStandWhereTheMapPutsThem) {
    ASSERT_NE(startedQuest(), nullptr);
    expectImages(kFieldImages, 2);
}

TEST_F(MapViewTest, StartAndEndMarksOnTheirCellsAndTheLifeLabelAtTheGoal) {
    BattleScene* scene = startedQuest();
    ASSERT_NE(scene, nullptr);
    std::vector<SceneAnimation*> marks =
        childrenOf<SceneAnimation>(layers()->getSceneObjectContainer());
    ASSERT_EQ(marks.size(), 2u);
    // Start and goal are given in the grid's rows, counted from the bottom: the start is in the
    // top row, the goal in the bottom one.
    const engine::Point start = cellCentre(2, 8);
    const engine::Point goal = cellCentre(2, 0);
    int found = 0;
    for (SceneAnimation* mark : marks) {
        EXPECT_EQ(mark->getObjectType(), 4);
        // The mark is compared by its sort point, the place it stands on in the grid, and not by
        // its node position.
        const engine::Point feet = mark->getSortPoint();
        if (feet.x == start.x && feet.y == start.y) ++found;
        if (feet.x == goal.x && feet.y == goal.y) ++found;
    }
    EXPECT_EQ(found, 2);
    EXPECT_NE(
        std::find(scene->animAssetNames.begin(), scene->animAssetNames.end(), "mapGridPoint.xml"),
        scene->animAssetNames.end());
    ASSERT_NE(scene->lifeLabel, nullptr);
    EXPECT_FLOAT_EQ(scene->lifeLabel->getPosition().x, goal.x - 2);
    EXPECT_FLOAT_EQ(scene->lifeLabel->getPosition().y, goal.y - 18);
}

// The loss is shown as a node above the units that carries the number and a picture, rises from
// the goal and removes itself. The offset of -20 and the scale of 0.65 belong to the rising node,
// not to its label.
TEST_F(MapViewTest, ALifeLossRisesFromTheGoal) {
    BattleScene* scene = startedQuest();
    ASSERT_NE(scene, nullptr);
    scene->playLoseLifeAnim(3);
    std::vector<SceneMoveUpAnimation*> rising =
        childrenOf<SceneMoveUpAnimation>(layers()->getAboveObjectContainer());
    ASSERT_EQ(rising.size(), 1u);
    const engine::Point goal = cellCentre(2, 0);
    EXPECT_FLOAT_EQ(rising[0]->getPosition().x, goal.x - 20);
    EXPECT_FLOAT_EQ(rising[0]->getPosition().y, goal.y);
    EXPECT_FLOAT_EQ(rising[0]->getScale(), 0.65f);
    std::vector<engine::LabelBMFont*> text = childrenOf<engine::LabelBMFont>(rising[0]);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0]->getString(), "-3");
    EXPECT_EQ(rising[0]->getChildren().size(), 2u);  // the number and the picture
    // 90 frames are 1.5 s, a little more than the 0.8 + 0.5 = 1.3 s (78 frames) the animation
    // lasts.
    frames(90);                                      // 0.8 s rising and 0.5 s more: gone
    EXPECT_TRUE(childrenOf<SceneMoveUpAnimation>(layers()->getAboveObjectContainer()).empty());
}

// Each step that builds part of the view has to accept that there is no current map and leave its
// layer empty.
TEST_F(MapViewTest, WithoutMapDataTheMapStepsDoNothing) {
    MapDataManager::sharedDirector()->clearMapData();
    BattleScene* scene = BattleScene::create();
    // The scene is not added to a parent here, so the test holds its own reference until the
    // release at the end.
    scene->retain();
    // Comes before the map steps, so that the layers checked below belong to this scene.
    scene->initScene();
    scene->initSceneContentSize();
    scene->addMapBG();
    scene->addMapImage();
    scene->addGridTypeDisplayObject();
    scene->playLoseLifeAnim(2);
    EXPECT_TRUE(scene->mapNodes.empty());
    EXPECT_TRUE(layers()->getBackgroundContainer()->getChildren().empty());
    EXPECT_TRUE(layers()->getSceneObjectContainer()->getChildren().empty());
    EXPECT_TRUE(layers()->getAboveObjectContainer()->getChildren().empty());
    scene->release();
}

// A mark whose animation cannot be loaded is logged by name and skipped: no node is added to the
// layer and no asset name is recorded.
TEST_F(MapViewTest, MarksWithoutTheirAnimationFileAreLeftOut) {
    BattleScene* scene = BattleScene::create();
    scene->retain();
    scene->initScene();
    // Loaded while the fixture folder is still on the search paths; after the next call the map
    // file could not be found either.
    ASSERT_TRUE(MapDataManager::sharedDirector()->loadMapData("mapDatas/mapview_field.mt"));
    // Search paths without the marks' file.
    engine::FileUtils::getInstance()->setSearchPaths({KESRA_TEST_DATA_DIR "/"});
    const std::string log = battletest::logOf([scene] { scene->addGridTypeDisplayObject(); });
    EXPECT_NE(log.find("monsterStartPoint"), std::string::npos) << log;
    EXPECT_TRUE(layers()->getSceneObjectContainer()->getChildren().empty());
    EXPECT_TRUE(scene->animAssetNames.empty());
    scene->release();
}

TEST_F(MapViewTest, AMapChangeReplacesStripsAndImagesAfterOneSecondAndKeepsTheHeroes) {
    BattleScene* scene = startedQuest();
    ASSERT_NE(scene, nullptr);
    // The heroes stand in columns 0 and 4, clear of the road in column 2, so the new map has no
    // reason to touch their cells.
    const uint64_t left = addHero(battletest::kHeroPlain, kCarmpTypePlayer, 0, 4);
    const uint64_t right = addHero(battletest::kHeroCharged, kCarmpTypePlayer, 4, 4);
    int destroyed = 0;
    // The test gives the payload away and keeps no pointer to it. The scene holds it as
    // pendingMapChange until the change has run, and the counter shows that it is then destroyed
    // exactly once.
    engine::NotificationCenter::getInstance()->postNotification(
        "onModifyBattleMap", new CountedPayload(&destroyed, "mapview_second"));
    // The change's effect at the window's centre, above the units.
    std::vector<ModifyBattleMapNode*> effect =
        childrenOf<ModifyBattleMapNode>(layers()->getAboveObjectContainer());
    ASSERT_EQ(effect.size(), 1u);
    EXPECT_FLOAT_EQ(effect[0]->getPosition().x, 320);
    EXPECT_FLOAT_EQ(effect[0]->getPosition().y, 480);
    EXPECT_EQ(effect[0]->getZOrder(), 100);

    frames(54);  // 0.9 s: the old map still shows
    EXPECT_EQ(stripHeightsFromTheBottom(), (std::vector<float>{480, 480, 960}));
    EXPECT_EQ(destroyed, 0);
    // 54 + 12 = 66 frames, 1.1 s after the request. Together with the check at 0.9 s this brackets
    // the one second delay.
    frames(12);  // past 1 s
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(scene->pendingMapChange, nullptr);
    // mapview_second lists 720 then 240: the 240 at the bottom, the 720 on it.
    EXPECT_EQ(stripHeightsFromTheBottom(), (std::vector<float>{240, 720}));
    expectImages(kSecondImages, 1);
    // Two strips and one image. The five nodes of the old map have left the list, so a later
    // change does not remove them a second time.
    EXPECT_EQ(scene->mapNodes.size(), 3u);
    // The heroes and the marks stay.
    EXPECT_EQ(hero(left)->getCurrentGrid(), GridManager::sharedDirector()->getGridAt(0, 4));
    EXPECT_EQ(hero(right)->getCurrentGrid(), GridManager::sharedDirector()->getGridAt(4, 4));
    EXPECT_EQ(childrenOf<SceneAnimation>(layers()->getSceneObjectContainer()).size(), 2u);
    // The new map's detour was replaced by the shortest road, straight down column 2.
    TDRoadPath* road = MapDataManager::sharedDirector()->getCurrentMapData()->getRoadPath("2_0");
    ASSERT_NE(road, nullptr);
    ASSERT_EQ(road->getList().size(), 9u);
    for (const ASPoint& cell : road->getList()) EXPECT_EQ(cell.x, 2);
}

// The new map is loaded before anything of the old one is given up, so a failure leaves the
// strips, the images and the current map alone. The payload is still released.
TEST_F(MapViewTest, AMapThatDoesNotLoadLeavesTheViewAsItWas) {
    BattleScene* scene = startedQuest();
    ASSERT_NE(scene, nullptr);
    const TDMapData* map = MapDataManager::sharedDirector()->getCurrentMapData();
    ASSERT_NE(map, nullptr);
    int destroyed = 0;
    // The frames run inside the capture because the load is tried only when the second is over,
    // not when the request is posted.
    const std::string log = battletest::logOf([&] {
        engine::NotificationCenter::getInstance()->postNotification(
            "onModifyBattleMap", new CountedPayload(&destroyed, "mapview_missing"));
        frames(66);
    });
    EXPECT_NE(log.find("mapDatas/mapview_missing.mt"), std::string::npos) << log;
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(stripHeightsFromTheBottom(), (std::vector<float>{480, 480, 960}));
    EXPECT_EQ(scene->mapNodes.size(), 5u);
    // The battle's map stays current, and the roads still read it.
    EXPECT_EQ(MapDataManager::sharedDirector()->getCurrentMapData(), map);
    // Nothing is compared here: the call has to get through the map's roads without touching data
    // that went away with the failed load.
    scene->getMonsterRoads()->modifyStartPointRoadPath();
}

// A request that has not run yet must not outlive its scene, so the scene's end has to release the
// payload.
TEST_F(MapViewTest, AMapChangeStillWaitingWhenTheBattleGoesIsReleased) {
    ASSERT_NE(startedQuest(), nullptr);
    int destroyed = 0;
    engine::NotificationCenter::getInstance()->postNotification(
        "onModifyBattleMap", new CountedPayload(&destroyed, "mapview_second"));
    // 10 frames here and 12 after the end make 22, well short of the 60 the change waits for. The
    // payload's destruction can therefore come only from the battle's end, not from the change
    // having run.
    frames(10);
    BattleModule::endBattle();
    frames(12);  // the module and its scene are gone
    ASSERT_EQ(BattleModule::getBattleModule(), nullptr);
    EXPECT_EQ(destroyed, 1);
}

// The newer request takes the place of the waiting one: the first payload is released at once,
// when the second is posted, and only the second map is applied.
TEST_F(MapViewTest, ASecondMapChangeWhileOneWaitsReleasesTheFirst) {
    BattleScene* scene = startedQuest();
    ASSERT_NE(scene, nullptr);
    int firstGone = 0;
    int secondGone = 0;
    auto* center = engine::NotificationCenter::getInstance();
    center->postNotification("onModifyBattleMap", new CountedPayload(&firstGone, "mapview_field"));
    // Half a second, so the first request is still waiting when the second arrives.
    frames(30);
    center->postNotification("onModifyBattleMap",
                             new CountedPayload(&secondGone, "mapview_second"));
    EXPECT_EQ(firstGone, 1);
    EXPECT_EQ(secondGone, 0);
    frames(66);  // one second after the second request
    EXPECT_EQ(secondGone, 1);
    EXPECT_EQ(stripHeightsFromTheBottom(), (std::vector<float>{240, 720}));
}

TEST_F(MapViewTest, AMapChangePayloadOfAnotherClassIsIgnored) {
    BattleScene* scene = startedQuest();
    ASSERT_NE(scene, nullptr);
    // The notification carries a plain Ref, so the receiver has to check the class before it reads
    // a map name. A camera parameter is a valid object of a class that has none.
    engine::Ref* other = camerParameter::create(1.2f, 0.5f, 0);
    battletest::logOf([other] {
        engine::NotificationCenter::getInstance()->postNotification("onModifyBattleMap", other);
    });
    EXPECT_EQ(scene->pendingMapChange, nullptr);
    EXPECT_TRUE(childrenOf<ModifyBattleMapNode>(layers()->getAboveObjectContainer()).empty());
    // 1.5 s, longer than the delay of a real change, so a request accepted by mistake would have
    // replaced the map by now.
    frames(90);
    EXPECT_EQ(stripHeightsFromTheBottom(), (std::vector<float>{480, 480, 960}));
    EXPECT_EQ(scene->mapNodes.size(), 5u);
}

// A shake that arrives while another runs is dropped whole: neither its type nor its length is
// taken over, and no second action is started. Two shakes at once would both move the scene, and
// the place to return to would be lost.
TEST_F(MapViewTest, ASecondShakeWhileOneRunsIsDropped) {
    BattleScene* scene = startedQuest();
    ASSERT_NE(scene, nullptr);
    const engine::Point before = scene->getPosition();
    scene->shakeBattleScene(0.5f, 8, 6, 5, BattleScene::kShakeHeroEntrance);
    EXPECT_TRUE(scene->shaking);
    EXPECT_EQ(scene->shakeType, BattleScene::kShakeHeroEntrance);
    auto* actions = engine::Director::getInstance()->getActionManager();
    EXPECT_EQ(actions->getNumberOfRunningActionsInTarget(scene), 1u);
    scene->shakeBattleScene(2.0f, 8, 6, 5, BattleScene::kShakeBossEntrance);
    EXPECT_EQ(scene->shakeType, BattleScene::kShakeHeroEntrance);
    EXPECT_EQ(actions->getNumberOfRunningActionsInTarget(scene), 1u);
    // 36 frames are 0.6 s. The dropped shake of 2 s would still be running at this point, so the
    // idle scene also shows that its length was not used.
    frames(36);  // past the first shake's 0.5 s
    EXPECT_FALSE(scene->shaking);
    EXPECT_EQ(actions->getNumberOfRunningActionsInTarget(scene), 0u);
    EXPECT_FLOAT_EQ(scene->getPosition().x, before.x);
    EXPECT_FLOAT_EQ(scene->getPosition().y, before.y);
    // Once ended, a new shake runs.
    scene->shakeBattleScene(0.2f, 4, 4, 2, BattleScene::kShakeNone);
    EXPECT_TRUE(scene->shaking);
}

// The camera's target on a content of 640 x 960 (battlescene_mapview_camera.py).
struct CameraCase {
    float scale;
    float fx, fy;
    float x, y;
};

TEST_F(MapViewTest, TheCameraBringsTheFocusToTheMiddleWithoutUncoveringTheEdge) {
    // The expected target is half the window less the focus times the scale, held between content
    // x (1 - scale) and 0 on each axis. For scale 2 and focus (500, 300), x is 320 - 1000 = -680,
    // held at -640, and y is 480 - 600 = -120. At 0.8 the content is smaller than the window and
    // the target stays at 0.
    const CameraCase cases[] = {
        {0.8f, 300, 400, 0, 0},  {1.0f, 320, 480, 0, 0},        {1.2f, 320, 480, -64, -96},
        {1.2f, 100, 100, 0, 0},  {1.2f, 600, 900, -128, -192},  {2.0f, 500, 300, -640, -120},
        {1.5f, 214, 320, -1, 0}, {1.25f, 400, 700, -160, -240},
    };
    BattleScene* scene = BattleScene::create();
    // Set directly instead of through a map, so the limits depend on the numbers of the table
    // alone.
    scene->setContentSize(engine::Size(640, 960));
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.fx << "," << c.fy);
        scene->cameraFocus = engine::Point(c.fx, c.fy);
        const engine::Point target = scene->getMoveToPosition(c.scale);
        EXPECT_NEAR(target.x, c.x, 1e-3);
        EXPECT_NEAR(target.y, c.y, 1e-3);
    }
}

// A scale above 1 zooms towards the monster. The battle's timers stand still meanwhile, but the
// zoom itself has to go on, or the pause it set would never end.
TEST_F(MapViewTest, AZoomPausesTheBattleAndResumesItAfterwards) {
    BattleScene* scene = startedQuest();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->isBattlePaused());
    const uint64_t boss = addMonster(battletest::kMonsterBoss, 3, 6);
    ASSERT_NE(boss, 0u);
    const engine::Point centre = Monster::getMonsterByAttackTargetID(boss)->getCenterPoint(true);
    // The parameter names the monster by id. Its centre is read when the request is handled and
    // kept in cameraFocus, which is why the focus can be checked before a frame has run.
    engine::NotificationCenter::getInstance()->postNotification(
        Monster::kCamerNotification, camerParameter::create(1.2f, 0.5f, boss));
    EXPECT_FLOAT_EQ(scene->cameraFocus.x, centre.x);
    EXPECT_FLOAT_EQ(scene->cameraFocus.y, centre.y);
    EXPECT_EQ(scene->getPauseReasons(), BattleScene::kPauseCamera);
    EXPECT_TRUE(nak2000::NAK_TimerManager::isTimerPause(BattleScene::kTimerTypeBattle));
    frames(15);  // half way: still paused, zooming
    EXPECT_TRUE(scene->isBattlePaused());
    EXPECT_GT(scene->getScale(), 1.0f);
    EXPECT_LT(scene->getScale(), 1.2f);
    // 15 + 20 = 35 frames, past the 30 the zoom takes.
    frames(20);  // past 0.5 s
    EXPECT_FALSE(scene->isBattlePaused());
    EXPECT_FALSE(nak2000::NAK_TimerManager::isTimerPause(BattleScene::kTimerTypeBattle));
    EXPECT_FLOAT_EQ(nak2000::NAK_TimerManager::getSpeedTimes(), 1.0f);
    EXPECT_FLOAT_EQ(scene->getScale(), 1.2f);
    // The focus is kept after the zoom, so asking for the target again gives the place the camera
    // was sent to.
    const engine::Point target = scene->getMoveToPosition(1.2f);
    EXPECT_FLOAT_EQ(scene->getPosition().x, target.x);
    EXPECT_FLOAT_EQ(scene->getPosition().y, target.y);
    // The hit effect on the focus, above the units.
    std::vector<BOSSBeiJiBai*> effect =
        childrenOf<BOSSBeiJiBai>(layers()->getAboveObjectContainer());
    ASSERT_EQ(effect.size(), 1u);
    EXPECT_FLOAT_EQ(effect[0]->getPosition().x, centre.x);
    EXPECT_FLOAT_EQ(effect[0]->getPosition().y, centre.y);
    EXPECT_FLOAT_EQ(effect[0]->getAnchorPoint().x, 0.5f);
    EXPECT_EQ(effect[0]->getZOrder(), 100);
}

// Follows the zoom back along its timeline, which starts at the second request: the zoom runs from
// 1.0 s to 1.5 s and the slow motion ends at 3.5 s. The battle is not paused meanwhile; it runs at
// 0.3 of its speed.
TEST_F(MapViewTest, TheZoomBackRunsInSlowMotionAndNormalSpeedReturnsTwoSecondsLater) {
    BattleScene* scene = startedQuest();
    ASSERT_NE(scene, nullptr);
    const uint64_t boss = addMonster(battletest::kMonsterBoss, 3, 6);
    auto* center = engine::NotificationCenter::getInstance();
    center->postNotification(Monster::kCamerNotification, camerParameter::create(1.2f, 0.5f, boss));
    frames(40);  // zoomed in
    ASSERT_FLOAT_EQ(scene->getScale(), 1.2f);
    // Scale 1, 0.5 s: slow motion at once, the death after 0.5 s, 0.5 s of wait, 0.5 s of
    // zoom back, 2 s more: normal speed at 3.5 s.
    center->postNotification(Monster::kCamerNotification, camerParameter::create(1.0f, 0.5f, boss));
    frames(1);
    EXPECT_FALSE(scene->isBattlePaused());
    EXPECT_FLOAT_EQ(nak2000::NAK_TimerManager::getSpeedTimes(), 0.3f);
    // 41 frames, about 0.68 s: the death at 0.5 s is past, the wait lasts until 1.0 s.
    frames(40);  // 0.7 s: waiting, still zoomed
    EXPECT_FLOAT_EQ(scene->getScale(), 1.2f);
    // 101 frames, about 1.68 s. The steps count in normal time: stretched by the slow motion, the
    // 1.5 s until the zoom has ended would take 1.5 / 0.3 = 5 s.
    frames(60);  // 1.7 s: zoomed back
    EXPECT_FLOAT_EQ(scene->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(scene->getPosition().x, 0);
    EXPECT_FLOAT_EQ(scene->getPosition().y, 0);
    EXPECT_FLOAT_EQ(nak2000::NAK_TimerManager::getSpeedTimes(), 0.3f);
    // 205 frames, 3.42 s, just before the change at 210 frames; the next 12 make 217, just after
    // it.
    frames(104);  // 3.4 s: still slow
    EXPECT_FLOAT_EQ(nak2000::NAK_TimerManager::getSpeedTimes(), 0.3f);
    frames(12);  // 3.6 s
    EXPECT_FLOAT_EQ(nak2000::NAK_TimerManager::getSpeedTimes(), 1.0f);
    EXPECT_FALSE(scene->isBattlePaused());
}

// Pause reasons are kept apart, so each side removes only its own. The battle runs again when none
// is left, whichever pause ends first.
TEST_F(MapViewTest, TheZoomGoesOnDuringThePlayersPauseAndLeavesThatPauseInPlace) {
    BattleScene* scene = startedQuest();
    ASSERT_NE(scene, nullptr);
    const uint64_t boss = addMonster(battletest::kMonsterBoss, 3, 6);
    engine::NotificationCenter::getInstance()->postNotification(
        Monster::kCamerNotification, camerParameter::create(1.2f, 0.5f, boss));
    frames(5);
    scene->setBattlePause(true);
    // 5 + 35 = 40 frames, past the zoom's 30, most of them under the player's pause.
    frames(35);
    EXPECT_FLOAT_EQ(scene->getScale(), 1.2f);
    // The camera's own reason is gone; the player's holds.
    EXPECT_EQ(scene->getPauseReasons(), BattleScene::kPausePlayer);
    EXPECT_TRUE(nak2000::NAK_TimerManager::isTimerPause(BattleScene::kTimerTypeBattle));
}

// A request that is turned down must leave no trace: no pause, no action on the scene, no change
// of scale or speed. A pause left behind here would have no zoom to end it.
TEST_F(MapViewTest, CameraRequestsThatCannotBeHandledAreIgnored) {
    BattleScene* scene = startedQuest();
    ASSERT_NE(scene, nullptr);
    const uint64_t boss = addMonster(battletest::kMonsterBoss, 3, 6);
    auto* center = engine::NotificationCenter::getInstance();
    auto* actions = engine::Director::getInstance()->getActionManager();
    // Another class, a monster that is gone, a scale of 0 or below.
    center->postNotification(Monster::kCamerNotification, engine::Node::create());
    center->postNotification(Monster::kCamerNotification,
                             camerParameter::create(1.2f, 0.5f, boss + 1000));
    // These two requests name a living monster, so the scale alone is what makes them unusable,
    // and the log has to say so.
    const std::string log = battletest::logOf([&] {
        center->postNotification(Monster::kCamerNotification,
                                 camerParameter::create(0.0f, 0.5f, boss));
        center->postNotification(Monster::kCamerNotification,
                                 camerParameter::create(-1.0f, 0.5f, boss));
    });
    EXPECT_NE(log.find("scale"), std::string::npos) << log;
    EXPECT_FALSE(scene->isBattlePaused());
    EXPECT_EQ(actions->getNumberOfRunningActionsInTarget(scene), 0u);
    // As long as the zoom asked for would take, so one started late would show in the scale.
    frames(30);
    EXPECT_FLOAT_EQ(scene->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(nak2000::NAK_TimerManager::getSpeedTimes(), 1.0f);
}

}  // namespace
