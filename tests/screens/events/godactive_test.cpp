// The worship event "ui_active_god" on records of its own and on the world's gateway: the days
// worshipped on the bar (3 of the last step's 10: scale 0.3), the two reward steps with their
// day counts (reminder 214), the idol's name, today's worship (the button off, "btn_whole"
// sending nothing, "mc_img_txt_now" shown), the worship itself (massive.ReqMobaiNiubility
// with mobai 1, reminder 54, the server's answer showing the new day), the tips of a step's
// reward, the date range (reminder 215 from the start's and the end's local times) and the
// close.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "eventscreens_rig.h"
#include "handler/msgsender.h"
#include "layouts/UI_active_god.h"
#include "nak2000/widgets/nak_button.h"
#include "screens/events/godactivecomponent.h"

namespace godactivetest {
namespace {

// The name is both the screen's key in UIManager and the first segment of the widget paths that
// text() builds.
constexpr const char* kGod = "ui_active_god";

// Builds a step with exactly one reward, so step(5, 2, 2001, 2) is day 5 paying two of item 2001
// of kind 2.
massive::mobai_reward_step step(uint32_t days, uint32_t type, uint32_t id, uint32_t count) {
    massive::mobai_reward_step out;
    out.set_daynum(days);
    msg::comm_item_data* reward = out.add_reward();
    reward->set_itemtype(type);
    reward->set_itemid(id);
    reward->set_itemnum(count);
    return out;
}

// Replaces the whole record but tells no screen, so a test calls open() afterwards to have it
// drawn. The last step's 10 days are the full bar: 3 days give a scale of 3/10. The default
// duration of 604800 seconds is seven days.
void setRecord(uint32_t days, uint32_t today, uint32_t start = 1000000000,
               uint32_t duration = 604800) {
    NiubilityRecord record;
    record.starttime = start;
    record.timelast = duration;
    record.name = "Great Idol";
    record.totaldays = days;
    record.daymobai = today;
    record.stepinfo = {step(5, 2, 2001, 2), step(10, 1, 1101, 1)};
    OthersManager::getInstance()->getNiubilityData() = record;
}

class GodActiveTest : public eventstest::EventScreensRig {
protected:
    GodActiveComponent* god() { return screenOf<GodActiveComponent>(kGod); }
    static std::string text(const std::string& path) {
        return textAt(std::string(kGod) + "/" + path);
    }
    // Redraws a screen that is already up and shows it otherwise, so it can follow any change of
    // the record. The ASSERT leaves only this helper: a calling test runs on after a failure.
    void open() {
        if (exists(kGod)) {
            god()->update();
        } else {
            showScreen(kGod, 0, nullptr, UIManager::kComponentLayer, true);
        }
        ASSERT_NE(god(), nullptr);
    }
};

TEST_F(GodActiveTest, ThreeDaysOfFiveAndTenFillTheBarToThreeTenths) {
    setRecord(3, 0);
    open();
    UI_active_god* layout = god()->getLayout();
    EXPECT_FLOAT_EQ(layout->getMc_moneybar1()->getMc_bar1()->getMc_scorebar1()->getScaleY(), 0.3f);
    EXPECT_EQ(text("txt_day_1"), "5R214:");
    EXPECT_EQ(text("txt_day_2"), "10R214:");
    EXPECT_EQ(text("mc_moneybar1/txt_day"), "R213 3");
    EXPECT_EQ(text("txt_name"), "Great Idol");
    EXPECT_TRUE(layout->getMc_get()->getBtn_whole()->isEnabled());
    EXPECT_TRUE(layout->getMc_get()->isTouchable());
    EXPECT_FALSE(layout->getMc_img_txt_now()->isVisible());
    // The steps' rewards: two Swords, the hero Archer.
    EXPECT_EQ(text("mc_item0/txt_num"), "2");
    // A slot keeps its reward's kind in the int data and its id in the uint32 data, here 2 and
    // 2001 from the first step.
    EXPECT_EQ(layout->getMc_item0()->getUIIntData(), 2);
    EXPECT_EQ(layout->getMc_item0()->getUIUInt32Data(), 2001u);
    EXPECT_EQ(layout->getMc_item1()->getUIIntData(), 1);
    EXPECT_EQ(layout->getMc_item1()->getUIUInt32Data(), 1101u);
    for (int height : {960, 1136}) {
        useHeight(height);
        // The screen is removed so that open() builds it anew at this height instead of only
        // updating it. The layout pointer above came from the removed screen and must not be read
        // after this.
        UIManager::sharedDirector()->remove(kGod);
        runFrames(10);
        open();
        screenshot("events_god_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(GodActiveTest, WorshippedTodayTheButtonIsOffAndSendsNothing) {
    setRecord(4, 1);
    open();
    UI_active_god* layout = god()->getLayout();
    EXPECT_FALSE(layout->getMc_get()->getBtn_whole()->isEnabled());
    EXPECT_FALSE(layout->getMc_get()->isTouchable());
    EXPECT_TRUE(layout->getMc_img_txt_now()->isVisible());
    // Drops whatever the opening sent, so that the check below sees the touch alone.
    takeSent();
    // Calls the handler directly, past the disabled button, so the handler itself has to refuse a
    // second worship.
    god()->onTouchEndCompoment(layout->getMc_get()->getBtn_whole(), nullptr, nullptr);
    EXPECT_TRUE(takeSent().empty());
    EXPECT_TRUE(toasts().empty());
}

TEST_F(GodActiveTest, AWorshipSendsMobaiOneAndShowsReminder54) {
    setRecord(3, 0);
    open();
    takeSent();
    toasts();
    ASSERT_TRUE(tap("ui_active_god/mc_get/btn_whole"));
    const std::vector<std::string> sent = takeSent();
    // An ASSERT, because sent[0] is read next and must exist.
    ASSERT_EQ(sent, (std::vector<std::string>{request("worship")}));
    const std::string bytes = wirebytes::fromHex(sent[0]);
    // The message body starts after the first 43 bytes. It is decoded once without a schema,
    // giving field number 1, and once by name, giving the field mobai.
    EXPECT_EQ(wirebytes::decodeRaw(bytes.substr(43)), "1: 1\n");
    EXPECT_EQ(wirebytes::decodeAs(bytes.substr(43), "massive.ReqMobaiNiubility", "massive.proto"),
              "mobai: 1\n");
    EXPECT_EQ(toasts(), (std::vector<std::string>{"R54:"}));
}

TEST_F(GodActiveTest, AnEmptyStepListLeavesTheLayoutButTheDates) {
    // The record has a name and days but no steps.
    NiubilityRecord record;
    record.starttime = 1000000000;
    record.timelast = 60;
    record.name = "Nobody";
    record.totaldays = 2;
    OthersManager::getInstance()->getNiubilityData() = record;
    open();
    // An unfilled label still reads as its own element name, so "Nobody" was not written, while
    // the timer below was.
    EXPECT_EQ(text("txt_name"), "txt_name");
    EXPECT_EQ(text("txt_day_1"), "txt_day_1");
    EXPECT_NE(text("txt_timer"), "txt_timer");
}

TEST_F(GodActiveTest, TheDateRangeOfThreeMarchEightOFiveForAWeek) {
    const char* saved = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer from getenv. The pointer's null still
    // tells an unset zone from an empty one.
    const std::string savedZone = saved ? saved : "";
    // dateRange gives local times, so the zone is pinned to make the expected text the same on
    // every machine.
    setenv("TZ", "UTC", 1);
    tzset();
    std::tm start{};
    start.tm_year = 2027 - 1900;
    start.tm_mon = 2;  // March
    start.tm_mday = 3;
    start.tm_hour = 8;
    start.tm_min = 5;
    // timegm reads the fields as UTC whatever the zone. Adding 7 * 86400 seconds turns 3 March
    // 08:05 into 10 March 08:05.
    const uint32_t at = uint32_t(timegm(&start));
    EXPECT_EQ(GodActiveComponent::dateRange(at, 7 * 86400), "R215 3 3 8 5~R215 3 10 8 5");
    setRecord(3, 0, at, 7 * 86400);
    open();
    EXPECT_EQ(text("txt_timer"), "R215 3 3 8 5~R215 3 10 8 5");
    // The zone belongs to the whole process, so it must be put back for later tests. The checks
    // above are EXPECTs for that reason: an ASSERT in this body would return before this point.
    if (saved)
        setenv("TZ", savedZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(GodActiveTest, AStepRewardShowsItsTipsAndTheCloseRemovesTheScreen) {
    setRecord(3, 0);
    open();
    ASSERT_TRUE(tap("ui_active_god/mc_item1"));
    EXPECT_TRUE(shown("ui_itemtips"));
    UIManager::sharedDirector()->remove("ui_itemtips");
    runFrames(5);
    ASSERT_TRUE(tap("ui_active_god/btn_close"));
    runFrames(5);
    EXPECT_FALSE(exists(kGod));
}

TEST_F(GodActiveTest, TheWorldAnswersTheOpeningAndTheWorship) {
    // From here requests go to the gateway and not to the recorder, so takeSent() would stay
    // empty.
    logInWithGateway();
    open();
    // With mobai left unset the request only fetches the record: the days stand at 3 afterwards
    // and rise to 4 with the tap below.
    MsgSender::sendMessage(massive::ReqMobaiNiubility());
    ASSERT_TRUE(
        waitFor([&] { return OthersManager::getInstance()->getNiubilityData().totaldays == 3; }));
    EXPECT_EQ(text("txt_name"), "Great Idol");
    EXPECT_EQ(text("mc_moneybar1/txt_day"), "R213 3");
    ASSERT_TRUE(tap("ui_active_god/mc_get/btn_whole"));
    ASSERT_TRUE(
        waitFor([&] { return OthersManager::getInstance()->getNiubilityData().daymobai == 1; }));
    EXPECT_EQ(text("mc_moneybar1/txt_day"), "R213 4");
    EXPECT_TRUE(god()->getLayout()->getMc_img_txt_now()->isVisible());
}

}  // namespace
}  // namespace godactivetest
