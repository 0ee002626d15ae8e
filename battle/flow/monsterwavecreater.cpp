/*
 * Runs a quest's monster waves as a chain of battle timers. A wave timer ends in doNextWave, which
 * starts one timer per group; when that completes, the group's first monster is born and a
 * repeating timer bears the rest. Births are counted against a total taken at the start to find
 * the end. Timers are tracked by id so that they can be removed, and the object holds itself
 * through KeepAlive while a handler may run.
 */
#include "battle/flow/monsterwavecreater.h"

#include <climits>
#include <string>

#include "config/table_manager.h"
#include "engine/base/log.h"
#include "nak2000/timers/nak_timer.h"
#include "ui/uiutils.h"

using nak2000::NAK_Timer;

namespace {

// Holds the creator across a handler call: the handler may drop the owner's reference.
class KeepAlive {
public:
    explicit KeepAlive(engine::Ref* object) : object_(object) { object_->retain(); }
    ~KeepAlive() { object_->release(); }
    // A copy would release the object a second time without having retained it.
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    engine::Ref* object_;
};

std::vector<int> splitIDs(const std::string& text) {
    std::vector<int> ids;
    splitStr(text, "_", ids);
    return ids;
}

// The timer takes handlers as members of a base class; the cast holds because the target given
// with them is this object.
nak2000::SEL_TimerHandler timerHandler(void (MonsterWaveCreater::*handler)(uint64_t)) {
    return static_cast<nak2000::SEL_TimerHandler>(handler);
}

}  // namespace

MonsterWaveCreater::~MonsterWaveCreater() {
    stopWaveTimer();
    for (const auto& entry : groupTimers_) NAK_Timer::removeTimerByID(entry.first);
    for (const auto& entry : bornTimers_) NAK_Timer::removeTimerByID(entry.first);
}

// The three setters share handlerTarget_: the target given last receives all three calls, so the
// handlers must belong to one object.
void MonsterWaveCreater::setOnBornMonsterHandler(engine::Ref* target,
                                                 SEL_BornMonsterHandler handler) {
    handlerTarget_ = target;
    onBornMonster_ = handler;
}

void MonsterWaveCreater::setOnNextWaveHandler(engine::Ref* target, SEL_NextWaveHandler handler) {
    handlerTarget_ = target;
    onNextWave_ = handler;
}

void MonsterWaveCreater::setOnBornMonsterEndHandler(engine::Ref* target,
                                                    SEL_BornMonsterEndHandler handler) {
    handlerTarget_ = target;
    onBornMonsterEnd_ = handler;
}

void MonsterWaveCreater::startBornMonster(int questID, int firstWaveNumber, int monsterLevel) {
    monsterLevel_ = monsterLevel;
    questID_ = questID;
    createWaveInfoMap();
    // Stays one below the first wave while births are counted: with firstWaveNumber 3 it is 2,
    // computMonsterCount skips waves 1 and 2, and the += 1 below makes wave 3 the first to launch.
    // Values under 1 start at wave 1.
    currentWave_ = firstWaveNumber < 1 ? 0 : firstWaveNumber - 1;
    computMonsterCount();
    firstWave();
    currentWave_ += 1;
}

void MonsterWaveCreater::createWaveInfoMap() {
    waveInfoMap_.clear();
    waveNum_ = 0;
    Table_Manager* tables = Table_Manager::sharedDirector();
    const Table_questMapConfig* quest = tables->getTable_questMapConfig(questID_);
    if (!quest) {
        engine::log("[MonsterWaveCreater.createWaveInfoMap] quest %d has no row; no waves",
                    questID_);
        return;
    }
    for (int id : splitIDs(quest->waves)) {
        if (id == 0) continue;
        const Table_tollgateWaveInfo* wave = tables->getTable_tollgateWaveInfo(id);
        if (!wave) continue;
        // Only waves that have a row get a number, so the numbers run without gaps: if the second
        // of three listed ids has none, the third becomes wave 2 and waveNum_ ends at 2.
        waveInfoMap_[++waveNum_] = wave;
    }
}

void MonsterWaveCreater::computMonsterCount() {
    // Counted on the waves' own numbers and only for monsters that have a row, exactly the
    // births the waves will report: a monster that cannot be born must not hold back the end.
    totalMonsterCount_ = 0;
    for (const auto& [number, wave] : waveInfoMap_) {
        if (number <= currentWave_) continue;
        for (const Table_bornMonsterWaveInfo* group : getBornMonsterWaveInfoList(wave))
            totalMonsterCount_ += static_cast<int>(getBronWaveMonsterInfoList(group, false).size());
    }
}

const Table_tollgateWaveInfo* MonsterWaveCreater::getWaveInfo(int waveNumber) const {
    auto found = waveInfoMap_.find(waveNumber);
    return found == waveInfoMap_.end() ? nullptr : found->second;
}

void MonsterWaveCreater::firstWave() {
    if (const Table_tollgateWaveInfo* wave = getWaveInfo(1)) startWaveTimer(wave->startWait);
}

// Runs before doNextWave raises currentWave_, hence the + 1 that focusNextWave does without.
void MonsterWaveCreater::nextWave() {
    if (const Table_tollgateWaveInfo* wave = getWaveInfo(currentWave_ + 1))
        startWaveTimer(wave->startWait);
}

void MonsterWaveCreater::startWaveTimer(int delay) {
    // At most one wave timer runs; a request made while one is pending is dropped, not queued.
    if (NAK_Timer::checkTimer(waveTimerID_)) return;
    NAK_Timer* timer = NAK_Timer::createBattleTimer(delay, 1);
    timer->setOnTimerCompleteHandle(this,
                                    timerHandler(&MonsterWaveCreater::onStartWaveTimerComplete));
    waveTimerID_ = timer->getTimerID();
    timer->start();
}

void MonsterWaveCreater::stopWaveTimer() {
    NAK_Timer::removeTimerByID(waveTimerID_);
    waveTimerID_ = 0;
}

void MonsterWaveCreater::onStartWaveTimerComplete(uint64_t timerID) {
    KeepAlive hold(this);
    NAK_Timer::removeTimerByID(timerID);
    if (timerID == waveTimerID_) waveTimerID_ = 0;
    doNextWave();
}

// Starts the full wait for the upcoming wave afresh. The old timer is removed first, or
// startWaveTimer would ignore the request.
void MonsterWaveCreater::focusNextWave() {
    stopWaveTimer();
    if (const Table_tollgateWaveInfo* wave = getWaveInfo(currentWave_))
        startWaveTimer(wave->startWait);
}

void MonsterWaveCreater::focusNextWaveImmediately() {
    KeepAlive hold(this);
    // A timer left pending would make startWaveTimer drop nextWave's request, and would then
    // launch the following wave after the wrong wait.
    stopWaveTimer();
    doNextWave();
}

// Group and birth timers run on: their monsters are still counted but no longer reported, and
// neither is the end.
void MonsterWaveCreater::stopBornMonster() {
    stopWaveTimer();
    stopped_ = true;
}

void MonsterWaveCreater::doNextWave() {
    KeepAlive hold(this);
    const Table_tollgateWaveInfo* wave = getWaveInfo(currentWave_);
    if (currentWave_ > waveNum_ || !wave) {
        checkNothingLeftToBorn();
        return;
    }
    bornWaveMonster(wave);
    // The next wave's wait begins as this wave launches, whatever becomes of its monsters. With
    // autoNextWave_ off, later waves come only through the two focus methods.
    if (autoNextWave_) nextWave();
    onNextWave(currentWave_, wave);
    currentWave_ += 1;
    checkNothingLeftToBorn();
}

void MonsterWaveCreater::checkNothingLeftToBorn() {
    // Waves whose monsters all lack rows (or no monster at all from the first wave on) give
    // no birth to end on; the end then comes with the last wave.
    if (currentWave_ > waveNum_ && bornMonsterCount_ >= totalMonsterCount_) onBornMonsterEnd();
}

void MonsterWaveCreater::onNextWave(int waveNumber, const Table_tollgateWaveInfo* wave) {
    if (handlerTarget_ && onNextWave_) (handlerTarget_->*onNextWave_)(wave, waveNumber, waveNum_);
}

// The count and the births both go through this list, so a group without a row is missing from
// both alike.
std::vector<const Table_bornMonsterWaveInfo*> MonsterWaveCreater::getBornMonsterWaveInfoList(
    const Table_tollgateWaveInfo* wave) const {
    std::vector<const Table_bornMonsterWaveInfo*> groups;
    if (!wave) return groups;
    for (int id : splitIDs(wave->groupIds)) {
        if (id == 0) continue;
        if (const Table_bornMonsterWaveInfo* group =
                Table_Manager::sharedDirector()->getTable_bornMonsterWaveInfo(id))
            groups.push_back(group);
    }
    return groups;
}

const Table_monsterInfo* MonsterWaveCreater::findMonster(int listedID, int* lookedUpID) const {
    int64_t id = listedID;
    // Listed id 1203 at level 7 looks up 120307; level 0 looks up 1203 itself. The product is made
    // in 64 bits so that it can be range-checked.
    if (monsterLevel_ != 0) id = id * 100 + monsterLevel_;
    // An id past the table's range names no row (and must not wrap into one that exists).
    if (id < INT_MIN || id > INT_MAX) {
        *lookedUpID = listedID;
        return nullptr;
    }
    *lookedUpID = static_cast<int>(id);
    return Table_Manager::sharedDirector()->getTable_monsterInfo(*lookedUpID);
}

// An id listed twice gives two entries and so two births. The count passes false to stay silent
// about missing rows.
std::vector<const Table_monsterInfo*> MonsterWaveCreater::getBronWaveMonsterInfoList(
    const Table_bornMonsterWaveInfo* group, bool logMissing) const {
    std::vector<const Table_monsterInfo*> monsters;
    if (!group) return monsters;
    for (int listed : splitIDs(group->monsterIds)) {
        int id = 0;
        if (const Table_monsterInfo* monster = findMonster(listed, &id)) {
            monsters.push_back(monster);
        } else if (logMissing) {
            engine::log(
                "[MonsterWaveCreater.getBronWaveMonsterInfoList]has not monster table.tableID=%d",
                id);
        }
    }
    return monsters;
}

void MonsterWaveCreater::bornWaveMonster(const Table_tollgateWaveInfo* wave) {
    for (const Table_bornMonsterWaveInfo* group : getBornMonsterWaveInfoList(wave)) {
        NAK_Timer* timer = NAK_Timer::createBattleTimer(group->startDelay, 1);
        timer->setOnTimerCompleteHandle(this,
                                        timerHandler(&MonsterWaveCreater::onWaveTimerComplete));
        groupTimers_[timer->getTimerID()] = group;
        timer->start();
    }
}

void MonsterWaveCreater::onWaveTimerComplete(uint64_t timerID) {
    KeepAlive hold(this);
    auto found = groupTimers_.find(timerID);
    NAK_Timer::removeTimerByID(timerID);
    if (found == groupTimers_.end()) return;
    const Table_bornMonsterWaveInfo* group = found->second;
    groupTimers_.erase(found);
    bornMonster(group);
}

void MonsterWaveCreater::bornMonster(const Table_bornMonsterWaveInfo* group) {
    // If the handler drops the last other reference, the object dies when this hold ends, and its
    // destructor removes the timer made below.
    KeepAlive hold(this);
    auto param = std::make_unique<BronMonsterParam>();
    param->group = group;
    param->monsters = getBronWaveMonsterInfoList(group);
    if (param->monsters.empty()) return;
    onBornMonster(param.get());
    if (param->monsters.size() < 2) return;
    // The first monster was born at once above, so a group of 4 needs 3 ticks, bornInterval apart.
    NAK_Timer* timer = NAK_Timer::createBattleTimer(group->bornInterval,
                                                    static_cast<int>(param->monsters.size() - 1));
    timer->setOnTimerHandle(this, timerHandler(&MonsterWaveCreater::onBornMonsterTimer));
    timer->setOnTimerCompleteHandle(this,
                                    timerHandler(&MonsterWaveCreater::onBornMonsterTimerComplete));
    bornTimers_[timer->getTimerID()] = std::move(param);
    timer->start();
}

void MonsterWaveCreater::onBornMonsterTimer(uint64_t timerID) {
    KeepAlive hold(this);
    auto found = bornTimers_.find(timerID);
    if (found != bornTimers_.end()) onBornMonster(found->second.get());
}

void MonsterWaveCreater::onBornMonsterTimerComplete(uint64_t timerID) {
    NAK_Timer::removeTimerByID(timerID);
    bornTimers_.erase(timerID);
}

void MonsterWaveCreater::onBornMonster(BronMonsterParam* param) {
    if (!param || param->index >= param->monsters.size()) return;
    KeepAlive hold(this);
    // The index moves on before the handler runs, so a nested call cannot bear the same monster
    // twice.
    const Table_monsterInfo* monster = param->monsters[param->index++];
    if (!stopped_ && handlerTarget_ && onBornMonster_)
        (handlerTarget_->*onBornMonster_)(param->group, monster);
    bornMonsterCount_ += 1;
    if (bornMonsterCount_ == totalMonsterCount_) onBornMonsterEnd();
}

void MonsterWaveCreater::onBornMonsterEnd() {
    if (endReported_) return;
    // Set before the handler runs: both onBornMonster and checkNothingLeftToBorn can arrive here,
    // and a second arrival must do nothing.
    endReported_ = true;
    if (!stopped_ && handlerTarget_ && onBornMonsterEnd_) (handlerTarget_->*onBornMonsterEnd_)();
}
