// The screens' start-up: it ran before the first test, every controller of its table is
// registered, and the framework's own operations behind the lower layers' interfaces act on
// the screen manager and the notice bar.
#include <gtest/gtest.h>

#include <algorithm>

#include "handler/guildscreenhooks.h"
#include "handler/replyscreenhooks.h"
#include "net/screenhooks.h"
#include "net/screenparams.h"
#include "screens/startup/screensstartup.h"
#include "ui/screenparamspara.h"
#include "ui/ui_fixture.h"
#include "ui/uicompomentcreater.h"
#include "ui/uimanager.h"

namespace {

TEST(ScreensStartup, InstalledAtStartUp) {
    // The logging objects are the interfaces' own fallbacks; installed ones differ from them.
    ScreenHooks& installed = ScreenHooks::get();
    uninstallScreens();
    EXPECT_NE(&installed, &ScreenHooks::get());
    installScreens();
    EXPECT_EQ(&installed, &ScreenHooks::get());
}

class ScreensWiring : public uitest::UiTest {};

TEST_F(ScreensWiring, ReplyParametersReachTheNamedScreenAsItsOwnCopy) {
    registerScreen("ui_stargift", "gift");
    UIManager::sharedDirector()->show("ui_stargift", 0, nullptr, false);
    ScreenParams params;
    params.intParam = 7;
    params.stringParam = "reward";
    ReplyScreenHooks::get().setComponentParam("ui_stargift", params);
    params.intParam = 8;  // the screen holds a copy, not the caller's values

    UICompoment* screen = UIManager::sharedDirector()->getUICompomentPtrByName("ui_stargift");
    ASSERT_NE(screen, nullptr);
    auto* block = dynamic_cast<ScreenParamsPara*>(screen->getComponentParam());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getIntParam(), 7);
    EXPECT_EQ(block->getScreenParams().stringParam, "reward");

    // A screen that was never built gets nothing and nothing breaks.
    ReplyScreenHooks::get().setComponentParam("ui_login_server", params);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName("ui_login_server"), nullptr);
}

TEST_F(ScreensWiring, GuildRemoveTakesTheScreenOffTheManager) {
    registerScreen("ui_gang_home", "home");
    UIManager::sharedDirector()->show("ui_gang_home", 0, nullptr, false);
    ASSERT_NE(UIManager::sharedDirector()->getUICompomentPtrByName("ui_gang_home"), nullptr);
    GuildScreenHooks::get().remove("ui_gang_home");
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName("ui_gang_home"), nullptr);
    runFrames(10);
    const std::vector<std::string> journal = take();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "home.deleted"), 1);
}

}  // namespace
