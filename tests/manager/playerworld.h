// The player's core data for one test: fresh MainCharacter, heromanager, propertymanager,
// ItemManager and the local records, the tables of data/player.orvdata, the global settings of
// the configuration tests' globalset.xml (read through gameconfig from "dataconfig/"), a
// server clock the test sets, and recording stand-ins for the screens, the battle, the shell
// and the gateway. The values the tests expect come from data/make_player_fixtures.py, which
// wrote the pack, the bags and expected_values.txt.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/configrecords.h"
#include "config/table_manager.h"
#include "dungeonfakes.h"
#include "engine/io/fileutils.h"
#include "engine/scene/notificationcenter.h"
#include "manager/cards/heromanager.h"
#include "manager/cards/itemmanager.h"
#include "manager/cards/propertymanager.h"
#include "manager/dungeon/questbattlehooks.h"
#include "manager/player/alerthooks.h"
#include "manager/player/basedatamanager.h"
#include "manager/player/gameconfig.h"
#include "manager/player/gamedata.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/player/shellhooks.h"
#include "net/connectionfakes.h"
#include "net/gametime.h"
#include "net/recordingsender.h"
#include "support/temp_folder.h"

namespace playertest {

inline std::string dataPath(const std::string& name) {
    return std::string(KESRA_TEST_DATA_DIR) + "/" + name;
}

// A file that cannot be opened gives an empty string and no failure, so a wrong path only shows in
// what the caller checks next.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// expected_values.txt: "<what> <arguments...> = <value>" per line.
class Expected {
public:
    // Fills the map from both line forms. A line without " = " is split at its first blank, so
    // "foo 11 12" is stored under "foo" as "11 12". A line with no blank either becomes both key
    // and value, and a repeated key keeps its last value.
    Expected() {
        std::ifstream in(dataPath("expected_values.txt"));
        for (std::string line; std::getline(in, line);) {
            const size_t equals = line.find(" = ");
            if (equals == std::string::npos) {
                values_[line.substr(0, line.find(' '))] = line.substr(line.find(' ') + 1);
                continue;
            }
            // The split is at the first " = ", whose three characters are skipped; a later " = "
            // stays in the value.
            values_[line.substr(0, equals)] = line.substr(equals + 3);
        }
    }
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    // A missing key marks the test as failed but still returns an empty string. numbers() then
    // gives an empty list, while number() throws, because std::stoull finds no digits.
    std::string text(const std::string& key) const {
        auto it = values_.find(key);
        EXPECT_NE(it, values_.end()) << "no expected value for " << key;
        return it == values_.end() ? std::string() : it->second;
    }
    uint64_t number(const std::string& key) const { return std::stoull(text(key)); }
    std::vector<uint64_t> numbers(const std::string& key) const {
        std::vector<uint64_t> out;
        std::istringstream in(text(key));
        // Read as signed so that negative entries are accepted; -1 comes back as
        // 18446744073709551615. Reading stops at the first token that is not a number or does not
        // fit a signed 64-bit value.
        for (long long n; in >> n;) out.push_back(static_cast<uint64_t>(n));
        return out;
    }
    // Every key starting with `prefix` + " ".
    std::vector<std::string> keys(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& [key, value] : values_) {
            // The compared length includes the blank, so "hero" finds "hero 11" but not "heroes
            // 11". The full keys are returned, ready for text(), in string order: "hero 10" comes
            // before "hero 9".
            if (key.compare(0, prefix.size() + 1, prefix + " ") == 0) out.push_back(key);
        }
        return out;
    }

private:
    std::map<std::string, std::string> values_;
};

class RecordingScreens : public AlertHooks {
public:
    void showAlert(const std::string& name, int zOrder, const ScreenParams* params) override {
        // One string per alert, such as "name@5 mode 2"; mode -1 stands for an alert shown without
        // parameters.
        alerts.push_back(name + "@" + std::to_string(zOrder) + " mode " +
                         std::to_string(params ? params->mode : -1));
    }
    void showNeedAlter(int kind, uint32_t amount) override {
        needs.push_back(std::to_string(kind) + ":" + std::to_string(amount));
    }
    std::vector<std::string> alerts;
    std::vector<std::string> needs;
};

class RecordingBattle : public QuestBattleHooks {
public:
    void startBattle(uint32_t questId) override { quests.push_back(questId); }
    std::vector<uint32_t> quests;
};

class RecordingShell : public ShellHooks {
public:
    void setHaveLogined(bool logined) override { calls.push_back(logined ? "logined" : "out"); }
    void sendRoleLevelUp() override { calls.push_back("levelup"); }
    void exitGame() override { calls.push_back("exit"); }
    void playEffectMusicBySoundID(int soundId) override {
        calls.push_back("sound " + std::to_string(soundId));
    }
    // All calls share one list, so a test can also check their order relative to each other.
    std::vector<std::string> calls;
};

// Counts the posts of one notification.
class PostCounter : public engine::Ref {
public:
    explicit PostCounter(const std::string& name) {
        engine::NotificationCenter::getInstance()->addObserver(
            this, static_cast<engine::SelCallFuncO>(&PostCounter::onPost), name);
    }
    // The centre was given this object's address, so the observer has to be removed before the
    // object goes.
    ~PostCounter() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
    void onPost(engine::Ref*) { ++count; }
    int count = 0;
};

// A folder that holds "dataconfig/" as the configuration tests' attribute-form records.
class RecordFolder {
public:
    RecordFolder() {
        const std::string records =
            std::string(KESRA_SOURCE_DIR) + "/tests/config/data/records/attributes";
        // The link name is appended without a slash, so path() has to end in one. A failed link
        // marks the test as failed, yet the constructor carries on.
        if (symlink(records.c_str(), (folder_.path() + "dataconfig").c_str()) != 0)
            ADD_FAILURE() << "cannot link the records";
        // The old search paths are kept first, because the next call replaces the whole list
        // rather than adding to it.
        saved_ = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({folder_.path()});
    }
    // The body runs before folder_ is destroyed, so the search paths stop naming the folder while
    // it still exists.
    ~RecordFolder() { engine::FileUtils::getInstance()->setSearchPaths(saved_); }

private:
    testsupport::TempFolder folder_;
    std::vector<std::string> saved_;
};

// Sets the process's server clock (a static object with the device clock) to `seconds` now.
inline void setServerTime(uint32_t seconds) {
    uint8_t cmd[10] = {2, 1, 0, 0, 0, 0};
    // The seconds go into bytes 6 to 9, lowest byte first: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i) cmd[6 + i] = static_cast<uint8_t>(seconds >> (8 * i));
    GameTime::getInstance()->setGameTime(cmd, sizeof cmd);
}

// Only one should be alive at a time: the hooks and config::globalset() are shared by the process,
// and the destructor resets them for everyone.
class PlayerWorld {
public:
    PlayerWorld()
        : tables(dungeontest::freshInstance<Table_Manager>()),
          heroes(dungeontest::freshInstance<heromanager>()),
          values(dungeontest::freshInstance<propertymanager>()),
          items(dungeontest::freshInstance<ItemManager>()),
          baseData(dungeontest::freshInstance<basedatamanager>()),
          player(dungeontest::freshInstance<MainCharacter>()) {
        const std::string pack = readFile(dataPath("player.orvdata"));
        // EXPECT is used because ASSERT returns from the function, which a constructor does not
        // allow; after a failed load the construction goes on.
        EXPECT_TRUE(tables->loadPakBytes(pack.data(), pack.size(), "player.orvdata"));
        // Clears what an earlier test left in the process-wide settings before gameconfig fills
        // them.
        config::globalset() = config::globalset_t();
        {
            // The block limits the changed search paths to the creation of gameconfig; they are
            // restored at its closing brace.
            RecordFolder records;
            config = dungeontest::freshInstance<gameconfig>();
        }
        UiHooks::install(&ui);
        AlertHooks::install(&screens);
        QuestBattleHooks::install(&battle);
        ShellHooks::install(&shell);
        // A test that wants the real connection calls GatewaySender::install(nullptr) after this
        // constructor has run.
        GatewaySender::install(&sender);
    }
    // The hooks point at members of this object, so they are cleared in the body, before any
    // member is destroyed.
    ~PlayerWorld() {
        UiHooks::install(nullptr);
        AlertHooks::install(nullptr);
        QuestBattleHooks::install(nullptr);
        ShellHooks::install(nullptr);
        GatewaySender::install(nullptr);
        config::globalset() = config::globalset_t();
    }

    // The bags of data/*_bag.bin and the fixture's line-up.
    void fillBags() {
        msg::pack_hero heroBag;
        msg::pack_item itemBag;
        msg::pack_item propBag;
        // ASSERT leaves only fillBags, not the calling test. Nothing is handed to the player until
        // all three bags have parsed.
        ASSERT_TRUE(heroBag.ParseFromString(readFile(dataPath("hero_bag.bin"))));
        ASSERT_TRUE(itemBag.ParseFromString(readFile(dataPath("item_bag.bin"))));
        ASSERT_TRUE(propBag.ParseFromString(readFile(dataPath("prop_bag.bin"))));
        player->set_bagcards(heroBag, 0);
        player->set_bag_items(itemBag, 0);
        player->set_bag_props(propBag, 0);
        player->set_battlecards(expected.numbers("lineup"));
    }

    // The sent commands as little-endian readers would see them.
    static uint16_t u16(const std::vector<uint8_t>& cmd, size_t at) {
        // at() throws on a command that is too short instead of reading past its end. Bytes 34 12
        // give 0x1234.
        return static_cast<uint16_t>(cmd.at(at) | cmd.at(at + 1) << 8);
    }
    static uint32_t u32(const std::vector<uint8_t>& cmd, size_t at) {
        // The upper half is widened before the shift, since a uint16_t is promoted to int and
        // 0xFFFF shifted by 16 would not fit.
        return u16(cmd, at) | static_cast<uint32_t>(u16(cmd, at + 2)) << 16;
    }
    static uint64_t u64(const std::vector<uint8_t>& cmd, size_t at) {
        return u32(cmd, at) | static_cast<uint64_t>(u32(cmd, at + 4)) << 32;
    }

    Expected expected;
    std::unique_ptr<Table_Manager> tables;
    std::unique_ptr<heromanager> heroes;
    std::unique_ptr<propertymanager> values;
    std::unique_ptr<ItemManager> items;
    std::unique_ptr<basedatamanager> baseData;
    std::unique_ptr<MainCharacter> player;
    // Stays null until the constructor body creates it, once the tables are loaded and the search
    // paths are set.
    std::unique_ptr<gameconfig> config;
    testsupport::FakeUi ui;
    RecordingScreens screens;
    RecordingBattle battle;
    RecordingShell shell;
    testsupport::RecordingSender sender;
};

}  // namespace playertest
