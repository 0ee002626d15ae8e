// The target registry: ids, camps, lookups after removal, removal deferred past the callback
// that asked for it, and the area and nearest-target queries against brute-force references
// on random layouts.
#include "battle/units/attacktarget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "battle/map/nak_rect.h"
#include "battle/units/attacker.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/timers/nak_timermanager.h"

namespace {

using engine::Point;

// Stands where it is put and uses one point for both position and hurt point, so a reference
// computed from getPositionPoint measures the same spot whichever of the two a query reads. It
// leaves addBuff as inherited, which is why the buff handlers test can watch calls made through
// it.
class Dummy : public AttackTarget {
public:
    explicit Dummy(Point at = Point(), CarmpType camp = kCarmpTypeMonster) : at_(at) {
        setCarmpType(camp);
    }
    void addHP(int amount) override { hp_ += amount; }
    Point getPositionPoint() override { return at_; }
    Point getHurtPoint() override { return at_; }
    void moveTo(Point at) { at_ = at; }
    int hp_ = 0;

private:
    Point at_;
};

// Overrides with empty bodies so that an Attacker can be constructed; the lookup and kill count
// tests use only what the base class brings.
class DummyAttacker : public Attacker {
public:
    void addHP(int) override {}
    Point getPositionPoint() override { return Point(); }
    Point getHurtPoint() override { return Point(); }
    void hurt(uint64_t, int, int) override {}
};

// A unit that is a scene node, as heroes and monsters are.
class NodeUnit : public engine::Node, public Dummy {
public:
    // Hands the creating reference to the autorelease pool, so the caller must add the unit to a
    // parent or retain it before the pool is drained.
    static NodeUnit* create(bool* freed) {
        auto* unit = new NodeUnit(freed);
        unit->init();
        unit->autorelease();
        return unit;
    }
    // Reports the moment of destruction through a flag the test owns; that flag must outlive the
    // unit.
    ~NodeUnit() override { *freed_ = true; }

private:
    explicit NodeUnit(bool* freed) : freed_(freed) {}
    bool* freed_;
};

// Whole-number coordinates keep squared distances exact. Units are created in vector order, which
// is also registry order, so a reference that walks the vector yields ids in the order the queries
// must return them. The two coordinates and the camp are drawn within one call's arguments, whose
// evaluation order C++ leaves open, so one seed may give different layouts on different compilers;
// the tests derive their expectations from the units actually made.
std::vector<std::unique_ptr<Dummy>> makeLayout(std::mt19937& random, int count) {
    std::uniform_int_distribution<int> coordinate(0, 400);
    std::uniform_int_distribution<int> camp(1, 3);
    std::vector<std::unique_ptr<Dummy>> units;
    for (int i = 0; i < count; ++i) {
        units.push_back(std::make_unique<Dummy>(Point(coordinate(random), coordinate(random)),
                                                static_cast<CarmpType>(camp(random))));
    }
    return units;
}

// Which units of the relation count, by the relation table itself.
bool relationAccepts(int relation, const Dummy& asking, const Dummy& other) {
    // Identity is by address, so two units with equal camp and place still differ. Relation 1 is
    // handled by the callers before they get here. Relations 4 and 5 share a case: the asking unit
    // has its own camp and so drops out of both. The default takes in 0, 6 and 8, which accept
    // both camps but not the asking unit.
    const bool self = &asking == &other;
    const bool sameCamp = asking.getCarmpType() == other.getCarmpType();
    switch (relation) {
        case 2:
            return sameCamp && !self;
        case 3:
            return sameCamp;
        case 4:
        case 5:
            return !sameCamp;
        case 7:
            return true;
        default:
            return !self;
    }
}

// The child process reports through its exit code, 0 only if the ids are 1 and 2. Other tests in
// the same process would already have used up ids, so the check cannot run in the parent.
TEST(AttackTargetDeathTest, TheFirstTargetOfTheProcessHasIdOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs this test alone in a fresh process, where no target was made.
    EXPECT_EXIT(
        {
            Dummy first;
            Dummy second;
            std::exit(first.getAttackTargetID() == 1 && second.getAttackTargetID() == 2 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(AttackTargetTest, ANewTargetIsCampOneAliveAndListedLast) {
    // Sets no camp, unlike Dummy, whose constructor would hide the default that is checked here.
    struct Plain : AttackTarget {
        void addHP(int) override {}
        Point getPositionPoint() override { return Point(); }
        Point getHurtPoint() override { return Point(); }
    } plain;
    EXPECT_EQ(plain.getCarmpType(), kCarmpTypeEnemyHero);
    EXPECT_FALSE(plain.isDead());
    EXPECT_FALSE(plain.hasRepulsion());
    EXPECT_EQ(plain.getShootTargetPoint(), Point(0, 0));
    EXPECT_EQ(AttackTarget::getAttackTargetIDList().back(), plain.getAttackTargetID());
    EXPECT_EQ(AttackTarget::getAttackTargetByID(plain.getAttackTargetID()), &plain);
}

TEST(AttackTargetTest, IdZeroFindsNothing) {
    Dummy unit;
    EXPECT_EQ(AttackTarget::getAttackTargetByID(0), nullptr);
    EXPECT_FALSE(AttackTarget::checkAttackTarget(0));
}

// The id lists are compared whole, so this test needs a registry that holds no unit from
// elsewhere. The ids are consecutive only because nothing else is created in between.
TEST(AttackTargetTest, ADestroyedTargetIsGoneItsIdNeverComesBackAndOthersKeepTheirOrder) {
    auto a = std::make_unique<Dummy>();
    auto b = std::make_unique<Dummy>();
    auto c = std::make_unique<Dummy>();
    const uint64_t idA = a->getAttackTargetID();
    const uint64_t idB = b->getAttackTargetID();
    const uint64_t idC = c->getAttackTargetID();
    EXPECT_EQ(idB, idA + 1);
    EXPECT_EQ(idC, idB + 1);
    // Destroyed without any removal call: the destructor alone has to take the id out of the
    // registry.
    b.reset();
    EXPECT_FALSE(AttackTarget::checkAttackTarget(idB));
    EXPECT_EQ(AttackTarget::getAttackTargetIDList(), (std::vector<uint64_t>{idA, idC}));
    Dummy d;
    EXPECT_EQ(d.getAttackTargetID(), idC + 1);
    EXPECT_EQ(AttackTarget::getAttackTargetIDList(), (std::vector<uint64_t>{idA, idC, idC + 1}));
}

// Both lists follow creation order, so the enemy hero stands between the two monsters in the
// hostile list. The dead monster2 stays in both, whereas the nearest-target query leaves the dead
// out.
TEST(AttackTargetTest, HostileAndFriendlyListsSplitByCampWithTheDeadIncluded) {
    Dummy hero(Point(), kCarmpTypePlayer);
    Dummy monster1(Point(), kCarmpTypeMonster);
    Dummy enemy(Point(), kCarmpTypeEnemyHero);
    Dummy monster2(Point(), kCarmpTypeMonster);
    monster2.setDead(true);
    const std::vector<uint64_t> monsters{monster1.getAttackTargetID(),
                                         monster2.getAttackTargetID()};
    EXPECT_EQ(AttackTarget::getFriendlyAttackTargetIDList(kCarmpTypeMonster), monsters);
    EXPECT_EQ(AttackTarget::getHostileAttackTargetIDList(kCarmpTypePlayer),
              (std::vector<uint64_t>{monster1.getAttackTargetID(), enemy.getAttackTargetID(),
                                     monster2.getAttackTargetID()}));
}

TEST(AttackTargetTest, RelationsThatIncludeTheAskingUnit) {
    const struct {
        int relation;
        bool includesSelf;
    } cases[] = {{0, false}, {1, true},  {2, false}, {3, true},  {4, false},
                 {5, true},  {6, false}, {7, true},  {8, false}, {-1, false}};
    // Unknown relations, -1 among them, must answer false. Relation 5 answers true here, although
    // the range query below returns the same units for it as for 4, without the asking unit.
    for (const auto& c : cases) {
        EXPECT_EQ(AttackTarget::attackTargetRelationIsIncludeSelf(c.relation), c.includesSelf)
            << "relation " << c.relation;
    }
}

// The monster's id is registered, so the null result comes from its type and not from a failed
// lookup.
TEST(AttackTargetTest, AnAttackerIsFoundAsOneAndAPlainTargetIsNot) {
    DummyAttacker hero;
    Dummy monster;
    EXPECT_EQ(Attacker::getAttackerByID(hero.getAttackTargetID()), &hero);
    EXPECT_EQ(Attacker::getAttackerByID(monster.getAttackTargetID()), nullptr);
    EXPECT_EQ(Attacker::getAttackerByID(0), nullptr);
    EXPECT_EQ(hero.getKillNum(), 0);
    hero.addKillNum();
    hero.addKillNum();
    EXPECT_EQ(hero.getKillNum(), 2);
}

TEST(AttackTargetTest, RangeQueryEdgeCases) {
    Dummy asking(Point(0, 0), kCarmpTypePlayer);
    Dummy border(Point(60, 80), kCarmpTypeMonster);  // exactly 100 away
    // 61 * 61 + 80 * 80 = 10121, just over 100 * 100 = 10000, while the border unit gives 3600 +
    // 6400 = 10000 and counts.
    Dummy outside(Point(61, 80), kCarmpTypeMonster);
    Dummy friendOne(Point(1, 1), kCarmpTypePlayer);
    const uint64_t self = asking.getAttackTargetID();
    EXPECT_EQ(asking.getAttackTargetIDListInRange(4, Point(0, 0), 100, 0),
              (std::vector<uint64_t>{border.getAttackTargetID()}));
    // Relation 1 ignores centre and range: the asking unit stands at the origin, far more than 1
    // away from (500, 500), and is still returned.
    EXPECT_EQ(asking.getAttackTargetIDListInRange(1, Point(500, 500), 1, 0),
              (std::vector<uint64_t>{self}));
    EXPECT_EQ(asking.getAttackTargetIDListInRange(5, Point(0, 0), 100, 0),
              asking.getAttackTargetIDListInRange(4, Point(0, 0), 100, 0));
    // Both camps count, without the asking unit. friendOne is nearer but was created later, so it
    // comes second: results are in registry order, not by distance.
    EXPECT_EQ(asking.getAttackTargetIDListInRange(6, Point(0, 0), 100, 0),
              (std::vector<uint64_t>{border.getAttackTargetID(), friendOne.getAttackTargetID()}));
}

TEST(AttackTargetTest, MaximumCountKeepsTheFirstInRegistryOrder) {
    Dummy asking(Point(), kCarmpTypePlayer);
    std::vector<std::unique_ptr<Dummy>> five;
    // All five stand within 4 of the centre, so a range of 50 excludes none and only the limit of
    // 3 shortens the list.
    for (int i = 0; i < 5; ++i) five.push_back(std::make_unique<Dummy>(Point(i, 0)));
    EXPECT_EQ(asking.getAttackTargetIDListInRange(4, Point(), 50, 3),
              (std::vector<uint64_t>{five[0]->getAttackTargetID(), five[1]->getAttackTargetID(),
                                     five[2]->getAttackTargetID()}));
}

TEST(AttackTargetTest, RangeQueriesMatchABruteForceReferenceOnRandomLayouts) {
    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> coordinate(0, 400);
    std::uniform_int_distribution<int> rangeOf(0, 250);
    std::uniform_int_distribution<int> relationOf(0, 8);
    std::uniform_int_distribution<int> limitOf(0, 6);
    for (int layout = 0; layout < 60; ++layout) {
        // Layouts run from 1 to 25 units; with a single unit the asking one is alone and most
        // relations must come back empty.
        auto units = makeLayout(random, 1 + layout % 25);
        for (int query = 0; query < 10; ++query) {
            // The asking unit changes with each query and wraps round in layouts of fewer than ten
            // units.
            const Dummy& asking = *units[static_cast<size_t>(query) % units.size()];
            const Point centre(coordinate(random), coordinate(random));
            const int range = rangeOf(random);
            const int relation = relationOf(random);
            const int limit = limitOf(random);
            std::vector<uint64_t> expected;
            // The limit plays no part for this relation, since the answer is one id at most.
            if (relation == 1) {
                expected.push_back(asking.getAttackTargetID());
            } else {
                for (const auto& unit : units) {
                    // Checked before each unit is considered, so the first matches in registry
                    // order are kept; a limit of 0 means no limit.
                    if (limit != 0 && expected.size() == static_cast<size_t>(limit)) break;
                    if (!relationAccepts(relation, asking, *unit)) continue;
                    const long dx = static_cast<long>(unit->getPositionPoint().x - centre.x);
                    const long dy = static_cast<long>(unit->getPositionPoint().y - centre.y);
                    if (dx * dx + dy * dy <= static_cast<long>(range) * range) {
                        expected.push_back(unit->getAttackTargetID());
                    }
                }
            }
            // The query is not a const method. The cast is well defined because the units
            // themselves were not created const.
            EXPECT_EQ(const_cast<Dummy&>(asking).getAttackTargetIDListInRange(relation, centre,
                                                                              range, limit),
                      expected)
                << "layout " << layout << " relation " << relation << " range " << range;
        }
    }
}

TEST(AttackTargetTest, RectQueriesMatchABruteForceReferenceOnRandomLayouts) {
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> coordinate(0, 400);
    std::uniform_int_distribution<int> widthOf(20, 200);
    std::uniform_int_distribution<int> relationOf(0, 8);
    for (int layout = 0; layout < 60; ++layout) {
        auto units = makeLayout(random, 2 + layout % 20);
        Point p(coordinate(random), coordinate(random));
        Point q(coordinate(random), coordinate(random));
        // Equal ends would give a length of 0, and the unit vector below would divide by it.
        if (p == q) q.x += 50;
        const float width = static_cast<float>(widthOf(random));
        // Inside the band: the projection falls on the segment and the point is at most half
        // the width from it. Units near a border, where rounding decides, are moved away.
        const double length = std::hypot(q.x - p.x, q.y - p.y);
        // Splits a point's offset from p into the distance along the line p to q and the distance
        // from that line. With p (0, 0), q (100, 0) and the point (30, -20), along is 30 and
        // across is 20: inside a band 60 wide, whose half width is 30, but outside one 30 wide.
        auto side = [&](const Point& point, double* along, double* across) {
            const double ux = (q.x - p.x) / length, uy = (q.y - p.y) / length;
            *along = (point.x - p.x) * ux + (point.y - p.y) * uy;
            *across = std::fabs(-(point.x - p.x) * uy + (point.y - p.y) * ux);
        };
        for (auto& unit : units) {
            // Loops because a freshly drawn place may again lie within 1 of a border. The expected
            // ids are worked out only after this, from the final places.
            for (;;) {
                double along, across;
                side(unit->getPositionPoint(), &along, &across);
                const bool nearBorder = std::fabs(along) < 1 || std::fabs(along - length) < 1 ||
                                        std::fabs(across - width / 2) < 1;
                if (!nearBorder) break;
                unit->moveTo(Point(coordinate(random), coordinate(random)));
            }
        }
        const nak2000::NAK_Rect area = nak2000::NAK_Rect::create(p, q, width);
        const Dummy& asking = *units[0];
        const int relation = relationOf(random);
        std::vector<uint64_t> expected;
        if (relation == 1) {
            expected.push_back(asking.getAttackTargetID());
        } else {
            for (const auto& unit : units) {
                if (!relationAccepts(relation, asking, *unit)) continue;
                double along, across;
                side(unit->getPositionPoint(), &along, &across);
                if (along >= 0 && along <= length && across <= width / 2) {
                    expected.push_back(unit->getAttackTargetID());
                }
            }
        }
        EXPECT_EQ(const_cast<Dummy&>(asking).getAttackTargetIDListInRect(relation, area, 0),
                  expected)
            << "layout " << layout << " relation " << relation;
    }
}

TEST(AttackTargetTest, NearestHostileMatchesABruteForceReferenceWithItsTieRules) {
    std::mt19937 random(99);
    std::uniform_int_distribution<int> coarse(0, 8);  // few places: many ties
    std::bernoulli_distribution dies(0.2);
    for (int layout = 0; layout < 80; ++layout) {
        auto units = makeLayout(random, 2 + layout % 15);
        for (auto& unit : units) {
            // Nine by nine places, ten apart, so equal distances are frequent and the tie rule is
            // really exercised.
            unit->moveTo(Point(coarse(random) * 10, coarse(random) * 10));
            unit->setDead(dies(random));
        }
        Dummy& asking = *units[0];
        // Read after the moves above, which also shifted the asking unit.
        const Point from = asking.getPositionPoint();
        AttackTarget* expected = nullptr;
        long best = 0;
        for (auto& unit : units) {
            if (unit->getCarmpType() == asking.getCarmpType() || unit->isDead()) continue;
            const long dx = static_cast<long>(unit->getPositionPoint().x - from.x);
            const long dy = static_cast<long>(unit->getPositionPoint().y - from.y);
            // The strict comparison keeps the earlier unit on a tie. If every other unit is dead
            // or of the same camp, expected stays null and the query must return null too.
            if (!expected || dx * dx + dy * dy < best) {
                expected = unit.get();
                best = dx * dx + dy * dy;
            }
        }
        EXPECT_EQ(asking.getNearestHostileTarget(), expected) << "layout " << layout;
    }
}

TEST(AttackTargetTest, NearestHostileSkipsTheDeadAndPrefersTheEarlierOnTies) {
    Dummy asking(Point(0, 0), kCarmpTypePlayer);
    // 30 * 30 + 40 * 40 = 2500, the same as 50 * 50 for the second unit, so only the order of
    // creation decides. The two nearer units drop out, one for being dead and one for its camp.
    Dummy first(Point(30, 40), kCarmpTypeMonster);
    Dummy second(Point(-50, 0), kCarmpTypeEnemyHero);
    Dummy deadNearer(Point(1, 0), kCarmpTypeMonster);
    deadNearer.setDead(true);
    Dummy friendNearer(Point(0, 1), kCarmpTypePlayer);
    EXPECT_EQ(asking.getNearestHostileTarget(), &first);
}

// The cut-off is exclusive: a lone hostile at 100000 is not found, at 99999 it is.
TEST(AttackTargetTest, NothingAtOrBeyondTheCutOffIsNearest) {
    Dummy asking(Point(0, 0), kCarmpTypePlayer);
    Dummy far(Point(100000, 0), kCarmpTypeMonster);
    EXPECT_EQ(asking.getNearestHostileTarget(), nullptr);
    far.moveTo(Point(99999, 0));
    EXPECT_EQ(asking.getNearestHostileTarget(), &far);
}

class TargetRemovalTest : public ::testing::Test {
protected:
    void SetUp() override {
        nak2000::NAK_TimerManager::initTimer(60);
        // Drops timers left from before, so that an update in a test runs only the timers that
        // test started.
        nak2000::NAK_TimerManager::removeAllTimer();
    }
    void TearDown() override {
        AttackTarget::flushPendingRemovals();
        nak2000::NAK_TimerManager::removeAllTimer();
        // Drained last, so that it also frees whatever the two calls above may have left in the
        // pool.
        engine::AutoreleasePool::shared().drain();
    }
};

// A timer whose handler removes the unit that owns it, as a unit's own attack timer does when
// the unit dies during the attack.
class SelfRemover : public engine::Ref {
public:
    // The id is copied at construction, so the handler can go on asking the registry about it
    // after the unit has left.
    SelfRemover(NodeUnit* unit, const bool* freed)
        : unit_(unit), id_(unit->getAttackTargetID()), freed_(freed) {}
    void onTimer(uint64_t) {
        // Still alive here, and after the removal for the rest of this handler.
        EXPECT_TRUE(AttackTarget::removeAttackTargetNode(id_, unit_));
        // The id leaves the registry at once, while the freeing waits; the checks that follow
        // depend on that gap.
        EXPECT_FALSE(AttackTarget::checkAttackTarget(id_));
        unit_->addHP(5);  // touching the unit after the removal must be safe
        EXPECT_FALSE(*freed_);
        handled = true;
    }
    bool handled = false;

private:
    NodeUnit* unit_;
    uint64_t id_;
    const bool* freed_;
};

TEST_F(TargetRemovalTest, AUnitRemovedInsideItsOwnTimerIsFreedAtTheEndOfTheUpdate) {
    bool freed = false;
    engine::Node* layer = engine::Node::create();
    // The layer needs a reference of its own, because the drain below takes away the pool's; it is
    // given back at the end of the test.
    layer->retain();
    NodeUnit* unit = NodeUnit::create(&freed);
    layer->addChild(static_cast<engine::Node*>(unit));
    // Leaves the layer as the unit's only holder. Otherwise the pool would still keep the unit
    // alive after its removal and freed would stay false.
    engine::AutoreleasePool::shared().drain();

    SelfRemover remover(unit, &freed);
    nak2000::NAK_Timer* timer = nak2000::NAK_Timer::createBattleTimer(1, 1);
    timer->setOnTimerHandle(&remover,
                            static_cast<nak2000::SEL_TimerHandler>(&SelfRemover::onTimer));
    timer->start();
    // The first run starts the timer's clock; it fires on the second.
    nak2000::NAK_TimerManager::getInstance()->update();
    EXPECT_FALSE(remover.handled);
    nak2000::NAK_TimerManager::getInstance()->update();
    EXPECT_TRUE(remover.handled);
    EXPECT_TRUE(freed);
    EXPECT_EQ(layer->getChildrenCount(), 0);
    EXPECT_EQ(AttackTarget::getPendingRemovalCount(), 0u);
    layer->release();
}

TEST_F(TargetRemovalTest, RemovalIsRefusedForAnUnknownIdAndFlushedByHand) {
    int released = 0;
    EXPECT_FALSE(AttackTarget::removeAttackTarget(0, [&] { ++released; }));
    auto unit = std::make_unique<Dummy>();
    const uint64_t id = unit->getAttackTargetID();
    // The callback is what frees the unit, so the unique_ptr it captures by reference has to live
    // until the flush.
    EXPECT_TRUE(AttackTarget::removeAttackTarget(id, [&] {
        ++released;
        unit.reset();
    }));
    EXPECT_FALSE(AttackTarget::checkAttackTarget(id));
    // The id is already out of the registry while its removal is pending, so a second request is
    // refused and its callback never queued: released ends at 1, not 2.
    EXPECT_FALSE(AttackTarget::removeAttackTarget(id, [&] { ++released; }));
    EXPECT_EQ(released, 0);
    AttackTarget::flushPendingRemovals();
    EXPECT_EQ(released, 1);
    EXPECT_EQ(unit, nullptr);
}

TEST_F(TargetRemovalTest, LeavingDropsTheBuffsOfTheIdAndBuffsGoToTheInstalledStore) {
    // Static so that the handlers, lambdas without captures, can reach them; cleared because they
    // keep their contents if the test is run again in the same process.
    static std::vector<uint64_t> dropped;
    static std::vector<std::vector<uint64_t>> added;
    dropped.clear();
    added.clear();
    AttackTarget::setBuffHandlers(
        [](uint64_t target, uint64_t caster, int duration, int, bool, int type, int, bool) {
            added.push_back(
                {target, caster, static_cast<uint64_t>(duration), static_cast<uint64_t>(type)});
        },
        [](uint64_t target) { dropped.push_back(target); });
    uint64_t removedID = 0;
    uint64_t destroyedID = 0;
    {
        Dummy destroyed;
        destroyedID = destroyed.getAttackTargetID();
        destroyed.addBuff(1, 12, 0, false, 7, 0, false);
        auto removed = std::make_unique<Dummy>();
        removedID = removed->getAttackTargetID();
        // Only this unit leaves by removal; the other leaves by its destructor at the end of the
        // block. Its id is therefore dropped first, which fixes the order expected below.
        AttackTarget::removeAttackTarget(removedID, [&removed] { removed.reset(); });
        AttackTarget::flushPendingRemovals();
    }
    // Comes after the block, so the drop from the destructor is still recorded, and before the
    // assertions, since a failing ASSERT returns at once and would leave the handlers installed
    // for later tests.
    AttackTarget::setBuffHandlers(nullptr, nullptr);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0], (std::vector<uint64_t>{destroyedID, 1, 12, 7}));
    // Once each: at removal, not again when the removed unit is freed.
    EXPECT_EQ(dropped, (std::vector<uint64_t>{removedID, destroyedID}));
}

}  // namespace
