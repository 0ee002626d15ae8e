// The four layers of the battle scene (background, under objects, scene objects, above
// objects), the one-shot animations played on them, and the depth sort that twice a second
// puts the units lower on the screen in front. Process-wide singleton; the scene calls init
// once per battle scene and dispose when the battle module goes. Every layer operation before
// init or after dispose does nothing. Game thread only.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {
class Node;
}

namespace nak2000 {
class NAK_AnimationAssets;
}

class SceneSpriteManager : public engine::Ref {
public:
    static SceneSpriteManager* sharedDirector();
    const char* getClassName() const override { return "SceneSpriteManager"; }

    // Creates the four layers, adds them to `parent` in draw order, sends the units' floating
    // numbers to the above-object layer (AttackTarget::setHPNumLayerHandler) and starts the
    // sort timer. A second init disposes of the layers of the first. Nothing (log line) for a
    // null parent.
    void init(engine::Node* parent);
    // Stops the sort timer, takes the floating numbers' layer back and takes the four layers
    // out of their parent.
    void dispose();

    // Adds the node to that layer; nothing for a null node or before init.
    void addBackground(engine::Node* node);
    void addUnderObject(engine::Node* node);
    void addSceneObject(engine::Node* node);
    void addAboveObject(engine::Node* node);

    // True when the node's parent is the scene-object layer.
    bool isInSceneObject(engine::Node* node) const;
    engine::Node* getUnderObjectContainer() const { return underObject_; }
    engine::Node* getAboveObjectContainer() const { return aboveObject_; }
    engine::Node* getSceneObjectContainer() const { return sceneObject_; }
    engine::Node* getBackgroundContainer() const { return background_; }

    // Plays an animation of `assets` once `loops` times on `layer` with its "mc_gravityPoint"
    // on `point` (scene space), rotated by `rotation` degrees; it removes itself when played.
    // Nothing for a null layer or null assets.
    void playSceneAnimation(nak2000::NAK_AnimationAssets* assets, int loops,
                            const engine::Point& point, engine::Node* layer, float rotation);
    void playAnimationUnderObject(nak2000::NAK_AnimationAssets* assets, int loops,
                                  const engine::Point& point, float rotation);
    void playAnimationOnSceneObject(nak2000::NAK_AnimationAssets* assets, int loops,
                                    const engine::Point& point, float rotation);
    void playAnimationAboveObject(nak2000::NAK_AnimationAssets* assets, int loops,
                                  const engine::Point& point, float rotation);

    // The depth sort, every 0.5 s on the engine scheduler (it follows the engine's time scale
    // and is not stopped by the battle's pause).
    void startSortTimer();
    void stopSortTimer();
    void onSortSceneObjectTimer(float elapsed);

    // The layer slots disposeContainer takes.
    enum Container { kBackground = 0, kUnderObject, kSceneObject, kAboveObject };
    // Removes that layer from its parent and empties its slot.
    void disposeContainer(Container which);

    static constexpr float kSortInterval = 0.5f;

private:
    SceneSpriteManager() = default;
    engine::Node*& slot(Container which);
    void addTo(engine::Node* layer, engine::Node* node);

    // The layers; each holds a reference while in its slot.
    engine::Node* background_ = nullptr;
    engine::Node* underObject_ = nullptr;
    engine::Node* sceneObject_ = nullptr;
    engine::Node* aboveObject_ = nullptr;
};
