// A whole login against the loopback login server and gateway (tests/peer/kesra_peer.py) with
// the player data's hooks installed: MainCharacter starts the login (reading the zone's local
// record), the login jobs read its values, and the replies the connection handles itself land in
// MainCharacter, heromanager, propertymanager, MailManager and OthersManager, with no hook left
// unwired.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "manager/features/othersmanager.h"
#include "manager/player/managerstartup.h"
#include "manager/social/mailmanager.h"
#include "net/clientsettings.h"
#include "net/cmdhandler.h"
#include "net/featurehandlerhooks.h"
#include "net/gamestate.h"
#include "playerworld.h"
#include "proto/wirebytes.h"
#include "qar/base/workerthread.h"
#include "support/loopback_peers.h"

namespace {

using playertest::PlayerWorld;
using testsupport::LoopbackPeers;

// The peer reads "hex" fields with Python's bytes.fromhex, which skips the blanks.
std::string hex(const std::string& bytes) {
    return wirebytes::toHex(bytes);
}

// A gateway command of the scenario: id, then the fields.
std::string command(int id, const std::string& fields) {
    return "{\"id\": " + std::to_string(id) + ", \"fields\": [" + fields + "]}";
}
std::string body32(const google::protobuf::MessageLite& message) {
    const std::string bytes = message.SerializeAsString();
    return "[\"u32\", " + std::to_string(bytes.size()) + "], [\"hex\", \"" + hex(bytes) + "\"]";
}

// What the gateway pushes once the player is logged in: counters, shop limits, the month bag,
// the VIP record, the leader, a new name, an upgraded hero, the hero record, an item moved
// between heroes, a mail, the meal's answer and the sunshine shop.
std::string pushes() {
    msg::shop_buy_limit limits;
    msg::buy_limit_cell* cell = limits.add_buylimit();
    cell->set_itemid(5001);
    cell->set_limitnum(4);
    msg::month_consume bag;
    bag.set_bagid(9);
    msg::vip_get_step vip;
    vip.set_charge_num(200);
    msg::comm_dword_vec heroes;
    heroes.add_dwvec(1001);
    heroes.add_dwvec(1003);
    msg::mail_info mail;
    mail.set_id(77);
    mail.set_text("hello");
    msg::pack_sunshine_item sunshine;
    sunshine.add_sunshine_item_list()->set_sunshine_id(3);
    const std::string heroBytes = heroes.SerializeAsString();

    std::string counters;
    for (int i = 1; i <= 10; ++i)
        counters += std::string(i > 1 ? ", " : "") + "[\"u32\", " + std::to_string(i * 11) + "]";
    const std::vector<std::string> commands = {
        command(10106, counters),
        command(10137, body32(limits)),
        command(10131, "[\"u8\", 0], " + body32(bag)),
        command(10132, body32(vip)),
        command(10031, "[\"u64\", 16]"),
        command(10223, "[\"u32\", 0], [\"text:8\", \"Renamed\"]"),
        command(10111, "[\"u64\", 13]"),
        command(10187, "[\"u16\", " + std::to_string(heroBytes.size()) + "], [\"hex\", \"" +
                           hex(heroBytes) + "\"]"),
        // Item 21 goes from hero 11 to hero 12, slot 1.
        command(10101, "[\"u8\", 1], [\"u64\", 12], [\"u64\", 21], [\"u64\", 11], [\"u16\", 1]"),
        command(10058, "[\"u8\", 1], [\"u8\", 2], " + body32(mail)),
        command(10154, "[\"u8\", 0]"),
        command(10122, "[\"u32\", 99], " + body32(sunshine)),
    };
    std::string list;
    for (const std::string& c : commands) list += (list.empty() ? "" : ", ") + c;
    return "[{\"after\": \"login\", \"delay_ms\": 50, \"actions\": [{\"send\": [" + list + "]}]}]";
}

// The login handler's part the connection relies on: the game phase on the user data.
class GamePhaseOnUserData : public FeatureHandlerHooks {
public:
    void initFeatureHandlers() override {
        CmdHandler::getInstance()->cmd_dispatcher()->func_reg<Cmd::stReturnUserInfoUserCmd>(
            [](const Cmd::stReturnUserInfoUserCmd*, unsigned) {
                GameState::getInstance()->setTimeout(false);
                GameState::getInstance()->setState(GameState::InGame);
                return true;
            });
    }
};

class ManagerLogin : public ::testing::Test {
protected:
    void SetUp() override {
        world.fillBags();
        GatewaySender::install(nullptr);  // the real connection
        GameState::getInstance()->setState(GameState::Idle);
        GameState::getInstance()->setInGameDrop(false);
        GameState::getInstance()->setTimeoutFlag(false);
        FeatureHandlerHooks::install(&loginHandler);
        ConfigHooks::install(&configuration);
        ScreenHooks::install(&screenControllers);
        saves = dungeontest::freshInstance<gamedata>();
        saves->setpath(saveFolder.path());
        std::ofstream(saveFolder.path() + "zone_0.dat", std::ios::binary)
            << playertest::readFile(playertest::dataPath("zone_save.dat"));
        mails = dungeontest::freshInstance<MailManager>();
        others = dungeontest::freshInstance<OthersManager>();
        installManagerHooks();
        worker = std::make_unique<Qar::WorkerThread>();
        connection = std::make_unique<CmdHandler>();
        ASSERT_EQ(CmdHandler::getInstance(), connection.get());
        ClientSettings settings;
        ASSERT_TRUE(
            settings.loadFile(std::string(KESRA_SOURCE_DIR) + "/assets/settings/client.cfg"));
        connection->set_client_settings(settings);
    }
    void TearDown() override {
        worker.reset();
        connection->stop_threads();
        connection.reset();
        uninstallManagerHooks();
        FeatureHandlerHooks::install(nullptr);
        ConfigHooks::install(nullptr);
        ScreenHooks::install(nullptr);
        GameState::getInstance()->setState(GameState::Idle);
    }

    template <class Done>
    bool pumpUntil(Done done) {
        for (int i = 0; i < 5000; ++i) {
            if (done()) return true;
            connection->socket_proc();
            connection->update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    PlayerWorld world;
    GamePhaseOnUserData loginHandler;
    testsupport::FakeConfig configuration;
    testsupport::FakeScreens screenControllers;
    testsupport::TempFolder saveFolder;
    std::unique_ptr<gamedata> saves;
    std::unique_ptr<MailManager> mails;
    std::unique_ptr<OthersManager> others;
    std::unique_ptr<Qar::WorkerThread> worker;
    std::unique_ptr<CmdHandler> connection;
};

TEST_F(ManagerLogin, RepliesLandInTheManagers) {
    LoopbackPeers peer("{\"server_time\": 1700000000, \"gateway\": {\"pushes\": " + pushes() +
                       "}}");
    ASSERT_TRUE(peer.ok());
    {
        std::lock_guard<std::mutex> lock(configuration.mutex);
        configuration.servers = {{"127.0.0.1", peer.loginPort()}};
        configuration.reconnect.interval = 0;
        configuration.reconnect.maxcount = 3;
    }
    MainCharacter& player = *world.player;
    player.set_uuid("uuid-0001");
    player.set_input_username("player");
    player.set_input_password("secret-pw");
    player.setAccid("acc-1");
    player.setToken("token-xyz");
    player.set_loginZone(7);  // zone number 3 in the configuration
    // A pending payment result holds off the waiting time-out on a slow machine.
    player.setPayResult(1);

    testing::internal::CaptureStderr();
    player.login();
    const bool arrived = pumpUntil([&] { return others->getSunShineSlots().size() == 1; });
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(arrived) << log;

    EXPECT_EQ(GameState::getInstance()->getState(), GameState::InGame);
    // The login from the idle phase read the zone's local record (no zone stored: zone 0).
    EXPECT_EQ(saves->getfilename(), "zone_0.dat");
    EXPECT_EQ(saves->record().maindata().name(), "saved");
    ASSERT_FALSE(world.ui.alerts.empty());
    EXPECT_EQ(world.ui.alerts[0].name, "ui_loading");
    // The counters, shop limits, month bag and VIP record.
    EXPECT_EQ(player.counterValue1, 11u | uint64_t{22} << 32);
    EXPECT_EQ(player.summonCount, 88u);
    EXPECT_EQ(player.getUsedLimitNumByItemID(5001), 4u);
    EXPECT_EQ(player.monthBag().bagid(), 9u);
    EXPECT_TRUE(player.isMonthBagActive());
    EXPECT_EQ(player.getCurrentVipLevel(), 3);
    // The leader of the answer, set without asking again.
    EXPECT_EQ(player.get_leaderid(), 16u);
    EXPECT_EQ(player.getPlayerBaseInfo().getName(), "Renamed");
    EXPECT_EQ(world.heroes->getUpgradedHero(), 13u);
    EXPECT_EQ(others->getHeroGotVec().dwvec_size(), 2);
    // The item moved: worn by hero 12 only.
    EXPECT_EQ(player.get_item(21).heroid(), 12u);
    EXPECT_EQ(player.get_card(11).equip_size(), 1);
    ASSERT_EQ(player.get_card(12).equip_size(), 1);
    EXPECT_EQ(player.get_card(12).equip(0).thisid(), 21u);
    std::vector<mail_item> box;
    mails->getMailInfo(2, box);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].id, 77u);
    EXPECT_TRUE(others->eatenThisMeal);
    EXPECT_EQ(others->getSunShineSlots()[0].sunshine_id, 3u);

    EXPECT_EQ(log.find("is not wired"), std::string::npos) << log;
    // No leader request echoed back to the gateway.
    for (const std::string& line : peer.records())
        EXPECT_EQ(line.find("RECV gateway 10030"), std::string::npos) << line;
    player.setPayResult(0);
}

}  // namespace
