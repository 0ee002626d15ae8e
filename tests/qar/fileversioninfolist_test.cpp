#include "qar/base/fileversioninfolist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "qar/base/bytes.h"
#include "qar/packfixtures.h"

namespace {

using packfixtures::TempDir;
using Qar::FileVersion;
using Qar::FileVersionInfoList;

FileVersion record(const std::string& name, uint8_t flag, uint32_t crc = 0) {
    FileVersion out;
    EXPECT_TRUE(out.setName(name));
    out.updateFlag = flag;
    out.crc32 = crc;
    out.downloadSize = crc + 1;
    out.fileSize = crc + 2;
    return out;
}

std::string listFile(const std::vector<FileVersion>& records, uint32_t count) {
    std::string bytes(4 + records.size() * FileVersion::kSize, '\0');
    Qar::writeU32(reinterpret_cast<uint8_t*>(&bytes[0]), count);
    for (size_t i = 0; i < records.size(); ++i)
        records[i].serialize(reinterpret_cast<uint8_t*>(&bytes[4 + i * FileVersion::kSize]));
    return bytes;
}

// Compares a loaded list with the rows the fixture script wrote for it.
void expectRecords(const FileVersionInfoList& list,
                   const std::vector<std::vector<std::string>>& rows) {
    ASSERT_EQ(list.GetRecords().size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const FileVersion& v = list.GetRecords()[i];
        std::string field = packfixtures::unhex(rows[i][0]);
        EXPECT_EQ(std::string(v.name, FileVersion::kNameSize), field);
        EXPECT_EQ(v.downloadSize, std::stoul(rows[i][1]));
        EXPECT_EQ(v.crc32, std::stoul(rows[i][2]));
        EXPECT_EQ(v.fileSize, std::stoul(rows[i][3]));
        EXPECT_EQ(v.updateFlag, std::stoul(rows[i][4]));
        EXPECT_EQ(v.reserved, std::stoul(rows[i][5]));
        EXPECT_EQ(v.padding[0], std::stoul(rows[i][6]));
        EXPECT_EQ(v.padding[1], std::stoul(rows[i][7]));
    }
}

TEST(FileVersion, RecordLayoutIsLittleEndian144Bytes) {
    FileVersion v = record("a/b.png", 5, 0x11223344);
    v.reserved = 0x66;
    v.padding[0] = 0x77;
    v.padding[1] = 0x88;
    uint8_t bytes[FileVersion::kSize];
    v.serialize(bytes);
    EXPECT_EQ(std::memcmp(bytes, "a/b.png\0", 8), 0);
    EXPECT_EQ(bytes[127], 0);
    const uint8_t tail[] = {0x45, 0x33, 0x22, 0x11, 0x44, 0x33, 0x22, 0x11,
                            0x46, 0x33, 0x22, 0x11, 5,    0x66, 0x77, 0x88};
    EXPECT_EQ(std::memcmp(bytes + 128, tail, sizeof tail), 0);
    FileVersion back = FileVersion::parse(bytes);
    EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0);
}

TEST(FileVersion, NamesThatLeaveTheFolderAreRefused) {
    struct Case {
        const char* name;
        bool safe;
    };
    testing::internal::CaptureStdout();
    for (const Case& c : std::vector<Case>{
             {"ui/a.png", true},
             {"a..b/c", true},
             {"./a", true},
             {"x\\y.txt", true},
             {"..", false},
             {"../a", false},
             {"a/../../b", false},
             {"a\\..\\b", false},
             {"a/..", false},
             {"/etc/passwd", false},
             {"\\share\\x", false},
             {"", false},
         }) {
        FileVersion v;
        ASSERT_TRUE(v.setName(c.name));
        std::string name = "unchanged";
        EXPECT_EQ(v.safeName(name), c.safe) << c.name;
        EXPECT_EQ(name, c.safe ? c.name : "unchanged");
    }
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("[FileVersion::safeName]"), std::string::npos);
    EXPECT_NE(log.find("../a"), std::string::npos);
}

TEST(FileVersionInfoList, ReadsTheListBuiltByThePythonReference) {
    TempDir dir;
    ASSERT_TRUE(packfixtures::makeFixtures(dir.path));
    auto rows = packfixtures::readTable(dir.file("flist_records.txt"));
    FileVersionInfoList list(dir.file("flist.dat"));
    ASSERT_TRUE(list.Load());
    expectRecords(list, rows);
    std::string full = std::string(124, 'x') + ".txt";
    ASSERT_NE(list.GetFileVersionRecord(full), nullptr) << "a full field is cut at its end";
    EXPECT_EQ(list.GetFileVersionRecord(full)->getName().size(), 128u);

    std::string name;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(list.GetFileVersionRecord("ui/a.png")->safeName(name));
    EXPECT_FALSE(list.GetFileVersionRecord("../../etc/passwd")->safeName(name));
    EXPECT_FALSE(list.GetFileVersionRecord("/abs/path")->safeName(name));
    testing::internal::GetCapturedStdout();
}

TEST(FileVersionInfoList, MissingFileIsCreatedAndLoadsEmpty) {
    TempDir dir;
    std::string path = dir.file("flist.dat");
    FileVersionInfoList list(path);
    EXPECT_TRUE(list.Load());
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(packfixtures::fileSize(path), 0u);
}

TEST(FileVersionInfoList, CountZeroLoadsEmpty) {
    TempDir dir;
    std::string path = dir.file("flist.dat");
    packfixtures::writeFile(path, listFile({}, 0));
    FileVersionInfoList list(path);
    EXPECT_TRUE(list.Load());
    EXPECT_TRUE(list.IsEmpty());
}

TEST(FileVersionInfoList, ListShorterThanItsCountReadsZeroFilled) {
    TempDir dir;
    ASSERT_TRUE(packfixtures::makeFixtures(dir.path));
    auto cuts = packfixtures::readTable(dir.file("flist_cuts.txt"));
    ASSERT_FALSE(cuts.empty());
    for (const auto& cut : cuts) {
        SCOPED_TRACE("cut at " + cut[0]);
        FileVersionInfoList list(dir.file("flist_cut_" + cut[0] + ".dat"));
        list.AddFileVersionRecord(record("stale", 0));
        testing::internal::CaptureStdout();
        EXPECT_TRUE(list.Load());
        std::string log = testing::internal::GetCapturedStdout();
        expectRecords(list,
                      packfixtures::readTable(dir.file("flist_cut_" + cut[0] + "_records.txt")));
        EXPECT_NE(log.find("FileVersionInfoList::Load"), std::string::npos) << log;
    }
}

TEST(FileVersionInfoList, CountAboveTheCapIsRefused) {
    TempDir dir;
    std::string path = dir.file("flist.dat");
    std::vector<FileVersion> two = {record("a", 1), record("b", 2)};
    struct Case {
        std::string bytes;
        bool ok;
        size_t records;
        bool logged;
    };
    for (const Case& c : std::vector<Case>{
             {listFile(two, 2), true, 2, false},
             {listFile(two, 1), true, 1, false},  // bytes after the last record are allowed
             {listFile(two, 3), true, 3, true},
             {listFile({}, 1u << 20), true, 1u << 20, true},
             {listFile(two, (1u << 20) + 1), false, 0, true},
             {listFile(two, 0xFFFFFFFF), false, 0, true},
             {std::string("\xff\xff\xff", 3), false, 0, true},  // 0x00FFFFFF with the zero
         }) {
        SCOPED_TRACE(c.bytes.size());
        packfixtures::writeFile(path, c.bytes);
        FileVersionInfoList list(path);
        list.AddFileVersionRecord(record("stale", 0));
        testing::internal::CaptureStdout();
        EXPECT_EQ(list.Load(), c.ok);
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(list.GetRecords().size(), c.records);
        EXPECT_EQ(log.find("FileVersionInfoList::Load") != std::string::npos, c.logged) << log;
    }
    // The records a count asks for beyond the file are zero throughout.
    packfixtures::writeFile(path, listFile(two, 3));
    FileVersionInfoList list(path);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(list.Load());
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(list.GetRecords().size(), 3u);
    EXPECT_EQ(list.GetRecords()[1].getName(), "b");
    uint8_t bytes[FileVersion::kSize];
    list.GetRecords()[2].serialize(bytes);
    EXPECT_EQ(std::count(bytes, bytes + sizeof bytes, 0), long(sizeof bytes));
}

TEST(FileVersionInfoList, SaveWritesCountAndRecordsWithoutShortening) {
    TempDir dir;
    std::string path = dir.file("flist.dat");
    {
        FileVersionInfoList list(path);
        list.AddFileVersionRecord(record("a", 3, 10));
        list.AddFileVersionRecord(record("b", 1, 20));
        list.AddFileVersionRecord(record("c", 2, 30));
        ASSERT_TRUE(list.Save());
        ASSERT_TRUE(list.Load()) << "a list saved since the open loads";
        EXPECT_EQ(list.GetRecords().size(), 3u);
        list.RemoveFileVersionRecord("a");
        list.RemoveFileVersionRecord("absent");
        ASSERT_TRUE(list.Save());
    }
    EXPECT_EQ(packfixtures::fileSize(path), 4 + 3 * 144u) << "the file is not shortened";
    FileVersionInfoList list(path);
    ASSERT_TRUE(list.Load());
    ASSERT_EQ(list.GetRecords().size(), 2u);
    EXPECT_EQ(list.GetRecords()[0].getName(), "b");
    EXPECT_EQ(list.GetRecords()[1].crc32, 30u);
    ASSERT_TRUE(list.Load());
    EXPECT_EQ(list.GetRecords().size(), 2u) << "a second load replaces the list";
}

TEST(FileVersionInfoList, AddingAListedNameReplacesAllButTheLastTwoBytes) {
    TempDir dir;
    FileVersionInfoList list(dir.file("flist.dat"));
    FileVersion old = record("ui/a.png", 1, 5);
    old.padding[0] = 0xAA;
    old.padding[1] = 0xBB;
    list.AddFileVersionRecord(old);
    list.AddFileVersionRecord(record("ui/b.png", 1));
    FileVersion update = record("ui/a.png", 4, 9);
    update.reserved = 0x42;
    list.AddFileVersionRecord(update);
    ASSERT_EQ(list.GetRecords().size(), 2u);
    const FileVersion* v = list.GetFileVersionRecord("ui/a.png");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->crc32, 9u);
    EXPECT_EQ(v->updateFlag, 4);
    EXPECT_EQ(v->reserved, 0x42);
    EXPECT_EQ(v->padding[0], 0xAA);
    EXPECT_EQ(v->padding[1], 0xBB);
    EXPECT_EQ(list.GetFileVersionRecord("ui/a"), nullptr) << "names match exactly";
}

TEST(FileVersionInfoList, SortOrdersByUpdateFlag) {
    TempDir dir;
    FileVersionInfoList list(dir.file("flist.dat"));
    for (auto [name, flag] : std::vector<std::pair<std::string, uint8_t>>{
             {"c", 3}, {"a", 1}, {"z", 0}, {"b", 2}, {"a2", 1}})
        list.AddFileVersionRecord(record(name, flag));
    list.Sort();
    std::vector<uint8_t> flags;
    for (const FileVersion& v : list.GetRecords()) flags.push_back(v.updateFlag);
    EXPECT_EQ(flags, (std::vector<uint8_t>{0, 1, 1, 2, 3}));
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
}

TEST(FileVersionInfoList, UnopenableFileFailsToLoadAndSave) {
    FileVersionInfoList list("/nonexistent-folder-kesra/flist.dat");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(list.Load());
    EXPECT_FALSE(list.Save());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("FileVersionInfoList"),
              std::string::npos);
}

}  // namespace
