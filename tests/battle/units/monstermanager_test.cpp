// The monster registry: its target queries against brute-force references on random layouts
// (the border included, repelling and vanished monsters passed over), the monster nearest the
// goal, removal and the loaded body files.
#include "battle/units/monstermanager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "battle/battlefield.h"
#include "battle/map/grid.h"
#include "battle/map/nak_rect.h"
#include "battle/units/monster.h"
#include "nak2000/animation/nak_animationassetscache.h"

namespace {

using battletest::BattleField;
using engine::Point;

class MonsterManagerTest : public BattleField {
protected:
    // The manager is shared by all tests and these compare complete id lists, so it has to be
    // empty before the first monster is made.
    void SetUp() override {
        BattleField::SetUp();
        manager()->removeAllMonster();
    }
    // Pending monsters are freed first, then the list is emptied and the field torn down. The body
    // files go last.
    void TearDown() override {
        AttackTarget::flushPendingRemovals();
        manager()->removeAllMonster();
        BattleField::TearDown();
        manager()->removeAllMonsterAssets();
    }
    static MonsterManager* manager() { return MonsterManager::sharedDirector(); }

    // Places the monster on an exact point instead of a cell, so that its distance to a query can
    // be worked out by hand.
    Monster* monsterAt(const Point& point) {
        Monster* monster = manager()->createMonster(
            1000, 60, 1, "warrior_" + std::to_string(battletest::kMonsterPlain) + ".xml", false);
        scene()->addChild(monster);
        monster->locateToPoint(point);
        return monster;
    }

    // Monsters on whole-point spots of the field; some repel, some are taken away again.
    struct Layout {
        std::vector<uint64_t> ids;   // listed and present
        std::vector<Point> points;   // of ids
        std::vector<bool> repelled;  // of ids
        std::vector<uint64_t> gone;  // listed once, removed since
    };
    // The field's ids, points and repelled flags run in parallel by index and in order of
    // creation, which is also the order the queries are expected to answer in. Whole-number
    // coordinates keep the reference's distance sums exact.
    Layout randomLayout(std::mt19937& random, int count) {
        std::uniform_int_distribution<int> x(0, 640), y(0, 960), coin(0, 4);
        Layout layout;
        for (int i = 0; i < count; ++i) {
            const Point point(static_cast<float>(x(random)), static_cast<float>(y(random)));
            Monster* monster = monsterAt(point);
            // The coin has five faces, 0 to 4. About one monster in five is removed again, and a
            // second throw makes about one in five of the rest repel.
            if (coin(random) == 0) {
                layout.gone.push_back(monster->getAttackTargetID());
                manager()->removeMonster(monster->getAttackTargetID());
                continue;
            }
            const bool repels = coin(random) == 1;
            monster->setRepulsion(repels);
            layout.ids.push_back(monster->getAttackTargetID());
            layout.points.push_back(point);
            layout.repelled.push_back(repels);
        }
        return layout;
    }
};

TEST_F(MonsterManagerTest, RangeQueryMatchesABruteForceCount) {
    // The seed is fixed, so the round and query named in a failure come up again on the next run.
    std::mt19937 random(1227);
    std::uniform_int_distribution<int> x(0, 640), y(0, 960), range(0, 400);
    for (int round = 0; round < 20; ++round) {
        const Layout layout = randomLayout(random, 25);
        for (int query = 0; query < 20; ++query) {
            const Point centre(static_cast<float>(x(random)), static_cast<float>(y(random)));
            const int reach = range(random);
            for (bool skipRepelled : {false, true}) {
                std::vector<uint64_t> expected;
                for (size_t i = 0; i < layout.ids.size(); ++i) {
                    // Both points have whole coordinates, so the cast loses nothing and the
                    // comparison below is exact.
                    const long dx = static_cast<long>(layout.points[i].x - centre.x);
                    const long dy = static_cast<long>(layout.points[i].y - centre.y);
                    // Squares are compared, so no root is taken and no rounding can move the
                    // border. A monster at exactly the reach stays in, and with a reach of 0 only
                    // one standing on the centre itself counts.
                    if (dx * dx + dy * dy > static_cast<long>(reach) * reach) continue;
                    if (skipRepelled && layout.repelled[i]) continue;
                    expected.push_back(layout.ids[i]);
                }
                // Comparing the vectors checks the order as well as the members: the ids must come
                // in list order.
                EXPECT_EQ(expected, manager()->getMonsterIDListInRange(centre, reach, skipRepelled))
                    << "round " << round << " query " << query;
            }
        }
        // All three steps are needed between rounds. Emptying the manager's list does not take the
        // monsters off the scene, so the nodes are removed separately and the pending ones are
        // freed first.
        AttackTarget::flushPendingRemovals();
        scene()->removeAllChildren();
        manager()->removeAllMonster();
    }
}

TEST_F(MonsterManagerTest, AMonsterExactlyAtTheRangeIsInRange) {
    Monster* border = monsterAt(Point(130, 140));  // 50 from (100, 100): 30-40-50
    // This one is 31 and 40 away: 961 + 1600 = 2561, more than 50 x 50 = 2500 but less than 51 x
    // 51 = 2601. It is therefore out at a range of 50 and in at 51.
    Monster* beyond = monsterAt(Point(131, 140));
    const std::vector<uint64_t> expected = {border->getAttackTargetID()};
    EXPECT_EQ(expected, manager()->getMonsterIDListInRange(Point(100, 100), 50, false));
    EXPECT_TRUE(manager()->getMonsterIDListInRange(Point(100, 100), 49, false).empty());
    EXPECT_EQ(2u, manager()->getMonsterIDListInRange(Point(100, 100), 51, false).size());
    (void)beyond;
}

// The rectangle query has no switch for repelling monsters, so the reference ignores that flag and
// expects them in the answer like the others.
TEST_F(MonsterManagerTest, RectQueryMatchesABruteForceBandTest) {
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> x(0, 640), y(0, 960), width(10, 300);
    for (int round = 0; round < 10; ++round) {
        const Layout layout = randomLayout(random, 30);
        for (int query = 0; query < 20; ++query) {
            const Point p(static_cast<float>(x(random)), static_cast<float>(y(random)));
            const Point q(static_cast<float>(x(random)), static_cast<float>(y(random)));
            // Equal points give the band no direction, and the reference would divide by a length
            // of 0.
            if (p.x == q.x && p.y == q.y) continue;
            const float band = static_cast<float>(width(random));
            const nak2000::NAK_Rect area = nak2000::NAK_Rect::create(p, q, band);
            const std::vector<uint64_t> got = manager()->getMonsterIDListInRect(area);
            // The band around P-Q: projected onto the segment within its ends, and off its
            // line by at most half the width. Points within half a point of an edge are
            // left to the implementation's tolerance.
            const double ax = q.x - p.x, ay = q.y - p.y, length = std::hypot(ax, ay);
            // This index walks through the answer in step with the layout. An id counts as listed
            // only when it is the next one due, so a wrong order shows up as a mismatch.
            size_t next = 0;
            for (size_t i = 0; i < layout.ids.size(); ++i) {
                const double px = layout.points[i].x - p.x, py = layout.points[i].y - p.y;
                // The dot product over the length gives the distance along P-Q, and the cross
                // product over the length the distance off the line. For P (0, 0), Q (100, 0),
                // width 40 and a monster at (30, 15) these are 30 and 15. The margin is then
                // min(30, 70, 20 - 15) = 5, so it is inside; at (30, 25) it is -5, outside.
                const double along = (px * ax + py * ay) / length;
                const double across = std::fabs(px * ay - py * ax) / length;
                const double margin = std::min({along, length - along, band / 2.0 - across});
                const bool listed = next < got.size() && got[next] == layout.ids[i];
                // The index moves on before the edge cases are skipped. Otherwise an edge monster
                // that was returned would block the match for all those after it.
                if (listed) ++next;
                if (std::fabs(margin) < 0.5) continue;
                EXPECT_EQ(margin > 0, listed)
                    << "round " << round << " query " << query << " monster " << i;
            }
            EXPECT_EQ(got.size(), next) << "ids out of list order or not on the field";
        }
        AttackTarget::flushPendingRemovals();
        scene()->removeAllChildren();
        manager()->removeAllMonster();
    }
}

TEST_F(MonsterManagerTest, NearestToTheGoalIsTheSmallestRoadDistance) {
    // With no candidates, both queries answer 0, which stands for no monster.
    EXPECT_EQ(0u, manager()->getFromEndPointNearestMonster({}));
    EXPECT_EQ(0u, manager()->getInRangeNearestMonsterID(Point(300, 300), 1000, false));
    // Monsters on one road of column 2 from row 8 down to row 0, started on different cells
    // and at different speeds.
    std::vector<ASPoint> road;
    for (int row = 8; row >= 0; --row) road.push_back(ASPoint(2, row));
    const int starts[] = {8, 6, 7, 3, 5};
    // The speeds differ so that the order on the road changes during the test: the monster that
    // starts farthest away is also the fastest, at ten points a tick.
    const int speeds[] = {600, 60, 300, 30, 120};
    std::vector<uint64_t> ids;
    for (int i = 0; i < 5; ++i) {
        Monster* monster = monsterAt(cellCentre(2, starts[i]));
        monster->setMoveSpeed(speeds[i]);
        // Each monster gets the part of the road that begins at its own cell. A start in row 6
        // skips two entries, so its road begins with (2, 6).
        monster->startMove(std::vector<ASPoint>(road.begin() + (8 - starts[i]), road.end()));
        ids.push_back(monster->getAttackTargetID());
    }
    for (int step = 0; step < 12; ++step) {
        ticks(7);
        uint64_t expected = 0;
        float best = 0;
        for (uint64_t id : ids) {
            Monster* monster = Monster::getMonsterByAttackTargetID(id);
            if (!monster) continue;
            // The comparison is strict, so of two monsters at the same distance the one earlier in
            // the list wins, and the manager has to settle ties the same way.
            if (expected == 0 || monster->getRoadDistanceFromEnd() < best) {
                expected = id;
                best = monster->getRoadDistanceFromEnd();
            }
        }
        EXPECT_EQ(expected, manager()->getFromEndPointNearestMonster(ids)) << "step " << step;
        // The range covers the whole field, so the query by range must agree with the query by
        // list.
        EXPECT_EQ(expected, manager()->getInRangeNearestMonsterID(Point(0, 0), 100000, false));
    }
    // Ids of monsters that are gone are passed over.
    const uint64_t nearest = manager()->getFromEndPointNearestMonster(ids);
    manager()->removeMonster(nearest);
    EXPECT_NE(nearest, manager()->getFromEndPointNearestMonster(ids));
    EXPECT_NE(0u, manager()->getFromEndPointNearestMonster(ids));
    EXPECT_EQ(0u, manager()->getFromEndPointNearestMonster({nearest, 123456789}));
    EXPECT_EQ(0u, manager()->getInRangeNearestMonsterID(Point(-5000, -5000), 10, false));
}

TEST_F(MonsterManagerTest, RemovalUnlistsAndTakesTheNodeOff) {
    Monster* first = monsterAt(Point(10, 10));
    Monster* second = monsterAt(Point(20, 20));
    const uint64_t firstID = first->getAttackTargetID();
    const uint64_t secondID = second->getAttackTargetID();
    // The first monster is walking when it is removed, so the removal has to cope with a driver
    // still attached.
    first->startMove({ASPoint(0, 0), ASPoint(0, 1)});
    manager()->removeMonster(firstID);
    EXPECT_EQ(std::vector<uint64_t>{secondID}, manager()->getMonsterIDList());
    EXPECT_EQ(nullptr, Monster::getMonsterByAttackTargetID(firstID));
    EXPECT_EQ(1, scene()->getChildrenCount());
    manager()->removeMonster(firstID);  // again: nothing
    manager()->removeMonster(999999);   // never listed: nothing
    EXPECT_EQ(std::vector<uint64_t>{secondID}, manager()->getMonsterIDList());

    // Emptying the list leaves the nodes where they are; removing an id no longer listed
    // still takes its monster off.
    manager()->removeAllMonster();
    EXPECT_TRUE(manager()->getMonsterIDList().empty());
    EXPECT_EQ(1, scene()->getChildrenCount());
    manager()->removeMonster(secondID);
    EXPECT_EQ(0, scene()->getChildrenCount());
    EXPECT_FALSE(AttackTarget::checkAttackTarget(secondID));
    ticks(1);
    // The end of one timer update is enough to free both removed monsters.
    EXPECT_EQ(0u, AttackTarget::getPendingRemovalCount());
}

TEST_F(MonsterManagerTest, BodyFilesAreDroppedFromTheCacheInOneGo) {
    auto* cache = nak2000::NAK_AnimationAssetsCache::sharedDirector();
    // Two monsters with the same body give two entries in the name list: it grows with each
    // monster made, not with each file loaded. Dropping the files therefore has to cope with a
    // repeated name.
    monsterAt(Point(0, 0));
    monsterAt(Point(0, 0));
    manager()->createMonster(
        Table_Manager::getInstance()->getTable_monsterInfo(battletest::kMonsterBoss));
    const std::vector<std::string> expected = {"warrior_9201.xml", "warrior_9201.xml",
                                               "warrior_9202.xml"};
    EXPECT_EQ(expected, manager()->getMonsterAssetsNameList());
    // Both files are first shown to be in the cache. Without this, the null checks after the
    // removal would also pass for files that were never loaded.
    ASSERT_NE(nullptr, cache->getAnimationAssetsMap("warrior_9201.xml"));
    ASSERT_NE(nullptr, cache->getAnimationAssetsMap("warrior_9202.xml"));
    manager()->removeAllMonsterAssets();
    EXPECT_TRUE(manager()->getMonsterAssetsNameList().empty());
    EXPECT_EQ(nullptr, cache->getAnimationAssetsMap("warrior_9201.xml"));
    EXPECT_EQ(nullptr, cache->getAnimationAssetsMap("warrior_9202.xml"));
    EXPECT_NE(nullptr, cache->getAnimationAssetsMap("warrior_9001.xml"));  // a hero's stays
}

}  // namespace
