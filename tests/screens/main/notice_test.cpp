// The web announcement "ui_announcement_net_version" on the sample layout: the five web-view
// calls the desktop stand-in of the Android side records (CallLog::bridge()), the view's place
// from the frame and the GL view's horizontal scale (typed by hand from the rule: both sizes
// times the scale, centred, truncated), the address from the server configuration's
// "<channel>_AnnounceURL" (only http and https pass), and the sign-in calendar offered ten
// widget-timer ticks after closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/orvconfig.h"
#include "engine/scene/director.h"
#include "layouts/UI_announcement2.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "platform/desktop/calllog.h"
#include "screens/main/noticecomponentandroid.h"
#include "support/borrowed_rows.h"
#include "support/screen_rig.h"

namespace noticetest {
namespace {

// Both the screen's name for the UI manager and the first part of the widget paths the tests tap,
// such as "ui_announcement_net_version/btn_back".
constexpr const char* kNotice = "ui_announcement_net_version";
using platform::desktop::CallLog;
using platform::desktop::CallRecord;

// The tests work on state that outlives a test: the UI manager's screens, the configuration's link
// list, the sign-in fields and the bridge log. SetUp and TearDown therefore both reset the links,
// fields and log, so no case sees an entry or a call left by the one before.
class NoticeTest : public screenstest::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        links().clear();
        CallLog::bridge().clear();
        others()->setDailySignGet(false);
        others()->dailySigned = 0;
    }
    // The order matters. Both screens go first, with ten frames for the removal to run, and only
    // then is the borrowed row restored. The log is cleared after that because removing the notice
    // records a call of its own. The rig is taken down last.
    void TearDown() override {
        UIManager::sharedDirector()->remove(kNotice);
        UIManager::sharedDirector()->remove("ui_dailysignin");
        runFrames(10);
        rows_.restore();
        links().clear();
        others()->setDailySignGet(false);
        others()->dailySigned = 0;
        CallLog::bridge().clear();
        ScreenRig::TearDown();
    }
    // A reference to the live configuration list, not a copy: what a test pushes or clears here is
    // what the screen finds.
    static std::vector<QarURLData>& links() {
        return ORVConfig::instance()->getQarConfigData().urls;
    }
    static OthersManager* others() { return OthersManager::getInstance(); }
    // Replaces the whole list with one entry for the current channel, so entries for other
    // channels must be added after this call. An empty link still makes an entry, which is a
    // different case from having none.
    static void setLink(const std::string& link) {
        links().clear();
        links().push_back({ORVConfig::instance()->getChannelId() + "_AnnounceURL", link});
    }

    void open() {
        showScreen(kNotice, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(notice(), nullptr);
    }
    NoticeComponentAndroid* notice() { return screenOf<NoticeComponentAndroid>(kNotice); }

    // Matches the operation's name exactly and returns copies in recorded order, which stay valid
    // when the log is cleared afterwards.
    static std::vector<CallRecord> calls(const std::string& operation) {
        std::vector<CallRecord> found;
        for (const CallRecord& record : CallLog::bridge().records())
            if (record.operation == operation) found.push_back(record);
        return found;
    }
    // The arguments of the last "showAndroidWebView".
    static std::vector<std::string> lastShow() {
        // Without a recorded show the result is an empty list, so callers check its size before
        // indexing an argument.
        const std::vector<CallRecord> shows = calls("showAndroidWebView");
        return shows.empty() ? std::vector<std::string>{} : shows.back().arguments;
    }

    // Declared ahead of rows_, which is given its address: members are destroyed in reverse order,
    // so the journal outlives its user.
    std::vector<std::string> journal;
    screenstest::BorrowedRows rows_{&journal};
};

TEST_F(NoticeTest, TheViewIsCentredAtTheHorizontalScale) {
    struct Case {
        float w0, h0, scale, frameW, frameH;
        int x, y, w, h;
    };
    // First row: 600 x 800 times 2 is 1200 x 1600, so x = (1440 - 1200) / 2 = 120 and y = (2560 -
    // 1600) / 2 = 480. In the third row the height is 501 x 1.5 = 751.5, cut to 751, and y = (1280
    // - 751.5) / 2 = 264.25, cut to 264.
    const Case cases[] = {
        {600, 800, 2, 1440, 2560, 120, 480, 1200, 1600},
        {600, 800, 1, 640, 960, 20, 80, 600, 800},
        // 1.5 x 333 = 499.5 wide: x = (720 - 499.5) / 2 = 110.25, both truncated.
        {333, 501, 1.5f, 720, 1280, 110, 264, 499, 751},
        // An area wider than the frame lies partly left of it.
        {700, 100, 1, 640, 960, -30, 430, 700, 100},
    };
    for (const Case& c : cases) {
        // Called on the class with plain numbers, so the arithmetic is checked without opening a
        // screen.
        const NoticeComponentAndroid::ViewRect rect =
            NoticeComponentAndroid::webViewRect(c.w0, c.h0, c.scale, c.frameW, c.frameH);
        EXPECT_EQ(rect.x, c.x) << c.w0 << "x" << c.h0;
        EXPECT_EQ(rect.y, c.y) << c.w0 << "x" << c.h0;
        EXPECT_EQ(rect.width, c.w) << c.w0 << "x" << c.h0;
        EXPECT_EQ(rect.height, c.h) << c.w0 << "x" << c.h0;
    }
}

TEST_F(NoticeTest, CreationCreatesAndShowingLaysTheViewOverTheTouchArea) {
    // A frame of 1440 x 2560 for a design of 720 x 1280: the GL view's scale is 2.
    useFrame(1440, 2560, 720, 1280);
    // The expected rectangle below holds only for a scale of 2, so the test stops here if the rig
    // gives another.
    ASSERT_FLOAT_EQ(engine::Director::getInstance()->getViewScaleX(), 2);
    setLink("https://notice.example.org/today.html");
    UIManager::sharedDirector()->show(kNotice, 0, nullptr, true);
    ASSERT_NE(notice(), nullptr);
    ASSERT_NE(notice()->getLayout(), nullptr);
    EXPECT_EQ(calls("createAndroidWebView").size(), 1u);
    // An area of 600 x 800, then shown again.
    UIManager::sharedDirector()->hide(kNotice);
    runSeconds(1);
    // Set while the screen is hidden: the second show has to measure the area anew, and the
    // rectangle expected below follows from this size.
    notice()->getLayout()->getMc_touch()->setContentSize(engine::Size(600, 800));
    // Drops the calls of the first show and the hide, so the checks below see the second show
    // alone: one show call and no second creation.
    CallLog::bridge().clear();
    UIManager::sharedDirector()->show(kNotice, 0, nullptr, true);
    runSeconds(1);
    EXPECT_EQ(lastShow(), (std::vector<std::string>{"120", "480", "1200", "1600",
                                                    "https://notice.example.org/today.html"}));
    const std::vector<CallRecord> shows = calls("showAndroidWebView");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].receiver, "com/vandor/kesra/MainActivity");
    // Four ints and a String, returning void: the same five values, in the same order, as the
    // arguments checked above.
    EXPECT_EQ(shows[0].signature, "(IIIILjava/lang/String;)V");
    EXPECT_TRUE(calls("createAndroidWebView").empty());
}

TEST_F(NoticeTest, TheAddressComesFromTheChannelsLinkAndMustBeAWebPage) {
    struct Case {
        const char* what;
        const char* link;  // null: no link entry at all
        std::string sent;
    };
    const Case cases[] = {
        {"no entry", nullptr, ""},
        {"empty link", "", ""},
        {"https", "https://notice.example.org/a", "https://notice.example.org/a"},
        {"http, upper case", "HTTP://notice.example.org/b", "HTTP://notice.example.org/b"},
        {"script", "javascript:alert(1)", ""},
        {"local file", "file:///data/data/com.vandor.kesra/x.html", ""},
        {"app link", "intent://scan/#Intent;scheme=zxing;end", ""},
        {"no scheme", "notice.example.org", ""},
    };
    for (const Case& c : cases) {
        // Needed for the case with a null link, which skips setLink and would otherwise keep the
        // previous case's entries.
        links().clear();
        if (c.link) setLink(c.link);
        // Another channel's entry is never taken.
        links().push_back({"other_AnnounceURL", "https://other.example.org/"});
        CallLog::bridge().clear();
        open();
        // Expected of every row, including those whose link is refused: the view is shown either
        // way and only the address differs.
        EXPECT_EQ(lastShow().size(), 5u) << c.what;
        if (lastShow().size() == 5u) {
            EXPECT_EQ(lastShow()[4], c.sent) << c.what;
        }
        UIManager::sharedDirector()->hide(kNotice);
        runSeconds(1);
        EXPECT_EQ(calls("hideAndroidWebView").size(), 1u) << c.what;
    }
}

TEST_F(NoticeTest, TheBackButtonStepsBackAndNeverCloses) {
    open();
    // Opening has already recorded calls; without this the exact list compared below would contain
    // them too.
    CallLog::bridge().clear();
    ASSERT_TRUE(tap("ui_announcement_net_version/btn_back"));
    ASSERT_TRUE(tap("ui_announcement_net_version/btn_back"));
    runSeconds(1);
    // Compares the complete log, so two taps must give two back steps and nothing else, in
    // particular no hide.
    EXPECT_EQ(CallLog::bridge().operations(),
              (std::vector<std::string>{"goBackAndroidWebView", "goBackAndroidWebView"}));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kNotice));
}

TEST_F(NoticeTest, ClosingOffersTheSignInCalendarWhenItsAwardWaits) {
    rows_.journalRow("ui_dailysignin", "signin");
    struct Case {
        const char* what;
        bool notice;
        uint8_t value;
        bool calendar;
    };
    // The calendar is due only when the flag is set and the value is 0; a value of 1 or 2, or a
    // cleared flag, leaves it closed.
    const Case cases[] = {
        {"notice 0", true, 0, true},
        {"notice 1", true, 1, false},
        {"notice 2", true, 2, false},
        {"no notice", false, 0, false},
    };
    for (const Case& c : cases) {
        others()->setDailySignGet(c.notice);
        others()->dailySigned = c.value;
        open();
        CallLog::bridge().clear();
        ASSERT_TRUE(uiprobe::tapWidget("ui_announcement_net_version/btn_close"));
        // Checked before the test runs any further frames: the web view is hidden by the tap
        // itself, while the calendar comes later.
        EXPECT_EQ(CallLog::bridge().operations(), std::vector<std::string>{"hideAndroidWebView"})
            << c.what;
        // A sixth of a second: ten ticks.
        runFrames(9);
        // Nine frames are one short of the ten ticks, so the calendar must still be absent even in
        // the case that offers it.
        EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_dailysignin")) << c.what;
        // Twelve frames in all, two past the tenth tick, so the cases without a calendar are also
        // judged after the moment it would have opened.
        runFrames(3);
        EXPECT_EQ(UIManager::sharedDirector()->isShow("ui_dailysignin"), c.calendar) << c.what;
        if (c.calendar) {
            EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), "ui_dailysignin");
        }
        EXPECT_FALSE(UIManager::sharedDirector()->isShow(kNotice)) << c.what;
        // The next case again expects no calendar after nine frames, so this one is hidden and
        // given a second to go.
        UIManager::sharedDirector()->hide("ui_dailysignin");
        runSeconds(1);
    }
}

TEST_F(NoticeTest, RemovingTheScreenDestroysTheView) {
    open();
    CallLog::bridge().clear();
    UIManager::sharedDirector()->remove(kNotice);
    // The removal is given frames to run before the log is read for the destroy call.
    runFrames(10);
    EXPECT_EQ(calls("destoryAndroidWebView").size(), 1u);
}

TEST_F(NoticeTest, Screenshots) {
    for (int height : {960, 1136}) {
        // The screen is removed before the height changes, so that open() builds it anew for that
        // height instead of showing the one built for 960.
        UIManager::sharedDirector()->remove(kNotice);
        runFrames(10);
        useHeight(height);
        open();
        screenshot("notice_640x" + std::to_string(height) + ".png");
    }
}

}  // namespace
}  // namespace noticetest
