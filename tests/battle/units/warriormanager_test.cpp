// The hero registry: creation and the loaded bodies, removal (deferred past the caller),
// the cell queries, the nearest hostile hero against a brute-force reference on random
// layouts with its tie and border rules, the range test and the kill count.
#include "battle/units/warriormanager.h"

#include <cmath>
#include <random>
#include <vector>

#include "battlefield.h"
#include "manager/cards/cardbase.h"
#include "nak2000/animation/nak_compositeanimation.h"

namespace {

using namespace battletest;

class WarriorManagerTest : public BattleField {
protected:
    // The registry is one shared object, so what a test creates stays listed until something
    // removes it; the exact list comparisons below count on starting with no heroes.
    static WarriorManager* heroes() { return WarriorManager::sharedDirector(); }
    // A hero of the player's camp or the opponent's, standing on a scene point.
    uint64_t heroAt(const engine::Point& feet, CarmpType camp) {
        // Cell 0, 0 is only a starting place. The hero is then moved to the given point, so many
        // heroes can be made this way and still stand at different distances.
        const uint64_t id = addHero(kHeroPlain, camp, 0, 0, 3);
        hero(id)->locateToPoint(feet);
        return id;
    }
};

TEST_F(WarriorManagerTest, ANewHeroIsListedStandingInItsBodyButNotInTheScene) {
    Warrior* warrior =
        heroes()->createWarrior(45, 280, 120, 50, 3, kHeroCharged, 4, kCarmpTypePlayer, false);
    // Fatal on purpose: the lines below dereference the pointer.
    ASSERT_NE(warrior, nullptr);
    // createWarrior lists the hero but attaches it to no parent; putting it in the scene is a
    // separate step for the caller.
    EXPECT_EQ(warrior->getParent(), nullptr);
    EXPECT_EQ(warrior->getObjectType(), 1);
    EXPECT_EQ(warrior->getAssetsID(), kHeroCharged);
    EXPECT_EQ(warrior->getAssetsName(), "warrior_9002.xml");
    ASSERT_NE(warrior->getObjectAnimation(), nullptr);
    EXPECT_EQ(warrior->getObjectAnimation()->getCurrentAnimationName(), "stand_b");
    EXPECT_EQ(warrior->getObjectAnimation()->getFlipType(), 0);
    // The leading integers come back as interval, range and attack value, and the fifth as the
    // move area. Swapped integers would still compile, so the distinct values 45, 280 and 120 are
    // what reveals a mix-up.
    EXPECT_EQ(warrior->getAttackInterval(), 45);
    EXPECT_EQ(warrior->getAttackRange(), 280);
    EXPECT_EQ(warrior->getAttackValue(), 120);
    EXPECT_EQ(warrior->getm_maxHP(), 1500u);
    EXPECT_EQ(warrior->getMoveArea(), 3);
    EXPECT_EQ(heroes()->getWarriorIDList(), (std::vector<uint64_t>{warrior->getAttackTargetID()}));
    EXPECT_EQ(heroes()->getAssetsNameList(), (std::vector<std::string>{"warrior_9002.xml"}));
}

TEST_F(WarriorManagerTest, TheBodiesAreLetGoTogether) {
    auto* cache = nak2000::NAK_AnimationAssetsCache::sharedDirector();
    addHero(kHeroPlain, kCarmpTypePlayer, 0, 0);
    addHero(kHeroPlain, kCarmpTypePlayer, 1, 0);
    addHero(kHeroCharged, kCarmpTypePlayer, 2, 0);
    // One name per hero in creation order, duplicates kept: two plain heroes list warrior_9001.xml
    // twice.
    EXPECT_EQ(
        heroes()->getAssetsNameList(),
        (std::vector<std::string>{"warrior_9001.xml", "warrior_9001.xml", "warrior_9002.xml"}));
    // The repeated name must do no harm when its body has already been let go.
    heroes()->removeAllWarriorAssets();
    EXPECT_TRUE(heroes()->getAssetsNameList().empty());
    EXPECT_EQ(cache->getAnimationAssetsMap("warrior_9001.xml"), nullptr);
    EXPECT_EQ(cache->getAnimationAssetsMap("warrior_9002.xml"), nullptr);
    // No hero here uses this body, so it must stay cached: only the listed names are dropped, not
    // the whole cache.
    EXPECT_NE(cache->getAnimationAssetsMap("warrior_9003.xml"), nullptr);
}

TEST_F(WarriorManagerTest, AHeroCardGivesItsHeroAndKeepsItsCardID) {
    HeroCard card;
    card.info.set_dwbaseid(kHeroQualitySix);
    // The id needs more than 32 bits: cut to 32 it would read 0x34567890, and the check below
    // would fail.
    card.info.set_qwthisid(0x1234567890ull);
    Warrior* warrior = heroes()->createWarrior(&card, 4, kCarmpTypePlayer, true);
    ASSERT_NE(warrior, nullptr);
    EXPECT_EQ(warrior->getHeroCardThisID(), 0x1234567890ull);
    EXPECT_EQ(warrior->getHeroID(), kHeroQualitySix);
    EXPECT_EQ(warrior->getAssetsID(), kHeroQualitySix);
    // A null card gives no hero instead of a crash.
    EXPECT_EQ(heroes()->createWarrior(nullptr, 4, kCarmpTypePlayer, true), nullptr);
}

TEST_F(WarriorManagerTest, ARemovedHeroLeavesAtOnceAndIsFreedAfterTheUpdate) {
    const uint64_t first = addHero(kHeroPlain, kCarmpTypePlayer, 0, 0);
    const uint64_t second = addHero(kHeroPlain, kCarmpTypePlayer, 1, 0);
    // The id leaves the list and the lookup and the node leaves the scene within this call, but
    // the object waits as a pending removal, so a caller still running inside that hero stays
    // valid until the next update.
    heroes()->removeWarrior(first);
    EXPECT_EQ(heroes()->getWarriorIDList(), (std::vector<uint64_t>{second}));
    EXPECT_FALSE(AttackTarget::checkAttackTarget(first));
    EXPECT_EQ(scene()->getChildren().size(), 1u);
    EXPECT_EQ(AttackTarget::getPendingRemovalCount(), 1u);
    ticks(1);
    EXPECT_EQ(AttackTarget::getPendingRemovalCount(), 0u);
    heroes()->removeWarrior(first);  // twice, or an id never listed: nothing
    heroes()->removeWarrior(424242);
    EXPECT_EQ(heroes()->getWarriorIDList(), (std::vector<uint64_t>{second}));

    // Unlike removeWarrior, this empties only the list.
    heroes()->removeAllWarrior();
    EXPECT_TRUE(heroes()->getWarriorIDList().empty());
    EXPECT_TRUE(AttackTarget::checkAttackTarget(second));  // the node stays where it is
    EXPECT_EQ(heroes()->getFirstBattleWarrior(), nullptr);
}

TEST_F(WarriorManagerTest, CellQueries) {
    const uint64_t first = addHero(kHeroPlain, kCarmpTypePlayer, 1, 2);
    // Shares the cell with the first hero, so the lookup by cell has two candidates and must
    // return the earlier listed one.
    const uint64_t second = addHero(kHeroPlain, kCarmpTypePlayer, 1, 2);
    const uint64_t third = addHero(kHeroPlain, kCarmpTypePlayer, 3, 3);
    GridManager* grid = GridManager::sharedDirector();
    EXPECT_EQ(heroes()->findWarriorIDByGrid(grid->getGridAt(1, 2)), first);
    EXPECT_EQ(heroes()->findWarriorIDByGrid(grid->getGridAt(3, 3)), third);
    EXPECT_EQ(heroes()->findWarriorIDByGrid(grid->getGridAt(0, 0)), 0u);
    EXPECT_EQ(heroes()->findWarriorIDByGrid(nullptr), 0u);
    // The given id is the one left out. The first hero sees the second here, while the third is
    // alone in its own cell; asked about a cell it does not stand in, any hero there counts.
    EXPECT_TRUE(heroes()->gridHasOtherWarrior(first, grid->getGridAt(1, 2)));
    EXPECT_FALSE(heroes()->gridHasOtherWarrior(third, grid->getGridAt(3, 3)));
    EXPECT_TRUE(heroes()->gridHasOtherWarrior(third, grid->getGridAt(1, 2)));
    // Id 0 does not mean "leave nobody out": the answer is false although two heroes stand in the
    // cell.
    EXPECT_FALSE(heroes()->gridHasOtherWarrior(0, grid->getGridAt(1, 2)));
    EXPECT_FALSE(heroes()->gridHasOtherWarrior(first, nullptr));
    heroes()->removeWarrior(second);
    // No tick in between: the cell query follows the list, not the delayed freeing.
    EXPECT_FALSE(heroes()->gridHasOtherWarrior(first, grid->getGridAt(1, 2)));
    EXPECT_EQ(heroes()->getFirstBattleWarrior(), hero(first));
}

// The reference: among the listed heroes of other camps that live (and, when asked, do not
// repel), the first one of the smallest distance not above the range; none at 100000 or more.
uint64_t nearestHostile(const std::vector<uint64_t>& ids, CarmpType camp,
                        const engine::Point& point, int range, bool skipRepelled) {
    // Zero means nobody and also marks that best is not set yet.
    uint64_t found = 0;
    double best = 0;
    for (uint64_t id : ids) {
        Warrior* warrior = Warrior::getWarriorByAttackTargetID(id);
        if (!warrior || warrior->isDead() || warrior->getCarmpType() == camp) continue;
        if (skipRepelled && warrior->hasRepulsion()) continue;
        const engine::Point feet = warrior->getPositionPoint();
        const float dx = feet.x - point.x, dy = feet.y - point.y;
        const float away = std::sqrt(dx * dx + dy * dy);
        if (away > static_cast<float>(range) || away >= 100000) continue;
        // Strictly smaller, so on a tie the earlier listed hero stays.
        if (!found || away < best) {
            found = id;
            best = away;
        }
    }
    return found;
}

TEST_F(WarriorManagerTest, TheNearestHostileHeroMatchesABruteForceSearch) {
    // The fixed seed repeats the layouts for one build, but the distribution and the evaluation
    // order of the two coordinates can differ between compilers, so a reported layout number may
    // not carry over.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> coordinate(0, 12);
    for (int layout = 0; layout < 40; ++layout) {
        // All three steps are needed: clearing the list leaves the nodes in the scene, and without
        // a tick the pending removals have to be flushed by hand.
        heroes()->removeAllWarrior();
        scene()->removeAllChildren();
        AttackTarget::flushPendingRemovals();
        // Points on a 25-point lattice, so that equal distances are common.
        for (int i = 0; i < 12; ++i) {
            const uint64_t id =
                heroAt(engine::Point(25.0f * coordinate(random), 25.0f * coordinate(random)),
                       random() % 2 ? kCarmpTypePlayer : kCarmpTypeEnemyHero);
            if (random() % 6 == 0) hero(id)->setDead(true);
            if (random() % 5 == 0) hero(id)->setRepulsion(true);
        }
        // Taken in registry order, since the reference settles ties by position in this list.
        const std::vector<uint64_t> ids = heroes()->getWarriorIDList();
        for (int probe = 0; probe < 10; ++probe) {
            const engine::Point point(25.0f * coordinate(random), 25.0f * coordinate(random));
            // 0 to 175 in steps of 25, the lattice spacing, so heroes exactly on the border are
            // frequent; at 0 only a hero standing on the probe point qualifies.
            const int range = 25 * (random() % 8);
            // No hero is in the monster camp, so for it both other camps are hostile.
            for (CarmpType camp : {kCarmpTypePlayer, kCarmpTypeEnemyHero, kCarmpTypeMonster}) {
                for (bool skip : {true, false}) {
                    ASSERT_EQ(heroes()->getInRangeNearestHostileWarriorID(camp, point, range, skip),
                              nearestHostile(ids, camp, point, range, skip))
                        << "layout " << layout << " probe " << probe;
                }
            }
        }
    }
}

TEST_F(WarriorManagerTest, TheRangeBorderCountsForTheNearestButNotForOthersInRange) {
    const uint64_t centre = heroAt(engine::Point(300, 300), kCarmpTypePlayer);
    const uint64_t east = heroAt(engine::Point(400, 300), kCarmpTypeEnemyHero);
    const uint64_t north = heroAt(engine::Point(300, 400), kCarmpTypeEnemyHero);
    // Both at exactly 100: the earlier listed is the nearest.
    EXPECT_EQ(heroes()->getInRangeNearestHostileWarriorID(kCarmpTypePlayer, engine::Point(300, 300),
                                                          100, true),
              east);
    EXPECT_EQ(heroes()->getInRangeNearestHostileWarriorID(kCarmpTypePlayer, engine::Point(300, 300),
                                                          99, true),
              0u);
    // Here the border is excluded: at distance 100, a range of 100 finds nobody and 101 does.
    EXPECT_FALSE(heroes()->haveOtherWarriorInRange(centre, 100));
    EXPECT_TRUE(heroes()->haveOtherWarriorInRange(centre, 101));
    EXPECT_FALSE(heroes()->haveOtherWarriorInRange(424242, 1000));
    // A repelling hero counts only when nothing else is in range.
    hero(east)->setRepulsion(true);
    EXPECT_EQ(heroes()->getInRangeNearestHostileWarriorID(kCarmpTypePlayer, engine::Point(300, 300),
                                                          100, true),
              north);
    hero(north)->setDead(true);
    // With the flag set there is no fallback to the repelling hero: the answer is 0, and a caller
    // who wants east must ask again with false.
    EXPECT_EQ(heroes()->getInRangeNearestHostileWarriorID(kCarmpTypePlayer, engine::Point(300, 300),
                                                          100, true),
              0u);
    EXPECT_EQ(heroes()->getInRangeNearestHostileWarriorID(kCarmpTypePlayer, engine::Point(300, 300),
                                                          100, false),
              east);
}

TEST_F(WarriorManagerTest, NobodyFarAwayIsEverNearest) {
    heroAt(engine::Point(0, 0), kCarmpTypePlayer);
    // Well inside the range of 200000, yet a distance of exactly 100000 is already too far.
    heroAt(engine::Point(100000, 0), kCarmpTypeEnemyHero);
    EXPECT_EQ(heroes()->getInRangeNearestHostileWarriorID(kCarmpTypePlayer, engine::Point(0, 0),
                                                          200000, true),
              0u);
}

TEST_F(WarriorManagerTest, TheKillMostHeroIsTheFirstOfTheHighestCount) {
    EXPECT_EQ(heroes()->getKillMostWarriorID(), 0u);
    const uint64_t first = addHero(kHeroPlain, kCarmpTypePlayer, 0, 0);
    const uint64_t second = addHero(kHeroPlain, kCarmpTypePlayer, 1, 0);
    const uint64_t third = addHero(kHeroPlain, kCarmpTypePlayer, 2, 0);
    // With all counts at zero the first hero is returned, not 0; only an empty list gives 0.
    EXPECT_EQ(heroes()->getKillMostWarriorID(), first);
    hero(second)->addKillNum();
    hero(third)->addKillNum();
    // Counts are 0, 1, 1: the tie goes to the earlier listed. One more kill makes it 0, 1, 2 and
    // the third wins.
    EXPECT_EQ(heroes()->getKillMostWarriorID(), second);
    hero(third)->addKillNum();
    EXPECT_EQ(heroes()->getKillMostWarriorID(), third);
}

}  // namespace
