// The battle scene's first battle, quest 9999: the script of its five dialogues. Nine monsters
// walk in and wait (dialogue 50), the staged hero flashes in and the screen shakes
// (dialogue 51), the fight starts; a while later the hero's skills wake (dialogue 52), the boss
// comes down with a second shake (dialogue 53) and walks its fixed road; once a monster has
// passed a hero the player is shown how to move one (dialogue 54), and the battle ends by the
// ordinary rules.

#include <cstdlib>
#include <string>
#include <vector>

#include "battle/flow/battlescene.h"
#include "battle/flow/battlescenetimers.h"
#include "battle/flow/monsterroads.h"
#include "battle/map/grid.h"
#include "battle/units/monster.h"
#include "battle/units/monstermanager.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warrior.h"
#include "battle/units/warriormanager.h"
#include "config/table_manager.h"
#include "engine/actions/callfunc.h"
#include "engine/actions/easeaction.h"
#include "engine/actions/moveby.h"
#include "engine/actions/sequence.h"
#include "engine/base/log.h"
#include "manager/features/guidemanager.h"
#include "ui/uiutils.h"

using battlescene::removeBattleTimer;
using battlescene::startBattleTimer;

namespace {

// The script's fixed data. Cell keys are those of the grid ("column_row", rows from the
// bottom).
constexpr int kMonsterRow = 10;
// Nine cells, columns 1 to 3 by rows 5 to 7. Each one gets a monster, and the number actually
// created is what the script later waits for.
constexpr const char* kMonsterCells = "1_5,2_5,3_5,1_6,2_6,3_6,1_7,2_7,3_7";
constexpr int kBossRow = 2;
constexpr const char* kBossCell = "2_8";
// Consecutive cells are direct neighbours: down column 2 from row 7 to row 4, across to column 1,
// down to row 0 and back to column 2. This road is given to the boss as it stands, without a path
// search.
constexpr const char* kBossRoad = "2_7,2_6,2_5,2_4,1_4,1_3,1_2,1_1,1_0,2_0";
// In the order shake() reads it: duration 1, strength 30 on both axes, count 5. The boss's shake
// differs only in its duration of 3.
constexpr const char* kHeroEntranceShake = "1,30,30,5";
constexpr const char* kBossEntranceShake = "3,30,30,5";
constexpr int kScriptDelay = 360;
constexpr int kBackCheckInterval = 240;
constexpr int kBackDistance = 106;
constexpr float kMonsterEntranceSeconds = 4.0f;
constexpr float kBossEntranceSeconds = 1.0f;
constexpr float kBossEaseRate = 5.0f;
constexpr float kHeroFlashValue = 2.0f;

// The numbers are the dialogue ids handed to showBattleDialog and matched again in
// onFirstBattleDialogEnd, so they must stay in step with the dialogue data.
enum Dialogue {
    kMonstersArrived = 50,
    kHeroArrived = 51,
    kSkillsWake = 52,
    kBossArrived = 53,
    kMonsterPassed = 54,
};

// A shake "duration,strength x,strength y,count" run with the given type.
void shake(BattleScene* scene, const char* text, BattleScene::BattleSceneShakeType type) {
    std::vector<std::string> parts;
    splitStr(text, ",", parts);
    // A text without exactly four parts gives no shake at all.
    if (parts.size() != 4) return;
    scene->shakeBattleScene(
        std::strtof(parts[0].c_str(), nullptr), std::strtof(parts[1].c_str(), nullptr),
        std::strtof(parts[2].c_str(), nullptr), std::atoi(parts[3].c_str()), type);
}

float cellHeight() {
    return static_cast<float>(Grid::getGridHeight());
}

}  // namespace

// Places the waiting monsters and lets them come down onto their cells. Only monsters that were
// really created are counted, so a missing cell does not keep the script waiting for an arrival
// that cannot happen. Their ids are kept for the change of layer after the first dialogue.
void BattleScene::addFirstBattleMonster() {
    const Table_monsterInfo* row = Table_Manager::getInstance()->getTable_monsterInfo(kMonsterRow);
    if (row == nullptr) {
        engine::log("BattleScene: the first battle has no monster row %d", kMonsterRow);
        return;
    }
    tutorialMonsterCount = 0;
    std::vector<std::string> keys;
    splitStr(kMonsterCells, ",", keys);
    for (const std::string& key : keys) {
        Grid* cell = GridManager::sharedDirector()->getGridByKey(key);
        if (cell == nullptr) continue;
        Monster* monster = MonsterManager::sharedDirector()->createMonster(row);
        if (monster == nullptr) continue;
        ++tutorialMonsterCount;
        tutorialMonsterIds.push_back(monster->getAttackTargetID());
        monster->setOnMonsterMoveEndHandler(
            this, static_cast<SEL_MonsterMoveEndHandler>(&BattleScene::onMonsterMoveEnd));
        monster->setOnMonsterDeadHandler(
            this, static_cast<SEL_MonsterDeadHandler>(&BattleScene::onMonsterDead));
        addAboveObject(monster);
        engine::Point centre = GridManager::sharedDirector()->getGridPosition(cell->getColIndex(),
                                                                              cell->getRowIndex());
        // Starts three cells above the target and moves down by the same amount, so the monster
        // ends on the cell's centre. With a cell height of 100 and a centre at y 550 it starts at
        // 850 and travels -300 in 4 seconds.
        monster->locateToPoint(engine::Point(centre.x, centre.y + 3 * cellHeight()));
        monster->runAction(engine::Sequence::create(
            {engine::MoveBy::create(kMonsterEntranceSeconds, engine::Point(0, -3 * cellHeight())),
             engine::CallFunc::create(
                 this, static_cast<engine::SelCallFunc>(&BattleScene::addFirstBattleMonsterOK))}));
    }
}

// Called once by each monster when its entrance ends. Only the call that brings the counter up to
// the number created opens the dialogue, so it appears once and after the last arrival.
void BattleScene::addFirstBattleMonsterOK() {
    ++tutorialMonstersArrived;
    if (tutorialMonstersArrived == tutorialMonsterCount) showBattleDialog(kMonstersArrived);
}

void BattleScene::moveFirstBattleMonsterToWarrior() {
    SceneSpriteManager* layers = SceneSpriteManager::sharedDirector();
    for (uint64_t id : tutorialMonsterIds) {
        Monster* monster = Monster::getMonsterByAttackTargetID(id);
        if (monster == nullptr) continue;
        // From the layer above the units into the depth-sorted objects.
        // Its own animations keep running (no clean-up).
        monster->retain();
        monster->removeFromParentAndCleanup(false);
        layers->addSceneObject(monster);
        monster->release();
        monster->runAction(engine::Sequence::create(
            {engine::MoveBy::create(0, engine::Point(0, 0)),
             engine::CallFunc::create(this,
                                      static_cast<engine::SelCallFunc>(
                                          &BattleScene::onFirstBattleMonsterMoveToWarrior))}));
    }
}

// The same counting as for the arrivals: the hero is staged by the last of these calls, once the
// monsters have all changed layer.
void BattleScene::onFirstBattleMonsterMoveToWarrior() {
    ++tutorialMonstersAtHero;
    if (tutorialMonstersAtHero == tutorialMonsterCount) addFirstBattleWarrior();
}

// Places the line-up in the ordinary way, then takes the staged hero and plays its entrance. The
// hero must exist before getFirstBattleWarrior can find it, so the order is fixed.
void BattleScene::addFirstBattleWarrior() {
    addTDBattleWarrior();
    Warrior* hero = WarriorManager::sharedDirector()->getFirstBattleWarrior();
    if (hero == nullptr) {
        // Without the staged hero there is no entrance to wait for: on to its dialogue.
        engine::log("BattleScene: the first battle has no staged hero; its entrance is skipped");
        showBattleDialog(kHeroArrived);
        return;
    }
    // The hero neither attacks nor uses skills during its entrance. The two abilities return
    // separately: fighting in wakeUpFirstBattle, skills in firstBattleWarriorCallSkill after the
    // next dialogue.
    hero->setCanFight(false);
    hero->setCanSkill(false);
    hero->setOnWarriorFlashEnd(
        this, static_cast<Warrior::SEL_WarriorHandler>(&BattleScene::onFlashFirstBattleWarriorEnd));
    // The final position is read before the hero is put at y 0, as it is the goal of the flash.
    const engine::Point position = hero->getPosition();
    hero->setPosition(engine::Point(position.x, 0));
    hero->flash(position, kHeroFlashValue);
    // A flash that does not start (no cell at the position) never ends: go on at once.
    if (!hero->isFlash()) onFlashFirstBattleWarriorEnd(hero->getAttackTargetID());
}

// Reached either as the handler of the flash or directly from addFirstBattleWarrior when no flash
// started. The shake's type tells the scene which entrance it belongs to.
void BattleScene::onFlashFirstBattleWarriorEnd(uint64_t) {
    shake(this, kHeroEntranceShake, kShakeHeroEntrance);
}

// The fight proper begins here: the hero may attack, and the monsters, which have been waiting on
// their cells, get their roads.
void BattleScene::wakeUpFirstBattle() {
    if (Warrior* hero = WarriorManager::sharedDirector()->getFirstBattleWarrior())
        hero->setCanFight(true);
    roads_->modifyMonsterRoadPath();
}

// Uses the same timer field as firstBattleDelayAddBossMonster. The two do not overlap: the boss's
// delay starts when the dialogue shown at the end of this one has closed.
void BattleScene::firstBattleWarriorDelayCallSkill() {
    startBattleTimer(tutorialTimerId, kScriptDelay, this,
                     &BattleScene::firstBattleWarriorDelayCallSkillComplete, 1);
}

void BattleScene::firstBattleWarriorDelayCallSkillComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    // The field is cleared only if it still names the timer that fired, so a newer timer's id is
    // not lost.
    if (timerID == tutorialTimerId) tutorialTimerId = 0;
    showBattleDialog(kSkillsWake);
}

void BattleScene::firstBattleWarriorCallSkill() {
    Warrior* hero = WarriorManager::sharedDirector()->getFirstBattleWarrior();
    if (hero == nullptr) return;
    hero->setCanSkill(true);
    // From here until the boss has landed the hero is set to fight with its skills;
    // onAddFirstBattleBossMonsterOK switches this off again.
    hero->setAllwaysFightSkill(true);
}

void BattleScene::firstBattleDelayAddBossMonster() {
    startBattleTimer(tutorialTimerId, kScriptDelay, this,
                     &BattleScene::firstBattleDelayAddBossMonsterComplete, 1);
}

void BattleScene::firstBattleDelayAddBossMonsterComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    if (timerID == tutorialTimerId) tutorialTimerId = 0;
    addFirstBattleBossMonster();
}

void BattleScene::addFirstBattleBossMonster() {
    const Table_monsterInfo* row = Table_Manager::getInstance()->getTable_monsterInfo(kBossRow);
    Grid* cell = GridManager::sharedDirector()->getGridByKey(kBossCell);
    Monster* boss = row != nullptr && cell != nullptr
                        ? MonsterManager::sharedDirector()->createMonster(row)
                        : nullptr;
    // This does what the end of the boss's dialogue would do, apart from moving the boss, so the
    // battle can still be won and the lesson about moving a hero still comes.
    if (boss == nullptr) {
        // No boss to wait for: the win check and the passing check start at once.
        engine::log("BattleScene: the first battle's boss (row %d, cell %s) is missing; skipped",
                    kBossRow, kBossCell);
        checkSurplusMonster();
        startCheckMonsterBackWarriorTimer();
        return;
    }
    boss->setOnMonsterMoveEndHandler(
        this, static_cast<SEL_MonsterMoveEndHandler>(&BattleScene::onMonsterMoveEnd));
    boss->setOnMonsterDeadHandler(this,
                                  static_cast<SEL_MonsterDeadHandler>(&BattleScene::onMonsterDead));
    SceneSpriteManager::sharedDirector()->addSceneObject(boss);
    engine::Point centre =
        GridManager::sharedDirector()->getGridPosition(cell->getColIndex(), cell->getRowIndex());
    boss->locateToPoint(engine::Point(centre.x, centre.y + cellHeight()));
    boss->runAction(engine::Sequence::create(
        {engine::EaseAction::createIn(
             engine::MoveBy::create(kBossEntranceSeconds, engine::Point(0, -3 * cellHeight())),
             kBossEaseRate),
         engine::CallFunc::create(this, static_cast<engine::SelCallFunc>(
                                            &BattleScene::onAddFirstBattleBossMonsterOK))}));
    // The id is kept rather than the pointer, because the boss sets off only after its dialogue
    // and is looked up again then.
    tutorialBossId = boss->getAttackTargetID();
}

void BattleScene::onAddFirstBattleBossMonsterOK() {
    shake(this, kBossEntranceShake, kShakeBossEntrance);
    if (Warrior* hero = WarriorManager::sharedDirector()->getFirstBattleWarrior())
        hero->setAllwaysFightSkill(false);
}

// Turns each key into a point of column and row: "2_7" becomes (2,7). A part that does not split
// into two numbers is left out of the road.
std::vector<ASPoint> BattleScene::getFirstBattleBossMonsterRoadList() const {
    std::vector<std::string> keys;
    splitStr(kBossRoad, ",", keys);
    std::vector<ASPoint> road;
    for (const std::string& key : keys) {
        std::vector<int> parts;
        splitStr(key, "_", parts);
        if (parts.size() == 2) road.emplace_back(parts[0], parts[1]);
    }
    return road;
}

// If the boss no longer exists the lookup gives null and nothing moves.
void BattleScene::moveFirstBattleBossMonster() {
    if (Monster* boss = Monster::getMonsterByAttackTargetID(tutorialBossId))
        boss->startMove(getFirstBattleBossMonsterRoadList());
}

void BattleScene::startCheckMonsterBackWarriorTimer() {
    startBattleTimer(monsterBackTimerId, kBackCheckInterval, this,
                     &BattleScene::onCheckMonsterBackWarriorTimer);
}

void BattleScene::onCheckMonsterBackWarriorTimer(uint64_t) {
    // The check repeats until a monster has passed. The timer is then removed before the dialogue
    // opens, so the lesson is given once.
    if (!hasMonsterBackWarrior(kBackDistance)) return;
    removeBattleTimer(monsterBackTimerId);
    showBattleDialog(kMonsterPassed);
}

// Compares height only and ignores columns: a monster counts as past a hero when it is at least
// the given distance below it. With a distance of 106 and a hero at y 500, a monster at 394 counts
// and one at 395 does not. One such pair is enough. Ids whose unit no longer exists are skipped.
bool BattleScene::hasMonsterBackWarrior(int distance) const {
    const std::vector<uint64_t> heroes = WarriorManager::sharedDirector()->getWarriorIDList();
    for (uint64_t monsterID : MonsterManager::sharedDirector()->getMonsterIDList()) {
        Monster* monster = Monster::getMonsterByAttackTargetID(monsterID);
        if (monster == nullptr) continue;
        const float monsterY = monster->getGravityPoint(true).y;
        for (uint64_t heroID : heroes) {
            Warrior* hero = Warrior::getWarriorByAttackTargetID(heroID);
            if (hero != nullptr && hero->getGravityPoint(true).y - monsterY >= distance)
                return true;
        }
    }
    return false;
}

void BattleScene::firstBattleGuideWarriorMove() {
    // The battle stands still while the player learns to move a hero. The pause ends in
    // onWarriorMoveEnd, through the flag prepareMoveWarrior sets when a hero is selected.
    setBattlePauseStatus(true, kPauseTutorial);
    // Until this is set, prepareMoveWarrior shows only the attack range of a touched hero, so the
    // lesson could not be carried out.
    movesEnabled = true;
    GuideManager::getInstance()->triggerBattleBegin(kFirstBattleQuestId);
    for (uint64_t id : WarriorManager::sharedDirector()->getWarriorIDList()) {
        if (Warrior* hero = Warrior::getWarriorByAttackTargetID(id)) hero->playStandAnimation();
    }
}

// Drives the script: each closed dialogue starts the actions that lead to the next one, by way of
// a timer, an entrance or the passing check. Other ids do nothing. The tutorial pause is set after
// the first dialogue, for the hero's entrance, and lifted after the second, before the fight and
// its delay start.
void BattleScene::onFirstBattleDialogEnd(int dialogId) {
    switch (dialogId) {
        case kMonstersArrived:
            moveFirstBattleMonsterToWarrior();
            setBattlePauseStatus(true, kPauseTutorial);
            break;
        case kHeroArrived:
            setBattlePauseStatus(false, kPauseTutorial);
            wakeUpFirstBattle();
            firstBattleWarriorDelayCallSkill();
            break;
        case kSkillsWake:
            firstBattleWarriorCallSkill();
            firstBattleDelayAddBossMonster();
            break;
        case kBossArrived:
            moveFirstBattleBossMonster();
            // The check for remaining monsters comes only once the boss is on the field, so
            // beating the first nine does not end the battle from here before it arrives.
            checkSurplusMonster();
            startCheckMonsterBackWarriorTimer();
            break;
        case kMonsterPassed:
            firstBattleGuideWarriorMove();
            break;
        default:
            break;
    }
}
