#include "app/resourceupdater.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/globlesession.h"
#include "engine/io/fileutils.h"
#include "nak2000/nak_httpdownload.h"
#include "support/http_peer.h"
#include "support/temp_folder.h"
#include "update_test_support.h"

namespace fs = std::filesystem;

namespace {

using updatetest::filesUnder;
using updatetest::readFile;

class ResourceUpdaterTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.ok());
        ASSERT_TRUE(temp.ok());
        folders = std::make_unique<updatetest::UpdateFolders>(temp.path());
        packaged = folders->packaged;
        download = folders->download;
        expected = folders->expected;
    }
    void TearDown() override {}

    void makeFixture(const std::string& version, const std::string& kind) {
        ASSERT_TRUE(updatetest::makeUpdateFixture(peer.root(), packaged, expected, version, kind));
    }

    // An updater talking to the loopback server, its reports recorded.
    std::unique_ptr<ResourceUpdater> makeUpdater() {
        auto updater = std::make_unique<ResourceUpdater>(download);
        updater->setTimeoutMs(5000);
        updater->setReport([this](int code, const std::string& text) {
            reports.push_back(std::to_string(code) + text);
        });
        updater->setUrls(peer.url("/files/res"), peer.url("/files/zonelist.xml"),
                         peer.url("/files/version.html"));
        return updater;
    }

    std::vector<std::string> pendingNames(const ResourceUpdater& updater) {
        std::vector<std::string> names;
        for (const auto& record : updater.pending()) names.push_back(record.getName());
        return names;
    }

    testsupport::HttpPeer peer;
    testsupport::TempFolder temp;
    std::unique_ptr<updatetest::UpdateFolders> folders;
    std::string packaged, download, expected;
    std::vector<std::string> reports;
};

TEST_F(ResourceUpdaterTest, VersionCheckComparesServerWithCachedAndBase) {
    makeFixture("7", "normal");
    auto updater = makeUpdater();
    struct Case {
        const char* cached;
        const char* base;
        bool stale, needed;
    } cases[] = {
        {"7", "7", false, false},  // same as the cached version
        {"6", "6", true, true},    // a new version
        {"6", "7", true, false},   // new to the cache, but the packaged one
    };
    for (const Case& c : cases) {
        bool failed = true, stale = false, needed = false;
        updater->checkVersion(c.cached, c.base, failed, stale, needed);
        EXPECT_FALSE(failed) << c.cached;
        EXPECT_EQ(stale, c.stale) << c.cached;
        EXPECT_EQ(needed, c.needed) << c.cached;
        EXPECT_EQ(updater->serverVersion(), "7");
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(ResourceUpdaterTest, VersionCheckFailureIsReportedOnce) {
    auto updater = makeUpdater();
    updater->setUrls(peer.url("/files/res"), "", peer.url("/status/500"));
    for (int i = 0; i < 2; ++i) {
        bool failed = false, stale = true, needed = true;
        updater->checkVersion("1", "1", failed, stale, needed);
        EXPECT_TRUE(failed);
        EXPECT_FALSE(stale);
        EXPECT_FALSE(needed);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "200&versionHtmlUrl=" + peer.url("/status/500"));
}

TEST_F(ResourceUpdaterTest, ChangedNewAndCorruptFilesAgainstTheList) {
    makeFixture("7", "normal");
    auto updater = makeUpdater();
    bool failed, stale, needed;
    updater->checkVersion("", "", failed, stale, needed);
    ASSERT_FALSE(failed);
    ASSERT_TRUE(updater->loadVersionFile());
    EXPECT_NE(peer.requests().find("GET /files/res/flist.dat7\n"), std::string::npos);

    double total = updater->checkNeedUpdateFiles();
    EXPECT_EQ(updater->filesListed(), 5u);
    EXPECT_EQ(updater->filesChecked(), 5u);
    std::vector<std::string> want = {"ui/changed.xml", "ui/a.xml", "img/b.png", "ui/broken.xml"};
    EXPECT_EQ(pendingNames(*updater), want);
    double sizes = 0;
    for (const auto& record : updater->pending()) sizes += record.downloadSize;
    EXPECT_DOUBLE_EQ(total, sizes * 3);

    updater->createAllResFileDir();
    EXPECT_TRUE(fs::is_directory(download + "ui"));
    EXPECT_TRUE(fs::is_directory(download + "img"));

    for (int i = 0; i < 3; ++i) EXPECT_EQ(updater->loadAssets(), ResourceUpdater::Step::kStored);
    // The corrupt body is refused, reported once and stays first in the list.
    EXPECT_EQ(updater->loadAssets(), ResourceUpdater::Step::kFailed);
    EXPECT_EQ(updater->loadAssets(), ResourceUpdater::Step::kFailed);
    EXPECT_EQ(pendingNames(*updater), std::vector<std::string>{"ui/broken.xml"});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].substr(0, 3), "202");
    EXPECT_EQ(updater->backoff().failures(), 2);

    auto stored = filesUnder(download);
    stored.erase("flist.dat");
    EXPECT_EQ(stored, filesUnder(expected));
    std::string log = peer.requests();
    EXPECT_NE(log.find("GET /files/res/ui/a.xml.orv_"), std::string::npos);
    EXPECT_NE(log.find("GET /files/res/img/b.png_"), std::string::npos);
    EXPECT_EQ(log.find("same.xml"), std::string::npos);
}

TEST_F(ResourceUpdaterTest, CraftedNamesAreNeverUsedAsPaths) {
    makeFixture("3", "hostile");
    auto updater = makeUpdater();
    bool failed, stale, needed;
    updater->checkVersion("", "", failed, stale, needed);
    ASSERT_TRUE(updater->loadVersionFile());
    EXPECT_EQ(updater->checkNeedUpdateFiles(), 0.0);
    EXPECT_EQ(updater->filesListed(), 6u);
    EXPECT_TRUE(updater->pending().empty());
    EXPECT_EQ(updater->loadAssets(), ResourceUpdater::Step::kAllDone);
    EXPECT_EQ(peer.requests().find("evil"), std::string::npos);
    EXPECT_FALSE(fs::exists(temp.path() + "evil.txt"));

    // The old list's names are not followed out of the folder when clearing either.
    std::ofstream(temp.path() + "evil.txt") << "keep";
    ResourceUpdater::removeAllDownloadFiles(download);
    EXPECT_TRUE(fs::exists(temp.path() + "evil.txt"));
}

TEST_F(ResourceUpdaterTest, NameRules) {
    struct Case {
        std::string name;
        bool accepted;
    } cases[] = {
        {"ui/a.xml", true},
        {"img/b-2_x.png", true},
        {"a", true},
        {"../a", false},
        {"ui/../a", false},
        {"/a", false},
        {"ui//a", false},
        {"ui/", false},
        {"a b", false},
        {"a\\b", false},
        {"", false},
        {"ui/..", false},
        {std::string(127, 'x'), true},
    };
    for (const Case& c : cases) {
        Qar::FileVersion record;
        ASSERT_TRUE(c.name.empty() || record.setName(c.name));
        std::string out;
        EXPECT_EQ(ResourceUpdater::acceptedName(record, out), c.accepted) << c.name;
    }
    Qar::FileVersion full;
    memset(full.name, 'x', sizeof full.name);  // no terminator inside the field
    std::string out;
    EXPECT_FALSE(ResourceUpdater::acceptedName(full, out));
}

TEST_F(ResourceUpdaterTest, DownloadNamesAndAddresses) {
    EXPECT_EQ(ResourceUpdater::downloadName("ui/a.xml"), "ui/a.xml.orv");
    EXPECT_EQ(ResourceUpdater::downloadName("img/b.png"), "img/b.png");
    EXPECT_EQ(ResourceUpdater::downloadName("snd/c.mp3"), "snd/c.mp3");
    EXPECT_EQ(ResourceUpdater::downloadName("noext"), "noext.orv");

    // A CRC-32 above 2^31 appears unsigned in the address.
    std::string content = "crc above two to the thirty-one";
    uint32_t crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(content.data()), content.size()));
    std::string name = "img/c.png";
    for (int salt = 0; crc <= 2147483647u; ++salt) {
        content = "crc above two to the thirty-one " + std::to_string(salt);
        crc = static_cast<uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(content.data()), content.size()));
    }
    peer.put("res dir/img/c.png_" + std::to_string(crc), content);
    auto updater = makeUpdater();
    // A blank in the address travels as "%20".
    updater->setUrls(peer.url("/files/res dir"), "", "");
    Qar::FileVersion record;
    record.setName(name);
    record.crc32 = crc;
    record.fileSize = static_cast<uint32_t>(content.size());
    record.downloadSize = record.fileSize;
    fs::create_directories(download + "img");
    ASSERT_TRUE(updater->download(peer.url("/files/res dir/img/c.png_") + std::to_string(crc),
                                  download + name, &record));
    EXPECT_EQ(readFile(download + name), content);
    EXPECT_NE(peer.requests().find("GET /files/res%20dir/img/c.png_" + std::to_string(crc)),
              std::string::npos);
}

TEST_F(ResourceUpdaterTest, StoredOnlyWhenSizeAndCrcMatchTheRecord) {
    std::string content = "the file as listed";
    peer.put("f.png", "the file as served, but different");
    auto updater = makeUpdater();
    Qar::FileVersion record;
    record.setName("f.png");
    record.fileSize = static_cast<uint32_t>(content.size());
    record.crc32 = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(content.data()), content.size()));
    EXPECT_FALSE(updater->download(peer.url("/files/f.png"), download + "f.png", &record));
    EXPECT_FALSE(fs::exists(download + "f.png"));
    // A missing file is an HTTP failure, reported once with its status.
    EXPECT_FALSE(updater->download(peer.url("/files/none"), download + "none"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "201&code=404&packageUrl=" + peer.url("/files/none"));
}

TEST_F(ResourceUpdaterTest, LengthHeaderIsCappedByTheRecord) {
    std::string content(64, 'z');
    uLongf size = compressBound(content.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(&packed[0]), &size,
             reinterpret_cast<const Bytef*>(content.data()), content.size());
    packed.resize(size);
    auto withLength = [&](uint32_t length) {
        std::string body(4, '\0');
        for (int i = 0; i < 4; ++i) body[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
        return body + packed;
    };
    using nak2000::NAK_HttpDownload;
    struct Case {
        uint32_t announced, cap;
        bool ok;
    } cases[] = {
        {64, 64, true},           // exact
        {64, 1000, true},         // under the cap
        {0x7FFFFFFF, 64, false},  // claims more than the record holds
        {32, 64, false},          // too small for the stream
        {100, 100, false},        // the stream ends short of the claim
    };
    for (const Case& c : cases) {
        std::string body = withLength(c.announced);
        EXPECT_EQ(NAK_HttpDownload::uncompressData(
                      body, NAK_HttpDownload::PackForm::kLengthPrefixed, c.cap),
                  c.ok)
            << c.announced;
        if (c.ok) {
            EXPECT_EQ(body, content);
        }
    }
    std::string tiny = "abc";
    EXPECT_FALSE(
        NAK_HttpDownload::uncompressData(tiny, NAK_HttpDownload::PackForm::kLengthPrefixed, 10));
}

TEST_F(ResourceUpdaterTest, ZoneListIsStoredUnderConfig) {
    makeFixture("1", "normal");
    auto updater = makeUpdater();
    ASSERT_TRUE(updater->loadZoneList());
    EXPECT_EQ(readFile(download + "config/zonelist.xml"), readFile(peer.root() + "/zonelist.xml"));
}

TEST(RetryBackoff, GrowsFromOneSecondToThirty) {
    RetryBackoff backoff;
    EXPECT_EQ(backoff.delayMs(), 0);
    std::vector<int> delays;
    for (int i = 0; i < 7; ++i) {
        backoff.failed();
        delays.push_back(backoff.delayMs());
    }
    EXPECT_EQ(delays, (std::vector<int>{1000, 2000, 4000, 8000, 16000, 30000, 30000}));
    EXPECT_TRUE(backoff.shouldPrompt());
    backoff.succeeded();
    EXPECT_EQ(backoff.delayMs(), 0);
    EXPECT_FALSE(backoff.shouldPrompt());
}

}  // namespace
