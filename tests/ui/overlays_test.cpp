// The toasts, the reminder texts and the notice bars on a running scene, stepped frame by
// frame at 60 frames a second: a toast's two seconds, pending texts one per step, the lower
// bar's priority queue and two-second poll, the switch, the server notice's kinds and its
// escaped text, the upper bar's scrolling; the game clock's single schedule; the probe's
// view of a toast.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/configrecords.h"
#include "manager/social/chatdatamanager.h"
#include "nak2000/richtext/ccmediatext.h"
#include "overlay_fixture.h"
#include "ui/scrollmessage.h"
#include "ui/uiprobe.h"
#include "ui_fixture.h"

namespace {

using uitest::UiTest;

constexpr int kSecond = 60;

class OverlayTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        uitest::overlaysOn(scene, &layouts);
        config::remindstring() = config::remindstring_t();
        ChatDataManager::getInstance()->clear_data();
    }
    void TearDown() override {
        uitest::overlaysOff();
        config::remindstring() = config::remindstring_t();
        ChatDataManager::getInstance()->clear_data();
        UiTest::TearDown();
    }
    static void reminder(int number, const std::string& text) {
        config::remindstring().string[Qar::VarType(number)].detail = Qar::VarType(text);
    }
    static engine::Node* toasts() { return ScrollMessageManager::sharedDirector()->getToastNode(); }
    static ScrollDownNotifyManager* lower() { return ScrollDownNotifyManager::sharedDirector(); }
    // The markup of the text the lower bar shows now, or empty.
    static bool showing() { return lower()->getChildByTag(ScrollDownNotifyManager::kTextTag); }

    uitest::TestLayouts layouts;
};

TEST_F(OverlayTest, AToastRisesAndGoesAfterTwoSeconds) {
    ScrollMessageManager::sharedDirector()->show("hello");
    ASSERT_EQ(toasts()->getChildrenCount(), 1);
    auto* toast = dynamic_cast<ScrollMessage*>(toasts()->getChildren()[0]);
    ASSERT_NE(toast, nullptr);
    auto* layout = dynamic_cast<nak2000::NAK_UIContainer*>(toast->getChildren().at(0));
    ASSERT_NE(layout, nullptr);
    nak2000::NAK_Label* label = layout->getChildLabelByName("message");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "hello");
    EXPECT_EQ(toast->getPosition(), engine::Point(320, 480));
    runFrames(kSecond);
    // Exponential ease-out: after one of three seconds 1 - 2^-10/3 of the way.
    EXPECT_NEAR(toast->getPositionY(), 480 + 100 * (1 - std::pow(2.0, -10.0 / 3)), 0.5);
    runFrames(kSecond - 1);
    EXPECT_EQ(toasts()->getChildrenCount(), 1);
    runFrames(1);
    EXPECT_EQ(toasts()->getChildrenCount(), 0);
}

// The host's `until toast` step: the text as the toast's layout shows it, for its two
// seconds; a toast without its layout (nothing on screen) or a hidden one shows nothing.
TEST_F(OverlayTest, TheProbeSeesAToastOnlyWhileItsLayoutShowsTheText) {
    ScrollMessageManager::sharedDirector()->show("网络连接不稳定");
    EXPECT_TRUE(uiprobe::toastShows("网络连接不稳定"));
    EXPECT_FALSE(uiprobe::toastShows("网络连接"));
    toasts()->setVisible(false);
    EXPECT_FALSE(uiprobe::toastShows("网络连接不稳定"));
    toasts()->setVisible(true);
    runFrames(2 * kSecond);
    EXPECT_FALSE(uiprobe::toastShows("网络连接不稳定"));
    OverlayLayoutHooks::install(nullptr);
    ScrollMessageManager::sharedDirector()->show("bare");
    EXPECT_EQ(toasts()->getChildrenCount(), 1);
    EXPECT_FALSE(uiprobe::toastShows("bare"));
}

TEST_F(OverlayTest, PendingTextsShowOnePerStepAndTheStepStopsWhenNoneIsLeft) {
    auto* manager = ScrollMessageManager::sharedDirector();
    manager->addMessage("one");
    manager->addMessage("two");
    manager->showAll();
    manager->showAll();
    EXPECT_EQ(toasts()->getChildrenCount(), 2);
    EXPECT_TRUE(manager->getPendingMessages().empty());
    // The step that calls showAll lives on the toast node; with nothing pending it stops.
    toasts()->schedule(static_cast<engine::SelSchedule>(&engine::Node::update), 1.0f);
    manager->showAll();
    EXPECT_FALSE(toasts()->isScheduled(static_cast<engine::SelSchedule>(&engine::Node::update)));
}

TEST_F(OverlayTest, ToastsBeforeInitAreDropped) {
    ScrollMessageManager::sharedDirector()->detach();
    ScrollMessageManager::sharedDirector()->show("lost");
    ScrollMessageManager::sharedDirector()->showAll();
    EXPECT_EQ(ScrollMessageManager::sharedDirector()->getToastNode(), nullptr);
}

TEST_F(OverlayTest, ReminderTextsByNumber) {
    reminder(12, "line\\nnext");
    reminder(13, "won %d gold, %s");
    auto* manager = ScrollMessageManager::sharedDirector();
    EXPECT_EQ(manager->getReminderStringByIndex(12), "line\nnext");
    EXPECT_EQ(manager->getReminderStringByIndex(99), "");
    // Filled through ReminderFormat: a text conversion given a number writes it plainly.
    EXPECT_EQ(manager->getReminderStringByIndex(13, {25, "well done"}), "won 25 gold, well done");
    EXPECT_EQ(manager->getReminderStringByIndex(13, {25, 7}), "won 25 gold, 7");
    manager->showReminder(99);
    EXPECT_EQ(toasts()->getChildrenCount(), 0);
    manager->showReminder(12);
    ASSERT_EQ(toasts()->getChildrenCount(), 1);
    auto* layout =
        dynamic_cast<nak2000::NAK_UIContainer*>(toasts()->getChildren()[0]->getChildren()[0]);
    EXPECT_EQ(layout->getChildLabelByName("message")->getString(), "line\\nnext");
}

TEST_F(OverlayTest, TheHighestNoticeShowsFirstAtTheNextStep) {
    auto* notices = ScrollNotifyManager::sharedDirector();
    notices->addNotifyToQueue(0, "plain");
    notices->addNotifyToQueue(101, "urgent");
    EXPECT_FALSE(showing());
    runFrames(2 * kSecond);
    ASSERT_TRUE(showing());
    EXPECT_TRUE(lower()->isBusy());
    EXPECT_EQ(lower()->queuedCount(), 1u);
    auto* text =
        dynamic_cast<CCMediaText*>(lower()->getChildByTag(ScrollDownNotifyManager::kTextTag));
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->getPositionY(), 960 - 58);
    // One second up, three held: then the next entry at once.
    runFrames(4 * kSecond);
    EXPECT_EQ(lower()->queuedCount(), 0u);
    EXPECT_TRUE(showing());
    runFrames(4 * kSecond);
    EXPECT_FALSE(showing());
    // One background, hidden now that the queue ran empty.
    int backgrounds = 0;
    for (engine::Node* child : lower()->getChildren()) {
        if (child->getTag() == ScrollDownNotifyManager::kBackgroundTag) ++backgrounds;
    }
    EXPECT_EQ(backgrounds, 1);
    EXPECT_FALSE(lower()->getChildByTag(ScrollDownNotifyManager::kBackgroundTag)->isVisible());
}

TEST_F(OverlayTest, NoticeKindsGivePriorities) {
    struct Case {
        int32_t kind;
        int32_t priority;
    } cases[] = {{1, 100}, {100, 100}, {101, 101}, {102, 102}, {0, 0}, {2, 0}, {103, 0}, {-1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ScrollNotifyManager::priorityOfKind(c.kind), c.priority) << c.kind;
    }
}

TEST_F(OverlayTest, NoticeTextIsEscapedIntoTheMarkup) {
    ScrollNotifyManager::sharedDirector()->addNotifyToQueue(
        102, "<button tag='1' data='x'>free</button> & more");
    const auto& history = ChatDataManager::getInstance()->get_chatHistoryData();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.back(),
              "<p><text color='255,255,255,0'>公告: </text><text color='255,255,255,255'>"
              "&lt;button tag=&apos;1&apos; data=&apos;x&apos;&gt;free&lt;/button&gt; &amp; "
              "more</text></p>");
}

TEST_F(OverlayTest, ANoticeOfKind102CreatesTheChatHidden) {
    registerScreen("ui_chat", "chat");
    ScrollNotifyManager::sharedDirector()->addNotifyToQueue(102, "to all");
    EXPECT_NE(UIManager::sharedDirector()->getUICompomentPtrByName("ui_chat"), nullptr);
    // The chat's hide effect takes 0.1 s.
    runFrames(7);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_chat"));
    EXPECT_EQ(lower()->queuedCount(), 1u);
    EXPECT_EQ(ChatDataManager::getInstance()->get_chatHistoryData().size(), 1u);
}

TEST_F(OverlayTest, TheNoticeCommandIsReadWithinItsBytes) {
    // kind 101 at offset 6, the text from offset 10 without a terminator.
    std::string command =
        std::string("\x00\x00\x00\x00\x00\x00", 6) + std::string("\x65\x00\x00\x00", 4) + "abc";
    auto* notices = ScrollNotifyManager::sharedDirector();
    notices->addNotifyToQueue(reinterpret_cast<const Cmd::stMessNotify*>(command.data()),
                              static_cast<uint32_t>(command.size()));
    EXPECT_EQ(lower()->queuedCount(), 1u);
    notices->addNotifyToQueue(reinterpret_cast<const Cmd::stMessNotify*>(command.data()), 9);
    EXPECT_EQ(lower()->queuedCount(), 1u);
}

TEST_F(OverlayTest, StopRemovesTheShownEntryButThePollGoesOn) {
    auto* notices = ScrollNotifyManager::sharedDirector();
    notices->addNotifyToQueue(0, "first");
    notices->addNotifyToQueue(0, "second");
    runFrames(2 * kSecond);
    ASSERT_TRUE(showing());
    notices->stop();
    EXPECT_TRUE(notices->isStopped());
    EXPECT_FALSE(showing());
    EXPECT_FALSE(lower()->isBusy());
    runFrames(2 * kSecond);
    EXPECT_TRUE(showing());
    notices->play();  // stopped: nothing
    notices->replay();
    EXPECT_FALSE(notices->isStopped());
}

TEST_F(OverlayTest, TheUpperBarScrollsItsTextPastTheBand) {
    auto* upper = ScrollUpNotifyManager::sharedDirector();
    upper->addUpNotifyToQueue({0, "upper line"});
    upper->play();
    engine::Node* text = upper->getChildByTag(ScrollUpNotifyManager::kTextTag);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getPosition(), engine::Point(511, 805));
    float width = upper->getTextWidth();
    ASSERT_GT(width, 0);
    runFrames(30);
    EXPECT_FLOAT_EQ(text->getPositionX(), 511 - 12);
    // It goes at the first step that would put it wholly left of x 129.
    int steps = 1;
    while (upper->getChildByTag(ScrollUpNotifyManager::kTextTag) && steps < 1000) {
        runFrames(30);
        ++steps;
    }
    EXPECT_LT(511 - 12 * steps, 129 - width);
    EXPECT_GE(511 - 12 * (steps - 1), 129 - width);
    EXPECT_FALSE(upper->isBusy());
    EXPECT_FALSE(upper->getChildByTag(ScrollUpNotifyManager::kBackgroundTag)->isVisible());
}

TEST_F(OverlayTest, TheClockIsScheduledOnce) {
    auto* clock = GlobalTimerCounterManager::sharedDirector();
    clock->resumeTimerCounter();
    clock->resumeTimerCounter();
    EXPECT_TRUE(clock->isRunning());
    clock->pauseTimerCounter();
    EXPECT_EQ(clock->getClockNode()->numberOfRunningActions(), 0u);
    // Paused but still running: a resume does not start it again.
    clock->resumeTimerCounter();
    // The start time is stored only below its bound of 0 (the clock is process-wide, so the
    // test starts from a value of its own).
    clock->setStartTime(-1);
    clock->setStartTime(5);
    EXPECT_EQ(clock->getStartTime(), -1);
    clock->setStartTime(-3);
    EXPECT_EQ(clock->getStartTime(), -3);
}

TEST_F(OverlayTest, LevelUpWithoutItsFileDoesNothing) {
    GlobalAnimationManager::sharedDirector()->playLevelup();
    EXPECT_EQ(GlobalAnimationManager::sharedDirector()->getAnimationNode()->getChildrenCount(), 0);
}

}  // namespace
