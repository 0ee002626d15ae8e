// Whole close-combat battles from the start to the result screen (battlerun_fixture.h):
// against configured heroes and against another player's heroes, both line-ups on their
// cells, the head count, the one-row step, the fight to the end; at speeds 1, 2 and 3 they end
// the same way; the module's end of a battle against a player releases the opponent held for
// it. The expected outcomes come from battlerun_expect.py (its output is quoted
// beside each check).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/battlescene.h"
#include "battle/flow/battleui.h"
#include "battlerun_fixture.h"
#include "layouts/UI_battle.h"
#include "manager/social/pvpusermanager.h"

namespace {

using namespace battlerun;

// The close combat's course, whoever the enemy is: both line-ups on their cells (three own
// heroes for three cells, the two enemies), the head count, the one-row step 180 ticks after
// the start, the fight until the enemy is gone, no own hero lost.
void checkCloseCombat(BattleRun& run, const char* logName) {
    // battlerun_expect.py: pk_placed 3, pk_own_cells 0_1 2_1 4_1, pk_enemy_cells 1_7 3_7,
    // pk_headcount_start 4 /2.
    const char* cells[] = {"0_1", "2_1", "4_1", "1_7", "3_7"};
    for (int i = 0; i < 5; ++i) {
        const BattleRun::Unit* hero = run.unit("h" + std::to_string(i + 1));
        ASSERT_NE(hero, nullptr) << i << "\n" << run.log();
        EXPECT_EQ(hero->cells.front(), cells[i]);
        EXPECT_EQ(hero->camp, i < 3 ? kCarmpTypePlayer : kCarmpTypeEnemyHero);
        EXPECT_EQ(hero->tableId, i < 3 ? kLineUpHeroes[i] : kEnemyHero);
    }
    EXPECT_EQ(run.unit("h6"), nullptr);  // three own cells for four heroes
    UI_battle* layout = run.scene()->battleUI->getBattleLayout();
    EXPECT_EQ(shownText(layout->getTxt_waveInfo()), "4 /2");

    run.pressStart();
    const int start = run.frameNumber();
    ASSERT_TRUE(run.runToEnd(kFrameLimit)) << run.log();
    run.writeLog(logName);

    // The one-row step: the own heroes go one row up, the enemies one row down, and nobody
    // moved during the first 180 ticks.
    const std::string& log = run.log();
    for (int i = 0; i < 5; ++i) {
        const BattleRun::Unit* hero = run.unit("h" + std::to_string(i + 1));
        ASSERT_GE(hero->cells.size(), 2u) << hero->name;
        int column = 0, row = 0;
        sscanf(hero->cells[0].c_str(), "%d_%d", &column, &row);
        EXPECT_EQ(hero->cells[1], cellKey(column, i < 3 ? row + 1 : row - 1)) << hero->name;
        const size_t firstStep = log.find(" step " + hero->name + " ");
        ASSERT_NE(firstStep, std::string::npos);
        const size_t lineStart = log.rfind("\nf", firstStep) + 2;
        EXPECT_GE(std::stoi(log.substr(lineStart)), start + 180) << hero->name;
    }

    // battlerun_expect.py: pk_stars 4, pk_headcount_end 4 /0.
    const Result& result = run.result();
    ASSERT_TRUE(result.shown);
    EXPECT_EQ(result.win, 1);
    EXPECT_EQ(result.starLevel, 4);
    EXPECT_EQ(shownText(layout->getTxt_waveInfo()), "4 /0");
    // Both enemies were hit and died before the end; no own hero died.
    for (int i = 0; i < 5; ++i) {
        const BattleRun::Unit* hero = run.unit("h" + std::to_string(i + 1));
        if (i >= 3) {
            EXPECT_GT(hero->hits, 0) << hero->name;
            EXPECT_TRUE(hero->gone) << hero->name;
            EXPECT_LT(hero->goneFrame, run.endFrame()) << hero->name;
        } else {
            EXPECT_GT(hero->hp, 0u) << hero->name;
            EXPECT_EQ(hero->goneFrame, run.endFrame()) << hero->name;  // cleared at the end
        }
    }
}

TEST_F(BattleRunTest, ACloseCombatAgainstConfiguredHeroes) {
    ASSERT_TRUE(run.startQuest(kPKQuest));
    EXPECT_EQ(run.module()->getBattleType(), kConfiguredPKBattle);
    checkCloseCombat(run, "battlerun_pk.log");
    EXPECT_EQ(run.result().battleType, kConfiguredPKBattle);
    EXPECT_EQ(run.result().questId, kPKQuest);
}

TEST_F(BattleRunTest, AnArenaBattleAgainstAnotherPlayersHeroes) {
    ASSERT_TRUE(run.startAgainst(BattleRun::makeOpponent(), kArenaBattle));
    // The quest of the player's level (roleExp), the opponent's name on both labels.
    EXPECT_EQ(run.scene()->questId, kPKQuest);
    UI_battle* layout = run.scene()->battleUI->getBattleLayout();
    ASSERT_NE(layout->getMc_name(), nullptr);
    EXPECT_TRUE(layout->getMc_name()->isVisible());
    EXPECT_EQ(layout->getMc_name()->getTxt_name_0()->getString(), "rival");
    EXPECT_EQ(layout->getMc_name()->getTxt_name_1()->getString(), "rival");
    checkCloseCombat(run, "battlerun_arena.log");
    EXPECT_EQ(run.result().battleType, kArenaBattle);
    EXPECT_EQ(run.result().questId, kPKQuest);
    EXPECT_EQ(run.result().opponentId, 900001u);
}

// The opponent's handler holds the user in the opponent store for the battle; the module's end
// of that battle drops the hold, and the user goes with the module. A quest battle's end
// leaves a hold it did not take alone.
TEST_F(BattleRunTest, TheEndOfABattleAgainstAPlayerReleasesTheHeldOpponent) {
    PVPUserManager* opponents = PVPUserManager::sharedDirector();
    std::weak_ptr<BaseUser> watched;
    {
        BaseUserPtr opponent = BattleRun::makeOpponent();
        watched = opponent;
        opponents->holdBattleUser(opponent);
        ASSERT_TRUE(run.startAgainst(opponent, kArenaBattle));
    }
    run.press("btn_skip");
    ASSERT_TRUE(run.scene()->isBattleEnd());
    // The result screen is up: the battle has not ended on the module's side yet.
    EXPECT_EQ(opponents->getBattleUser(), watched.lock().get());
    BattleModule::endBattle();
    EXPECT_EQ(opponents->getBattleUser(), nullptr);
    EXPECT_FALSE(watched.expired());  // the module, still going, shares it
    run.frames(12);
    EXPECT_EQ(BattleModule::getBattleModule(), nullptr);
    EXPECT_TRUE(watched.expired());

    BaseUserPtr other = BattleRun::makeOpponent();
    opponents->holdBattleUser(other);
    ASSERT_TRUE(run.startQuest(kPKQuest));
    BattleModule::endBattle();
    run.frames(12);
    EXPECT_EQ(BattleModule::getBattleModule(), nullptr);
    EXPECT_EQ(opponents->getBattleUser(), other.get());
    opponents->onBattleEnd();
}

// A close combat against another player from the same seed, with the speed raised and a pause
// at the same frames: the same log, byte for byte.
TEST(BattleRunReplay, TheSameSeedGivesTheSameCloseCombatLog) {
    std::string logs[2];
    for (int i = 0; i < 2; ++i) {
        BattleRun run;
        run.setUp();
        ASSERT_TRUE(run.startAgainst(BattleRun::makeOpponent(), kArenaBattle, 0, 777));
        run.pressStart();
        const int start = run.frameNumber();
        const bool ended = run.runToEnd(kFrameLimit, [&run, start](int frame) {
            if (frame == start + 150) run.press("btn_x1");
            if (frame == start + 300) run.press("btn_stop");
            if (frame == start + 360) run.press("btn_go");
        });
        run.writeLog("battlerun_replay_pk_" + std::to_string(i + 1) + ".log");
        logs[i] = run.log();
        run.tearDown();
        ASSERT_TRUE(ended) << logs[i];
    }
    EXPECT_NE(logs[0].find(" pause 1"), std::string::npos) << logs[0];
    EXPECT_EQ(logs[0], logs[1]);
}

TEST(BattleRunSpeeds, CloseCombatsEndTheSameWayAtSpeedsOneTwoAndThree) {
    const std::function<bool(BattleRun&, int)> starts[] = {
        [](BattleRun& run, int level) { return run.startQuest(kPKQuest, level); },
        [](BattleRun& run, int level) {
            return run.startAgainst(BattleRun::makeOpponent(), kArenaBattle, level);
        }};
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "configured" : "arena");
        const std::string name = kind == 0 ? "pk" : "arena";
        const Outcome normal = outcomeOf(0, starts[kind], "battlerun_speed_1_" + name + ".log");
        ASSERT_EQ(normal.win, 1);
        for (int level : {1, 2}) {
            SCOPED_TRACE(level);
            const Outcome faster =
                outcomeOf(level, starts[kind],
                          "battlerun_speed_" + std::to_string(level + 1) + "_" + name + ".log");
            expectSameOutcome(normal, faster);
        }
    }
}

}  // namespace
