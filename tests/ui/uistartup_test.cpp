// The wiring: through the connection's UiHooks and the player data's AlertHooks and
// OverlayHooks, screens are shown with their blocks (the OK handler runs the caller's code),
// alerts land on the alert layer, toasts and reminders appear, notices reach the lower bar;
// without the wiring every call only logs.
#include "ui/uistartup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "ccbext/animateactionmanager.h"
#include "ccbext/animatenode.h"
#include "config/configrecords.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/features/featurescreenhooks.h"
#include "manager/player/alerthooks.h"
#include "manager/player/maincharacter.h"
#include "net/gamestate.h"
#include "net/uihooks.h"
#include "overlay_fixture.h"
#include "support/temp_folder.h"
#include "ui/screenparamspara.h"
#include "ui/uidatamanagerhooks.h"
#include "ui/uiobjectlayer.h"
#include "ui_fixture.h"

namespace {

using uitest::UiTest;

// Brings the base fixture up first, because overlaysOn() needs its scene, and installs the
// framework last. TearDown() undoes the steps in the opposite order. The layouts are a member, so
// they outlive the test body and are still there when the overlays are switched off.
class StartupTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        uitest::overlaysOn(scene, &layouts);
        installScreenFramework();
    }
    void TearDown() override {
        uninstallScreenFramework();
        // A test may leave a recorder from its own stack installed; setting null here keeps later
        // tests from calling through that pointer.
        UIDataManagerHooks::install(nullptr);
        uitest::overlaysOff();
        // The table is global, so a row a test has put in would otherwise still be there for the
        // next test.
        config::remindstring() = config::remindstring_t();
        UiTest::TearDown();
    }
    uitest::TestLayouts layouts;
};

TEST_F(StartupTest, TheConnectionShowsScreensWithTheirBlocks) {
    registerScreen("ui_messagebox", "box");
    int pressed = 0;
    ScreenParams params;
    params.stringParam = "text";
    params.intParam = 3;
    params.uint64Param = 77;
    // Captures a local by reference, so the handler may run only while this test body does.
    params.onOk = [&pressed] { ++pressed; };
    UiHooks::get().show("ui_messagebox", 1000, &params);
    EXPECT_TRUE(UiHooks::get().isShow("ui_messagebox"));
    EXPECT_TRUE(UiHooks::get().exists("ui_messagebox"));
    UICompoment* screen = UIManager::sharedDirector()->getUICompomentPtrByName("ui_messagebox");
    UIComponentPara* block = screen->getComponentParam();
    // Stops the test here, since the lines below go through the pointer.
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getStringParam(), "text");
    EXPECT_EQ(block->getIntParam(), 3);
    EXPECT_EQ(block->getUInt64Param(), 77u);
    // The listener and the handler are a pair: the handler is a pointer to member that is called
    // on the listener, as a button would do it. One press through the pair must run onOk exactly
    // once.
    ASSERT_NE(block->getListener(), nullptr);
    (block->getListener()->*block->getClickHandler())();
    EXPECT_EQ(pressed, 1);
    EXPECT_NE(dynamic_cast<ScreenParamsPara*>(block), nullptr);

    // Throws away what was recorded while the screen was being shown, so that the next take()
    // holds only what update() caused.
    take();
    UiHooks::get().update("ui_messagebox");
    EXPECT_EQ(take(), (std::vector<std::string>{"box.update"}));
    UiHooks::get().hide("ui_messagebox");
    EXPECT_FALSE(UiHooks::get().isShow("ui_messagebox"));
    // This name is not registered by the test, so it stands for a screen that was never made.
    EXPECT_FALSE(UiHooks::get().exists("ui_mail"));
}

// The two alerts come in through different hooks, one without parameters and one with, and must
// end under the same parent node. The 13 shows that the parameter block also travels along the
// AlertHooks path.
TEST_F(StartupTest, AlertsGoOnTheAlertLayer) {
    registerScreen("ui_loading", "loading");
    registerScreen("ui_choisebox", "choice");
    UiHooks::get().showAlert("ui_loading", 10000);
    ScreenParams params;
    params.intParam = 13;
    AlertHooks::get().showAlert("ui_choisebox", 1000, &params);
    engine::Node* alerts = UIManager::sharedDirector()->getLayer()->getAlertNode();
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName("ui_loading")->getParent(),
              alerts);
    UICompoment* choice = UIManager::sharedDirector()->getUICompomentPtrByName("ui_choisebox");
    EXPECT_EQ(choice->getParent(), alerts);
    EXPECT_EQ(choice->getComponentParam()->getIntParam(), 13);
}

TEST_F(StartupTest, ThePlayerDataShowsAndHidesScreens) {
    registerScreen("ui_announcement_net_version", "notice");
    registerScreen("ui_mainbutton", "button");
    OverlayHooks::get().showScreen("ui_announcement_net_version", 1000, nullptr, true);
    OverlayHooks::get().showScreen("ui_mainbutton", 0, nullptr, false);
    // The button was shown after the announcement, yet the announcement is still the current
    // component. The two calls differ in their number (1000 against 0) and in the last flag (true
    // against false).
    EXPECT_EQ(UiHooks::get().getCurrentComponentName(), "ui_announcement_net_version");
    // Spares the button on purpose, so that hideAllComponent() below still has a shown screen to
    // hide.
    OverlayHooks::get().hideAllExcept("ui_mainbutton");
    EXPECT_FALSE(UiHooks::get().isShow("ui_announcement_net_version"));
    EXPECT_TRUE(UiHooks::get().isShow("ui_mainbutton"));
    OverlayHooks::get().hideAllComponent();
    EXPECT_FALSE(UiHooks::get().isShow("ui_mainbutton"));
}

TEST_F(StartupTest, AMainScreenEffectIsAddedToTheMainScreenWhenItIsOfItsClass) {
    AnimateActionManager* effects = AnimateActionManager::getInstance();
    // The manager is shared by the whole process, and an earlier test may have initialised it
    // already.
    if (!effects->isReady()) {
        ASSERT_TRUE(effects->init());
    }
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.ok());
    // The name is joined on without a slash, so path() has to end in one for the files to lie
    // inside the folder.
    const std::string json = folder.path() + "drop.json";
    const std::string ccbi = folder.path() + "drop.ccbi";
    // The stream is a temporary: it is closed, and its text written out, at the end of this
    // statement. A named stream still open at the next step could leave the script a partial file.
    std::ofstream(json)
        << R"({"timelines": [{"id": 0, "name": "Default Timeline", "duration": 0.5}],
                             "root": {"class": "GoldDropNode"}})";
    // The script turns the JSON into the binary layout that the effect is loaded from. The paths
    // stand in single quotes for the shell, and any exit status but 0 ends the test.
    ASSERT_EQ(std::system(("python3 '" KESRA_SOURCE_DIR "/tests/support/make_ccbi.py' '" + json +
                           "' '" + ccbi + "'")
                              .c_str()),
              0);

    // No main screen: nothing is made.
    OverlayHooks::get().addMainScreenEffect(ccbi, "GoldDropNode", 10, 20);

    registerScreen("ui_mainUI", "main");
    UiHooks::get().show("ui_mainUI", -100, nullptr);
    UICompoment* main = UIManager::sharedDirector()->getUICompomentPtrByName("ui_mainUI");
    ASSERT_NE(main, nullptr);
    // Taken as a baseline, because the screen may have children of its own; the checks below only
    // look at the difference.
    const int before = main->getChildrenCount();
    // A class other than the file's root, and a file that is not there: nothing is added.
    OverlayHooks::get().addMainScreenEffect(ccbi, "BoxDropDownNode", 10, 20);
    OverlayHooks::get().addMainScreenEffect(folder.path() + "none.ccbi", "GoldDropNode", 10, 20);
    EXPECT_EQ(main->getChildrenCount(), before);

    OverlayHooks::get().addMainScreenEffect(ccbi, "GoldDropNode", 10, 20);
    // Must hold before back() is used: it proves that the last child is the effect just added.
    ASSERT_EQ(main->getChildrenCount(), before + 1);
    auto* node = dynamic_cast<AnimateNode*>(main->getChildren().back());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getTypeName(), "GoldDropNode");
    EXPECT_FLOAT_EQ(node->getPosition().x, 10);
    EXPECT_FLOAT_EQ(node->getPosition().y, 20);
}

TEST_F(StartupTest, ToastsRemindersAndNotices) {
    // showReminder() is given only the number 42; the text comes from this row.
    config::remindstring().string[Qar::VarType(42)].detail = Qar::VarType("wait");
    UiHooks::get().showToast("hello");
    UiHooks::get().showReminder(42);
    // One toast and one reminder make two children, so both kinds land on the same node.
    EXPECT_EQ(ScrollMessageManager::sharedDirector()->getToastNode()->getChildrenCount(), 2);
    OverlayHooks::get().addDownNotify("<p><text>line</text></p>", 101);
    // Played at once: the bar is busy with it.
    EXPECT_TRUE(ScrollDownNotifyManager::sharedDirector()->isBusy());
    EXPECT_NE(
        ScrollDownNotifyManager::sharedDirector()->getChildByTag(ScrollDownNotifyManager::kTextTag),
        nullptr);
}

TEST_F(StartupTest, UIDataManagerOperationsGoWhereTheyAreSet) {
    struct Recording : UIDataManagerHooks {
        void showNeedAlter(int kind, uint32_t amount) override {
            kindSeen = kind;
            amountSeen = amount;
        }
        int kindSeen = 0;
        uint32_t amountSeen = 0;
    } recording;
    // The recorder overrides a single operation. The call below goes in through AlertHooks and
    // must come out here with both values unchanged, 3 and 500.
    UIDataManagerHooks::install(&recording);
    AlertHooks::get().showNeedAlter(3, 500);
    EXPECT_EQ(recording.kindSeen, 3);
    EXPECT_EQ(recording.amountSeen, 500u);
}

// Uses TEST and not the fixture, because the fixture would install the framework. The uninstall at
// the start makes the result independent of the tests that ran before.
TEST(StartupUnwired, EveryCallOnlyLogs) {
    uninstallScreenFramework();
    ::testing::internal::CaptureStderr();
    UiHooks::get().showToast("x");
    AlertHooks::get().showAlert("ui_choisebox", 1, nullptr);
    // Ends the capture as well as reading it, so it has to come after both calls.
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("ScrollMessageManager::show is not wired"), std::string::npos);
    EXPECT_NE(log.find("UIManager::showAlert is not wired"), std::string::npos);
}

}  // namespace

namespace {

// Counts the summon screen's count-down refreshes, which the activity tick asks for every
// step while "ui_summon" shows.
class CountingFeatureHooks : public FeatureScreenHooks {
public:
    void showFreeColdDownTime() override { ++steps; }
    int steps = 0;
};

// A step needs both the InGame state and a role. The test takes away one condition at a time for
// 60 frames, a second's worth: the count goes 1, 2, then stays 2 without the state and 2 without
// the role, and reaches 3 once both are back.
TEST_F(StartupTest, TheClockStepsOncePerSecondOnlyInGameWithARole) {
    registerScreen("ui_summon", "summon");
    UiHooks::get().show("ui_summon", 0, nullptr);
    CountingFeatureHooks calls;
    // The recorder lives on this test's stack, so it is taken out again at the end of the body.
    FeatureScreenHooks::install(&calls);
    GameState::getInstance()->setState(GameState::InGame);
    MainCharacter::getInstance()->noRole = false;

    auto* clock = GlobalTimerCounterManager::sharedDirector();
    clock->resumeTimerCounter();
    // The second resume is deliberate: it must not start a second clock, which would give 2 steps
    // after the first 60 frames.
    clock->resumeTimerCounter();
    runFrames(60);
    EXPECT_EQ(calls.steps, 1);
    runFrames(60);
    EXPECT_EQ(calls.steps, 2);
    // A reconnect: the count-downs stand still, and resume with the next step in game.
    GameState::getInstance()->setState(GameState::GatewayKnown);
    runFrames(60);
    EXPECT_EQ(calls.steps, 2);
    GameState::getInstance()->setState(GameState::InGame);
    MainCharacter::getInstance()->noRole = true;
    runFrames(60);
    EXPECT_EQ(calls.steps, 2);
    MainCharacter::getInstance()->noRole = false;
    runFrames(60);
    EXPECT_EQ(calls.steps, 3);

    // The state object is shared between tests, so it is put back to Idle.
    GameState::getInstance()->setState(GameState::Idle);
    FeatureScreenHooks::install(nullptr);
}

}  // namespace
