// The buff store: per target id, the buff records in force, in the order they were added.
// Each buff runs on its own battle timer (so it pauses with the battle and follows its speed);
// the target is told through its onBuffEffect whenever one of its buffs starts, ticks or ends,
// and then reads the combined value back with getBuffEffectValue. Process-wide singleton,
// created on first use (or when the battle library loads) and never destroyed; it installs
// itself as the target registry's buff store. Game thread only.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "battle/skills/battlebuff.h"
#include "engine/base/ref.h"

class BuffManager : public engine::Ref {
public:
    static BuffManager* sharedDirector();
    // Makes this store the target registry's buff store again (done once when the library
    // loads; for whoever installed other handlers meanwhile).
    static void installBuffHandlers();
    const char* getClassName() const override { return "BuffManager"; }

    // Adds a record {key = casterAssetsID × 100 + type, type, value, noStacking} for a
    // registered target and starts its timer. Damage over time ticks once a second,
    // durationTicks ÷ 60 times (at least once), the first after one second; any other buff
    // ends after durationTicks (a stun on a hero is shortened by 0.8 for every count of its
    // stun count, and lasts at least one tick) and the target is told at once. Nothing (with a
    // log line) for a target id that is not registered.
    void addBuff(uint64_t casterID, uint64_t targetID, int durationTicks, int casterAssetsID,
                 bool damageOverTime, int type, int value, bool noStacking);
    // The first record of the target with that key, or null. Valid until that record is
    // removed.
    BattleBuff* getBuff(uint64_t targetID, int key);
    // The combined value of the target's records of that type (0 when there are none): records
    // of one key count once (the first decides); stacking records combine as independent
    // percentages, c + v × (100 − c) ÷ 100; a no-stacking record replaces the running value
    // only when larger.
    int getBuffEffectValue(uint64_t targetID, int type);
    // Removes the target's first record with that key; nothing when there is none.
    void removeBuff(uint64_t targetID, int key);
    // Drops every record of the target (the target leaves the battle).
    void removeObjectAllBuff(uint64_t targetID);
    // The number of records kept for the target.
    size_t getBuffCount(uint64_t targetID) const;

    // Timer handlers, each given its timer's id.
    void onBuffTimerComplete(uint64_t timerID);
    void onDotBuffTimer(uint64_t timerID);
    void onDotBuffTimerComplete(uint64_t timerID);

    // Damage over time ticks every this many timer ticks (a second).
    static constexpr int kDotInterval = 60;

    // The parameter string a buff's timer carries: "target_key_type_caster" in decimal.
    static std::string makeTimerParam(uint64_t targetID, int key, int type, uint64_t casterID);

private:
    BuffManager() = default;
    struct TimerParam {
        uint64_t targetID = 0;
        int key = 0;
        int type = 0;
        uint64_t casterID = 0;
    };
    // Reads a timer's parameter string back; false (with a log line) for a malformed one.
    static bool parseTimerParam(const std::string& text, TimerParam* param);
    // Reads the parameter of a registered buff timer, removing the timer when asked (also
    // when the parameter is malformed); false for no timer or a malformed parameter.
    static bool readTimer(uint64_t timerID, bool removeTimer, TimerParam* param);
    // The target's onBuffEffect, when the target is still in the battle.
    static void tellTarget(const TimerParam& param);
    // The lasting of a non-periodic buff: a hero's stun is shortened by its stun count.
    static int effectiveDuration(uint64_t targetID, int type, int durationTicks);
    // The stun count of the hero of that id; -1 when the target is not a hero.
    static int heroStunCount(uint64_t targetID);

    // Target id -> its records in the order added (a list, so that a record handed out by
    // getBuff stays where it is while others come and go).
    std::map<uint64_t, std::list<BattleBuff>> buffs_;
};
