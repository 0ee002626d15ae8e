/*
 * Drives the resource updater against a loopback HTTP server and temporary folders, then judges it
 * by its results, the reports it sends, the server's request log and the files on disk. A fixture
 * owns the server, the folders and the recorded reports; a test fills the server with a whole
 * prepared tree or with single bodies and makes its updater from the fixture. The steps depend on
 * their order: the version check supplies the text that ends the file list's address, the stored
 * list is compared to give the pending records, and loading takes those from the front.
 */
#include "app/resourceupdater.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "app/globlesession.h"
#include "engine/io/fileutils.h"
#include "form_decode.h"
#include "nak2000/download/nak_httpdownload.h"
#include "qar/base/fileversioninfolist.h"
#include "support/http_peer.h"
#include "support/temp_folder.h"
#include "update_test_support.h"

namespace fs = std::filesystem;

namespace {

using updatetest::countOf;
using updatetest::filesUnder;
using updatetest::readFile;

// The leading 0 starts a fresh checksum, since zlib's crc32 continues from the value it is given.
// Its result type may be wider than 32 bits, so it is narrowed to the width of the record's field.
uint32_t crcOf(const std::string& bytes) {
    return static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// The record listing `content` under `name`, travelling as it is.
Qar::FileVersion listed(const std::string& name, const std::string& content) {
    Qar::FileVersion record;
    record.setName(name);
    // Both sizes are equal because the body is not packed. downloadSize limits what may arrive,
    // while fileSize is compared with the content to be stored.
    record.fileSize = record.downloadSize = static_cast<uint32_t>(content.size());
    record.crc32 = crcOf(content);
    return record;
}

// A file list of `count` with `records` whole records of zero bytes after it.
std::string fileList(uint32_t count, size_t records, size_t extra = 0) {
    // The count and the bytes behind it are chosen separately, so a list can contradict itself:
    // fileList(3, 2) claims three records and carries the bytes of two.
    std::string bytes(4 + records * Qar::FileVersion::kSize + extra, '\0');
    // The count is written lowest byte first, whatever the machine's own order: 1 << 20 becomes
    // the bytes 00 00 10 00.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((count >> (8 * i)) & 0xFF);
    return bytes;
}

// googletest builds a new fixture object for each test, so servers, folders and reports are not
// shared between tests.
class ResourceUpdaterTest : public testing::Test {
protected:
    // A fatal failure in here makes googletest skip the test body, so tests may rely on the server
    // and the folders being there.
    void SetUp() override {
        ASSERT_TRUE(peer.ok());
        ASSERT_TRUE(temp.ok());
        folders = std::make_unique<updatetest::UpdateFolders>(temp.path());
        packaged = folders->packaged;
        download = folders->download;
        expected = folders->expected;
    }
    void TearDown() override {}

    // The assertion leaves only this helper, which therefore has to return void. The calling test
    // records the failure but runs on.
    void makeFixture(const std::string& version, const std::string& kind) {
        ASSERT_TRUE(updatetest::makeUpdateFixture(peer.root(), packaged, expected, version, kind));
    }

    // An updater talking to the loopback server, its reports recorded.
    std::unique_ptr<ResourceUpdater> makeUpdater() {
        auto updater = std::make_unique<ResourceUpdater>(download);
        updater->setTimeoutMs(5000);
        // A report is kept as its code directly followed by its text, which brings its own "&", as
        // in "201&code=404". The callback holds a pointer to the fixture, so an updater must not
        // outlive it; the tests keep theirs in local variables.
        updater->setReport([this](int code, const std::string& text) {
            reports.push_back(std::to_string(code) + text);
        });
        // The order is resource root, zone list, version text. Tests that need other addresses
        // call setUrls again on the finished updater, and an empty string stands for an address
        // they do not use.
        updater->setUrls(peer.url("/files/res"), peer.url("/files/zonelist.xml"),
                         peer.url("/files/version.html"));
        return updater;
    }

    // The fields of a report's extra text (after its code) as Python's form decoder reads
    // them.
    formtest::Fields extraFields(size_t index) {
        // A report that was never made yields no fields, so the caller's comparison fails instead
        // of reading past the end of the list.
        if (index >= reports.size()) return {};
        std::string::size_type amp = reports[index].find('&');
        if (amp == std::string::npos) return {};
        // Cutting after the first "&" drops the code: "201&code=404&packageUrl=x" is decoded as
        // "code=404&packageUrl=x".
        return formtest::decodeFormText(reports[index].substr(amp + 1), temp.path() + "report.txt");
    }

    // Waits for the loopback server's line saying how much of a /big body it sent.
    std::string bigLine() {
        // The server writes its line in its own time, possibly after the client has given up, so
        // the log is polled for about five seconds (500 waits of 10 ms). The first "BIG " line
        // wins, which is why callers making several requests delete the log before each one. On a
        // timeout the empty result fails the caller's prefix check.
        for (int i = 0; i < 500; ++i) {
            std::string log = peer.requests();
            std::string::size_type at = log.find("BIG ");
            if (at != std::string::npos) return log.substr(at, log.find('\n', at) - at);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "";
    }

    // Keeps the order of the pending list, because tests compare the order as well as the names.
    std::vector<std::string> pendingNames(const ResourceUpdater& updater) {
        std::vector<std::string> names;
        for (const auto& record : updater.pending()) names.push_back(record.getName());
        return names;
    }

    testsupport::HttpPeer peer;
    testsupport::TempFolder temp;
    // Made in SetUp, once the temporary folder is known to exist. Being declared after temp, it is
    // destroyed before the folder it was built on.
    std::unique_ptr<updatetest::UpdateFolders> folders;
    std::string packaged, download, expected;
    std::vector<std::string> reports;
};

// "stale" compares the server's version with the cached one, and "needed" also takes the packaged
// base into account. With "7" on the server, cached "6" and base "7" give stale but not needed:
// the package already holds that version.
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
        // Starting from true shows that a successful check really clears the flag.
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
    // The second round uses the same updater, so the single report expected below shows that a
    // repeated failure stays quiet. The flags start with the opposite of their expected values, so
    // each one has to be written.
    for (int i = 0; i < 2; ++i) {
        bool failed = false, stale = true, needed = true;
        updater->checkVersion("1", "1", failed, stale, needed);
        EXPECT_TRUE(failed);
        EXPECT_FALSE(stale);
        EXPECT_FALSE(needed);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].substr(0, 4), "200&");
    EXPECT_EQ(extraFields(0), (formtest::Fields{{"versionHtmlUrl", peer.url("/status/500")}}));
}

TEST_F(ResourceUpdaterTest, ChangedNewAndCorruptFilesAgainstTheList) {
    makeFixture("7", "normal");
    auto updater = makeUpdater();
    bool failed, stale, needed;
    // Both known versions are empty; the call is made for the server version it stores. That "7"
    // is what turns the list's name into "flist.dat7" in the request checked below.
    updater->checkVersion("", "", failed, stale, needed);
    ASSERT_FALSE(failed);
    ASSERT_TRUE(updater->loadVersionFile());
    EXPECT_NE(peer.requests().find("GET /files/res/flist.dat7\n"), std::string::npos);

    double total = 0;
    ASSERT_TRUE(updater->checkNeedUpdateFiles(total));
    // All six files are listed and checked but only five become pending. The sixth, same.xml, is
    // up to date and must not show up in the request log at the end.
    EXPECT_EQ(updater->filesListed(), 6u);
    EXPECT_EQ(updater->filesChecked(), 6u);
    std::vector<std::string> want = {"ui/changed.xml", "ui/a.xml", "img/b.png",
                                     "sub dir/with blank.txt", "ui/broken.xml"};
    EXPECT_EQ(pendingNames(*updater), want);
    double sizes = 0;
    for (const auto& record : updater->pending()) sizes += record.downloadSize;
    // The total is three times the sum of the download sizes, not the plain sum: pending records
    // of 100 and 50 bytes would give 450. Whoever shows progress against it has to count in the
    // same unit.
    EXPECT_DOUBLE_EQ(total, sizes * 3);

    // The folders come from the pending names, so this has to follow the comparison, and it comes
    // before the first file is stored.
    updater->createAllResFileDir();
    EXPECT_TRUE(fs::is_directory(download + "ui"));
    EXPECT_TRUE(fs::is_directory(download + "img"));
    EXPECT_TRUE(fs::is_directory(download + "sub dir"));

    // One call handles one record. The broken file is last in the pending list, so four calls
    // succeed before it is reached.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(updater->loadAssets(), ResourceUpdater::Step::kStored);
    // The corrupt body is refused, reported once and stays first in the list.
    EXPECT_EQ(updater->loadAssets(), ResourceUpdater::Step::kFailed);
    // The failed record is tried again rather than skipped. Both failures count for the retry
    // delay, though only the first is reported.
    EXPECT_EQ(updater->loadAssets(), ResourceUpdater::Step::kFailed);
    EXPECT_EQ(pendingNames(*updater), std::vector<std::string>{"ui/broken.xml"});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].substr(0, 3), "202");
    EXPECT_EQ(updater->backoff().failures(), 2);

    auto stored = filesUnder(download);
    // The updater keeps its own copy of the list in the download folder. It is not part of the
    // expected tree and would spoil the comparison.
    stored.erase("flist.dat");
    EXPECT_EQ(stored, filesUnder(expected));
    std::string log = peer.requests();
    // A request is made of the listed name, ".orv" unless the type travels without it, "_" and the
    // CRC. The png below therefore goes straight from its name to the underscore.
    EXPECT_NE(log.find("GET /files/res/ui/a.xml.orv_"), std::string::npos);
    EXPECT_NE(log.find("GET /files/res/img/b.png_"), std::string::npos);
    // Every blank of the name travels as "%20"; it is stored under the name as listed.
    std::string blank = "a name with blanks travels with %20";
    EXPECT_NE(log.find("GET /files/res/sub%20dir/with%20blank.txt.orv_" +
                       std::to_string(crcOf(blank)) + "\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(readFile(download + "sub dir/with blank.txt"), blank);
    EXPECT_EQ(log.find("same.xml"), std::string::npos);
}

TEST_F(ResourceUpdaterTest, CraftedNamesAreNeverUsedAsPaths) {
    makeFixture("3", "hostile");
    auto updater = makeUpdater();
    bool failed, stale, needed;
    updater->checkVersion("", "", failed, stale, needed);
    ASSERT_TRUE(updater->loadVersionFile());
    // Starts at -1 so that the 0 expected below proves the total was written even though no name
    // was accepted.
    double total = -1;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(updater->checkNeedUpdateFiles(total));
    std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(total, 0.0);
    EXPECT_EQ(updater->filesListed(), 8u);
    // One line with the count, not one per name.
    EXPECT_EQ(countOf(trace, "refused"), 1u) << trace;
    EXPECT_NE(trace.find("8 of 8 names"), std::string::npos) << trace;
    EXPECT_TRUE(updater->pending().empty());
    // With every name refused nothing is pending, so the first call already says that all is done
    // and no request goes out.
    EXPECT_EQ(updater->loadAssets(), ResourceUpdater::Step::kAllDone);
    EXPECT_EQ(peer.requests().find("evil"), std::string::npos);
    EXPECT_FALSE(fs::exists(temp.path() + "evil.txt"));

    // The old list's names are not followed out of the folder when clearing either.
    std::ofstream(temp.path() + "evil.txt") << "keep";
    ResourceUpdater::removeAllDownloadFiles(download);
    EXPECT_TRUE(fs::exists(temp.path() + "evil.txt"));
}

TEST_F(ResourceUpdaterTest, FileListThatDoesNotFitItsCountIsAFailedFetch) {
    makeFixture("7", "clean");
    std::string good = readFile(peer.root() + "/res/flist.dat7");
    // A whole list is a four-byte count and its records, five here. The cases made from it are one
    // byte too short and one byte too long, so a check that only rounds to whole records would not
    // be enough.
    ASSERT_EQ(good.size(), 4 + 5 * Qar::FileVersion::kSize);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"four bytes claiming 2^20 records", fileList(1u << 20, 0)},
        {"a count above its records", fileList(3, 2)},
        {"a record cut short", good.substr(0, good.size() - 1)},
        {"bytes after the last record", good + "x"},
        {"shorter than a count", "ab"},
        {"a count over the most a list may hold", fileList(0xFFFFFFFFu, 1)},
    };
    auto updater = makeUpdater();
    bool failed, stale, needed;
    updater->checkVersion("", "", failed, stale, needed);
    ASSERT_FALSE(failed);
    int failures = 0;
    for (const Case& c : cases) {
        peer.put("res/flist.dat7", c.bytes);
        EXPECT_FALSE(updater->loadVersionFile()) << c.what;
        // The same updater is used throughout, so the failures add up to six. The good list
        // afterwards must bring the count back to 0.
        EXPECT_EQ(updater->backoff().failures(), ++failures) << c.what;
        EXPECT_FALSE(fs::exists(download + "flist.dat")) << c.what;
    }
    // A whole list is taken again.
    peer.put("res/flist.dat7", good);
    ASSERT_TRUE(updater->loadVersionFile());
    EXPECT_EQ(updater->backoff().failures(), 0);
    EXPECT_EQ(readFile(download + "flist.dat"), good);
}

TEST_F(ResourceUpdaterTest, StoredListThatDoesNotFitItsCountIsReadAsNothing) {
    auto updater = makeUpdater();
    for (const std::string& bytes : {fileList(1u << 20, 0), fileList(2, 1), std::string()}) {
        // The unnamed stream is closed at the end of the statement, so the file is complete on
        // disk before the updater opens it. Opening it also empties what the previous round left.
        std::ofstream(download + "flist.dat", std::ios::binary) << bytes;
        double total = -1;
        EXPECT_FALSE(updater->checkNeedUpdateFiles(total)) << bytes.size();
        EXPECT_EQ(total, 0.0);
        EXPECT_EQ(updater->filesListed(), 0u);
        EXPECT_TRUE(updater->pending().empty());
    }
    // The reader by itself still reads a short list as zero-filled records.
    std::ofstream(download + "flist.dat", std::ios::binary) << fileList(2, 1);
    Qar::FileVersionInfoList list(download + "flist.dat");
    // Load succeeds on this file and returns two records although the bytes of only one are there.
    // Code that must not accept invented records has to ask FitsItsCount as well.
    EXPECT_FALSE(list.FitsItsCount());
    ASSERT_TRUE(list.Load());
    EXPECT_EQ(list.GetRecords().size(), 2u);
}

TEST_F(ResourceUpdaterTest, VersionTextMustBeDigitsAndDots) {
    struct Case {
        std::string text;
        bool accepted;
    } cases[] = {
        {"7", true},
        {"1.0.23", true},
        {std::string(64, '9'), true},
        {std::string(65, '9'), false},  // longer than a version may be
        {"", false},
        {"7\n", false},
        {"7 ", false},
        {"../7", false},
        {"7?x=1", false},
        {"7%00", false},
    };
    // One updater takes all the texts in turn, so a refusal must also wipe the version accepted
    // before it: after 64 nines are taken, 65 nines have to leave an empty version.
    auto updater = makeUpdater();
    for (const Case& c : cases) {
        peer.put("version.html", c.text);
        bool failed = false, stale = false, needed = false;
        updater->checkVersion("6", "6", failed, stale, needed);
        EXPECT_EQ(failed, !c.accepted) << c.text;
        // The accepted texts all differ from the cached "6", so acceptance and staleness coincide
        // here.
        EXPECT_EQ(stale, c.accepted) << c.text;
        EXPECT_EQ(updater->serverVersion(), c.accepted ? c.text : "") << c.text;
    }
    // Refusals are reported as a failed version check, once.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].substr(0, 3), "200");
}

TEST_F(ResourceUpdaterTest, BodiesLongerThanTheirCapEndTheirTransfer) {
    // A listed file whose body is longer than its record's download size is never stored.
    std::string content = "the record says twenty";
    peer.put("f.png", content + "and then some more bytes");
    // The record allows 22 bytes and the server sends 46. The first 22 would match the CRC, so the
    // refusal has to come from the surplus, not from the checksum.
    Qar::FileVersion record = listed("f.png", content);
    auto updater = makeUpdater();
    EXPECT_FALSE(updater->download(peer.url("/files/f.png"), download + "f.png", &record));
    EXPECT_FALSE(fs::exists(download + "f.png"));

    // A gibibyte body, announced or not, ends at the cap: the server is stopped early.
    struct Case {
        const char* what;
        std::string path;
    } cases[] = {
        {"version text, announced", "/big/1073741824"},
        {"version text, not announced", "/big/1073741824?nolength"},
    };
    for (const Case& c : cases) {
        // Without this, bigLine would find the line of the previous case and pass on an old
        // result.
        fs::remove(peer.root() + "/requests.log");
        updater->setUrls(peer.url("/files/res"), "", peer.url(c.path));
        bool failed = false, stale, needed;
        updater->checkVersion("", "", failed, stale, needed);
        EXPECT_TRUE(failed) << c.what;
        EXPECT_TRUE(updater->serverVersion().empty()) << c.what;
        std::string line = bigLine();
        ASSERT_EQ(line.rfind("BIG 1073741824 stopped after ", 0), 0u) << c.what << ": " << line;
        // The prefix checked above is 29 characters long, so the number of bytes sent starts at
        // offset 29. It has to stay below the full gibibyte, which shows that the transfer was cut
        // off rather than read to its end and then refused.
        EXPECT_LT(std::stoull(line.substr(29)), 1073741824ull) << c.what;
    }
    // The file list and the zone list alike.
    fs::remove(peer.root() + "/requests.log");
    updater->setUrls(peer.url("/big/1073741824?nolength"), peer.url("/big/1073741824?nolength"),
                     "");
    EXPECT_FALSE(updater->loadZoneList());
    EXPECT_FALSE(fs::exists(download + "config/zonelist.xml"));
    EXPECT_EQ(bigLine().rfind("BIG 1073741824 stopped after ", 0), 0u);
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
        {"a b", true},
        {"sub dir/with blank.txt", true},
        {" lead/trail ", true},
        {"a\\b", false},
        {"a\tb", false},
        {"a\nb", false},
        {"a\x7f", false},
        {"caf\xc3\xa9", false},
        {"", false},
        {"ui/..", false},
        {std::string(127, 'x'), true},
    };
    for (const Case& c : cases) {
        Qar::FileVersion record;
        // For the empty name setName is not called at all, and the record keeps the name it was
        // constructed with. Any other name must fit the field, or the case would test something
        // else.
        ASSERT_TRUE(c.name.empty() || record.setName(c.name));
        std::string out;
        EXPECT_EQ(ResourceUpdater::acceptedName(record, out), c.accepted) << c.name;
    }
    Qar::FileVersion full;
    // Filling the field directly leaves no zero byte in it, so the check has to stop at the
    // field's size instead of looking for a terminator.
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
    // Appends a changing number until the CRC's top bit is set, which about half of all values
    // have, so few rounds are expected. Printed as a signed number such a CRC would be negative,
    // and the address would name a file the server does not have.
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
    // download is called directly here, without the step that creates folders for pending names,
    // so the test makes the folder itself.
    fs::create_directories(download + "img");
    ASSERT_TRUE(updater->download(peer.url("/files/res dir/img/c.png_") + std::to_string(crc),
                                  download + name, &record));
    EXPECT_EQ(readFile(download + name), content);
    EXPECT_NE(peer.requests().find("GET /files/res%20dir/img/c.png_" + std::to_string(crc)),
              std::string::npos);
}

TEST_F(ResourceUpdaterTest, NothingIsStoredThroughALinkOutOfTheFolder) {
    std::string content = "outside";
    peer.put("l.png", content);
    fs::create_directories(temp.path() + "outside");
    fs::create_directory_symlink(temp.path() + "outside", download + "link");
    // The name is an ordinary relative path and the record matches the body exactly, so only the
    // link can be the reason for the refusal.
    Qar::FileVersion record = listed("link/l.png", content);
    auto updater = makeUpdater();
    EXPECT_FALSE(updater->download(peer.url("/files/l.png"), download + "link/l.png", &record));
    EXPECT_FALSE(fs::exists(temp.path() + "outside/l.png"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].substr(0, 4), "203&");
    EXPECT_EQ(extraFields(0), (formtest::Fields{{"saveFullPath", download + "link/l.png"}}));
}

TEST_F(ResourceUpdaterTest, StoredOnlyWhenSizeAndCrcMatchTheRecord) {
    std::string content = "the file as listed";
    std::string served = "the file as served, but different";
    peer.put("f.png", served);
    auto updater = makeUpdater();
    Qar::FileVersion record;
    record.setName("f.png");
    // The announced download size equals the 33 bytes served, so the transfer itself is within its
    // limit. The refusal comes from comparing the content with the 18 bytes and the CRC listed.
    record.downloadSize = static_cast<uint32_t>(served.size());
    record.fileSize = static_cast<uint32_t>(content.size());
    record.crc32 = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(content.data()), content.size()));
    EXPECT_FALSE(updater->download(peer.url("/files/f.png"), download + "f.png", &record));
    EXPECT_FALSE(fs::exists(download + "f.png"));
    // A missing file is an HTTP failure, reported once with its status.
    std::string missing = peer.url("/files/none?a=1&b=2");
    // No record is passed, so there is no size or CRC to compare and only the HTTP status decides.
    // The mismatch above left no report: the single one expected below belongs to this call.
    EXPECT_FALSE(updater->download(missing, download + "none"));
    // The address is one encoded value: its "&" and "=" stay inside it.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].substr(0, 4), "201&");
    EXPECT_EQ(extraFields(0), (formtest::Fields{{"code", "404"}, {"packageUrl", missing}}));
}

TEST_F(ResourceUpdaterTest, LengthHeaderIsCappedByTheRecord) {
    std::string content(64, 'z');
    // compressBound gives the largest size the packed data can have. compress then replaces it
    // with the real size, and the buffer is cut to that so no stray zero bytes follow the stream.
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
        // Unpacking works in place and replaces the body on success, so each case needs a fresh
        // copy.
        std::string body = withLength(c.announced);
        EXPECT_EQ(NAK_HttpDownload::uncompressData(
                      body, NAK_HttpDownload::PackForm::kLengthPrefixed, c.cap),
                  c.ok)
            << c.announced;
        if (c.ok) {
            EXPECT_EQ(body, content);
        }
    }
    // Three bytes cannot even hold the four-byte length.
    std::string tiny = "abc";
    EXPECT_FALSE(
        NAK_HttpDownload::uncompressData(tiny, NAK_HttpDownload::PackForm::kLengthPrefixed, 10));
}

TEST_F(ResourceUpdaterTest, ZoneListIsStoredUnderConfig) {
    makeFixture("1", "normal");
    auto updater = makeUpdater();
    // The zone list depends on neither the version check nor the file list, so it is fetched
    // without them.
    ASSERT_TRUE(updater->loadZoneList());
    EXPECT_EQ(readFile(download + "config/zonelist.xml"), readFile(peer.root() + "/zonelist.xml"));
}

// Only http and https are fetched: real files at "file:" addresses are never read, and the
// other schemes never reach the loopback server listening at their address.
TEST_F(ResourceUpdaterTest, AddressesOfOtherSchemesAreRefusedWithALogLine) {
    const std::string served = temp.path() + "served/";
    fs::create_directories(served + "res");
    // The version is valid text and the files exist with matching content, so a failure on the
    // "file:" address can only come from its scheme and not from something missing.
    std::ofstream(served + "version.html") << "2";
    std::ofstream(served + "zonelist.xml") << "<zones/>";
    std::ofstream(served + "res/a.png_1") << "png";
    Qar::FileVersion record = listed("a.png", "png");
    const std::string port = std::to_string(peer.port());
    for (const std::string& root : {"file://" + served, "ftp://127.0.0.1:" + port + "/",
                                    "gopher://127.0.0.1:" + port + "/"}) {
        auto updater = makeUpdater();
        updater->setUrls(root + "res", root + "zonelist.xml", root + "version.html");
        testing::internal::CaptureStdout();
        bool failed = false, stale = true, needed = true;
        updater->checkVersion("1", "1", failed, stale, needed);
        EXPECT_TRUE(failed) << root;
        EXPECT_EQ(updater->serverVersion(), "") << root;
        EXPECT_FALSE(updater->loadZoneList()) << root;
        EXPECT_FALSE(updater->download(root + "res/a.png_1", download + "a.png", &record)) << root;
        const std::string log = testing::internal::GetCapturedStdout();
        for (const std::string& url :
             {root + "version.html", root + "zonelist.xml", root + "res/a.png_1"})
            EXPECT_NE(log.find(peer.refusal(url)), std::string::npos) << log;
    }
    EXPECT_EQ(filesUnder(download), (std::map<std::string, std::string>{}));
    // The ftp and gopher addresses point at this server's port, so an empty log shows that they
    // were turned down before a connection sent anything.
    EXPECT_EQ(peer.requests(), "");
}

TEST(RetryBackoff, GrowsFromOneSecondToThirty) {
    RetryBackoff backoff;
    EXPECT_EQ(backoff.delayMs(), 0);
    std::vector<int> delays;
    for (int i = 0; i < 7; ++i) {
        backoff.failed();
        delays.push_back(backoff.delayMs());
    }
    // The delay doubles with each failure in a row and is capped: the sixth would be 32000 ms and
    // becomes 30000, where it stays. One success clears both the delay and the wish to prompt.
    EXPECT_EQ(delays, (std::vector<int>{1000, 2000, 4000, 8000, 16000, 30000, 30000}));
    EXPECT_TRUE(backoff.shouldPrompt());
    backoff.succeeded();
    EXPECT_EQ(backoff.delayMs(), 0);
    EXPECT_FALSE(backoff.shouldPrompt());
}

}  // namespace
