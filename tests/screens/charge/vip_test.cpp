// The VIP screen "ui_vip": the opening page (page 1 with nothing claimed, the page after the
// claimed levels 1 to k, the top page 15 with 1 to 14 claimed, page 1 with every level of the
// table and the one above claimed, the block's level whatever is claimed), paging at both ends,
// the claim button and its highlight (hidden above the player's level and on claimed pages),
// the page's title (reminder 495, the level, 496), its privilege lines and reward icons, the
// progress block (reminder 498 with the amount still needed and the next level, "%d/%d";
// reminder 497 and a full bar at the top), the claim request 10129, the item tips and the
// buttons. The world's `vip` rows 0 to 15; levels 4 to 15 have privilege lines, levels 3 to
// 15 rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "charge_rig.h"
#include "layouts/UI_vip.h"
#include "manager/player/gatewaysender.h"
#include "nak2000/widgets/nak_tableview.h"
#include "net/recordingsender.h"
#include "screens/charge/vipcomponent.h"
#include "ui/uicomponentpara.h"

namespace viptest {
namespace {

constexpr const char* kVip = "ui_vip";

class VipTest : public chargetest::ChargeRig {
protected:
    void SetUp() override {
        ChargeRig::SetUp();
        // The effect nodes' loaders, as the application's start-up registers them.
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        GatewaySender::install(&sender);
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove(kVip);
        runFrames(10);
        GatewaySender::install(nullptr);
        ChargeRig::TearDown();
    }
    VipComponent* vip() { return screenOf<VipComponent>(kVip); }
    static void setClaimed(uint64_t yuan, const std::vector<uint32_t>& levels) {
        msg::vip_get_step record;
        record.set_charge_num(yuan);
        for (uint32_t level : levels) record.add_vip_getstep(level);
        MainCharacter::getInstance()->set_charge_info(record);
    }
    static std::vector<uint32_t> upTo(uint32_t last) {
        std::vector<uint32_t> levels;
        for (uint32_t level = 1; level <= last; ++level) levels.push_back(level);
        return levels;
    }
    static UIComponentPara* intBlock(int value) {
        auto* block = new UIComponentPara;
        block->setIntParam(value);
        return block;
    }
    // A fresh screen, as the first showing of the program.
    void showFresh(UIComponentPara* block = nullptr) {
        UIManager::sharedDirector()->remove(kVip);
        runFrames(10);
        showScreen(kVip, 0, block);
        ASSERT_NE(vip(), nullptr);
    }
    bool claimShown() {
        return vip()->getLayout()->getMc_vipreward()->getMc_getgifttips()->isVisible();
    }
    // The levels of the claim requests sent since the last call (10129: the id, the time
    // stamp, then the level as 32 bits at offset 6).
    std::vector<uint32_t> takeClaims() {
        std::vector<uint32_t> claims;
        for (const std::vector<uint8_t>& cmd : sender.sent) {
            EXPECT_EQ(cmd.size(), 10u);
            if (cmd.size() != 10) continue;
            EXPECT_EQ(cmd[0] | cmd[1] << 8, 10129);
            claims.push_back(uint32_t(cmd[6]) | uint32_t(cmd[7]) << 8 | uint32_t(cmd[8]) << 16 |
                             uint32_t(cmd[9]) << 24);
        }
        sender.sent.clear();
        return claims;
    }
    std::vector<std::string> listedLines() {
        std::vector<std::string> lines;
        const std::string all = dump(kVip);
        const std::string key = "txt_viplist";
        size_t at = 0;
        while ((at = all.find(key, at)) != std::string::npos) {
            const size_t tab = all.find('\t', at);
            const size_t end = all.find('\n', tab);
            lines.push_back(all.substr(tab + 1, end - tab - 1));
            at = end;
        }
        return lines;
    }

    testsupport::RecordingSender sender;
};

TEST_F(VipTest, TheScreenOpensOnTheLowestUnclaimedLevel) {
    struct Case {
        std::vector<uint32_t> claimed;
        int block;  // 0: none
        int page;
    } cases[] = {
        {{}, 0, 1},          {{1}, 0, 2},    {{1, 2}, 0, 3},
        {{1, 2, 3}, 0, 4},   {{2, 3}, 0, 1},  // level 1 still unclaimed
        {upTo(14), 0, 15},                    // the top page
        {upTo(15), 0, 15},    // only the level above the table is left: the top page
        {upTo(16), 0, 1},     // every flag set
        {{0, 17, 99}, 0, 1},  // outside 1 to 16: ignored
        {{1, 2, 3}, 5, 5},    // the opener's level whatever is claimed
        {{}, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.claimed.size() << " claimed, block " << c.block);
        setClaimed(10, c.claimed);
        showFresh(c.block ? intBlock(c.block) : nullptr);
        EXPECT_EQ(vip()->getPage(), c.page);
        EXPECT_EQ(vip()->getListedLevel(), c.page);
        EXPECT_EQ(textAt("ui_vip/txt_title_vip"), "R495:" + std::to_string(c.page) + "R496:");
    }
}

TEST_F(VipTest, PagingStaysWithinTheFirstAndTheTopLevel) {
    showFresh();
    ASSERT_EQ(vip()->getPage(), 1);
    ASSERT_TRUE(tap("ui_vip/btn_left"));
    EXPECT_EQ(vip()->getPage(), 1);
    for (int page = 2; page <= 15; ++page) {
        ASSERT_TRUE(tap("ui_vip/mc_right"));
        EXPECT_EQ(vip()->getPage(), page);
    }
    ASSERT_TRUE(tap("ui_vip/mc_right"));
    EXPECT_EQ(vip()->getPage(), 15);
    ASSERT_TRUE(tap("ui_vip/btn_left"));
    EXPECT_EQ(vip()->getPage(), 14);
    EXPECT_EQ(textAt("ui_vip/txt_title_vip"),
              "R495:"
              "14"
              "R496:");
}

TEST_F(VipTest, TheClaimButtonShowsOnlyOnUnclaimedLevelsThePlayerHas) {
    // 100 tenths of a yuan: VIP 2. Level 1 claimed.
    setClaimed(10, {1});
    showFresh(intBlock(1));
    ASSERT_EQ(vip()->getCurrentVipLevel(), 2);
    struct Case {
        int page;
        bool shown;
    } cases[] = {{1, false}, {2, true}, {3, false}, {15, false}};
    for (const Case& c : cases) {
        vip()->setPageData(c.page);
        EXPECT_EQ(claimShown(), c.shown) << c.page;
        ASSERT_NE(vip()->getHighlight(), nullptr);
        EXPECT_EQ(vip()->getHighlight()->isVisible(), c.shown) << c.page;
        EXPECT_EQ(vip()->getHighlight()->getParent(), vip()->getLayout()->getMc_vipreward());
    }
    // One highlight for every page.
    int highlights = 0;
    for (engine::Node* child : vip()->getLayout()->getMc_vipreward()->getChildren())
        if (dynamic_cast<ClickPickUp*>(child)) ++highlights;
    EXPECT_EQ(highlights, 1);
}

TEST_F(VipTest, APageListsItsPrivilegesAndItsReward) {
    for (int height : {960, 1136}) {
        useHeight(height);
        setClaimed(499, {});  // VIP 4
        showFresh(intBlock(7));
        // Level 7: four lines, two rewards (items 2001 and 2002, 7 and 14).
        EXPECT_EQ(listedLines(),
                  (std::vector<std::string>{"V7 line 1", "V7 line 2", "V7 line 3", "V7 line 4"}));
        EXPECT_EQ(vip()->numberOfCellsInTableView(nullptr), 4u);
        EXPECT_EQ(vip()->tableCellSizeForIndex(nullptr, 0), engine::Size(606, 60));
        EXPECT_EQ(vip()->tableCellSizeForIndex(nullptr, 3), engine::Size(606, 40));
        UI_vip_mc_vipreward* reward = vip()->getLayout()->getMc_vipreward();
        EXPECT_TRUE(reward->getMc_item0()->isVisible());
        EXPECT_EQ(reward->getMc_item0()->getUIIntData(), 2);
        EXPECT_EQ(reward->getMc_item0()->getUIUInt32Data(), 2001u);
        EXPECT_EQ(reward->getMc_item0()->getUIStringData(), "currentPage");
        EXPECT_EQ(reward->getMc_item1()->getUIUInt32Data(), 2002u);
        EXPECT_EQ(textAt("ui_vip/mc_vipreward/mc_item1/txt_num"), "14");
        EXPECT_FALSE(reward->getMc_item2()->isVisible());
        // Level 15's four, then level 4's two: the icons of the page before do not stay.
        vip()->setPageData(15);
        EXPECT_TRUE(reward->getMc_item3()->isVisible());
        EXPECT_EQ(reward->getMc_item0()->getUIIntData(), 1);
        EXPECT_EQ(reward->getMc_item0()->getUIUInt32Data(), 1101u);
        screenshot("vip_640x" + std::to_string(height) + ".png");
        vip()->setPageData(4);
        EXPECT_TRUE(reward->getMc_item1()->isVisible());
        EXPECT_FALSE(reward->getMc_item2()->isVisible());
        EXPECT_FALSE(reward->getMc_item3()->isVisible());
        // Level 5 has five entries for four icons: none shows.
        vip()->setPageData(5);
        for (nak2000::NAK_UIContainer* item :
             {static_cast<nak2000::NAK_UIContainer*>(reward->getMc_item0()),
              static_cast<nak2000::NAK_UIContainer*>(reward->getMc_item3())})
            EXPECT_FALSE(item->isVisible());
        // Levels 1 to 3 have no lines and no reward.
        vip()->setPageData(2);
        EXPECT_TRUE(listedLines().empty());
        EXPECT_FALSE(reward->getMc_item0()->isVisible());
    }
}

TEST_F(VipTest, TheProgressBlockShowsTheWayToTheNextLevel) {
    struct Case {
        uint64_t yuan;
        const char* vip;
        const char* now;
        const char* after;
        const char* bar;
        float scale;
    } cases[] = {
        {0, "R498 10 1", "VIP0", "VIP1", "0/10", 0},
        {10, "R498 900 3", "VIP2", "VIP3", "100/1000", 0.1f},
        {149999, "R498 10 15", "VIP14", "VIP15", "1499990/1500000", 1499990.0f / 1500000},
        {150000, "R497:", "VIP15", "VIP15", "", 1},  // "txt_after" keeps the last text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yuan);
        setCharged(c.yuan);
        showScreen(kVip, 0);
        EXPECT_EQ(textAt("ui_vip/txt_vip"), c.vip);
        EXPECT_EQ(textAt("ui_vip/txt_now"), c.now);
        EXPECT_EQ(textAt("ui_vip/txt_after"), c.after);
        EXPECT_EQ(textAt("ui_vip/mc_moneybar/txt_bar"), c.bar);
        EXPECT_FLOAT_EQ(vip()->getLayout()->getMc_moneybar()->getMc_bar()->getScaleX(), c.scale);
        UIManager::sharedDirector()->hide(kVip);
        runSeconds(1);
    }
}

TEST_F(VipTest, TheClaimSendsThePagesLevelAndChangesNothingHere) {
    setClaimed(10, {1});
    showFresh();
    ASSERT_EQ(vip()->getPage(), 2);
    ASSERT_TRUE(tap("ui_vip/mc_vipreward/mc_getgifttips"));
    EXPECT_EQ(takeClaims(), (std::vector<uint32_t>{2}));
    EXPECT_TRUE(claimShown());
    // Hidden on a claimed page: no touch reaches it.
    vip()->setPageData(1);
    EXPECT_FALSE(tap("ui_vip/mc_vipreward/mc_getgifttips"));
    EXPECT_TRUE(takeClaims().empty());
}

TEST_F(VipTest, TheIconsShowTheirTipsUnlessTheRewardCanBeClaimed) {
    journalRow("ui_itemtips", "tips");
    setClaimed(2000, {});  // 20000 tenths of a yuan: VIP 7
    showFresh(intBlock(4));
    ASSERT_TRUE(claimShown());
    journal.clear();
    vip()->onTouchEndCompoment(vip()->getLayout()->getMc_vipreward()->getMc_item0(), nullptr,
                               nullptr);
    EXPECT_TRUE(journal.empty());
    setClaimed(2000, {4});
    vip()->update();
    ASSERT_FALSE(claimShown());
    vip()->onTouchEndCompoment(vip()->getLayout()->getMc_vipreward()->getMc_item1(), nullptr,
                               nullptr);
    runSeconds(1);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_itemtips"));
    const UIComponentPara* block =
        UIManager::sharedDirector()->getUICompomentPtrByName("ui_itemtips")->getComponentParam();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getIntParam(), 2);
    EXPECT_EQ(block->getUInt64Param(), 2002u);
}

TEST_F(VipTest, TheButtonsLeadToTheRechargeScreenAndClose) {
    journalRow("ui_charge", "charge");
    showFresh();
    ASSERT_TRUE(tap("ui_vip/btn_charge"));
    runSeconds(1);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_charge"));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kVip));
    EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), "ui_charge");
    showScreen(kVip, 0);
    ASSERT_TRUE(tap("ui_vip/mc_close/btn_close"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kVip));
}

}  // namespace
}  // namespace viptest
