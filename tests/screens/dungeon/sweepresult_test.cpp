// The sweep result list "ui_fuwen_sao" and the single result card "ui_saodang_result" on the
// fixture world (fubennormal_rig.h): the world's hero 1101 (the Archer), items 2002 (the
// Potion) and 2003; the sweep rewards and the extra items are set by each case as the dungeon
// handler keeps them. Reminders are the world's markers: 578 "%d" the sweep's number, 579
// "%d %d" its gold and experience, 440 and 441 plain. The icon row's x is worked out from the
// rule n icons of 91 points with 9-point gaps centred in a 483-point row:
// 241.5 - 45.5 n - (9 n - 9) / 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dungeon/fubennormal_rig.h"
#include "layouts/UI_fuben_sao.h"
#include "layouts/UI_fubensao_cell.h"
#include "layouts/UI_saodang_result.h"
#include "manager/dungeon/fubenmanager.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "proto/message.pb.h"
#include "screens/dungeon/fubensaorewardcomponent.h"
#include "screens/dungeon/saodangrewardcomponent.h"

namespace sweepresulttest {
namespace {

constexpr const char* kSweepList = "ui_fuwen_sao";
constexpr const char* kCard = "ui_saodang_result";

struct Sweep {
    uint32_t gold;
    uint32_t exp;
    std::vector<uint32_t> heroes, materials, equipment;
};

msg::reward_data reward(const Sweep& sweep) {
    msg::reward_data data;
    data.set_gold(sweep.gold);
    data.set_exp(sweep.exp);
    for (uint32_t id : sweep.heroes) data.add_hero_list()->set_baseid(id);
    for (uint32_t id : sweep.materials) data.add_material_list()->set_baseid(id);
    for (uint32_t id : sweep.equipment) data.add_equip_list()->set_baseid(id);
    return data;
}

msg::comm_item_data extra(uint32_t type, uint32_t id) {
    msg::comm_item_data item;
    item.set_itemtype(type);
    item.set_itemid(id);
    item.set_itemnum(1);
    return item;
}

class SweepResultTest : public screenstest::FubenListRig {
protected:
    void TearDown() override {
        for (const char* name : {kSweepList, kCard, "ui_hero", "ui_equip_new"})
            UIManager::sharedDirector()->remove(name);
        FubenManager* dungeons = FubenManager::getInstance();
        dungeons->getSaoDangRewardData().Clear();
        dungeons->getExtraRewardData().clear();
        dungeons->returnToHero = false;
        MainCharacter::getInstance()->setUserStatus(USER_STATUS_NORMAL);
        FubenListRig::TearDown();
    }

    static void setSweeps(const std::vector<Sweep>& sweeps,
                          const std::vector<msg::comm_item_data>& extras = {}) {
        FubenManager* dungeons = FubenManager::getInstance();
        msg::pack_reward& pack = dungeons->getSaoDangRewardData();
        pack.Clear();
        for (const Sweep& sweep : sweeps) *pack.add_list() = reward(sweep);
        dungeons->getExtraRewardData() = extras;
    }

    void showList(int height = 960) {
        useHeight(height);
        showScreen(kSweepList, 0, nullptr, UIManager::kComponentLayer, false);
        ASSERT_NE(list(), nullptr);
    }
    FubenSaoRewardComponent* list() { return screenOf<FubenSaoRewardComponent>(kSweepList); }
    // The row layout of the table's cell at the index, or null.
    UI_fubensao_cell* row(unsigned int index) {
        nak2000::NAK_TableView* table = list()->getTable();
        if (table == nullptr) return nullptr;
        engine::TableViewCell* cell = table->cellAtIndex(index);
        if (cell == nullptr) {
            // A row below the view: the list scrolled to its bottom first.
            table->setContentOffset(engine::Point(0, 0));
            runFrames(1);
            cell = table->cellAtIndex(index);
        }
        return cell != nullptr ? dynamic_cast<UI_fubensao_cell*>(
                                     TableListComponent::rowOf(cell, TableListComponent::kRowTag))
                               : nullptr;
    }
    static std::vector<bool> iconsShown(UI_fubensao_cell* row) {
        UI_fubensao_cell_mc_item* items = row->getMc_item();
        return {shown(items->getMc_item_0()), shown(items->getMc_item_1()),
                shown(items->getMc_item_2()), shown(items->getMc_item_3())};
    }
};

TEST_F(SweepResultTest, ThreeSweepsGiveThreeNumberedRows) {
    setSweeps({{30, 12, {}, {2002}, {}}, {31, 13, {}, {2002}, {}}, {32, 14, {}, {}, {}}});
    showList();
    FubenSaoRewardComponent* screen = list();
    EXPECT_EQ(screen->numberOfCellsInTableView(nullptr), 3u);
    // 483 x 165 for the first row, 483 x 155 for the others.
    EXPECT_EQ(screen->tableCellSizeForIndex(nullptr, 0).width, 483);
    EXPECT_EQ(screen->tableCellSizeForIndex(nullptr, 0).height, 165);
    EXPECT_EQ(screen->tableCellSizeForIndex(nullptr, 1).height, 155);
    EXPECT_EQ(screen->tableCellSizeForIndex(nullptr, 2).height, 155);
    // No extra items, one Potion: one icon centred at 241.5 - 45.5 = 196.
    EXPECT_EQ(iconsShown(row(0)), (std::vector<bool>{true, false, false, false}));
    EXPECT_FLOAT_EQ(row(0)->getMc_item()->getPositionX(), 196.0f);
    screenshot("dungeon_sweep_list_three_640x960.png");
    const char* numbers[] = {"R578 1", "R578 2", "R578 3"};
    const char* rewards[] = {"R579 30 12", "R579 31 13", "R579 32 14"};
    for (unsigned int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        UI_fubensao_cell* cell = row(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getTxt_num()->getString(), numbers[i]);
        EXPECT_EQ(cell->getTxt_reward()->getString(), rewards[i]);
    }
    // No entry: nothing shown, x 241.5 + 4.5 = 246.
    EXPECT_EQ(iconsShown(row(2)), (std::vector<bool>{false, false, false, false}));
    EXPECT_FLOAT_EQ(row(2)->getMc_item()->getPositionX(), 246.0f);
    // Without the equipment-farming flag the back button is hidden.
    EXPECT_FALSE(shown(screen->getLayout()->getBtn_saodang_back()));
}

TEST_F(SweepResultTest, TheIconsAreCentredAndAtMostFour) {
    struct Case {
        const char* what;
        Sweep sweep;
        std::vector<msg::comm_item_data> extras;
        int count;
        float x;
    } cases[] = {
        // Two materials and one extra item: 241.5 - 136.5 - 9 = 96.
        {"two materials and an extra item",
         {30, 12, {}, {2002, 2003}, {}},
         {extra(3, 2002)},
         3,
         96.0f},
        // A hero, three materials and two equipment pieces: four shown, the fifth and sixth
        // not; 241.5 - 182 - 13.5 = 46.
        {"six entries", {30, 12, {1101}, {2002, 2003, 2002}, {2003, 2002}}, {}, 4, 46.0f},
        // An extra item whose row does not exist still takes its cell.
        {"an extra item without a row", {30, 12, {}, {2002}, {}}, {extra(3, 9876)}, 2, 146.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setSweeps({c.sweep}, c.extras);
        UIManager::sharedDirector()->remove(kSweepList);
        runFrames(10);
        showList();
        UI_fubensao_cell* cell = row(0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(list()->getRewardIconNum(0), c.count);
        std::vector<bool> expected(4, false);
        for (int k = 0; k < c.count; ++k) expected[size_t(k)] = true;
        EXPECT_EQ(iconsShown(cell), expected);
        EXPECT_FLOAT_EQ(cell->getMc_item()->getPositionX(), c.x);
    }
    // The hero's icon in the first cell of the six-entry case, the items after it.
    setSweeps({{30, 12, {1101}, {2002}, {}}});
    UIManager::sharedDirector()->remove(kSweepList);
    runFrames(10);
    showList();
    EXPECT_FALSE(row(0)->getMc_item()->getMc_item_0()->getLoader_icon()->getCurrentPath().empty());
    EXPECT_FALSE(row(0)->getMc_item()->getMc_item_1()->getLoader_icon()->getCurrentPath().empty());
}

TEST_F(SweepResultTest, TheButtonsOfTheList) {
    setSweeps({{30, 12, {}, {2002}, {}}});
    FubenManager* dungeons = FubenManager::getInstance();
    dungeons->saoDangLevelId = 1031;
    // "btn_saodang_goon": one more sweep of the stored level, count 1; the list stays.
    showList();
    takeRequests();
    ASSERT_TRUE(tap("ui_fuwen_sao/btn_saodang_goon"));
    EXPECT_EQ(takeRequests(),
              (std::vector<std::string>{expect(10088, {u32(1031), u8(1), u32(1)})}));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kSweepList));

    // Farming equipment: the back button shows and leads to the hero and equipment screens.
    dungeons->returnToHero = true;
    UIManager::sharedDirector()->updateComponent(kSweepList);
    runFrames(2);
    ASSERT_TRUE(shown(list()->getLayout()->getBtn_saodang_back()));
    ASSERT_TRUE(tap("ui_fuwen_sao/btn_saodang_back"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kSweepList));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_hero"));

    showList();
    ASSERT_TRUE(tap("ui_fuwen_sao/btn_close"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kSweepList));
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(SweepResultTest, TheListAtBothHeights) {
    std::vector<Sweep> ten;
    for (uint32_t i = 0; i < 10; ++i) ten.push_back({30 + i, 12 + i, {}, {2002, 2003}, {}});
    setSweeps(ten, {extra(1, 1101)});
    for (int height : {960, 1136}) {
        UIManager::sharedDirector()->remove(kSweepList);
        runFrames(10);
        showList(height);
        EXPECT_EQ(list()->numberOfCellsInTableView(nullptr), 10u);
        screenshot("dungeon_sweep_list_640x" + std::to_string(height) + ".png");
    }
}

class SweepCardTest : public SweepResultTest {
protected:
    // The last entry's rewards as the dungeon manager keeps them: an accepted entry reply
    // 10089 (level 1011, gold, experience, held so that no battle starts, the reward).
    static void enterReply(const Sweep& sweep) {
        const std::string body = reward(sweep).SerializeAsString();
        std::vector<uint8_t> cmd(57 + body.size(), 0);
        auto put32 = [&cmd](size_t at, uint32_t value) {
            for (int i = 0; i < 4; ++i) cmd[at + size_t(i)] = uint8_t(value >> (8 * i));
        };
        cmd[0] = uint8_t(10089 & 0xff);
        cmd[1] = uint8_t(10089 >> 8);
        put32(6, 1011);
        cmd[10] = 1;
        put32(11, sweep.gold);
        put32(15, sweep.exp);
        cmd[19] = 1;
        put32(53, uint32_t(body.size()));
        std::copy(body.begin(), body.end(), cmd.begin() + 57);
        FubenManager::getInstance()->retrunEnterFuben(
            reinterpret_cast<const Cmd::stReturnEnterFuben*>(cmd.data()), uint32_t(cmd.size()));
    }
    void showCard(int height = 960) {
        UIManager::sharedDirector()->remove(kCard);
        runFrames(10);
        useHeight(height);
        UIManager::sharedDirector()->show(kCard, 0, nullptr, false);
        runFrames(1);
        ASSERT_NE(card(), nullptr);
    }
    SaodangRewardComponent* card() { return screenOf<SaodangRewardComponent>(kCard); }
    std::string iconPath(int index) {
        auto* loader = dynamic_cast<nak2000::NAK_UILoader*>(
            card()->iconCell(index)->getUIChildByName("loader_icon"));
        return loader != nullptr ? loader->getCurrentPath() : "(none)";
    }
};

TEST_F(SweepCardTest, TheCardIgnoresTouchesWhileItSlidesIn) {
    enterReply({120, 60, {}, {2002}, {}});
    MainCharacter::getInstance()->setUserStatus(USER_STATUS_BATTLE);
    showCard();
    EXPECT_TRUE(shown(card()->iconCell(0)));
    // Reminder 440, the experience, reminder 441, the gold, without separators.
    EXPECT_EQ(textAt("ui_saodang_result/mc_info/txt_detail"), "R440:60R441:120");
    // During the 0.2 s slide-in from x -373 a touch does nothing.
    EXPECT_FALSE(card()->isTouchEnabled());
    EXPECT_LT(card()->getLayout()->getMc_hero()->getPositionX(), -24.0f);
    card()->onTouchEndCompoment(card()->getLayout()->getMc_touch(), nullptr, nullptr);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kCard));
    runSeconds(0.3f);
    EXPECT_TRUE(card()->isTouchEnabled());
    EXPECT_FLOAT_EQ(card()->getLayout()->getMc_hero()->getPositionX(), -24.0f);
    // Then a touch closes it and the player is idle again.
    card()->onTouchEndCompoment(card()->getLayout()->getMc_touch(), nullptr, nullptr);
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kCard));
    EXPECT_EQ(MainCharacter::getInstance()->getUserStatus(), USER_STATUS_NORMAL);
    EXPECT_FALSE(card()->isTouchEnabled());
}

TEST_F(SweepCardTest, AListedEntryWithoutItsRowTakesNoCellAnExtraItemDoes) {
    // The Archer, an item without a row (no cell), the Potion; then an extra item without a
    // row (its cell taken, left empty) and the extra Potion, whose cell would be the fifth.
    enterReply({50, 20, {1101}, {9876, 2002}, {}});
    FubenManager::getInstance()->getExtraRewardData() = {extra(3, 9877), extra(3, 2002),
                                                         extra(3, 2003)};
    showCard();
    EXPECT_NE(iconPath(0), "");
    EXPECT_NE(iconPath(1), "");
    EXPECT_EQ(iconPath(2), "");
    EXPECT_NE(iconPath(3), "");
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(shown(card()->iconCell(k))) << k;
    EXPECT_EQ(textAt("ui_saodang_result/mc_info/txt_detail"), "R440:20R441:50");
    for (int height : {960, 1136}) {
        showCard(height);
        runSeconds(1);
        screenshot("dungeon_sweep_card_640x" + std::to_string(height) + ".png");
    }
}

}  // namespace
}  // namespace sweepresulttest
