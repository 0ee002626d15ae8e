// The fixture world of the screens' tests (tests/world/world.json, docs/testing.md): its files
// written by tests/world/make_world.py into a fresh folder, the loopback login server and gateway
// playing its scenario, and the pack loaded into the client as the game loads it: the
// installation's channel and version, the server configuration (the login server is the
// world's), the zone list, the base-data tables and the configuration records, so that
// reminder N reads as the world's marker ("R470:"). A login goes through the game's own
// connection, pumped once per frame, and lands the world's user data in a MainCharacter of the
// world's own. What the world loaded or made goes with it.
//
// WorldRig is the screen rig with the world: `takeWorld()` in a test (or its SetUp) is the one
// call that writes, starts and loads it; `logInToWorld()` logs in.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "config/configinit.h"
#include "config/orvconfig.h"
#include "config/table_manager.h"
#include "manager/player/gameconfig.h"
#include "manager/player/gamedata.h"
#include "manager/player/maincharacter.h"
#include "net/clientsettings.h"
#include "net/cmdhandler.h"
#include "net/gamestate.h"
#include "net/updatenode.h"
#include "qar/base/workerthread.h"
#include "support/loopback_peers.h"
#include "support/screen_rig.h"
#include "support/temp_folder.h"
#include "ui/uimanager.h"

namespace screenstest {

class World {
public:
    // The reminder record: the markers, or the hostile one whose formatted reminders do not
    // match their callers ("R347 %s %d %s %s %n", make_world.py --hostile-reminders).
    enum class Reminders { Markers, Hostile };

    // The world as committed; each of `settings` ("login.silent=true",
    // "gateway.user_data.gold=7") changes one value of its scenario (make_world.py --set),
    // and each of `parts` (a file of the repository, "tests/screens/items/equipnew_world.json")
    // joins the world after world.d/ (make_world.py --part): rows that one test needs and the
    // world the atlas shows must not hold, such as a reward naming an item without a row.
    // Its peers' clock starts at the atlas's time (2026-12-29 00:00 UTC), which the world's
    // event times are set against, and runs from there (a `server_time` setting wins).
    explicit World(std::vector<std::string> settings = {}, Reminders reminders = Reminders::Markers,
                   const std::vector<std::string>& parts = {})
        : settings_(withAtlasClock(std::move(settings))) {
        if (reminders == Reminders::Hostile) options_.push_back("--hostile-reminders");
        for (const std::string& part : parts)
            options_.push_back("--part '" + std::string(KESRA_SOURCE_DIR) + "/" + part + "'");
        if (!folder_.ok() || !make({})) return;
        std::ifstream in(folder_.path() + "scenario.json");
        std::stringstream scenario;
        scenario << in.rdbuf();
        peers_ = std::make_unique<testsupport::LoopbackPeers>(scenario.str());
        if (!peers_->ok()) return;
        // The server configuration, naming the peers' login port, joins the pack.
        ok_ = make({"--login-port", std::to_string(peers_->loginPort()), "--server-config-only"});
    }
    ~World() { leave(); }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    bool ok() const { return ok_; }
    // The client's files of the world, a folder ending in '/': put it on the search paths
    // before load().
    std::string pack() const { return folder_.path() + "pack/"; }
    testsupport::LoopbackPeers& peers() { return *peers_; }

    // Loads the pack, found through the search paths, into the client. The tables belong to
    // this world: a later world loads its own.
    bool load() {
        ORVConfig* config = ORVConfig::instance();
        config->loadSystemFile();
        config->getQarConfigData().clear();
        if (!config->loadLocalQarXml()) return fail("config/qar.xml does not load");
        config->loadZoneListXML();
        if (config->getZoneListData().zones.empty()) return fail("config/zonelist.xml is empty");
        tables_ = fresh<Table_Manager>();
        if (!Table_Manager::sharedDirector()->loadTxt("settings"))
            return fail("settings/orv_base_data.orvdata does not load");
        config::globalset() = config::globalset_t();
        config::remindstring() = config::remindstring_t();
        config::init(&gameconfig::load_xml);
        if (config::remindstring().string.empty())
            return fail("dataconfig/remindstring.xml gives no reminder");
        return true;
    }

    // The zone a login picks: the first the installation may see.
    int firstZone() const {
        ORVConfig* config = ORVConfig::instance();
        const std::vector<int32_t> zones =
            config->getServerIdList(config->getChannelId() + "_" + config->getSystemVersionlId());
        return zones.empty() ? 0 : zones.front();
    }

    // Logs in to the world's peers as the player's typed account does (the world's account,
    // password and first zone), through a connection of this world pumped once per `frame`,
    // until the gateway's user data has put the game in game. False when it never did.
    bool login(const std::function<void()>& frame) {
        if (!ok_) return false;
        player_ = fresh<MainCharacter>();
        saves_ = fresh<gamedata>();
        saves_->setpath(folder_.path());
        worker_ = fresh<Qar::WorkerThread>();
        connection_ = fresh<CmdHandler>();
        ClientSettings settings;
        if (!settings.loadFile(std::string(KESRA_SOURCE_DIR) + "/assets/settings/client.cfg"))
            return fail("the client settings do not load");
        connection_->set_client_settings(settings);
        pump_ = new UpdateNode();
        GameState::getInstance()->setState(GameState::Idle);
        MainCharacter* player = MainCharacter::getInstance();
        // The world's account; the login by installation identifier does not check it.
        player->set_input_username("demo");
        player->set_input_password("demo-password");
        player->set_loginZone(firstZone());
        player->login();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (GameState::getInstance()->getState() != GameState::InGame) {
            if (std::chrono::steady_clock::now() > end)
                return fail("no user data; the peers' record:\n" + peers_->recordText());
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

private:
    // The instance of T owned here, made afresh when another one exists.
    template <class T>
    static std::unique_ptr<T> fresh() {
        auto mine = std::make_unique<T>();
        if (T::getInstance() != mine.get()) {
            delete T::getInstance();
            mine = std::make_unique<T>();
        }
        return mine;
    }

    static std::vector<std::string> withAtlasClock(std::vector<std::string> settings) {
        settings.insert(settings.begin(), "server_time=1798502400");
        return settings;
    }

    bool make(const std::vector<std::string>& extra) {
        std::string command = "'" KESRA_PYTHON "' -B '" + std::string(KESRA_SOURCE_DIR) +
                              "/tests/world/make_world.py' '" + folder_.path() + "'";
        // Every world of the build shares one cache of protoc's encodings and pictures.
        command += " --cache '" KESRA_WORLD_CACHE "'";
        for (const std::string& argument : extra) command += " '" + argument + "'";
        for (const std::string& option : options_) command += " " + option;
        for (const std::string& setting : settings_) {
            std::string quoted;
            for (char c : setting) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
            command += " --set '" + quoted + "'";
        }
        if (std::system(command.c_str()) != 0) return fail("make_world.py failed: " + command);
        return true;
    }

    bool fail(const std::string& what) {
        ADD_FAILURE() << "the fixture world: " << what;
        return false;
    }

    void leave() {
        // The pump goes before the connection it pumps; the worker's jobs use the
        // connection, so the worker goes before it too.
        if (pump_) pump_->release();
        pump_ = nullptr;
        worker_.reset();
        if (connection_) connection_->stop_threads();
        connection_.reset();
        if (GameState* state = GameState::getInstance()) state->setState(GameState::Idle);
        tables_.reset();
        saves_.reset();
        player_.reset();
        config::globalset() = config::globalset_t();
        config::remindstring() = config::remindstring_t();
        ORVConfig::instance()->getQarConfigData().clear();
        ORVConfig::instance()->getZoneListData().clear();
        peers_.reset();
    }

    std::vector<std::string> settings_;
    std::vector<std::string> options_;
    testsupport::TempFolder folder_;
    std::unique_ptr<testsupport::LoopbackPeers> peers_;
    std::unique_ptr<Table_Manager> tables_;
    std::unique_ptr<gamedata> saves_;
    std::unique_ptr<MainCharacter> player_;
    std::unique_ptr<Qar::WorkerThread> worker_;
    std::unique_ptr<CmdHandler> connection_;
    UpdateNode* pump_ = nullptr;
    bool ok_ = false;
};

// The screen rig on the fixture world.
class WorldRig : public ScreenRig {
protected:
    void TearDown() override {
        world.reset();
        ScreenRig::TearDown();
    }

    // Writes the world, starts its peers, puts its pack first on the search paths and loads
    // it; `settings`, `reminders` and `parts` as World takes them.
    void takeWorld(std::vector<std::string> settings = {},
                   World::Reminders reminders = World::Reminders::Markers,
                   const std::vector<std::string>& parts = {}) {
        world = std::make_unique<World>(std::move(settings), reminders, parts);
        ASSERT_TRUE(world->ok());
        addSearchPathFirst(world->pack());
        ASSERT_TRUE(world->load());
    }

    // Steps frames until `done` holds (the peers' record shows an answer, a screen shows),
    // for at most `limit` of wall time; whether it held. The limit only keeps a broken test
    // from hanging.
    bool framesUntil(const std::function<bool()>& done,
                     std::chrono::seconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            runFrames(1);
        }
        return true;
    }

    // Logs in to the world's gateway, the frames stepped as the rig steps them. From the login
    // on, the tests wait for the peers' answers by counting frames: each frame lasts at least a
    // 60th of a second of wall time, as on a phone, undrawn like the rig's others. (Before it
    // no connection exists, and frames run back to back.)
    void logInToWorld() {
        paceFrames(kWorldFrame);
        ASSERT_TRUE(world && world->login([this] { runFrames(1); }));
    }

    // The login's main scene shows the main menu on top of every screen (z-order 99) and the
    // star gift button beside the map, and the sample layouts lay their buttons across the
    // whole window, where they take the taps meant for the screen under test: a test that taps
    // a screen after the login hides both. The world map shows itself once more when the
    // friends' reply of the login arrives, and each showing brings the star gift button back
    // and asks for the storm state. So the menu is hidden once the login's last request
    // (10205) is read and, when the friends were asked for, once the storm state has been
    // asked for twice: the map's second showing cannot come after that.
    void hideMainMenu() {
        framesUntil([this] { return gatewayReads("10205", "") > 0; });
        if (gatewayReads("10001", kFriendsCarrier) > 0) {
            framesUntil([this] { return gatewayReads("10001", kStormCarrier) >= 2; });
            EXPECT_GE(gatewayReads("10001", kStormCarrier), 2) << world->peers().recordText();
            runFrames(1);
        }
        UIManager::sharedDirector()->hide("ui_mainbutton");
        UIManager::sharedDirector()->hide("ui_stargift_button");
    }

    std::unique_ptr<World> world;

private:
    static constexpr std::chrono::microseconds kWorldFrame{1000000 / 60};

    // "massive.ReqFacebookFriendsInfo" and "massive.ReqBuyFengBaoState" as the record writes
    // the carrier's name, in hexadecimal.
    static constexpr const char* kFriendsCarrier =
        "6d6173736976652e52657146616365626f6f6b467269656e6473496e666f";
    static constexpr const char* kStormCarrier =
        "6d6173736976652e52657142757946656e6742616f5374617465";

    // The gateway's reads of command `id` whose bytes hold `hex`.
    int gatewayReads(const std::string& id, const std::string& hex) {
        int count = 0;
        for (const std::string& line : world->peers().records())
            if (line.rfind("RECV gateway " + id + " ", 0) == 0 &&
                line.find(hex) != std::string::npos)
                ++count;
        return count;
    }
};

}  // namespace screenstest
