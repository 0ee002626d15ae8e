// The visible body of a battle unit: a sortable node holding one composite animation with all
// the unit's timelines, placed so that the unit's feet stand on the given scene point. It
// answers the animation's named points, carries the health bar and draws the afterimage trail
// and the glow of a dying unit. Heroes and monsters derive from it. Game thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "battle/units/baseobject.h"

class Grid;
class UI_battle_bloodbar;

namespace nak2000 {
class NAK_AnimSprite;
class NAK_Animation;
class NAK_AnimationAssetsMap;
class NAK_CompositeAnimation;
}  // namespace nak2000

class SceneObject : public BaseObject {
public:
    // Named points of every unit's animation.
    static constexpr const char* kGravityPoint = "mc_gravityPoint";  // the feet
    static constexpr const char* kCenterPoint = "mc_centerPoint";    // where hits land
    static constexpr const char* kShootPoint = "mc_shootPoint";      // where missiles start
    static constexpr const char* kHeadPoint = "mc_headPoint";        // bar and numbers

    // One recorded trail image.
    struct AfterimageData {
        engine::Point localPoint;  // the sprite's position in its parent
        engine::Point scenePoint;  // the same point in world space
        // The animation's frame sprite at the time; retained by the record, so that a
        // timeline switch or a new skin cannot leave it dangling.
        nak2000::NAK_AnimSprite* sprite = nullptr;
        bool additive = true;
    };

    ~SceneObject() override;
    const char* getClassName() const override { return "SceneObject"; }

    // The feet in scene space.
    engine::Point getSortPoint() override;
    // The animation's content size; zero without animation.
    engine::Size getContentSize() const override;
    // With the dead-skill glow on, only the glow; else the trail, then the node as usual.
    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform) override;

    // --- Animation ---
    // Builds the composite animation of the map as a child; a second call does nothing.
    // False (with a log line) for a null map.
    bool createAnimation(nak2000::NAK_AnimationAssetsMap* map);
    nak2000::NAK_CompositeAnimation* getObjectAnimation() const { return animation_; }
    // That timeline, or null (also without animation).
    nak2000::NAK_Animation* getAnimation(const std::string& name);
    bool hasAniamtion(const std::string& name) const;
    void stopAnimation();
    void resetAniamtionFrame();
    void setObjectAnimFrameRate(int framesPerSecond);
    // Plays the timeline with the flip type and puts the feet and the bar back in place.
    // Nothing without animation.
    void playAnimation(const std::string& name, int flip);
    // Other pictures for the same timelines: "warriors/warrior_N.xml" through the animation
    // cache. Nothing (with a log line) when the file does not load or there is no animation.
    void changeAnimSkin(int assetsNumber);

    // --- Placement ---
    // The node goes to `point`, the animation so that its feet marker sits on the node's
    // origin. The current cell is kept.
    void locateToPoint(const engine::Point& point);
    // The cell becomes the current cell and the object stands on its centre; nothing for null.
    void locateToGrid(Grid* grid);
    // Only the animation's offset (each timeline has its own feet marker).
    void resetToLocatePoint();
    const engine::Point& getLocatePoint() const { return locatePoint_; }
    // The cell last given to locateToGrid.
    Grid* getLocateGrid() const { return grid_; }
    // The cell under the feet; null off the field.
    Grid* getCurrentGrid();

    // --- Named points: in the node's space, or in scene space when `inScene` ---
    // (0, 0) without animation.
    engine::Point getPointByName(const std::string& name, bool inScene);
    engine::Point getGravityPoint(bool inScene) { return getPointByName(kGravityPoint, inScene); }
    engine::Point getCenterPoint(bool inScene) { return getPointByName(kCenterPoint, inScene); }
    engine::Point getShootPoint(bool inScene) { return getPointByName(kShootPoint, inScene); }
    engine::Point getHeadPoint(bool inScene) { return getPointByName(kHeadPoint, inScene); }
    // The animation's frame rectangle moved by the node position minus half the content size.
    engine::Rect getBound();

    // --- Health bar ---
    // Equal values change nothing (a unit at full health shows no bar until its first loss).
    // Up to 30 % red, up to 70 % yellow, above green; the bar is scaled by the ratio. A
    // maximum of 0 counts as ratio 0.
    void updateSceneObjectHPUI(uint64_t health, uint64_t maximum);
    // The bar centred on the animation's head point.
    void positionHPUI();
    UI_battle_bloodbar* getHPUI() const { return hpBar_; }

    // --- Trail and glow ---
    void setVisitAfterimage(bool on) { afterimageOn_ = on; }
    bool isVisitAfterimage() const { return afterimageOn_; }
    const std::deque<AfterimageData>& getAfterimages() const { return afterimages_; }
    void showDeadSkillEffect() { deadSkillGlow_ = true; }
    void hideDeadSkillEffect() { deadSkillGlow_ = false; }
    bool isShowDeadSkillEffect() const { return deadSkillGlow_; }

    int getAssetsID() const { return assetsID_; }
    void setAssetsID(int id) { assetsID_ = id; }
    // 1 heroes, 2 monsters, 0 otherwise.
    int getSceneObjectType() const { return sceneObjectType_; }

    // "warrior_N.xml", the file of the unit's animation in the folder "warriors".
    static std::string warriorAnimationFile(int assetsNumber);

protected:
    SceneObject() = default;
    void setSceneObjectType(int type) { sceneObjectType_ = type; }

private:
    void drawAfterimages(engine::Renderer* renderer);
    void takeAfterimage();
    void drawDeadSkillGlow(engine::Renderer* renderer);
    void clearAfterimages();

    engine::Point locatePoint_;
    Grid* grid_ = nullptr;
    bool afterimageOn_ = false;
    std::deque<AfterimageData> afterimages_;  // oldest first
    int afterimageLimit_ = 5;
    uint8_t afterimageFadeStep_ = 50;
    int visitCounter_ = 0;
    int captureInterval_ = 5;
    bool deadSkillGlow_ = false;
    nak2000::NAK_CompositeAnimation* animation_ = nullptr;  // a child
    int sceneObjectType_ = 0;
    int assetsID_ = 0;
    UI_battle_bloodbar* hpBar_ = nullptr;  // a child of the animation
};
