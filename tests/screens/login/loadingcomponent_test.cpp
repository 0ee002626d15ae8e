// The connecting overlay against the loopback login server and gateway: its waiting and
// time-out states, the retry that restarts the job of the phase reached, and its one waiting
// animation.
#include "screens/login/loadingcomponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "layouts/UI_loading.h"
#include "login/login_rig.h"
#include "nak2000/animation/nak_animation.h"

namespace {

using screenstest::TestZone;

constexpr const char* kText = "ui_loading/txt_loading";
constexpr const char* kRetry = "ui_loading/mc_again";

class LoadingOverlay : public screenstest::LoginRig {
protected:
    // The data folder is added after the rig's own SetUp, which puts the installation folder
    // first. In this order the test data is searched before the installation.
    void SetUp() override {
        LoginRig::SetUp();
        addSearchPathFirst(std::string(KESRA_SOURCE_DIR) + "/tests/screens/login/data");
    }

    bool timedOut() { return GameState::getInstance()->getTimeout(); }
    // Counts over every job posted since this test's connection was made. The list is not cleared
    // between steps, so a retry shows as one more job with the same name, not as a count of one.
    int jobs(const std::string& name) {
        const std::vector<std::string> posted = connection->posted();
        return static_cast<int>(std::count(posted.begin(), posted.end(), name));
    }
    // A missing widget and a hidden one both give false. A true result therefore also proves that
    // the overlay has been built.
    bool retryShown() {
        engine::Node* retry = widget(kRetry);
        return retry && retry->isVisible();
    }
    LoadingComponent* overlay() { return screenOf<LoadingComponent>("ui_loading"); }
};

TEST_F(LoadingOverlay, ASilentLoginServerTimesOutAndTheRetryStartsTheLoginAgain) {
    startLogin(R"({"login": {"silent": true}})");
    // No frame has been pumped yet, so the overlay must already be up when thirdPlatConnect
    // returns.
    ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_loading"));
    EXPECT_EQ(textAt(kText), "R174:");
    EXPECT_FALSE(retryShown());
    ASSERT_TRUE(peers->waitForRecord("RECV login 104/2")) << peers->recordText();

    // pumpUntil makes up to 15000 turns with a 2 ms sleep in each, so the time-out has at least 30
    // seconds to come.
    ASSERT_TRUE(pumpUntil([&] { return timedOut(); }));
    EXPECT_EQ(textAt(kText), "R175:");
    EXPECT_TRUE(retryShown());
    ASSERT_NE(overlay()->getAnimation(), nullptr);
    EXPECT_FALSE(overlay()->getAnimation()->isVisible());
    EXPECT_FALSE(overlay()->getAnimation()->isPlaying());
    // The login server never answered, so the phase is still Idle. This is the phase in which the
    // retry posts connect_to_flserver again.
    EXPECT_EQ(GameState::getInstance()->getState(), GameState::Idle);
    EXPECT_EQ(jobs("connect_to_flserver"), 1);

    ASSERT_TRUE(tap(kRetry));
    EXPECT_FALSE(timedOut());
    EXPECT_EQ(textAt(kText), "R174:");
    EXPECT_FALSE(retryShown());
    EXPECT_TRUE(overlay()->getAnimation()->isVisible());
    // The count goes from 1 to 2, while the gateway job stays at 0. The retry posts only the job
    // of the phase reached.
    EXPECT_EQ(jobs("connect_to_flserver"), 2);
    EXPECT_EQ(jobs("connect_to_gateway"), 0);
    // The job ran again: the login server got a second login.
    const auto logins = [&] { return peers->recordsStartingWith("RECV login 104/2").size(); };
    EXPECT_TRUE(pumpUntil([&] { return logins() == 2; })) << peers->recordText();
}

TEST_F(LoadingOverlay, ASilentGatewayTimesOutAndTheRetryStartsTheGatewayLoginAgain) {
    startLogin(R"({"gateway": {"silent": true}})");
    const auto gatewayLogins = [&] {
        return peers->recordsStartingWith("RECV gateway 10006").size();
    };
    // The gateway has received its login before the time-out is awaited, so the time-out that
    // follows belongs to the gateway phase.
    ASSERT_TRUE(pumpUntil([&] { return gatewayLogins() == 1; })) << peers->recordText();
    ASSERT_TRUE(pumpUntil([&] { return timedOut(); }));
    EXPECT_TRUE(retryShown());
    EXPECT_EQ(GameState::getInstance()->getState(), GameState::GatewayKnown);
    // Both counts are taken as a base just before the touch. The check after it then depends on
    // what the retry adds, not on how many jobs the way to the gateway took.
    const int gatewayJobs = jobs("connect_to_gateway");
    const int loginJobs = jobs("connect_to_flserver");

    ASSERT_TRUE(tap(kRetry));
    EXPECT_FALSE(timedOut());
    EXPECT_EQ(jobs("connect_to_gateway"), gatewayJobs + 1);
    EXPECT_EQ(jobs("connect_to_flserver"), loginJobs);
    EXPECT_TRUE(pumpUntil([&] { return gatewayLogins() == 2; })) << peers->recordText();
}

// These phases have no job to restart, so the retry clears the flag, hides its button and brings
// back reminder 174.
TEST_F(LoadingOverlay, InAnyOtherPhaseTheRetryOnlyLeavesTheTimeOut) {
    for (GameState::State phase :
         {GameState::FlServer, GameState::GatewayLogin, GameState::InGame}) {
        SCOPED_TRACE(phase);
        GameState::getInstance()->setState(phase);
        showScreen("ui_loading", 10000, nullptr, UIManager::kAlertLayer);
        // No peers run here and the flag is raised by hand. The button and text must follow at
        // once, as no frame runs before the checks.
        GameState::getInstance()->setTimeout(true);
        EXPECT_TRUE(retryShown());
        EXPECT_EQ(textAt(kText), "R175:");
        ASSERT_TRUE(tap(kRetry));
        EXPECT_FALSE(timedOut());
        EXPECT_FALSE(retryShown());
        EXPECT_EQ(textAt(kText), "R174:");
        // The list keeps the jobs of the earlier turns too, so an empty list in the last turn
        // covers all three phases.
        EXPECT_TRUE(connection->posted().empty());
        UIManager::sharedDirector()->hide("ui_loading");
    }
}

TEST_F(LoadingOverlay, TheRetryButtonDoesNothingWhileNoTimeOutIsFlagged) {
    showScreen("ui_loading", 10000, nullptr, UIManager::kAlertLayer);
    // The button is made visible by hand so that the touch can reach it. The state stays without a
    // time-out, and the button must still be visible afterwards, which shows that the touch was
    // ignored.
    overlay()->getLayout()->getMc_again()->setVisible(true);
    ASSERT_TRUE(tap(kRetry));
    EXPECT_TRUE(connection->posted().empty());
    EXPECT_TRUE(retryShown());
}

TEST_F(LoadingOverlay, OneAnimationObjectPlaysOncePerShowing) {
    showScreen("ui_loading", 10000, nullptr, UIManager::kAlertLayer);
    LoadingComponent* screen = overlay();
    ASSERT_NE(screen, nullptr);
    nak2000::NAK_Animation* animation = screen->getAnimation();
    ASSERT_NE(animation, nullptr);
    // The animation's named point (30, 20 from the sprite's centre, y up) falls on the
    // layout's container.
    const engine::Point point = animation->getPointByName("mc_gravityPoint");
    const engine::Point place = screen->getLayout()->getMc_gravityPoint()->getPosition();
    EXPECT_FLOAT_EQ(animation->getPositionX() + point.x, place.x);
    EXPECT_FLOAT_EQ(animation->getPositionY() + point.y, place.y);
    // Six frames at 25 a second: the one run is over within a second.
    EXPECT_FALSE(animation->isPlaying());
    // The end of a run does not hide the animation, whereas a time-out does.
    EXPECT_TRUE(animation->isVisible());

    UIManager::sharedDirector()->hide("ui_loading");
    runFrames(2);
    showScreen("ui_loading", 10000, nullptr, UIManager::kAlertLayer);
    EXPECT_EQ(screen->getAnimation(), animation);
    int animations = 0;
    // Counts the animations among the layout's children. A second showing that added its own
    // object instead of reusing the first would give 2.
    for (engine::Node* child : screen->getLayout()->getChildren())
        animations += dynamic_cast<nak2000::NAK_Animation*>(child) != nullptr;
    EXPECT_EQ(animations, 1);
    // The total belongs to the one object and carries over from showing to showing: one run from
    // the first and one from the second.
    EXPECT_EQ(animation->getCompletedRuns(), 2);
}

TEST_F(LoadingOverlay, HidingReturnsToTheWaitingText) {
    showScreen("ui_loading", 10000, nullptr, UIManager::kAlertLayer);
    GameState::getInstance()->setTimeout(true);
    ASSERT_TRUE(retryShown());
    UIManager::sharedDirector()->hide("ui_loading");
    runFrames(2);
    LoadingComponent* screen = overlay();
    // The texts are read through the component's layout because the screen is hidden now. The test
    // never clears the time-out flag itself, so the change from reminder 175 back to 174 comes
    // with the hiding.
    EXPECT_EQ(screen->getLayout()->getTxt_loading()->getString(), "R174:");
    EXPECT_FALSE(screen->getLayout()->getMc_again()->isVisible());
    EXPECT_FALSE(screen->getAnimation()->isPlaying());
}

TEST_F(LoadingOverlay, ScreenshotsAtBothHeights) {
    for (int height : {960, 1136}) {
        useHeight(height);
        // A hidden overlay is kept and reused at its next showing. Removing it makes the next
        // showing build the layout anew at the height just set.
        UIManager::sharedDirector()->remove("ui_loading");
        runFrames(6);
        showScreen("ui_loading", 10000, nullptr, UIManager::kAlertLayer);
        screenshot("ui_loading_640x" + std::to_string(height) + ".png");
        GameState::getInstance()->setTimeout(true);
        screenshot("ui_loading_timeout_640x" + std::to_string(height) + ".png");
        // The flag belongs to the process-wide game state. Left up, it would carry over into the
        // waiting picture of the next height.
        GameState::getInstance()->setTimeoutFlag(false);
        UIManager::sharedDirector()->hide("ui_loading");
    }
}

}  // namespace
