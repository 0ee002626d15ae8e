// The fixture world in the client: its pack loaded as the game loads it and a login against
// its peers through the game's own connection. Expected values are typed from
// tests/world/world.json and the marker rule ("R" + number, then the conversions).
#include "support/world.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "config/orvconfig.h"
#include "config/table_manager.h"
#include "manager/player/maincharacter.h"
#include "ui/scrollmessagemanager.h"

namespace {

class WorldTest : public screenstest::WorldRig {};

// `size` bytes at `offset` of the first received command of a record prefix, as hex.
std::string field(testsupport::LoopbackPeers& peers, const std::string& prefix, size_t offset,
                  size_t size) {
    const std::vector<std::string> lines = peers.recordsStartingWith(prefix);
    if (lines.empty()) return "no " + prefix;
    std::istringstream words(lines.front());
    std::string verb, role, key, length, hex;
    words >> verb >> role >> key >> length >> hex;
    return hex.size() < 2 * (offset + size) ? "short" : hex.substr(2 * offset, 2 * size);
}

TEST_F(WorldTest, PackGivesTheMarkersTablesSettingsAndZones) {
    takeWorld();
    ScrollMessageManager* reminders = ScrollMessageManager::sharedDirector();
    EXPECT_EQ(reminders->getReminderStringByIndex(470), "R470:");
    EXPECT_EQ(reminders->getReminderStringByIndex(347, {799, "Sword", 1}), "R347 799 Sword 1");
    EXPECT_EQ(reminders->getReminderStringByIndex(342, {5u}), "R342 5");

    Table_Manager* tables = Table_Manager::sharedDirector();
    ASSERT_NE(tables->getTable_sound(6), nullptr);
    EXPECT_EQ(tables->getTable_sound(6)->fileName, "ui_dialog.mp3");
    ASSERT_NE(tables->getTable_shopsell(1001), nullptr);
    EXPECT_EQ(tables->getTable_shopsell(1001)->itemId, 2001);
    ASSERT_NE(tables->getTable_item(2001), nullptr);
    EXPECT_EQ(tables->getTable_item(2001)->name, "Sword");
    EXPECT_EQ(config::globalset().bestBattleArrayPrice.asInt32(), 30);

    ORVConfig* config = ORVConfig::instance();
    EXPECT_EQ(config->getChannelId(), "debug-demo");
    EXPECT_EQ(config->getShowVersionlId(), "1.0.0");
    // Zone 4 is another version's; the rest by their order, largest first.
    EXPECT_EQ(config->getServerIdList("debug-demo_1.0.0"), (std::vector<int32_t>{7, 5, 9, 0}));
    EXPECT_EQ(config->getZoneNameByID(7), "Loopback Seven");
    EXPECT_EQ(config->getdisc(7), 3);
    const ZoneData* closed = config->getZoneListData().getZoneDataByID(9);
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->flag, "maintain");
    EXPECT_EQ(closed->statusDisc, "Back at noon");
}

TEST_F(WorldTest, HostileRemindersShowTheirValuesAndTheRestAsWritten) {
    takeWorld({}, screenstest::World::Reminders::Hostile);
    ScrollMessageManager* reminders = ScrollMessageManager::sharedDirector();
    // "R347 %s %d %s %s %n": each value in its own form where the kind does not match, the
    // conversion without a value and the writing one copied as written.
    EXPECT_EQ(reminders->getReminderStringByIndex(347, {799, "Sword", 1}),
              "R347 799 Sword 1 %s %n");
    EXPECT_EQ(reminders->getReminderStringByIndex(398, {"Rival"}), "R398 Rival %s %n");
    EXPECT_EQ(reminders->getReminderStringByIndex(470), "R470:");
}

TEST_F(WorldTest, LoginReachesTheWorldsUserData) {
    takeWorld();
    logInToWorld();
    PlayerBaseInfo& player = MainCharacter::getInstance()->getPlayerBaseInfo();
    EXPECT_EQ(player.getName(), "Kestrel");
    EXPECT_EQ(player.getCharid(), 7001u);
    EXPECT_EQ(player.getLevel(), 12u);
    EXPECT_EQ(player.getMoney(), 15000u);
    EXPECT_EQ(player.getGold(), 500u);
    EXPECT_EQ(player.getCampID(), 1u);
    // The login server is asked for zone 7 by its id on the servers, 3 (u16 at 89 of 104/20);
    // the gateway's login names the zone number (u32 at 83 of 10006).
    EXPECT_EQ(field(world->peers(), "RECV login 104/20 ", 89, 2), "0300");
    EXPECT_EQ(field(world->peers(), "RECV gateway 10006 ", 83, 4), "07000000");
}

TEST_F(WorldTest, SettingsChangeTheScenario) {
    takeWorld({"gateway.user_data.gold=7", "gateway.user_data.name=\"Other\""});
    logInToWorld();
    EXPECT_EQ(MainCharacter::getInstance()->getPlayerBaseInfo().getGold(), 7u);
    EXPECT_EQ(MainCharacter::getInstance()->getPlayerBaseInfo().getName(), "Other");
}

}  // namespace
