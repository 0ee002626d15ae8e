// The main menu on the fixture world's rows: its buttons bring the scene back to the world
// map, the player bar and the menu and toggle their screens; its three red marks (hero, shop,
// bag) follow their checks and notifications; nothing of it is left once it is removed. The
// screens it opens are borrowed rows that journal their showings, so a case reads which screen
// opened with which block; the menu itself is the real one.
//
// The world's rows (tests/world/world.json): hero 1907 "Lancer" whose equipment is the items
// 2001, 2003 to 2007 (slots 1 to 6); hero 1101's quality upgrade wants one more hero 1101 and
// three props 2002; fragments 2110 (ten pieces wanted) and 2111 (five wanted); the effect file
// "ccb/ui03-1.ccbi" of class SoulLevelUp with a timeline of 0.5 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/bridgeimpl.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "engine/scene/notificationcenter.h"
#include "layouts/UI_mainbutton.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "net/gametime.h"
#include "proto/message.pb.h"
#include "screens/main/mainbuttoncomponent.h"
#include "support/borrowed_rows.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace mainbuttontest {
namespace {

constexpr const char* kMenu = "ui_mainbutton";
const std::set<std::string> kBase = {"ui_mainUI", "ui_playerInfo", "ui_mainbutton"};

// The screens the menu opens, and the two of the base it shows back.
const std::vector<std::pair<std::string, std::string>> kOpened = {
    {"btn_hero", "ui_hero"}, {"btn_odd", "ui_pvpWhole"}, {"btn_social", "ui_scoialwhole"},
    {"btn_shop", "ui_shop"}, {"btn_others", "ui_bag"},
};

struct Hero {
    uint64_t id;
    uint32_t baseId;
    // Pieces worn: for hero 1907 its own equipment in slots 1..worn, for others blank pieces.
    int worn;
};

class MainButtonTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        // The game's start-up makes the effect reader ready; the rig does not.
        AnimateActionManager* effects = AnimateActionManager::getInstance();
        if (!effects->isReady()) {
            ASSERT_TRUE(effects->init());
        }
        takeWorld();
        for (const auto& [button, screen] : kOpened) rows_.journalRow(screen, screen);
        rows_.journalRow("ui_mainUI", "ui_mainUI");
        rows_.journalRow("ui_playerInfo", "ui_playerInfo");
        setLevel(12);
        // No free summon due unless a case says so.
        MainCharacter* player = MainCharacter::getInstance();
        const uint64_t now = GameTime::getInstance()->getTimestamp();
        player->lastFreeMoneySummon = now;
        player->lastFreeDiamondSummon = now;
    }

    void TearDown() override {
        MainCharacter* player = MainCharacter::getInstance();
        player->set_battlecards({});
        player->bagcards().clear();
        player->item_bag().clear();
        player->prop_bag().clear();
        player->lastFreeMoneySummon = 0;
        player->lastFreeDiamondSummon = 0;
        rows_.restore();
        WorldRig::TearDown();
    }

    // The main scene as the game enters it.
    void enterMainScene() {
        enterGameMainScene();
        runSeconds(1);
        ASSERT_NE(menu(), nullptr);
        ASSERT_NE(menu()->getLayout(), nullptr);
    }

    static void setLevel(uint32_t level) {
        MainCharacter::getInstance()->getBaseInfo().level = level;
    }

    static void post(const std::string& name) {
        engine::NotificationCenter::getInstance()->postNotification(name);
    }

    static std::set<std::string> shownScreens() {
        std::set<std::string> shown;
        UIManager* ui = UIManager::sharedDirector();
        for (UICompoment* screen : ui->getComponents())
            if (ui->isShow(screen->getUIName())) shown.insert(screen->getUIName());
        return shown;
    }

    static bool shown(const std::string& path) {
        engine::Node* node = widget(path);
        return node && node->isVisible();
    }
    static bool mark(const std::string& which) {
        return shown(std::string(kMenu) + "/mc_redpoint_" + which);
    }

    MainButtonComponent* menu() { return screenOf<MainButtonComponent>(kMenu); }
    int heroEffects() {
        int count = 0;
        for (engine::Node* child : menu()->getLayout()->getChildren())
            if (child->getTag() == MainButtonComponent::kHeroEffectTag) ++count;
        return count;
    }

    static void addProp(uint64_t id, uint32_t baseId, uint32_t count) {
        msg::iteminfo prop;
        prop.set_qwthisid(id);
        prop.set_dwbaseid(baseId);
        prop.set_num(count);
        MainCharacter::getInstance()->add_prop(prop);
    }
    static void addItem(uint64_t id, uint32_t baseId) {
        msg::iteminfo item;
        item.set_qwthisid(id);
        item.set_dwbaseid(baseId);
        item.set_num(1);
        MainCharacter::getInstance()->add_item(item);
    }
    static void addHero(const Hero& hero) {
        static const uint32_t kLancerEquipment[] = {2001, 2003, 2004, 2005, 2006, 2007};
        msg::heroinfo info;
        info.set_qwthisid(hero.id);
        info.set_dwbaseid(hero.baseId);
        info.set_level(10);
        for (int slot = 1; slot <= hero.worn; ++slot) {
            msg::Equip* piece = info.add_equip();
            piece->set_thisid(hero.id * 100 + slot);
            piece->set_level(static_cast<uint32_t>(slot));
            if (hero.baseId == 1907) piece->set_baseid(kLancerEquipment[slot - 1]);
        }
        MainCharacter::getInstance()->add_card(info);
    }
    // Hero 1 (1101, all six pieces on) can be upgraded with hero 2 (1101) and three potions.
    static void makeUpgradeableHero() {
        addHero({1, 1101, 6});
        addHero({2, 1101, 0});
        addProp(500, 2002, 3);
    }

    std::vector<std::string> journal;

private:
    screenstest::BorrowedRows rows_{&journal};
};

TEST_F(MainButtonTest, AButtonOpensItsScreenAndTheSecondTouchClosesIt) {
    enterMainScene();
    for (const auto& [button, screen] : kOpened) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(tap(std::string(kMenu) + "/" + button));
        runSeconds(1);
        std::set<std::string> expected = kBase;
        expected.insert(screen);
        EXPECT_EQ(shownScreens(), expected);
        EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), screen);

        ASSERT_TRUE(tap(std::string(kMenu) + "/" + button));
        runSeconds(1);
        EXPECT_EQ(shownScreens(), kBase);
        // The world map was shown last as the current screen.
        EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), "ui_mainUI");
    }
}

TEST_F(MainButtonTest, AnotherButtonClosesTheOpenScreenAndOpensItsOwn) {
    enterMainScene();
    // A screen of another road goes too; the menu stays.
    UIManager::sharedDirector()->show("ui_moveback", 0, nullptr, false);
    runSeconds(1);
    ASSERT_TRUE(tap(std::string(kMenu) + "/btn_shop"));
    runSeconds(1);
    ASSERT_TRUE(tap(std::string(kMenu) + "/btn_others"));
    runSeconds(1);
    std::set<std::string> expected = kBase;
    expected.insert("ui_bag");
    EXPECT_EQ(shownScreens(), expected);

    ASSERT_TRUE(tap(std::string(kMenu) + "/btn_world"));
    runSeconds(1);
    EXPECT_EQ(shownScreens(), kBase);
    EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), "ui_mainUI");
    // The base screens were shown again without a block.
    for (const char* base : {"ui_mainUI", "ui_playerInfo"})
        EXPECT_EQ(UIManager::sharedDirector()->findComponentByName(base)->getComponentParam(),
                  nullptr)
            << base;
}

TEST_F(MainButtonTest, TheHeroScreenOpensWithTheGuideValueUpToLevelFourteen) {
    struct Case {
        uint32_t level;
        bool block;
    } cases[] = {{1, true}, {14, true}, {15, false}, {60, false}};
    enterMainScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        UIManager::sharedDirector()->remove("ui_hero");
        runFrames(10);
        setLevel(c.level);
        OthersManager::getInstance()->heroScreenState = 1;
        ASSERT_TRUE(tap(std::string(kMenu) + "/btn_hero"));
        runSeconds(1);
        ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_hero"));
        UIComponentPara* block =
            UIManager::sharedDirector()->findComponentByName("ui_hero")->getComponentParam();
        if (c.block) {
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->getUInt64Param(), 1u);
        } else {
            EXPECT_EQ(block, nullptr);
        }
        // The hero screen's remembered slot mode starts again from equipment.
        EXPECT_EQ(OthersManager::getInstance()->heroScreenState, 0);
        ASSERT_TRUE(tap(std::string(kMenu) + "/btn_hero"));
        runSeconds(1);
    }
}

TEST_F(MainButtonTest, APressedButtonLiesAboveItsNeighbours) {
    enterMainScene();
    engine::Node* shop = widget(std::string(kMenu) + "/btn_shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(shop->getZOrder(), MainButtonComponent::kPressedButtonZ);
    ASSERT_TRUE(tap(std::string(kMenu) + "/btn_shop"));
    EXPECT_EQ(shop->getZOrder(), MainButtonComponent::kPressedButtonZ);
}

TEST_F(MainButtonTest, TheHeroMarkFollowsTheLineUp) {
    // A case; its members start as the usual case (no hero, an empty line-up, no equipment,
    // no potion, level 12, no mark), and each row sets the members in which it differs.
    struct Case {
        const char* what = "";
        std::vector<Hero> heroes;
        std::vector<uint64_t> lineUp;
        std::vector<uint32_t> items;  // equipment owned, by base id
        bool potions = false;         // three props 2002
        uint32_t level = 12;
        bool expected = false;
    };
    std::vector<Case> cases;
    // A case named `what`: the usual one with `change` applied.
    auto add = [&cases](const char* what, void (*change)(Case&)) {
        Case c;
        c.what = what;
        change(c);
        cases.push_back(c);
    };
    add("an empty line-up", [](Case& c) {
        c.items = {2001};
        c.potions = true;
    });
    add("a piece owned that the hero lacks", [](Case& c) {
        c.heroes = {{7, 1907, 0}};
        c.lineUp = {7};
        c.items = {2001};
        c.expected = true;
    });
    add("a piece owned for slot 6 only", [](Case& c) {
        c.heroes = {{7, 1907, 5}};
        c.lineUp = {7};
        c.items = {2007};
        c.level = 40;
        c.expected = true;
    });
    add("no piece owned", [](Case& c) {
        c.heroes = {{7, 1907, 0}};
        c.lineUp = {7};
    });
    add("the piece owned is worn already", [](Case& c) {
        c.heroes = {{7, 1907, 1}};
        c.lineUp = {7};
        c.items = {2001};
    });
    add("an upgrade at level 30", [](Case& c) {
        c.heroes = {{1, 1101, 6}, {2, 1101, 0}};
        c.lineUp = {1};
        c.potions = true;
        c.level = 30;
        c.expected = true;
    });
    add("an upgrade at level 31", [](Case& c) {
        c.heroes = {{1, 1101, 6}, {2, 1101, 0}};
        c.lineUp = {1};
        c.potions = true;
        c.level = 31;
    });
    add("an upgrade behind a hero without one", [](Case& c) {
        c.heroes = {{7, 1907, 0}, {1, 1101, 6}, {2, 1101, 0}};
        c.lineUp = {7, 1};
        c.potions = true;
        c.expected = true;
    });
    add("an upgradeable hero outside the line-up", [](Case& c) {
        c.heroes = {{1, 1101, 6}, {2, 1101, 0}, {7, 1907, 6}};
        c.lineUp = {7};
        c.potions = true;
    });
    add("an upgrade short of a potion", [](Case& c) {
        c.heroes = {{1, 1101, 6}, {2, 1101, 0}};
        c.lineUp = {1};
    });
    MainCharacter* player = MainCharacter::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->set_battlecards({});
        player->bagcards().clear();
        player->item_bag().clear();
        player->prop_bag().clear();
        for (const Hero& hero : c.heroes) addHero(hero);
        uint64_t id = 800;
        for (uint32_t baseId : c.items) addItem(++id, baseId);
        if (c.potions) addProp(500, 2002, 3);
        player->set_battlecards(c.lineUp);
        setLevel(c.level);
        EXPECT_EQ(MainButtonComponent::haveTip(), c.expected);
    }
}

TEST_F(MainButtonTest, TheHeroEffectStandsOnceWhileTheMarkShows) {
    enterMainScene();
    EXPECT_FALSE(mark("hero"));
    EXPECT_EQ(heroEffects(), 0);

    addHero({7, 1907, 0});
    addItem(801, 2001);
    MainCharacter::getInstance()->set_battlecards({7});
    post("onFreshEquipTaskRedPoint");
    EXPECT_TRUE(mark("hero"));
    ASSERT_EQ(heroEffects(), 1);
    engine::Node* effect = menu()->getLayout()->getChildByTag(MainButtonComponent::kHeroEffectTag);
    EXPECT_NE(dynamic_cast<SoulLevelUp*>(effect), nullptr);
    EXPECT_EQ(effect->getZOrder(), MainButtonComponent::kHeroEffectZ);
    const engine::Point place = menu()->getLayout()->getMc_heroPoint()->getPosition();
    EXPECT_FLOAT_EQ(effect->getPosition().x, place.x);
    EXPECT_FLOAT_EQ(effect->getPosition().y, place.y);

    // A second notice adds no second effect; the effect outlives its 0.5 s timeline.
    post("onFreshEquipTaskRedPoint");
    runSeconds(2);
    EXPECT_EQ(heroEffects(), 1);
    EXPECT_EQ(menu()->getLayout()->getChildByTag(MainButtonComponent::kHeroEffectTag), effect);
    EXPECT_TRUE(mark("hero"));

    // Worn now: the mark and the effect go.
    MainCharacter::getInstance()->item_bag().clear();
    post("onFreshEquipTaskRedPoint");
    EXPECT_FALSE(mark("hero"));
    EXPECT_EQ(heroEffects(), 0);
}

TEST_F(MainButtonTest, TheMarksStartHiddenAboveTheButtons) {
    // Everything due: the marks wait for their checks.
    MainCharacter::getInstance()->lastFreeMoneySummon = 0;
    addProp(601, 2110, 10);
    enterMainScene();
    for (const char* which : {"hero", "shop", "bag"}) {
        SCOPED_TRACE(which);
        engine::Node* node = widget(std::string(kMenu) + "/mc_redpoint_" + which);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getZOrder(), MainButtonComponent::kRedPointZ);
    }
    EXPECT_FALSE(mark("bag"));
    EXPECT_FALSE(mark("hero"));
}

TEST_F(MainButtonTest, NoShopOrBagMarkAtLevelSix) {
    setLevel(6);
    MainCharacter::getInstance()->lastFreeMoneySummon = 0;
    MainCharacter::getInstance()->lastFreeDiamondSummon = 0;
    addProp(601, 2110, 10);
    enterMainScene();
    post("onFreshFragmentRedPoint");
    runSeconds(3);
    EXPECT_FALSE(mark("shop"));
    EXPECT_FALSE(mark("bag"));

    setLevel(7);
    runSeconds(1.1f);
    EXPECT_TRUE(mark("shop"));
    EXPECT_FALSE(mark("bag"));  // only on its notice
    post("onFreshFragmentRedPoint");
    EXPECT_TRUE(mark("bag"));
}

TEST_F(MainButtonTest, TheShopMarkShowsWhileAFreeSummonIsDue) {
    struct Case {
        const char* what;
        bool money;
        bool diamond;
        bool expected;
    } cases[] = {
        {"none due", false, false, false},
        {"the money summon due", true, false, true},
        {"the diamond summon due", false, true, true},
        {"both due", true, true, true},
        {"none due again", false, false, false},
    };
    enterMainScene();
    MainCharacter* player = MainCharacter::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint64_t now = GameTime::getInstance()->getTimestamp();
        // Due once more than a day (money) or two days (diamond) have passed.
        player->lastFreeMoneySummon = c.money ? now - 86401 : now;
        player->lastFreeDiamondSummon = c.diamond ? now - 172801 : now - 172800 + 60;
        runSeconds(1.1f);
        EXPECT_EQ(mark("shop"), c.expected);
    }
}

TEST_F(MainButtonTest, TheBagMarkFollowsTheFragmentsFromLevelSeven) {
    struct Case {
        const char* what;
        uint32_t level;
        std::vector<std::pair<uint32_t, uint32_t>> props;  // base id, count
        bool expected;
    } cases[] = {
        {"hero pieces one short", 7, {{2110, 9}}, false},
        {"hero pieces enough", 7, {{2110, 10}}, true},
        {"equipment pieces one short", 7, {{2111, 4}}, false},
        {"equipment pieces enough at level 40", 40, {{2111, 5}}, true},
        {"used up", 7, {}, false},
        {"enough again", 8, {{2110, 12}}, true},
        // At level 6 or below nothing changes: the mark keeps what it showed.
        {"level 6 keeps it", 6, {}, true},
    };
    enterMainScene();
    uint64_t id = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainCharacter::getInstance()->prop_bag().clear();
        for (const auto& [baseId, count] : c.props) addProp(++id, baseId, count);
        setLevel(c.level);
        post("onFreshFragmentRedPoint");
        EXPECT_EQ(mark("bag"), c.expected);
    }
}

TEST_F(MainButtonTest, TheShopCheckRunsWhileShownAndBetweenTheBattleNotices) {
    enterMainScene();
    ASSERT_TRUE(menu()->isTipTimerRunning());
    MainCharacter* player = MainCharacter::getInstance();

    // A battle begins: no check until it ends.
    post("onStopTipTimer");
    EXPECT_FALSE(menu()->isTipTimerRunning());
    player->lastFreeMoneySummon = 0;
    runSeconds(3);
    EXPECT_FALSE(mark("shop"));
    post("onStartTipTimer");
    EXPECT_TRUE(menu()->isTipTimerRunning());
    runSeconds(1.1f);
    EXPECT_TRUE(mark("shop"));

    // A second start keeps one check a second.
    post("onStartTipTimer");
    EXPECT_TRUE(menu()->isTipTimerRunning());

    // Hidden, the menu checks nothing; shown again, it checks again.
    UIManager::sharedDirector()->hide(kMenu);
    runSeconds(1);
    EXPECT_FALSE(menu()->isTipTimerRunning());
    UIManager::sharedDirector()->show(kMenu, 99, nullptr, false);
    runSeconds(1);
    EXPECT_TRUE(menu()->isTipTimerRunning());
}

TEST_F(MainButtonTest, NothingOfTheMenuIsLeftOnceItIsRemoved) {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    const int before = centre->getObserverCount();
    enterMainScene();
    EXPECT_EQ(centre->getObserverCount(), before + 4);

    // Removed while its check runs (a battle notice restarted it).
    post("onStartTipTimer");
    UIManager::sharedDirector()->remove(kMenu);
    runFrames(10);  // released four widget-timer ticks later
    EXPECT_EQ(UIManager::sharedDirector()->findComponentByName(kMenu), nullptr);
    EXPECT_EQ(centre->getObserverCount(), before);
    // Notices and ticks after it went reach nothing.
    for (const char* name : {"onStartTipTimer", "onStopTipTimer", "onFreshFragmentRedPoint",
                             "onFreshEquipTaskRedPoint"})
        post(name);
    runSeconds(2);

    // The next showing builds a fresh menu that observes again.
    UIManager::sharedDirector()->show(kMenu, 99, nullptr, true);
    runSeconds(1);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(centre->getObserverCount(), before + 4);
}

TEST_F(MainButtonTest, Screenshots) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        UIManager::sharedDirector()->remove(kMenu);
        runFrames(10);
        useHeight(height);
        MainCharacter* player = MainCharacter::getInstance();
        player->lastFreeMoneySummon = 0;
        addProp(601, 2110, 10);
        addHero({7, 1907, 0});
        addItem(801, 2001);
        player->set_battlecards({7});
        enterMainScene();
        post("onFreshFragmentRedPoint");
        post("onFreshEquipTaskRedPoint");
        runSeconds(1.1f);
        EXPECT_TRUE(mark("hero"));
        EXPECT_TRUE(mark("shop"));
        EXPECT_TRUE(mark("bag"));
        screenshot("mainbutton_640x" + std::to_string(height) + ".png");
    }
}

}  // namespace
}  // namespace mainbuttontest
