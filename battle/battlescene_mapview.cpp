// The battle scene's map view and camera: the scroll view, the map's backgrounds, images and
// marks, the life loss at the goal, the map change, the screen shake and the boss camera.

#include "battle/battlescene.h"
#include "battle/battlescenetimers.h"
#include "battle/scenespritemanager.h"
#include "engine/scene/node.h"

void BattleScene::initScene() {
    if (sceneRoot != nullptr) return;
    sceneRoot = engine::Node::create();
    addChild(sceneRoot);
    SceneSpriteManager::sharedDirector()->init(sceneRoot);
}

void BattleScene::initSceneContentSize() {}

void BattleScene::addMapBG() {}

void BattleScene::addMapImage() {}

void BattleScene::addGridTypeDisplayObject() {}

void BattleScene::addStartPoint(Grid*) {}

void BattleScene::addEndPoint(Grid*) {}

void BattleScene::playLoseLifeAnim(int) {}

void BattleScene::modifyBattleMap(const std::string&) {}

void BattleScene::onModifyBattleMap(engine::Ref*) {}

void BattleScene::onModifyBattleMapSecond(float) {}

void BattleScene::playModifyBattleMapParticle() {}

void BattleScene::shakeBattleScene(float, float, float, int, BattleSceneShakeType) {}

void BattleScene::shakeBattleSceneEnd() {}

void BattleScene::changeCamera(engine::Ref*) {}

engine::Point BattleScene::getMoveToPosition(float) const {
    return engine::Point();
}

void BattleScene::addBossBaoBeiJiBaiEffect() {}
