/*
 * Exercises the pack file format end to end: writing entries, reading them back whole, in part or
 * raw, and refusing damaged files. Most tests go through put, which builds a matching head and
 * calls packFile, and read, which opens an entry and takes over the resulting stream. The same
 * FilePack class serves both sides, with the second constructor argument choosing writing.
 * Corruption tests start from a good pack, change a few bytes at known offsets and expect the
 * affected entry, or the whole pack, to be refused with a trace on stdout.
 */
#include "qar/base/filepack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <optional>

#include "qar/base/bytes.h"
#include "qar/base/memstream.h"
#include "qar/base/systemutil.h"
#include "qar/packfixtures.h"

namespace {

using packfixtures::TempDir;
using Qar::FilePack;
using Qar::ObjHead;

// Gives the same zlib stream that put stores for this content, so raw and partial reads can be
// compared with it byte for byte.
std::string packed(const std::string& content) {
    std::vector<uint8_t> out;
    EXPECT_TRUE(Qar::SystemUtil::zlibCompress(content.data(), uint32_t(content.size()), out));
    return std::string(out.begin(), out.end());
}

// Writes `content` under `name`, zlib-packed when `kind` is 0.
bool put(FilePack& pack, const std::string& name, const std::string& content,
         uint8_t kind = ObjHead::kStored, ObjHead* written = nullptr) {
    ObjHead head;
    head.setName(name);
    head.compressType = kind;
    head.unpackSize = uint32_t(content.size());
    std::string stored = kind == ObjHead::kZlib ? packed(content) : content;
    head.size = uint32_t(stored.size());
    bool ok = pack.packFile(name, stored.data(), uint32_t(stored.size()), head);
    // Copied after packFile, which fills in the place it chose; tests read the data offset from
    // here.
    if (written != nullptr) *written = head;
    return ok;
}

// The bytes an open gives, or nothing when it fails.
std::optional<std::string> read(FilePack& pack, const std::string& name, bool raw = false,
                                uint32_t start = 0, uint32_t length = FilePack::kToEntryEnd) {
    if (!pack.open(name, raw, start, length)) return std::nullopt;
    // takeCurrent hands the stream over, so it is freed here and the pack no longer holds it.
    std::unique_ptr<Qar::Stream> stream(pack.takeCurrent());
    EXPECT_EQ(stream->position(), 0u);
    return std::string(reinterpret_cast<const char*>(stream->data()), stream->size());
}

// With an odd step the bytes run through all 256 values before repeating, so a range read from the
// wrong place shows. Step 1 makes byte i equal to i for sizes up to 256.
std::string pattern(size_t size, int step = 7) {
    std::string out;
    for (size_t i = 0; i < size; ++i) out.push_back(char((i * step) & 0xFF));
    return out;
}

// Finds two names that share a home slot. The number of slots is finite, so the loop must end:
// once a slot is already taken, emplace inserts nothing and returns the earlier name, which is
// paired with the new one.
std::pair<std::string, std::string> collidingNames() {
    std::map<int, std::string> seen;
    for (int i = 0;; ++i) {
        std::string name = "ui/n" + std::to_string(i) + ".txt";
        auto [it, fresh] = seen.emplace(Qar::StringHash::homeSlot(name), name);
        if (!fresh) return {it->second, name};
    }
}

TEST(FilePack, CompressTypeByExtension) {
    struct Case {
        const char* name;
        uint8_t kind;
    };
    // Only the text after the last dot counts, and case matters: "x.tar.jpg" is stored,
    // "a.png.txt" and "a.PNG" are not. A name without a dot is compared whole, so "png" matches.
    for (const Case& c : std::vector<Case>{
             {"a.png", 9},
             {"b.orvdata", 9},
             {"x.tar.jpg", 9},
             {"ui/a.fo", 9},
             {"s.mp3", 9},
             {"p.jpeg", 9},
             {"t.ccz", 9},
             {"w.webp", 9},
             {"png", 9},
             {"a.PNG", 0},
             {"a.txt", 0},
             {"noext", 0},
             {"a.png.txt", 0},
             {"a.", 0},
             {"", 0},
         })
        EXPECT_EQ(FilePack::getCompressType(c.name), c.kind) << c.name;
}

TEST(FilePack, NewEntryIsEmptyAndStored) {
    ObjHead head;
    uint8_t bytes[ObjHead::kSize];
    head.serialize(bytes);
    // Byte 120 holds the compress type. There 0 means zlib, so an all-zero head would claim packed
    // data; a new head therefore starts at 9, stored.
    for (uint32_t i = 0; i < ObjHead::kSize; ++i)
        EXPECT_EQ(bytes[i], i == 120 ? 9 : 0) << "byte " << i;
}

TEST(FilePack, WrittenPackReadsBackStoredAndCompressedEntries) {
    TempDir dir;
    std::string path = dir.file("a.pack");
    std::string text = std::string(2000, 'x') + "tail";
    std::string image = pattern(100);
    ObjHead zipped;
    {
        FilePack writer(path, true);
        ASSERT_TRUE(put(writer, "ui/a.png", image));
        ASSERT_TRUE(put(writer, "data/t.txt", text, ObjHead::kZlib, &zipped));
    }
    EXPECT_EQ(packfixtures::fileSize(path), FilePack::kDataRegionOffset + 100 + zipped.size)
        << "a fresh pack is the skeleton plus the data written";

    std::string bytes = packfixtures::readFile(path);
    EXPECT_EQ(Qar::readU32(reinterpret_cast<const uint8_t*>(bytes.data())), 198367u);
    EXPECT_EQ(uint8_t(bytes[12]), 1);
    // The u32 at byte 16 is the slot count, the field that SlotCountAbove5000IsRefused changes.
    EXPECT_EQ(Qar::readU32(reinterpret_cast<const uint8_t*>(bytes.data()) + 16), 5000u);

    FilePack reader(path, false);
    ASSERT_TRUE(reader.loadHeader(false));
    EXPECT_TRUE(reader.exists("UI\\A.PNG"));
    EXPECT_FALSE(reader.exists("ui/b.png"));
    EXPECT_EQ(read(reader, "ui/a.png"), image);
    EXPECT_EQ(read(reader, "data\\T.txt"), text);
    EXPECT_EQ(read(reader, "data/t.txt", true), packed(text)) << "raw gives the zlib stream";
    // A cut zlib stream cannot be unpacked on its own, so start and length count packed bytes and
    // the result stays packed.
    EXPECT_EQ(read(reader, "data/t.txt", false, 0, 10), packed(text).substr(0, 10))
        << "a partial open gives packed bytes";
    EXPECT_EQ(read(reader, "missing"), std::nullopt);

    ObjHead head = reader.getFileHeader("data/t.txt");
    EXPECT_EQ(head.size, zipped.size);
    EXPECT_EQ(head.unpackSize, text.size());
    EXPECT_EQ(head.compressType, 0);
    EXPECT_EQ(head.getName(), "data/t.txt");
    // A missing entry gives a head of size 0 rather than an error, so callers have to check the
    // size.
    EXPECT_EQ(reader.getFileHeader("missing").size, 0u);

    std::vector<ObjHead> all;
    reader.getAllfiles(all);
    ASSERT_EQ(all.size(), 2u);
}

TEST(FilePack, OpenRangesAreCutToTheEntry) {
    TempDir dir;
    FilePack pack(dir.file("r.pack"), true);
    std::string data = pattern(100, 1);
    ASSERT_TRUE(put(pack, "r.bin", data));
    struct Case {
        uint32_t start, length;
        std::optional<std::string> expected;
    };
    // The entry has 100 bytes. A length that runs past the end is cut: 10 + 95 = 105 gives bytes
    // 10 to 99. A start at or past the end, or a length of 0, fails instead of giving an empty
    // stream.
    for (const Case& c : std::vector<Case>{
             {10, FilePack::kToEntryEnd, data.substr(10)},
             {10, 95, data.substr(10)},
             {10, 20, data.substr(10, 20)},
             {0, FilePack::kToEntryEnd, data},
             {99, 5, data.substr(99)},
             {100, 1, std::nullopt},
             {5000, FilePack::kToEntryEnd, std::nullopt},
             {0, 0, std::nullopt},
         }) {
        SCOPED_TRACE(testing::Message() << c.start << "+" << c.length);
        EXPECT_EQ(read(pack, "r.bin", false, c.start, c.length), c.expected);
    }
}

TEST(FilePack, OwnedStreamsAreReplacedAndFreed) {
    TempDir dir;
    FilePack pack(dir.file("o.pack"), true);
    ASSERT_TRUE(put(pack, "a", "first"));
    // Nobody takes this stream, so it still belongs to the pack, and the next successful open
    // frees it.
    ASSERT_TRUE(pack.open("a", false, 0, FilePack::kToEntryEnd));
    Qar::Stream* first = pack.getCurrent();
    ASSERT_TRUE(pack.open("a", false, 1, 2));
    EXPECT_NE(pack.getCurrent(), nullptr);
    EXPECT_EQ(pack.getCurrent()->size(), 2u);
    EXPECT_FALSE(pack.open("missing", false, 0, 1));
    EXPECT_NE(pack.getCurrent(), nullptr) << "a failed open keeps the stream";
    (void)first;  // freed by the second open; the sanitizer build catches a leak or reuse
}

TEST(FilePack, EmptyEntryWritesNoData) {
    TempDir dir;
    std::string path = dir.file("e.pack");
    FilePack pack(path, true);
    ObjHead head;
    // Without data the head's size is not compared as it is for other entries; it is written as 0,
    // since a claim of 1234 bytes would point at data that does not exist.
    head.size = 1234;  // any head
    ASSERT_TRUE(pack.packFile("empty", nullptr, 0, head));
    EXPECT_EQ(packfixtures::fileSize(path), FilePack::kDataRegionOffset);
    EXPECT_TRUE(pack.exists("empty"));
    EXPECT_EQ(pack.getFileHeader("empty").size, 0u) << "no bytes claimed that were not written";
    // The empty entry exists by name, but it cannot be opened and the listing leaves it out.
    EXPECT_EQ(read(pack, "empty"), std::nullopt);
    std::vector<ObjHead> all;
    pack.getAllfiles(all);
    EXPECT_TRUE(all.empty());
}

TEST(FilePack, SizeDifferentFromTheHeadIsRefused) {
    TempDir dir;
    FilePack pack(dir.file("s.pack"), true);
    ObjHead head;
    head.size = 3;
    EXPECT_FALSE(pack.packFile("a", "abcd", 4, head));
    EXPECT_FALSE(pack.packFile("a", nullptr, 3, head));
}

TEST(FilePack, RewriteSmallerReusesThePlaceLargerAppends) {
    TempDir dir;
    std::string path = dir.file("w.pack");
    FilePack pack(path, true);
    ObjHead first, smaller, larger;
    ASSERT_TRUE(put(pack, "a", pattern(100), ObjHead::kStored, &first));
    ASSERT_TRUE(put(pack, "b", "other"));
    uint64_t length = packfixtures::fileSize(path);

    // 5 bytes fit in the 100 that "a" held, so the data is written at the old offset and the file
    // keeps its length.
    ASSERT_TRUE(put(pack, "a", "short", ObjHead::kStored, &smaller));
    EXPECT_EQ(smaller.offset, first.offset);
    EXPECT_EQ(packfixtures::fileSize(path), length);

    ASSERT_TRUE(put(pack, "a", pattern(300, 3), ObjHead::kStored, &larger));
    // 300 bytes do not fit, so they go to the end of the file. Offsets in a head count from the
    // data region, hence the subtraction.
    EXPECT_EQ(larger.offset, length - FilePack::kDataRegionOffset);
    EXPECT_EQ(packfixtures::fileSize(path), length + 300);

    FilePack reader(path, false);
    EXPECT_EQ(read(reader, "a"), pattern(300, 3));
    EXPECT_EQ(read(reader, "b"), "other");
    std::string bytes = packfixtures::readFile(path);
    EXPECT_EQ(bytes.substr(FilePack::kDataRegionOffset + first.offset, 5), "short")
        << "the old bytes stay, no longer referenced";
}

TEST(FilePack, SecondWriterKeepsTheEntriesOfTheFirst) {
    // Both names want the same slot, so a second writer that had not read the existing table would
    // put its entry over the first one.
    auto [first, second] = collidingNames();
    TempDir dir;
    std::string path = dir.file("two.pack");
    {
        FilePack writer(path, true);
        ASSERT_TRUE(put(writer, first, "from the first writer"));
        ASSERT_TRUE(put(writer, "other.txt", "kept too", ObjHead::kZlib));
    }
    {
        FilePack writer(path, true);  // knows nothing of the file until it writes
        ASSERT_TRUE(put(writer, second, "from the second writer"));
        ASSERT_TRUE(put(writer, "other.txt", "rewritten", ObjHead::kStored));
    }
    FilePack reader(path, false);
    EXPECT_EQ(read(reader, first), "from the first writer");
    EXPECT_EQ(read(reader, second), "from the second writer");
    EXPECT_EQ(read(reader, "other.txt"), "rewritten");
    std::vector<ObjHead> all;
    reader.getAllfiles(all);
    // Four puts but three names: "other.txt" was found and updated in its slot, even though its
    // compress type changed.
    EXPECT_EQ(all.size(), 3u) << "the rewrite took no second slot";
}

TEST(FilePack, WriterRefusesAFileThatIsNotAPack) {
    TempDir dir;
    // The first text is shorter than the pack's fixed tables. The second is long enough for them,
    // so it can be refused only for what the bytes say.
    for (const std::string& content :
         {std::string("just some text"), std::string(FilePack::kDataRegionOffset + 10, 'z')}) {
        std::string path = dir.file("not.pack");
        packfixtures::writeFile(path, content);
        FilePack pack(path, true);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(put(pack, "a", "data"));
        EXPECT_NE(testing::internal::GetCapturedStdout().find("FilePack::packFile"),
                  std::string::npos);
        EXPECT_EQ(packfixtures::readFile(path), content) << "nothing was overwritten";
    }
}

// Keeps the bytes of a good pack with a stored and a zlib entry. Each test writes a damaged copy
// to the same path and opens a fresh FilePack on it, so no header loaded earlier can hide the
// damage.
class CorruptPack : public testing::Test {
protected:
    void SetUp() override {
        path = dir.file("c.pack");
        FilePack writer(path, true);
        ASSERT_TRUE(put(writer, "stored", pattern(200)));
        ASSERT_TRUE(put(writer, "zipped", std::string(5000, 'q'), ObjHead::kZlib));
        // Read while the writer is still alive, so packFile must have brought its bytes into the
        // file by the time it returns.
        good = packfixtures::readFile(path);
        // zippedEntry works out the entry's position from the home slot. If the names collided,
        // "zipped" would sit in another slot and the patches would hit the wrong entry.
        ASSERT_NE(Qar::StringHash::homeSlot("stored"), Qar::StringHash::homeSlot("zipped"));
        slot = Qar::StringHash::homeSlot("zipped");
    }
    // The good pack with `value` written over the u32 at `at`.
    void patch(uint64_t at, uint32_t value) {
        // Starts from the good bytes each time, so patches made in a loop do not add up.
        std::string bytes = good;
        Qar::writeU32(reinterpret_cast<uint8_t*>(&bytes[at]), value);
        packfixtures::writeFile(path, bytes);
    }
    uint64_t zippedEntry(uint32_t field) const {
        // `field` is a byte offset inside the entry: 108 for the data offset, 112 for the stored
        // size and 116 for the unpacked size.
        return FilePack::kEntryTableOffset + uint64_t(slot) * ObjHead::kSize + field;
    }

    TempDir dir;
    std::string path;
    std::string good;
    int slot = 0;
};

TEST_F(CorruptPack, TruncatedPackIsRefused) {
    testing::internal::CaptureStdout();
    // Every length here ends before the data region, so the fixed tables are incomplete and the
    // whole pack is refused, even when the part holding the wanted entry is present.
    for (size_t length : {size_t(0), size_t(10), size_t(23), size_t(24), size_t(30000),
                          size_t(40024), size_t(FilePack::kDataRegionOffset - 1)}) {
        SCOPED_TRACE(length);
        packfixtures::writeFile(path, good.substr(0, length));
        FilePack reader(path, false);
        EXPECT_FALSE(reader.loadHeader(true));
        EXPECT_FALSE(reader.exists("stored"));
        EXPECT_EQ(read(reader, "stored"), std::nullopt);
        std::vector<ObjHead> all;
        reader.getAllfiles(all);
        EXPECT_TRUE(all.empty());
    }
    // Cut inside the data region: the entry that no longer fits is refused, the other kept.
    packfixtures::writeFile(path, good.substr(0, FilePack::kDataRegionOffset + 150));
    FilePack reader(path, false);
    EXPECT_TRUE(reader.loadHeader(true));
    // "stored" covers data bytes 0 to 199 and the file keeps only 150. The first 10 bytes are
    // there, yet the open fails, because the entry is checked as a whole and not just the range
    // asked for.
    EXPECT_EQ(read(reader, "stored", false, 0, 10), std::nullopt);
    // "zipped" was written after the 200 bytes of "stored", so it begins past the cut.
    EXPECT_EQ(read(reader, "zipped"), std::nullopt);
    std::vector<ObjHead> all;
    reader.getAllfiles(all);
    EXPECT_TRUE(all.empty());
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("FilePack::loadHeader"), std::string::npos);
    EXPECT_NE(log.find("越界"), std::string::npos);
}

TEST_F(CorruptPack, SlotCountAbove5000IsRefused) {
    patch(16, 5001);
    FilePack reader(path, false);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(reader.loadHeader(false));
    EXPECT_EQ(read(reader, "stored"), std::nullopt);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("slotCount=5001"), std::string::npos);
}

TEST_F(CorruptPack, EntryOutsideTheFileIsRefused) {
    // Adding the start of the data region to 0xFFFFFF00 passes 2^32, and so does adding a position
    // to 0xFFFFFFFF; a 32-bit sum would wrap to a small, plausible value. 100000 does not wrap and
    // simply runs past the end of the file.
    for (auto [field, value] : std::vector<std::pair<uint32_t, uint32_t>>{
             {108, 0xFFFFFF00u},  // data offset
             {112, 0xFFFFFFFFu},  // stored size
             {112, 100000u},
         }) {
        SCOPED_TRACE(testing::Message() << field << "=" << value);
        patch(zippedEntry(field), value);
        FilePack reader(path, false);
        testing::internal::CaptureStdout();
        EXPECT_EQ(read(reader, "zipped"), std::nullopt);
        EXPECT_EQ(read(reader, "zipped", true, 0, 1), std::nullopt);
        EXPECT_EQ(reader.getFileHeader("zipped").size, 0u);
        // Only the damaged entry is refused; its neighbour in the same pack still reads.
        EXPECT_EQ(read(reader, "stored"), pattern(200));
        testing::internal::GetCapturedStdout();
    }
}

TEST_F(CorruptPack, WrongOrAbsurdUnpackedSizeIsRefused) {
    // The content is 5000 bytes, so one less and one more must both fail: the unpacked size has to
    // match exactly. The large values must be refused too, the last being one above the limit.
    for (uint32_t unpacked :
         {4999u, 5001u, 0u, 0x7FFFFFFFu, 0xFFFFFFFFu, FilePack::kMaxUnpackedSize + 1}) {
        SCOPED_TRACE(unpacked);
        patch(zippedEntry(116), unpacked);
        FilePack reader(path, false);
        testing::internal::CaptureStdout();
        EXPECT_EQ(read(reader, "zipped"), std::nullopt);
        EXPECT_FALSE(testing::internal::GetCapturedStdout().empty());
        // A raw open does not unpack, so the wrong unpacked size plays no part in it.
        EXPECT_TRUE(read(reader, "zipped", true).has_value()) << "raw bytes are still there";
    }
}

TEST_F(CorruptPack, BrokenZlibStreamIsRefused) {
    std::string bytes = good;
    ObjHead head = FilePack(path, false).getFileHeader("zipped");
    // The offset of 2 skips the two-byte zlib header and changes the first deflate byte, which
    // holds the block type.
    bytes[FilePack::kDataRegionOffset + head.offset + 2] ^= 0x55;
    packfixtures::writeFile(path, bytes);
    FilePack reader(path, false);
    testing::internal::CaptureStdout();
    EXPECT_EQ(read(reader, "zipped"), std::nullopt);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("解压失败"), std::string::npos);
}

TEST(FilePack, MemoryCopyServesReadsAfterTheSourceIsGone) {
    TempDir dir;
    std::string path = dir.file("m.pack");
    {
        FilePack writer(path, true);
        ASSERT_TRUE(put(writer, "a.txt", "in memory", ObjHead::kZlib));
    }
    FilePack fromBytes("nowhere.pack", false);
    {
        std::string bytes = packfixtures::readFile(path);
        // cache has to copy the bytes, since the string is destroyed at the end of this block.
        ASSERT_TRUE(fromBytes.cache(bytes.data(), uint32_t(bytes.size())));
    }
    EXPECT_EQ(read(fromBytes, "a.txt"), "in memory");

    FilePack fromFile(path, false);
    // Null with length 0 makes the pack load its own file into memory instead of bytes from the
    // caller.
    ASSERT_TRUE(fromFile.cache(nullptr, 0));
    std::remove(path.c_str());
    EXPECT_EQ(read(fromFile, "a.txt"), "in memory");
    fromFile.unCache();
    // Without the memory copy the pack falls back on its file, which was deleted above.
    EXPECT_EQ(read(fromFile, "a.txt"), std::nullopt);
}

TEST(FilePack, ReadsThePackBuiltByThePythonReference) {
    TempDir dir;
    ASSERT_TRUE(packfixtures::makeFixtures(dir.path));
    // Each row holds the name in hex, the compress type and the unpacked content in hex.
    auto rows = packfixtures::readTable(dir.file("pack_entries.txt"));
    ASSERT_EQ(rows.size(), 6u);
    FilePack pack(dir.file("fixture.pack"), false);
    ASSERT_TRUE(pack.loadHeader(false));
    for (const auto& row : rows) {
        std::string name = packfixtures::unhex(row[0]);
        SCOPED_TRACE(name);
        EXPECT_EQ(read(pack, name), packfixtures::unhex(row[2]));
        EXPECT_EQ(pack.getFileHeader(name).compressType, std::stoi(row[1]));
    }

    std::vector<ObjHead> all;
    pack.getAllfiles(all);
    // FilePack lists all six entries, "../evil.txt" included; telling which names may be used is
    // left to safeName, called on each head below.
    ASSERT_EQ(all.size(), 6u);
    std::map<std::string, bool> safe;
    testing::internal::CaptureStdout();
    for (const ObjHead& head : all) {
        std::string name;
        safe[head.getName()] = head.safeName(name);
    }
    std::string log = testing::internal::GetCapturedStdout();
    // 60 letters and ".txt" make 64 characters, which fill the name field and leave no room for a
    // terminator, so reading the name must stop at the field's end.
    std::string longName = std::string(60, 'L') + ".txt";
    // Counted before the lookup, because operator[] on the map would add a missing name with the
    // value false.
    ASSERT_EQ(safe.count(longName), 1u) << "a name filling the field is cut at its end";
    EXPECT_TRUE(safe[longName]);
    EXPECT_TRUE(safe["ui/hello.txt"]);
    EXPECT_FALSE(safe["../evil.txt"]);
    EXPECT_NE(log.find("ObjHead::safeName"), std::string::npos);
}

}  // namespace
