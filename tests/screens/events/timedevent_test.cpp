// The timed-event screen block: the window's end reached at or past start + duration (never
// only at the exact second), the count-down clamped at zero, the once-a-second tick, the
// screen closed at the end, and the claim row's look in each state (reminders 228, 173 and
// 229 read as their markers "R228:", "R173:", "R229:").
#include "screens/events/timedevent.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "common/block_fixture.h"
#include "engine/text/labelbmfont.h"
#include "layouts/UI_commonactive_cell.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "support/world.h"
#include "ui/uimanager.h"

namespace {

using timedevent::ClaimState;
using timedevent::Window;

TEST(TimedEventWindow, EndsAtOrPastItsEndAndNeverWraps) {
    // A case: the window [1000, 1600) unless a row names another, the time it is looked at,
    // and what the window says then; `over` and `notStarted` are false unless a row sets them.
    struct Case {
        uint32_t start = 1000;
        uint32_t duration = 600;
        int64_t now = 0;
        bool over = false;
        bool notStarted = false;
        uint64_t left = 0;
        const char* text = "";

        Case& window(uint32_t s, uint32_t d) {
            start = s;
            duration = d;
            return *this;
        }
        Case& at(int64_t t) {
            now = t;
            return *this;
        }
        Case& isOver() {
            over = true;
            return *this;
        }
        Case& isNotStarted() {
            notStarted = true;
            return *this;
        }
        Case& leaves(uint64_t seconds) {
            left = seconds;
            return *this;
        }
        Case& reads(const char* countDown) {
            text = countDown;
            return *this;
        }
    };
    const Case cases[] = {
        Case().at(1000).leaves(600).reads("00:10:00"),
        Case().at(1599).leaves(1).reads("00:00:01"),
        Case().at(1600).isOver().leaves(0).reads("00:00:00"),
        // A skipped tick, a game back from the background: still over, still zero.
        Case().at(1601).isOver().leaves(0).reads("00:00:00"),
        Case().at(90000).isOver().leaves(0).reads("00:00:00"),
        // Before the start: not begun, the whole window left.
        Case().at(999).isNotStarted().leaves(601).reads("00:10:01"),
        // An unknown clock (0) is never "before the start".
        Case().at(0).leaves(1600).reads("00:26:40"),
        // Start and duration both near the top of 32 bits: the end does not wrap.
        Case().window(0xFFFFFF00u, 0xFFu).at(0xFFFFFF00LL).leaves(255).reads("00:04:15"),
        Case()
            .window(0xFFFFFFFFu, 0xFFFFFFFFu)
            .at(0xFFFFFFFFLL)
            .leaves(0xFFFFFFFFull)
            .reads("1193046:28:15"),
        Case().window(0, 0).at(0).isOver().leaves(0).reads("00:00:00"),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.duration << " at " << c.now);
        const Window window{c.start, c.duration};
        EXPECT_EQ(window.isOver(c.now), c.over);
        EXPECT_EQ(window.notStarted(c.now), c.notStarted);
        EXPECT_EQ(window.secondsLeft(c.now), c.left);
        EXPECT_EQ(window.countDown(c.now), c.text);
    }
}

TEST(TimedEventWindow, TakesARecordsStartAndDuration) {
    struct Record {
        uint32_t starttime = 7;
        uint32_t timelast = 86400;
    };
    const Window window = timedevent::windowOf(Record{});
    EXPECT_EQ(window.start, 7u);
    EXPECT_EQ(window.duration, 86400u);
    EXPECT_EQ(window.end(), 86407);
}

TEST(TimedEventClaim, StateByClaimedReachedAndSent) {
    struct Case {
        bool claimed, reached, sent;
        ClaimState state;
    };
    const Case cases[] = {
        {false, false, false, ClaimState::Locked},   {false, true, false, ClaimState::Claimable},
        {false, true, true, ClaimState::Collected},  {true, true, false, ClaimState::Claimed},
        {true, true, true, ClaimState::Claimed},     {true, false, false, ClaimState::Claimed},
        {false, false, true, ClaimState::Collected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.claimed << c.reached << c.sent);
        EXPECT_EQ(timedevent::claimStateOf(c.claimed, c.reached, c.sent), c.state);
    }
    timedevent::SentClaims sent;
    EXPECT_TRUE(sent.empty());
    sent.add(1000);
    EXPECT_TRUE(sent.has(1000));
    EXPECT_FALSE(sent.has(500));
    sent.clear();
    EXPECT_FALSE(sent.has(1000));
}

class TimedEventScreenTest : public commontest::BlockTest {};

TEST_F(TimedEventScreenTest, TicksOnceASecondWhileStarted) {
    engine::Node* screen = engine::Node::create();
    scene->addChild(screen);
    int ticks = 0;
    timedevent::SecondTicker* ticker = timedevent::SecondTicker::attach(screen, [&] { ++ticks; });
    ASSERT_NE(ticker, nullptr);
    EXPECT_EQ(ticker->getParent(), screen);
    EXPECT_FALSE(ticker->isTicking());
    runSeconds(3);
    EXPECT_EQ(ticks, 0);

    ticker->start();
    ticker->start();  // one schedule, not two
    EXPECT_TRUE(ticker->isTicking());
    runSeconds(3.1f);
    EXPECT_EQ(ticks, 3);

    ticker->stop();
    EXPECT_FALSE(ticker->isTicking());
    runSeconds(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(timedevent::SecondTicker::attach(nullptr, [] {}), nullptr);
    scene->removeChild(screen, true);
}

TEST_F(TimedEventScreenTest, AnEndedEventsScreenIsRemovedOrHidden) {
    journalRow("ui_active_expend", "expend");
    journalRow("ui_active_holliday", "holiday");
    UIManager* ui = UIManager::sharedDirector();
    showScreen("ui_active_expend", 0);
    showScreen("ui_active_holliday", 0);
    const Window window{1000, 600};

    EXPECT_FALSE(
        timedevent::closeIfOver("ui_active_expend", window, 1599, timedevent::AtEnd::Remove));
    EXPECT_NE(ui->getUICompomentPtrByName("ui_active_expend"), nullptr);
    // Long past the end, as after a game in the background: closed on the first look.
    EXPECT_TRUE(
        timedevent::closeIfOver("ui_active_expend", window, 5000, timedevent::AtEnd::Remove));
    EXPECT_EQ(ui->getUICompomentPtrByName("ui_active_expend"), nullptr);

    EXPECT_TRUE(
        timedevent::closeIfOver("ui_active_holliday", window, 1600, timedevent::AtEnd::Hide));
    EXPECT_NE(ui->getUICompomentPtrByName("ui_active_holliday"), nullptr);
    EXPECT_FALSE(ui->isShow("ui_active_holliday"));
    EXPECT_FALSE(timedevent::closeIfOver(nullptr, window, 5000, timedevent::AtEnd::Hide));
}

class TimedEventClaimRowTest : public screenstest::WorldRig {};

TEST_F(TimedEventClaimRowTest, EachStateHasItsLook) {
    takeWorld();
    UI_commonactive_cell* cell = UI_commonactive_cell::create();
    ASSERT_NE(cell, nullptr);
    scene->addChild(cell);
    ASSERT_NE(cell->getMc_get(), nullptr);
    timedevent::ClaimRow row;
    row.normalBar = cell->getMc_img_normalbar();
    row.availableBar = cell->getMc_img_normalbar_available();
    row.disabledBar = cell->getMc_img_normalbar_disable();
    row.done = cell->getMc_done();
    row.button = cell->getMc_get()->getBtn_get();
    row.buttonText = cell->getMc_get()->getTxt_button();
    ASSERT_NE(row.button, nullptr);
    ASSERT_NE(row.buttonText, nullptr);

    // A state's look: the widgets it shows and the button's caption; every bar and the done
    // mark are hidden and the button disabled unless the row names them.
    struct Case {
        ClaimState state;
        bool normal = false, available = false, disabled = false, done = false, enabled = false;
        const char* text = "";

        explicit Case(ClaimState s) : state(s) {}
        Case& showsNormal() {
            normal = true;
            return *this;
        }
        Case& showsAvailable() {
            available = true;
            return *this;
        }
        Case& showsDisabled() {
            disabled = true;
            return *this;
        }
        Case& showsDone() {
            done = true;
            return *this;
        }
        Case& buttonEnabled() {
            enabled = true;
            return *this;
        }
        Case& reads(const char* caption) {
            text = caption;
            return *this;
        }
    };
    const Case cases[] = {
        Case(ClaimState::Locked).showsNormal().reads("R228:"),
        Case(ClaimState::Claimable).showsAvailable().showsDone().buttonEnabled().reads("R173:"),
        Case(ClaimState::Collected).showsDisabled().reads("R173:"),
        Case(ClaimState::Claimed).showsDisabled().reads("R229:"),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << int(c.state));
        row.buttonText->setVisible(false);
        timedevent::showClaim(row, c.state);
        EXPECT_EQ(row.normalBar->isVisible(), c.normal);
        EXPECT_EQ(row.availableBar->isVisible(), c.available);
        EXPECT_EQ(row.disabledBar->isVisible(), c.disabled);
        EXPECT_EQ(row.done->isVisible(), c.done);
        EXPECT_EQ(row.button->isEnabled(), c.enabled);
        EXPECT_TRUE(row.buttonText->isVisible());
        ASSERT_NE(row.buttonText->getLabel(), nullptr);
        EXPECT_EQ(row.buttonText->getLabel()->getString(), c.text);
    }
    // A row without widgets is left alone.
    timedevent::showClaim(timedevent::ClaimRow{}, ClaimState::Claimable);
    scene->removeChild(cell, true);
}

TEST_F(TimedEventClaimRowTest, TheTitleIsTheReminderThenTheCountDown) {
    takeWorld();
    const Window window{1000, 3725};
    EXPECT_EQ(timedevent::leftText(226, window, 1000), "R226: 01:02:05");
    EXPECT_EQ(timedevent::leftText(226, window, 9000, ""), "R226:00:00:00");
}

}  // namespace
