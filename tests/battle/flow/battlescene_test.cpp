// The battle scene on the shared field: the set-up by battle type (move steps, skip button,
// name panel, lives), a quest without its row refused, the start accepted only before the
// fight, pause by reasons, the speed levels, the race time, the two tower-defence end
// conditions, the star levels of the tables and what a stopped battle leaves behind.
#include "battle/flow/battlescene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/bgmmanager.h"
#include "battle/flow/battledatareport.h"
#include "battle/flow/battleui.h"
#include "battle/flow/monsterwavecreater.h"
#include "battle/flow/rewarddrops.h"
#include "battle/units/battleproperty.h"
#include "battle/units/monstermanager.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warriormanager.h"
#include "battlefield.h"
#include "config/table_manager.h"
#include "engine/font_fixture.h"
#include "engine/render/sprite.h"
#include "engine/text/labelbmfont.h"
#include "engine/text/labelttf.h"
#include "layouts/UI_battle.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/timers/nak_timermanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "net/recordingsender.h"
#include "scene_fixture.h"

namespace {

using battletest::tableRow;
using battletest::tableText;
using nak2000::NAK_Timer;
using nak2000::NAK_TimerManager;

// Each test builds a battle scene through the shared fixture, drives it by direct calls or by
// advancing ticks and frames, and then reads back the scene's fields, its layout and the managers.
// The fixture owns one scene at a time through scene_, which has to be dropped before the next one
// is set up. Much of the state under test lives in singletons and static timer settings that
// outlast a scene, so the set-up resets some of it and single tests clean up the rest. Values that
// a battle reads while it is being built are written before the scene is created.
constexpr int kQuest = 7301;       // a level of its section, no waves
constexpr int kQuestNoRow = 7309;  // listed by the section, no questMapConfig row

// questId, name, kind, ... column 22 the wave mode.
std::string questRow(int id, int waveMode) {
    return tableRow(27, {{0, std::to_string(id)},
                         {1, "q"},
                         {2, "1"},
                         {11, "field"},
                         {22, std::to_string(waveMode)}});
}

class BattleSceneTest : public battletest::BattleField {
protected:
    void SetUp() override {
        // The field is set up first and taken down last, so a scene exists only while its field
        // does.
        BattleField::SetUp();
        engine::LabelTTF::setDefaultFontFile(enginetest::kCJKFont);
        Table_Manager* tables = Table_Manager::getInstance();
        // The rows are parsed before loadData() below, so the level data is loaded with this
        // test's quest and section in place.
        tables->parseTXTData("questMapConfig.txt", tableText({questRow(kQuest, 0)}));
        tables->parseTXTData(
            "questSectionConfig.txt",
            tableText({tableRow(
                7,
                {{0, "73"}, {1, "s"}, {2, "1"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "7301:7309"}})}));
        FubenManager::getInstance()->clearMemData();
        FubenManager::getInstance()->loadData();
        // raceTimeLeft and lastBattleMark sit in singletons and some tests change them without
        // restoring them. Clearing them here keeps a race clock or a weakened level from reaching
        // the next test.
        FubenManager::getInstance()->raceTimeLeft = 0;
        MainCharacter::getInstance()->lastBattleMark = 0;
    }
    void TearDown() override {
        dropScene();
        FubenManager::getInstance()->clearMemData();
        BattleField::TearDown();
        engine::LabelTTF::setDefaultFontFile("");
    }
    // A scene set up for the quest and type, kept by the test.
    BattleScene* setUpScene(BattleType type, int passedStars = 0, int quest = kQuest,
                            BaseUserPtr enemy = nullptr) {
        // holdScene stores the new scene in scene_, which layout() and dropScene() rely on
        // afterwards.
        return battletest::holdScene(scene_, scene(), quest, type, passedStars, std::move(enemy));
    }
    // Looping tests call this at the end of each round and TearDown calls it again, so it must
    // accept a scene that is already dropped or was never set up.
    void dropScene() { battletest::dropScene(scene_); }
    // Dereferences scene_ and battleUI unchecked: call it only after setUpScene() and before
    // dropScene().
    UI_battle* layout() const { return scene_->battleUI->getBattleLayout(); }
    // Walks the global timer list and counts battle timers alone, so a running bullet timer or one
    // of another type does not disturb the checks for zero.
    static int battleTimerCount() {
        int count = 0;
        for (NAK_Timer* timer : NAK_Timer::getTimerList()) {
            if (timer->getType() == BattleScene::kTimerTypeBattle) ++count;
        }
        return count;
    }

    BattleScene* scene_ = nullptr;
};

// The set-up table by type: move steps, whether the step counter shows, the skip button with
// three stars held and where it stands.
struct TypeCase {
    BattleType type;
    int moveSteps;
    bool stepsShown;
    bool skipShown;
    // Compared only when skipShown is true; the zeros in the other rows are fillers.
    float skipX, skipY;
};

TEST_F(BattleSceneTest, TheSetUpFollowsTheBattleType) {
    // The counter's visibility follows the type, not the number: a new tower shows it with 0
    // steps, while a dungeon battle has 1000 steps and hides it.
    const TypeCase cases[] = {
        {kPlayerDuelBattle, 0, false, false, 0, 0},  {kCampWarBattle, 0, false, false, 0, 0},
        {kArenaBattle, 0, false, false, 0, 0},       {kGuildRobberyBattle, 0, false, false, 0, 0},
        {kRuneDungeonBattle, 30, true, false, 0, 0}, {kNewTowerBattle, 0, true, false, 0, 0},
        {kMoveStepBattle, 3, true, true, 50, 143},   {kConfiguredPKBattle, 0, false, true, 45, 28},
        {kGuildBossBattle, 0, false, true, 45, 28},  {kDungeonBattle, 1000, false, true, 45, 28},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.type);
        // Three stars are passed for each type, so a hidden skip button in the first six rows is
        // due to the type and not to missing stars.
        BattleScene* scene = setUpScene(c.type, 3);
        ASSERT_NE(layout(), nullptr);
        EXPECT_EQ(scene->battleState, BattleScene::kStateReady);
        EXPECT_EQ(scene->moveSteps, c.moveSteps);
        EXPECT_EQ(layout()->getMc_move()->isVisible(), c.stepsShown);
        EXPECT_EQ(layout()->getBtn_skip()->isVisible(), c.skipShown);
        if (c.skipShown) {
            EXPECT_FLOAT_EQ(layout()->getBtn_skip()->getPosition().x, c.skipX);
            EXPECT_FLOAT_EQ(layout()->getBtn_skip()->getPosition().y, c.skipY);
        }
        // Holds for all the listed types, with or without a life label. The new tower has 10 here
        // as well because no bonus lives are set.
        EXPECT_EQ(scene->lifeCount, 10);
        // The life label exists in tower defence only.
        EXPECT_EQ(scene->lifeLabel != nullptr, isTDBattle(c.type));
        // Without this the next round would overwrite scene_ while the old scene is still held.
        dropScene();
    }
}

TEST_F(BattleSceneTest, TwoStarsHeldHideTheSkipButton) {
    // The same type shows the button with three stars in the table above, so the star count alone
    // makes the difference.
    setUpScene(kDungeonBattle, 2);
    EXPECT_FALSE(layout()->getBtn_skip()->isVisible());
}

TEST_F(BattleSceneTest, CampWarAndArenaShowTheOpponentsNameTwice) {
    auto enemy = std::make_shared<BaseUser>();
    enemy->name = "rival";
    setUpScene(kArenaBattle, 0, kQuest, enemy);
    ASSERT_NE(layout()->getMc_name(), nullptr);
    EXPECT_TRUE(layout()->getMc_name()->isVisible());
    EXPECT_EQ(layout()->getMc_name()->getTxt_name_0()->getString(), "rival");
    EXPECT_EQ(layout()->getMc_name()->getTxt_name_1()->getString(), "rival");
}

TEST_F(BattleSceneTest, BonusLivesAndStepsOfANewTowerFloor) {
    // The pointer leads into the message held by FubenManager. It is filled before the set-up,
    // because the scene takes its steps and lives from it while being built.
    msg::tower_add_cell* bonus = FubenManager::getInstance()->getNewFuWenData().mutable_addattr();
    bonus->set_movenum(4);
    bonus->set_hpnum(12);
    bonus->set_defsub(50);
    BattleScene* scene = setUpScene(kNewTowerBattle);
    EXPECT_EQ(scene->moveSteps, 4);
    // The bonus replaces the usual count instead of adding to it: 12 lives, not 10 + 12 = 22.
    EXPECT_EQ(scene->lifeCount, 12);
    EXPECT_EQ(scene->lifeLabel->getString(), "12");
    // 50 x 100 / (50 + 100) = 33, integer division.
    EXPECT_EQ(BattleProperty::getInstance()->getPropert(kCarmpTypeMonster,
                                                        BattleProperty::kMonsterHPRate),
              -33);
    // A win writes back what is left for the next floor.
    scene->moveSteps = 2;
    scene->lifeCount = 7;
    // Copies moveSteps and lifeCount into the same message, so the pointer taken at the top sees 2
    // and 7 in place of 4 and 12.
    scene->modifyNewFuWenData();
    EXPECT_EQ(bonus->movenum(), 2u);
    EXPECT_EQ(bonus->hpnum(), 7u);
    // The message outlives the scene; left filled, it could hand 2 steps and 7 lives to a later
    // new-tower battle.
    FubenManager::getInstance()->getNewFuWenData().clear_addattr();
}

TEST_F(BattleSceneTest, AQuestWithoutItsRowBuildsNoBattle) {
    // Created directly instead of through setUpScene(), because the return value of initBattle()
    // is what is tested.
    BattleScene* scene = BattleScene::create();
    EXPECT_FALSE(scene->initBattle(kQuestNoRow, kDungeonBattle, 0, nullptr));
    // The refusal leaves no UI behind, so a caller has to check the result before touching
    // battleUI.
    EXPECT_EQ(scene->battleUI, nullptr);
}

TEST_F(BattleSceneTest, TheStartIsAcceptedBeforeTheFightOnly) {
    BattleScene* scene = setUpScene(kDungeonBattle);
    scene->startBattle();
    EXPECT_EQ(scene->battleState, BattleScene::kStateFighting);
    const uint64_t report = scene->getDataReport()->getReportTimerId();
    EXPECT_NE(report, 0u);
    scene->startBattle();  // a second start changes nothing
    // An unchanged id shows that the second call did not replace the report timer.
    EXPECT_EQ(scene->getDataReport()->getReportTimerId(), report);
    scene->stopBattle();
    // Ended is final: a start after the stop neither returns to fighting nor makes new battle
    // timers.
    scene->startBattle();
    EXPECT_EQ(scene->battleState, BattleScene::kStateEnded);
    EXPECT_EQ(battleTimerCount(), 0);
}

TEST_F(BattleSceneTest, ThePauseHoldsWhileAnyReasonIsLeft) {
    BattleScene* scene = setUpScene(kDungeonBattle);
    int fired = 0;
    // Stands on the stack while the timer holds its address, so the timer has to be removed before
    // the test returns.
    struct Counter : engine::Ref {
        int* fired = nullptr;
        void onTimer(uint64_t) { ++*fired; }
    } counter;
    counter.fired = &fired;
    NAK_Timer* timer = NAK_Timer::createBattleTimer(1, 0);
    // The cast is needed because C++ converts a member pointer implicitly from base to derived,
    // not the other way round.
    timer->setOnTimerHandle(&counter, static_cast<nak2000::SEL_TimerHandler>(&Counter::onTimer));
    timer->start();

    // This sets the player's reason and the next line adds the dialogue's. Each reason is cleared
    // by its own call, and the timers run again when none is left.
    scene->setBattlePause(true);
    scene->setBattlePauseStatus(true, BattleScene::kPauseDialogue);
    ticks(5);
    EXPECT_EQ(fired, 0);
    scene->setBattlePause(false);  // the dialogue still holds the battle
    EXPECT_TRUE(scene->isBattlePaused());
    EXPECT_TRUE(NAK_TimerManager::isTimerPause(BattleScene::kTimerTypeBattle));
    ticks(5);
    EXPECT_EQ(fired, 0);
    scene->setBattlePauseStatus(false, BattleScene::kPauseDialogue);
    EXPECT_FALSE(scene->isBattlePaused());
    // Pausing is kept per timer type, so the bullet timers are checked apart from the battle
    // timers.
    EXPECT_FALSE(NAK_TimerManager::isTimerPause(BattleScene::kTimerTypeBullet));
    ticks(5);
    EXPECT_GT(fired, 0);
    NAK_Timer::removeTimerByID(timer->getTimerID());
}

TEST_F(BattleSceneTest, SpeedLevelsAndTheirMultipliers) {
    BattleScene* scene = setUpScene(kDungeonBattle);
    // The multiplier is static and shared by all battles, so the test starts from a known value.
    NAK_TimerManager::setSpeedTimes(1);
    scene->setBattleSpeed(1);
    EXPECT_EQ(scene->speedLevel, 1);
    EXPECT_FLOAT_EQ(NAK_TimerManager::getSpeedTimes(), 2);
    // Level and multiplier can differ: after this call the level is 0 while the timers still run
    // at 2.
    scene->setBattleSpeed(0);  // level 0 keeps the multiplier
    EXPECT_EQ(scene->speedLevel, 0);
    EXPECT_FLOAT_EQ(NAK_TimerManager::getSpeedTimes(), 2);
    // Above 1 without a VIP level: refused, the level stays.
    ASSERT_LE(MainCharacter::getInstance()->getCurrentVipLevel(), 0);
    scene->setBattleSpeed(2);
    EXPECT_EQ(scene->speedLevel, 0);
    scene->setBattleSpeed(-1);
    EXPECT_EQ(scene->speedLevel, 0);
    scene->stopBattle();
    // Stopping restores the shared multiplier, which was still 2 at level 0; otherwise the next
    // battle would start at double speed.
    EXPECT_FLOAT_EQ(NAK_TimerManager::getSpeedTimes(), 1);
}

TEST_F(BattleSceneTest, TheRaceTimeLosesASecondEveryTwoSystemSeconds) {
    FubenManager::getInstance()->raceTimeLeft = 5;
    BattleScene* scene = setUpScene(kDungeonBattle);
    scene->startBattle();
    ASSERT_NE(scene->raceTimerId, 0u);
    // The timer's first run starts its clock: run n is tick n - 1.
    ticks(2 * 60);
    // Two seconds are 120 ticks, but the first run only starts the clock, so the first second is
    // lost on tick 121.
    EXPECT_EQ(FubenManager::getInstance()->raceTimeLeft, 5);
    ticks(1);
    EXPECT_EQ(FubenManager::getInstance()->raceTimeLeft, 4);
    // 600 ticks are five more periods while 4 seconds are left: four periods reach 0 and the fifth
    // must not give -1.
    ticks(2 * 60 * 5);
    EXPECT_EQ(FubenManager::getInstance()->raceTimeLeft, 0);  // never below 0
}

TEST_F(BattleSceneTest, AFieldWithoutMonstersAfterTheLastBirthIsAWin) {
    BattleScene* scene = setUpScene(kDungeonBattle);
    scene->startBattle();
    uint64_t monster = addMonster(battletest::kMonsterPlain, 1, 1);
    ASSERT_NE(monster, 0u);
    // Called with the monster already on the field, as the win check runs from here on and would
    // take an empty field for a win.
    scene->onBornMonsterComplete();
    ticks(200);
    EXPECT_EQ(scene->battleState, BattleScene::kStateFighting);
    MonsterManager::sharedDirector()->removeMonster(monster);
    // The check comes every 60 ticks, so 61 ticks include one wherever the interval stands.
    ticks(61);
    EXPECT_EQ(scene->battleState, BattleScene::kStateEnded);
    EXPECT_EQ(battleTimerCount(), 0);
}

TEST_F(BattleSceneTest, MonstersAtTheGoalTakeLivesUntilTheBattleIsLost) {
    BattleScene* scene = setUpScene(kDungeonBattle);
    scene->startBattle();
    // Chosen so that the first boss leaves 4 - 3 = 1 life and the second goes past zero, 1 - 3 =
    // -2, which shows that the loss does not need exactly 0.
    scene->lifeCount = 4;
    uint64_t boss = addMonster(battletest::kMonsterBoss, 1, 1);  // takes 3 lives
    scene->onMonsterMoveEnd(boss);
    EXPECT_EQ(scene->lifeCount, 1);
    EXPECT_EQ(scene->lifeLabel->getString(), "1");
    EXPECT_EQ(scene->battleState, BattleScene::kStateFighting);
    boss = addMonster(battletest::kMonsterBoss, 1, 2);
    scene->onMonsterMoveEnd(boss);
    EXPECT_EQ(scene->lifeCount, -2);
    EXPECT_EQ(scene->lifeLabel->getString(), "1");  // a negative count is not shown
    EXPECT_EQ(scene->battleState, BattleScene::kStateEnded);
    // A second end in the same tick changes nothing.
    scene->onBattleEnd(true, false);
    EXPECT_EQ(scene->battleState, BattleScene::kStateEnded);
    EXPECT_TRUE(MonsterManager::sharedDirector()->getMonsterIDList().empty());
}

TEST_F(BattleSceneTest, TowerDefenceStarsByLivesLeft) {
    BattleScene* scene = setUpScene(kDungeonBattle);
    // lives, type, stars: the table of lives and the bonus lives of a new-tower floor.
    const int cases[][3] = {{10, 4, 4}, {9, 4, 3},  {8, 4, 3},  {7, 4, 2},  {4, 4, 2},
                            {3, 4, 1},  {1, 4, 1},  {0, 4, 0},  {-1, 4, 0}, {12, 4, 0},
                            {12, 8, 4}, {11, 8, 4}, {10, 8, 4}, {9, 8, 3},  {0, 8, 0}};
    for (const auto& c : cases) {
        scene->lifeCount = c[0];
        // The types are cast from plain numbers, so renumbering BattleType would silently change
        // which type a row tests. Type 4 gives full stars at exactly 10 lives and 0 for 12, while
        // type 8 takes 10 or more as full.
        scene->battleType = static_cast<BattleType>(c[1]);
        EXPECT_EQ(scene->getBattleWinStarLevel(), c[2]) << c[0] << " lives, type " << c[1];
    }
}

TEST_F(BattleSceneTest, CloseCombatStarsByHeroesLost) {
    BattleScene* scene = setUpScene(kConfiguredPKBattle);
    // placed, dead, stars
    const int cases[][3] = {{5, 0, 4}, {5, 1, 2}, {5, 2, 2}, {5, 3, 1}, {5, 5, 1},
                            {0, 0, 1}, {3, 1, 2}, {3, 2, 1}, {1, 1, 1}};
    for (const auto& c : cases) {
        // No loss gives 4 stars. Otherwise the share of dead heroes decides: 2 of 5 and 1 of 3
        // give 2 stars, 3 of 5 and 2 of 3 give 1. With nobody placed the level is 1, not 4.
        scene->ownPlacedCount = c[0];
        scene->ownDeadCount = c[1];
        EXPECT_EQ(scene->getBattleWinStarLevel(), c[2]) << c[1] << " of " << c[0] << " lost";
    }
}

TEST_F(BattleSceneTest, ALostLevelWeakensItsMonsters) {
    // Set before the scene is built, since the set-up compares the mark with the quest and lowers
    // the monsters' HP rate by 10.
    MainCharacter::getInstance()->lastBattleMark = kQuest;
    setUpScene(kDungeonBattle);
    EXPECT_EQ(BattleProperty::getInstance()->getPropert(kCarmpTypeMonster,
                                                        BattleProperty::kMonsterHPRate),
              -10);
}

TEST_F(BattleSceneTest, AStoppedBattleLeavesNoBattleTimerAndNoUnit) {
    BattleScene* scene = setUpScene(kDungeonBattle);
    scene->startBattle();
    addMonster(battletest::kMonsterPlain, 1, 1);
    addHero(battletest::kHeroPlain, kCarmpTypePlayer, 2, 2);
    scene->onBornMonsterComplete();
    scene->setBattleSpeed(1);
    // Proves that timers were running, so the zero after the stop means something.
    ASSERT_GT(battleTimerCount(), 0);
    scene->stopBattle();
    EXPECT_TRUE(scene->isBattleEnd());
    EXPECT_EQ(battleTimerCount(), 0);
    EXPECT_FLOAT_EQ(NAK_TimerManager::getSpeedTimes(), 1);
    EXPECT_EQ(scene->waveCreater, nullptr);
    EXPECT_TRUE(MonsterManager::sharedDirector()->getMonsterIDList().empty());
    EXPECT_TRUE(WarriorManager::sharedDirector()->getWarriorIDList().empty());
}

}  // namespace

namespace {

TEST_F(BattleSceneTest, CloseCombatEndsWhenOneSideIsGone) {
    // A win when no enemy is left, a loss when the player's side is gone.
    for (bool enemyGoes : {true, false}) {
        SCOPED_TRACE(enemyGoes ? "enemy gone" : "own side gone");
        BattleScene* scene = setUpScene(kConfiguredPKBattle);
        scene->startBattle();
        uint64_t own = addHero(battletest::kHeroPlain, kCarmpTypePlayer, 1, 1, 3);
        uint64_t enemy = addHero(battletest::kHeroPlain, kCarmpTypeEnemyHero, 3, 7, 3);
        // Starts the check of both sides, so it comes after both heroes stand; a side not yet
        // placed would count as gone.
        scene->checkSurplusPKWarrior();
        ticks(130);
        EXPECT_EQ(scene->battleState, BattleScene::kStateFighting);
        WarriorManager::sharedDirector()->removeWarrior(enemyGoes ? enemy : own);
        // Removals are queued; flushing makes this one take effect before the next check runs.
        AttackTarget::flushPendingRemovals();
        ticks(61);
        EXPECT_EQ(scene->battleState, BattleScene::kStateEnded);
        dropScene();
        // The hero registry's list is empty now, but the units stand on the field's node.
        for (uint64_t id : {own, enemy}) {
            // The hero removed in this round may be gone already, so the lookup can give null. The
            // survivor has to go, or it would stand on its cell in the next round.
            if (Warrior* hero = Warrior::getWarriorByAttackTargetID(id))
                AttackTarget::removeAttackTargetNode(id, hero);
        }
        AttackTarget::flushPendingRemovals();
    }
}

TEST_F(BattleSceneTest, APauseDuringTheCountDownLeavesItsBeepsRunning) {
    BattleScene* scene = setUpScene(kDungeonBattle);
    BGMManager* music = BGMManager::getInstance();
    scene->playBattleStartAnim();
    EXPECT_EQ(music->getCountDown(), 2);  // the first beep has sounded
    scene->setBattlePause(true);
    // 60 frames make the second and five are margin, so exactly one more beep falls in this span.
    frames(65);  // one interval of 1 s at speed level 1
    EXPECT_EQ(music->getCountDown(), 1);
    // The battle timers are held at the same moment, so the beeps cannot depend on them.
    EXPECT_TRUE(NAK_TimerManager::isTimerPause(BattleScene::kTimerTypeBattle));
    frames(200);
    EXPECT_EQ(music->getMemberSoundID(), -1);  // 12, 12, 12, then 14, then done
}

}  // namespace

namespace {

std::string shown(nak2000::NAK_ImageLabel* label) {
    if (label == nullptr) return "(no label)";
    return label->getLabel() ? label->getLabel()->getString() : "(no font)";
}

TEST_F(BattleSceneTest, TwoSecondsAfterAWinTheCountersShowTheWholeBudget) {
    BattleScene* scene = setUpScene(kDungeonBattle);
    scene->startBattle();
    scene->getRewardDrops()->setRewardBudget({30, 2});
    scene->onBattleEnd(true, false);
    // After about one second the counter must still stand at 0; the 70 frames that follow bring
    // the total to 130, past the 120 of two seconds.
    frames(60);
    EXPECT_EQ(shown(layout()->getTxt_drop_gold()), "0");
    frames(70);
    EXPECT_EQ(shown(layout()->getTxt_drop_gold()), "30");
    EXPECT_EQ(shown(layout()->getTxt_drop_item()), "2");
}

}  // namespace

namespace {

int dropsOnTheGround(RewardDrops* drops) {
    int count = 0;
    // Gold and items lie in separate batch nodes; a batch that does not exist counts as 0.
    for (engine::SpriteBatchNode* batch : {drops->getGoldDropBatch(), drops->getItemDropBatch()})
        count += batch ? static_cast<int>(batch->getChildrenCount()) : 0;
    return count;
}

TEST_F(BattleSceneTest, ATouchOnADropPicksEveryDropUp) {
    BattleScene* scene = setUpScene(kDungeonBattle);
    scene->startBattle();
    RewardDrops* drops = scene->getRewardDrops();
    drops->createNpcDeathReward(engine::Point(300, 300), RewardDrops::kGoldKind);
    drops->createNpcDeathReward(engine::Point(100, 600), RewardDrops::kItemKind);
    ASSERT_EQ(dropsOnTheGround(drops), 2);
    // Touches are tested against the points where the drops come to rest, so the fall has to be
    // over first.
    frames(90);  // the drops have fallen to their points
    scene->onTouchBeganBattleScene(engine::Point(500, 100));  // on no drop
    EXPECT_EQ(dropsOnTheGround(drops), 2);
    // Hits the gold alone, yet the item at (100, 600) is picked up too.
    scene->onTouchBeganBattleScene(engine::Point(300, 300));
    EXPECT_EQ(dropsOnTheGround(drops), 0);
}

}  // namespace

namespace {

// The guild robbery's result message as protobuf puts it on the wire: field 1 (the stars) and
// field 2 (the target), both varints.
std::vector<uint8_t> fightResultBytes(uint32_t stars, uint64_t target) {
    // 0x08 and 0x10 are the field numbers shifted left by three, with wire type 0. The stars take
    // one byte, which holds for values below 128. A loss expects 0x08 0x00, so the zero has to be
    // written out and not left away.
    std::vector<uint8_t> bytes = {0x08, static_cast<uint8_t>(stars), 0x10};
    do {
        uint8_t low = target & 0x7f;
        // Shifted before the test, so the high bit is set only if more bytes follow. 300 gives
        // 0x2c with 2 left, so 0xac, then 0x02. The do loop writes one byte even for a target of
        // 0.
        target >>= 7;
        bytes.push_back(target != 0 ? (low | 0x80) : low);
    } while (target != 0);
    return bytes;
}

bool holds(const std::vector<uint8_t>& carrier, const std::vector<uint8_t>& part) {
    // Looks for the bytes as one unbroken run, since the result is wrapped inside a larger carrier
    // message.
    return std::search(carrier.begin(), carrier.end(), part.begin(), part.end()) != carrier.end();
}

TEST_F(BattleSceneTest, AGuildRobberySendsItsResultWonOrLost) {
    testsupport::RecordingSender sender;
    // Installed globally by address while the sender is a local, so it is uninstalled at the end
    // of the test.
    GatewaySender::install(&sender);
    auto enemy = std::make_shared<BaseUser>();
    enemy->targetId = 300;  // two bytes as a varint: 0xac 0x02
    // A win with no hero lost is 4 stars; a loss sends 0.
    for (bool win : {true, false}) {
        // Empties the record, so the loss round cannot pass on a message from the win round.
        sender.sent.clear();
        BattleScene* scene = setUpScene(kGuildRobberyBattle, 0, kQuest, enemy);
        scene->startBattle();
        scene->ownPlacedCount = 5;
        scene->onBattleEnd(win, false);
        const std::vector<uint8_t> expected = fightResultBytes(win ? 4 : 0, 300);
        bool found = false;
        // Other messages may be sent during the battle, so one matching carrier is enough.
        for (const auto& carrier : sender.sent) found = found || holds(carrier, expected);
        EXPECT_TRUE(found) << (win ? "win" : "loss");
        dropScene();
    }
    GatewaySender::install(nullptr);
}

}  // namespace
