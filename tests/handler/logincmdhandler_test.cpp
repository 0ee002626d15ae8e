// The login replies: the whole login against the loopback login server and gateway
// (tests/peer/kesra_peer.py lays out the user data 10009 on its own), the reconnect after the
// gateway closed the link, and a table of user-data and role-failure cases handed straight to
// the connection's dispatch.
#include "handler/logincmdhandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "handler/loginhooks.h"
#include "handlerfixture.h"
#include "manager/features/guidemanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "net/clientsettings.h"
#include "net/cmdid.h"
#include "net/cmdwriter.h"
#include "net/loopbackloginfixture.h"
#include "net/recordingsender.h"
#include "platform/writable_folder.h"
#include "support/loopback_peers.h"

using testsupport::CmdBytes;

namespace {

class FakeLoginHooks : public LoginHooks {
public:
    void resumeTimerCounter() override { calls.push_back("resumeTimerCounter"); }
    void sendStatisticsHttpPost(int code, const std::string& extra) override {
        calls.push_back("stat " + std::to_string(code) + " '" + extra + "'");
    }
    bool sentStat11() override { return stat11; }
    void setSentStat11(bool sent) override { stat11 = sent; }
    bool isRoleJustCreated() override { return roleJustCreated; }
    void setRoleJustCreated(bool created) override { roleJustCreated = created; }
    void sendCreateRoleVandorInfoToPlantform() override { calls.push_back("platformNewRole"); }
    void enterGameMainScene() override { calls.push_back("enterGameMainScene"); }

    std::vector<std::string> calls;
    bool stat11 = false;
    bool roleJustCreated = false;
};

// The player data the login reads, as at the start of the game.
void resetPlayer() {
    MainCharacter& player = *MainCharacter::getInstance();
    player.noRole = false;
    player.roleCreationHero = 0;
    player.dungeonResultSeen = false;
    player.firstEntryShown = false;
    player.setLastUserType(0);
    player.setLastUserName("");
    player.set_uuid("uuid-login-test");
    ArmyManager::getInstance()->set_armyID(0);
    ArmyManager::getInstance()->setMyHouseIndex(0xFFFF);
}

// --- the whole login against the loopback peers ---

std::string scenario(const std::string& userData, const std::string& rules = "[]") {
    return "{\"server_time\": 1700000000, \"gateway\": {\"user_data\": " + userData +
           ", \"rules\": " + rules + "}}";
}

class LoginPeersTest : public testsupport::LoopbackLoginFixture {
protected:
    // The stored settings the login writes go to a folder of this test, not the working one.
    testsupport::WritableFolder writable;
    void SetUp() override {
        LoginHooks::install(&shell);
        resetPlayer();
        installCommandHandlers();
        LoopbackLoginFixture::SetUp();
    }
    void TearDown() override {
        LoopbackLoginFixture::TearDown();
        LoginHooks::install(nullptr);
    }
    bool received(const std::string& prefix, size_t count) {
        return pumpUntil([&] { return peer->recordsStartingWith(prefix).size() >= count; });
    }

    FakeLoginHooks shell;
};

TEST_F(LoginPeersTest, TheUserDataEndsTheLoginFillsThePlayerAndRequestsTheRest) {
    start(scenario(
        "{\"char_id\": 81985529216486895, \"name\": \"hero-one\", \"level\": 23, \"exp\": 4567, "
        "\"money\": 890, \"gold\": 120, \"honour\": 7, \"strength\": 40, \"max_strength\": 60, "
        "\"energy\": 5, \"max_energy\": 9, \"strength_time\": 300, \"energy_time\": 600, "
        "\"state\": 2, \"exploit\": 77, \"camp\": 1, \"meal_time\": 1699990000, "
        "\"guild_id\": 4294967301, \"house\": 3}"));
    // A request kept from before the login: a first login neither sends nor drops it.
    const uint8_t kept[10] = {0x72, 0x27, 0, 0, 0, 0, 9};
    ASSERT_TRUE(handler->getCmdQueue().put(kept, sizeof kept));
    handler->post_connect_to_flserver();
    ASSERT_TRUE(pumpUntil([this] { return inGame(); })) << peer->recordText();
    ASSERT_TRUE(pumpUntil([this] {
        return !shell.calls.empty() && shell.calls.back() == "enterGameMainScene";
    })) << peer->recordText();

    const PlayerBaseInfo& info = MainCharacter::getInstance()->getBaseInfo();
    EXPECT_EQ(info.charid, 81985529216486895ull);
    EXPECT_EQ(info.name, "hero-one");
    EXPECT_EQ(info.level, 23u);
    EXPECT_EQ(info.exp, 4567u);
    EXPECT_EQ(info.money, 890u);
    EXPECT_EQ(info.gold, 120u);
    EXPECT_EQ(info.honour, 7u);
    EXPECT_EQ(info.maxStrength, 60u);
    EXPECT_EQ(info.elapse, 300u);
    EXPECT_EQ(info.maxEnergy, 9u);
    EXPECT_EQ(info.deergyElapse, 600u);
    EXPECT_EQ(info.state, 2u);
    EXPECT_EQ(info.exploit, 77u);
    EXPECT_EQ(info.campID, 1u);
    EXPECT_EQ(ArmyManager::getInstance()->get_armyID(), 4294967301ull);
    EXPECT_EQ(ArmyManager::getInstance()->myHouseIndex, 3);
    EXPECT_FALSE(MainCharacter::getInstance()->noRole);
    EXPECT_EQ(shell.calls,
              (std::vector<std::string>{"resumeTimerCounter", "stat 11 ''", "enterGameMainScene"}));

    // The follow-up requests, in order: the three bag checksums, the line-up, the sections,
    // the dungeon results, then the notice check of the main scene.
    ASSERT_TRUE(received("RECV gateway 10205", 1)) << peer->recordText();
    std::vector<std::string> ids;
    for (const std::string& line : peer->recordsStartingWith("RECV gateway 10")) {
        std::string id = line.substr(13, 5);
        if (id != "10003" && id != "10006") ids.push_back(id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"10035", "10050", "10052", "10037", "10084", "10086",
                                             "10205"}))
        << peer->recordText();
    const uint8_t* front = nullptr;
    uint32_t frontSize = 0;
    ASSERT_TRUE(handler->getCmdQueue().front(front, frontSize));
    EXPECT_EQ(std::vector<uint8_t>(front, front + frontSize),
              std::vector<uint8_t>(kept, kept + sizeof kept));
    EXPECT_TRUE(peer->recordsStartingWith("RECV gateway 10098").empty());
}

TEST_F(LoginPeersTest, AReconnectAfterTheGatewayClosedResendsTheQueueAndChangesNoScreen) {
    start(scenario("{\"name\": \"hero-two\"}",
                   "[{\"on\": \"10142\", \"connection\": 1, \"actions\": [{\"close\": true}]}]"));
    {
        std::lock_guard<std::mutex> lock(fakes.config.mutex);
        fakes.config.reconnect.disconnInterval = 5;
    }
    handler->post_connect_to_flserver();
    ASSERT_TRUE(pumpUntil([this] { return inGame(); })) << peer->recordText();
    ASSERT_TRUE(received("RECV gateway 10205", 1)) << peer->recordText();
    // The dungeon results arrived once: a reconnect does not ask for them again.
    MainCharacter::getInstance()->dungeonResultSeen = true;

    std::vector<uint8_t> closing = CmdWriter(6).u16(0, Cmd::Id::stReqWarCampInfo).take();
    EXPECT_EQ(handler->sendcmd(closing.data(), 6), 1);
    ASSERT_TRUE(pumpUntil([this] { return state().getState() == GameState::GatewayKnown; }))
        << peer->recordText();
    ASSERT_TRUE(state().getInGameDrop());
    for (uint32_t i = 1; i <= 3; ++i) {
        std::vector<uint8_t> cmd = CmdWriter(10).u16(0, Cmd::Id::stReqStarGift).u32(6, i).take();
        EXPECT_EQ(handler->sendcmd(cmd.data(), 10), 0);
    }
    const size_t shellCallsBefore = shell.calls.size();
    const size_t showsBefore = fakes.ui.shows.size();
    testsupport::gDeviceNow += 6;
    ASSERT_TRUE(received("RECV gateway 10098", 3)) << peer->recordText();
    const std::vector<std::string> resent = peer->recordsStartingWith("RECV gateway 10098");
    for (size_t i = 0; i < resent.size(); ++i) {
        EXPECT_NE(resent[i].find("conn=2"), std::string::npos) << resent[i];
        // 10098 = 0x2772; stamped with the server time on the resend; byte 6: the queue order
        EXPECT_NE(resent[i].find(" 7227"
                                 "00f15365"
                                 "0" +
                                 std::to_string(i + 1) + "000000"),
                  std::string::npos)
            << resent[i];
    }
    EXPECT_FALSE(state().getInGameDrop());
    EXPECT_TRUE(inGame());
    // No second round of follow-up requests, no main scene again, no screen shown.
    EXPECT_EQ(peer->recordsStartingWith("RECV gateway 10037").size(), 1u) << peer->recordText();
    EXPECT_EQ(peer->recordsStartingWith("RECV gateway 10205").size(), 1u) << peer->recordText();
    EXPECT_EQ(std::vector<std::string>(shell.calls.begin() + shellCallsBefore, shell.calls.end()),
              std::vector<std::string>{"resumeTimerCounter"});
    EXPECT_EQ(fakes.ui.shows.size(), showsBefore);
}

// --- the user data and the role failures handed straight to dispatch ---

class LoginRepliesTest : public testsupport::HandlerFixture {
protected:
    // The stored settings the login writes go to a folder of this test, not the working one.
    testsupport::WritableFolder writable;
    void SetUp() override {
        LoginHooks::install(&shell);
        resetPlayer();
        HandlerFixture::SetUp();
        GatewaySender::install(&sender);
    }
    void TearDown() override {
        GatewaySender::install(nullptr);
        HandlerFixture::TearDown();
        LoginHooks::install(nullptr);
    }
    std::vector<uint16_t> sentIds() const {
        std::vector<uint16_t> ids;
        for (const auto& cmd : sender.sent)
            ids.push_back(static_cast<uint16_t>(cmd[0] | cmd[1] << 8));
        return ids;
    }
    FakeLoginHooks shell;
    testsupport::RecordingSender sender;
};

// The user data as the gateway lays it out: 110 bytes, the name at 14.
CmdBytes userData(const char* name) {
    return CmdBytes(10009, 110).u64(6, 42).text(14, name).u32(46, 5).u16(108, 0xFFFF);
}

TEST_F(LoginRepliesTest, RoleFailuresShowTheirReminderAndRefreshTheCreateRoleScreen) {
    // A refusal that is read also refreshes the create-role screen, which takes its OK touch
    // again.
    const std::vector<std::string> refreshed = {"ui_3to1"};
    struct Case {
        CmdBytes cmd;
        std::vector<int> reminders;
        std::vector<std::string> updates;
    };
    const std::vector<Case> cases = {
        {CmdBytes(10008, 10).u32(6, 1), {76}, refreshed},
        {CmdBytes(10008, 10).u32(6, 2), {77}, refreshed},
        {CmdBytes(10008, 10).u32(6, 3), {}, refreshed},
        {CmdBytes(10008, 9), {}, {}},  // shorter than its reason: dropped
        {CmdBytes(10211, 6), {148}, refreshed},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        fakes.ui.reminders.clear();
        fakes.ui.updates.clear();
        receive(cases[i].cmd);
        EXPECT_EQ(fakes.ui.reminders, cases[i].reminders);
        EXPECT_EQ(fakes.ui.updates, cases[i].updates);
    }
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(LoginRepliesTest, AShortUserDataIsDroppedWithNothingApplied) {
    state().setState(GameState::GatewayLogin);
    MainCharacter::getInstance()->getBaseInfo().name = "before";
    EXPECT_EQ(receive(userData("hero").resize(109)), 1);
    EXPECT_EQ(state().getState(), GameState::GatewayLogin);
    EXPECT_EQ(MainCharacter::getInstance()->getBaseInfo().name, "before");
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(shell.calls.empty());
}

TEST_F(LoginRepliesTest, AFirstLoginWithoutARoleThrowsTheOfflineQueueAwayAndShowsTheFirstEntry) {
    uint8_t queued[10] = {0x62, 0x27};
    ASSERT_TRUE(handler->getCmdQueue().put(queued, sizeof queued));
    MainCharacter::getInstance()->setLastUserName("someone-else");
    shell.stat11 = true;

    receive(userData(""));
    EXPECT_EQ(state().getState(), GameState::InGame);
    EXPECT_TRUE(MainCharacter::getInstance()->noRole);
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    EXPECT_FALSE(handler->getCmdQueue().front(data, size));
    ASSERT_FALSE(fakes.ui.shows.empty());
    EXPECT_EQ(fakes.ui.shows.back().name, "ui_firstEnterGame");
    EXPECT_EQ(MainCharacter::getInstance()->getLastUserName(), "uuid-login-test");
    EXPECT_EQ(MainCharacter::getInstance()->getLastUserType(), 0);
    // No requests, no main scene, no second statistics post.
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_EQ(shell.calls, std::vector<std::string>{"resumeTimerCounter"});
}

TEST_F(LoginRepliesTest, TheReplyAfterCreatingARoleSelectsTheHeroAndShowsTheFirstBattleEnd) {
    MainCharacter& player = *MainCharacter::getInstance();
    player.noRole = true;
    player.roleCreationHero = 1001;
    shell.roleJustCreated = true;

    receive(userData("newborn"));
    ASSERT_FALSE(sender.sent.empty());
    EXPECT_EQ(sentIds(), (std::vector<uint16_t>{10012, 10035, 10050, 10052, 10037, 10084, 10086}));
    EXPECT_EQ(sender.sent[0], CmdBytes(10012, 10).u32(6, 1001).bytes());
    // The hero selection and the three checksums await no reply.
    EXPECT_EQ(std::count(sender.journal.begin(), sender.journal.end(), "reduce"), 4);
    EXPECT_EQ(player.roleCreationHero, 0u);
    EXPECT_FALSE(player.noRole);
    EXPECT_FALSE(shell.roleJustCreated);
    EXPECT_EQ(shell.calls,
              (std::vector<std::string>{"resumeTimerCounter", "stat 11 ''", "platformNewRole"}));
    EXPECT_EQ(fakes.ui.hides, std::vector<std::string>{"ui_3to1"});
    ASSERT_EQ(fakes.ui.shows.size(), 1u);
    EXPECT_EQ(fakes.ui.shows[0].name, "ui_firstExitBattle");
    EXPECT_EQ(fakes.ui.shows[0].zOrder, 0);
    EXPECT_FALSE(fakes.ui.shows[0].hasParams);
    EXPECT_EQ(ArmyManager::getInstance()->myHouseIndex, -1);
}

TEST_F(LoginRepliesTest, AReconnectWhileTheLoginScreenIsShownEntersTheGame) {
    MainCharacter::getInstance()->dungeonResultSeen = true;
    state().setInGameDrop(true);
    fakes.ui.shown.insert("ui_login");
    shell.stat11 = true;

    receive(userData("returning"));
    // The dungeon data had arrived: no reload, no checksums; the main scene and its notice
    // check; the reconnect is over.
    EXPECT_EQ(sentIds(), std::vector<uint16_t>{10205});
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"resumeTimerCounter", "enterGameMainScene"}));
    EXPECT_FALSE(state().getInGameDrop());
    EXPECT_EQ(state().getState(), GameState::InGame);
}

}  // namespace
