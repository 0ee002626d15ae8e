// The monster waves against the schedules that wave_schedule.py computes from the same fixture
// tables (data/waves/), plus the missing rows and an owner that drops the creator from inside
// its handlers.
#include "battle/flow/monsterwavecreater.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "config/table_manager.h"
#include "nak2000/python_table.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/timers/nak_timermanager.h"

namespace {

using nak2000::NAK_Timer;
using nak2000::NAK_TimerManager;

void loadWaveTables() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    for (const char* table :
         {"questMapConfig", "tollgateWaveInfo", "bornMonsterWaveInfo", "monsterInfo"}) {
        std::ifstream file(std::string(KESRA_TEST_DATA_DIR "/waves/") + table + ".txt");
        std::stringstream content;
        content << file.rdbuf();
        Table_Manager::sharedDirector()->parseTXTData(std::string(table) + ".txt", content.str());
    }
}

// Stands in for the battle scene: writes every handler call as a line of words, in the form
// the script prints, with the update it came in.
class Owner : public engine::Ref {
public:
    void onBornMonster(const Table_bornMonsterWaveInfo* group, const Table_monsterInfo* monster) {
        events.push_back("born " + std::to_string(update) + " " + std::to_string(group->groupId) +
                         " " + std::to_string(monster->monsterId));
        if (dropOnBirth != 0 && ++births == dropOnBirth) drop();
    }
    void onNextWave(const Table_tollgateWaveInfo* wave, int number, int count) {
        ASSERT_NE(wave, nullptr);
        events.push_back("wave " + std::to_string(update) + " " + std::to_string(number) + " " +
                         std::to_string(count));
    }
    void onBornMonsterEnd() {
        events.push_back("end " + std::to_string(update));
        if (dropOnEnd) drop();
    }
    // As the scene does on the last birth: stop the creator and let go of it.
    void drop() {
        if (!creater) return;
        creater->stopBornMonster();
        creater->release();
        creater = nullptr;
    }
    void install(MonsterWaveCreater* waves) {
        creater = waves;
        waves->setOnBornMonsterHandler(this,
                                       static_cast<SEL_BornMonsterHandler>(&Owner::onBornMonster));
        waves->setOnNextWaveHandler(this, static_cast<SEL_NextWaveHandler>(&Owner::onNextWave));
        waves->setOnBornMonsterEndHandler(
            this, static_cast<SEL_BornMonsterEndHandler>(&Owner::onBornMonsterEnd));
    }

    std::vector<std::string> events;
    int update = 0;
    MonsterWaveCreater* creater = nullptr;
    int dropOnBirth = 0;
    int births = 0;
    bool dropOnEnd = false;
};

class MonsterWaveCreaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        loadWaveTables();
        NAK_TimerManager::initTimer(60);
        NAK_TimerManager::removeAllTimer();
        NAK_TimerManager::setLogicSpeedTimes(1);
        for (int type = 1; type <= 3; ++type) NAK_TimerManager::setPause(type, false);
    }
    void TearDown() override {
        owner.drop();
        NAK_TimerManager::removeAllTimer();
    }
    MonsterWaveCreater* start(int quest, int firstWave, int level, bool autoNext = true) {
        auto* waves = new MonsterWaveCreater;
        owner.install(waves);
        waves->setAutoNextWave(autoNext);
        waves->startBornMonster(quest, firstWave, level);
        return waves;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++owner.update;
            NAK_TimerManager::getInstance()->onTimer(1.0f / 60);
        }
    }
    static int battleTimers() {
        int count = 0;
        for (NAK_Timer* timer : NAK_Timer::getTimerList())
            count += timer->getType() == NAK_Timer::kBattleTimer;
        return count;
    }
    Owner owner;
};

// One scenario; its members start as the usual one (quest 8401 from its first wave at level
// 0, going on to the next wave by itself, for 900 updates without an action), and each
// scenario below sets the members in which it differs.
struct Scenario {
    const char* name = "";
    int quest = 8401;
    int firstWave = 1;
    int level = 0;
    bool autoNext = true;
    int updates = 900;
    std::vector<std::pair<int, std::string>> actions;  // after that update: focus, now, stop
};

// The same scenarios as wave_schedule.py.
const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> all = [] {
        std::vector<Scenario> list;
        // A scenario named `name`: the usual one with `change` applied.
        auto add = [&list](const char* name, void (*change)(Scenario&)) {
            Scenario s;
            s.name = name;
            change(s);
            list.push_back(s);
        };
        add("timed", [](Scenario&) {});
        add("from_wave_2", [](Scenario& s) {
            s.quest = 8402;
            s.firstWave = 2;
        });
        add("level_3", [](Scenario& s) {
            s.quest = 8403;
            s.level = 3;
            s.updates = 300;
        });
        add("nothing_to_born", [](Scenario& s) {
            s.quest = 8404;
            s.updates = 300;
        });
        add("no_auto", [](Scenario& s) { s.autoNext = false; });
        add("no_auto_focus", [](Scenario& s) {
            s.autoNext = false;
            s.actions = {{300, "focus"}, {600, "focus"}};
        });
        add("focus_now_while_waiting", [](Scenario& s) { s.actions = {{150, "now"}}; });
        add("no_auto_now", [](Scenario& s) {
            s.autoNext = false;
            s.actions = {{200, "now"}, {400, "now"}, {410, "now"}};
        });
        add("stop_in_group", [](Scenario& s) { s.actions = {{130, "stop"}}; });
        add("past_the_last_wave", [](Scenario& s) {
            s.quest = 8402;
            s.firstWave = 5;
            s.updates = 300;
        });
        return list;
    }();
    return all;
}

TEST_F(MonsterWaveCreaterTest, BirthsWavesAndTheEndComeOnTheUpdatesTheScriptComputes) {
    std::map<std::string, std::vector<std::string>> expected;
    for (const auto& row : naktest::pythonTableIn("battle", "wave_schedule.py")) {
        std::string line;
        for (size_t i = 1; i < row.size(); ++i) line += (i > 1 ? " " : "") + row[i];
        expected[row[0]].push_back(line);
    }
    ASSERT_EQ(expected.size(), scenarios().size()) << "wave_schedule.py did not run";
    for (const Scenario& scenario : scenarios()) {
        SCOPED_TRACE(scenario.name);
        owner.drop();
        owner.events.clear();
        owner.update = 0;
        NAK_TimerManager::removeAllTimer();
        MonsterWaveCreater* waves =
            start(scenario.quest, scenario.firstWave, scenario.level, scenario.autoNext);
        for (int update = 1; update <= scenario.updates; ++update) {
            frames(1);
            for (const auto& [at, what] : scenario.actions) {
                if (at != update) continue;
                if (what == "focus") waves->focusNextWave();
                if (what == "now") waves->focusNextWaveImmediately();
                if (what == "stop") waves->stopBornMonster();
            }
        }
        std::vector<std::string> observed = owner.events;
        observed.push_back("state " + std::to_string(waves->getTotalMonsterCount()) + " " +
                           std::to_string(waves->getBornMonsterCount()) + " " +
                           std::to_string(waves->getCurrentWave()));
        EXPECT_EQ(observed, expected[scenario.name]);
    }
}

TEST_F(MonsterWaveCreaterTest, WavesAreNumberedInListOrderWithoutZeroOrMissingIds) {
    // 8501_0_8502_8599_8503: 0 and 8599 (no row) get no number.
    MonsterWaveCreater* waves = start(8401, 1, 0);
    EXPECT_EQ(waves->getWaveNum(), 3);
    ASSERT_NE(waves->getWaveInfo(1), nullptr);
    EXPECT_EQ(waves->getWaveInfo(1)->waveId, 8501);
    EXPECT_EQ(waves->getWaveInfo(2)->waveId, 8502);
    EXPECT_EQ(waves->getWaveInfo(3)->waveId, 8503);
    EXPECT_EQ(waves->getWaveInfo(0), nullptr);
    EXPECT_EQ(waves->getWaveInfo(4), nullptr);
    EXPECT_FALSE(waves->isWaveOver());
    EXPECT_TRUE(NAK_Timer::checkTimer(waves->getWaveTimerID()));
}

TEST_F(MonsterWaveCreaterTest, MissingMonsterRowsAreLoggedLeftOutAndNotCounted) {
    // Listed: 3 + 3 in wave 1, 1 + 4 in wave 2, 2 in wave 3; 8799, 8798 and 8797 have no row.
    MonsterWaveCreater* waves = start(8401, 1, 0);
    EXPECT_EQ(waves->getTotalMonsterCount(), 10);
    testing::internal::CaptureStderr();
    frames(170);  // group 8602 (8711_8799_8710) is born at 147
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("[MonsterWaveCreater.getBronWaveMonsterInfoList]has not monster "
                       "table.tableID=8799"),
              std::string::npos)
        << log;

    // With a level the looked-up id is logged: 8713 reads as 871303.
    owner.drop();
    MonsterWaveCreater* levelled = start(8403, 1, 3);
    EXPECT_EQ(levelled->getTotalMonsterCount(), 2);
    testing::internal::CaptureStderr();
    frames(70);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("tableID=871303"), std::string::npos);
}

TEST_F(MonsterWaveCreaterTest, AQuestWithoutRowOrWavesHasNoWavesAndNoTimer) {
    for (int quest : {8405, 8499}) {
        SCOPED_TRACE(quest);
        owner.drop();
        owner.update = 0;
        testing::internal::CaptureStderr();
        MonsterWaveCreater* waves = start(quest, 1, 0);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(waves->getWaveNum(), 0);
        EXPECT_EQ(waves->getTotalMonsterCount(), 0);
        EXPECT_EQ(waves->getWaveTimerID(), 0u);
        EXPECT_EQ(log.find("quest") != std::string::npos, quest == 8499) << log;
        frames(10);
        EXPECT_TRUE(owner.events.empty());
        // Called on, it has nothing left to be born: the end, once.
        waves->focusNextWaveImmediately();
        waves->focusNextWaveImmediately();
        EXPECT_EQ(owner.events, std::vector<std::string>{"end 10"});
        owner.events.clear();
    }
}

TEST_F(MonsterWaveCreaterTest, HandlersNotInstalledAreNotCalled) {
    auto* waves = new MonsterWaveCreater;
    waves->startBornMonster(8401, 1, 0);
    frames(900);
    EXPECT_EQ(waves->getBornMonsterCount(), 10);
    EXPECT_EQ(waves->getCurrentWave(), 4);
    waves->release();
}

TEST_F(MonsterWaveCreaterTest, FocusNextWaveRestartsTheRunningTimerWithTheNextWavesDelay) {
    MonsterWaveCreater* waves = start(8401, 1, 0);
    frames(150);  // wave 1 born at 101; wave 2's timer (200) runs since then
    const uint64_t running = waves->getWaveTimerID();
    ASSERT_TRUE(NAK_Timer::checkTimer(running));
    waves->focusNextWave();
    EXPECT_FALSE(NAK_Timer::checkTimer(running));
    ASSERT_TRUE(NAK_Timer::checkTimer(waves->getWaveTimerID()));
    EXPECT_EQ(NAK_Timer::getTimerByID(waves->getWaveTimerID())->getInterval(), 200);
    owner.events.clear();
    frames(200);  // wave 1's last births (164, 168) only
    EXPECT_EQ(owner.events, (std::vector<std::string>{"born 164 8601 8712", "born 168 8602 8710"}));
    frames(1);  // the new timer's first run only started its clock
    EXPECT_EQ(owner.events.back(), "wave 351 2 3");
}

TEST_F(MonsterWaveCreaterTest, AnOwnerMayDropTheCreatorFromItsEndHandler) {
    owner.dropOnEnd = true;
    start(8401, 1, 0);
    frames(900);
    EXPECT_EQ(owner.creater, nullptr);
    EXPECT_EQ(owner.events.back(), "end 427");
    EXPECT_EQ(battleTimers(), 0);
}

TEST_F(MonsterWaveCreaterTest, ACreatorDroppedInTheMiddleOfAGroupFiresNoMoreTimers) {
    // Dropped on the second birth (8711 of group 8601 at 134): its group's timer, group 8602's
    // timer and the wave 2 timer are still running then.
    owner.dropOnBirth = 2;
    start(8401, 1, 0);
    frames(900);
    EXPECT_EQ(owner.creater, nullptr);
    EXPECT_EQ(owner.events, (std::vector<std::string>{"wave 101 1 3", "born 103 8601 8710",
                                                      "born 134 8601 8711"}));
    EXPECT_EQ(battleTimers(), 0);
}

}  // namespace
