// The feature handlers' table is enlisted by the start-up, in its fixed order, and the
// handlers register while the connection is built; the refresh helpers reach the screens by
// name.
#include "handler/cmdhandlermgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "handler/commandhandlers.h"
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

// The probe, enlisted after the table (once per process).
ProbeHandler& probe() {
    static ProbeHandler handler;
    static const bool enlisted = [] {
        installCommandHandlers();
        CmdHandlerMgr::getInstance()->add(&handler);
        return true;
    }();
    static_cast<void>(enlisted);
    return handler;
}

std::vector<std::string> typeNames(const std::vector<SubCmdHandler*>& handlers) {
    std::vector<std::string> names;
    for (const SubCmdHandler* handler : handlers)
        names.push_back(testsupport::dynamicTypeName(handler));
    return names;
}

// The eight handlers in their fixed order, each once however often the start-up runs, and the
// list installed as the connection's way to them.
TEST(CmdHandlerMgr, TheStartUpEnlistsTheTableOnceInItsFixedOrderAndInstallsTheList) {
    installCommandHandlers();
    installCommandHandlers();
    std::vector<std::string> names = typeNames(CmdHandlerMgr::getInstance()->handlers());
    names.erase(std::remove(names.begin(), names.end(), "ProbeHandler"), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"ChatCmdHandler", "FubenCmdHandler", "LoginCmdHandler",
                                        "OtherCmdHandler", "PropertyCmdHandler", "PvpCmdHandler",
                                        "RelationCmdHandler", "SocialCmdHandler"}));
    EXPECT_EQ(&FeatureHandlerHooks::get(), CmdHandlerMgr::getInstance());
}

TEST(CmdHandlerMgr, AHandlerEnlistedAfterTheTableComesLastAndOnce) {
    ProbeHandler* const enlisted = &probe();
    installCommandHandlers();
    const auto& list = CmdHandlerMgr::getInstance()->handlers();
    EXPECT_EQ(std::count(list.begin(), list.end(), enlisted), 1);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back(), enlisted);
}

class Registration : public testsupport::HandlerFixture {
protected:
    void SetUp() override {
        initsBefore = probe().inits;
        HandlerFixture::SetUp();
    }
    int initsBefore = 0;
};

TEST_F(Registration, BuildingTheConnectionRunsEveryInitAndItsCallbacksAreReached) {
    EXPECT_EQ(probe().inits, initsBefore + 1);
    EXPECT_EQ(receive(testsupport::CmdBytes(Cmd::stUserVerifyVerCmd::ID, 9)), 1);
    EXPECT_EQ(probe().lastSize, 9u);
    receive(testsupport::CmdBytes(Cmd::stProtoMessage_Lua::ID, 9));
    EXPECT_EQ(probe().replacedCalls, 0);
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
