// What the skill-script tests share beyond the battle field: stand-in units that record what
// a skill does to them, and skill and range rows of their own (ids 95xx and 91-94, beside the
// field's). The rows are the tests' source for expected values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/units/attacker.h"
#include "battle/units/attacktarget.h"
#include "battlefield.h"
#include "config/table_manager.h"
#include "engine/base/geometry.h"

namespace battletest {

// Skills of the skill-script tests.
constexpr int kSkillTwoEntries = 9501;     // "1-1-4-1:1-100-0-0.0-2-3-0:2-10-0-0"
constexpr int kSkillEmptyText = 9502;      // ""
constexpr int kSkillEmptyPieces = 9503;    // ".1-1-4-1:;;.."
constexpr int kSkillRectAndCircle = 9504;  // a 300 x 100 band and a circle of 150
constexpr int kSkillSingleOnly = 9505;     // "1-1-4-1:2-1-0-1"
// Every buff code once, then a knock-up and a code that does nothing, round the target
// (circle of 150, every unit with the caster): code-value-param-duration with durations 3.
constexpr int kSkillCodes = 9510;
constexpr int kSkillDamage = 9511;         // "1-2-4-0:1-100-20-0"  the target's circle
constexpr int kSkillHeal = 9512;           // "0-2-3-0:35-50-0-0"   the caster's camp
constexpr int kSkillFlash = 9513;          // "1-2-7-0:40-0-0-0"
constexpr int kSkillReleaseOnce = 9520;    // "1-1-4-1:31-0-9521-1"
constexpr int kSkillReleased = 9521;       // "1-1-4-1:2-5-0-2"     attack +5 % for 2 s
constexpr int kSkillReleaseThrice = 9522;  // "1-1-4-1:31-0-9521-3"
// The release's target gone: "1-1-4-1:31-0-9521-1;2-7-0-1.0-1-1-1:2-8-0-1"
constexpr int kSkillReleaseThenBuff = 9523;
constexpr int kSkillReleaseMissing = 9524;  // "1-1-4-1:31-0-9599-1" (no row 9599)
constexpr int kSkillReleasesItself = 9525;  // "1-1-4-1:31-0-9525-1;2-1-0-1"
constexpr int kSkillWithoutRow = 9599;

// Ranges of the skill-script tests, beside the field's 1 (single), 2 (circle 150), 3 (band).
constexpr int kRangeMissing = 91;       // no row
constexpr int kRangeUnknownShape = 92;  // shape 5

inline void loadSkillTables() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    loadBattleTables();
    Table_Manager* tables = Table_Manager::getInstance();
    tables->parseTXTData(
        "skillData.txt",
        tableText({
            skillRow(kSkillTwoEntries, "", "1-1-4-1:1-100-0-0.0-2-3-0:2-10-0-0"),
            skillRow(kSkillEmptyText, "", ""),
            skillRow(kSkillEmptyPieces, "", ".1-1-4-1:;;.."),
            skillRow(kSkillRectAndCircle, "", "0-3-4-0:1-100-0-0.1-2-4-0:1-50-0-0"),
            skillRow(kSkillSingleOnly, "", "1-1-4-1:2-1-0-1"),
            skillRow(kSkillCodes, "",
                     "1-2-7-0:2-11-0-3;7-12-0-3;8-13-0-3;9-14-0-3;17-15-0-3;20-16-0-3;"
                     "25-17-0-3;36-18-0-3;37-19-0-3;38-20-0-3;39-21-0-3;41-22-0-3;"
                     "400-23-0-3;16-0-0-0;99-5-0-3"),
            skillRow(kSkillDamage, "", "1-2-4-0:1-100-20-0"),
            skillRow(kSkillHeal, "", "0-2-3-0:35-50-0-0"),
            skillRow(kSkillFlash, "", "1-2-7-0:40-0-0-0"),
            skillRow(kSkillReleaseOnce, "", "1-1-4-1:31-0-9521-1"),
            skillRow(kSkillReleased, "", "1-1-4-1:2-5-0-2"),
            skillRow(kSkillReleaseThrice, "", "1-1-4-1:31-0-9521-3"),
            skillRow(kSkillReleaseThenBuff, "", "1-1-4-1:31-0-9521-1;2-7-0-1.0-1-1-1:2-8-0-1"),
            skillRow(kSkillReleaseMissing, "", "1-1-4-1:31-0-9599-1"),
            skillRow(kSkillReleasesItself, "", "1-1-4-1:31-0-9525-1;2-1-0-1"),
        }));
    tables->parseTXTData("skillRangeData.txt",
                         tableText({tableRow(3, {{0, "92"}, {1, "5"}, {2, "150"}})}));
}

// A buff as the unit was handed it.
struct BuffCall {
    uint64_t caster;
    int durationTicks;
    int casterAssets;
    bool damageOverTime;
    int type;
    int value;
    bool noStacking;
    bool operator==(const BuffCall& other) const {
        return caster == other.caster && durationTicks == other.durationTicks &&
               casterAssets == other.casterAssets && damageOverTime == other.damageOverTime &&
               type == other.type && value == other.value && noStacking == other.noStacking;
    }
};

inline std::ostream& operator<<(std::ostream& out, const BuffCall& buff) {
    return out << "{caster " << buff.caster << ", ticks " << buff.durationTicks << ", assets "
               << buff.casterAssets << ", dot " << buff.damageOverTime << ", type " << buff.type
               << ", value " << buff.value << ", no stacking " << buff.noStacking << "}";
}

// A hit as the attacker was asked to deal it.
struct HurtCall {
    uint64_t target;
    int baseDamage;
    int percent;
    bool operator==(const HurtCall& other) const {
        return target == other.target && baseDamage == other.baseDamage && percent == other.percent;
    }
};

// A unit that records what skills do to it, standing where it is put, its hurt point 40 above
// its feet. `Base` is AttackTarget (a unit that is only hit, as monsters are) or Attacker.
template <class Base>
class RecordingUnit : public Base {
public:
    RecordingUnit(engine::Point at, CarmpType camp) : at_(at) { this->setCarmpType(camp); }
    void addHP(int amount) override { heals.push_back(amount); }
    engine::Point getPositionPoint() override { return at_; }
    engine::Point getHurtPoint() override { return engine::Point(at_.x, at_.y + 40); }
    void addBuff(uint64_t caster, int durationTicks, int casterAssets, bool damageOverTime,
                 int type, int value, bool noStacking) override {
        buffs.push_back(
            {caster, durationTicks, casterAssets, damageOverTime, type, value, noStacking});
    }
    void fightFly() override { ++flights; }
    void moveTo(engine::Point at) { at_ = at; }

    std::vector<int> heals;
    std::vector<BuffCall> buffs;
    int flights = 0;

private:
    engine::Point at_;
};

class FakeTarget : public RecordingUnit<AttackTarget> {
public:
    explicit FakeTarget(engine::Point at, CarmpType camp = kCarmpTypeMonster)
        : RecordingUnit(at, camp) {}
};

// A unit that also attacks: its hits are recorded, and a hit may take the unit hit out of the
// battle at once (as a killing hit does), its hurt point then moving away.
class FakeUnit : public RecordingUnit<Attacker> {
public:
    explicit FakeUnit(engine::Point at, CarmpType camp = kCarmpTypePlayer)
        : RecordingUnit(at, camp) {}
    void hurt(uint64_t targetID, int baseDamage, int percent) override {
        hurts.push_back({targetID, baseDamage, percent});
        if (!killsOnHit) return;
        if (auto* unit = dynamic_cast<FakeUnit*>(AttackTarget::getAttackTargetByID(targetID))) {
            unit->moveTo(engine::Point(-1000, -1000));
            AttackTarget::removeAttackTarget(targetID, nullptr);
        }
    }

    bool killsOnHit = false;
    std::vector<HurtCall> hurts;
};

}  // namespace battletest
