// The activity reward hub "ui_commonactive" over RewardManager's gifts: the title (reminder
// 226, one blank, the count-down; the banner and reminder 548 with the first amount for kind
// 2), each gift's look (claimed 229, claimable 173, neither 228 with 546 for type 1; type 2
// with 547, or 548 while claimable; type 1 with 545 and the second amount), at most three
// reward icons and their tips (none for a reward without a table row), the claim (10174: type
// u16 at 6, condition u32 at 8, a zero byte at 12, typed from its description) showing the
// gift taken at once, whatever the answer (of which only byte 12 is read), until the next
// activity-button reply, and the screen removed before the start and at or past the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/labelbmfont.h"
#include "events/tasks_rig.h"
#include "layouts/UI_commonactive.h"
#include "layouts/UI_commonactive_cell.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/events/rewardcomponent.h"

namespace {

constexpr const char* kHub = "ui_commonactive";

class RewardHubTest : public taskstest::TasksTest {
protected:
    void SetUp() override {
        TasksTest::SetUp();
        RewardManager* rewards = RewardManager::getInstance();
        rewards->startTime = now() - 100;
        rewards->activityTimelast = 100000;
        rewards->activityValue2 = 120;
        rewards->activityValue3 = 35;
        rewards->activityType = 2;
        addGift(2, 10, true, true, {{2, 29101, 1}});
        addGift(2, 20, false, true, {{2, 29101, 2}, {2, 29102, 5}});
        addGift(1, 50, false, false, {{2, 29102, 10}, {2, 29101, 3}, {2, 29102, 1}, {2, 29101, 9}});
        addGift(1, 0, false, false, {{2, 29101, 4}});
    }
    struct Item {
        uint32_t type, id, count;
    };
    static void addGift(uint32_t type, uint32_t condition, bool claimed, bool claimable,
                        std::vector<Item> items) {
        msg::generalActivityGift* gift = RewardManager::getInstance()->getGiftList().add_itemlist();
        gift->set_type(type);
        gift->set_condition(condition);
        gift->set_isget(claimed);
        gift->set_canget(claimable);
        for (const Item& item : items) {
            msg::comm_item_data* data = gift->add_itemdata();
            data->set_itemtype(item.type);
            data->set_itemid(item.id);
            data->set_itemnum(item.count);
        }
    }
    RewardComponent* hub() { return screenOf<RewardComponent>(kHub); }
    UI_commonactive_cell* row(unsigned index) {
        engine::TableViewCell* cell = cellFor(hub(), hub()->getTableView(), index);
        return cell ? dynamic_cast<UI_commonactive_cell*>(
                          TableListComponent::rowOf(cell, TableListComponent::kRowTag))
                    : nullptr;
    }
    struct Look {
        const char* button;
        bool normal, available, disabled, done, enabled;
    };
    void expectLook(unsigned index, const Look& look) {
        SCOPED_TRACE(index);
        UI_commonactive_cell* cell = row(index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getMc_get()->getTxt_button()->getLabel()->getString(), look.button);
        EXPECT_TRUE(cell->getMc_get()->getTxt_button()->isVisible());
        EXPECT_EQ(cell->getMc_img_normalbar()->isVisible(), look.normal);
        EXPECT_EQ(cell->getMc_img_normalbar_available()->isVisible(), look.available);
        EXPECT_EQ(cell->getMc_img_normalbar_disable()->isVisible(), look.disabled);
        EXPECT_EQ(cell->getMc_done()->isVisible(), look.done);
        EXPECT_EQ(cell->getMc_get()->getBtn_get()->isEnabled(), look.enabled);
    }
    static std::vector<uint8_t> claimOf(uint16_t type, uint32_t condition) {
        return {0xBE,
                0x27,
                0,
                0,
                0,
                0,
                uint8_t(type),
                uint8_t(type >> 8),
                uint8_t(condition),
                uint8_t(condition >> 8),
                uint8_t(condition >> 16),
                uint8_t(condition >> 24),
                0};
    }
};

TEST_F(RewardHubTest, TheTitleAndEachGiftsLook) {
    showScreen(kHub, 0);
    ASSERT_NE(hub(), nullptr);
    const std::string left = textAt(std::string(kHub) + "/txt_lefttime");
    // 100000 s from a start 100 s ago: 27 hours and some minutes left.
    EXPECT_EQ(left.substr(0, 9), "R226: 27:") << left;
    EXPECT_EQ(textAt(std::string(kHub) + "/txt_leftmoney"), "R548 120");
    EXPECT_EQ(hub()->getLayout()->getLoader_img_active()->getCurrentPath(),
              "itemicon/img_commonactive.webp");
    EXPECT_EQ(hub()->getTableView()->getChildrenCount() > 0, true);
    expectLook(0, {"R229:", false, false, true, false, false});
    expectLook(1, {"R173:", false, true, false, true, true});
    expectLook(2, {"R228:", true, false, false, false, false});
    // Type 2: the condition (547), or 548 while it can be claimed.
    EXPECT_EQ(row(0)->getTxt_number()->getString(), "R547 10");
    EXPECT_TRUE(row(0)->getTxt_number()->isVisible());
    EXPECT_FALSE(row(0)->getTxt_number_available()->isVisible());
    EXPECT_EQ(row(1)->getTxt_number()->getString(), "R548 20");
    // Type 1 not claimable: the need (546) in place of the amount.
    EXPECT_FALSE(row(2)->getTxt_number()->isVisible());
    EXPECT_EQ(row(2)->getTxt_number_available()->getString(), "R546 50");
    EXPECT_TRUE(row(2)->getTxt_number_available()->isVisible());
    EXPECT_NE(row(3)->getTxt_number_available()->getString(), "R546 0");
    // Four rewards: three shown, each remembering its item.
    UI_commonactive_cell_mc_item_3* items = row(2)->getMc_item_3();
    EXPECT_TRUE(items->getMc_item1()->isVisible());
    EXPECT_TRUE(items->getMc_item2()->isVisible());
    EXPECT_TRUE(items->getMc_item3()->isVisible());
    EXPECT_EQ(items->getMc_item1()->getUIUInt32Data(), 29102u);
    EXPECT_EQ(items->getMc_item3()->getUIUInt32Data(), 29102u);
    EXPECT_EQ(items->getMc_item3()->getUIIntData(), 2);
    // One reward: the second and third holders hidden.
    EXPECT_FALSE(row(0)->getMc_item_3()->getMc_item2()->isVisible());
    EXPECT_FALSE(row(0)->getMc_item_3()->getMc_item3()->isVisible());
    screenshot("events_rewardhub_640x960.png");
    useHeight(1136);
    hub()->update();
    screenshot("events_rewardhub_640x1136.png");
}

TEST_F(RewardHubTest, KindOneShowsTheBannerWithoutAmountAndType1TheProgress) {
    RewardManager::getInstance()->activityType = 1;
    RewardManager::getInstance()->getGiftList().mutable_itemlist(2)->set_canget(true);
    showScreen(kHub, 0);
    EXPECT_EQ(hub()->getLayout()->getLoader_img_active()->getCurrentPath(),
              "itemicon/img_shop_loadback1.webp");
    EXPECT_FALSE(hub()->getLayout()->getTxt_leftmoney()->isVisible());
    EXPECT_EQ(row(2)->getTxt_number()->getString(), "R545 35");
    EXPECT_TRUE(row(2)->getTxt_number()->isVisible());
    // Any other kind: no amount, no banner.
    RewardManager::getInstance()->activityType = 0;
    hub()->setTitleInfo();
    EXPECT_FALSE(hub()->getLayout()->getTxt_leftmoney()->isVisible());
    EXPECT_EQ(hub()->getLayout()->getLoader_img_active()->getCurrentPath(), "");
}

TEST_F(RewardHubTest, AClaimShowsTheGiftTakenAtOnce) {
    showScreen(kHub, 0);
    // Not claimable, claimed already, no such gift: nothing sent.
    hub()->onClickCell(2);
    hub()->onClickCell(0);
    hub()->onClickCell(17);
    EXPECT_TRUE(sender.sent.empty());

    hub()->onClickCell(1);
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0], claimOf(2, 20));
    // Taken in the screen's copy: the claimed look, and type 2's condition text (547).
    expectLook(1, {"R229:", false, false, true, false, false});
    EXPECT_EQ(row(1)->getTxt_number()->getString(), "R547 20");
    EXPECT_TRUE(hub()->getGifts().itemlist(1).isget());
    EXPECT_FALSE(hub()->getGifts().itemlist(1).canget());
    // RewardManager's list stays the gateway's.
    EXPECT_FALSE(RewardManager::getInstance()->getGiftList().itemlist(1).isget());
    // A second touch sends nothing.
    hub()->onClickCell(1);
    EXPECT_EQ(sender.sent.size(), 1u);

    // The answer as the gateway sends it: bytes 6 to 11 unread (here naming no gift at all),
    // the award byte at 12 stored; the screen stays as it is, granted or refused.
    for (uint8_t award : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(int(award));
        std::vector<uint8_t> answer = claimOf(0x7777, 0x12345678);
        answer[12] = award;
        deliver(answer);
        EXPECT_EQ(RewardManager::getInstance()->gainResult, award);
        expectLook(1, {"R229:", false, false, true, false, false});
        expectLook(0, {"R229:", false, false, true, false, false});
    }

    // The next activity-button reply brings the gateway's list: a gift it still offers is
    // claimable again.
    hub()->update();
    expectLook(1, {"R173:", false, true, false, true, true});
}

// The world's gateway answers a claim as the gateway does: the award byte at 12 and nothing the
// client reads before it (events-a.json). The gift stays taken on the screen.
TEST_F(RewardHubTest, TheWorldsGatewayAnswersAClaimWithTheAwardByteAlone) {
    RewardManager::getInstance()->clear_data();
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    // The world's push after the login: three gifts, the second (type 2, condition 20)
    // claimable.
    ASSERT_TRUE(framesUntil(
        [] { return RewardManager::getInstance()->getGiftList().itemlist_size() == 3; }));
    showScreen(kHub, 0);
    ASSERT_NE(hub(), nullptr);
    expectLook(1, {"R173:", false, true, false, true, true});
    hub()->onClickCell(1);
    ASSERT_TRUE(framesUntil([] { return RewardManager::getInstance()->gainResult == 1; }));
    runFrames(2);
    expectLook(1, {"R229:", false, false, true, false, false});
    // Taken: a second touch sends no second claim.
    hub()->onClickCell(1);
    runFrames(2);
    int claims = 0;
    for (const std::string& line : world->peers().records())
        if (line.rfind("RECV gateway 10174 ", 0) == 0) ++claims;
    EXPECT_EQ(claims, 1);
}

TEST_F(RewardHubTest, AHolderShowsTipsOnlyForARewardWithARow) {
    RewardManager::getInstance()->getGiftList().Clear();
    // An item and a hero with rows, an item without one (29999 is in no table).
    addGift(2, 10, false, true, {{2, 29102, 1}, {1, 1101, 1}, {2, 29999, 1}});
    showScreen(kHub, 0);
    UI_commonactive_cell_mc_item_3* items = row(0)->getMc_item_3();
    // Each holder filled with its icon, with a row or without.
    EXPECT_TRUE(items->getMc_item3()->isVisible());
    EXPECT_EQ(tipsOnTouch(hub(), items->getMc_item1()), "2 29102");
    EXPECT_EQ(tipsOnTouch(hub(), items->getMc_item2()), "1 1101");
    EXPECT_EQ(tipsOnTouch(hub(), items->getMc_item3()), "");
}

TEST_F(RewardHubTest, ClosedBeforeTheStartAndAtOrPastTheEnd) {
    struct Case {
        int64_t startFromNow;
        uint32_t duration;
        bool open;
    };
    const Case cases[] = {
        {+60, 600, false},     // not begun
        {-600, 600, false},    // the end, this second
        {-90000, 600, false},  // long past, as after a game in the background
        {-10, 600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startFromNow);
        RewardManager::getInstance()->startTime = uint32_t(int64_t(now()) + c.startFromNow);
        RewardManager::getInstance()->activityTimelast = c.duration;
        UIManager::sharedDirector()->show(kHub, 0, nullptr, false);
        runFrames(1);
        EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kHub) != nullptr, c.open);
        UIManager::sharedDirector()->remove(kHub);
        runFrames(1);
    }
}

TEST_F(RewardHubTest, AnEndPassingWhileShownClosesOnTheNextTick) {
    RewardManager::getInstance()->startTime = now() - 500;
    RewardManager::getInstance()->activityTimelast = 600;
    showScreen(kHub, 0);
    ASSERT_NE(hub(), nullptr);
    EXPECT_TRUE(hub()->getTicker()->isTicking());
    // The game in the background for longer than the 100 s left: the clock moves on, the
    // ticks do not run. Here the activity's record is moved back by as much instead.
    RewardManager::getInstance()->startTime = now() - 5000;
    EXPECT_NE(UIManager::sharedDirector()->getUICompomentPtrByName(kHub), nullptr);
    runSeconds(1.1f);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kHub), nullptr);
}

TEST_F(RewardHubTest, BackReturnsToTheActivityList) {
    journalRows({"ui_otherlist2"});
    showScreen(kHub, 0);
    ASSERT_TRUE(tap(std::string(kHub) + "/btn_back"));
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kHub), nullptr);
    EXPECT_EQ(shownJournal(), std::vector<std::string>{"ui_otherlist2"});
}

}  // namespace
