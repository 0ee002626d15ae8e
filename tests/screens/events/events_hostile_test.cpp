// The three prize-roll events on the hostile reminder record (make_world.py
// --hostile-reminders: each formatted reminder gets the conversions of the other kind, then
// "%s %n"): every formatted text keeps its values in their own form and the rest as written,
// and nothing reads beyond its arguments.
#include <gtest/gtest.h>

#include <string>

#include "events/events_rig.h"
#include "screens/events/godweaponactivecomponent.h"
#include "screens/events/magicactivecomponent.h"
#include "screens/events/trunplatecomponent.h"

namespace eventshostiletest {
namespace {

// Drives three event screens through one test: each record is parsed from protobuf text, stored in
// the OthersManager singleton, and read back as label text once its screen is open. It builds on
// WorldRig directly, because EventsRig's SetUp already takes the world with default arguments, so
// the test takes its own world and fills the records itself.
class EventsHostileTest : public screenstest::WorldRig {
protected:
    void TearDown() override {
        // Screens are removed and ten frames run before the records are emptied. The singleton
        // outlives the test, so records left in it would reach the next one.
        UIManager::sharedDirector()->removeAll();
        runFrames(10);
        OthersManager::getInstance()->set_newMagicBoxData(NewMagicBoxData());
        OthersManager::getInstance()->getMagicBoxData() = MagicBoxRecord();
        OthersManager::getInstance()->getLuckyDialInfo().Clear();
        WorldRig::TearDown();
    }
};

// A "%s" or "%n" handed on to printf would use an argument nobody passed, so both must come out as
// plain characters after the real values.
TEST_F(EventsHostileTest, FormattedTextsKeepTheirValuesAndTheRestAsWritten) {
    takeWorld({}, screenstest::World::Reminders::Hostile);
    testsupport::RecordingSender sender;
    GatewaySender::install(&sender);

    const auto artifact = eventstest::fromText<massive::RetNewBoxInfo>(
        std::string(eventstest::kArtifactTimes) + eventstest::kArtifactBoxes +
        eventstest::kArtifactGold);
    NewMagicBoxData data;
    data.starttime = artifact.starttime();
    data.timelast = artifact.timelast();
    data.boxlist.assign(artifact.boxlist().begin(), artifact.boxlist().end());
    OthersManager::getInstance()->set_newMagicBoxData(data);
    showScreen("ui_god_weapon_active", 0, nullptr, UIManager::kComponentLayer, true);
    // 5 is the leftnum of the first box.
    EXPECT_EQ(textAt("ui_god_weapon_active/txt_today"), "R223 5 %s %n");
    // Month, day, hour and minute of both ends: 1798187400 is 25 December 8:30 UTC, and 864000
    // seconds add ten days, giving 4 January 8:30.
    EXPECT_EQ(textAt("ui_god_weapon_active/txt_timer"),
              "R215 12 25 8 30 %s %n~R215 1 4 8 30 %s %n");

    const auto magic = eventstest::fromText<massive::RetMagicBoxInfo>(eventstest::kMagicRecord);
    MagicBoxRecord record;
    record.boxlist.assign(magic.boxlist().begin(), magic.boxlist().end());
    OthersManager::getInstance()->getMagicBoxData() = record;
    // Above the 1000 that the first box needs, which the confirmation text then quotes.
    MainCharacter::getInstance()->getPlayerBaseInfo().money = 5000;
    showScreen("ui_active_magicbox", 0, nullptr, UIManager::kComponentLayer, true);
    ASSERT_TRUE(uiprobe::tapWidget("ui_active_magicbox/button_exchange/btn_buy"));
    runSeconds(1);
    EXPECT_EQ(textAt("ui_choisebox/txt_detail"), "R224 1000 %s %n");
    UIManager::sharedDirector()->hide("ui_choisebox");

    // The end time is 1 January 2100, so the count-down still has time left.
    OthersManager::getInstance()->getLuckyDialInfo() =
        eventstest::fromText<massive::RetChargeLuckyDialInfo>(
            "starttime: 1797724800 endtime: 4102444800 dayconsume: 60 dayitems: \"2_31004_2\" "
            "rewards { step: 1 consume: 30 result: 4 }");
    showScreen("ui_trun_plate", 0, nullptr, UIManager::kComponentLayer, true);
    auto* dial = screenOf<TrunplateComponent>("ui_trun_plate");
    ASSERT_NE(dial, nullptr);
    dial->updateTrunplateData();
    runSeconds(1.1f);
    EXPECT_EQ(textAt("ui_trun_plate/txt_time"), "R580 12 20 1 1 %s %n");
    EXPECT_EQ(textAt("ui_trun_plate/txt_money"), "R582 30 %s %n");
    // 581 takes a text: hostile, a number for it, which the count-down's text fills as written.
    const std::string left = textAt("ui_trun_plate/txt_timer");
    // The remaining time depends on the clock, so only the prefix, a colon and the untouched tail
    // are checked.
    EXPECT_EQ(left.rfind("R581 ", 0), 0u) << left;
    EXPECT_NE(left.find(":"), std::string::npos) << left;
    EXPECT_NE(left.find("%s %n"), std::string::npos) << left;
    GatewaySender::install(nullptr);
}

}  // namespace
}  // namespace eventshostiletest
