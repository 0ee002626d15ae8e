// The battle scene's map view and camera: the scroll view, the map's backgrounds, images and
// marks, the life loss at the goal, the map change, the screen shake and the boss camera.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/globlesession.h"
#include "battle/flow/battledialognotifydata.h"
#include "battle/flow/battlescene.h"
#include "battle/flow/monsterroads.h"
#include "battle/map/grid.h"
#include "battle/map/tdmapdata.h"
#include "battle/units/monster.h"
#include "battle/units/sceneanimation.h"
#include "battle/units/sceneimageobject.h"
#include "battle/units/scenemoveupanimation.h"
#include "battle/units/scenespritemanager.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/ccshake.h"
#include "ccbext/effectnodes.h"
#include "engine/actions/callfunc.h"
#include "engine/actions/delaytime.h"
#include "engine/actions/moveto.h"
#include "engine/actions/scaleto.h"
#include "engine/actions/sequence.h"
#include "engine/actions/spawn.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/text/labelbmfont.h"
#include "engine/text/labelttf.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/widgets/nak_scrollview.h"

namespace {

// Builds the battle map under one scrolling root node, fills it from the current map data, and
// runs the effects that move, shake or replace it. The root and its layers are set up first, then
// backgrounds, images and marks are added through the shared layer manager. Backgrounds and images
// are also kept, each with one retain, in mapNodes, and a map change or the final release gives
// that retain back. Steps that run later find their data in members: pendingMapChange for the
// delayed map change, shakeType for the end of a shake, cameraFocus and cameraMonsterId for the
// camera's callbacks.
constexpr const char* kMapSourceFolder = "mapSource/";
constexpr const char* kMarkFolder = "sceneObject";
constexpr const char* kMarkFile = "mapGridPoint.xml";
constexpr const char* kStartMark = "monsterStartPoint";
constexpr const char* kEndMark = "monsterEndPoint";
constexpr int kMarkObjectType = 4;
constexpr int kEffectZOrder = 100;
// The 640 x 1136 window shows 176 points more of the map.
constexpr int kTallWindowKind = 2;
constexpr float kTallWindowExtra = 176;
constexpr float kMapChangeDelay = 1.0f;
constexpr int kHeroEntranceDialog = 51;
constexpr int kBossEntranceDialog = 53;
// The boss camera: slow motion, the death after half a second, normal speed two seconds
// after the zoom back.
constexpr float kDeathDelay = 0.5f;
constexpr float kRestoreDelay = 2.0f;

TDMapData* currentMap() {
    return MapDataManager::sharedDirector()->getCurrentMapData();
}

engine::Size windowSize() {
    return engine::Director::getInstance()->getWinSize();
}

// Map height: rows x cell height, and the tall window's extra.
float mapHeight(const TDMapData& map) {
    float height = static_cast<float>(map.getMapGridRowNum()) * Grid::getGridHeight();
    if (GlobleSession::instance()->resolutionType == kTallWindowKind) height += kTallWindowExtra;
    return height;
}

engine::Size contentSizeOf(const TDMapData& map) {
    const engine::Size window = windowSize();
    // The height is at least the window's, so a short map still fills the view: in a window 960
    // high, a map of 800 gives 960 and one of 1200 gives 1200.
    return engine::Size(window.width, std::max(window.height, mapHeight(map)));
}

engine::Point cellCentre(const Grid& grid) {
    return GridManager::sharedDirector()->getGridPosition(grid.getColIndex(), grid.getRowIndex());
}

// One axis of the camera's target: the focus brought to the middle, the view's edge never
// uncovered.
float cameraAxis(float scale, float focus, float extent) {
    // With scale 2 and extent 640, focus 300 gives a shift of 600 - 320 = 280 and the result -280.
    // Focus 100 gives -120, so the view stays at 0. Focus 600 gives 880, more than the room of
    // 640, so the result is held at -640.
    const float shift = scale * focus - extent / 2;
    const float room = scale * extent - extent;
    if (shift <= 0) return 0;
    if (room < shift) return -room;
    return -shift;
}

}  // namespace

void BattleScene::initScene() {
    if (sceneRoot != nullptr) return;
    sceneRoot = engine::Node::create();
    // The content is never wider than the window: the view scrolls vertically only.
    scrollView = nak2000::NAK_ScrollView::create(windowSize());
    scrollView->setTouchPriority(1);
    scrollView->setContainer(sceneRoot);
    scrollView->setDirection(engine::ScrollView::Direction::Vertical);
    addChild(scrollView);
    SceneSpriteManager* layers = SceneSpriteManager::sharedDirector();
    // The layer manager is shared and may still hold layers from an earlier scene, so these are
    // dropped before new ones are built on this root.
    layers->dispose();
    layers->init(sceneRoot);
    moveMarkNode = engine::Node::create();
    layers->addUnderObject(moveMarkNode);
    roadMarkNode = engine::Node::create();
    layers->addUnderObject(roadMarkNode);
    // roads_ must exist by now, as it is used without a check; it shares the node that was just
    // put in the under layer.
    roads_->setRoadMarkNode(roadMarkNode);
}

void BattleScene::initSceneContentSize() {
    const TDMapData* map = currentMap();
    if (map == nullptr) return;
    // This is the scene's own size, which getMoveToPosition later reads as the extent the camera
    // may not leave.
    setContentSize(contentSizeOf(*map));
}

void BattleScene::addMapBG() {
    const TDMapData* map = currentMap();
    if (map == nullptr) return;
    SceneSpriteManager* layers = SceneSpriteManager::sharedDirector();
    const std::vector<std::string>& names = map->getMapBGNameList();
    // The last strip lies at the bottom; each earlier one stands on the ones below it.
    float y = 0;
    // For strips listed as 300, 200 and 100 high, the 100 strip is placed at y 0, the 200 strip at
    // 100 and the 300 strip at 300.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const std::string path = kMapSourceFolder + *name;
        engine::Sprite* strip = engine::Sprite::create(path);
        if (strip == nullptr) {
            engine::log("BattleScene: background \"%s\" did not load", path.c_str());
            // A strip that did not load adds nothing to y, so the strips above it move down and
            // leave no gap.
            continue;
        }
        // With the anchor in the lower left corner, y is the strip's bottom edge, which the
        // stacking relies on.
        strip->setAnchorPoint(engine::Point(0, 0));
        strip->setPosition(engine::Point(0, y));
        y += strip->getContentSize().height;
        layers->addBackground(strip);
        // The retain belongs to the entry in mapNodes; every push there needs one, because
        // modifyBattleMap and releaseMapView release each entry once.
        strip->retain();
        mapNodes.push_back(strip);
    }
    const engine::Size size = contentSizeOf(*map);
    // The root and the scroll view must agree on the size, or the scroll range would not fit the
    // map. A map change passes through here too, so the range follows the new map.
    if (sceneRoot != nullptr) sceneRoot->setContentSize(size);
    if (scrollView != nullptr) scrollView->setContentSize(size);
}

void BattleScene::addMapImage() {
    const TDMapData* map = currentMap();
    if (map == nullptr) return;
    // By file name, as the map lists its images under their names.
    std::vector<std::pair<engine::Point, std::string>> images = map->getMapImageMap();
    // This sorts a copy, so the map data keeps its own order; images with equal names stay in the
    // order the map gave them.
    std::stable_sort(images.begin(), images.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    GridManager* grid = GridManager::sharedDirector();
    // The tall window's extra is left out here, so an image keeps its place relative to the grid
    // in either window. With 10 rows of 80, top is 800, and an image 50 high at map y 100 gets y
    // 800 - 100 - 50 = 650, plus the grid offset.
    const float top = static_cast<float>(map->getMapGridRowNum()) * Grid::getGridHeight();
    SceneSpriteManager* layers = SceneSpriteManager::sharedDirector();
    for (const auto& [point, name] : images) {
        SceneImageObject* image = SceneImageObject::createWithFileName(kMapSourceFolder + name);
        if (image == nullptr) continue;  // logged by the image object
        // The map measures from the top; the scene from the bottom.
        image->setPosition(engine::Point(static_cast<float>(grid->getGridOffestX()) + point.x,
                                         top - point.y - image->getContentSize().height +
                                             static_cast<float>(grid->getGridOffestY())));
        layers->addSceneObject(image);
        image->retain();
        mapNodes.push_back(image);
    }
}

void BattleScene::addGridTypeDisplayObject() {
    const TDMapData* map = currentMap();
    if (map == nullptr) return;
    GridManager* grids = GridManager::sharedDirector();
    // Kind 2 is a start cell and kind 3 an end cell; other kinds get no mark, and a key without a
    // grid is skipped.
    for (const auto& [key, kind] : map->getGridTypeMap()) {
        Grid* grid = grids->getGridByKey(key);
        if (grid == nullptr) continue;
        if (kind == 2) addStartPoint(grid);
        if (kind == 3) addEndPoint(grid);
    }
}

namespace {

// A mark of the animation file at the cell's centre, looping, among the scene objects; null
// when the animation is not to be had.
SceneAnimation* addMark(BattleScene& scene, Grid* grid, const char* animation) {
    if (grid == nullptr) return nullptr;
    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
            kMarkFolder, kMarkFile, animation);
    if (assets == nullptr) {
        engine::log("BattleScene: no animation \"%s\" in \"%s\"; no mark", animation, kMarkFile);
        return nullptr;
    }
    scene.addBattleAnimAssetsName(kMarkFile);
    SceneAnimation* mark = SceneAnimation::createWithAnimationAssets(assets);
    if (mark == nullptr) return nullptr;
    mark->setObjectType(kMarkObjectType);
    mark->locatePosition(cellCentre(*grid));
    mark->play(0);
    SceneSpriteManager::sharedDirector()->addSceneObject(mark);
    return mark;
}

}  // namespace

void BattleScene::addStartPoint(Grid* grid) {
    addMark(*this, grid, kStartMark);
}

void BattleScene::addEndPoint(Grid* grid) {
    // The life label is placed only when the end mark could be made. With several end cells, each
    // one sets the position again, so the last one visited decides.
    if (addMark(*this, grid, kEndMark) == nullptr) return;
    const engine::Point centre = cellCentre(*grid);
    setLifeLablePosition(centre.x, centre.y);
}

void BattleScene::playLoseLifeAnim(int lives) {
    const TDMapData* map = currentMap();
    if (map == nullptr) return;
    const ASPoint& end = map->getEndPoint();
    // The end point holds a cell, column in x and row in y, and has to be turned into scene points
    // first.
    const engine::Point centre = GridManager::sharedDirector()->getGridPosition(end.x, end.y);
    SceneMoveUpAnimation* rising = SceneMoveUpAnimation::create();
    // Two lost lives show as "-2". If the font or the picture fails to load, the animation still
    // plays with what is left.
    engine::LabelBMFont* text =
        engine::LabelBMFont::create("-" + std::to_string(lives), "fonts/houseLoseHP.fnt");
    if (text != nullptr) {
        text->setAnchorPoint(engine::Point(0.5f, 0.5f));
        rising->addChild(text);
    } else {
        engine::log("BattleScene: the lost-life font did not load");
    }
    engine::Sprite* hurt = engine::Sprite::create("sceneAssets/img_hurt.rgba.jpg");
    if (hurt != nullptr) rising->addChild(hurt);
    rising->setPosition(engine::Point(centre.x - 20, centre.y));
    rising->setScale(0.65f);
    rising->play(20, 0.8f, 0.5f);
    addAboveObject(rising);
}

void BattleScene::modifyBattleMap(const std::string& mapName) {
    // A map name of "map3" loads "mapDatas/map3.mt".
    const std::string path = "mapDatas/" + mapName + ".mt";
    // A refused file has been logged by the manager and leaves the battle on the map it has.
    if (!MapDataManager::sharedDirector()->loadMapData(path)) return;
    // The manager has replaced the map the roads pointed to.
    roads_->setMapData(currentMap());
    // The roads must have the new map before they are asked to change their paths; in the other
    // order they would work through a pointer to the replaced map.
    roads_->modifyStartPointRoadPath();
    for (engine::Node* node : mapNodes) {
        // The retain from mapNodes keeps the node alive while it is taken out of its parent, so
        // the release has to come second.
        node->removeFromParent();
        node->release();
    }
    // The list must be empty before the two calls below fill it again; old entries left in it
    // would be released a second time at the next change.
    mapNodes.clear();
    addMapImage();
    addMapBG();
}

void BattleScene::onModifyBattleMap(engine::Ref* data) {
    auto* change = dynamic_cast<BattleDialogNotifyData*>(data);
    if (change == nullptr) {
        engine::log("BattleScene: a map change without its payload, ignored");
        return;
    }
    playModifyBattleMapParticle();
    // A later change replaces one still waiting; the older payload goes.
    if (pendingMapChange != nullptr) pendingMapChange->release();
    // The payload is kept without a retain, so the reference that came with the call now belongs
    // to the scene. It is released after the change, when a later request replaces it, or in
    // releaseMapView.
    pendingMapChange = change;
    const auto second = static_cast<engine::SelSchedule>(&BattleScene::onModifyBattleMapSecond);
    // Unscheduling first restarts the delay: requests at 0.0 and 0.6 seconds lead to a single
    // change at 1.6 seconds, with the second request's map.
    unschedule(second);
    scheduleOnce(second, kMapChangeDelay);
}

void BattleScene::onModifyBattleMapSecond(float) {
    BattleDialogNotifyData* change = pendingMapChange;
    // The member is cleared before the work starts, so this payload has one owner and
    // releaseMapView cannot release it again.
    pendingMapChange = nullptr;
    if (change == nullptr) return;
    modifyBattleMap(change->mapName);
    // The release comes after the last use of mapName, as it may free the payload.
    change->release();
}

void BattleScene::playModifyBattleMapParticle() {
    auto* effect = AnimateActionManager::getInstance()->createAniNode<ModifyBattleMapNode>(
        "ccb/changjingqiehuan.ccbi");
    if (effect == nullptr) {
        engine::log("BattleScene: no map change effect");
        return;
    }
    const engine::Size window = windowSize();
    effect->setPosition(engine::Point(window.width / 2, window.height / 2));
    effect->setZOrder(kEffectZOrder);
    addAboveObject(effect);
}

void BattleScene::shakeBattleScene(float duration, float strengthX, float strengthY, int count,
                                   BattleSceneShakeType type) {
    // A shake asked for during another one is dropped together with its type; the running shake
    // keeps its own type and thus its own dialogue.
    if (shaking) return;
    shakeType = type;
    shaking = true;
    // The callback at the end of the sequence clears shaking, and new shakes are refused until it
    // has run.
    runAction(engine::Sequence::create(
        {CCShake::create(duration, strengthX, strengthY, count),
         engine::CallFunc::create(
             this, static_cast<engine::SelCallFunc>(&BattleScene::shakeBattleSceneEnd))}));
}

void BattleScene::shakeBattleSceneEnd() {
    shaking = false;
    // The type is copied and both members are reset before a dialogue opens, so a shake started
    // from that dialogue is accepted and keeps its own type.
    const BattleSceneShakeType type = shakeType;
    shakeType = kShakeNone;
    if (type == kShakeHeroEntrance) showBattleDialog(kHeroEntranceDialog);
    if (type == kShakeBossEntrance) showBattleDialog(kBossEntranceDialog);
}

void BattleScene::changeCamera(engine::Ref* data) {
    auto* request = dynamic_cast<camerParameter*>(data);
    if (request == nullptr) return;
    Monster* monster = Monster::getMonsterByAttackTargetID(request->getMonsterID());
    if (monster == nullptr) return;
    const float scale = request->getZoom();
    const float duration = request->getDuration();
    // Written as a negation so that NaN is refused along with zero and negative scales.
    if (!(scale > 0)) {
        engine::log("BattleScene: a camera request of scale %g ignored", scale);
        return;
    }
    // The focus is stored before the actions are built, because getMoveToPosition reads it below.
    // It also stays usable for the effect after the zoom, when the monster itself need not be
    // looked up again.
    cameraFocus = monster->getCenterPoint(true);
    cameraMonsterId = request->getMonsterID();
    auto call = [this](void (BattleScene::*step)()) {
        return engine::CallFunc::create(this, static_cast<engine::SelCallFunc>(step));
    };
    // Any scale other than exactly 1 is a zoom onto the monster with the battle paused; a scale of
    // exactly 1 is the way back, with the boss's death on the way.
    if (scale != 1) {
        setBattlePauseStatus(true, kPauseCamera);
        runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::MoveTo::create(duration, getMoveToPosition(scale)),
                                    engine::ScaleTo::create(duration, scale)}),
             call(&BattleScene::reStoreBattleSpeed),
             call(&BattleScene::addBossBaoBeiJiBaiEffect)}));
        return;
    }
    // With a duration of 0.3 the death comes at 0.5 seconds, the zoom back runs from 0.8 to 1.1,
    // and the speed is restored at 3.1. The duration is used twice, as the wait after the death
    // and as the length of the zoom back.
    runAction(engine::Sequence::create(
        {call(&BattleScene::lowBattleSpeed), engine::DelayTime::create(kDeathDelay),
         call(&BattleScene::onCameraBossDead), engine::DelayTime::create(duration),
         engine::Spawn::create({engine::MoveTo::create(duration, engine::Point(0, 0)),
                                engine::ScaleTo::create(duration, 1)}),
         engine::DelayTime::create(kRestoreDelay), call(&BattleScene::reStoreBattleSpeed)}));
}

void BattleScene::onCameraBossDead() {
    // The callback takes no argument, so the id comes from the member; an id, unlike a pointer,
    // can be kept for the half second in between.
    onBossMonsterDead(cameraMonsterId);
}

engine::Point BattleScene::getMoveToPosition(float scale) const {
    // Below 1 the scaled view is smaller than its extent, so cameraAxis would have negative room;
    // the view stays at the origin instead.
    if (scale < 1) return engine::Point(0, 0);
    const engine::Size size = getContentSize();
    return engine::Point(cameraAxis(scale, cameraFocus.x, size.width),
                         cameraAxis(scale, cameraFocus.y, size.height));
}

void BattleScene::addBossBaoBeiJiBaiEffect() {
    auto* effect =
        AnimateActionManager::getInstance()->createAniNode<BOSSBeiJiBai>("ccb/BOSSbeijibai.ccbi");
    if (effect == nullptr) {
        engine::log("BattleScene: no boss hit effect");
        return;
    }
    effect->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The effect sits on the focus saved when the zoom began, not on where the monster may be by
    // now.
    effect->setPosition(cameraFocus);
    effect->setZOrder(kEffectZOrder);
    addAboveObject(effect);
}

void BattleScene::releaseMapView() {
    // This gives back the retains only and does not take the nodes out of their parents. Clearing
    // the list and the pending pointer makes a second call do nothing.
    for (engine::Node* node : mapNodes) node->release();
    mapNodes.clear();
    if (pendingMapChange != nullptr) pendingMapChange->release();
    pendingMapChange = nullptr;
}
