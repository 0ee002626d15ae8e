// The feature handlers enlist at static initialisation and register while the connection is
// built; the refresh helpers reach the screens by name.
#include "handler/cmdhandlermgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "handler/screenrefresh.h"
#include "handler/subcmdhandler.h"
#include "handlerfixture.h"
#include "net/cmdtypes.h"
#include "support/type_name.h"

namespace {

// A handler of this program only: registers a request id that no handler receives, and one the
// connection registers itself after the feature handlers (so the connection's stays).
class ProbeHandler : public SubCmdHandler {
public:
    void init() override {
        ++inits;
        cmd_dispatcher()->func_reg<Cmd::stUserVerifyVerCmd>(
            [this](const Cmd::stUserVerifyVerCmd*, unsigned size) {
                lastSize = size;
                return true;
            });
        cmd_dispatcher()->func_reg<Cmd::stProtoMessage_Lua>(
            [this](const Cmd::stProtoMessage_Lua*, unsigned) {
                ++replacedCalls;
                return true;
            });
    }
    int inits = 0;
    unsigned lastSize = 0;
    int replacedCalls = 0;
};
ProbeHandler gProbe;

TEST(CmdHandlerMgr, EveryStaticHandlerIsEnlistedOnceAndInstalled) {
    const auto& list = CmdHandlerMgr::getInstance()->handlers();
    EXPECT_EQ(std::count(list.begin(), list.end(), &gProbe), 1);
    EXPECT_EQ(&FeatureHandlerHooks::get(), CmdHandlerMgr::getInstance());
}

TEST(CmdHandlerMgr, TheFeatureHandlersAreEnlistedInTheirFixedOrder) {
    const std::vector<std::string> order = {
        "ChatCmdHandler",     "FubenCmdHandler", "LoginCmdHandler",    "OtherCmdHandler",
        "PropertyCmdHandler", "PvpCmdHandler",   "RelationCmdHandler", "SocialCmdHandler"};
    std::vector<std::string> found;
    for (const SubCmdHandler* handler : CmdHandlerMgr::getInstance()->handlers()) {
        const std::string name = testsupport::dynamicTypeName(handler);
        if (std::find(order.begin(), order.end(), name) != order.end()) found.push_back(name);
    }
    ASSERT_FALSE(found.empty());
    std::vector<std::string> expected;
    for (const std::string& name : order)
        if (std::count(found.begin(), found.end(), name) != 0) expected.push_back(name);
    EXPECT_EQ(found, expected);
}

class Registration : public testsupport::HandlerFixture {
protected:
    void SetUp() override {
        initsBefore = gProbe.inits;
        HandlerFixture::SetUp();
    }
    int initsBefore = 0;
};

TEST_F(Registration, BuildingTheConnectionRunsEveryInitAndItsCallbacksAreReached) {
    EXPECT_EQ(gProbe.inits, initsBefore + 1);
    EXPECT_EQ(receive(testsupport::CmdBytes(Cmd::stUserVerifyVerCmd::ID, 9)), 1);
    EXPECT_EQ(gProbe.lastSize, 9u);
    receive(testsupport::CmdBytes(Cmd::stProtoMessage_Lua::ID, 9));
    EXPECT_EQ(gProbe.replacedCalls, 0);
}

TEST_F(Registration, RefreshHelpersReachScreensByName) {
    auto& ui = fakes.ui;
    ui.existing.insert("ui_made");
    ui.shown.insert("ui_shown");

    refreshScreen("ui_made");
    refreshScreen("ui_never");
    refreshScreenIfShown("ui_made");
    refreshScreenIfShown("ui_shown");
    updateScreenDelayed("ui_never");
    updateScreenDelayedIfShown("ui_made");
    updateScreenDelayedIfShown("ui_shown");

    EXPECT_EQ(ui.updates, (std::vector<std::string>{"ui_made", "ui_shown"}));
    EXPECT_EQ(ui.componentUpdates, (std::vector<std::string>{"ui_never", "ui_shown"}));
}

}  // namespace
