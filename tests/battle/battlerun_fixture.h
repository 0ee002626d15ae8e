// Whole battles driven the way the game drives them: the quest started through the battle
// module (its preload reads the fixture map "mapDatas/run_td.mt" or "run_pk.mt", then the
// scene is built and made ready), engine frames of 1/60 s, touches handed to the module at
// cell centres and the display's buttons pressed by name. The seed of the battle's random
// numbers is the test's.
//
// The run keeps an event log that it gathers itself by looking at the battle after every
// frame, without any hook in the battle: units that appear (births and placed heroes, with
// their cells), the cells they step onto, health changes (hits), units that are gone
// (deaths, arrivals at the goal, the field cleared at the end), kills, lives, drop counters,
// speed and pause, and the end with its result block. Units are named by their order of
// appearance (m1, m2, ... for monsters, h1, ... for heroes), never by their process-wide ids,
// so that two runs in one process write the same bytes.
//
// The fixture rows of the run (heroes, monsters, waves, quests, the close-combat enemies)
// are the tests' independent source; battlerun_expect.py computes the expected outcomes
// from them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/battlemodule.h"
#include "battle/flow/battlescene.h"
#include "battlefield.h"

namespace engine {
class Scene;
}

namespace battlerun {

// Quests: a tower-defence level won with lives lost, one lost by its lives, a close combat
// against configured heroes (questMapConfig kind 2), which is also the quest of the player's
// level 5 for battles against other players (roleExp).
constexpr int kTDQuest = 7601;
constexpr int kTDLossQuest = 7602;
constexpr int kPKQuest = 7603;
constexpr int kSection = 76;

// Heroes of the line-up (heroInfo rows; the hero card of hero i is 70001 + i): attack 100,
// defence 200 (health 6000), range 300 (250 in close combat), an attack every 60 ticks, move
// area 2; only their normal attack (all skill rates 0).
constexpr int kLineUpHeroes[] = {9321, 9322, 9323, 9324};
constexpr int kLineUpSize = 4;
constexpr uint64_t kFirstCard = 70001;
constexpr int kHeroAttack = 100;
constexpr int kHeroDefence = 200;
// The configured enemy hero's kind.
constexpr int kEnemyHero = 9325;
// pkmonsterInfo rows: attack 20, defence 100 (health 3000), hero 9325.
constexpr int kEnemyRows[] = {7631, 7632};
constexpr int kEnemyAttack = 20;
constexpr int kEnemyDefence = 100;

// Monsters: a weak one (speed 60, health 50, 1 life), a tough one that no hero can kill in
// time (speed 90, health 100000000, 2 lives).
constexpr int kWeakMonster = 9311;
constexpr int kToughMonster = 9312;

// The tower-defence waves: 7601 has wave 7611 (four weak monsters from start 1_0, 60 ticks
// apart) and wave 7612 (two tough ones from 3_0, 120 ticks apart, 900 ticks after wave 1);
// 7602 has wave 7613 (six tough ones from 3_0, 60 ticks apart).
constexpr int kWeakInWave1 = 4;
constexpr int kToughInWave2 = 2;
constexpr int kToughInLossWave = 6;

// The drop budget the runs set before the start.
constexpr int kGoldBudget = 100;
constexpr int kItemBudget = 2;

// The result block the result screen was handed (a stand-in screen keeps a copy).
struct Result {
    bool shown = false;
    int questId = 0;
    int win = 0;
    int battleType = 0;
    int skipped = 0;
    int starLevel = 0;
    int levelResult = 0;
    int killMostHeroId = 0;
    uint64_t opponentId = 0;
};

class BattleRun {
public:
    // `drawing`: a drawing fixture has attached its view already (the director is not ended).
    void setUp(bool drawing = false);
    void tearDown(bool drawing = false);

    // Seeds the battle's random numbers, stores the speed level for the battle's start and
    // starts the quest through the module; runs the preload's frames. False when no scene is
    // ready afterwards.
    bool startQuest(int quest, int speedLevel = 0, long seed = 20261227);
    // The same for a battle against another player (quest 10000 and the type).
    bool startAgainst(BaseUserPtr opponent, BattleType type, int speedLevel = 0,
                      long seed = 20261227);
    // An opponent of two heroes of the configured enemy's kind (attack 20, defence 100; cards
    // 90001 and 90002), char id 4711, target 900001, named "rival".
    static BaseUserPtr makeOpponent();
    // Presses the start button of the begin panel.
    void pressStart() { press("btn_start"); }
    // A button of the display, by its layout name, through the module.
    void press(const std::string& name);
    // A touch (began then ended) at the centre of the cell, through the module.
    void tapCell(int column, int row);

    // One engine frame, then the look at the battle.
    void frame();
    void frames(int count);
    // Frames until the battle has ended (and `after` more, for what follows the end) or
    // `limit` frames have passed; `script` runs before each frame with the frame's number.
    // True when the battle ended.
    bool runToEnd(int limit, const std::function<void(int)>& script = nullptr, int after = 0);

    BattleModule* module() const;
    // The running scene (the screen manager's root).
    engine::Scene* root() const { return root_; }
    BattleScene* scene() const;
    int frameNumber() const { return frame_; }
    const std::string& log() const { return log_; }
    // Writes the log beside the test program; the path written.
    std::string writeLog(const std::string& name) const;
    const Result& result() const;

    // What the log saw, for the tests' checks.
    struct Unit {
        std::string name;
        bool monster = false;
        int tableId = 0;  // the monster's body number (its row id here) or the hero's id
        int camp = 0;
        std::vector<std::string> cells;  // every cell it stood on, in order
        uint64_t hp = 0;
        int hits = 0;
        int kills = 0;
        bool gone = false;
        int goneFrame = 0;
        int goneLives = 0;  // lives lost in the frame it went
    };
    const std::vector<Unit>& units() const { return units_; }
    const Unit* unit(const std::string& name) const;
    int lives() const { return lives_; }
    int goldDropped() const { return gold_; }
    int itemsDropped() const { return items_; }
    int endFrame() const { return endFrame_; }
    // The hero standing on the cell in the log's view (its name), empty for none.
    std::string heroOn(int column, int row) const;

private:
    bool begin(const std::function<void()>& start, int speedLevel, long seed);
    void look();
    void note(const std::string& line);
    Unit& unitFor(uint64_t id, bool monster, int tableId, int camp, bool* added);

    battletest::Field field_;
    engine::Scene* root_ = nullptr;
    std::string log_;
    int frame_ = 0;
    std::vector<Unit> units_;
    std::map<uint64_t, size_t> byId_;  // process-wide id -> index in units_
    int monsters_ = 0;
    int heroes_ = 0;
    int lives_ = -1;
    int gold_ = -1;
    int items_ = -1;
    float speed_ = -1;
    int paused_ = -1;
    int state_ = -1;
    int endFrame_ = 0;
};

// The cell key "column_row" of the grid (rows counted from the bottom).
std::string cellKey(int column, int row);

// Frames enough for any of the fixture battles (the longest lasts well under a minute).
constexpr int kFrameLimit = 60 * 120;

// The text a display counter shows.
std::string shownText(nak2000::NAK_ImageLabel* label);

// A test with one run set up.
class BattleRunTest : public ::testing::Test {
protected:
    void SetUp() override { run.setUp(); }
    void TearDown() override { run.tearDown(); }
    BattleRun run;
};

// What an end is made of, without the frames it took.
struct Outcome {
    int win = -1;
    int stars = -1;
    int lives = -1;
    int kills = 0;                   // units gone before the end without taking lives
    std::vector<std::string> units;  // name, table id, lives taken, in order of appearance
};

// A battle begun by `start` (after its set-up; true when it started) at the speed level,
// pressed on and run to its end; its log written beside the test program as `logName`.
Outcome outcomeOf(int speedLevel, const std::function<bool(BattleRun&, int)>& start,
                  const std::string& logName);
// Expects the same end: win, stars, lives, kills and the units with the lives each took.
void expectSameOutcome(const Outcome& expected, const Outcome& actual);

}  // namespace battlerun
