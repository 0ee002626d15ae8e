/*
 * Keeps the battle buffs in a map from target id to a list of records, and lets battle timers
 * decide when each record ends. A timer holds no pointer to a record or a target, only a string
 * with the ids and the key, which the handlers parse when it fires and use to look everything up
 * again. The store must be changed before the target is told, because the target answers by
 * reading the combined value back.
 */
#include "battle/skills/buffmanager.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "battle/units/attacktarget.h"
#include "battle/units/warrior.h"
#include "engine/base/log.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/timers/nak_timermanager.h"

namespace {

// The hook takes the target first and addBuff takes the caster first. Both are uint64_t, so a
// swapped pair would still compile.
void addBuffHook(uint64_t targetID, uint64_t casterID, int durationTicks, int casterAssetsID,
                 bool damageOverTime, int type, int value, bool noStacking) {
    BuffManager::sharedDirector()->addBuff(casterID, targetID, durationTicks, casterAssetsID,
                                           damageOverTime, type, value, noStacking);
}

void removeAllBuffHook(uint64_t targetID) {
    BuffManager::sharedDirector()->removeObjectAllBuff(targetID);
}

// A decimal number of the whole text; false for an empty text, a sign or any other character.
bool parseUnsigned(const std::string& text, uint64_t* value) {
    // strtoull itself would skip leading blanks and accept a sign, turning "-1" into a huge
    // number, so the first character must be a digit.
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    // strtoull sets errno on overflow but does not clear it on success; a stale value would reject
    // a good number.
    errno = 0;
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    *value = parsed;
    return true;
}

bool parseInt(const std::string& text, int* value) {
    const bool negative = !text.empty() && text[0] == '-';
    uint64_t magnitude = 0;
    // A lone "-" leaves an empty text and "--5" leaves "-5"; parseUnsigned refuses both.
    if (!parseUnsigned(negative ? text.substr(1) : text, &magnitude)) return false;
    // The negative side reaches one further, so INT32_MIN survives the round trip through the
    // string.
    if (magnitude > (negative ? 2147483648ull : 2147483647ull)) return false;
    *value =
        negative ? static_cast<int>(-static_cast<int64_t>(magnitude)) : static_cast<int>(magnitude);
    return true;
}

}  // namespace

BuffManager* BuffManager::sharedDirector() {
    static BuffManager* manager = [] {
        auto* created = new BuffManager();
        installBuffHandlers();
        return created;
    }();
    return manager;
}

void BuffManager::installBuffHandlers() {
    AttackTarget::setBuffHandlers(&addBuffHook, &removeAllBuffHook);
}

std::string BuffManager::makeTimerParam(uint64_t targetID, int key, int type, uint64_t casterID) {
    return std::to_string(targetID) + "_" + std::to_string(key) + "_" + std::to_string(type) + "_" +
           std::to_string(casterID);
}

// On false some fields of `param` may already be filled, so callers must not use it. For example
// "7_100101_1_9" gives target 7, key 100101, type 1, caster 9.
bool BuffManager::parseTimerParam(const std::string& text, TimerParam* param) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t found = text.find('_', start);
        parts.push_back(text.substr(start, found == std::string::npos ? found : found - start));
        if (found == std::string::npos) break;
        start = found + 1;
    }
    // A negative key or type carries its own '-', never a '_', so four parts it is.
    if (parts.size() != 4 || !parseUnsigned(parts[0], &param->targetID) ||
        !parseInt(parts[1], &param->key) || !parseInt(parts[2], &param->type) ||
        !parseUnsigned(parts[3], &param->casterID)) {
        engine::log("[BuffManager.parseTimerParam] malformed buff timer parameter \"%s\"",
                    text.c_str());
        return false;
    }
    return true;
}

int BuffManager::heroStunCount(uint64_t targetID) {
    const Warrior* hero = Warrior::getWarriorByAttackTargetID(targetID);
    return hero ? hero->getHaloBuffCount() : -1;
}

int BuffManager::effectiveDuration(uint64_t targetID, int type, int durationTicks) {
    if (type != BattleBuff::kBuffStun) return durationTicks;
    const int stunCount = heroStunCount(targetID);
    if (stunCount < 0) return durationTicks;
    int duration = durationTicks;
    // Each earlier stun makes the next one a fifth shorter, truncated at every step.
    for (int i = 0; i < stunCount && duration > 1; ++i) {
        // With a stun count of 3, 100 ticks become 80, then 64, then 51 (51.2 truncated).
        duration = static_cast<int>(static_cast<double>(duration) * 0.8);
    }
    // The loop stops at 1, so this floor matters only for a duration that came in as zero or
    // negative.
    return duration < 1 ? 1 : duration;
}

void BuffManager::addBuff(uint64_t casterID, uint64_t targetID, int durationTicks,
                          int casterAssetsID, bool damageOverTime, int type, int value,
                          bool noStacking) {
    if (!AttackTarget::checkAttackTarget(targetID)) {
        engine::log("[BuffManager.addBuff] target %llu is not in the battle; buff type %d dropped",
                    static_cast<unsigned long long>(targetID), type);
        return;
    }
    // Assets id 1001 with type 1 gives 100101. Two casters with the same assets id share the key,
    // so their records count once when combined.
    const int key = BattleBuff::makeKey(casterAssetsID, type);
    buffs_[targetID].emplace_back(key, type, value, noStacking);
    const std::string param = makeTimerParam(targetID, key, type, casterID);

    if (damageOverTime) {
        // Whole seconds only: at 60 ticks a second, 150 ticks give 2 and 59 give 0, which the next
        // line raises to 1.
        int seconds = durationTicks / nak2000::NAK_TimerManager::getSystemFrameRate();
        if (seconds < 1) seconds = 1;
        nak2000::NAK_Timer* timer = nak2000::NAK_Timer::createBattleTimer(kDotInterval, seconds);
        timer->setStringParam(param);
        timer->setOnTimerHandle(
            this, static_cast<nak2000::SEL_TimerHandler>(&BuffManager::onDotBuffTimer));
        timer->setOnTimerCompleteHandle(
            this, static_cast<nak2000::SEL_TimerHandler>(&BuffManager::onDotBuffTimerComplete));
        timer->start();
        // The target is not told here; its first notice is the first tick.
        return;
    }

    nak2000::NAK_Timer* timer =
        nak2000::NAK_Timer::createBattleTimer(effectiveDuration(targetID, type, durationTicks), 1);
    timer->setStringParam(param);
    timer->setOnTimerCompleteHandle(
        this, static_cast<nak2000::SEL_TimerHandler>(&BuffManager::onBuffTimerComplete));
    timer->start();
    tellTarget(TimerParam{targetID, key, type, casterID});
}

BattleBuff* BuffManager::getBuff(uint64_t targetID, int key) {
    auto found = buffs_.find(targetID);
    if (found == buffs_.end()) return nullptr;
    for (BattleBuff& buff : found->second) {
        if (buff.getKey() == key) return &buff;
    }
    return nullptr;
}

int BuffManager::getBuffEffectValue(uint64_t targetID, int type) {
    auto found = buffs_.find(targetID);
    if (found == buffs_.end()) return 0;
    // Held in 64 bits throughout. The order of records matters once a no-stacking one is among
    // them.
    int64_t combined = 0;
    std::vector<int> seenKeys;
    for (const BattleBuff& buff : found->second) {
        if (buff.getType() != type) continue;
        bool seen = false;
        for (int key : seenKeys) seen = seen || key == buff.getKey();
        if (seen) continue;
        const int64_t value = buff.getValue();
        // Also taken when earlier records cancel out: 50 then -100 gives 50 + (-100 × 50 ÷ 100) =
        // 0, and the next value starts afresh, even a negative no-stacking one.
        if (combined == 0) {
            combined = value;
        } else if (buff.isNoStacking()) {
            if (value > combined) combined = value;
        } else {
            // 64-bit so that table values far from percents cannot overflow; C++ division
            // truncates toward zero as the rule asks.
            combined = combined + value * (100 - combined) / 100;
            // Clamping at each step keeps the next product within 64 bits and the final cast
            // lossless. Ordinary values stay far below: 30 then 50 gives 30 + 50 × 70 ÷ 100 = 65.
            if (combined > INT32_MAX) combined = INT32_MAX;
            if (combined < INT32_MIN) combined = INT32_MIN;
        }
        seenKeys.push_back(buff.getKey());
    }
    return static_cast<int>(combined);
}

// Among records sharing a key the oldest goes first, whichever timer ran out; the next one then
// decides the value for that key.
void BuffManager::removeBuff(uint64_t targetID, int key) {
    auto found = buffs_.find(targetID);
    if (found == buffs_.end()) return;
    std::list<BattleBuff>& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->getKey() == key) {
            list.erase(it);
            break;
        }
    }
    // An emptied list is dropped, so the map has entries only for targets with records. `list` is
    // dangling after this.
    if (list.empty()) buffs_.erase(found);
}

// Timers are not stopped here; one that completes later finds no record to remove.
void BuffManager::removeObjectAllBuff(uint64_t targetID) {
    buffs_.erase(targetID);
}

size_t BuffManager::getBuffCount(uint64_t targetID) const {
    auto found = buffs_.find(targetID);
    return found == buffs_.end() ? 0 : found->second.size();
}

bool BuffManager::readTimer(uint64_t timerID, bool removeTimer, TimerParam* param) {
    nak2000::NAK_Timer* timer = nak2000::NAK_Timer::getTimerByID(timerID);
    if (!timer) return false;
    // Parsed before the removal below, since the string is read from the timer.
    const bool parsed = parseTimerParam(timer->getStringParam(), param);
    if (removeTimer) nak2000::NAK_Timer::removeTimerByID(timerID);
    return parsed;
}

void BuffManager::tellTarget(const TimerParam& param) {
    if (AttackTarget* target = AttackTarget::getAttackTargetByID(param.targetID)) {
        target->onBuffEffect(param.casterID, param.key, param.type);
    }
}

void BuffManager::onBuffTimerComplete(uint64_t timerID) {
    TimerParam param;
    if (!readTimer(timerID, true, &param)) return;
    // Removed before the target is told, so the value it reads back no longer includes this
    // record.
    removeBuff(param.targetID, param.key);
    tellTarget(param);
}

void BuffManager::onDotBuffTimer(uint64_t timerID) {
    TimerParam param;
    // The timer stays registered, as more ticks and the completion still need its parameter.
    if (readTimer(timerID, false, &param)) tellTarget(param);
}

void BuffManager::onDotBuffTimerComplete(uint64_t timerID) {
    TimerParam param;
    if (readTimer(timerID, true, &param)) removeBuff(param.targetID, param.key);
}
