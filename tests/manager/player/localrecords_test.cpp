// The local records: the zone's save file "zone_%d.dat" (encoded by protoc in
// make_player_fixtures.py), the base-data values and the configuration records read from
// "dataconfig/".
#include <gtest/gtest.h>

#include "config/configrecords.h"
#include "engine/io/userdefault.h"
#include "manager/player/basedatamanager.h"
#include "manager/player/gameconfig.h"
#include "manager/player/gamedata.h"
#include "net/gametime.h"
#include "platform/writable_folder.h"
#include "playerworld.h"

namespace {

using playertest::dataPath;
using playertest::readFile;

class LocalRecords : public ::testing::Test {
protected:
    void SetUp() override {
        data = dungeontest::freshInstance<gamedata>();
        // The path must be set before init or flush runs, so that the save files are looked up and
        // written in the temporary folder.
        data->setpath(folder.path());
    }
    // The stored zone lives in process-wide settings. Without this reset, the zone 12 or 3 of one
    // test would decide which file the next test reads.
    void TearDown() override { engine::UserDefault::getInstance()->setInt("zone", 0); }

    void copyFixture(const std::string& fixture, const std::string& name) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a test calls init.
        std::ofstream(folder.path() + name, std::ios::binary) << readFile(dataPath(fixture));
    }

    // Members are destroyed in reverse order, so the record object goes before the folder it
    // points to.
    testsupport::TempFolder folder;
    std::unique_ptr<gamedata> data;
};

TEST_F(LocalRecords, StartsWithTheGenericName) {
    EXPECT_EQ(data->getfilename(), "gamedata.dat");
    EXPECT_FALSE(data->has_maindata());
    EXPECT_TRUE(data->save());
}

TEST_F(LocalRecords, ReadsTheFileOfTheStoredZone) {
    // The number fills the name pattern: zone 12 gives "zone_12.dat", the name under which the
    // fixture is copied next.
    engine::UserDefault::getInstance()->setInt("zone", 12);
    copyFixture("zone_save.dat", "zone_12.dat");
    ASSERT_TRUE(data->init());
    EXPECT_EQ(data->getfilename(), "zone_12.dat");
    EXPECT_TRUE(data->has_maindata());
    EXPECT_FALSE(data->has_battleinfo());
    EXPECT_EQ(data->record().maindata().name(), "saved");
    EXPECT_EQ(data->record().maindata().level(), 17u);
    EXPECT_EQ(data->record().embattles_size(), 1);
}

TEST_F(LocalRecords, NoStoredZoneReadsZoneZero) {
    copyFixture("zone_save.dat", "zone_0.dat");
    EXPECT_TRUE(data->init());
    EXPECT_EQ(data->getfilename(), "zone_0.dat");
}

TEST_F(LocalRecords, MissingFileLeavesTheRecord) {
    copyFixture("zone_save.dat", "zone_0.dat");
    ASSERT_TRUE(data->init());
    // Zone 3 has no file in the folder, so this second init fails, and the record read for zone 0
    // must still be there.
    engine::UserDefault::getInstance()->setInt("zone", 3);
    EXPECT_FALSE(data->init());
    EXPECT_EQ(data->record().maindata().name(), "saved");
}

TEST_F(LocalRecords, RecordWithoutMaindataIsRefused) {
    // The file has the name init looks for, so the refusal is due to its content and not to a
    // missing file.
    copyFixture("zone_save_no_maindata.dat", "zone_0.dat");
    EXPECT_FALSE(data->init());
    EXPECT_FALSE(data->has_maindata());
}

TEST_F(LocalRecords, FlushWritesWhatInitReads) {
    copyFixture("zone_save.dat", "zone_0.dat");
    ASSERT_TRUE(data->init());
    // The fixture holds level 17. With the record cleared after the flush, an 18 can come back
    // only from the written file.
    data->record().mutable_maindata()->set_level(18);
    ASSERT_TRUE(data->flush());
    data->record().Clear();
    ASSERT_TRUE(data->init());
    EXPECT_EQ(data->record().maindata().level(), 18u);
}

// Clearing an id that has a value keeps its entry and sets the text to "0", while clearing an
// unknown id adds no entry. An absent id also reads as "0", so hasValue is what tells the two
// apart.
TEST(BaseData, ValuesAsTexts) {
    basedatamanager values;
    EXPECT_EQ(values.getValue(5).text, "0");
    EXPECT_FALSE(values.hasValue(5));
    values.setValue(5, Qar::VarType(42));
    EXPECT_EQ(values.getValue(5).text, "42");
    values.clearValue(5);
    EXPECT_TRUE(values.hasValue(5));
    EXPECT_EQ(values.getValue(5).text, "0");
    values.clearValue(6);
    EXPECT_FALSE(values.hasValue(6));
}

TEST(BaseData, SaveInAscendingOrderAndLoadLaterWins) {
    Proto::Serialize record;
    ASSERT_TRUE(record.ParseFromString(readFile(dataPath("zone_save.dat"))));
    basedatamanager empty;
    empty.save(record);  // no entries: the record keeps its list
    EXPECT_EQ(record.data_size(), 3);

    basedatamanager values;
    values.load(record);
    EXPECT_EQ(values.getValue(3).text, "again");
    EXPECT_EQ(values.getValue(7).text, "seven");

    basedatamanager other;
    // The ids are set as 7, then 3, to show that save sorts them. The result has two entries, not
    // five: a save with values replaces the record's list.
    other.setValue(7, Qar::VarType("x"));
    other.setValue(3, Qar::VarType("y"));
    other.save(record);
    ASSERT_EQ(record.data_size(), 2);
    EXPECT_EQ(record.data(0).id(), 3u);
    EXPECT_EQ(record.data(1).id(), 7u);
    EXPECT_EQ(record.data(1).value(), "x");
}

// The configuration tests' attribute-form records, read as "dataconfig/" + name.
TEST(GameConfig, LoadsTheFourRecordsFromDataconfig) {
    // The records are loaded into a process-wide object. Resetting it first makes sure that 200
    // and 25 come from this load, and the reset at the end keeps them out of later tests.
    config::globalset() = config::globalset_t();
    {
        // The folder, parser and configuration object end with this block, so the checks below
        // show that the loaded values outlive them.
        playertest::RecordFolder records;
        auto configuration = dungeontest::freshInstance<gameconfig>();
        Qar::XMLParser parser;
        EXPECT_EQ(gameconfig::load_xml(parser, "missing.xml"), nullptr);
        EXPECT_NE(gameconfig::load_xml(parser, "corps.xml"), nullptr);
    }
    EXPECT_EQ(config::globalset().maxPackSize.asInt32(), 200);
    EXPECT_EQ(config::globalset().herosoul.fightnum.asInt32(), 25);
    config::globalset() = config::globalset_t();
}

// The clock tells a span with the record's reminder when it has one (627 months, 626 days, 234
// hours, 235 minutes, 236 seconds), filled safely, and with its own text otherwise.
TEST(GameConfig, TheClocksSpansUseTheReminderTextsOfTheRecord) {
    {
        playertest::RecordFolder records;
        auto configuration = dungeontest::freshInstance<gameconfig>();
    }
    auto& strings = config::remindstring().string;
    // The number replaces either placeholder, "%lld" or "%s", while "%n" stays in the output as
    // plain text. 3 × 86400 + 1 seconds give 3 days, and 7201 seconds give 2 hours; the odd second
    // is dropped.
    strings[Qar::VarType(626)].detail = Qar::VarType("%lld天之久");
    strings[Qar::VarType(234)].detail = Qar::VarType("%s 小时 %n");
    GameTime* clock = GameTime::getInstance();
    EXPECT_EQ(clock->getFormatedTime(3 * 86400 + 1), "3天之久");
    EXPECT_EQ(clock->getFormatedTime(7201), "2 小时 %n");
    EXPECT_EQ(clock->getFormatedTime(121), "2分钟");  // 235 is not in the record
    // Once the reminder texts are reset, the same span falls back to the clock's own wording.
    config::remindstring() = config::remindstring_t();
    EXPECT_EQ(clock->getFormatedTime(3 * 86400 + 1), "3天");
}

}  // namespace
