// The battle's drops: the budget of each battle type, the drop rolls against
// rewarddrops_rolls.py (the C library's 48-bit generator re-done in Python), the hit boxes,
// the pick-up that sends every drop to its counter, and the full counters after a win. The
// fixture's drop pictures (data/sceneAssets/img_drop_*.rgba.jpg) are copies of one picture.
#include "battle/flow/rewarddrops.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "battle/flow/battleui.h"
#include "battle/units/scenespritemanager.h"
#include "battlefield.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/animatenode.h"
#include "engine/io/fileutils.h"
#include "engine/render/spritebatchnode.h"
#include "engine/text/labelbmfont.h"
#include "engine/ui/scrollview.h"
#include "layouts/UI_battle.h"
#include "manager/social/baseuser.h"
#include "manager/social/pvpusermanager.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "proto/message.pb.h"
#include "support/temp_folder.h"

namespace {

using battletest::kHeroPlain;
using battletest::kMonsterPlain;

// The placeholder strings let a missing label or font fail as an ordinary text mismatch that says
// which of the two was absent, where following the null pointer would crash the run.
std::string text(nak2000::NAK_ImageLabel* label) {
    if (!label) return "(no label)";
    return label->getLabel() ? label->getLabel()->getString() : "(no font)";
}

// A batch stays null until the first drop of its kind, so null has to count as zero for the
// before-and-after differences to work on the first kill.
int childCount(engine::SpriteBatchNode* batch) {
    return batch ? batch->getChildrenCount() : 0;
}

// The item budget counts bags, not kinds: one hero, two materials and one equip entry make 4, and
// the comm entry adds nothing. Against a player the level's gold and its bags are both ignored, so
// those rows expect 0 items although the same rewards are passed in.
TEST(RewardDropsBudgetTest, EachBattleTypeTakesItsBudget) {
    msg::reward_data rewards;
    rewards.add_hero_list();
    rewards.add_material_list();
    rewards.add_material_list();
    rewards.add_equip_list();
    rewards.add_comm_list();  // not an item bag
    BaseUser rich;
    rich.gold = 3000;
    // Five percent of 2100000 would be 105000, but the row that uses this opponent expects 100000,
    // so it checks the upper limit on the winnings. The 3000 of the other opponent stays below it
    // and gives the plain 150.
    BaseUser richer;
    richer.gold = 2100000;
    struct Case {
        int type;
        uint32_t rewardGold;
        const BaseUser* opponent;
        int gold, items;
    };
    const Case cases[] = {
        {4, 1000, nullptr, 1000, 4},  // tower defence: the level's rewards
        {3, 1000, &rich, 1000, 4},    // a dungeon close combat: the level's too
        {2, 1000, &rich, 150, 0},     // against a player: 5 % of the winnable gold
        {7, 1000, &richer, 100000, 0}, {11, 1000, nullptr, 0, 0},  // an opponent not known
    };
    for (const Case& c : cases) {
        const RewardDrops::Budget budget =
            RewardDrops::getRewardBudget(c.type, c.rewardGold, rewards, c.opponent);
        EXPECT_EQ(budget.gold, c.gold) << c.type;
        EXPECT_EQ(budget.items, c.items) << c.type;
    }
}

// The user goes into a manager shared by the whole process, so the map is cleared at the end to
// keep charId 4242 out of later tests. The test does not delete the user itself.
TEST(RewardDropsBudgetTest, APlayerOpponentIsLookedUpByItsCharID) {
    auto* user = new BaseUser();
    user->charId = 4242;
    user->gold = 3000;
    ASSERT_TRUE(PVPUserManager::sharedDirector()->addUser(user));
    RewardDrops* drops = new RewardDrops();
    // The type is set before the data is initialised because it decides whether the gold comes
    // from the level or from the opponent.
    drops->setBattleType(2);
    drops->initRewardData(4242);
    EXPECT_EQ(drops->getGoldTotal(), 150);
    EXPECT_EQ(drops->getItemTotal(), 0);
    // An ID that is not in the map must overwrite the earlier 150 with 0; a budget left over from
    // the previous opponent would show up here.
    drops->initRewardData(4243);
    EXPECT_EQ(drops->getGoldTotal(), 0);
    drops->release();
    PVPUserManager::sharedDirector()->clearUserMap();
}

// The base SetUp runs first because the sprite manager is initialised with its scene. TearDown
// goes the other way: the drops are released while the manager and the scene still exist, then the
// manager is disposed, then the field is taken down.
class RewardDropsTest : public battletest::BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        SceneSpriteManager::sharedDirector()->init(scene());
        drops = new RewardDrops();
    }
    void TearDown() override {
        drops->release();
        SceneSpriteManager::sharedDirector()->dispose();
        BattleField::TearDown();
    }
    RewardDrops* drops = nullptr;
};

// Kill after kill, what drops and where, against the script.
TEST_F(RewardDropsTest, DropRollsFollowTheGenerator) {
    // Each case is one battle: a seed, the budget of gold and items, the battle type and the
    // number of kills. The same five values go to the script, which must print one row per kill.
    struct Case {
        long seed;
        int gold, items, type, kills;
    };
    const Case cases[] = {
        {7, 1000, 2, 4, 40},          // 20 coins of 50 at most, 2 bags at most
        {11, 1000, 0, 3, 30},         // close combat in a dungeon: 5 coins of 200
        {5, 10, 3, 5, 40},            // under 20 gold: coins of 1, ten at most
        {3, 0, 0, 4, 5},              // nothing to drop
        {13, 2147483647, 1, 10, 12},  // a budget at the top of the int range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + " type " + std::to_string(c.type));
        const auto expected = naktest::pythonTableIn(
            "battle", "rewarddrops_rolls.py",
            std::to_string(c.seed) + " " + std::to_string(c.gold) + " " + std::to_string(c.items) +
                " " + std::to_string(c.type) + " " + std::to_string(c.kills));
        ASSERT_EQ(expected.size(), static_cast<size_t>(c.kills)) << "rewarddrops_rolls.py";
        // A fresh object per case starts the dropped totals and the batches from nothing. The last
        // one made here is the one TearDown releases.
        drops->release();
        drops = new RewardDrops();
        drops->setBattleType(c.type);
        drops->setRewardBudget({c.gold, c.items});
        // Close combat drops from the enemy heroes, other battles from monsters.
        const uint64_t unit = isPKBattle(c.type) ? addHero(kHeroPlain, kCarmpTypeEnemyHero, 2, 4)
                                                 : addMonster(kMonsterPlain, 2, 4);
        ASSERT_NE(unit, 0u);
        SceneObject* body =
            isPKBattle(c.type)
                ? static_cast<SceneObject*>(Warrior::getWarriorByAttackTargetID(unit))
                : Monster::getMonsterByAttackTargetID(unit);
        // The centre of the body is the origin of the scatter: the first two columns of a script
        // row are offsets added to it.
        const engine::Point centre = body->getCenterPoint(true);
        // Seeding comes after the unit and the drops are set up, so numbers drawn during that work
        // cannot shift the sequence. All kills of a case then share one sequence, which means a
        // single draw too many or too few puts the later rows out of step as well.
        srand48(c.seed);
        for (int kill = 0; kill < c.kills; ++kill) {
            // Columns of a row: x and y offset of the spot, coins dropped by this kill, bags
            // dropped by this kill, then the gold and the items dropped so far.
            const std::vector<std::string>& row = expected[static_cast<size_t>(kill)];
            ASSERT_EQ(row.size(), 6u);
            // The batches keep the drops of earlier kills, so what this kill added is the
            // difference between the counts before and after it.
            const int coinsBefore = childCount(drops->getGoldDropBatch());
            const int bagsBefore = childCount(drops->getItemDropBatch());
            drops->goodSpater(unit);
            const int coins = childCount(drops->getGoldDropBatch()) - coinsBefore;
            const int bags = childCount(drops->getItemDropBatch()) - bagsBefore;
            EXPECT_EQ(coins, std::stoi(row[2])) << kill;
            EXPECT_EQ(bags, std::stoi(row[3])) << kill;
            EXPECT_EQ(drops->getGoldDropped(), std::stoi(row[4])) << kill;
            EXPECT_EQ(drops->getItemsDropped(), std::stoi(row[5])) << kill;
            // A new drop starts 120 above its spot.
            const engine::Point spot(centre.x + std::stof(row[0]), centre.y + std::stof(row[1]));
            const engine::Point start(spot.x, spot.y + 120);
            // The newest drop is expected as the last child of its batch. No frame runs inside
            // this loop, so it is still at the top of its fall and can be compared with the start
            // point exactly.
            if (coins == 1) {
                EXPECT_EQ(drops->getGoldDropBatch()->getChildren().back()->getPosition(), start);
            }
            if (bags == 1) {
                EXPECT_EQ(drops->getItemDropBatch()->getChildren().back()->getPosition(), start);
            }
        }
        // These limits hold whatever the script says. For the budget at the top of the int range
        // they would not notice a total that wrapped to a negative number; the comparison with the
        // script's running total does.
        EXPECT_LE(drops->getGoldDropped(), c.gold);
        EXPECT_LE(drops->getItemsDropped(), c.items);
    }
}

TEST_F(RewardDropsTest, AnIDWithoutAUnitOfTheBattlesKindDropsNothingAndDrawsNothing) {
    drops->setBattleType(3);
    drops->setRewardBudget({1000, 5});
    const uint64_t monster = addMonster(kMonsterPlain, 1, 1);
    // This shows that no random number is drawn: the first number after seed 99 is noted, the
    // generator is seeded again, and after both calls the next number must still be that first
    // one. A draw in either call would move the sequence on.
    srand48(99);
    const long first = lrand48();
    srand48(99);
    drops->goodSpater(monster);  // close combat drops from heroes only
    drops->goodSpater(987654321);
    EXPECT_EQ(lrand48(), first);
    EXPECT_EQ(drops->getGoldDropBatch(), nullptr);
    EXPECT_EQ(drops->getGoldDropped(), 0);
}

TEST_F(RewardDropsTest, DropsFallOntoTheirSpotAndAreHitInsideTheirBoxes) {
    // Both calls run before any batch exists, so the hit test and the pick-up have to cope with
    // null batches.
    EXPECT_FALSE(drops->isIncludedBySprite(engine::Point(300, 300)));
    drops->pickupReward();  // nothing yet
    // Calling this directly places a drop at a chosen point without a roll and without a budget.
    // Each batch ends up with exactly one child, which is why front() is enough below.
    drops->createNpcDeathReward(engine::Point(300, 300), RewardDrops::kGoldKind);
    drops->createNpcDeathReward(engine::Point(100, 600), RewardDrops::kItemKind);
    ASSERT_NE(drops->getGoldDropBatch(), nullptr);
    ASSERT_NE(drops->getItemDropBatch(), nullptr);
    EXPECT_EQ(drops->getGoldDropBatch()->getChildren().front()->getTag(), RewardDrops::kGoldKind);
    EXPECT_EQ(drops->getItemDropBatch()->getChildren().front()->getTag(), RewardDrops::kItemKind);
    frames(24);  // 0.4 s: fallen
    EXPECT_EQ(drops->getGoldDropBatch()->getChildren().front()->getPosition(),
              engine::Point(300, 300));
    // The points lie half a unit inside or outside each edge. The coin reaches 34 to each side and
    // 28 up and down, so x runs from 266 to 334 and y from 272 to 328; the bag reaches 36 and 35,
    // giving 64 to 136 and 565 to 635. The edges themselves are not tested. The last point is the
    // midpoint between the two drops and lies in neither box.
    struct Case {
        float x, y;
        bool hit;
    };
    // The coin's box is 68 x 56 round (300, 300), the bag's 72 x 70 round (100, 600).
    const Case cases[] = {
        {300, 300, true},     {266.5f, 272.5f, true}, {333.5f, 327.5f, true},
        {265.5f, 300, false}, {334.5f, 300, false},   {300, 271.5f, false},
        {300, 328.5f, false}, {64.5f, 565.5f, true},  {135.5f, 634.5f, true},
        {63.5f, 600, false},  {136.5f, 600, false},   {100, 564.5f, false},
        {100, 635.5f, false}, {200, 450, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drops->isIncludedBySprite(engine::Point(c.x, c.y)), c.hit) << c.x << ", " << c.y;
}

// Adds a real battle display with its layout, so that the counters and the icons the trails fly to
// exist. The retain keeps the display for the length of the test and is balanced by the release in
// TearDown.
class RewardDropsDisplayTest : public RewardDropsTest {
protected:
    void SetUp() override {
        RewardDropsTest::SetUp();
        display = BattleUI::create();
        display->retain();
        display->initUI();
        drops->setBattleUI(display);
    }
    void TearDown() override {
        display->release();
        RewardDropsTest::TearDown();
    }
    BattleUI* display = nullptr;
};

TEST_F(RewardDropsDisplayTest, APickUpSendsEveryDropToItsCounter) {
    UI_battle* layout = display->getBattleLayout();
    ASSERT_NE(layout, nullptr);
    drops->setBattleType(4);
    drops->setRewardBudget({1000, 2});
    const uint64_t monster = addMonster(kMonsterPlain, 2, 4);
    // Seed, budget, type and number of kills have to match the script's arguments below, or its
    // totals describe another battle.
    srand48(7);
    // rewarddrops_rolls.py 7 1000 2 4 12: 9 coins (450 gold) and 1 bag.
    for (int kill = 0; kill < 12; ++kill) drops->goodSpater(monster);
    const auto expected = naktest::pythonTableIn("battle", "rewarddrops_rolls.py", "7 1000 2 4 12");
    ASSERT_EQ(expected.size(), 12u);
    // The last row holds the running totals after all twelve kills. They stay strings because the
    // labels are compared as text.
    const std::string gold = expected.back()[4];
    const std::string bags = expected.back()[5];
    ASSERT_GT(childCount(drops->getGoldDropBatch()), 0);
    ASSERT_GT(childCount(drops->getItemDropBatch()), 0);
    // Taken before the pick-up, to show later that the counter does not change while the trails
    // are still on their way.
    const std::string goldBefore = text(layout->getTxt_drop_gold());

    drops->pickupReward();
    EXPECT_EQ(childCount(drops->getGoldDropBatch()), 0);
    EXPECT_EQ(childCount(drops->getItemDropBatch()), 0);
    engine::Node* above = SceneSpriteManager::sharedDirector()->getAboveObjectContainer();
    ASSERT_NE(above, nullptr);
    // After the pick-up the batches are empty and each drop lives on as a trail in the container
    // above the objects, recognised by its kind's tag. Other children of that container are passed
    // over.
    int trails = 0;
    for (engine::Node* child : above->getChildren())
        if (child->getTag() == RewardDrops::kGoldKind || child->getTag() == RewardDrops::kItemKind)
            ++trails;
    // A budget of 1000 gives coins worth 50, so 450 gold means 9 coins; with 1 bag that makes 10
    // trails.
    EXPECT_EQ(trails, std::stoi(gold) / 50 + std::stoi(bags));
    // At 60 frames a second, 63 frames are 1.05 s: the flight is over, but the trails have not yet
    // been removed and the counters not yet set.
    frames(63);  // past 1.0 s: arrived at the icons, waiting
    EXPECT_EQ(text(layout->getTxt_drop_gold()), goldBefore);
    // Each trail ends on its icon's place, moved by half its kind's hit box.
    const auto place = [](engine::Node* icon, float dx, float dy) {
        // An icon's position is relative to its parent, so it is the parent that converts it to
        // world space.
        const engine::Point at = icon->getParent()->convertToWorldSpace(icon->getPosition());
        return engine::Point(at.x + dx, at.y + dy);
    };
    // The shifts are half of the hit boxes: 68 x 56 gives 34 and 28 for a coin, 72 x 70 gives 36
    // and 35 for a bag.
    const engine::Point goldTarget = place(layout->getMc_reward_gold(), 34, 28);
    const engine::Point itemTarget = place(layout->getMc_reward_item(), 36, 35);
    for (engine::Node* child : above->getChildren()) {
        if (child->getTag() == RewardDrops::kGoldKind) {
            EXPECT_EQ(child->getPosition(), goldTarget);
        }
        if (child->getTag() == RewardDrops::kItemKind) {
            EXPECT_EQ(child->getPosition(), itemTarget);
        }
    }
    // Together with the earlier 63 this makes 103 frames, about 1.7 s since the pick-up.
    frames(40);  // past 1.5 s: arrived, counters set, trails gone
    EXPECT_EQ(text(layout->getTxt_drop_gold()), gold);
    EXPECT_EQ(text(layout->getTxt_drop_item()), bags);
    trails = 0;
    for (engine::Node* child : above->getChildren())
        if (child->getTag() == RewardDrops::kGoldKind || child->getTag() == RewardDrops::kItemKind)
            ++trails;
    EXPECT_EQ(trails, 0);

    // After a win the counters show the whole budget.
    drops->setFinalRewardData();
    // The kills dropped only part of the budget, 450 gold and 1 bag, so 1000 and 2 can only come
    // from the totals of the budget.
    EXPECT_EQ(text(layout->getTxt_drop_gold()), "1000");
    EXPECT_EQ(text(layout->getTxt_drop_item()), "2");
}

}  // namespace

namespace {

// The icons stand still on the display while the battlefield scrolls, so a trail's target has to
// be corrected by the scroll offset. With an offset of -300 the target lies 300 higher than the
// icon's world position; x is unchanged.
TEST_F(RewardDropsDisplayTest, TrailsAimAtTheIconsThroughTheScrollOffset) {
    UI_battle* layout = display->getBattleLayout();
    ASSERT_NE(layout, nullptr);
    engine::Node* content = engine::Node::create();
    content->setContentSize(engine::Size(640, 2000));
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(640, 960), content);
    ASSERT_NE(view, nullptr);
    view->retain();
    view->setContentOffset(engine::Point(0, -300));
    // Content 2000 high in a view of 960 leaves 1040 to scroll, so -300 is within range. The check
    // makes sure the offset was taken as given, because the expected positions rely on it.
    ASSERT_EQ(view->getContentOffset(), engine::Point(0, -300));
    drops->setScrollView(view);
    drops->createNpcDeathReward(engine::Point(200, 500), RewardDrops::kGoldKind);
    drops->createNpcDeathReward(engine::Point(300, 500), RewardDrops::kItemKind);
    drops->pickupReward();
    frames(63);
    engine::Node* icon = layout->getMc_reward_gold();
    const engine::Point at = icon->getParent()->convertToWorldSpace(icon->getPosition());
    engine::Node* item = layout->getMc_reward_item();
    const engine::Point itemAt = item->getParent()->convertToWorldSpace(item->getPosition());
    // Counts the trails that were compared. Without it the loop would pass when the container
    // holds no trail at all.
    int seen = 0;
    for (engine::Node* child :
         SceneSpriteManager::sharedDirector()->getAboveObjectContainer()->getChildren()) {
        if (child->getTag() == RewardDrops::kGoldKind) {
            EXPECT_EQ(child->getPosition(), engine::Point(at.x + 34, at.y + 300 + 28));
            ++seen;
        }
        if (child->getTag() == RewardDrops::kItemKind) {
            EXPECT_EQ(child->getPosition(), engine::Point(itemAt.x + 36, itemAt.y + 300 + 35));
            ++seen;
        }
    }
    EXPECT_EQ(seen, 2);
    view->release();
}

}  // namespace

namespace {

// Writes data/ccb/<name>.json as <folder>ccb/<name>.ccbi (tests/support/make_ccbi.py).
bool writeCcbi(const std::string& folder, const std::string& name) {
    // The folder is joined without a separator, so it must end in a slash, and its ccb subfolder
    // must already exist. A result of 0 from the shell means that the script succeeded.
    const std::string command = "python3 '" KESRA_SOURCE_DIR "/tests/support/make_ccbi.py' '" +
                                std::string(KESRA_TEST_DATA_DIR) + "/ccb/" + name + ".json' '" +
                                folder + "ccb/" + name + ".ccbi'";
    return std::system(command.c_str()) == 0;
}

TEST_F(RewardDropsDisplayTest, TheTrailIsTheEffectFileWhenItLoads) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.ok());
    mkdir((folder.path() + "ccb").c_str(), 0755);
    ASSERT_TRUE(writeCcbi(folder.path(), "wujiaoxing_tails"));
    // The manager is shared and may already have been initialised by an earlier test, so it is set
    // up only when it is not ready.
    if (!AnimateActionManager::getInstance()->isReady()) {
        ASSERT_TRUE(AnimateActionManager::getInstance()->init());
    }
    // The temporary folder goes in front and the old paths stay behind it, so the effect file is
    // found there and the drop pictures are still found where they were.
    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    paths.insert(paths.begin(), folder.path());
    engine::FileUtils::getInstance()->setSearchPaths(paths);

    drops->setRewardBudget({1000, 0});
    drops->createNpcDeathReward(engine::Point(200, 400), RewardDrops::kGoldKind);
    drops->pickupReward();
    engine::Node* above = SceneSpriteManager::sharedDirector()->getAboveObjectContainer();
    // The cast gives null for any other kind of node, so the assertion below fails if the trail
    // was built without the effect file.
    AnimateNode* trail = nullptr;
    for (engine::Node* child : above->getChildren())
        if (child->getTag() == RewardDrops::kGoldKind) trail = dynamic_cast<AnimateNode*>(child);
    ASSERT_NE(trail, nullptr);
    EXPECT_GT(trail->getChildrenCount(), 0);
    // Picked up before its fall began: the trail starts where the coin was, 120 above its spot.
    EXPECT_EQ(trail->getPosition(), engine::Point(200, 520));
    frames(100);  // flown, waited, gone
    for (engine::Node* child : above->getChildren())
        EXPECT_NE(child->getTag(), RewardDrops::kGoldKind);
    // The coin was placed directly and not rolled by a kill, so the dropped total is still 0. The
    // counter shows that total, not the worth of the coins picked up.
    EXPECT_EQ(text(display->getBattleLayout()->getTxt_drop_gold()), "0");
}

}  // namespace
