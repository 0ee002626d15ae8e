// The spending rewards "ui_active_expend" over OthersManager's record: the title (reminder 226
// written right before the count-down, reminder 227 with the amount spent, the banner), the
// rows by state against the amount spent (not reached: 228 and 230 with the threshold;
// reached: 173 and 227; collected: 229 and 230), a threshold equal to the amount counted as
// reached, the collect (massive.ReqGetConsumeReward with the threshold as `step`) showing the
// collected look at once until the next record, the slots' tips (none for a reward without a
// table row), a reward text of more than three entries read no further than the third, an
// empty list, and the screen removed at or past the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/labelbmfont.h"
#include "events/tasks_rig.h"
#include "layouts/UI_active_expend.h"
#include "layouts/UI_active_expend_cell.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/events/expendcomponent.h"

namespace {

constexpr const char* kExpend = "ui_active_expend";

class ExpendTest : public taskstest::TasksTest {
protected:
    static void setRecord(uint32_t spent, std::vector<std::pair<uint32_t, uint32_t>> steps,
                          int64_t startFromNow = -100, uint32_t duration = 100000) {
        DiamondConsumeRecord record;
        record.starttime = uint32_t(int64_t(now()) + startFromNow);
        record.timelast = duration;
        record.consumenum = spent;
        for (const auto& [num, flag] : steps) {
            massive::diamond_consume_cell cell;
            cell.set_num(num);
            cell.set_getflag(flag);
            cell.set_reward("2_29101_1;2_29102_5;1_0_0");
            record.rewardlist.push_back(cell);
        }
        OthersManager::getInstance()->getExpendDiamondData() = record;
    }
    ExpendComponent* screen() { return screenOf<ExpendComponent>(kExpend); }
    UI_active_expend_cell* row(unsigned index) {
        engine::TableViewCell* cell = cellFor(screen(), screen()->getTableView(), index);
        return cell ? dynamic_cast<UI_active_expend_cell*>(
                          TableListComponent::rowOf(cell, TableListComponent::kRowTag))
                    : nullptr;
    }
    struct Look {
        const char* button;
        const char* number;
        bool normal, available, disabled, done, enabled;
    };
    void expectLook(unsigned index, const Look& look) {
        SCOPED_TRACE(index);
        UI_active_expend_cell* cell = row(index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getMc_get()->getTxt_button()->getLabel()->getString(), look.button);
        EXPECT_EQ(cell->getTxt_number()->getString(), look.number);
        EXPECT_FALSE(cell->getTxt_number_available()->isVisible());
        EXPECT_EQ(cell->getMc_img_normalbar()->isVisible(), look.normal);
        EXPECT_EQ(cell->getMc_img_normalbar_available()->isVisible(), look.available);
        EXPECT_EQ(cell->getMc_img_normalbar_disable()->isVisible(), look.disabled);
        EXPECT_EQ(cell->getMc_done()->isVisible(), look.done);
        EXPECT_EQ(cell->getMc_get()->getBtn_get()->isEnabled(), look.enabled);
    }
};

TEST_F(ExpendTest, ThresholdsAgainstTheAmountSpent) {
    setRecord(1000, {{500, 0}, {1000, 1}, {2000, 0}, {1000, 0}});
    showScreen(kExpend, 0);
    ASSERT_NE(screen(), nullptr);
    const std::string left = textAt(std::string(kExpend) + "/txt_lefttime");
    EXPECT_EQ(left.substr(0, 8), "R226:27:") << left;
    EXPECT_EQ(textAt(std::string(kExpend) + "/txt_leftmoney"), "R227 1000");
    EXPECT_EQ(screen()->getLayout()->getLoader_img_active()->getCurrentPath(),
              "itemicon/img_active_expend.webp");
    expectLook(0, {"R173:", "R227 500", false, true, false, true, true});
    expectLook(1, {"R229:", "R230 1000", false, false, true, false, false});
    expectLook(2, {"R228:", "R230 2000", true, false, false, false, false});
    // Equal to the amount spent: reached.
    expectLook(3, {"R173:", "R227 1000", false, true, false, true, true});
    // The reward text's three entries in the three slots (the third a hero without an id).
    UI_active_expend_cell_mc_item_3* slots = row(0)->getMc_item_3();
    EXPECT_EQ(slots->getMc_item1()->getUIUInt32Data(), 29101u);
    EXPECT_EQ(slots->getMc_item2()->getUIUInt32Data(), 29102u);
    EXPECT_EQ(slots->getMc_item2()->getUIIntData(), 2);
    // A hero without an id has no row: the slot remembers nothing.
    EXPECT_EQ(slots->getMc_item3()->getUIIntData(), 0);
    screenshot("events_expend_640x960.png");
    useHeight(1136);
    screen()->update();
    screenshot("events_expend_640x1136.png");
}

TEST_F(ExpendTest, ACollectShowsTheCollectedLookAtOnceUntilTheNextRecord) {
    setRecord(1000, {{500, 0}, {1000, 1}, {2000, 0}});
    showScreen(kExpend, 0);
    // Collected already, not reached: nothing sent.
    screen()->clickBtnGet(row(1), 1);
    screen()->clickBtnGet(row(2), 2);
    EXPECT_TRUE(sender.sent.empty());
    screen()->clickBtnGet(row(0), 0);
    EXPECT_EQ(requests(), std::vector<std::string>{"massive.ReqGetConsumeReward 1: 500"});
    // The collected look: the disabled bar alone, the button off, the texts as they were.
    const Look collected{"R173:", "R227 500", false, false, true, false, false};
    expectLook(0, collected);
    screen()->clickBtnGet(row(0), 0);
    EXPECT_EQ(sender.sent.size(), 1u);
    // A redraw of the rows before the next record keeps it.
    screen()->getTableView()->reloadData();
    expectLook(0, collected);
    // A record that still has it open (a refusal): claimable again.
    setRecord(1000, {{500, 0}, {1000, 1}, {2000, 0}});
    screen()->update();
    expectLook(0, {"R173:", "R227 500", false, true, false, true, true});
    // Granted.
    screen()->clickBtnGet(row(0), 0);
    setRecord(1000, {{500, 1}, {1000, 1}, {2000, 0}});
    screen()->update();
    expectLook(0, {"R229:", "R230 500", false, false, true, false, false});
}

TEST_F(ExpendTest, ASlotShowsTipsOnlyForARewardWithARow) {
    setRecord(1000, {{500, 0}});
    OthersManager::getInstance()->getExpendDiamondData().rewardlist[0].set_reward(
        "2_29102_1;1_1101_1;2_29999_1");  // 29999 is in no table
    showScreen(kExpend, 0);
    UI_active_expend_cell_mc_item_3* slots = row(0)->getMc_item_3();
    EXPECT_EQ(tipsOnTouch(screen(), slots->getMc_item1()), "2 29102");
    EXPECT_EQ(tipsOnTouch(screen(), slots->getMc_item2()), "1 1101");
    EXPECT_EQ(tipsOnTouch(screen(), slots->getMc_item3()), "");
}

TEST_F(ExpendTest, AtMostTheFirstThreeEntriesOfARewardTextFillTheSlots) {
    // The row has three slots; entries past the third are not read.
    struct Case {
        const char* reward;
        uint32_t ids[3];
        const char* counts[3];
    };
    const Case cases[] = {
        {"2_29101_1;2_29102_5;2_29101_3;2_29102_9", {29101, 29102, 29101}, {"1", "5", "3"}},
        {"2_29102_2;2_29101_4;2_29102_6;2_29101_8;2_29102_7",
         {29102, 29101, 29102},
         {"2", "4", "6"}},
    };
    setRecord(1000, {{500, 0}});
    showScreen(kExpend, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        OthersManager::getInstance()->getExpendDiamondData().rewardlist[0].set_reward(c.reward);
        screen()->update();
        ASSERT_NE(row(0), nullptr);
        UI_active_expend_cell_mc_item_3* group = row(0)->getMc_item_3();
        nak2000::NAK_UIContainer* slots[] = {group->getMc_item1(), group->getMc_item2(),
                                             group->getMc_item3()};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(slots[k]->getUIIntData(), 2);
            EXPECT_EQ(slots[k]->getUIUInt32Data(), c.ids[k]);
            auto* count = slots[k]->getChildImageLabelByName("txt_num");
            ASSERT_NE(count, nullptr);
            ASSERT_NE(count->getLabel(), nullptr);
            EXPECT_EQ(count->getLabel()->getString(), c.counts[k]);
        }
    }
}

TEST_F(ExpendTest, ATapOnAClaimableRowsButtonCollects) {
    setRecord(1000, {{500, 0}, {1000, 1}});
    showScreen(kExpend, 0);
    const std::string button = std::string(kExpend) + "/mc_touch_gift/mc_get[0]/btn_get";
    engine::Node* node = widget(button);
    ASSERT_NE(node, nullptr);
    // The sample row's button lies beyond the table's view: the content moved under it.
    nak2000::NAK_TableView* table = screen()->getTableView();
    const engine::Size size = node->getContentSize();
    const engine::Point centre =
        node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    const engine::Size view = table->getViewSize();
    const engine::Point middle =
        table->convertToWorldSpace(engine::Point(view.width / 2, view.height / 2));
    const engine::Point offset = table->getContentOffset();
    table->setContentOffset(
        engine::Point(offset.x + middle.x - centre.x, offset.y + middle.y - centre.y), false);
    runFrames(1);
    ASSERT_TRUE(tap(button));
    EXPECT_EQ(requests(), std::vector<std::string>{"massive.ReqGetConsumeReward 1: 500"});
}

TEST_F(ExpendTest, AnEmptyListLeavesTheTitleToTheFirstTick) {
    setRecord(700, {});
    UIManager::sharedDirector()->show(kExpend, 0, nullptr, false);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->numberOfCellsInTableView(nullptr), 0u);
    EXPECT_NE(textAt(std::string(kExpend) + "/txt_leftmoney"), "R227 700");
    runSeconds(1.2f);
    EXPECT_EQ(textAt(std::string(kExpend) + "/txt_leftmoney"), "R227 700");
}

TEST_F(ExpendTest, RemovedAtOrPastTheEndOnTheNextTick) {
    setRecord(1000, {{500, 0}}, -50, 600);
    showScreen(kExpend, 0);
    ASSERT_NE(screen(), nullptr);
    // Back from the background long after the end: the next record is old news, the tick
    // closes it.
    setRecord(1000, {{500, 0}}, -90000, 600);
    screen()->update();
    runFrames(1);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kExpend), nullptr);
    setRecord(1000, {{500, 0}}, -50, 600);
    showScreen(kExpend, 0);
    ASSERT_NE(screen(), nullptr);
    screen()->onTouchEndCompoment(screen()->getLayout()->getBtn_back(), nullptr, nullptr);
    runSeconds(1);  // the hiding effect
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kExpend));
    EXPECT_FALSE(screen()->getTicker()->isTicking());
}

}  // namespace
