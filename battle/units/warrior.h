// A hero on the battle field: the player's heroes, the opponent's and the heroes a close
// combat adds. Its own battle timer makes it attack: whenever it is free and its attack
// interval has passed it picks the nearest enemy in range, chooses one of its four skills and
// hands it to the skill manager, whose scripts deal the damage through the hero's `hurt`. It
// takes damage, heals, dies (optionally casting a death skill first), reacts to buffs, walks
// on the grid with a MoveDriver, dashes, is knocked up and shows small banners for kill
// streaks and big skills.
//
// Heroes are made and removed by WarriorManager; everything else addresses them by their
// AttackTarget id and looks them up again (getWarriorByAttackTargetID). A hero never frees
// itself: death and removal go through WarriorManager::removeWarrior, which defers the
// release to the end of the timer update. Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/map/aspoint.h"
#include "battle/skills/battlebuff.h"
#include "battle/units/attacker.h"
#include "battle/units/movedriver.h"
#include "battle/units/sceneobject.h"

class Table_heroInfo;
class Table_skillData;

namespace engine {
class Sprite;
}

class Warrior : public SceneObject, public Attacker {
public:
    // Handlers of the scene: given the hero's id (and, for a death, the killer's id).
    using SEL_WarriorHandler = void (engine::Ref::*)(uint64_t warriorID);
    using SEL_WarriorDeadHandler = void (engine::Ref::*)(uint64_t warriorID, uint64_t killerID);

    // The body a changed-skin buff shows.
    static constexpr int kChangedSkinAssets = 20018;
    // Walk speed in scene points per second before buffs.
    static constexpr int kBaseWalkSpeed = 100;
    // Skill slot of the death skill.
    static constexpr int kDeathSkillSlot = 100;

    // A new autoreleased hero: health 30 x defence, the skills and rates of the hero's
    // heroInfo row (none without a row). The creator (WarriorManager) gives it its body.
    static Warrior* createWarrior(int attackInterval, int attackRange, int attack, int defence,
                                  int moveArea, int heroID, int battleType, CarmpType camp,
                                  bool qualityCircle);
    // The registered target of that id when it is a hero; null otherwise.
    static Warrior* getWarriorByAttackTargetID(uint64_t id);

    ~Warrior() override;
    const char* getClassName() const override { return "Warrior"; }

    // --- Handlers (each setter also sets the one owner all four share; not retained) ---
    void setOnWarriorMove(engine::Ref* owner, SEL_WarriorHandler handler);
    void setOnWarriorMoveEnd(engine::Ref* owner, SEL_WarriorHandler handler);
    void setOnWarriorDead(engine::Ref* owner, SEL_WarriorDeadHandler handler);
    void setOnWarriorFlashEnd(engine::Ref* owner, SEL_WarriorHandler handler);

    // --- Fighting ---
    // Starts the attack timer (a battle timer firing every tick); nothing for a hero no
    // longer registered or whose timer still runs.
    void startAttack();
    void stopAttack();
    uint64_t getAttackTimerID() const { return attackTimerID_; }
    // The target in reach: in close combat the nearest living hero of another camp, in other
    // battles the monster in range nearest to the end of its road; units that repel count only
    // when nothing else is in range. 0 when none.
    uint64_t getCanAttackTargetID();
    // Chooses the skill of the next attack: its number (0 the normal attack, 1 the big skill,
    // 2 and 3) and its row (null when the hero has no row for it).
    void hitSkill(int& skillNumber, const Table_skillData*& skillRow);
    // The random form of the choice for a roll of 0 to 99 and the rates of skills 0 to 3.
    static int chooseSkillByRoll(int roll, const std::array<int, 4>& rates);
    void excuteAuraskill();
    // Starts the death skill; false when the hero has none or it could not start.
    bool excuteDieSkill();
    void setCanFight(bool canFight) { canFight_ = canFight; }
    bool canFight() const { return canFight_; }
    void setPauseFight(bool paused) { fightPaused_ = paused; }
    bool isPauseFight() const { return fightPaused_; }
    void setCanSkill(bool canSkill) { canSkill_ = canSkill; }
    bool canSkill() const { return canSkill_; }
    void setAllwaysFightSkill(bool always) { alwaysSkill_ = always; }
    bool allwaysFightSkill() const { return alwaysSkill_; }
    void setInSkill(bool inSkill) { inSkill_ = inSkill; }
    bool isInSkill() const { return inSkill_; }
    virtual void onSkillBegin();
    // The running skill ended; with `removalWanted` a hero whose death skill it was leaves.
    virtual void onSkillEnd(bool removalWanted);
    int getAttackRange() const { return attackRange_; }
    void setAttackArea(int range) { attackRange_ = range; }
    int getAttackValue() const { return attack_; }
    int getDefence() const { return defence_; }
    // The attack interval becomes `interval` ticks (0 or less: the hero does not attack) and
    // the body plays at base interval x 25 / interval frames a second.
    void setAttackSpeed(int interval);
    int getAttackInterval() const { return attackInterval_; }
    int getBaseAttackInterval() const { return baseAttackInterval_; }
    // The ticks from the start of the current timeline to its "frame_attack" frame, and its
    // whole length, both scaled by the current over the base interval; 0 when the hero does
    // not attack.
    int getAttackFrameTick();
    int getAnimTotalFrameTick();
    const Table_heroInfo* getTableInfo() const { return heroRow_; }
    int getHeroID() const { return heroID_; }
    int getBattleType() const { return battleType_; }
    // The number of recomputations that left the hero stunned; later stuns are shorter.
    int getHaloBuffCount() const { return stunCount_; }
    int getSkillRate(int number) const { return skillRates_.at(static_cast<size_t>(number)); }
    const Table_skillData* getSkill(int number) const {
        return skills_.at(static_cast<size_t>(number));
    }
    int getDamageTakenPercent() const { return damageTakenPercent_; }
    int getCounterDamagePercent() const { return counterDamagePercent_; }
    bool isChangedSkin() const { return changedSkin_; }

    virtual uint64_t getm_maxHP() { return maxHP_; }
    virtual void setm_maxHP(uint64_t hp) { maxHP_ = hp; }
    virtual uint64_t getm_currentHP() { return currentHP_; }
    virtual void setm_currentHP(uint64_t hp) { currentHP_ = hp; }

    // --- Moving ---
    // Walks the cells in the order given (at least 2) at the walk speed, on a battle or a
    // general timer.
    void startMove(const std::vector<ASPoint>& points, bool battleTimer);
    void stopMove();
    bool isMoving() const;
    void setPauseMove(bool paused);
    bool isPauseMove() const { return walkPaused_; }
    void setCanMove(bool canMove) { canMove_ = canMove; }
    bool canMove() const { return canMove_; }
    int getMoveArea() const { return moveArea_; }
    // The walk speed becomes at least 10 points a second; the walk plays faster or slower.
    void setPKMoveSpeed(int speed);
    int getWalkSpeed() const { return walkSpeed_; }
    uint64_t getMoveDriverID() const { return moveDriverID_; }
    void setWarriorDirection(MoveDirection direction) { direction_ = direction; }
    MoveDirection getWarriorDirection() const { return direction_; }
    // Faces the point as seen from the feet; the same point keeps the facing.
    void modifyWarriorDirection(const engine::Point& towards);

    // --- The timelines of the current facing ---
    void playStandAnimation();
    void playAttackAnimation();
    void playSkillAnimation();
    void playSecondSkillAnimation();
    void playMoveAnimation();
    // Nothing while knocked up; else the timeline, the quality effects and the health bar.
    void playAnimation(const std::string& name, int flip);
    // The timeline of a kind ("stand", "attack", "skill", "skill2", "move") for a facing.
    static void getTimelineByDirection(const std::string& kind, MoveDirection direction,
                                       std::string& name, int& flip);

    // --- Battle report values ---
    uint64_t getHeroCardThisID() const { return heroCardThisID_; }
    void setHeroCardThisID(uint64_t id) { heroCardThisID_ = id; }
    int getMaxBaseAttackValue() const { return topBaseAttack_; }
    int getAttackTimes() const { return attackTimes_; }
    void resetAttackTimes() { attackTimes_ = 0; }

    // --- Other ---
    const std::string& getAssetsName() const { return assetsName_; }
    void setAssetsName(const std::string& name) { assetsName_ = name; }
    bool isFling() const { return knockedUp_; }
    bool isFlash() const { return dashing_; }
    bool isRemovedAfterDeathSkill() const { return removeAfterDeathSkill_; }
    void showQualityImage();
    void showSkillSpeakImage(int number);
    void showKillTileSpeakImage();
    void showBigSkillSpeakImage(const Table_skillData* skillRow);
    void showSkillChargeEffect();
    void addEffectForHero();
    bool haveAttackTarget() const { return false; }

    // --- AttackTarget and Attacker ---
    // The feet in scene space.
    engine::Point getPositionPoint() override;
    // The body centre in scene space.
    engine::Point getHurtPoint() override;
    engine::Point getShootTargetPoint() override;
    void onKill() override;
    void onHurt(int damage, uint64_t attackerID, bool counterHit) override;
    void hurt(uint64_t targetID, int baseDamage, int percentOfAttack) override;
    void addHP(int amount) override;
    // Re-reads the combined value of the buff type and applies it.
    void onBuffEffect(uint64_t casterID, int buffKey, int type) override;
    // Applies a combined value of a buff type (the second half of onBuffEffect).
    void applyBuffValue(uint64_t casterID, int buffKey, int type, int value);
    void playNormalAttackAnim(const engine::Point& towards) override;
    void playSkillAnim(const engine::Point& towards, int skillNumber) override;
    void fightFly() override;
    void flash(const engine::Point& destination, float seconds) override;

    // Tags of the quality effects under and over the body.
    static constexpr int kQualityUnderTag = 1000;
    static constexpr int kQualityOverTag = 2000;

private:
    Warrior(int attackInterval, int attackRange, int attack, int defence, int moveArea, int heroID,
            int battleType, CarmpType camp, bool qualityCircle);
    void initSkill();
    bool isRegistered() const;
    void onAttackTimer(uint64_t timerID);
    int chooseSkillByAccumulators();
    void onDead(uint64_t killerID);
    void onMove(uint64_t driverID);
    void onMoveEnd(uint64_t driverID);
    void onFlashEnd();
    void onFightFlyEnd();
    void playTimeline(const std::string& kind, bool restart);
    void showSpeakImage(engine::Node* node);
    void releaseMoveDriver();
    void callHandler(SEL_WarriorHandler handler);

    uint64_t heroCardThisID_ = 0;
    engine::Sprite* qualityImage_ = nullptr;  // a child
    uint64_t moveDriverID_ = 0;
    engine::Ref* handlerOwner_ = nullptr;
    int accumulator1_ = 0;
    int accumulator2_ = 0;
    int accumulator3_ = 0;
    int damageTakenPercent_ = 0;
    int baseWalkSpeed_ = kBaseWalkSpeed;
    int walkSpeed_ = kBaseWalkSpeed;
    bool knockedUp_ = false;
    bool dashing_ = false;
    bool qualityCircle_ = false;
    bool removeAfterDeathSkill_ = false;
    int attackTimes_ = 0;
    int topBaseAttack_ = 0;
    SEL_WarriorHandler onMove_ = nullptr;
    SEL_WarriorHandler onMoveEnd_ = nullptr;
    SEL_WarriorDeadHandler onDead_ = nullptr;
    SEL_WarriorHandler onFlashEnd_ = nullptr;
    int battleType_ = 4;
    std::array<int, 4> skillRates_{};
    std::array<const Table_skillData*, 4> skills_{};
    const Table_skillData* bigSkill_ = nullptr;
    const Table_heroInfo* heroRow_ = nullptr;
    int heroID_ = 0;
    int attackInterval_ = 0;
    int baseAttackInterval_ = 0;
    int attackRange_ = 0;
    int attack_ = 0;
    int baseAttack_ = 0;
    int defence_ = 0;
    bool walkPaused_ = false;
    bool changedSkin_ = false;
    int stunCount_ = 0;
    int counterDamagePercent_ = 0;
    std::string assetsName_;
    int moveArea_ = 0;
    bool canMove_ = true;
    int lastAttackTick_ = 0;
    MoveDirection direction_ = kMoveDown;
    bool fightPaused_ = false;
    bool canFight_ = true;
    bool inSkill_ = false;
    bool canSkill_ = true;
    bool alwaysSkill_ = false;
    uint64_t attackTimerID_ = 0;
    uint64_t maxHP_ = 0;
    uint64_t currentHP_ = 0;
};
