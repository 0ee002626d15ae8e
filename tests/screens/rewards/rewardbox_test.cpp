// The reward boxes on the fixture world's rows: the small box's slots (only the entries it
// can draw, at most four, centred), the fragment mark, the large box's grid of four a row,
// both forms of the parameter block, and the small box's close over the failure advice and
// the star gifts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "layouts/UI_rewardbox.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/uihooks.h"
#include "proto/message.pb.h"
#include "screens/rewards/rewardboxbigcomponent.h"
#include "screens/rewards/rewardboxcomponent.h"
#include "screens/rewards/rewardboxparam.h"
#include "support/borrowed_rows.h"
#include "support/world.h"
#include "ui/screenparamspara.h"

namespace {

// The world's rows (tests/world/world.json): hero 1101 "Archer" (quality 3, icon 111);
// items 2002 "Potion" (type 3, quality 1), 2003 "Helm" (type 1, quality 3, icon 203), 2101
// "Archer Piece" (type 100, quality 2, icon 211), 2102 "Helm Piece" (type 101, quality 4,
// icon 212). 8999 has no row anywhere (the hero rows 9990 to 9999 belong to the hero bag).
constexpr uint32_t kArcher = 1101;
constexpr uint32_t kPotion = 2002;
constexpr uint32_t kHelm = 2003;
constexpr uint32_t kArcherPiece = 2101;
constexpr uint32_t kHelmPiece = 2102;
constexpr uint32_t kNoRow = 8999;

// Each pair is an id and a count. The test cases fill the three lists by position, so a case
// without equipment still writes an empty {} in the middle to reach the materials.
struct Entries {
    std::vector<std::pair<uint32_t, uint32_t>> heroes, equipment, materials;
};

// An amount of zero leaves its field unset instead of writing a 0. Ids and counts go in unchecked
// and in the given order, so a case can put id 0, kNoRow or the same id twice into the record and
// leave it to the box to deal with them.
msg::reward_data record(const Entries& entries, uint32_t gold = 0, uint32_t crystal = 0,
                        uint32_t exp = 0) {
    msg::reward_data reward;
    if (gold) reward.set_gold(gold);
    if (crystal) reward.set_crystal(crystal);
    if (exp) reward.set_exp(exp);
    for (const auto& [id, num] : entries.heroes) {
        auto* hero = reward.add_hero_list();
        hero->set_baseid(id);
        hero->set_num(num);
    }
    for (const auto& [id, num] : entries.equipment) {
        auto* equip = reward.add_equip_list();
        equip->set_baseid(id);
        equip->set_num(num);
    }
    for (const auto& [id, num] : entries.materials) {
        auto* material = reward.add_material_list();
        material->set_baseid(id);
        material->set_num(num);
    }
    return reward;
}

// Every call makes a new block. The tests hand it straight to showSmall or showBig and never
// delete it themselves.
RewardBoxParam* boxBlock(const msg::reward_data& reward) {
    auto* block = new RewardBoxParam;
    block->set_reward_data(reward);
    return block;
}

class RewardBoxTest : public screenstest::WorldRig {
protected:
    static constexpr const char* kSmall = "ui_rewardbox";
    static constexpr const char* kBig = "ui_rewardbox_big";

    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
    }
    void TearDown() override {
        // The borrowed rows go back before the base class takes the world down, in the reverse
        // order of the set-up.
        rows_.restore();
        WorldRig::TearDown();
    }

    // The screen of that factory row writes "<tag>.<hook>" into `journal` during this test.
    void journalRow(const std::string& screenName, const std::string& tag) {
        rows_.journalRow(screenName, tag);
    }

    // The block may be null: one test shows the box again that way to check that the last record
    // stays.
    void showSmall(UIComponentPara* block) { showScreen(kSmall, 369, block); }
    void showBig(UIComponentPara* block) { showScreen(kBig, 369, block); }

    // The result is null when the widget is missing or is no container, because dynamic_cast
    // passes a null on and turns a wrong type into one. Both shownNames and loaded accept that
    // null.
    static nak2000::NAK_UIContainer* slot(int k) {
        return dynamic_cast<nak2000::NAK_UIContainer*>(
            widget(std::string(kSmall) + "/mc_item_" + std::to_string(k)));
    }
    // A null holder or an absent loader gives "missing", while a loader with nothing in it gives
    // its own path, which the tests expect to be "". A check against "" therefore fails when the
    // loader itself is not there.
    static std::string loaded(nak2000::NAK_UIContainer* holder, const char* loader) {
        nak2000::NAK_UILoader* found = holder ? holder->getChildUILoader(loader) : nullptr;
        return found ? found->getCurrentPath() : "missing";
    }
    // The visible slots' names, in slot order.
    std::vector<std::string> shownNames() {
        // A hidden slot adds nothing, not even an empty name, so the length of the result is the
        // number of visible slots. Five drawable entries are expected to give an empty list here
        // although the box counts all five.
        std::vector<std::string> names;
        for (int k = 0; k < 4; ++k) {
            if (slot(k) && slot(k)->isVisible())
                names.push_back(
                    textAt(std::string(kSmall) + "/mc_item_" + std::to_string(k) + "/txt_name"));
        }
        return names;
    }

    std::vector<std::string> journal;

private:
    // It holds the address of journal and so must stay declared after it: members are built in
    // this order and destroyed in reverse, which keeps the vector alive for as long as rows_ can
    // write to it.
    screenstest::BorrowedRows rows_{&journal};
};

// One box serves all the cases and is only hidden between them, so each case also checks that
// nothing of the case before remains, such as the four names shown before the five-entry case.
TEST_F(RewardBoxTest, TheSmallBoxShowsOnlyWhatItCanDrawAtMostFourCentred) {
    struct Case {
        const char* what;
        msg::reward_data reward;
        std::vector<std::string> names;
        std::vector<std::string> counts;
    } cases[] = {
        {"gold, crystal and experience only", record({}, 100, 20, 300), {}, {}},
        {"a hero and a material",
         record({{{kArcher, 1}}, {}, {{kPotion, 7}}}),
         {"Archer", "Potion"},
         {"1", "7"}},
        {"heroes, then equipment, then materials",
         record({{{kArcher, 2}}, {{kHelm, 1}}, {{kPotion, 3}, {kArcherPiece, 4}}}),
         {"Archer", "Helm", "Potion", "Archer Piece"},
         {"2", "1", "3", "4"}},
        {"five entries",
         record({{{kArcher, 1}}, {{kHelm, 1}}, {{kPotion, 1}, {kArcherPiece, 1}, {kHelmPiece, 1}}}),
         {},
         {}},
        // An id 0 and an id without a row take no slot and are not counted: the potion
        // moves up into slot 0 and only that slot shows.
        {"unresolved entries",
         record({{{0, 1}, {kNoRow, 2}}, {{kNoRow, 1}}, {{kPotion, 9}, {0, 3}}}),
         {"Potion"},
         {"9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showSmall(boxBlock(c.reward));
        EXPECT_EQ(shownNames(), c.names);
        const int n = static_cast<int>(c.names.size());
        // The slot's width is needed even in the cases where no slot shows, so slot 0 has to exist
        // although it may be hidden.
        ASSERT_NE(slot(0), nullptr);
        const float w = slot(0)->getContentSize().width;
        // The n visible slots stand side by side without gaps and the space left over is halved.
        // If the layout were 640 wide and a slot 120, four slots would start at (640 - 480) / 2 =
        // 80 and stand at 80, 200, 320 and 440, while a single slot would stand at 260.
        const float left =
            (screenOf<RewardBoxComponent>(kSmall)->getLayout()->getContentSize().width - n * w) / 2;
        // Positions and counts are checked for the expected slots only. With n = 0 the loop does
        // not run, and the empty name list above is the whole check.
        for (int k = 0; k < n; ++k) {
            EXPECT_FLOAT_EQ(slot(k)->getPositionX(), left + k * w) << "slot " << k;
            EXPECT_EQ(textAt(std::string(kSmall) + "/mc_item_" + std::to_string(k) + "/txt_level"),
                      c.counts[k]);
        }
        // Five drawable entries are counted but none shows.
        EXPECT_EQ(screenOf<RewardBoxComponent>(kSmall)->getRewardNum(),
                  std::string(c.what) == "five entries" ? 5 : n);
        // The frames let the hiding finish, so the next case shows its record on a box that is no
        // longer on screen.
        UIManager::sharedDirector()->hide(kSmall);
        runFrames(30);
    }
    screenshot("rewardbox_small_640x960.png");
}

// Id 2101 goes in twice, once as equipment and once as a material. Frame and icon come out the
// same but only the material gets the mark, so the list an entry came from matters as well as the
// type in its row.
TEST_F(RewardBoxTest, TheSmallBoxFillsIconFrameAndTheFragmentMarkOfMaterialsOnly) {
    // Slot 0 equipment 2101 (type 100, no mark), 1 hero, 2 material 2101 (type 100), 3
    // material 2102 (type 101).
    showSmall(boxBlock(
        record({{{kArcher, 1}}, {{kArcherPiece, 1}}, {{kArcherPiece, 5}, {kHelmPiece, 6}}})));
    // The number at the end of the frame is the row's quality and the icon's is the row's icon:
    // hero 1101 has quality 3 and icon 111, and item 2102 has quality 4 and icon 212.
    struct Slot {
        const char* frame;
        const char* icon;
        bool piece;
    } expected[] = {{"itemicon/img_miditem_3", "itemicon/111", false},
                    {"itemicon/img_miditem_2", "itemicon/211", false},
                    {"itemicon/img_miditem_2", "itemicon/211", true},
                    {"itemicon/img_miditem_4", "itemicon/212", true}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // With a start position of 0, rfind can match only at the very beginning, so it returns 0
        // exactly when the path begins with the expected text. Whatever follows, such as a file
        // extension, does not matter.
        EXPECT_EQ(loaded(slot(k), "loader_iconbottom").rfind(expected[k].frame, 0), 0u)
            << loaded(slot(k), "loader_iconbottom");
        EXPECT_EQ(loaded(slot(k), "loader_icon").rfind(expected[k].icon, 0), 0u)
            << loaded(slot(k), "loader_icon");
        // The comparison with 0 makes a bool, so this one check asks for the mark on slots 2 and 3
        // and for its absence on slots 0 and 1.
        EXPECT_EQ(loaded(slot(k), "loader_piece").rfind("itemicon/img_itempiece_128", 0) == 0,
                  expected[k].piece)
            << loaded(slot(k), "loader_piece");
    }
    screenshot(height() == 960 ? "rewardbox_pieces_640x960.png" : "rewardbox_pieces_640x1136.png");

    // A later record without fragments leaves no old mark behind.
    showSmall(boxBlock(record({{{kArcher, 1}}, {{kHelm, 1}}, {{kPotion, 1}, {kPotion, 2}}})));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(loaded(slot(k), "loader_piece"), "") << k;
}

TEST_F(RewardBoxTest, BothBoxesReadTheConnectionsBlockAndKeepTheRecordWithoutOne) {
    // The connection's form: UiHooks::show with ScreenParams::reward, as the random-card
    // reply shows the boxes.
    ScreenParams params;
    // The same params serve both boxes in turn. The small box must leave the record whole, or the
    // big box would not count its three entries below.
    params.reward = std::make_shared<msg::reward_data>(
        record({{{kArcher, 3}}, {}, {{kPotion, 1}, {kHelmPiece, 2}}}));
    UiHooks::get().show(kSmall, 369, &params);
    runSeconds(1);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Archer", "Potion", "Helm Piece"}));
    // The order given to the hook has to arrive at the component unchanged.
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kSmall)->getZOrder(), 369);
    UiHooks::get().show(kBig, 369, &params);
    runSeconds(1);
    EXPECT_EQ(screenOf<RewardBoxBigComponent>(kBig)->getRewardNum(), 3);

    // Shown again without a block: the same record.
    UIManager::sharedDirector()->hide(kSmall);
    runFrames(30);
    // A null block after a hide: the names can only come from the record that the box kept from
    // its earlier showing.
    showSmall(nullptr);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Archer", "Potion", "Helm Piece"}));
    // A block of another kind carries no record: the last one stays too.
    showSmall(new UIComponentPara);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Archer", "Potion", "Helm Piece"}));
}

TEST_F(RewardBoxTest, TheBigBoxPutsEveryEntryInAGridOfFourARow) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        // The box is removed and not just hidden, so that it is built again at the new height. The
        // frames after it let the removal finish before the height changes.
        UIManager::sharedDirector()->remove(kBig);
        runFrames(10);
        useHeight(height);
        // Nine entries, one of them without a row (an empty cell): three rows.
        const msg::reward_data reward = record({{{kArcher, 1}, {kNoRow, 1}},
                                                {{kHelm, 2}},
                                                {{kPotion, 3},
                                                 {kArcherPiece, 4},
                                                 {kHelmPiece, 5},
                                                 {kPotion, 6},
                                                 {kPotion, 7},
                                                 {kArcherPiece, 8}}});
        showBig(boxBlock(reward));
        auto* box = screenOf<RewardBoxBigComponent>(kBig);
        ASSERT_NE(box, nullptr);
        // Unlike the small box, this one counts the entry without a row: 2 heroes, 1 piece of
        // equipment and 6 materials make 9.
        EXPECT_EQ(box->getRewardNum(), 9);
        nak2000::NAK_UIContainer* grid = box->getList().getContainer();
        ASSERT_NE(grid, nullptr);
        const float view = box->getList().getViewSize().height;
        // Nine cells at four a row need three rows, and 3 * 111 = 333. The container is never
        // lower than the view, so a view taller than 333 sets the height instead.
        const float rows = 3 * 111.0f;
        const float gridHeight = rows > view ? rows : view;
        EXPECT_FLOAT_EQ(grid->getContentSize().height, gridHeight);
        const auto cells = box->getList().getRows();
        ASSERT_EQ(cells.size(), 9u);
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE(i);
            // The column is i % 4 and the row i / 4. Cell 5 is in column 1 of row 1, so x = 111 +
            // 20 = 131 and y = gridHeight - 222. Heights count up from the bottom, which is why
            // the first row has the largest y.
            EXPECT_FLOAT_EQ(cells[i]->getPositionX(), 111.0f * (i % 4) + 20);
            EXPECT_FLOAT_EQ(cells[i]->getPositionY(), gridHeight - 111.0f * (i / 4 + 1));
        }
        // The cell without a row stays empty; the others have their icon.
        auto holder = [&](int i) {
            return dynamic_cast<nak2000::NAK_UIContainer*>(
                static_cast<nak2000::NAK_UIContainer*>(cells[i])->getUIChildByName("hero_info_0"));
        };
        // Heroes come first in the grid, so the second hero, the one without a row, is cell 1. It
        // keeps its place and does not let the next entry move up as in the small box.
        EXPECT_EQ(loaded(holder(1), "loader_icon"), "");
        EXPECT_NE(loaded(holder(0), "loader_icon"), "");
        EXPECT_NE(loaded(holder(2), "loader_icon"), "");
        // Each cell's tick is hidden.
        EXPECT_FALSE(holder(0)->getUIChildByName("mc_ok")->isVisible());
        screenshot("rewardbox_big_640x" + std::to_string(height) + ".png");

        // A second showing rebuilds the grid: one row of two.
        showBig(boxBlock(record({{{kArcher, 1}}, {}, {{kPotion, 2}}})));
        EXPECT_EQ(box->getList().getRows().size(), 2u);
        EXPECT_FLOAT_EQ(grid->getContentSize().height, 111.0f > view ? 111.0f : view);

        ASSERT_TRUE(tap(std::string(kBig) + "/mc_close"));
        // The frames give the close time to run before the box is asked whether it still shows.
        runFrames(30);
        EXPECT_FALSE(UIManager::sharedDirector()->isShow(kBig));
    }
}

TEST_F(RewardBoxTest, OkRefreshesTheFailureAdviceOrShowsTheStarInformation) {
    // With these rows the calls that reach the three screens can be read as text; the test looks
    // for "fail.update" as the sign of a refresh.
    journalRow("ui_failhandle", "fail");
    journalRow("ui_stargift", "gift");
    journalRow("ui_starinfo", "info");
    MainCharacter* player = MainCharacter::getInstance();
    // The cases change one condition at a time. The star information appears only over the star
    // gifts, from level 5 on, with no gold summon made and no failure advice shown. The row with
    // both screens has level 12 and no summon, so it is the failure advice alone that holds the
    // information back.
    struct Case {
        const char* what;
        bool failShown;
        bool giftShown;
        uint32_t level;
        uint32_t summons;
        bool refreshed;
        bool infoShown;
    } cases[] = {
        {"star gifts, level 5, no gold summon", false, true, 5, 0, false, true},
        {"star gifts, level 4", false, true, 4, 0, false, false},
        {"star gifts, a gold summon made", false, true, 12, 1, false, false},
        {"no star gifts", false, false, 12, 0, false, false},
        {"failure advice over star gifts", true, true, 12, 0, true, false},
        {"failure advice alone", true, false, 12, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIManager* screens = UIManager::sharedDirector();
        // A screen left over from the previous case would count as shown in this one: the first
        // case ends with the star information open and the second expects it closed.
        for (const char* name : {"ui_failhandle", "ui_stargift", "ui_starinfo"})
            screens->hide(name);
        runFrames(30);
        if (c.failShown) showScreen("ui_failhandle", 300);
        if (c.giftShown) showScreen("ui_stargift", 300);
        // The player is a singleton shared by the cases, so both values are written in each of
        // them and before the tap that depends on them.
        player->getBaseInfo().level = c.level;
        player->summonCount = c.summons;
        showSmall(boxBlock(record({{{kArcher, 1}}, {}, {}})));
        // Showing the screens may write to the journal too. Clearing it here leaves only what the
        // tap on OK causes.
        journal.clear();
        ASSERT_TRUE(tap(std::string(kSmall) + "/mc_ok/btn_ok"));
        runFrames(30);
        EXPECT_FALSE(screens->isShow(kSmall));
        const bool refreshed =
            std::find(journal.begin(), journal.end(), "fail.update") != journal.end();
        EXPECT_EQ(refreshed, c.refreshed);
        EXPECT_EQ(screens->isShow("ui_starinfo"), c.infoShown);
        if (c.infoShown) {
            // The component is looked up only where the information is expected to show, since the
            // other cases may have none to ask.
            EXPECT_EQ(screens->getUICompomentPtrByName("ui_starinfo")->getZOrder(), 9);
        }
    }
}

TEST_F(RewardBoxTest, TheSmallBoxAt1136) {
    // The height is set before the first showing, so the box is laid out for it from the start.
    useHeight(1136);
    showSmall(boxBlock(record({{{kArcher, 1}}, {{kHelm, 1}}, {{kHelmPiece, 2}}})));
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Archer", "Helm", "Helm Piece"}));
    screenshot("rewardbox_small_640x1136.png");
}

}  // namespace
