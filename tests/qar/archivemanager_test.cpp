/*
 * Drives the archive layer from the manager's registry of factories down to the bytes an opened
 * entry gives back. A typical test writes a pack into a temporary folder, registers the pack
 * factories with init, loads an archive by name, type, group and folder, and reads its entries
 * through text. The manager keeps the archives it hands out, so the tests never delete them, while
 * an opened stream belongs to the caller. Failures are traced on stdout, which is why it is
 * captured around the calls that are meant to fail.
 */
#include "qar/base/archivemanager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "qar/base/filesystemarchive.h"
#include "qar/base/memstream.h"
#include "qar/base/qarpackarchive.h"
#include "qar/base/qarpackmemoryarchive.h"
#include "qar/base/systemutil.h"
#include "qar/packfixtures.h"

namespace {

using packfixtures::TempDir;
using Qar::Archive;
using Qar::ArchiveManager;
using Qar::ObjHead;

// Takes ownership of the stream and frees it on return, so an open can be written straight into an
// expectation. A failed open becomes the text "<null>" and shows up as a plain mismatch.
std::string text(Qar::Stream* stream) {
    std::unique_ptr<Qar::Stream> owned(stream);
    if (owned == nullptr) return "<null>";
    return std::string(reinterpret_cast<const char*>(owned->data()), owned->size());
}

// A pack "res.pack" in `dir` with a stored and a zlib entry; returns the zlib entry's size.
uint32_t writePack(const std::string& dir) {
    Qar::FilePack pack(dir + "/res.pack", true);
    ObjHead stored;
    stored.setName("ui/a.txt");
    // packFile refuses data whose length differs from the head's size, so the two have to be set
    // together.
    stored.size = 5;
    EXPECT_TRUE(pack.packFile("ui/a.txt", "hello", 5, stored));
    // 3000 equal characters shrink a lot, so the packed and unpacked sizes cannot be confused when
    // getSize is checked.
    std::string content(3000, 'z');
    std::vector<uint8_t> packed;
    EXPECT_TRUE(Qar::SystemUtil::zlibCompress(content.data(), 3000, packed));
    ObjHead zipped;
    zipped.setName("ui/z.txt");
    zipped.compressType = ObjHead::kZlib;
    zipped.size = uint32_t(packed.size());
    zipped.unpackSize = 3000;
    EXPECT_TRUE(pack.packFile("ui/z.txt", packed.data(), zipped.size, zipped));
    return zipped.size;
}

TEST(ArchiveManager, InitRegistersThePackKindsOnly) {
    ArchiveManager manager;
    EXPECT_TRUE(manager.init());
    TempDir dir;
    // No such file exists in the fresh folder: load still returns an archive, because the pack
    // itself may turn up later.
    EXPECT_NE(manager.load("a.pack", "QarPack", "g", dir.path), nullptr);
    EXPECT_NE(manager.load("m.pack", "QarMemoryPack", "g", dir.path), nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(manager.load("x", "FileSystem", "g", dir.path), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find(
                  "Cannot find an archive factory!!! type=FileSystem"),
              std::string::npos);
}

TEST(ArchiveManager, FactoryOfATakenTypeIsRefused) {
    ArchiveManager manager;
    manager.init();
    // A refused factory stays with the caller, hence the unique_ptr. An accepted one passes to the
    // manager, so the next one is given as a bare new; owning it here as well would free it twice.
    auto extra = std::make_unique<Qar::QarPackArchiveFactory>();
    EXPECT_FALSE(manager.addArchiveFactory(extra.get()));
    EXPECT_TRUE(manager.addArchiveFactory(new Qar::FileSystemArchiveFactory()));
    Archive* shell = manager.load("shell", "FileSystem", "g", "/tmp");
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->open("x", false), nullptr);
    EXPECT_FALSE(shell->exists("x"));
    EXPECT_TRUE(shell->isReadOnly());
    // The list starts with an entry to show that findFiles neither adds to it nor clears it.
    std::vector<std::string> found = {"kept"};
    static_cast<Qar::FileSystemArchive*>(shell)->findFiles("*", found);
    EXPECT_EQ(found, std::vector<std::string>{"kept"});
}

TEST(ArchiveManager, SameKeyGivesTheSameArchiveAndGroupsKeepApart) {
    TempDir dir;
    writePack(dir.path);
    ArchiveManager manager;
    manager.init();
    Archive* first = manager.load("res.pack", "QarPack", "ui", dir.path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager.load("res.pack", "QarPack", "ui", dir.path), first);
    Archive* other = manager.load("res.pack", "QarPack", "sound", dir.path);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    EXPECT_EQ(first->getGroup(), "ui");
    EXPECT_EQ(first->getName(), "res.pack");
    EXPECT_EQ(first->getType(), "QarPack");
    EXPECT_EQ(text(first->open("ui/a.txt", false)), "hello");
    EXPECT_EQ(text(other->open("ui/a.txt", false)), "hello");

    // Unloading by pointer and then loading the same key must work again. The new pointer is not
    // compared with the old one, since the allocator may reuse the address.
    manager.unload(other);
    Archive* again = manager.load("res.pack", "QarPack", "sound", dir.path);
    ASSERT_NE(again, nullptr);
    // The key is the group, an underscore and the name, so "ui" and "res.pack" give "ui_res.pack".
    // An unknown key is ignored.
    manager.unload("ui_res.pack");
    manager.unload("no_such_key");
    manager.clean();
    EXPECT_EQ(manager.load("res.pack", "QarPack", "ui", dir.path), nullptr)
        << "clean drops the factories too";
}

TEST(QarPackArchive, ServesTheEntriesOfItsPack) {
    TempDir dir;
    uint32_t zippedSize = writePack(dir.path);
    ArchiveManager manager;
    manager.init();
    // The cast also checks that the factory registered for "QarPack" built the concrete class; a
    // wrong type would give null.
    auto* archive =
        dynamic_cast<Qar::QarPackArchive*>(manager.load("res.pack", "QarPack", "g", dir.path));
    ASSERT_NE(archive, nullptr);
    EXPECT_TRUE(archive->exists("UI\\A.TXT"));
    EXPECT_FALSE(archive->exists("ui/b.txt"));
    EXPECT_EQ(text(archive->open("ui/z.txt", true)), std::string(3000, 'z'))
        << "zlib entries always come back unpacked";
    EXPECT_EQ(text(archive->open("ui/a.txt", 1, 3)), "ell");
    EXPECT_EQ(archive->open("ui/b.txt", false), nullptr);
    EXPECT_EQ(archive->getSize("ui/z.txt"), zippedSize) << "the packed size";
    EXPECT_EQ(archive->getSize("ui/b.txt"), 0u);
    // Creating an entry by name alone is refused; only the overload that brings data and a
    // matching head, used below, adds one.
    EXPECT_FALSE(archive->create("new"));

    ObjHead head;
    head.setName("new.txt");
    head.size = 3;
    EXPECT_TRUE(archive->create("new.txt", "new", 3, head));
    EXPECT_EQ(text(archive->open("new.txt", false)), "new");

    std::vector<std::string> names;
    archive->getAllfiles(names);
    // Sorted first, so that the comparison does not depend on the order in which the pack lists
    // its entries.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"new.txt", "ui/a.txt", "ui/z.txt"}));
}

TEST(QarPackArchive, OpensBetweenBeginAndEndReadFromMemory) {
    TempDir dir;
    writePack(dir.path);
    ArchiveManager manager;
    manager.init();
    Archive* archive = manager.load("res.pack", "QarPack", "g", dir.path);
    ASSERT_NE(archive, nullptr);
    archive->beginOpen();
    // With the file gone, the next open can only succeed from the copy that beginOpen took; after
    // endOpen the same open has nothing left to read.
    std::remove((dir.path + "/res.pack").c_str());
    EXPECT_EQ(text(archive->open("ui/a.txt", false)), "hello");
    archive->endOpen();
    testing::internal::CaptureStdout();
    EXPECT_EQ(archive->open("ui/a.txt", false), nullptr);
    testing::internal::GetCapturedStdout();
}

TEST(QarPackArchive, MissingPackLoadsLaterOnOpen) {
    TempDir dir;
    ArchiveManager manager;
    manager.init();
    testing::internal::CaptureStdout();
    Archive* archive = manager.load("res.pack", "QarPack", "g", dir.path);
    testing::internal::GetCapturedStdout();
    ASSERT_NE(archive, nullptr);
    // The pack appears only after load has failed to find it, so the open below succeeds only if
    // the archive tries the file again.
    writePack(dir.path);
    EXPECT_EQ(text(archive->open("ui/a.txt", false)), "hello");
}

TEST(QarPackMemoryArchive, KeepsWorkingAfterTheBufferIsFreed) {
    TempDir dir;
    writePack(dir.path);
    ArchiveManager manager;
    manager.init();
    auto* archive = dynamic_cast<Qar::QarPackMemoryArchive*>(
        manager.load("res.pack", "QarMemoryPack", "mem", "/nowhere"));
    ASSERT_NE(archive, nullptr);
    {
        std::string bytes = packfixtures::readFile(dir.path + "/res.pack");
        ASSERT_TRUE(archive->load(bytes.data(), uint32_t(bytes.size())));
        // Overwriting the buffer before it is freed makes an archive that kept a pointer into it
        // fail plainly, instead of passing on leftover bytes.
        bytes.assign(bytes.size(), '\0');
    }
    std::remove((dir.path + "/res.pack").c_str());
    archive->beginOpen();
    archive->endOpen();  // the memory copy is the pack itself: kept
    EXPECT_EQ(text(archive->open("ui/a.txt", false)), "hello");
    EXPECT_EQ(text(archive->open("ui/z.txt", false)), std::string(3000, 'z'));
    EXPECT_TRUE(archive->exists("ui/z.txt"));
}

TEST(QarPackArchive, ListingLeavesOutNamesThatLeaveTheFolder) {
    TempDir dir;
    ASSERT_TRUE(packfixtures::makeFixtures(dir.path));
    ArchiveManager manager;
    manager.init();
    Archive* archive = manager.load("fixture.pack", "QarPack", "g", dir.path);
    ASSERT_NE(archive, nullptr);
    std::vector<std::string> names;
    testing::internal::CaptureStdout();
    archive->getAllfiles(names);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("../evil.txt"), std::string::npos);
    // The fixture pack holds six entries; leaving out "../evil.txt" makes five.
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "../evil.txt"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "ui/hello.txt"), 1);
}

// Makes archives that name a type no factory has.
class StrayFactory : public Qar::ArchiveFactory {
public:
    // Returns a reference, so the string is static and outlives the call.
    const std::string& getType() const override {
        static const std::string type = "Stray";
        return type;
    }
    Archive* createInstance(const std::string& name) override {
        // The archive calls itself "Gone" although it was made by the "Stray" factory. The manager
        // finds the factory by the requested type on load but by the archive's own type on unload,
        // so only the unload fails.
        return new Qar::FileSystemArchive(name, "Gone");
    }
    void destroyInstance(Archive* archive) override { delete archive; }
};

TEST(ArchiveManager, ArchiveWithoutFactoryIsTracedAndKept) {
    ArchiveManager manager;
    manager.addArchiveFactory(new StrayFactory());
    Archive* stray = manager.load("s", "Stray", "g", "");
    ASSERT_NE(stray, nullptr);
    testing::internal::CaptureStdout();
    manager.unload("g_s");
    EXPECT_NE(
        testing::internal::GetCapturedStdout().find("Cannot find an archive factory!!! type=Gone"),
        std::string::npos);
    // The same pointer comes back, so the failed unload left the archive under its key and did not
    // destroy it.
    EXPECT_EQ(manager.load("s", "Stray", "g", ""), stray) << "left in place";
    testing::internal::CaptureStdout();
    manager.clean();  // still destroyed, so nothing leaks
    testing::internal::GetCapturedStdout();
}

}  // namespace
