// The dungeon level list on the fixture world (fubennormal_rig.h): which levels are listed and
// where their cells stand, the cells' texts, badges, stars and reward icons, the focus
// scrolling and its effects, the discovery cell, and the refresh after a level. Expected
// values are typed from the list's rules: content 20 + 153 per level, cell i at content
// height - 153 (i + 1) - 20, shifted 17 right; reminder N reads "R" + N, then its values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/fubennormal_rig.h"
#include "handler/replyscreenhooks.h"
#include "layouts/UI_fuben_cell.h"
#include "layouts/UI_fuben_normal.h"
#include "manager/dungeon/mainscreenhooks.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/gametime.h"

namespace fubenlisttest {
namespace {

class FubenListTest : public screenstest::FubenListRig {
protected:
    // The four-level state: 1011 and 1012 passed, 1013 passed, 1014 open after it, 1015 not.
    void fourLevels() {
        setLevels({{1011, 1, 1}, {1012, 1, 5}, {1013, 1, 3}, {1014, 0, 9999}, {1015, 0, 2}});
    }
    float viewHeight() { return list()->getLayout()->getMc_touch()->getContentSize().height; }
    float offsetY() { return list()->getList().getScrollView()->getContentOffset().y; }
    std::string info(int level) {
        return cellOf(level)->getMc_fuben()->getMc_fubenbar()->getTxt_info()->getString();
    }
    // The badges shown, as their names.
    std::vector<std::string> badges(int level) {
        UI_fuben_cell_mc_fuben_info* set = cellOf(level)->getMc_fuben()->getMc_fuben_info();
        std::vector<std::string> names;
        if (shown(set->getMc_fuben_old())) names.push_back("old");
        if (shown(set->getMc_fuben_new())) names.push_back("new");
        if (shown(set->getMc_fuben_get())) names.push_back("get");
        if (shown(set->getMc_fuben_sao())) names.push_back("sao");
        if (shown(set->getMc_fuben_canget())) names.push_back("canget");
        return names;
    }
    int starsLit(int level) {
        UI_fuben_cell_mc_starbar* bar = cellOf(level)->getMc_fuben()->getMc_starbar();
        if (!shown(bar)) return -1;
        int lit = shown(bar->getMc_stargroup_0()->getMc_star()) +
                  shown(bar->getMc_stargroup_1()->getMc_star()) +
                  shown(bar->getMc_stargroup_2()->getMc_star());
        int dark = shown(bar->getMc_stargroup_0()->getMc_nostar()) +
                   shown(bar->getMc_stargroup_1()->getMc_nostar()) +
                   shown(bar->getMc_stargroup_2()->getMc_nostar());
        EXPECT_EQ(lit + dark, 3) << level;
        return lit;
    }
    std::string iconPath(int level) {
        return cellOf(level)
            ->getMc_fuben()
            ->getMc_info()
            ->getMc_reward()
            ->getMc_item_0()
            ->getLoader_icon()
            ->getCurrentPath();
    }
    std::string framePath(int level) {
        return cellOf(level)
            ->getMc_fuben()
            ->getMc_info()
            ->getMc_reward()
            ->getMc_item_0()
            ->getLoader_iconbottom()
            ->getCurrentPath();
    }
    std::string titlePath(int level) {
        return cellOf(level)
            ->getMc_fuben()
            ->getMc_fubenbar()
            ->getLoader_fubentitle()
            ->getCurrentPath();
    }
    // Section 102 with its discovery level listed: 1021 and 1022 passed complete the section.
    void caveWithDiscovery(int start, int doubled) {
        setLevels({{1021, 1, 3}, {1022, 1, 3}, {1023, 0, 0}});
        FubenManager* dungeons = FubenManager::getInstance();
        SectionInfo* cave = dungeons->getSectionInfo(102);
        cave->discoveryStart = start;
        cave->discoveryDouble = doubled;
        dungeons->currentSection = cave;
    }
};

TEST_F(FubenListTest, FourVisibleLevelsStandNewestOnTopEachShiftedRight) {
    fourLevels();
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        showList(height);
        EXPECT_EQ(shownIds(), (std::vector<int>{1014, 1013, 1012, 1011}));
        EXPECT_EQ(list()->getContentHeight(), 632);
        // A cell's own place is its layout's; the list moves it 17 to the right.
        UI_fuben_cell* fresh = UI_fuben_cell::create();
        const float layoutX = fresh->getPositionX();
        const float expectedY[] = {459, 306, 153, 0};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            UI_fuben_cell* cell = list()->cellAt(i);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->getUIName(), "fuben_cell_" + std::to_string(i));
            EXPECT_FLOAT_EQ(cell->getPositionY(), expectedY[i]);
            EXPECT_FLOAT_EQ(cell->getPositionX(), layoutX + 17);
            // The cell carries its section, its mc_fuben the level's record.
            EXPECT_EQ(cell->getUIIntData(), 101);
            EXPECT_EQ(cell->getMc_fuben()->getUIData(), list()->getShownLevels()[i]);
        }
        EXPECT_EQ(list()->cellAt(4), nullptr);
        // The content is the list area's width and 632 high, its top in view.
        engine::ScrollView* view = list()->getList().getScrollView();
        EXPECT_FLOAT_EQ(view->getContentSize().height, 632);
        EXPECT_FLOAT_EQ(view->getContentSize().width,
                        list()->getLayout()->getMc_touch()->getContentSize().width);
        EXPECT_FLOAT_EQ(offsetY(), viewHeight() - 632);
        EXPECT_EQ(textAt("ui_fuben_normal/txt_name"), "Forest");
        screenshot(height == 960 ? "fuben_normal_list_640x960.png"
                                 : "fuben_normal_list_640x1136.png");
        // The sample list area (211 points wide) shows each cell's left part, its gravity point;
        // the level bar, stars and badges stand right of it: a second picture without the
        // view's clipping shows the whole cells.
        view->setClippingToBounds(false);
        screenshot(height == 960 ? "fuben_normal_cells_640x960.png"
                                 : "fuben_normal_cells_640x1136.png");
        view->setClippingToBounds(true);
    }
}

TEST_F(FubenListTest, TheFocusLevelIsBroughtIntoViewAndPointedAt) {
    // The list area is 318 points high at 960 (the sample layout); d counts the cells below the
    // focus level's, all of them when it is not listed: d < H shows the bottom (H < K), d >= H
    // shows the top when H + d > K, else the offset is -d.
    struct Case {
        const char* what;
        bool five;  // the world's five levels (K = 785) or the four (K = 632)
        int focus;
        float offset;  // K and H = 318 typed in
    } cases[] = {
        {"no focus: the top", false, 0, 318 - 632},
        {"1013, two cells below (306 < 318): the bottom", false, 1013, 0},
        {"1011, the last: d 0, the bottom", false, 1011, 0},
        {"1014, three below (459 >= 318, 777 > 632): the top", false, 1014, 318 - 632},
        {"1015, not listed: all four (612, 930 > 632): the top", false, 1015, 318 - 632},
        {"1014 of five, three below (459, 777 <= 785): -459", true, 1014, -459},
        {"1099, not listed: all five (765, 1083 > 785): the top", true, 1099, 318 - 785},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.five)
            setLevels(worldLevels());
        else
            fourLevels();
        showList(960, c.focus);
        ASSERT_FLOAT_EQ(viewHeight(), 318);
        EXPECT_EQ(list()->getFocusLevelId(), c.focus);
        EXPECT_FLOAT_EQ(offsetY(), c.offset);
        // The hand points at a listed normal or elite focus level, on its cell.
        nak2000::NAK_Animation* hand = list()->getHandEffect();
        UI_fuben_cell* focusCell = cellOf(c.focus);
        if (focusCell != nullptr) {
            ASSERT_NE(hand, nullptr);
            EXPECT_EQ(hand->getParent(), focusCell);
            EXPECT_TRUE(hand->isPlaying());
            EXPECT_EQ(hand->getPosition(), focusCell->getMc_gravityPoint()->getPosition());
        } else {
            EXPECT_EQ(hand, nullptr);
        }
    }
}

TEST_F(FubenListTest, TheTopCellPulsesWhileItsSectionIsOpenAndNotPassed) {
    showList();
    // 101 is not passed and has no prerequisite section: the top cell's effect loops.
    nak2000::NAK_Animation* effect = list()->getButtonEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent(), list()->cellAt(0));
    EXPECT_EQ(effect->getZOrder(), -1);
    EXPECT_EQ(effect->getLoop(), 0);
    EXPECT_TRUE(effect->isPlaying());
    // Once every level is passed the section is, and no cell pulses.
    setLevels({{1011, 1, 1}});
    ASSERT_NE(FubenManager::getInstance()->getSectionStatus(101), 0);
    list()->update();
    EXPECT_EQ(list()->getButtonEffect(), nullptr);
    // Hiding drops the effects and the pending id.
    showList(960, 1012);
    ASSERT_NE(list()->getHandEffect(), nullptr);
    UIManager::sharedDirector()->hide(kList);
    runSeconds(1);
    EXPECT_EQ(list()->getHandEffect(), nullptr);
    EXPECT_EQ(list()->getButtonEffect(), nullptr);
    EXPECT_EQ(list()->getPendingId(), 0u);
}

TEST_F(FubenListTest, ACellShowsTriesStrengthBadgeStarsAndTitleByKind) {
    struct Case {
        const char* what;
        int level;
        int kind;  // 0: the row's own
        int status;
        int tries;
        int strength;  // -1: the row's own
        std::string info;
        std::vector<std::string> badges;
        int stars;  // lit stars; -1 for a hidden star bar
        std::string title;
    } cases[] = {
        {"never passed, 1 try, 6 strength",
         1011,
         0,
         0,
         1,
         -1,
         "R437 1R438 6",
         {"new"},
         0,
         "itemicon/img_fuben_normal.webp"},
        {"three stars",
         1012,
         0,
         3,
         5,
         -1,
         "R437 5R438 6",
         {"sao"},
         3,
         "itemicon/img_fuben_normal.webp"},
        {"status 4 counts as three stars",
         1012,
         0,
         4,
         5,
         -1,
         "R437 5R438 6",
         {"sao"},
         3,
         "itemicon/img_fuben_normal.webp"},
        {"elite, two stars",
         1013,
         0,
         2,
         3,
         -1,
         "R437 3R438 10",
         {"old"},
         2,
         "itemicon/img_fuben_jingying.webp"},
        {"9999 tries: the strength part only",
         1014,
         0,
         1,
         9999,
         -1,
         "R438 8",
         {"old"},
         1,
         "itemicon/img_fuben_normal.webp"},
        {"10000 tries, no strength cost: empty",
         1014,
         0,
         1,
         10000,
         0,
         "",
         {"old"},
         1,
         "itemicon/img_fuben_normal.webp"},
        {"0 tries",
         1015,
         0,
         1,
         0,
         -1,
         "R437 0R438 12",
         {"old"},
         1,
         "itemicon/img_fuben_normal.webp"},
        {"a gold level with 0 tries: reminder 439 alone",
         1014,
         3,
         1,
         0,
         -1,
         "R439:",
         {"get"},
         -1,
         "itemicon/img_fuben_gold.webp"},
        {"a gold level not passed, 2 tries",
         1014,
         3,
         0,
         2,
         -1,
         "R437 2R438 8",
         {"new"},
         -1,
         "itemicon/img_fuben_gold.webp"},
        {"a special gold level: reminder 436",
         1014,
         6,
         0,
         2,
         -1,
         "R436:R438 8",
         {"canget"},
         -1,
         "itemicon/img_fuben_gold.webp"},
        {"a special gold level passed",
         1014,
         6,
         1,
         0,
         0,
         "R436:",
         {"get"},
         -1,
         "itemicon/img_fuben_gold.webp"},
        // Another kind sets neither: the badges stay as the layout has them (all shown).
        {"another kind: no title, no badge",
         1014,
         5,
         1,
         2,
         -1,
         "R437 2R438 8",
         {"old", "new", "get", "sao", "canget"},
         -1,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table_questMapConfig* row = rowOf(c.level);
        const int kind = row->kind;
        const int strength = row->strength;
        if (c.kind != 0) row->kind = c.kind;
        if (c.strength >= 0) row->strength = c.strength;
        setLevels(worldLevels());
        setLevels({{c.level, c.status, c.tries}});
        showList();
        ASSERT_NE(cellOf(c.level), nullptr);
        EXPECT_EQ(info(c.level), c.info);
        EXPECT_EQ(badges(c.level), c.badges);
        EXPECT_EQ(starsLit(c.level), c.stars);
        EXPECT_EQ(titlePath(c.level), c.title);
        row->kind = kind;
        row->strength = strength;
    }
}

TEST_F(FubenListTest, TheBossLevelShowsTheBossBarExceptInAnEliteSection) {
    showList();
    UI_fuben_cell_mc_fubenbar* boss = cellOf(1015)->getMc_fuben()->getMc_fubenbar();
    EXPECT_TRUE(shown(boss->getMc_bossbar()));
    EXPECT_FALSE(shown(boss->getMc_fubennormal()));
    EXPECT_FALSE(shown(boss->getMc_disable()));
    UI_fuben_cell_mc_fubenbar* other = cellOf(1014)->getMc_fuben()->getMc_fubenbar();
    EXPECT_FALSE(shown(other->getMc_bossbar()));
    EXPECT_TRUE(shown(other->getMc_fubennormal()));
    // In an elite section (kind 2) the boss level is drawn as the others.
    auto* section = const_cast<Table_questSectionConfig*>(
        FubenManager::getInstance()->getSectionInfo(101)->row);
    section->kind = 2;
    showList();
    EXPECT_FALSE(shown(cellOf(1015)->getMc_fuben()->getMc_fubenbar()->getMc_bossbar()));
    section->kind = 1;
}

TEST_F(FubenListTest, OnlyARewardOfTypeAndIdShowsItsIcon) {
    struct Case {
        const char* what;
        std::string reward;
        std::string icon;   // the loader's picture; "" for none
        std::string frame;  // the quality frame's
        int kind;           // mc_reward's int data
    } cases[] = {
        // The Potion (item 2002): icon number (column 15) 2002, quality 1.
        {"an item of type 3", "3:2002", "itemicon/2002.webp", "itemicon/img_item_1.webp", 3},
        {"an item of type 2", "2:2002", "itemicon/2002.webp", "itemicon/img_item_1.webp", 3},
        // The Archer (hero 1101): icon number (column 38) 0, quality 3.
        {"a hero", "1:1101", "itemicon/0.webp", "itemicon/img_item_3.webp", 1},
        {"three parts", "3:2003:1", "", "", 0},
        {"one part", "2002", "", "", 0},
        {"an item without a row", "3:9876", "", "", 0},
        {"another type", "4:2002", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table_questMapConfig* row = rowOf(1014);
        const std::string reward = row->rewardPreview;
        row->rewardPreview = c.reward;
        showList();
        EXPECT_EQ(iconPath(1014), c.icon);
        EXPECT_EQ(framePath(1014), c.frame);
        nak2000::NAK_UIContainer* holder =
            cellOf(1014)->getMc_fuben()->getMc_info()->getMc_reward();
        EXPECT_EQ(holder->getUIIntData(), c.kind);
        EXPECT_EQ(holder->getUIData() != nullptr, c.kind != 0);
        EXPECT_TRUE(shown(cellOf(1014)
                              ->getMc_fuben()
                              ->getMc_info()
                              ->getMc_reward()
                              ->getMc_item_0()
                              ->getMc_img_itembottom3()));
        row->rewardPreview = reward;
    }
}

TEST_F(FubenListTest, TheDiscoveryCellShowsItsTimerOnlyWhileADiscoveryRuns) {
    const int now = int(GameTime::getInstance()->getTimestamp());
    struct Case {
        const char* what;
        int start;
        int doubled;
        bool timer;
        std::string timerText;  // when shown
        std::string info;
        bool doubleOffer;
    } cases[] = {
        {"no discovery running", 0, 0, false, "", "R434:", true},
        // 600 s of the row, over: reminder 432.
        {"a discovery over", now - 700, 0, true, "R432:", "R434:", true},
        {"a discovery doubled", now - 700, 1, true, "R432:", "R435:", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        caveWithDiscovery(c.start, c.doubled);
        showList();
        ASSERT_EQ(shownIds(), (std::vector<int>{1023, 1022, 1021}));
        UI_fuben_cell* cell = cellOf(1023);
        UI_fuben_cell_mc_discovery* discovery = cell->getMc_discovery();
        EXPECT_TRUE(shown(discovery));
        EXPECT_EQ(shown(discovery->getMc_timer()), c.timer);
        if (c.timer) {
            EXPECT_EQ(discovery->getMc_timer()->getTxt_timer()->getString(), c.timerText);
        }
        EXPECT_EQ(info(1023), c.info);
        EXPECT_EQ(shown(discovery->getMc_double()), c.doubleOffer);
        EXPECT_FALSE(shown(discovery->getMc_hero_0()));
        EXPECT_FALSE(shown(discovery->getTxt_discoveryinfo()));
        EXPECT_EQ(badges(1023), std::vector<std::string>{});
        EXPECT_EQ(titlePath(1023), "itemicon/img_fuben_honghuang.webp");
        EXPECT_FALSE(shown(cell->getMc_fuben()
                               ->getMc_info()
                               ->getMc_reward()
                               ->getMc_item_0()
                               ->getMc_img_itembottom3()));
        EXPECT_EQ(list()->getDiscoveryElement(), cell->getMc_fuben());
        // The other cells show no discovery part.
        EXPECT_FALSE(shown(cellOf(1021)->getMc_discovery()));
        // A discovery on top: no pulsing cell.
        EXPECT_EQ(list()->getButtonEffect(), nullptr);
    }
}

TEST_F(FubenListTest, TheManagersCountDownWritesTheDiscoveryTimer) {
    const int now = int(GameTime::getInstance()->getTimestamp());
    caveWithDiscovery(now - 100, 0);
    showList(1136);
    FubenManager* dungeons = FubenManager::getInstance();
    UI_fuben_cell_mc_timer* timer = cellOf(1023)->getMc_discovery()->getMc_timer();
    // 600 s from 100 s ago: 500 s left, as the count-down writes them.
    dungeons->fubenTimeCounter();
    EXPECT_TRUE(shown(timer));
    const std::string left = timer->getTxt_timer()->getString();
    EXPECT_TRUE(left == "00:08:20" || left == "00:08:19") << left;
    dungeons->getSectionInfo(102)->discoveryStart = now - 600;
    dungeons->fubenTimeCounter();
    EXPECT_EQ(timer->getTxt_timer()->getString(), "已完成");
    dungeons->getSectionInfo(102)->discoveryStart = 0;
    dungeons->fubenTimeCounter();
    EXPECT_FALSE(shown(timer));
    // Another level's timer, or a hidden list, changes nothing.
    timer->setVisible(true);
    MainScreenHooks::get().setFubenCellTimer(1022, false, "");
    EXPECT_TRUE(shown(timer));
    screenshot("fuben_normal_discovery_640x1136.png");
    list()->setVisible(false);
    MainScreenHooks::get().setFubenCellTimer(1023, false, "");
    EXPECT_TRUE(shown(timer));
}

TEST_F(FubenListTest, TheSameLevelsAfterALevelRefreshTheCellsInPlace) {
    showList();
    engine::ScrollView* view = list()->getList().getScrollView();
    view->setContentOffset(engine::Point(0, -200));
    std::vector<engine::Point> places;
    for (int i = 0; i < 5; ++i) places.push_back(list()->cellAt(i)->getPosition());
    ASSERT_EQ(info(1011), "R437 1R438 6");
    // 1011 won with three stars and one try left; 1015 lost its tries.
    setLevels({{1011, 3, 0}, {1015, 1, 0}});
    const std::vector<FubenInfo*> after = FubenManager::getInstance()->getCanShowFubenList(
        FubenManager::getInstance()->currentSection);
    ReplyScreenHooks::get().updateCellData(after);
    EXPECT_EQ(info(1011), "R437 0R438 6");
    EXPECT_EQ(badges(1011), std::vector<std::string>{"sao"});
    EXPECT_EQ(starsLit(1011), 3);
    EXPECT_EQ(info(1015), "R437 0R438 12");
    EXPECT_FLOAT_EQ(offsetY(), -200);
    EXPECT_EQ(list()->getContentHeight(), 785);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list()->cellAt(i)->getPosition(), places[i]) << i;
}

TEST_F(FubenListTest, ANewVisibleLevelRebuildsTheList) {
    fourLevels();
    showList();
    ASSERT_EQ(list()->getContentHeight(), 632);
    // 1014 passed opens 1015: the dungeon handler runs the screen's update.
    setLevels({{1014, 1, 9999}});
    UIManager::sharedDirector()->updateComponent(kList);
    EXPECT_EQ(shownIds(), (std::vector<int>{1015, 1014, 1013, 1012, 1011}));
    EXPECT_EQ(list()->getContentHeight(), 785);
    EXPECT_FLOAT_EQ(list()->cellAt(0)->getPositionY(), 612);
    EXPECT_FLOAT_EQ(offsetY(), viewHeight() - 785);
    EXPECT_EQ(list()->cellAt(5), nullptr);
}

TEST_F(FubenListTest, NoCurrentSectionLeavesTheListEmpty) {
    FubenManager::getInstance()->currentSection = nullptr;
    showList();
    EXPECT_EQ(list()->cellAt(0), nullptr);
    EXPECT_EQ(list()->getContentHeight(), 0);
    EXPECT_EQ(list()->getButtonEffect(), nullptr);
}

}  // namespace
}  // namespace fubenlisttest

namespace fubenlisttest {
namespace {

// The reminders the cells format, with conversions that do not match what the list passes
// (make_world.py --hostile-reminders: reminder 437 "%d" becomes "R437 %s %s %n"): each number
// stands in its own form where the first conversion is, the rest of the text as written.
class FubenListHostileTest : public screenstest::FubenListRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld({}, screenstest::World::Reminders::Hostile);
        FubenManager* dungeons = FubenManager::getInstance();
        dungeons->clearMemData();
        dungeons->loadData();
        setLevels(worldLevels());
        dungeons->currentSection = dungeons->getSectionInfo(101);
    }
};

TEST_F(FubenListHostileTest, AReminderWithOtherConversionsStillShowsItsValues) {
    showList();
    EXPECT_EQ(textAt("ui_fuben_normal/mc_touch/mc_fuben[4]/mc_fubenbar/txt_info"),
              "R437 1 %s %nR438 6 %s %n");
    EXPECT_EQ(textAt("ui_fuben_normal/mc_touch/mc_fuben[1]/mc_fubenbar/txt_info"), "R438 8 %s %n");
}

}  // namespace
}  // namespace fubenlisttest
