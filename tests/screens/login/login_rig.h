// The rig of the login road's screens: the screen rig, plus a connection of the test's own
// (jobs recorded, and forwarded to a worker of the test's own only when asked), the process
// flags and stored settings of a first start, and a small installation written into a
// folder searched first: the system file ("debug-test" channel, system version 1.0.0), the
// server configuration (login servers, the display version, the zone limit of this channel
// and version) and the zone list. Reminders are markers: reminder n reads "R" + n + ":".
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "app/globlesession.h"
#include "config/configrecords.h"
#include "config/orvconfig.h"
#include "engine/io/userdefault.h"
#include "manager/player/maincharacter.h"
#include "net/clientsettings.h"
#include "net/connectionfixture.h"
#include "net/gamestate.h"
#include "platform/desktop/calllog.h"
#include "platform/protectedstorage.h"
#include "platform/writable_folder.h"
#include "qar/base/workerthread.h"
#include "support/loopback_peers.h"
#include "support/screen_rig.h"
#include "support/temp_folder.h"

namespace screenstest {

// One zone of the zone list, as its XML entry gives it.
struct TestZone {
    int disc;  // the zone number the client chooses
    int id;    // the zone's id on the servers
    std::string name;
    std::string limit = "a";  // v_limit: "a" is what this installation may see
    int order = 0;
    std::string flag;
    std::string statusDisc;
};

class LoginRig : public ScreenRig {
protected:
    static constexpr const char* kChannel = "debug-test";
    static constexpr const char* kSystemVersion = "1.0.0";
    static constexpr const char* kShowVersion = "1.0 测试";

    void SetUp() override {
        ScreenRig::SetUp();
        addSearchPathFirst(installation_.path());
        GameState& state = *GameState::getInstance();
        state.setState(GameState::Idle);
        state.setInGameDrop(false);
        state.setTimeoutFlag(false);
        worker_ = fresh<Qar::WorkerThread>();
        ASSERT_EQ(Qar::WorkerThread::getInstance(), worker_.get());
        connection = fresh<testsupport::TestCmdHandler, CmdHandler>();
        ASSERT_EQ(CmdHandler::getInstance(), connection.get());
        ClientSettings settings;
        ASSERT_TRUE(
            settings.loadFile(std::string(KESRA_SOURCE_DIR) + "/assets/settings/client.cfg"));
        connection->set_client_settings(settings);

        GlobleSession* session = GlobleSession::instance();
        session->set_isHaveLogined(false);
        session->isOpenPlatformLoginView = false;
        session->isTablesLoaded = false;
        session->isGameConfigCreated = false;
        session->sentStat10 = false;
        engine::UserDefault* settingsStore = engine::UserDefault::getInstance();
        for (const char* key : {"account", "saccid", "selectedzone"})
            settingsStore->setString(key, "");
        settingsStore->setInt("zone", 0);
        platform::ProtectedStorage::shared().remove("token");
        MainCharacter::getInstance()->set_loginZone(0);
        reminders({42, 78, 174, 175, 470, 471, 521});
        platform::desktop::CallLog::bridge().clear();
    }

    void TearDown() override {
        // The worker's jobs use the connection: it goes first; the socket's threads end before
        // the connection does.
        worker_.reset();
        connection->stop_threads();
        connection.reset();
        ScreenRig::TearDown();
    }

    // Reminder n reads "R" + n + ":", as the world's plain reminders do (these texts take no
    // values).
    static void reminders(std::initializer_list<int> numbers) {
        for (int n : numbers)
            config::remindstring().string[Qar::VarType(n)].detail =
                Qar::VarType("R" + std::to_string(n) + ":");
    }

    // Writes the installation (system file, server configuration with the login server at
    // `loginPort`, zone list) and loads it into ORVConfig.
    void install(const std::vector<TestZone>& zones, int loginPort = 1) {
        writeFile("kesra_sysm/systemVersion.kesra", std::string(kChannel) + "_" + kSystemVersion);
        writeFile(
            "config/qar.xml",
            std::string("<qar>\n  <servers var=\"plat_server\">\n    <server ip=\"127.0.0.1\" "
                        "port=\"") +
                std::to_string(loginPort) +
                "\"/>\n  </servers>\n  <reconn interval=\"0\" maxcount=\"3\" "
                "disconn_interval=\"0\"/>\n  <list var=\"version\">\n    <v channel=\"" +
                kChannel + "\" system_version=\"" + kSystemVersion + "\" show_version=\"" +
                kShowVersion +
                "\"/>\n  </list>\n  <list var=\"zone_limit\">\n    <l "
                "chan_sys_ver=\"" +
                kChannel + "_" + kSystemVersion + "\" v_limit=\"a\"/>\n  </list>\n</qar>\n");
        std::string list = "<zonelist>\n  <zones var=\"zone\">\n";
        for (const TestZone& zone : zones) {
            list += "    <zone v_limit=\"" + zone.limit + "\" order=\"" +
                    std::to_string(zone.order) + "\" disc=\"" + std::to_string(zone.disc) +
                    "\" id=\"" + std::to_string(zone.id) + "\" name=\"" + zone.name + "\" flag=\"" +
                    zone.flag + "\" statusDisc=\"" + zone.statusDisc + "\"/>\n";
        }
        writeFile("config/zonelist.xml", list + "  </zones>\n</zonelist>\n");
        ORVConfig* config = ORVConfig::instance();
        config->loadSystemFile();
        // A parse adds to the lists of the configuration.
        config->getQarConfigData().clear();
        ASSERT_TRUE(config->loadLocalQarXml());
        config->loadZoneListXML();
    }

    // The Android side's answer to the platform login view, as the bridge hands it on.
    static void platformLogin(const std::string& account, const std::string& accid,
                              const std::string& token) {
        MainCharacter::getInstance()->onLoginPlatOK(1, account, 0, accid, "", "", 0, token, "", "",
                                                    "");
    }

    // The bridge's records of the platform login view, arguments joined by "|".
    static std::vector<std::string> loginViewCalls() {
        std::vector<std::string> calls;
        for (const auto& record : platform::desktop::CallLog::bridge().records()) {
            if (record.operation != "openPlatformLoginView") continue;
            std::string joined;
            for (const std::string& argument : record.arguments)
                joined += (joined.empty() ? "" : "|") + argument;
            calls.push_back(joined);
        }
        return calls;
    }

    // Starts the peers and the login to zone 5 as the login button does.
    void startLogin(const std::string& scenario) {
        peers = std::make_unique<testsupport::LoopbackPeers>(scenario);
        ASSERT_TRUE(peers->ok());
        install({{5, 105, "五区", "a", 0, "", ""}}, peers->loginPort());
        // Chosen as the login button finds it, so that a refresh of the login screen during
        // the connection (its zone label gives the chosen zone to the player data, which the
        // worker's job reads) keeps zone 5.
        ORVConfig::instance()->setzone(5);
        MainCharacter::getInstance()->set_loginZone(5);
        connection->setLoginKind(1);
        connection->forward = true;
        connection->thirdPlatConnect();
    }

    // Frames of the game with the connection's pump, until `done` or about 30 s have passed.
    template <class Done>
    bool pumpUntil(Done done) {
        for (int i = 0; i < 15000; ++i) {
            if (done()) return true;
            connection->socket_proc();
            connection->update();
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    static std::string stored(const char* key) {
        return engine::UserDefault::getInstance()->getString(key);
    }

    std::unique_ptr<testsupport::TestCmdHandler> connection;
    std::unique_ptr<testsupport::LoopbackPeers> peers;

private:
    // An object of the test's own as the process's instance of `Base`; one that an earlier
    // test left as the instance goes first.
    template <class T, class Base = T>
    static std::unique_ptr<T> fresh() {
        auto mine = std::make_unique<T>();
        if (Base::getInstance() != mine.get()) {
            Base* earlier = Base::getInstance();
            if constexpr (std::is_base_of_v<CmdHandler, Base>) earlier->stop_threads();
            delete earlier;
            mine = std::make_unique<T>();
        }
        return mine;
    }

    void writeFile(const std::string& name, const std::string& text) {
        const std::string path = installation_.path() + name;
        mkdir(path.substr(0, path.rfind('/')).c_str(), 0700);
        std::ofstream(path) << text;
    }

    testsupport::WritableFolder writable_;
    testsupport::TempFolder installation_;
    std::unique_ptr<Qar::WorkerThread> worker_;
};

}  // namespace screenstest
