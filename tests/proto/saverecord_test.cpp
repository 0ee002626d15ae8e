// The local save file of a zone: read back whole, or not at all.
#include "proto/saverecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "wirebytes.h"

namespace {

class SaveRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/kesra_save_XXXXXX";
        // mkdtemp creates the directory and writes the chosen name over the X's in place, so it
        // needs a writable array, and dir_ can be set only after the call.
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
    }
    void TearDown() override { std::system(("rm -rf " + dir_).c_str()); }

    std::string path(int zone) const { return dir_ + "/" + SaveRecord::fileName(zone); }

    // Puts raw bytes in the file without going through SaveRecord, so that read is tested apart
    // from write and can be given contents that write refuses.
    static void writeFile(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    static Proto::Serialize knownRecord() {
        Proto::Serialize record;
        msg::heroinfo* hero = record.add_cardobj();
        hero->set_dwbaseid(9003);
        hero->set_qwthisid(100000000);
        hero->set_level(1);
        record.add_battlecardid(100000000);
        Proto::MainUserData* main = record.mutable_maindata();
        main->set_name("\xE5\x86\x9B");
        main->set_level(12);
        main->set_money(5000);
        record.mutable_battleinfo()->add_dropcard(77);
        Proto::embattleInfo* place = record.add_embattles();
        place->set_pos(1);
        place->set_thisid(100000000);
        return record;
    }

    // A record read before, so that a failed read shows what it does to earlier contents.
    static Proto::Serialize earlier() {
        Proto::Serialize record;
        record.mutable_maindata()->set_name("earlier");
        return record;
    }

    std::string dir_;
};

TEST_F(SaveRecordTest, FileNameCarriesTheZone) {
    EXPECT_EQ(SaveRecord::fileName(12), "zone_12.dat");
    EXPECT_EQ(SaveRecord::fileName(0), "zone_0.dat");
}

TEST_F(SaveRecordTest, FileWrittenWithAKnownRecordReadsBackEqual) {
    writeFile(path(12), wirebytes::serialized(knownRecord()));
    Proto::Serialize record = earlier();
    ASSERT_TRUE(SaveRecord::read(path(12), record));
    EXPECT_EQ(record.SerializeAsString(), knownRecord().SerializeAsString());
    EXPECT_TRUE(record.has_battleinfo());
    EXPECT_EQ(record.cardobj(0).dwbaseid(), 9003u);
    EXPECT_EQ(record.maindata().name(), "\xE5\x86\x9B");
}

TEST_F(SaveRecordTest, WriteThenReadRoundTrip) {
    ASSERT_TRUE(SaveRecord::write(path(3), knownRecord()));
    Proto::Serialize record;
    ASSERT_TRUE(SaveRecord::read(path(3), record));
    EXPECT_EQ(record.SerializeAsString(), knownRecord().SerializeAsString());
    // A record that could not be read back is not written, and the file stays as it was.
    EXPECT_FALSE(SaveRecord::write(path(3), Proto::Serialize()));
    ASSERT_TRUE(SaveRecord::read(path(3), record));
    EXPECT_EQ(record.maindata().level(), 12u);
}

// A missing file is told apart from a broken one: here the caller's record survives the failed
// read, while a broken file wipes it.
TEST_F(SaveRecordTest, MissingFileLeavesTheRecordAsItWas) {
    Proto::Serialize record = earlier();
    EXPECT_FALSE(SaveRecord::read(path(99), record));
    EXPECT_EQ(record.maindata().name(), "earlier");
}

// Whatever breaks the file, the record ends empty rather than holding what was read before
// the break.
TEST_F(SaveRecordTest, BrokenFileLeavesTheRecordEmpty) {
    const std::string whole = wirebytes::serialized(knownRecord());
    Proto::Serialize withoutMain = knownRecord();
    // maindata is required, so from here on only the Partial form of serializing yields this
    // record's bytes; the checked form rejects an uninitialized message.
    withoutMain.clear_maindata();
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The empty file, the cut at 12 and the record without maindata are well-formed as far as they
    // go and fail only because maindata is absent. The lone hero fills exactly 12 bytes: 2 for tag
    // and length, 3 for dwbaseid 9003, 5 for qwthisid 100000000 and 2 for level 1. The one-byte
    // cut and the FF run break the parse itself, the latter being a varint that never ends.
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"truncated in the last field", whole.substr(0, whole.size() - 1)},
        {"truncated after the heroes", whole.substr(0, 12)},
        {"without maindata", withoutMain.SerializePartialAsString()},
        {"not a record", "\xFF\xFF\xFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path(5), c.bytes);
        Proto::Serialize record = earlier();
        EXPECT_FALSE(SaveRecord::read(path(5), record));
        // A byte size of 0 proves that no field is left set, unknown ones included, which the two
        // checks below could not show alone.
        EXPECT_EQ(record.ByteSizeLong(), 0u);
        EXPECT_EQ(record.cardobj_size(), 0);
        EXPECT_FALSE(record.has_maindata());
    }
}

}  // namespace
