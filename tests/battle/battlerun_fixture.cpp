/*
 * Plays whole battles frame by frame on small hand-written tables and turns what happens into a
 * text log and a list of units. setUp prepares tables, player and a substitute result screen;
 * startQuest or startAgainst then go through begin, which seeds the random numbers and runs frames
 * until the preload should be over. From there each frame advances the engine once and calls look,
 * which compares the battle with what was last seen and notes the differences. The battle's result
 * reaches the tests through one variable shared by the whole file, so only one run can be in use
 * at a time. tearDown has to follow every setUp, because the tables, the player and the managers
 * outlive the run.
 */
#include "battlerun_fixture.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "app/globlesession.h"
#include "battle/flow/battlemodule.h"
#include "battle/flow/battlepreload.h"
#include "battle/flow/rewarddrops.h"
#include "battle/map/grid.h"
#include "battle/units/monster.h"
#include "battle/units/monstermanager.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warrior.h"
#include "battle/units/warriormanager.h"
#include "config/table_manager.h"
#include "engine/drawing_fixture.h"
#include "engine/font_fixture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/touch.h"
#include "engine/text/labelbmfont.h"
#include "engine/text/labelttf.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/timers/nak_timermanager.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "scene_fixture.h"
#include "ui/uicompoment.h"
#include "ui/uicompomentcreater.h"
#include "ui/uimanager.h"

namespace battlerun {

namespace {

using battletest::tableRow;
using battletest::tableText;

// Written by ResultScreen, emptied by setUp and handed out by BattleRun::result. The next setUp
// wipes it, so values needed longer have to be copied out, as outcomeOf does.
Result lastResult;

// Stands in for the result screen, which the battle shows at its end: it keeps a copy of
// the block it is handed.
class ResultScreen : public UICompoment {
public:
    // The same name under which setUp registers this class with the component creater.
    const char* getClassName() const override { return "BattleResultComponent"; }
    void onShow() override {
        // A block of another type, or none, leaves lastResult untouched, so shown stays false and
        // the log says so.
        auto* block = dynamic_cast<BattleResultComponentParam*>(getComponentParam());
        if (block == nullptr) return;
        lastResult.shown = true;
        lastResult.questId = block->questId;
        lastResult.win = block->win;
        lastResult.battleType = block->battleType;
        lastResult.skipped = block->skipped;
        lastResult.starLevel = block->starLevel;
        lastResult.levelResult = block->levelResult;
        lastResult.killMostHeroId = block->killMostHeroId;
        lastResult.opponentId = block->opponentId;
    }
};

// Column 15 (from 0) holds a tower-defence quest's waves and a close-combat quest's enemies
// (pkmonsterInfo ids), both joined by "_".
std::string questRow(int id, int kind, const std::string& map, const std::string& wavesOrEnemies) {
    return tableRow(27, {{0, std::to_string(id)},
                         {1, "run"},
                         {2, std::to_string(kind)},
                         {11, map},
                         {15, wavesOrEnemies},
                         {22, "0"}});
}

// A line-up hero: the given attack and defence, the shared field's range, interval and move
// area, normal attacks only.
std::string runHeroRow(int id, int attack, int defence) {
    // Attack and defence stand in columns 13 and 14, which the shared heroRow leaves empty.
    // Columns 20 to 23 take four skills, so kSkillSecond appears twice and kSkillBig not at all,
    // and the four rates in columns 26 to 29 are all 0. Columns 34 and 36 repeat the id, as in the
    // shared rows, whose assets number is the hero's id.
    return tableRow(41, {{0, std::to_string(id)},
                         {1, "hero" + std::to_string(id)},
                         {5, "3"},
                         {13, std::to_string(attack)},
                         {14, std::to_string(defence)},
                         {15, std::to_string(battletest::kHeroRange)},
                         {16, std::to_string(battletest::kHeroPKRange)},
                         {17, std::to_string(battletest::kHeroInterval)},
                         {18, std::to_string(battletest::kHeroMoveArea)},
                         {20, std::to_string(battletest::kSkillNormal)},
                         {21, std::to_string(battletest::kSkillSecond)},
                         {22, std::to_string(battletest::kSkillThird)},
                         {23, std::to_string(battletest::kSkillSecond)},
                         {26, "0"},
                         {27, "0"},
                         {28, "0"},
                         {29, "0"},
                         {34, std::to_string(id)},
                         {36, std::to_string(id)}});
}

// Runs at every setUp, whereas loadBattleTables fills its tables once per process and would not
// bring its rows back later. The ids form a chain: quest row "7611_7612" names two waves, wave
// 7611 names group 7621, and group 7621 names its monsters. A changed id has to be changed at both
// ends.
void loadRunTables() {
    using namespace battletest;
    Table_Manager* tables = Table_Manager::getInstance();
    // The shared field's rows stay beside the run's, so that any test after these finds them.
    const std::initializer_list<int> skills = {kSkillNormal, kSkillBig, kSkillSecond, kSkillThird};
    // These six rows repeat those of loadBattleTables, as do the first three monster rows below; a
    // change there has to be made here as well.
    std::vector<std::string> heroes = {
        heroRow(kHeroPlain, 3, skills, 0, 0, {0, 5, 10, 20}, 0),
        heroRow(kHeroCharged, 4, skills, 0, 0, {0, 10, 20, 30}, 0),
        heroRow(kHeroDeathSkill, 5, skills, kSkillAura, kSkillDeath, {0, 0, 0, 0}, 0),
        heroRow(kHeroQualitySix, 6, skills, 0, 0, {0, 0, 0, 0}, 0),
        heroRow(kHeroNoSkillRows, 3, {9190, 9191, 9192, 9193}, 0, 0, {0, 5, 10, 20}, 0),
        heroRow(kHeroHalfCharged, 3, skills, 0, 0, {0, 5, 10, 20}, 50)};
    for (int id : kLineUpHeroes) heroes.push_back(runHeroRow(id, kHeroAttack, kHeroDefence));
    heroes.push_back(runHeroRow(kEnemyHero, kEnemyAttack, kEnemyDefence));
    tables->parseTXTData("heroInfo.txt", tableText(heroes));
    // The two monsters of the run are extremes. The weak one has 50 health, half of one hero's
    // attack of 100; the tough one has 100000000, a million blows of 100, and takes 2 lives at the
    // goal.
    tables->parseTXTData(
        "monsterInfo.txt",
        tableText({monsterRow(kMonsterPlain, 60, 1000, 1, 1),
                   monsterRow(kMonsterBoss, 30, 5000, 3, 2),
                   monsterRow(kMonsterStill, 0, 500, 1, 1), monsterRow(kWeakMonster, 60, 50, 1, 1),
                   monsterRow(kToughMonster, 90, 100000000, 2, 1)}));
    tables->parseTXTData(
        "questMapConfig.txt",
        tableText({questRow(kTDQuest, 1, "run_td", "7611_7612"),
                   questRow(kTDLossQuest, 1, "run_td", "7613"),
                   questRow(kPKQuest, 2, "run_pk", "7631_7632"),
                   // A start against another player names quest 10000: its row gives the
                   // preload its map; the scene then takes the quest of the player's level.
                   questRow(kOpponentQuestId, 1, "run_pk", "")}));
    // roleExp: the player's level 5 fights against players on quest 7603.
    tables->parseTXTData("roleExp.txt",
                         tableText({tableRow(10, {{0, "5"}, {6, std::to_string(kPKQuest)}})}));
    // The section lists its quests as plain numbers joined by ":", not by "_" as waves are, so a
    // changed quest constant has to be carried over by hand.
    tables->parseTXTData("questSectionConfig.txt",
                         tableText({tableRow(7, {{0, std::to_string(kSection)},
                                                 {1, "s"},
                                                 {2, "1"},
                                                 {3, "0"},
                                                 {4, "0"},
                                                 {5, "0"},
                                                 {6, "7601:7602:7603"}})}));
    // waveId, -, groups, wait, dialogue
    tables->parseTXTData("tollgateWaveInfo.txt",
                         tableText({tableRow(5, {{0, "7611"}, {2, "7621"}, {3, "60"}, {4, "0"}}),
                                    tableRow(5, {{0, "7612"}, {2, "7622"}, {3, "900"}, {4, "0"}}),
                                    tableRow(5, {{0, "7613"}, {2, "7623"}, {3, "60"}, {4, "0"}})}));
    // groupId, -, born cell, delay, monsters, interval
    auto group = [](int id, const char* cell, int monster, int count, int interval) {
        // Repeats one monster id, joined by "_": monster 9201 with a count of 3 gives
        // "9201_9201_9201". The separator is left out before the first.
        std::string ids;
        for (int i = 0; i < count; ++i) ids += (i ? "_" : "") + std::to_string(monster);
        return tableRow(7, {{0, std::to_string(id)},
                            {2, cell},
                            {3, "0"},
                            {4, ids},
                            {5, std::to_string(interval)}});
    };
    tables->parseTXTData("bornMonsterWaveInfo.txt",
                         tableText({group(7621, "1_0", kWeakMonster, kWeakInWave1, 60),
                                    group(7622, "3_0", kToughMonster, kToughInWave2, 120),
                                    group(7623, "3_0", kToughMonster, kToughInLossWave, 60)}));
    std::vector<std::string> enemies;
    // The enemies differ in their row id alone; all share one hero, attack and defence.
    for (int id : kEnemyRows) {
        enemies.push_back(tableRow(7, {{0, std::to_string(id)},
                                       {3, std::to_string(kEnemyAttack)},
                                       {4, std::to_string(kEnemyDefence)},
                                       {5, std::to_string(kEnemyHero)}}));
    }
    tables->parseTXTData("pkmonsterInfo.txt", tableText(enemies));
    // VIP level 1 from nothing charged: the third speed is allowed.
    tables->parseTXTData("vip.txt", tableText({tableRow(6, {{0, "1"}, {1, "0"}})}));
}

// Gives the player one level 1 card for each line-up hero and then puts these cards into battle.
// Card ids count up from kFirstCard, so the third hero's card is kFirstCard + 2.
void setLineUp() {
    MainCharacter* player = MainCharacter::getInstance();
    std::vector<uint64_t> cards;
    for (int i = 0; i < kLineUpSize; ++i) {
        msg::heroinfo info;
        info.set_qwthisid(kFirstCard + static_cast<uint64_t>(i));
        info.set_dwbaseid(static_cast<uint32_t>(kLineUpHeroes[i]));
        info.set_level(1);
        player->add_card(info);
        cards.push_back(info.qwthisid());
    }
    // The line-up holds the cards' own ids, not the heroInfo ids, so each card has to be added to
    // the player as well.
    player->set_battlecards(cards);
}

// A monster's body number, read from its assets name "warrior_<N>.xml"; the fixture rows give
// every monster its own row id as body number.
int assetsNumber(const Monster* monster) {
    // In "warrior_9201.xml" the first digit is at position 8, and atoi reads 9201 and stops at the
    // dot. A name without digits gives 0.
    const std::string& name = monster->getAssetsName();
    const size_t digits = name.find_first_of("0123456789");
    return digits == std::string::npos ? 0 : std::atoi(name.c_str() + digits);
}

// Returns "-" for a missing object or one standing on no cell, so a unit's list of cells gets an
// entry even then.
std::string keyOf(SceneObject* object) {
    Grid* grid = object ? object->getCurrentGrid() : nullptr;
    return grid ? grid->getKey() : "-";
}

}  // namespace

// Built by Grid itself, because heroOn compares this text with the keys that look took from the
// units' cells.
std::string cellKey(int column, int row) {
    return Grid::makeGridKey(column, row);
}

// The two bracketed texts stand for a missing label and for a label without its font part, so a
// failed comparison tells which it was.
std::string shownText(nak2000::NAK_ImageLabel* label) {
    if (label == nullptr) return "(no label)";
    return label->getLabel() ? label->getLabel()->getString() : "(no font)";
}

// Non-fatal checks, so one call reports every field that differs. The units are compared in order
// of appearance, and their number counts too.
void expectSameOutcome(const Outcome& expected, const Outcome& actual) {
    EXPECT_EQ(actual.win, expected.win);
    EXPECT_EQ(actual.stars, expected.stars);
    EXPECT_EQ(actual.lives, expected.lives);
    EXPECT_EQ(actual.kills, expected.kills);
    EXPECT_EQ(actual.units, expected.units);
}

// Plays one battle from setUp to tearDown. When the start fails or the end is not reached within
// kFrameLimit frames, the Outcome keeps its initial values, and the log is still written.
Outcome outcomeOf(int speedLevel, const std::function<bool(BattleRun&, int)>& start,
                  const std::string& logName) {
    BattleRun run;
    run.setUp();
    Outcome outcome;
    if (start(run, speedLevel)) {
        run.pressStart();
        if (run.runToEnd(kFrameLimit)) {
            outcome.win = run.result().win;
            outcome.stars = run.result().starLevel;
            outcome.lives = run.lives();
            for (const BattleRun::Unit& unit : run.units()) {
                // A kill is a unit that went before the end frame without costing a life. With an
                // end frame of 900, leaving at 899 counts and leaving at 900 does not; a monster
                // that took a life at the goal has goneLives above 0 and is left out.
                if (unit.goneFrame < run.endFrame() && unit.goneLives == 0) ++outcome.kills;
                // Gives texts such as "m1 9201 0": name, table id, lives taken. No frame number is
                // included, so battles of different length can still compare equal.
                outcome.units.push_back(unit.name + " " + std::to_string(unit.tableId) + " " +
                                        std::to_string(unit.goneLives));
            }
        }
    }
    run.writeLog(logName);
    run.tearDown();
    return outcome;
}

// With drawing set, the caller has already attached a view, so the director is neither ended nor
// given another size.
void BattleRun::setUp(bool drawing) {
    field_.setUp(!drawing);
    // Must come after the field's setUp, whose first call in a process loads its own heroInfo and
    // monsterInfo rows.
    loadRunTables();
    // Needed at every setUp, because the field's tearDown removes all animation assets from the
    // cache.
    for (int id : kLineUpHeroes) battletest::provideUnitAssets(id);
    for (int id : {kEnemyHero, kWeakMonster, kToughMonster}) battletest::provideUnitAssets(id);
    engine::LabelTTF::setDefaultFontFile(enginetest::kCJKFont);
    // Follows loadRunTables, so that any table read while loading already holds the run's rows.
    FubenManager::getInstance()->clearMemData();
    FubenManager::getInstance()->loadData();
    FubenManager::getInstance()->raceTimeLeft = 0;
    MainCharacter* player = MainCharacter::getInstance();
    // roleExp has a row for level 5 alone, and that row leads to kPKQuest; another level would
    // have no quest for a fight against a player.
    player->set_level(5);
    player->setUserStatus(USER_STATUS_NORMAL);
    player->lastBattleMark = 0;
    setLineUp();
    UICompomentCreater::registerController("BattleResultComponent",
                                           [] { return new ResultScreen; });
    // Without this, a run whose result screen does not appear would report the result of the run
    // before.
    lastResult = Result();

    auto* director = engine::Director::getInstance();
    if (!drawing) {
        director->setFrameSize(640, 960);
        director->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);
    }
    root_ = battletest::runScreenRoot();
    // Pairs with the release in tearDown, so root_ stays valid however the scene treats it
    // meanwhile.
    root_->retain();
}

// Ends the battle first, while its tables, assets and managers are still there, and leaves the
// field to the last, since its tearDown empties the unit managers and drains the autorelease pool.
void BattleRun::tearDown(bool drawing) {
    battletest::endModuleBattle();
    UICompomentCreater::unregisterController("BattleResultComponent");
    FubenManager::getInstance()->clearMemData();
    MainCharacter::getInstance()->set_battlecards({});
    GlobleSession::instance()->battleSpeedLevel = 1;
    // Header lines without rows: the VIP level that allows the third speed is meant for these runs
    // alone.
    Table_Manager::getInstance()->parseTXTData("vip.txt", tableText({}));
    engine::LabelTTF::setDefaultFontFile("");
    if (root_ != nullptr) root_->release();
    root_ = nullptr;
    field_.tearDown(!drawing);
}

// The start is handed on as a function, because begin has to set the seed and the speed before the
// battle is created.
bool BattleRun::startQuest(int quest, int speedLevel, long seed) {
    return begin([quest] { BattleModule::startBattle(quest); }, speedLevel, seed);
}

// The capture by value shares ownership of the opponent, so it lives at least until the start has
// run.
bool BattleRun::startAgainst(BaseUserPtr opponent, BattleType type, int speedLevel, long seed) {
    return begin([opponent, type] { BattleModule::startBattle(kOpponentQuestId, opponent, type); },
                 speedLevel, seed);
}

// A rival with two cards, 90001 and 90002, both of kEnemyHero and with the same attack and defence
// as the pkmonsterInfo rows.
BaseUserPtr BattleRun::makeOpponent() {
    auto opponent = std::make_shared<BaseUser>();
    opponent->charId = 4711;
    opponent->name = "rival";
    opponent->targetId = 900001;
    std::vector<uint64_t> lineUp;
    for (int i = 0; i < 2; ++i) {
        msg::pvp_hero_info hero;
        hero.set_qwthisid(90001 + static_cast<uint64_t>(i));
        hero.set_dwbaseid(kEnemyHero);
        hero.set_level(1);
        hero.set_attack(kEnemyAttack);
        hero.set_defence(kEnemyDefence);
        opponent->add_card(hero);
        lineUp.push_back(hero.qwthisid());
    }
    // As in setLineUp, the line-up names cards by their own ids, which were added just before.
    opponent->set_battlecards(lineUp);
    return opponent;
}

bool BattleRun::begin(const std::function<void()>& start, int speedLevel, long seed) {
    // Seeding before the start makes the battle's drand48-family numbers repeat from the first one
    // drawn; later seeding would leave those drawn during the start to chance.
    srand48(seed);
    GlobleSession::instance()->battleSpeedLevel = speedLevel;
    start();
    // Set before the first frame runs, so no drop can be counted against another budget.
    if (BattleScene* battle = scene())
        battle->getRewardDrops()->setRewardBudget({kGoldBudget, kItemBudget});
    // Allows a frame for each preload step and five to spare. These frames are counted and logged
    // too, so the battle proper does not begin at frame 1.
    frames(BattlePreload::kStepTotal + 5);
    // Asked for again, since the scene may have appeared or gone during those frames. Success
    // means that it is visible and the preload object is gone; module() is not null here because
    // scene() goes through it.
    BattleScene* battle = scene();
    return battle != nullptr && battle->isVisible() && module()->getPreload() == nullptr;
}

// Looked up at each call instead of being stored, so callers have to expect null when no battle is
// open.
BattleModule* BattleRun::module() const {
    return BattleModule::getBattleModule();
}

BattleScene* BattleRun::scene() const {
    BattleModule* current = module();
    return current ? current->getScene() : nullptr;
}

const Result& BattleRun::result() const {
    return lastResult;
}

// The note comes before the action, so the log shows a press ahead of what it causes, and shows it
// even when there is no module to take it.
void BattleRun::press(const std::string& name) {
    note("press " + name);
    if (BattleModule* current = module()) current->onWidgetTouchEnd(name);
}

void BattleRun::tapCell(int column, int row) {
    note("tap " + cellKey(column, row));
    BattleModule* current = module();
    BattleScene* battle = scene();
    if (current == nullptr || battle == nullptr) return;
    // The scene takes the scroll view's vertical offset off a touch's location.
    engine::Point point = GridManager::sharedDirector()->getGridPosition(column, row);
    // Adding the offset cancels the scene's subtraction. For a cell at y 300 and an offset of -100
    // the touch is sent at 200, and the scene arrives at 200 + 100 = 300.
    if (battle->scrollView != nullptr) point.y += battle->scrollView->getContentOffset().y;
    engine::Touch touch;
    touch.setTouchInfo(1, point.x, point.y);
    // Begin and end use the same touch at the same point with no frame between them, which makes
    // it a tap and not a drag.
    current->onTouchBeginCompoment(&touch, nullptr);
    current->onTouchEndCompoment(&touch, nullptr);
}

void BattleRun::frame() {
    // Counted before the engine runs, so that everything look notes carries the number of the
    // frame just played.
    ++frame_;
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    look();
}

void BattleRun::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

// Runs at most `limit` frames and returns false if the end is not seen by then. Once it is,
// `after` more frames are played, still logged, while endFrame_ keeps its value.
bool BattleRun::runToEnd(int limit, const std::function<void(int)>& script, int after) {
    for (int i = 0; i < limit; ++i) {
        // The script receives the number of the coming frame, but what it presses is noted under
        // the frame already done: script(101) leaves lines beginning with "f100".
        if (script) script(frame_ + 1);
        frame();
        if (endFrame_ != 0) {
            frames(after);
            return true;
        }
    }
    return false;
}

void BattleRun::note(const std::string& line) {
    log_ += "f" + std::to_string(frame_) + " " + line + "\n";
}

// Finds the record of a unit or makes one, and says through `added` which it was. The reference
// points into the vector units_, so it holds only until another unit is added.
BattleRun::Unit& BattleRun::unitFor(uint64_t id, bool monster, int tableId, int camp, bool* added) {
    auto found = byId_.find(id);
    *added = found == byId_.end();
    if (!*added) return units_[found->second];
    Unit unit;
    unit.monster = monster;
    unit.tableId = tableId;
    unit.camp = camp;
    // Monsters and heroes are numbered apart in order of appearance, giving m1, m2 and h1, h2.
    // Tests and logs use these names because the engine's ids may differ from run to run.
    unit.name = (monster ? "m" : "h") + std::to_string(monster ? ++monsters_ : ++heroes_);
    // The size before the push is the index of the new entry. An index stays right when the vector
    // grows, where a pointer would not.
    byId_[id] = units_.size();
    units_.push_back(unit);
    return units_.back();
}

// Notes what changed since the last call: first the units present, then those gone, then lives,
// drops, speed, pause and state. Missing units can be told only after both managers' lists have
// been gone through, and the state comes last so that the end line follows everything else of its
// frame.
void BattleRun::look() {
    BattleScene* battle = scene();
    std::set<uint64_t> present;
    // Without a scene the last known number is kept, so units that vanish along with the scene are
    // not charged with lost lives.
    const int livesNow = battle ? battle->lifeCount : lives_;

    auto seeUnit = [&](uint64_t id, SceneObject* object, bool monster, int tableId, int camp,
                       uint64_t hp, int kills) {
        present.insert(id);
        bool added = false;
        Unit& unit = unitFor(id, monster, tableId, camp, &added);
        const std::string cell = keyOf(object);
        if (added) {
            unit.cells.push_back(cell);
            unit.hp = hp;
            note(std::string(monster ? "birth " : "hero ") + unit.name + " " +
                 std::to_string(tableId) + " camp" + std::to_string(camp) + " " + cell +
                 " hp=" + std::to_string(hp));
            // The first sight gives one line with all starting values; steps, hits and kills are
            // differences from these and begin with the next call.
            return;
        }
        if (cell != unit.cells.back()) {
            unit.cells.push_back(cell);
            note("step " + unit.name + " " + cell);
        }
        // Compares health between two frames, so several blows within one frame give a single line
        // such as "hit m1 1000->800" and count as one hit.
        if (hp != unit.hp) {
            note("hit " + unit.name + " " + std::to_string(unit.hp) + "->" + std::to_string(hp));
            unit.hp = hp;
            ++unit.hits;
        }
        if (kills != unit.kills) {
            unit.kills = kills;
            note("kills " + unit.name + " " + std::to_string(kills));
        }
    };
    for (uint64_t id : MonsterManager::sharedDirector()->getMonsterIDList()) {
        Monster* monster = Monster::getMonsterByAttackTargetID(id);
        // An id still listed but without its object is not marked as present, so the loop over
        // byId_ below treats that unit as gone.
        if (monster == nullptr) continue;
        seeUnit(id, monster, true, assetsNumber(monster), monster->getCarmpType(), monster->getHP(),
                0);
    }
    for (uint64_t id : WarriorManager::sharedDirector()->getWarriorIDList()) {
        Warrior* hero = Warrior::getWarriorByAttackTargetID(id);
        if (hero == nullptr) continue;
        seeUnit(id, hero, false, hero->getHeroID(), hero->getCarmpType(), hero->getm_currentHP(),
                hero->getKillNum());
    }
    for (auto& [id, index] : byId_) {
        Unit& unit = units_[index];
        if (unit.gone || present.count(id) != 0) continue;
        unit.gone = true;
        unit.goneFrame = frame_;
        // The lives lost in this frame: with 20 before and 18 now, a unit that left gets 2.
        // Several units leaving in the same frame each get the full difference. A negative lives_
        // means that no number has been read yet. This must stand before lives_ is updated below.
        unit.goneLives = lives_ >= 0 ? lives_ - livesNow : 0;
    }
    // Gone units in the order they appeared, so that the log does not follow the ids.
    for (Unit& unit : units_) {
        if (unit.gone && unit.goneFrame == frame_) {
            note("gone " + unit.name + " " + unit.cells.back() + " hp=" + std::to_string(unit.hp));
        }
    }
    // Units have been marked as gone by now, even when the scene itself has disappeared; the rest
    // can be read from a scene alone.
    if (battle == nullptr) return;
    if (livesNow != lives_) {
        // The first reading is stored without a line, since it is no change.
        if (lives_ >= 0) note("lives " + std::to_string(livesNow));
        lives_ = livesNow;
    }
    RewardDrops* drops = battle->getRewardDrops();
    if (drops->getGoldDropped() != gold_ || drops->getItemsDropped() != items_) {
        gold_ = drops->getGoldDropped();
        items_ = drops->getItemsDropped();
        note("drops gold=" + std::to_string(gold_) + " items=" + std::to_string(items_));
    }
    const float speed = nak2000::NAK_TimerManager::getSpeedTimes();
    if (speed != speed_) {
        speed_ = speed;
        // A stream writes a speed of 2 as "2", where std::to_string would write "2.000000".
        std::ostringstream text;
        text << "speed " << speed;
        note(text.str());
    }
    const int paused = battle->isBattlePaused() ? 1 : 0;
    if (paused != paused_) {
        paused_ = paused;
        note("pause " + std::to_string(paused));
    }
    if (battle->battleState != state_) {
        state_ = battle->battleState;
        note("state " + std::to_string(state_));
        // Only the first arrival in the ended state sets endFrame_, which is what runToEnd
        // watches. If the result screen has not been shown by then, the line has shown=0 and the
        // values left by setUp.
        if (state_ == BattleScene::kStateEnded && endFrame_ == 0) {
            endFrame_ = frame_;
            const Result& block = lastResult;
            note("end shown=" + std::to_string(block.shown) + " win=" + std::to_string(block.win) +
                 " stars=" + std::to_string(block.starLevel) +
                 " type=" + std::to_string(block.battleType) +
                 " killer=" + std::to_string(block.killMostHeroId) +
                 " lives=" + std::to_string(battle->lifeCount));
        }
    }
}

// Puts the log beside the test program and replaces an earlier file of that name, so runs whose
// logs are to be compared need different names.
std::string BattleRun::writeLog(const std::string& name) const {
    const std::string path = enginetest::programFolder() + name;
    std::ofstream(path, std::ios::binary) << log_;
    return path;
}

// Null for an unknown name. The pointer leads into units_ and may dangle once a later frame adds a
// unit, so it should be fetched again after running frames.
const BattleRun::Unit* BattleRun::unit(const std::string& name) const {
    for (const Unit& each : units_) {
        if (each.name == name) return &each;
    }
    return nullptr;
}

// Goes by the cell seen in the last frame, so a hero placed since then is not found until another
// frame has run. Heroes of either camp count; with several on the cell the earliest seen is
// returned, and with none an empty string.
std::string BattleRun::heroOn(int column, int row) const {
    const std::string key = cellKey(column, row);
    for (const Unit& each : units_) {
        if (!each.monster && !each.gone && each.cells.back() == key) return each.name;
    }
    return "";
}

}  // namespace battlerun
