/*
 * Owns the four layers of the battle scene and routes nodes and one-shot animations into them.
 * init creates the layers, hooks up the floating numbers and starts a timer; dispose undoes all
 * three. Between the two, the timer regularly gives the sortable children of the object layer new
 * z-orders from their sort points. Outside that span the layer pointers are null, and the add and
 * play methods do nothing.
 */
#include "battle/units/scenespritemanager.h"

#include <algorithm>
#include <vector>

#include "battle/units/attacktarget.h"
#include "battle/units/baseobject.h"
#include "battle/units/battlesortobject.h"
#include "battle/units/sceneobject.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "nak2000/animation/nak_animation.h"

SceneSpriteManager* SceneSpriteManager::sharedDirector() {
    static SceneSpriteManager* manager = new SceneSpriteManager();
    return manager;
}

// Returns a reference to the field itself, so init and disposeContainer can assign through it. A
// value outside the four names falls to the above-object layer.
engine::Node*& SceneSpriteManager::slot(Container which) {
    switch (which) {
        case kBackground:
            return background_;
        case kUnderObject:
            return underObject_;
        case kSceneObject:
            return sceneObject_;
        case kAboveObject:
        default:
            return aboveObject_;
    }
}

void SceneSpriteManager::init(engine::Node* parent) {
    if (!parent) {
        engine::log("[SceneSpriteManager.init] no parent node for the battle layers");
        return;
    }
    // The scene disposes of the previous battle's layers first; a forgotten dispose must not
    // leave two sets of layers and two sort timers.
    if (background_ || underObject_ || sceneObject_ || aboveObject_) dispose();
    for (Container which : {kBackground, kUnderObject, kSceneObject, kAboveObject}) {
        engine::Node* layer = engine::Node::create();
        // The manager's own reference, besides the parent's, keeps the layer pointer valid even if
        // the parent lets its children go first. disposeContainer releases it.
        layer->retain();
        slot(which) = layer;
        parent->addChild(layer);
    }
    // The units' floating damage and heal numbers rise above the objects.
    AttackTarget::setHPNumLayerHandler(
        [](engine::Node* number) { SceneSpriteManager::sharedDirector()->addAboveObject(number); });
    startSortTimer();
}

void SceneSpriteManager::dispose() {
    // The timer stops before the layers go, so no sort runs on a half-removed set.
    stopSortTimer();
    // An existing layer shows that init installed the handler; without one the handler is left
    // alone.
    if (aboveObject_) AttackTarget::setHPNumLayerHandler(nullptr);
    for (Container which : {kBackground, kUnderObject, kSceneObject, kAboveObject}) {
        disposeContainer(which);
    }
}

void SceneSpriteManager::disposeContainer(Container which) {
    engine::Node*& layer = slot(which);
    if (!layer) return;
    engine::Node* gone = layer;
    // Cleared before the removal, so code that runs during it and asks for this layer finds null.
    // The release comes last because `gone` is still used until then.
    layer = nullptr;
    gone->removeFromParent();
    gone->release();
}

void SceneSpriteManager::addTo(engine::Node* layer, engine::Node* node) {
    if (!layer || !node) return;
    layer->addChild(node);
}

void SceneSpriteManager::addBackground(engine::Node* node) {
    addTo(background_, node);
}

void SceneSpriteManager::addUnderObject(engine::Node* node) {
    addTo(underObject_, node);
}

void SceneSpriteManager::addSceneObject(engine::Node* node) {
    addTo(sceneObject_, node);
}

void SceneSpriteManager::addAboveObject(engine::Node* node) {
    addTo(aboveObject_, node);
}

bool SceneSpriteManager::isInSceneObject(engine::Node* node) const {
    // True for direct children only; a node deeper inside an object does not count.
    return node && sceneObject_ && node->getParent() == sceneObject_;
}

void SceneSpriteManager::playSceneAnimation(nak2000::NAK_AnimationAssets* assets, int loops,
                                            const engine::Point& point, engine::Node* layer,
                                            float rotation) {
    if (!layer || !assets) return;
    nak2000::NAK_Animation* animation = nak2000::NAK_Animation::createWithAssets(assets);
    if (!animation) {
        engine::log("[SceneSpriteManager.playSceneAnimation] no animation of these assets");
        return;
    }
    // Puts the feet marker on `point`: a marker at (10, -5) and the point (100, 50) give the
    // position (90, 55).
    animation->setPosition(point - animation->getPointByName(SceneObject::kGravityPoint));
    layer->addChild(animation);
    animation->setLoop(loops);
    animation->setRotation(rotation);
    // The manager keeps no pointer to the animation, so it has to take itself out of the layer
    // when its loops are over.
    animation->setPlayEndRemove(true);
    animation->play();
}

void SceneSpriteManager::playAnimationUnderObject(nak2000::NAK_AnimationAssets* assets, int loops,
                                                  const engine::Point& point, float rotation) {
    playSceneAnimation(assets, loops, point, underObject_, rotation);
}

void SceneSpriteManager::playAnimationOnSceneObject(nak2000::NAK_AnimationAssets* assets, int loops,
                                                    const engine::Point& point, float rotation) {
    playSceneAnimation(assets, loops, point, sceneObject_, rotation);
}

void SceneSpriteManager::playAnimationAboveObject(nak2000::NAK_AnimationAssets* assets, int loops,
                                                  const engine::Point& point, float rotation) {
    playSceneAnimation(assets, loops, point, aboveObject_, rotation);
}

void SceneSpriteManager::startSortTimer() {
    engine::Director::getInstance()->getScheduler()->schedule(
        this, static_cast<engine::SelSchedule>(&SceneSpriteManager::onSortSceneObjectTimer),
        kSortInterval, false);
}

void SceneSpriteManager::stopSortTimer() {
    // Names the same target and selector as startSortTimer, the pair under which the timer was
    // scheduled.
    engine::Director::getInstance()->getScheduler()->unschedule(
        this, static_cast<engine::SelSchedule>(&SceneSpriteManager::onSortSceneObjectTimer));
}

void SceneSpriteManager::onSortSceneObjectTimer(float) {
    if (!sceneObject_) return;
    // A copy: reordering moves children inside the layer's list.
    const std::vector<engine::Node*> children = sceneObject_->getChildren();
    std::vector<BattleSortObject> records;
    std::vector<BaseObject*> objects;
    for (engine::Node* child : children) {
        auto* object = dynamic_cast<BaseObject*>(child);
        // An object kept out of the sort (a hero walking in) keeps the z-order it was given.
        if (!object || !object->isCanSort()) continue;
        objects.push_back(object);
        // The object is pushed first, so the stored index counts from 1. Children that are skipped
        // use up no index: for a sortable, a skipped and a sortable child the indices are 1 and 2.
        const engine::Point point = object->getSortPoint();
        records.push_back(BattleSortObject{object->getObjectType(),
                                           static_cast<int32_t>(objects.size()), point.x, point.y});
    }
    // Stable, so objects that compare equal keep their order in the child list and do not swap
    // places from one tick to the next.
    std::stable_sort(records.begin(), records.end(), sortBaseObjectLess);
    int zOrder = 1;
    for (const BattleSortObject& record : records) {
        // Only the records were reordered; `objects` keeps the collection order, so index - 1
        // finds the object. If the sorted indices are 2, 3, 1, the second object gets z-order 1,
        // the third 2 and the first 3.
        objects[static_cast<size_t>(record.index - 1)]->setZOrder(zOrder++);
    }
}
