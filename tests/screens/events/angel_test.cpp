// The angel event "ui_active_angel" and its gold popup "ui_active_angel_get": the days and
// summons left (200000 s as 2 days, reminder 293), the price (294), the lucky players (299;
// two hide the third label, none show reminder 296 alone), no summons left (297 and the toast
// 2), too little gold (1), the summon through the confirm box's mode 28 (the shown gold
// lowered, massive.ReqSummonAngel one second later with the price, through protoc, and the
// popup with the price paid, 300), the popup's count-up frame by frame (200: 10 .. 200 in
// twenty frames; 210: ending on 210; 7: 1 .. 7), the gold-drop effect, no second summon while
// the popup is open or within the second after it closes, the end of the event (also one
// that passed in the background) and, on the world's gateway, a whole summon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/labelbmfont.h"
#include "eventscreens_rig.h"
#include "handler/msgsender.h"
#include "layouts/UI_active_angel.h"
#include "layouts/UI_active_angel_get.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/events/angelactivegetcomponent.h"
#include "screens/events/angleactivecomponent.h"

namespace angeltest {
namespace {

constexpr const char* kAngel = "ui_active_angel";
constexpr const char* kPopup = "ui_active_angel_get";

massive::angel_reward_user lucky(const char* name, uint32_t gold) {
    massive::angel_reward_user out;
    out.set_username(name);
    out.set_retnum(gold);
    return out;
}

void setRecord(uint32_t start, uint32_t duration, uint32_t price, uint32_t left, uint32_t won,
               std::vector<massive::angel_reward_user> users) {
    AngelDiamondRecord record;
    record.starttime = start;
    record.timelast = duration;
    record.curstep = price;
    record.leftnum = left;
    record.getgold = won;
    record.userlist = std::move(users);
    OthersManager::getInstance()->getAngleDiamondData() = record;
}

std::string label(nak2000::NAK_ImageLabel* text) {
    return text && text->getLabel() ? text->getLabel()->getString() : "";
}

class AngelTest : public eventstest::EventScreensRig {
protected:
    AngleActiveComponent* angel() { return screenOf<AngleActiveComponent>(kAngel); }
    AngelActiveGetComponent* popup() { return screenOf<AngelActiveGetComponent>(kPopup); }
    static std::string text(const std::string& path) {
        return textAt(std::string(kAngel) + "/" + path);
    }
    void open() {
        if (exists(kAngel) && shown(kAngel)) {
            angel()->update();
        } else {
            showScreen(kAngel, 0, nullptr, UIManager::kComponentLayer, true);
        }
        ASSERT_NE(angel(), nullptr);
    }
    bool visible(nak2000::NAK_Label* text) { return text && text->isVisible(); }
    // Asks for a summon and confirms it in the box.
    void summon() {
        ASSERT_TRUE(tap("ui_active_angel/mc_get/btn_whole"));
        runFrames(30);
        ASSERT_TRUE(shown("ui_choisebox"));
        ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
        runFrames(5);
    }
};

TEST_F(AngelTest, TheDaysTheSummonsThePriceAndTwoLuckyPlayers) {
    setRecord(now() - 100, 200000, 100, 4, 210, {lucky("Falcon", 500), lucky("Heron", 210)});
    open();
    EXPECT_EQ(text("txt_time"), "R293 2 4");
    EXPECT_EQ(text("txt_money"), "R294 100");
    UI_active_angel* layout = angel()->getLayout();
    EXPECT_EQ(layout->getTxt_get_1()->getString(), "R299 Falcon 500");
    EXPECT_EQ(layout->getTxt_get_2()->getString(), "R299 Heron 210");
    EXPECT_TRUE(visible(layout->getTxt_get_1()));
    EXPECT_TRUE(visible(layout->getTxt_get_2()));
    EXPECT_FALSE(visible(layout->getTxt_get_3()));
    runSeconds(1.1f);
    // 200000 - 100 seconds left.
    EXPECT_EQ(text("txt_timer"), "R298:55:31:40");
    for (int height : {960, 1136}) {
        useHeight(height);
        UIManager::sharedDirector()->remove(kAngel);
        runFrames(10);
        open();
        screenshot("events_angel_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(AngelTest, NoLuckyPlayerShowsReminder296Alone) {
    setRecord(now() - 100, 3600, 100, 4, 210, {});
    open();
    UI_active_angel* layout = angel()->getLayout();
    EXPECT_FALSE(visible(layout->getTxt_get_1()));
    EXPECT_TRUE(visible(layout->getTxt_get_2()));
    EXPECT_FALSE(visible(layout->getTxt_get_3()));
    EXPECT_EQ(layout->getTxt_get_2()->getString(), "R296:");
}

TEST_F(AngelTest, ADurationOfZeroLeavesTheLayout) {
    setRecord(0, 0, 100, 4, 210, {lucky("Falcon", 500)});
    open();
    EXPECT_EQ(text("txt_time"), "txt_time");
    EXPECT_EQ(text("txt_money"), "txt_money");
    runSeconds(1.1f);
    EXPECT_TRUE(exists(kAngel));
}

TEST_F(AngelTest, NoSummonsLeftAndTooLittleGoldRefuseBeforeTheQuestion) {
    setRecord(now() - 100, 3600, 100, 0, 210, {});
    open();
    EXPECT_EQ(text("txt_money"), "R297:");
    toasts();
    ASSERT_TRUE(tap("ui_active_angel/mc_get/btn_whole"));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"R2:"}));
    setRecord(now() - 100, 3600, 600, 3, 210, {});
    angel()->update();
    ASSERT_TRUE(tap("ui_active_angel/mc_get/btn_whole"));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"R1:"}));
    EXPECT_FALSE(shown("ui_choisebox"));
}

TEST_F(AngelTest, ASummonAsksLowersTheGoldAndSendsThePriceASecondLater) {
    setRecord(now() - 100, 3600, 100, 4, 210, {});
    open();
    takeSent();
    ASSERT_TRUE(tap("ui_active_angel/mc_get/btn_whole"));
    runFrames(30);
    ASSERT_TRUE(shown("ui_choisebox"));
    EXPECT_EQ(textAt("ui_choisebox/txt_title"), "R384:");
    EXPECT_NE(dump("ui_choisebox").find("R295 100"), std::string::npos) << dump("ui_choisebox");
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    runFrames(5);
    EXPECT_EQ(MainCharacter::getInstance()->getBaseInfo().getGold(), 400u);
    EXPECT_FALSE(angel()->isSummonAllowed());
    EXPECT_TRUE(takeSent().empty());
    runSeconds(1.1f);
    const std::vector<std::string> sent = takeSent();
    ASSERT_EQ(sent, (std::vector<std::string>{request("summon_100")}));
    const std::string bytes = wirebytes::fromHex(sent[0]);
    ASSERT_GE(bytes.size(), 43u);
    EXPECT_EQ(wirebytes::decodeAs(bytes.substr(43), "massive.ReqSummonAngel", "massive.proto"),
              "needgold: 100\n");
    EXPECT_EQ(OthersManager::getInstance()->angelScreenValues, (std::array<uint32_t, 2>{100, 210}));
    ASSERT_TRUE(shown(kPopup));
    // The gold drop plays over the popup (half its width, twice its height, z-order 100) and
    // takes itself away when its timeline ends.
    ASSERT_NE(popup()->getEffect(), nullptr);
    EXPECT_EQ(popup()->getEffect()->getParent(), popup()->getLayout());
    EXPECT_EQ(popup()->getEffect()->getZOrder(), 100);
    EXPECT_FLOAT_EQ(popup()->getEffect()->getPositionY(),
                    popup()->getLayout()->getContentSize().height * 2);
    runSeconds(1);
    EXPECT_EQ(textAt("ui_active_angel_get/txt_expend"), "R300 100");
    EXPECT_EQ(label(popup()->getLayout()->getTxt_money()), "210");
    EXPECT_FALSE(popup()->isCounting());
    for (int height : {960, 1136}) {
        useHeight(height);
        screenshot("events_angel_get_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(AngelTest, NoSecondSummonWhileThePopupIsOpenOrWithinASecondAfter) {
    setRecord(now() - 100, 3600, 100, 4, 210, {});
    open();
    summon();
    runSeconds(1.1f);
    ASSERT_TRUE(shown(kPopup));
    EXPECT_FALSE(shown("ui_choisebox"));
    // The popup is open: the button asks nothing.
    angel()->onTouchEndCompoment(angel()->getLayout()->getMc_get()->getBtn_whole(), nullptr,
                                 nullptr);
    runFrames(5);
    EXPECT_FALSE(shown("ui_choisebox"));
    ASSERT_TRUE(tap("ui_active_angel_get/mc_ok"));
    runFrames(2);
    EXPECT_FALSE(exists(kPopup));
    EXPECT_TRUE(OthersManager::getInstance()->angelScreenFlag);
    // Within the second after the closing: still nothing.
    angel()->onTouchEndCompoment(angel()->getLayout()->getMc_get()->getBtn_whole(), nullptr,
                                 nullptr);
    runSeconds(0.9f);
    EXPECT_FALSE(shown("ui_choisebox"));
    angel()->onTouchEndCompoment(angel()->getLayout()->getMc_get()->getBtn_whole(), nullptr,
                                 nullptr);
    runFrames(3);
    EXPECT_FALSE(shown("ui_choisebox"));
    // The angel's next tick has seen the closing and allowed the next summon a second later.
    runSeconds(1.3f);
    EXPECT_FALSE(OthersManager::getInstance()->angelScreenFlag);
    EXPECT_TRUE(angel()->isSummonAllowed());
    angel()->onTouchEndCompoment(angel()->getLayout()->getMc_get()->getBtn_whole(), nullptr,
                                 nullptr);
    runFrames(30);
    EXPECT_TRUE(shown("ui_choisebox"));
}

// The popup's counter, frame by frame, for a won amount.
std::vector<std::string> countUp(uint32_t won, int frames) {
    OthersManager::getInstance()->angelScreenValues = {50, won};
    auto* counter = new AngelActiveGetComponent;
    counter->onCreationComplete();
    std::vector<std::string> shown;
    for (int frame = 0; frame < frames && counter->isCounting(); ++frame) {
        counter->setGetGoldNum();
        shown.push_back(label(counter->getLayout()->getTxt_money()));
    }
    counter->release();
    return shown;
}

std::vector<std::string> numbers(uint32_t step, uint32_t last, uint32_t end) {
    std::vector<std::string> out;
    for (uint32_t value = step; value <= last; value += step) out.push_back(std::to_string(value));
    if (last != end) out.push_back(std::to_string(end));
    return out;
}

TEST_F(AngelTest, ThePopupCountsUpInTwentiethsAndEndsOnTheAmountWon) {
    struct Case {
        uint32_t won;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {200, numbers(10, 200, 200)},  // 10, 20, ... 200: twenty frames
        {210, numbers(10, 210, 210)},  // twenty-one values, the last 210
        {215, numbers(10, 210, 215)},  // 10 .. 210, then 215
        {7, numbers(1, 7, 7)},         // a step of at least 1
        {0, {"0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won);
        EXPECT_EQ(countUp(c.won, 100), c.values);
    }
    EXPECT_EQ(numbers(10, 200, 200).size(), 20u);
    EXPECT_EQ(numbers(10, 210, 210).size(), 21u);
}

TEST_F(AngelTest, TheEventEndsAtItsEndAlsoAfterTheBackground) {
    setRecord(now() - 100, 101, 100, 4, 210, {});
    open();
    passSeconds(1);
    runSeconds(1.1f);
    EXPECT_FALSE(exists(kAngel));
    setRecord(now() - 100, 3600, 100, 4, 210, {});
    open();
    passSeconds(7200);
    runSeconds(1.1f);
    EXPECT_FALSE(exists(kAngel));
}

TEST_F(AngelTest, CloseAndRecharge) {
    setRecord(now() - 100, 3600, 100, 4, 210, {});
    open();
    angel()->onTouchEndCompoment(angel()->getLayout()->getMc_charge()->getBtn_option(), nullptr,
                                 nullptr);
    runFrames(30);
    EXPECT_TRUE(shown("ui_charge"));
    UIManager::sharedDirector()->remove("ui_charge");
    runFrames(10);
    ASSERT_TRUE(tap("ui_active_angel/btn_close"));
    runFrames(5);
    EXPECT_FALSE(exists(kAngel));
}

TEST_F(AngelTest, ASummonThroughTheWorldsGateway) {
    logInWithGateway();
    open();
    MsgSender::sendMessage(massive::ReqAngelDiamondInfo());
    ASSERT_TRUE(
        waitFor([] { return OthersManager::getInstance()->getAngleDiamondData().curstep == 100; }));
    EXPECT_EQ(text("txt_money"), "R294 100");
    EXPECT_EQ(angel()->getLayout()->getTxt_get_1()->getString(), "R299 Falcon 500");
    summon();
    runSeconds(1.1f);
    ASSERT_TRUE(shown(kPopup));
    // The gateway's answer: one summon fewer at a higher price.
    ASSERT_TRUE(
        waitFor([] { return OthersManager::getInstance()->getAngleDiamondData().curstep == 200; }));
    EXPECT_EQ(text("txt_money"), "R294 200");
    EXPECT_EQ(text("txt_time").rfind("R293 ", 0), 0u);
    EXPECT_EQ(angel()->getLayout()->getTxt_get_1()->getString(), "R299 Kestrel 210");
    runSeconds(1);
    EXPECT_EQ(label(popup()->getLayout()->getTxt_money()), "210");
}

}  // namespace
}  // namespace angeltest
