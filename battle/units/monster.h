// An enemy of the tower-defence battles: it walks its road toward the goal with a movement
// driver, takes damage from the heroes, reacts to buffs and either dies on the way or reaches
// the goal. It never attacks. The killing blow on a boss asks the scene for a camera sequence
// ("onMonsterHurt" with a camerParameter) instead of the ordinary death. Game thread only.
//
// The scene removes a monster through MonsterManager::removeMonster, also from inside the
// monster's own handlers: the monster then leaves the registry at once and is freed at the
// end of the timer update, never while its own callback is on the stack.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/map/aspoint.h"
#include "battle/units/attacktarget.h"
#include "battle/units/sceneobject.h"
#include "engine/base/ref.h"

class Grid;

// The camera request a dying boss posts: the scale the scene zooms to (1 is back to normal),
// the seconds of the zoom and the boss's id.
class camerParameter : public engine::Ref {
public:
    // Autoreleased.
    static camerParameter* create(float zoom, float duration, uint64_t monsterID);
    const char* getClassName() const override { return "camerParameter"; }

    float getZoom() const { return zoom_; }
    float getDuration() const { return duration_; }
    uint64_t getMonsterID() const { return monsterID_; }

private:
    camerParameter(float zoom, float duration, uint64_t monsterID)
        : zoom_(zoom), duration_(duration), monsterID_(monsterID) {}

    float zoom_;
    float duration_;
    uint64_t monsterID_;
};

// The monster reached the road's end: (monster id).
using SEL_MonsterMoveEndHandler = void (engine::Ref::*)(uint64_t monsterID);
// A hit left the health at 0: (monster id, killer id).
using SEL_MonsterDeadHandler = void (engine::Ref::*)(uint64_t monsterID, uint64_t killerID);

class Monster : public SceneObject, public AttackTarget {
public:
    // The notification a dying boss posts, with a camerParameter.
    static constexpr const char* kCamerNotification = "onMonsterHurt";
    // The buff-type-8 body.
    static constexpr int kChangedSkinAssets = 20018;

    // An autoreleased monster of camp 3. The maximum health is `health` changed by the
    // battle's monster-health percent (BattleProperty 1003 of camp 3).
    static Monster* createMonster(uint64_t health, int walkSpeed, int lifeDamage, bool boss);
    // The registered monster of that id, or null (also for other units).
    static Monster* getMonsterByAttackTargetID(uint64_t id);

    // Whether the current battle is a rune dungeon, where bosses die without the camera;
    // the battle scene installs it. Without one no battle is.
    using RuneDungeonQuery = bool (*)();
    static void setRuneDungeonQuery(RuneDungeonQuery query);

    ~Monster() override;
    const char* getClassName() const override { return "Monster"; }

    void initMonsterHP(uint64_t health);
    uint64_t getHP() const { return hp_; }
    uint64_t getMaxHP() const { return maxHP_; }

    // Each also sets the one owner both handlers are called on (not retained).
    void setOnMonsterMoveEndHandler(engine::Ref* owner, SEL_MonsterMoveEndHandler handler);
    void setOnMonsterDeadHandler(engine::Ref* owner, SEL_MonsterDeadHandler handler);

    // --- Walking ---
    // Walks the cells in the order given (a road from the start cell to the goal) from the
    // node's position. Nothing for a monster no longer registered or one already walking.
    void startMove(const std::vector<ASPoint>& points);
    // The walk ends where it is.
    void stopMove();
    // Nothing without a walk.
    void setPauseMove(bool paused);
    void setSystemPauseMove(bool paused);
    bool isPauseMove() const { return pauseMove_; }
    bool isSystemPauseMove() const { return systemPauseMove_; }
    bool isMoving() const;
    // At least 10 points a second; a monster whose base speed is 0 never walks.
    void setMoveSpeed(int speed);
    int getMoveSpeed() const { return walkSpeed_; }
    int getBaseMoveSpeed() const { return baseWalkSpeed_; }
    // 0 without a walk.
    float getRoadDistanceFromEnd() const;
    // The road cells not yet reached; empty without a walk.
    std::vector<Grid*> getMonsterNotMoveGridList() const;
    uint64_t getMoveDriverID() const { return moveDriverID_; }

    int getLifeDamage() const { return lifeDamage_; }
    bool isBoss() const { return boss_; }
    bool canAddBossExplode() const { return boss_ && !noCamer_; }
    const std::string& getAssetsName() const { return assetsName_; }
    void setAssetsName(const std::string& name) { assetsName_ = name; }
    int getDamageTakenPercent() const { return damageTakenPercent_; }
    bool isFling() const { return knockedUp_; }
    bool isChangedSkin() const { return changedSkin_; }
    int getCamerCount() const { return camerCount_; }

    // Posts "onMonsterHurt" {zoom, duration, id}; a boss posts twice at most: the second
    // post is always {1.0, 0.6} and cancels the pending timed one.
    void postNotificationForCamer(float zoom, float duration, bool camerBack);

    // --- The target part ---
    engine::Point getPositionPoint() override;
    engine::Point getHurtPoint() override;
    engine::Point getShootTargetPoint() override;
    void onHurt(int damage, uint64_t attackerID, bool counterHit) override;
    // Monsters are never healed.
    void addHP(int amount) override;
    void onBuffEffect(uint64_t casterID, int buffKey, int type) override;
    void fightFly() override;

private:
    Monster(uint64_t health, int walkSpeed, int lifeDamage, bool boss);

    void onMove(uint64_t driverID);
    void onMoveEnd(uint64_t driverID);
    void onFightFlyEnd();
    void onCamerTimer(float elapsed);
    void tintRed();
    void releaseMoveDriver();

    uint64_t maxHP_ = 0;
    uint64_t hp_ = 0;
    int walkSpeed_;
    int baseWalkSpeed_;
    int damageTakenPercent_ = 0;
    bool boss_;
    int lifeDamage_;
    bool knockedUp_ = false;
    bool pauseMove_ = false;
    bool systemPauseMove_ = false;
    std::string assetsName_;
    bool changedSkin_ = false;
    engine::Ref* handlerOwner_ = nullptr;
    SEL_MonsterMoveEndHandler moveEndHandler_ = nullptr;
    SEL_MonsterDeadHandler deadHandler_ = nullptr;
    uint64_t moveDriverID_ = 0;
    bool camerOn_ = true;
    bool camerBack_ = false;
    bool noCamer_ = false;
    int camerCount_ = 0;
};
