/*
 * Carries a skill from its table row to the units it hits. initSkill must come first, as it loads
 * the entries; excute then stores the two unit ids and hands over to the subclass's onExcute. When
 * the subclass decides the moment has come, effect passes the entries to doEffect, which can ask
 * getSkillTargetObjectIDList for the units reached. Timers are tracked by id, and those ids decide
 * both when the script counts as finished and what the destructor cleans up.
 */
#include "battle/skills/skillscript.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include "battle/map/nak_rect.h"
#include "battle/skills/skillsound.h"
#include "battle/units/attacker.h"
#include "battle/units/attacktarget.h"
#include "config/table_manager.h"
#include "config/tablerows.h"
#include "nak2000/timers/nak_timer.h"
#include "ui/uiutils.h"

namespace {

// Every live script by id, and the last id handed out (never reused).
struct ScriptRegistry {
    // Plain pointers that hold no reference: being listed does not keep a script alive, and the
    // destructor takes the entry out.
    std::map<uint64_t, SkillScript*> scripts;
    uint64_t counter = 0;
};

// Built on first use, so a script made during static initialization still finds it ready.
ScriptRegistry& registry() {
    static ScriptRegistry instance;
    return instance;
}

// The continuation timer counts twenty-fifths of a second.
constexpr int kSkillFrameRate = 25;

}  // namespace

// The counter is raised before it is read, so 0 is never a script's id.
SkillScript::SkillScript() : scriptID_(++registry().counter) {
    registry().scripts[scriptID_] = this;
}

SkillScript::~SkillScript() {
    // Leaving the registry comes before the timers are removed, so checkSkillScript already
    // answers false for this id during the rest of the teardown.
    registry().scripts.erase(scriptID_);
    effectDataList_.clear();
    for (uint64_t timerID : timerIDs_) nak2000::NAK_Timer::removeTimerByID(timerID);
}

bool SkillScript::onExcute() {
    return true;
}

void SkillScript::beginSkill() {}

void SkillScript::endSkill() {}

void SkillScript::doEffect(const SkillEffectData&) {}

// Ids of finished timers stay in both lists, so the answer comes from asking NAK_Timer about them,
// not from the lists being empty.
bool SkillScript::isSkillRunning() const {
    for (uint64_t timerID : timerIDs_) {
        if (nak2000::NAK_Timer::checkTimer(timerID)) return true;
    }
    for (uint64_t timerID : watchedTimerIDs_) {
        if (nak2000::NAK_Timer::checkTimer(timerID)) return true;
    }
    return false;
}

void SkillScript::initSkill(const Table_skillData* row, int32_t casterAssetsID) {
    skillRow_ = row;
    skillID_ = row ? row->skillId : 0;
    casterAssetsID_ = casterAssetsID;
    // Cleared before the lookup, so a second initSkill whose id is not in the table does not keep
    // the previous skill's entries.
    effectDataList_.clear();
    const Table_skillData* found = getSkillTemplate();
    if (found) effectDataList_ = buildSkillEffectDataList(*found);
}

const Table_skillData* SkillScript::getSkillTemplate() const {
    return Table_Manager::sharedDirector()->getTable_skillData(skillID_);
}

bool SkillScript::excute(uint64_t attackerID, uint64_t targetID) {
    // Stored before the check, so after a refusal getSkillCenterTarget can still find whichever
    // unit is left. SkillManager::excuteOnceSkill relies on this when it applies the effects
    // despite a refusal.
    attackerID_ = attackerID;
    targetID_ = targetID;
    if (!getAttacker() || !getAttackTarget()) return false;
    return onExcute();
}

Attacker* SkillScript::getAttacker() const {
    return Attacker::getAttackerByID(attackerID_);
}

AttackTarget* SkillScript::getAttackTarget() const {
    return AttackTarget::getAttackTargetByID(targetID_);
}

AttackTarget* SkillScript::getSkillCenterTarget(int32_t center) const {
    switch (center) {
        case 0:
            return AttackTarget::getAttackTargetByID(attackerID_);
        case 1:
            return AttackTarget::getAttackTargetByID(targetID_);
        default:
            return nullptr;
    }
}

// An empty list means the entry reaches nobody: the attacker, the centre unit or the area row is
// gone, or the shape or relation selects no one.
std::vector<uint64_t> SkillScript::getSkillTargetObjectIDList(const SkillTarget& target) const {
    Attacker* attacker = getAttacker();
    if (!attacker) return {};
    AttackTarget* center = getSkillCenterTarget(target.center);
    if (!center) return {};
    const Table_skillRangeData* rangeRow =
        Table_Manager::sharedDirector()->getTable_skillRangeData(target.rangeID);
    if (!rangeRow) return {};
    const SkillRange range = SkillRange::fromRow(*rangeRow);
    switch (range.shape) {
        // This shape uses neither the centre's position nor maxCount; the relation alone picks the
        // id. Relation 3 gives the attacker, 5 the target, and 6 nobody.
        case SkillRange::kSingle:
            // The stored ids as they are: whether the unit still exists is the effect's test.
            if (target.relation >= 1 && target.relation <= 3) return {attackerID_};
            if (target.relation == 4 || target.relation == 5) return {targetID_};
            return {};
        case SkillRange::kCircle:
            return attacker->getAttackTargetIDListInRange(
                target.relation, center->getPositionPoint(), range.radius, target.maxCount);
        // The band starts at the centre unit but takes its direction from attacker to target.
        // Centre 0 therefore covers ground from the caster towards the target, centre 1 ground
        // from the target onwards. A row size of 3000200 means length 300 and width 200.
        case SkillRange::kRect: {
            const nak2000::NAK_Rect area =
                getSkillRectByTargetTop(center->getPositionPoint(), range.width, range.length);
            return attacker->getAttackTargetIDListInRect(target.relation, area, target.maxCount);
        }
        default:
            return {};
    }
}

// Scales the attacker-to-target offset to `length` and adds it to `point`. With the attacker at
// (0,0), the target at (30,40) and length 100, the distance is 50, so the steps are 100*30/50 = 60
// and 100*40/50 = 80, and the band ends at point + (60,80).
nak2000::NAK_Rect SkillScript::getSkillRectByTargetTop(const engine::Point& point, int32_t width,
                                                       int32_t length) const {
    AttackTarget* attacker = AttackTarget::getAttackTargetByID(attackerID_);
    AttackTarget* target = AttackTarget::getAttackTargetByID(targetID_);
    const nak2000::NAK_Rect empty = nak2000::NAK_Rect::create(engine::Point(), engine::Point(), 0);
    if (!attacker || !target) return empty;
    const engine::Point from = attacker->getPositionPoint();
    const engine::Point to = target->getPositionPoint();
    const int64_t distance = static_cast<int64_t>(getTowPointDistance(from, to));
    // Also guards the divisions below: a distance under 1 is truncated to 0.
    if (distance <= 0) return empty;
    const int64_t dy = static_cast<int64_t>(from.y - to.y);
    const int64_t dx = static_cast<int64_t>(from.x - to.x);
    // 64-bit: a length read from the table times a scene distance may pass 32 bits.
    const auto stepY = static_cast<float>(int64_t{length} * std::llabs(dy) / distance);
    const auto stepX = static_cast<float>(int64_t{length} * std::llabs(dx) / distance);
    engine::Point end = point;
    // The steps are absolute values, so the branches restore the signs. dx and dy are attacker
    // minus target, so a negative dx means the target lies at greater x and the step is added. If
    // both truncate to 0, as for an offset of (0.8,0.8) with distance 1, no branch applies and the
    // band has no length.
    if (dx <= 0 && dy < 0) {
        end = engine::Point(point.x + stepX, point.y + stepY);
    } else if (dx >= 0 && dy >= 1) {
        end = engine::Point(point.x - stepX, point.y - stepY);
    } else if (dy <= 0 && dx >= 1) {
        end = engine::Point(point.x - stepX, point.y + stepY);
    } else if (dx < 0 && dy >= 0) {
        end = engine::Point(point.x + stepX, point.y - stepY);
    }
    return nak2000::NAK_Rect::create(point, end, static_cast<float>(width));
}

int32_t SkillScript::getSkillTargetMaxRange() const {
    return getSkillEffectMaxRange(effectDataList_);
}

void SkillScript::effect() {
    if (!checkSkillScript(scriptID_)) return;
    // By index: an effect may start further scripts, never change this list.
    for (size_t i = 0; i < effectDataList_.size(); ++i) doEffect(*effectDataList_[i]);
}

// The caller sets the handlers and starts the timer. Listing the id here is what makes
// isSkillRunning count it.
nak2000::NAK_Timer* SkillScript::createSkillTimer(int32_t interval, int32_t count) {
    nak2000::NAK_Timer* timer = nak2000::NAK_Timer::createBattleTimer(interval, count);
    timerIDs_.push_back(timer->getTimerID());
    return timer;
}

void SkillScript::watchSkillTimer(uint64_t timerID) {
    watchedTimerIDs_.push_back(timerID);
}

void SkillScript::startSkill(int32_t duration) {
    if (nak2000::NAK_Timer::checkTimer(continueTimerID_)) return;
    nak2000::NAK_Timer* timer = createSkillTimer(duration, 1);
    // Stored before beginSkill is called, so that a startSkill from inside beginSkill is checked
    // against this timer. A duration of 50 lasts two seconds.
    continueTimerID_ = timer->getTimerID();
    timer->setOnTimerCompleteHandle(
        this, static_cast<nak2000::SEL_TimerHandler>(&SkillScript::onSkillContinueTimerComplete));
    timer->setFrameRate(kSkillFrameRate);
    timer->start();
    beginSkill();
}

// Removal goes by the id startSkill stored; the argument is not used.
void SkillScript::onSkillContinueTimerComplete(uint64_t) {
    endSkill();
    nak2000::NAK_Timer::removeTimerByID(continueTimerID_);
}

void SkillScript::playSkillSound() {
    ::playSkillSound();
}

// Takes an id, not a pointer, so a handler can ask after the script is gone. As ids are not
// reused, an old one cannot match a newer script.
bool SkillScript::checkSkillScript(uint64_t scriptID) {
    return registry().scripts.count(scriptID) != 0;
}

size_t SkillScript::getSkillScriptCount() {
    return registry().scripts.size();
}
