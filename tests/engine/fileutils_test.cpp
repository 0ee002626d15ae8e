/*
 * Checks how file names are resolved against an ordered list of search paths, and how files and
 * folders are read, created and removed on disk. The lookup tests share a fixture that puts the
 * same file name into a packaged and a download folder with different contents, so the bytes read
 * tell which folder won. The remaining tests work in a temporary folder of their own.
 */
#include "engine/io/fileutils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace {

using engine::FileUtils;

void writeFile(const std::string& path, const std::string& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before a test reads them.
    std::ofstream(path, std::ios::binary) << bytes;
}

bool exists(const std::string& path) {
    struct stat info;
    // lstat looks at the entry itself and does not follow a symbolic link, so a link counts as
    // present even if its target is gone.
    return lstat(path.c_str(), &info) == 0;
}

std::string asText(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A packaged resource folder and a download folder, as the resource updater lays them out.
class FileUtilsLookup : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.ok());
        packaged_ = folder_.path() + "assets/";
        downloads_ = folder_.path() + "writable/KESRA_resources/";
        ASSERT_TRUE(FileUtils::createDirectories(packaged_ + "config"));
        ASSERT_TRUE(FileUtils::createDirectories(downloads_ + "config"));
        writeFile(packaged_ + "config/zonelist.xml", "packaged");
        writeFile(packaged_ + "config/qar.xml", "packaged qar");
        writeFile(downloads_ + "config/zonelist.xml", "downloaded");
        // Only the resource root is set here; the download folder is not searched until a test
        // adds it.
        files_.setResourceRoot(packaged_);
    }

    testsupport::TempFolder folder_;
    std::string packaged_;
    std::string downloads_;
    FileUtils files_;
};

TEST_F(FileUtilsLookup, ADownloadedFileHidesThePackagedOneOnlyOnceItsFolderComesFirst) {
    std::vector<uint8_t> data;
    ASSERT_TRUE(files_.getFileData("config/zonelist.xml", data));
    EXPECT_EQ(asText(data), "packaged");

    files_.insertSearchPathFirst(downloads_);
    // The empty entry stands for the resource root itself. It stays behind the new folder and
    // serves as the fallback.
    EXPECT_EQ(files_.getSearchPaths(), (std::vector<std::string>{downloads_, ""}));
    ASSERT_TRUE(files_.getFileData("config/zonelist.xml", data));
    EXPECT_EQ(asText(data), "downloaded");
    EXPECT_EQ(files_.fullPathForFilename("config/zonelist.xml"),
              downloads_ + "config/zonelist.xml");
    // A file that was not downloaded still comes from the package.
    ASSERT_TRUE(files_.getFileData("config/qar.xml", data));
    EXPECT_EQ(asText(data), "packaged qar");
}

TEST_F(FileUtilsLookup, RelativeSearchPathsLieBelowTheResourceRootAndGetATrailingSlash) {
    files_.setSearchPaths({"config", ""});
    EXPECT_EQ(files_.getSearchPaths(), (std::vector<std::string>{"config/", ""}));
    EXPECT_EQ(files_.fullPathForFilename("qar.xml"), packaged_ + "config/qar.xml");
    EXPECT_TRUE(files_.isFileExist("config/qar.xml"));
}

TEST_F(FileUtilsLookup, MissingFilesFoldersAndEmptyNamesAreNotFound) {
    // The vector starts filled so that the test can see a failed read empty it and leave no stale
    // bytes behind.
    std::vector<uint8_t> data = {1, 2, 3};
    EXPECT_FALSE(files_.getFileData("config/none.xml", data));
    EXPECT_TRUE(data.empty());
    // A folder exists under this name, but only files are resolved; an empty result means not
    // found.
    EXPECT_EQ(files_.fullPathForFilename("config"), "");
    EXPECT_EQ(files_.fullPathForFilename(""), "");
    EXPECT_FALSE(files_.isFileExist("config/none.xml"));
    // Without the empty entry the resource root is not searched either, so even a packaged file is
    // not found.
    files_.setSearchPaths({});
    EXPECT_FALSE(files_.isFileExist("config/qar.xml"));
}

TEST_F(FileUtilsLookup, AnAbsoluteNameStandsForItself) {
    // With no search paths left, an absolute name can only resolve by itself.
    files_.setSearchPaths({});
    std::string path = packaged_ + "config/qar.xml";
    EXPECT_EQ(files_.fullPathForFilename(path), path);
    EXPECT_EQ(files_.fullPathForFilename(packaged_ + "config/none"), "");
}

TEST_F(FileUtilsLookup, WholeFilesAreReadByteForByte) {
    std::string bytes;
    // Since 7 is odd, i * 7 taken modulo 256 runs through all 256 byte values, including zero and
    // line ends, which a read in text mode or as a C string could damage.
    for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i * 7);
    writeFile(packaged_ + "blob.bin", bytes);
    writeFile(packaged_ + "empty.bin", "");
    std::vector<uint8_t> data;
    ASSERT_TRUE(files_.getFileData("blob.bin", data));
    EXPECT_EQ(asText(data), bytes);
    // An empty file is a successful read with no bytes, unlike a missing file, which answers
    // false.
    ASSERT_TRUE(files_.getFileData("empty.bin", data));
    EXPECT_TRUE(data.empty());
}

TEST_F(FileUtilsLookup, SearchPathsChangeWhileAnotherThreadResolves) {
    std::thread reader([&] {
        for (int i = 0; i < 2000; ++i) {
            std::string found = files_.fullPathForFilename("config/zonelist.xml");
            // Both lists used below contain the empty entry, so the name resolves at any moment.
            // An empty or mixed path would mean the reader saw a list in the middle of a change.
            EXPECT_TRUE(found == packaged_ + "config/zonelist.xml" ||
                        found == downloads_ + "config/zonelist.xml")
                << found;
        }
    });
    for (int i = 0; i < 2000; ++i) {
        if (i % 2) {
            files_.setSearchPaths({""});
        } else {
            files_.setSearchPaths({downloads_, ""});
        }
    }
    // The thread uses the fixture's members by reference, so it must finish before they are
    // destroyed.
    reader.join();
}

TEST(FileUtils, TheWritablePathEndsInASlashAndIsCreated) {
    testsupport::TempFolder folder;
    FileUtils files;
    files.setWritablePath(folder.path() + "data/writable");
    EXPECT_EQ(files.getWritablePath(), folder.path() + "data/writable/");
    EXPECT_TRUE(FileUtils::isDirectoryExist(folder.path() + "data/writable"));
    // An object whose writable path was never set still answers a path that is not empty and ends
    // in a slash.
    EXPECT_EQ(FileUtils().getWritablePath().back(), '/');
}

TEST(FileUtils, CreateDirectoriesMakesEveryMissingParent) {
    testsupport::TempFolder folder;
    std::string deep = folder.path() + "a/b/c/";
    EXPECT_TRUE(FileUtils::createDirectories(deep));
    EXPECT_TRUE(FileUtils::isDirectoryExist(deep));
    EXPECT_TRUE(FileUtils::createDirectories(deep)) << "an existing folder is fine";
    writeFile(folder.path() + "file", "x");
    // "file" is a regular file, so no folder can be made below it.
    EXPECT_FALSE(FileUtils::createDirectories(folder.path() + "file/below"));
    EXPECT_FALSE(FileUtils::createDirectories(""));
}

TEST(FileUtils, RemoveDirectoryTreeDeletesEverythingBelowButNotWhatALinkPointsTo) {
    testsupport::TempFolder folder;
    std::string tree = folder.path() + "KESRA_resources";
    std::string outside = folder.path() + "outside";
    ASSERT_TRUE(FileUtils::createDirectories(tree + "/uis/deeper"));
    ASSERT_TRUE(FileUtils::createDirectories(outside));
    writeFile(tree + "/flist.dat", "list");
    writeFile(tree + "/uis/a.xml", "a");
    writeFile(tree + "/uis/deeper/b.xml", "b");
    writeFile(outside + "/keep", "keep");
    // The link sits inside the tree and points to a folder outside. Removal must delete the link
    // without entering its target, which the "keep" file proves.
    ASSERT_EQ(symlink(outside.c_str(), (tree + "/link").c_str()), 0);

    EXPECT_TRUE(FileUtils::removeDirectoryTree(tree));
    EXPECT_FALSE(exists(tree));
    EXPECT_TRUE(exists(outside + "/keep"));
    EXPECT_FALSE(FileUtils::removeDirectoryTree(tree)) << "nothing left to remove";
}

TEST(FileUtils, RemoveFileDeletesFilesOnly) {
    testsupport::TempFolder folder;
    std::string file = folder.path() + "config_qar.xml";
    writeFile(file, "x");
    EXPECT_TRUE(FileUtils::removeFile(file));
    EXPECT_FALSE(exists(file));
    EXPECT_FALSE(FileUtils::removeFile(file));
    // A folder is refused here and must still exist afterwards.
    EXPECT_FALSE(FileUtils::removeFile(folder.path()));
    EXPECT_TRUE(FileUtils::isDirectoryExist(folder.path()));
}

}  // namespace
