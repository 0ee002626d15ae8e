// The arena's rank rewards "ui_athleticReward" on the world's bands (1-1 with two rewards,
// 2-10 with five, 11-50 whose second entry has two parts only, 51-100 with two): the rank
// texts "1" and "11~50", at most four rewards shown, a malformed entry hidden with the later
// ones still shown, and the player's own band (rank 45, band 11~50) or, below the last band,
// emblem 0 and no reward bar.
#include <gtest/gtest.h>

#include <string>

#include "arena_rig.h"
#include "layouts/UI_jjcgift.h"
#include "layouts/UI_jjcgift_cell.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/pvp/arenaband.h"
#include "screens/pvp/athleticrewardcomponent.h"

namespace athleticrewardtest {
namespace {

constexpr const char* kScreen = "ui_athleticReward";

class AthleticRewardTest : public arenatest::ArenaRig {
protected:
    void open() {
        showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, false);
        ASSERT_NE(screen(), nullptr);
        runFrames(2);
    }
    AthleticRewardComponent* screen() { return screenOf<AthleticRewardComponent>(kScreen); }
    // Which of the four slots of a bar show.
    template <class Bar>
    static std::string slots(Bar* bar) {
        std::string shown;
        for (nak2000::NAK_UIContainer* slot :
             {static_cast<nak2000::NAK_UIContainer*>(bar->getMc_item_0()),
              static_cast<nak2000::NAK_UIContainer*>(bar->getMc_item_1()),
              static_cast<nak2000::NAK_UIContainer*>(bar->getMc_item_2()),
              static_cast<nak2000::NAK_UIContainer*>(bar->getMc_item_3())})
            shown += slot->isVisible() ? "1" : "0";
        return shown;
    }
};

TEST_F(AthleticRewardTest, RowsShowEachBandsRanksAndRewards) {
    setArena(45, 0, 0, 0);
    open();
    EXPECT_EQ(screen()->numberOfCellsInTableView(nullptr), 4u);
    EXPECT_EQ(screen()->tableCellSizeForIndex(nullptr, 0), engine::Size(575, 163));
    EXPECT_EQ(screen()->tableCellSizeForIndex(nullptr, 1), engine::Size(575, 143));
    struct Case {
        const char* ranks;
        const char* slots;
    };
    const Case cases[] = {{"1", "1100"}, {"2~10", "1111"}, {"11~50", "1010"}, {"51~100", "1100"}};
    for (unsigned int k = 0; k < 4; ++k) {
        auto* row = UI_jjcgift_cell::create();
        screen()->setCellData(row, k);
        SCOPED_TRACE(k);
        EXPECT_EQ(row->getUIIntData(), static_cast<int>(k));
        EXPECT_EQ(row->getMc_playerrank()->getTxt_rank()->getString(), cases[k].ranks);
        EXPECT_TRUE(row->getMc_itemlabel()->isVisible());
        EXPECT_EQ(slots(row->getMc_itemlabel()), cases[k].slots);
    }
    // The five-reward band's slots hold its first four rewards' counts.
    auto* second = UI_jjcgift_cell::create();
    screen()->setCellData(second, 1);
    EXPECT_EQ(arenatest::imageText(second->getMc_itemlabel()->getMc_item_0()->getTxt_num()), "10");
    EXPECT_EQ(arenatest::imageText(second->getMc_itemlabel()->getMc_item_3()->getTxt_num()), "2");
    // The malformed band's third entry still shows in the third slot.
    auto* third = UI_jjcgift_cell::create();
    screen()->setCellData(third, 2);
    EXPECT_EQ(arenatest::imageText(third->getMc_itemlabel()->getMc_item_2()->getTxt_num()), "2");
    // A row past the bands keeps its texts.
    auto* past = UI_jjcgift_cell::create();
    past->getMc_playerrank()->getTxt_rank()->setString("kept");
    screen()->setCellData(past, 4);
    EXPECT_EQ(past->getMc_playerrank()->getTxt_rank()->getString(), "kept");
}

TEST_F(AthleticRewardTest, TheRewardTextSplitsIntoEntries) {
    const auto rewards = arenaband::rewardsOf("2_24011_5:2_24012:1_24001_1");
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_TRUE(rewards[0].wellFormed);
    EXPECT_EQ(rewards[0].kind, 2);
    EXPECT_EQ(rewards[0].id, 24011u);
    EXPECT_EQ(rewards[0].count, 5);
    EXPECT_FALSE(rewards[1].wellFormed);
    EXPECT_EQ(rewards[2].kind, 1);
    EXPECT_TRUE(arenaband::rewardsOf("").empty());
}

TEST_F(AthleticRewardTest, TheOwnBandOrNoneBelowTheLast) {
    struct Case {
        uint32_t rank;
        const char* emblem;
        bool bar;
        const char* slots;
    };
    const Case cases[] = {{45, "itemicon/ranktype3", true, "1010"},
                          {1, "itemicon/ranktype1", true, "1100"},
                          {101, "itemicon/ranktype0", false, ""}};
    for (const Case& c : cases) {
        setArena(c.rank, 0, 0, 0);
        open();
        SCOPED_TRACE(c.rank);
        UI_jjcgift* layout = screen()->getLayout();
        EXPECT_EQ(arenatest::imageText(layout->getMc_playerrank()->getTxt_rank()),
                  std::to_string(c.rank));
        EXPECT_EQ(
            layout->getMc_playerrank()->getLoader_emblem()->getCurrentPath().rfind(c.emblem, 0), 0u)
            << layout->getMc_playerrank()->getLoader_emblem()->getCurrentPath();
        EXPECT_EQ(layout->getMc_itemlabel()->isVisible(), c.bar);
        if (c.bar) {
            EXPECT_EQ(slots(layout->getMc_itemlabel()), c.slots);
        }
    }
    ASSERT_TRUE(tap(std::string(kScreen) + "/mc_back"));
    runFrames(30);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kScreen));
    for (const int height : {960, 1136}) {
        useHeight(height);
        UIManager::sharedDirector()->removeAll();
        setArena(45, 0, 0, 0);
        open();
        screenshot("arena_rewards_640x" + std::to_string(height) + ".png");
    }
}

}  // namespace
}  // namespace athleticrewardtest
