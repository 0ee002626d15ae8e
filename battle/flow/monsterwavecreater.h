// The monster waves of a tower-defence battle: turns the quest's wave tables into timed monster
// births on battle timers and tells its owner (the battle scene), through three handlers, when
// one monster is to be born, when a wave begins and when the last monster has been born. It
// creates no monster itself. One creator per battle, reference counted, owned by the scene.
// Game thread only.
//
// A handler may release the creator (the scene drops it on the last birth): the creator holds
// itself across every handler call and removes all of its timers when it is destroyed, so no
// timer of a dead creator fires.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

class Table_bornMonsterWaveInfo;
class Table_monsterInfo;
class Table_tollgateWaveInfo;

// One monster of a birth group is to be born: the group's row and the monster's row.
using SEL_BornMonsterHandler = void (engine::Ref::*)(const Table_bornMonsterWaveInfo* group,
                                                     const Table_monsterInfo* monster);
// A wave is being born: its row, its number (from 1) and the number of waves.
using SEL_NextWaveHandler = void (engine::Ref::*)(const Table_tollgateWaveInfo* wave,
                                                  int waveNumber, int waveCount);
// The last monster has been born.
using SEL_BornMonsterEndHandler = void (engine::Ref::*)();

// One birth group in progress: its monsters, its row and the next monster to be born.
struct BronMonsterParam {
    std::vector<const Table_monsterInfo*> monsters;
    const Table_bornMonsterWaveInfo* group = nullptr;
    size_t index = 0;
};

class MonsterWaveCreater : public engine::Ref {
public:
    MonsterWaveCreater() = default;
    ~MonsterWaveCreater() override;
    const char* getClassName() const override { return "MonsterWaveCreater"; }

    // The three handlers share one object (not retained; the last call sets it). A handler
    // not installed is not called.
    void setOnBornMonsterHandler(engine::Ref* target, SEL_BornMonsterHandler handler);
    void setOnNextWaveHandler(engine::Ref* target, SEL_NextWaveHandler handler);
    void setOnBornMonsterEndHandler(engine::Ref* target, SEL_BornMonsterEndHandler handler);

    // Reads the quest's waves and starts the timer of wave 1; the first wave born is
    // `firstWave` (below 1: wave 1). A non-zero `monsterLevel` makes every monster id of the
    // groups read as id x 100 + level. A quest without a row has no waves (logged).
    void startBornMonster(int questID, int firstWave, int monsterLevel);
    // On from construction: each wave's birth schedules the next.
    void setAutoNextWave(bool autoNext) { autoNextWave_ = autoNext; }
    bool isAutoNextWave() const { return autoNextWave_; }
    int getWaveNum() const { return waveNum_; }
    // Drops the wave timer and, when the next wave exists, starts it again with that wave's
    // own delay.
    void focusNextWave();
    // Drops the wave timer and has the next wave born now.
    void focusNextWaveImmediately();
    // Drops the wave timer; from now on neither the born nor the born-end handler is called
    // (birth timers already running still count their births).
    void stopBornMonster();
    bool isWaveOver() const { return currentWave_ >= waveNum_; }

    // The wave of that number (from 1), or null.
    const Table_tollgateWaveInfo* getWaveInfo(int waveNumber) const;
    int getCurrentWave() const { return currentWave_; }
    int getTotalMonsterCount() const { return totalMonsterCount_; }
    int getBornMonsterCount() const { return bornMonsterCount_; }
    uint64_t getWaveTimerID() const { return waveTimerID_; }

    // The steps of the waves, public as the scene and the tests reach them.
    void firstWave();
    void nextWave();
    void doNextWave();
    void startWaveTimer(int delay);
    void stopWaveTimer();
    void createWaveInfoMap();
    void computMonsterCount();
    // The groups of a wave whose ids are not 0 and have a row, in list order.
    std::vector<const Table_bornMonsterWaveInfo*> getBornMonsterWaveInfoList(
        const Table_tollgateWaveInfo* wave) const;
    // The monsters of a group that have a row, in list order; a missing row is logged when
    // `logMissing` is set.
    std::vector<const Table_monsterInfo*> getBronWaveMonsterInfoList(
        const Table_bornMonsterWaveInfo* group, bool logMissing = true) const;
    void bornWaveMonster(const Table_tollgateWaveInfo* wave);
    void bornMonster(const Table_bornMonsterWaveInfo* group);
    void onBornMonster(BronMonsterParam* param);
    void onBornMonsterEnd();
    void onNextWave(int waveNumber, const Table_tollgateWaveInfo* wave);

    // Timer callbacks, each given its timer's id.
    void onStartWaveTimerComplete(uint64_t timerID);
    void onWaveTimerComplete(uint64_t timerID);
    void onBornMonsterTimer(uint64_t timerID);
    void onBornMonsterTimerComplete(uint64_t timerID);

private:
    // The monster row of a listed id, after the level is applied; null when there is none.
    const Table_monsterInfo* findMonster(int listedID, int* lookedUpID) const;
    // Reports the end once the last wave is born and nothing is left to be born.
    void checkNothingLeftToBorn();

    std::map<int, const Table_tollgateWaveInfo*> waveInfoMap_;  // wave number -> wave
    uint64_t waveTimerID_ = 0;
    int totalMonsterCount_ = 0;
    int bornMonsterCount_ = 0;
    int questID_ = 0;
    int monsterLevel_ = 0;
    int waveNum_ = 0;
    int currentWave_ = 0;
    bool stopped_ = false;
    bool autoNextWave_ = true;
    bool endReported_ = false;
    engine::Ref* handlerTarget_ = nullptr;
    SEL_BornMonsterHandler onBornMonster_ = nullptr;
    SEL_NextWaveHandler onNextWave_ = nullptr;
    SEL_BornMonsterEndHandler onBornMonsterEnd_ = nullptr;
    // The group timers still waiting (timer id -> group) and the groups being born (timer
    // id -> group in progress), removed with the creator.
    std::map<uint64_t, const Table_bornMonsterWaveInfo*> groupTimers_;
    std::map<uint64_t, std::unique_ptr<BronMonsterParam>> bornTimers_;
};
