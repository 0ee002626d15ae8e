// Whole tower-defence battles from the quest's start to the result screen, driven frame by
// frame with touches and buttons (battlerun_fixture.h): a level won with lives lost while a
// hero is moved, the speed changed and the battle paused; one lost by its lives. The same
// battle run twice from one seed writes the same event log byte for byte, and at speeds 1, 2
// and 3 it ends the same way. The expected outcomes come from battlerun_expect.py (its output
// is quoted beside each check).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/flow/battlescene.h"
#include "battle/flow/battleui.h"
#include "battlerun_fixture.h"
#include "layouts/UI_battle.h"

namespace {

using namespace battlerun;

// The win's full drop counters come 2 s after the end.
constexpr int kAfterWin = 130;

bool adjacent(const std::string& a, const std::string& b) {
    int ac = 0, ar = 0, bc = 0, br = 0;
    if (sscanf(a.c_str(), "%d_%d", &ac, &ar) != 2 || sscanf(b.c_str(), "%d_%d", &bc, &br) != 2)
        return false;
    return std::abs(ac - bc) + std::abs(ar - br) == 1;
}

// Every step of the unit goes to a neighbouring cell.
::testing::AssertionResult walksCellByCell(const BattleRun::Unit& unit) {
    for (size_t i = 1; i < unit.cells.size(); ++i) {
        if (!adjacent(unit.cells[i - 1], unit.cells[i]))
            return ::testing::AssertionFailure()
                   << unit.name << " jumps from " << unit.cells[i - 1] << " to " << unit.cells[i];
    }
    return ::testing::AssertionSuccess();
}

// The tower-defence level with the player's touches: the hero on 2_8 is moved to 2_7 once
// the first monster is out, the speed goes to three times and then to two times, the battle
// is paused for two seconds.
void playTowerDefence(BattleRun& run, int start) {
    run.runToEnd(
        kFrameLimit,
        [&run, start](int frame) {
            if (frame == start + 200) {
                run.tapCell(2, 8);
                run.tapCell(2, 7);
            }
            if (frame == start + 400) run.press("btn_x1");
            if (frame == start + 700) run.press("btn_x2");
            if (frame == start + 800) run.press("btn_stop");
            if (frame == start + 920) run.press("btn_go");
        },
        kAfterWin);
}

TEST_F(BattleRunTest, ATowerDefenceLevelWonWithLivesLost) {
    ASSERT_TRUE(run.startQuest(kTDQuest));
    // battlerun_expect.py: td_placement 2_8 2_5 0_8 0_5 (line-up order).
    const char* placed[] = {"2_8", "2_5", "0_8", "0_5"};
    for (int i = 0; i < kLineUpSize; ++i) {
        const BattleRun::Unit* hero = run.unit("h" + std::to_string(i + 1));
        ASSERT_NE(hero, nullptr) << i;
        EXPECT_EQ(hero->tableId, kLineUpHeroes[i]);
        EXPECT_EQ(hero->cells.front(), placed[i]);
    }
    run.pressStart();
    const int start = run.frameNumber();
    playTowerDefence(run, start);
    const std::string path = run.writeLog("battlerun_td.log");
    SCOPED_TRACE(path);
    ASSERT_NE(run.endFrame(), 0) << run.log();

    // battlerun_expect.py: td_lives 6, td_stars 2, td_kills 4.
    const Result& result = run.result();
    ASSERT_TRUE(result.shown);
    EXPECT_EQ(result.win, 1);
    EXPECT_EQ(result.questId, kTDQuest);
    EXPECT_EQ(result.battleType, kDungeonBattle);
    EXPECT_EQ(result.starLevel, 2);
    EXPECT_EQ(result.levelResult, 1);
    EXPECT_EQ(result.skipped, 0);
    EXPECT_EQ(run.lives(), 6);
    int kills = 0;
    int weak = 0;
    int tough = 0;
    for (const BattleRun::Unit& unit : run.units()) {
        if (!unit.monster) continue;
        EXPECT_TRUE(unit.gone) << unit.name;
        // Gone before the end without taking lives: killed.
        if (unit.goneFrame < run.endFrame() && unit.goneLives == 0) ++kills;
        EXPECT_TRUE(walksCellByCell(unit));
        if (unit.tableId == kWeakMonster) {
            ++weak;
            EXPECT_EQ(unit.cells.front(), "1_11") << unit.name;  // start 1_0 of the map
            EXPECT_EQ(unit.goneLives, 0) << unit.name << " reached the goal";
            EXPECT_EQ(unit.hp, 50u) << unit.name << " was hurt before its death";
        } else {
            ++tough;
            EXPECT_EQ(unit.cells.front(), "3_11") << unit.name;  // start 3_0
            EXPECT_EQ(unit.cells.back(), "1_0") << unit.name;    // the goal 1_11
            EXPECT_EQ(unit.goneLives, 2) << unit.name;
        }
    }
    EXPECT_EQ(weak, kWeakInWave1);
    EXPECT_EQ(tough, kToughInWave2);
    EXPECT_EQ(kills, 4);
    if (result.killMostHeroId != 0) {
        bool ofTheLineUp = false;
        for (int id : kLineUpHeroes) ofTheLineUp = ofTheLineUp || id == result.killMostHeroId;
        EXPECT_TRUE(ofTheLineUp) << result.killMostHeroId;
    }

    // The moved hero walked from 2_8 to 2_7.
    const BattleRun::Unit* moved = run.unit("h1");
    ASSERT_NE(moved, nullptr);
    ASSERT_GE(moved->cells.size(), 2u) << run.log();
    EXPECT_EQ(moved->cells[1], "2_7");

    // Speed and pause as the log saw them: "btn_x1" triples the timers, "btn_x2" doubles
    // them, the pause stops every unit until the resume.
    const std::string& log = run.log();
    EXPECT_NE(log.find("f" + std::to_string(start + 400) + " speed 3\n"), std::string::npos);
    EXPECT_NE(log.find("f" + std::to_string(start + 700) + " speed 2\n"), std::string::npos);
    EXPECT_NE(log.find("f" + std::to_string(start + 800) + " pause 1\n"), std::string::npos);
    EXPECT_NE(log.find("f" + std::to_string(start + 920) + " pause 0\n"), std::string::npos);
    for (int frame = start + 801; frame < start + 920; ++frame) {
        const std::string prefix = "\nf" + std::to_string(frame) + " ";
        for (const char* what : {"step ", "hit ", "birth "})
            EXPECT_EQ(log.find(prefix + what), std::string::npos)
                << "frame " << frame << " " << what;
    }

    // Drops: never over the budget while fighting; two seconds after the win the counters
    // show the whole budget.
    EXPECT_GT(run.goldDropped(), 0);
    EXPECT_LE(run.goldDropped(), kGoldBudget);
    // In tower defence every coin counts 5 % of the gold budget; at most one coin a kill.
    EXPECT_EQ(run.goldDropped() % (kGoldBudget / 20), 0);
    EXPECT_LE(run.goldDropped() / (kGoldBudget / 20), kills);
    EXPECT_LE(run.itemsDropped(), kItemBudget);
    UI_battle* layout = run.scene()->battleUI->getBattleLayout();
    EXPECT_EQ(shownText(layout->getTxt_drop_gold()), std::to_string(kGoldBudget));
    EXPECT_EQ(shownText(layout->getTxt_drop_item()), std::to_string(kItemBudget));
}

TEST_F(BattleRunTest, ATowerDefenceLevelLostByItsLives) {
    ASSERT_TRUE(run.startQuest(kTDLossQuest));
    run.pressStart();
    ASSERT_TRUE(run.runToEnd(kFrameLimit)) << run.log();
    run.writeLog("battlerun_td_loss.log");
    // battlerun_expect.py: td_loss_arrivals 5, td_loss_lives 0.
    const Result& result = run.result();
    ASSERT_TRUE(result.shown);
    EXPECT_EQ(result.win, 0);
    EXPECT_EQ(result.starLevel, 0);
    EXPECT_EQ(run.lives(), 0);
    int livesLines = 0;
    for (size_t at = run.log().find(" lives "); at != std::string::npos;
         at = run.log().find(" lives ", at + 1))
        ++livesLines;
    EXPECT_EQ(livesLines, 5);
    // The whole field is cleared at the end.
    for (const BattleRun::Unit& unit : run.units()) EXPECT_TRUE(unit.gone) << unit.name;
}

// The same battle from the same seed, with the same touches at the same frames: the same
// log, byte for byte.
TEST(BattleRunReplay, TheSameSeedGivesTheSameEventLog) {
    std::string logs[2];
    for (int i = 0; i < 2; ++i) {
        BattleRun run;
        run.setUp();
        ASSERT_TRUE(run.startQuest(kTDQuest, 0, 4242));
        run.pressStart();
        playTowerDefence(run, run.frameNumber());
        run.writeLog("battlerun_replay_" + std::to_string(i + 1) + ".log");
        logs[i] = run.log();
        const bool ended = run.endFrame() != 0;
        run.tearDown();
        ASSERT_TRUE(ended) << logs[i];
    }
    EXPECT_GT(logs[0].size(), 1000u);
    EXPECT_EQ(logs[0], logs[1]);
}

TEST(BattleRunSpeeds, ATowerDefenceLevelEndsTheSameWayAtSpeedsOneTwoAndThree) {
    auto start = [](BattleRun& run, int level) { return run.startQuest(kTDQuest, level); };
    const Outcome normal = outcomeOf(0, start, "battlerun_speed_1_td.log");
    ASSERT_EQ(normal.win, 1);
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        const Outcome faster =
            outcomeOf(level, start, "battlerun_speed_" + std::to_string(level + 1) + "_td.log");
        expectSameOutcome(normal, faster);
    }
}

}  // namespace
