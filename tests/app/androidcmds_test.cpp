// The number the platform login takes from its fifth text: what atoi reads, held to the int
// range where atoi's result would be undefined; the desktop login view's answer.
#include "app/androidcmds.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "app/appstartup.h"
#include "app/globlesession.h"
#include "manager/player/maincharacter.h"
#include "net/mainthreadcmdmanager.h"
#include "platform/androidbridge.h"
#include "platform/desktop/desktopandroidbridge.h"

namespace {

struct NumberCase {
    const char* text;
    int expected;
};

TEST(AndroidLoginPlatformOKCmd, ReadsTheLeadingNumberAsAtoiDoes) {
    const NumberCase cases[] = {
        {"12ab", 12},
        {"ab12", 0},
        {"", 0},
        {"  42", 42},
        {"-7x", -7},
        {"+3", 3},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(c.expected, AndroidLoginPlatformOKCmd::leadingNumber(c.text)) << c.text;
    }
}

}  // namespace

namespace {

// The desktop Android side's login view, given a fixture account, answers through the
// natives the shell installs: the login is queued for the game thread and reaches the
// player's platform login record there, as the phone's Platform.loginPlatformOK does.
TEST(PlatformLoginAnswer, TheFixtureAccountReachesThePlayerOnTheNextFrame) {
    installApplicationHooks();
    auto& desktop = platform::desktop::DesktopAndroidBridge::shared();
    desktop.setPlatformAccount(
        platform::desktop::DesktopAndroidBridge::PlatformAccount{"fixture", "77001", "tk-5150"});
    testing::internal::CaptureStderr();
    EXPECT_TRUE(platform::AndroidBridge::shared().callVoid(
        "com/vandor/kesra/MainActivity", "openPlatformLoginView",
        "(Ljava/lang/String;Ljava/lang/String;)V", {"3", "Loopback Seven"}));
    // Nothing reaches the player before the game thread's command step.
    EXPECT_NE(MainCharacter::getInstance()->platformRecord().accid, "77001");
    MainThreadCmdManager::sharedDirector()->onRunCmd(0);
    const std::string log = testing::internal::GetCapturedStderr();
    desktop.setPlatformAccount(std::nullopt);

    const PlatformLoginRecord record = MainCharacter::getInstance()->platformRecord();
    EXPECT_EQ(record.platformType, 0);
    EXPECT_EQ(record.account, "fixture");
    EXPECT_EQ(record.accid, "77001");
    EXPECT_EQ(record.token, "tk-5150");
    EXPECT_EQ(record.value7, 0);
    EXPECT_TRUE(GlobleSession::instance()->get_isHaveLogined());
    EXPECT_NE(log.find("login sdk ok."), std::string::npos) << log;
    EXPECT_EQ(log.find("tk-5150"), std::string::npos) << log;
}

}  // namespace
