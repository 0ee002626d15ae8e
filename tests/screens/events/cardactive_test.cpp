// The card-drawing event "ui_cardactive" through the handler's hooks and on the world's
// gateway: the ranking read from the top in the server's order (the table's own bottom-up
// fill, the first player in row 2 of 3), its rows' texts (reminders 317, 318), the score
// (316), the featured hero, the event's count-down and its end (reminder 208, also when the
// end passed in the background), the free draw at one second ("00:00:00", then reminder 319
// and the button on), the free draw refused while waiting ("免费抽卡时间未到！") and sent when
// ready (10170), the paid draw by level, VIP and gold (reminders 23 and 1, the confirm box's
// mode 26 with reminder 237, then 10103 with 3 and 1), the question-mark reply's names and
// counts (two gifts and three extra items), the rules text of armynotice row 3 with its
// twelve values and a hostile one shown as it stands, the first two rewards ("第1名: %s",
// "第2-5名: %s"), the hero head's detail and the back button.
#include "screens/events/cardactive.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/table_manager.h"
#include "engine/text/labelbmfont.h"
#include "eventscreens_rig.h"
#include "handler/activityscreenhooks.h"
#include "handler/msgsender.h"
#include "layouts/UI_cardactive.h"
#include "layouts/UI_cardactive_cell.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/dialogs/tipscomponent.h"
#include "ui/uicomponentpara.h"

namespace cardactivetest {
namespace {

constexpr const char* kCard = "ui_cardactive";

msg::retCardDrawing event(uint32_t start, uint32_t length, uint32_t freeAt) {
    msg::retCardDrawing data;
    data.set_startime(start);
    data.set_timelast(length);
    data.set_myscore(120);
    const char* names[] = {"Falcon", "Heron", "Kestrel"};
    const uint32_t scores[] = {900, 640, 120};
    for (int i = 0; i < 3; ++i) {
        msg::RankDataCardDrawing* entry = data.add_rankdata();
        entry->set_rank(uint32_t(i + 1));
        entry->set_name(names[i]);
        entry->set_score(scores[i]);
    }
    data.mutable_item()->set_itemtype(1);
    data.mutable_item()->set_itemid(1101);
    data.mutable_item()->set_itemnum(1);
    data.set_freestartime(freeAt);
    return data;
}

void add(google::protobuf::RepeatedPtrField<msg::comm_item_data>* list, uint32_t type, uint32_t id,
         uint32_t count) {
    msg::comm_item_data* item = list->Add();
    item->set_itemtype(type);
    item->set_itemid(id);
    item->set_itemnum(count);
}

// Two ranking gifts (the hero Archer, five Swords) and three extra items (three Potions, two
// Moon Cakes, one Helm).
msg::retClickQuestionMark rewards() {
    msg::retClickQuestionMark data;
    add(data.add_scoregift()->mutable_item(), 1, 1101, 1);
    add(data.add_scoregift()->mutable_item(), 2, 2001, 5);
    data.set_minpoint(100);
    add(data.mutable_item(), 2, 2002, 3);
    add(data.mutable_item(), 2, 30002, 2);
    add(data.mutable_item(), 2, 2003, 1);
    return data;
}

class CardActiveTest : public eventstest::EventScreensRig {
protected:
    CardActive* card() { return screenOf<CardActive>(kCard); }
    UI_cardactive_cell* row(unsigned int idx) {
        return rowAt<UI_cardactive_cell>(card()->getTable(), idx);
    }
    static std::string label(nak2000::NAK_Label* text) { return text ? text->getString() : "?"; }
    static std::string label(nak2000::NAK_ImageLabel* text) {
        return text && text->getLabel() ? text->getLabel()->getString() : "?";
    }
    void open() {
        showScreen(kCard, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(card(), nullptr);
        UIManager::sharedDirector()->remove("ui_tips");
        runFrames(2);
    }
    std::string freeCaption() {
        return label(card()->getLayout()->getMc_freebuy()->getTxt_button());
    }
    bool freeButtonOn() {
        return card()->getLayout()->getMc_freebuy()->getBtn_random_stonebuy1()->isEnabled();
    }
    // The text the rules popup was given.
    std::string tipsText() {
        auto* tips = screenOf<TipsComponent>("ui_tips");
        return tips && tips->getComponentParam() ? tips->getComponentParam()->getStringParam()
                                                 : "no tips";
    }
    void tick() { card()->onCountDownTimer(card()->getTimerId()); }
};

TEST_F(CardActiveTest, TheRankingReadsFromTheTopInTheServersOrder) {
    open();
    ActivityScreenHooks::get().setActivityData(event(now() - 100, 3600, now() + 50));
    ASSERT_EQ(card()->numberOfCellsInTableView(nullptr), 3u);
    const char* byRow[] = {"Kestrel", "Heron", "Falcon"};  // row 0 at the bottom
    for (unsigned int idx = 0; idx < 3; ++idx) {
        SCOPED_TRACE(idx);
        ASSERT_NE(row(idx), nullptr);
        EXPECT_EQ(label(row(idx)->getTxt_name()), byRow[idx]);
    }
    EXPECT_EQ(label(row(2)->getTxt_rank()), "R317 1");
    EXPECT_EQ(label(row(2)->getTxt_score()), "R318 900");
    EXPECT_EQ(label(row(0)->getTxt_rank()), "R317 3");
    EXPECT_FALSE(row(0)->getMc_backsquare()->isVisible());
    // The first player's row stands above the others.
    EXPECT_GT(row(2)->getParent()->getPositionY(), row(1)->getParent()->getPositionY());
    EXPECT_GT(row(1)->getParent()->getPositionY(), row(0)->getParent()->getPositionY());
    EXPECT_EQ(label(card()->getLayout()->getTxt_myscore()), "R316 120");
    EXPECT_EQ(card()->getEventSecondsLeft(), 3500);
    EXPECT_EQ(card()->getFreeSecondsLeft(), 50);
    EXPECT_FALSE(freeButtonOn());
    tick();
    EXPECT_EQ(label(card()->getLayout()->getTxt_timeleft()), "00:58:19");
    EXPECT_TRUE(OthersManager::getInstance()->cardDrawRunning);
    // A list of the same length refills the rows in place.
    msg::retCardDrawing again = event(now() - 100, 3600, now() + 50);
    again.mutable_rankdata(0)->set_name("Osprey");
    ActivityScreenHooks::get().setActivityData(again);
    EXPECT_EQ(label(row(2)->getTxt_name()), "Osprey");
    for (int height : {960, 1136}) {
        useHeight(height);
        UIManager::sharedDirector()->remove(kCard);
        runFrames(10);
        open();
        ActivityScreenHooks::get().setActivityData(event(now() - 100, 3600, now() + 50));
        runFrames(2);
        screenshot("events_cardactive_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(CardActiveTest, TheCreationAsksForTheTipsAndTheTipsButtonAgain) {
    takeSent();
    open();
    EXPECT_EQ(takeSent(), (std::vector<std::string>{request("question_mark")}));
    card()->onTouchEndCompoment(card()->getLayout()->getBtn_tips(), nullptr, nullptr);
    EXPECT_EQ(takeSent(), (std::vector<std::string>{request("question_mark")}));
    // A second showing of the kept screen asks nothing.
    UIManager::sharedDirector()->hide(kCard);
    runFrames(10);
    open();
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(CardActiveTest, TheFreeDrawAtOneSecond) {
    open();
    ActivityScreenHooks::get().setActivityData(event(now() - 100, 3600, now() + 1));
    EXPECT_EQ(card()->getFreeSecondsLeft(), 1);
    EXPECT_FALSE(freeButtonOn());
    passSeconds(1);
    tick();
    EXPECT_EQ(freeCaption(), "00:00:00");
    EXPECT_FALSE(freeButtonOn());
    EXPECT_FALSE(OthersManager::getInstance()->cardDrawFree);
    passSeconds(1);
    tick();
    EXPECT_EQ(freeCaption(), "R319:");
    EXPECT_TRUE(freeButtonOn());
    EXPECT_TRUE(OthersManager::getInstance()->cardDrawFree);
}

TEST_F(CardActiveTest, AFreeDrawIsRefusedWhileWaitingAndSentWhenReady) {
    open();
    ActivityScreenHooks::get().setActivityData(event(now() - 100, 3600, now() + 30));
    takeSent();
    toasts();
    card()->onTouchEndCompoment(card()->getLayout()->getMc_freebuy(), nullptr, nullptr);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"免费抽卡时间未到！"}));
    EXPECT_TRUE(takeSent().empty());
    ActivityScreenHooks::get().setActivityData(event(now() - 100, 3600, now()));
    EXPECT_TRUE(freeButtonOn());
    card()->onTouchEndCompoment(card()->getLayout()->getMc_freebuy(), nullptr, nullptr);
    EXPECT_EQ(takeSent(), (std::vector<std::string>{request("free_draw")}));
    // The server's next free draw in an hour.
    ActivityScreenHooks::get().setFreeStartTime(int32_t(now() + 3600));
    EXPECT_EQ(card()->getFreeSecondsLeft(), 3600);
}

TEST_F(CardActiveTest, ThePaidDrawByLevelVipAndGold) {
    open();
    MainCharacter* player = MainCharacter::getInstance();
    struct Case {
        uint32_t level, gold;
        std::vector<std::string> toasts;
        bool asks;
    };
    const Case cases[] = {
        {4, 500, {"R23:"}, false},
        {5, 299, {"R1:"}, false},
        {5, 300, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 1000 + c.gold);
        player->getBaseInfo().level = c.level;
        player->getBaseInfo().gold = c.gold;
        toasts();
        card()->onTouchEndCompoment(card()->getLayout()->getMc_stonebuy(), nullptr, nullptr);
        runFrames(30);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(shown("ui_choisebox"), c.asks);
    }
    EXPECT_EQ(textAt("ui_choisebox/txt_title"), "R381:");
    EXPECT_NE(dump("ui_choisebox").find("R237:"), std::string::npos) << dump("ui_choisebox");
    takeSent();
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    runFrames(5);
    EXPECT_EQ(takeSent(), (std::vector<std::string>{request("paid_draw")}));
}

TEST_F(CardActiveTest, TheQuestionMarkRepliesNamesCountsAndRules) {
    open();
    const msg::retClickQuestionMark data = rewards();
    const std::vector<std::string> names = {"Archer", "Sword", "", "", "Potion", "Moon Cake"};
    const std::vector<uint32_t> counts = {1, 5, 0, 0, 3, 2};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(CardActive::getRewardName(k, data), names[size_t(k)]);
        EXPECT_EQ(CardActive::getRewardNum(k, data), counts[size_t(k)]);
    }
    ActivityScreenHooks::get().updateTipsContent(data);
    runFrames(30);
    ASSERT_TRUE(shown("ui_tips"));
    EXPECT_EQ(tipsText(),
              "<p><text>Rank 1: Archer x1; ranks 2-5: Sword x5; ranks 6-10:  x0; ranks "
              "11-20:  x0; points: Potion x3; everyone: Moon Cake x2</text></p>");
    EXPECT_EQ(label(card()->getLayout()->getMc_rewardbox()->getTxt_reward1()), "第1名: Archer");
    EXPECT_EQ(label(card()->getLayout()->getMc_rewardbox()->getTxt_reward2()), "第2-5名: Sword");
}

TEST_F(CardActiveTest, ARulesTextWithOtherConversionsIsShownAsItStands) {
    const msg::retClickQuestionMark data = rewards();
    const char* hostile[] = {
        "%d %s %d %s %d %s %d %s %d %s %d %s",     // the kinds swapped
        "%s %d %s %d %s %d %s %d %s %d %s %n",     // a writing conversion
        "%s %d %s %d",                             // too few
        "%s %d %s %d %s %d %s %d %s %d %s %d %s",  // too many
        "%s %d %s %d %s %d %s %d %s %d %s %*d",    // a width argument
        "%s %d %s %d %s %d %s %d %s %d %1$s %d",   // out of order
    };
    for (const char* text : hostile) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CardActive::rulesText(text, data), text);
    }
    EXPECT_EQ(CardActive::rulesText("%s:%d %s:%d %s:%d %s:%d %s:%d %-6s:%03u %%", data),
              "Archer:1 Sword:5 :0 :0 Potion:3 Moon Cake:002 %");
    // Through the screen: the table's row taken over by a hostile text.
    auto* notice =
        const_cast<Table_armynotice*>(Table_Manager::getInstance()->getTable_armynotice(3));
    ASSERT_NE(notice, nullptr);
    const std::string rules = notice->text;
    notice->text = "%d wins %s %n";
    open();
    ActivityScreenHooks::get().updateTipsContent(data);
    runFrames(30);
    EXPECT_EQ(tipsText(), "%d wins %s %n");
    notice->text = rules;
}

TEST_F(CardActiveTest, TheEventEndsAtItsEndAlsoAfterTheBackground) {
    open();
    ActivityScreenHooks::get().setActivityData(event(now() - 100, 102, now() + 3600));
    passSeconds(1);
    tick();
    EXPECT_EQ(label(card()->getLayout()->getTxt_timeleft()), "00:00:01");
    passSeconds(1);
    tick();
    EXPECT_EQ(label(card()->getLayout()->getTxt_timeleft()), "R208:");
    EXPECT_FALSE(OthersManager::getInstance()->cardDrawRunning);
    // Away for two hours: the first tick after shows the end.
    ActivityScreenHooks::get().setActivityData(event(now() - 100, 3600, now() + 30));
    tick();
    EXPECT_TRUE(OthersManager::getInstance()->cardDrawRunning);
    passSeconds(7200);
    tick();
    EXPECT_EQ(label(card()->getLayout()->getTxt_timeleft()), "R208:");
    EXPECT_FALSE(OthersManager::getInstance()->cardDrawRunning);
    EXPECT_EQ(freeCaption(), "00:00:00");
    // An event over when its reply comes counts nothing.
    ActivityScreenHooks::get().setActivityData(event(now() - 100, 50, now()));
    EXPECT_EQ(card()->getEventSecondsLeft(), 0);
}

TEST_F(CardActiveTest, TheHeroHeadAndTheBackButton) {
    open();
    ActivityScreenHooks::get().setActivityData(event(now() - 100, 3600, now() + 50));
    card()->onTouchEndCompoment(card()->getLayout()->getMc_hero_head(), nullptr, nullptr);
    runFrames(30);
    EXPECT_TRUE(shown("ui_heroStarDetail"));
    UIManager::sharedDirector()->remove("ui_heroStarDetail");
    runFrames(10);
    card()->onTouchEndCompoment(card()->getLayout()->getBtn_back(), nullptr, nullptr);
    runFrames(10);
    EXPECT_FALSE(shown(kCard));
    EXPECT_TRUE(exists(kCard));
}

TEST_F(CardActiveTest, TheWorldAnswersTheEventTheTipsAndAFreeDraw) {
    logInWithGateway();
    open();
    MsgSender::getInstance()->sendReqClickCardDrawing();
    ASSERT_TRUE(waitFor([&] { return card()->getEventData().rankdata_size() == 3; }));
    ASSERT_NE(row(2), nullptr);
    EXPECT_EQ(label(row(2)->getTxt_name()), "Falcon");
    EXPECT_EQ(label(card()->getLayout()->getTxt_myscore()), "R316 120");
    // The tips: asked for again, they open the rules popup.
    UIManager::sharedDirector()->remove("ui_tips");
    runFrames(5);
    card()->onTouchEndCompoment(card()->getLayout()->getBtn_tips(), nullptr, nullptr);
    ASSERT_TRUE(waitFor([] { return UIManager::sharedDirector()->isShow("ui_tips"); }));
    EXPECT_EQ(label(card()->getLayout()->getMc_rewardbox()->getTxt_reward1()), "第1名: Archer");
    EXPECT_EQ(label(card()->getLayout()->getMc_rewardbox()->getTxt_reward2()), "第2-5名: Sword");
    EXPECT_EQ(tipsText(),
              "<p><text>Rank 1: Archer x1; ranks 2-5: Sword x5; ranks 6-10:  x0; ranks "
              "11-20:  x0; points: Potion x3; everyone: Moon Cake x2</text></p>");
    // The player closes the rules popup over the event with its own button.
    ASSERT_TRUE(tap("ui_tips/btn_tipsclose"));
    runFrames(5);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_tips"));
    card()->onTouchEndCompoment(card()->getLayout()->getMc_freebuy(), nullptr, nullptr);
    ASSERT_TRUE(waitFor([&] { return card()->getFreeSecondsLeft() > 3600; }));
    EXPECT_EQ(card()->getFreeSecondsLeft(), int32_t(2100000000 - now()));
}

}  // namespace
}  // namespace cardactivetest
