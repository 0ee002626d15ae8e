// One use of one skill by one caster against one target. The script reads the skill row's
// effect text into entries, finds the units each entry reaches (a single unit, a circle or a
// band in front of the caster), hands every entry to its effect operation, owns the battle
// timers it starts and tells the caster when the skill begins and ends. Subclasses decide the
// timing, the animations and what each effect code does.
//
// Every script is listed in one process-wide registry under an id drawn from its own counter
// (the first script gets 1); a timer handler that fires late asks checkSkillScript first.
// Units are addressed by id and looked up again at every use. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/skills/skilleffectdata.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

class AttackTarget;
class Attacker;
class Table_skillData;

namespace nak2000 {
class NAK_Rect;
class NAK_Timer;
}  // namespace nak2000

class SkillScript : public engine::Ref {
public:
    SkillScript();
    // Leaves the registry and removes every timer it created that still runs.
    ~SkillScript() override;
    const char* getClassName() const override { return "SkillScript"; }

    // The subclass's start; true when the skill runs. The base starts nothing.
    virtual bool onExcute();
    // The caster enters and leaves its skill state; nothing here.
    virtual void beginSkill();
    virtual void endSkill();
    // Applies one entry of the effect text; nothing here.
    virtual void doEffect(const SkillEffectData& data);
    // True while the script still has work pending (a timer of its own that runs, or a timer
    // it watches): the skill manager lets a script go once this turns false.
    virtual bool isSkillRunning() const;

    void setIsDeadSkill(bool isDeadSkill) { isDeadSkill_ = isDeadSkill; }
    bool getIsDeadSkill() const { return isDeadSkill_; }

    // Keeps the row (not owned), its id and the caster's assets id, and reads the effect text
    // of the row found again by that id. Without such a row the list stays empty and the
    // script applies nothing.
    void initSkill(const Table_skillData* row, int32_t casterAssetsID);
    // The skillData row of the script's skill id; null when the table has none.
    const Table_skillData* getSkillTemplate() const;
    const SkillEffectDataList& getSkillEffectDataList() const { return effectDataList_; }

    // Keeps both ids; false when either unit is gone (onExcute is then not called), else
    // onExcute's answer.
    bool excute(uint64_t attackerID, uint64_t targetID);
    // The units of the stored ids, null once gone.
    Attacker* getAttacker() const;
    AttackTarget* getAttackTarget() const;
    // Centre 0: the attacker, 1: the target (both as targets); any other value: null.
    AttackTarget* getSkillCenterTarget(int32_t center) const;

    // The ids of the units an entry's target part reaches, in the order the query gives.
    std::vector<uint64_t> getSkillTargetObjectIDList(const SkillTarget& target) const;
    // The band of `width` from `point` `length` scene units on in the direction from the
    // attacker towards its target; empty (all corners at the origin) when either unit is gone
    // or they stand less than one unit apart.
    nak2000::NAK_Rect getSkillRectByTargetTop(const engine::Point& point, int32_t width,
                                              int32_t length) const;
    // The farthest reach of the script's areas (straight bullets fly that far).
    int32_t getSkillTargetMaxRange() const;

    // Every entry through doEffect, in order, while the script is still registered.
    void effect();

    // A stopped battle timer without handlers (count 0: endless), listed among the script's
    // timers, which its destructor removes.
    nak2000::NAK_Timer* createSkillTimer(int32_t interval, int32_t count);
    // Watches a timer the script made directly (not listed among its timers): the script
    // counts as running while it exists.
    void watchSkillTimer(uint64_t timerID);
    // Starts the continuation timer (`duration` in twenty-fifths of a second) and calls
    // beginSkill; nothing while a continuation timer still runs.
    void startSkill(int32_t duration);
    // The continuation timer's end: endSkill, then the timer goes.
    void onSkillContinueTimerComplete(uint64_t timerID);

    // The skill's hit sound, when sound is on.
    static void playSkillSound();
    // True while a script with that id exists.
    static bool checkSkillScript(uint64_t scriptID);
    // The number of scripts that exist.
    static size_t getSkillScriptCount();

    uint64_t getSkillScriptID() const { return scriptID_; }
    int32_t getSkillID() const { return skillID_; }
    int32_t getCasterAssetsID() const { return casterAssetsID_; }
    uint64_t getAttackerID() const { return attackerID_; }
    uint64_t getTargetID() const { return targetID_; }
    uint64_t getContinueTimerID() const { return continueTimerID_; }
    const std::vector<uint64_t>& getTimerIDList() const { return timerIDs_; }

private:
    std::vector<uint64_t> timerIDs_;
    SkillEffectDataList effectDataList_;
    const Table_skillData* skillRow_ = nullptr;
    int32_t skillID_ = 0;
    int32_t casterAssetsID_ = 0;
    uint64_t scriptID_ = 0;
    uint64_t continueTimerID_ = 0;
    uint64_t attackerID_ = 0;
    uint64_t targetID_ = 0;
    bool isDeadSkill_ = false;
    // Timers made directly by a subclass; not removed here.
    std::vector<uint64_t> watchedTimerIDs_;
};
