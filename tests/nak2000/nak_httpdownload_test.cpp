/*
 * Runs NAK_HttpDownload against a local HTTP peer and checks the delegate messages, the files
 * stored and the names left pending. A test gives the peer a body under a name that ends in a
 * checksum, starts update(), waits for the download thread to end and then drives the helper frame
 * by frame. Messages wait in the downloader and reach the Recorder one per frame, so nothing is
 * recorded until frames run. The fixture makes a fresh temporary folder for each test, while the
 * timeout is a static setting shared by all downloaders and is put back afterwards.
 */
#include "nak2000/download/nak_httpdownload.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "engine/scene/director.h"
#include "support/http_peer.h"

namespace fs = std::filesystem;
using nak2000::NAK_HttpDownload;

namespace {

// Keeps what a downloader reported, in delivery order.
class Recorder : public nak2000::NAK_HttpDownloadDelegate {
public:
    void onDownloadError() override { events.push_back("error"); }
    void onDownloadProgress(double bytes) override {
        // The cast drops the fraction, so 5.0 is recorded as "progress 5" and not as "progress
        // 5.000000".
        events.push_back("progress " + std::to_string(static_cast<long>(bytes)));
    }
    void onDownloadSuccess() override { events.push_back("success"); }
    std::vector<std::string> events;
};

// The checksum is the decimal CRC-32 of the bytes as they end up on disk, so packed bodies are
// named after their unpacked content. For example, withCrc("a.png", "a") gives "a.png_3904355907".
std::string withCrc(const std::string& name, const std::string& stored) {
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(stored.data()), stored.size());
    return name + "_" + std::to_string(crc);
}

std::string pack(const std::string& bytes) {
    // compressBound() gives the worst-case size. compress() then overwrites `size` with the real
    // length, and the resize below cuts the unused zero bytes that would otherwise be served as
    // part of the body.
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    out.resize(size);
    return out;
}

std::string readFile(const fs::path& path) {
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // mismatch against non-empty expected bytes.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file below `folder`, as paths relative to it.
std::set<std::string> filesUnder(const fs::path& folder) {
    std::set<std::string> out;
    // The iterator throws if `folder` does not exist. Directories are walked but not reported, so
    // an empty subfolder left behind does not change the result.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) out.insert(fs::relative(entry.path(), folder).string());
    return out;
}

class NakHttpDownloadTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.ok());
        // mkdtemp() writes the generated letters over the X's, so this has to be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/kesra-nak-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        base = tmpl;
        // The save folder sits one level below the temporary folder, so a file that climbs out
        // with ".." lands in `base`, where a test can still find it.
        save = base / "save";
        fs::create_directory(save);
        downloader.setDelegate(&recorder);
    }
    void TearDown() override {
        // TimeOutIsAFailedDownload shortens this static limit; without the reset the short value
        // would carry over into later tests.
        NAK_HttpDownload::setTimeoutMs(30000);
        fs::remove_all(base);
    }

    // Waits for the download thread's run to end (bounded, so a fault cannot hang the suite).
    bool waitForEnd(const NAK_HttpDownload& d) {
        // 5000 rounds of 2 ms allow at least 10 seconds. The flag is read once more after the
        // loop, so false means the run was still going when the wait gave up.
        for (int i = 0; i < 5000 && d.isDownloading(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return !d.isDownloading();
    }
    void frame(NAK_HttpDownload& d) { d.getHelper()->update(1.0f / 60); }
    // Runs frames until nothing more is delivered.
    void drain() {
        // SIZE_MAX can't equal the real count, so at least one frame runs. The loop stops at the
        // first frame that adds nothing: two waiting messages take three frames. It must follow
        // waitForEnd(), because a frame that comes before the next message is ready would end it
        // early.
        for (size_t before = SIZE_MAX; before != recorder.events.size();) {
            before = recorder.events.size();
            frame(downloader);
        }
    }
    void run(const std::vector<std::string>& names, const std::string& route = "/files") {
        // A failed ASSERT here leaves run() but not the test that called it, so the caller's later
        // checks still execute and may fail as well.
        ASSERT_TRUE(downloader.update(save.string(), peer.url(route), names));
        ASSERT_TRUE(waitForEnd(downloader));
        drain();
    }

    // Members are destroyed in reverse order: the downloader goes first, while the recorder it
    // points to and the peer it fetches from still exist.
    testsupport::HttpPeer peer;
    fs::path base, save;
    Recorder recorder;
    NAK_HttpDownload downloader;
};

TEST_F(NakHttpDownloadTest, ThreeNamesGiveThreeProgressAndOneSuccessOnePerFrame) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"a.png", "alpha"}, {"uis/b.xml", "<b/>"}, {"c.mp3", std::string(4000, 'c')}};
    std::vector<std::string> names;
    for (const auto& [stored, bytes] : files) {
        names.push_back(withCrc(stored, bytes));
        // The peer serves the body under the full name with its checksum; the checks below expect
        // the file on disk without that suffix.
        peer.put(names.back(), bytes);
    }
    ASSERT_TRUE(downloader.update(save.string(), peer.url("/files"), names));
    ASSERT_TRUE(waitForEnd(downloader));

    const std::vector<std::string> expected = {"progress 5", "progress 4", "progress 4000",
                                               "success"};
    for (size_t i = 0; i < expected.size(); ++i) {
        frame(downloader);
        ASSERT_EQ(recorder.events.size(), i + 1) << "one message per frame";
        EXPECT_EQ(recorder.events[i], expected[i]);
    }
    // One frame beyond the last expected message shows that "success" is not repeated.
    frame(downloader);
    EXPECT_EQ(recorder.events.size(), expected.size());

    EXPECT_TRUE(downloader.getPendingNames().empty());
    // The fixture creates just the save folder, so finding "uis/b.xml" also shows that the
    // downloader makes the subfolders a name needs.
    EXPECT_EQ(filesUnder(save), (std::set<std::string>{"a.png", "uis/b.xml", "c.mp3"}));
    for (const auto& [stored, bytes] : files) EXPECT_EQ(readFile(save / stored), bytes);
}

TEST_F(NakHttpDownloadTest, TheDirectorsFramesDeliverTheMessages) {
    const std::string name = withCrc("a.png", "alpha");
    peer.put(name, "alpha");
    ASSERT_TRUE(downloader.update(save.string(), peer.url("/files"), {name}));
    ASSERT_TRUE(waitForEnd(downloader));
    // Nothing here calls the helper directly. The message arrives only if the helper is registered
    // with the director's scheduler, and one main loop still delivers one message.
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"progress 5"}));
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"progress 5", "success"}));
}

TEST_F(NakHttpDownloadTest, NotFoundOnTheSecondOfThreeLeavesTheSecondAndThirdPending) {
    std::vector<std::string> names = {withCrc("one.png", "1"), withCrc("two.png", "22"),
                                      withCrc("three.png", "333")};
    peer.put(names[0], "1");
    // The third file is available on purpose: that it stays pending shows the run stops at the
    // first failure instead of skipping over it.
    peer.put(names[2], "333");
    run(names);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"progress 1", "error"}));
    EXPECT_EQ(downloader.getPendingNames(), (std::vector<std::string>{names[1], names[2]}));
    EXPECT_EQ(filesUnder(save), (std::set<std::string>{"one.png"}));
}

TEST_F(NakHttpDownloadTest, PendingNamesCanBeFetchedAgain) {
    std::vector<std::string> names = {withCrc("one.png", "1"), withCrc("two.png", "22")};
    peer.put(names[0], "1");
    run(names);
    ASSERT_EQ(downloader.getPendingNames(), (std::vector<std::string>{names[1]}));
    peer.put(names[1], "22");
    // Drops the "progress 1" and "error" of the first run, so that the next comparison sees the
    // retry alone.
    recorder.events.clear();
    run(downloader.getPendingNames());
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"progress 2", "success"}));
    EXPECT_EQ(filesUnder(save), (std::set<std::string>{"one.png", "two.png"}));
}

struct OrvCase {
    // Used as the suffix of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* what;
    std::string plain;
    bool needsLargerBuffer;  // packs better than 20 to 1
};

class NakHttpDownloadOrv : public NakHttpDownloadTest,
                           public testing::WithParamInterface<OrvCase> {};

// The unpacked size is not sent: the buffer starts at 20 times the packed size and doubles.
TEST_P(NakHttpDownloadOrv, PackedBodyIsStoredUnpackedUnderThePlainName) {
    const std::string& plain = GetParam().plain;
    std::string packed = pack(plain);
    // 320 is the starting factor 20 doubled four times: 20, 40, 80, 160, 320.
    ASSERT_LT(plain.size(), packed.size() * 320) << "fixture must fit the largest buffer";
    // Checks the fixture itself: if a body packed differently than its flag says, the case would
    // pass without exercising the buffer size it is meant for.
    ASSERT_EQ(plain.size() > packed.size() * 20, GetParam().needsLargerBuffer);
    std::string name = withCrc("uis/ui_login.xml.orv", plain);
    peer.put(name, packed);
    run({name});
    // Progress counts the unpacked bytes, not the bytes that were transferred.
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"progress " + std::to_string(plain.size()), "success"}));
    EXPECT_EQ(filesUnder(save), (std::set<std::string>{"uis/ui_login.xml"}));
    EXPECT_EQ(readFile(save / "uis/ui_login.xml"), plain);
}

std::string text() {
    std::string out;
    // The multiplication scatters the ids (0, 919, 838, 757, ...) so that the rows don't pack too
    // well. 7919 shares no factor with 1000, so the 300 ids are all different.
    for (int i = 0; i < 300; ++i) out += "<row id=\"" + std::to_string(i * 7919 % 1000) + "\"/>\n";
    return out;
}

// For the second case, 2000 equal bytes must pack into 7 to 99 bytes: fewer would exceed 320 to 1,
// more would fit the first buffer.
INSTANTIATE_TEST_SUITE_P(Cases, NakHttpDownloadOrv,
                         testing::Values(OrvCase{"first_buffer", text(), false},
                                         OrvCase{"doubled_buffer", std::string(2000, 'a'), true}),
                         [](const testing::TestParamInfo<OrvCase>& info) {
                             return info.param.what;
                         });

TEST_F(NakHttpDownloadTest, OrvBodyThatCannotBeUnpackedIsAnErrorAndStoresNothing) {
    std::string tooPacked(200000, 'a');  // packs well beyond 320 to 1
    // 200000 / 320 is 625, so the packed body has to be smaller than 625 bytes for the largest
    // buffer to fall short.
    ASSERT_GT(tooPacked.size(), pack(tooPacked).size() * 320);
    // Both names are well formed and both bodies are served, so the error can only come from the
    // unpacking: one result is too large, the other is no zlib data.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {withCrc("big.xml.orv", tooPacked), pack(tooPacked)},
        {withCrc("bad.xml.orv", "x"), "not a zlib stream"}};
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        recorder.events.clear();
        peer.put(name, body);
        run({name});
        EXPECT_EQ(recorder.events, (std::vector<std::string>{"error"}));
        EXPECT_EQ(downloader.getPendingNames(), (std::vector<std::string>{name}));
        EXPECT_TRUE(filesUnder(save).empty());
    }
}

TEST_F(NakHttpDownloadTest, WrongCrcIsAFailedDownloadAndLeavesNothingUnderTheFinalName) {
    std::string good = withCrc("a.png", "fresh");
    // Flipping the lowest bit gives a checksum that still parses, so the name is accepted and
    // fetched, and it is the comparison with the received bytes that fails.
    std::string bad = "a.png_" + std::to_string(crc32(0L, (const Bytef*)"fresh", 5) ^ 1u);
    {
        std::ofstream(save / "a.png") << "old";  // a copy from an earlier run stays intact
    }
    peer.put(bad, "fresh");
    run({bad});
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"error"}));
    EXPECT_EQ(downloader.getPendingNames(), (std::vector<std::string>{bad}));
    EXPECT_EQ(filesUnder(save), (std::set<std::string>{"a.png"}));
    EXPECT_EQ(readFile(save / "a.png"), "old");

    recorder.events.clear();
    peer.put(good, "fresh");
    // The same downloader recovers after the failure, and the good copy replaces the old file.
    run({good});
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"progress 5", "success"}));
    EXPECT_EQ(readFile(save / "a.png"), "fresh");
}

TEST_F(NakHttpDownloadTest, NamesThatCouldLeaveTheFolderOrCarryNoChecksumAreRefused) {
    // Besides paths that climb out, the list covers a backslash path, a missing checksum, one with
    // a letter in it, one above the 32-bit limit of 4294967295, a name that is empty once ".orv"
    // is removed, and a bare folder. The length 7 in the last entry keeps the zero byte, which
    // would otherwise end the string after "a".
    const std::vector<std::string> names = {withCrc("../evil.png", "x"),
                                            withCrc("a/../../evil.png", "x"),
                                            withCrc("/tmp/evil.png", "x"),
                                            withCrc("a\\..\\evil.png", "x"),
                                            withCrc("x/..", "x"),
                                            withCrc("..", "x"),
                                            "nochecksum.png",
                                            "a.png_12x",
                                            "a.png_99999999999",
                                            withCrc(".orv", "x"),
                                            withCrc("dir/", "x"),
                                            withCrc(std::string("a\0b.png", 7), "x")};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        recorder.events.clear();
        run({name});
        EXPECT_EQ(recorder.events, (std::vector<std::string>{"error"}));
        EXPECT_EQ(downloader.getPendingNames(), (std::vector<std::string>{name}));
    }
    EXPECT_EQ(peer.requests(), "") << "a refused name is never fetched";
    // Looks at `base` and not at `save`, so a file written one level above the save folder would
    // be noticed.
    EXPECT_EQ(filesUnder(base), (std::set<std::string>{}));
}

TEST_F(NakHttpDownloadTest, TimeOutIsAFailedDownload) {
    // Set before the run starts, and short enough to expire before the slow route answers. The
    // body and its checksum are correct, so the time limit is the one cause left for the error.
    NAK_HttpDownload::setTimeoutMs(200);
    std::string name = withCrc("late.png", "late");
    peer.put(name, "late");
    run({name}, "/slow/3000");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"error"}));
    EXPECT_EQ(downloader.getPendingNames(), (std::vector<std::string>{name}));
    EXPECT_TRUE(filesUnder(save).empty());
}

// Only http and https are fetched: a real file at a "file:" address is never read, and the
// other schemes never reach the loopback server listening at their address.
TEST_F(NakHttpDownloadTest, BaseAddressesOfOtherSchemesAreRefusedWithALogLine) {
    const std::string name = withCrc("secret.png", "must not be read");
    const fs::path served = base / "served";
    fs::create_directory(served);
    // The content matches the checksum in the name, so a downloader that followed the "file:"
    // address would report success and be caught. The temporary stream closes at the end of the
    // statement, before the download starts.
    std::ofstream(served / name, std::ios::binary) << "must not be read";
    const std::string port = std::to_string(peer.port());
    for (const std::string& baseUrl :
         {"file://" + served.string(), "ftp://127.0.0.1:" + port, "gopher://127.0.0.1:" + port}) {
        recorder.events.clear();
        testing::internal::CaptureStdout();
        // update() still answers true for a refused address; the refusal arrives later as an
        // ordinary failed download. Output is captured until the run has ended, so a line logged
        // by the download thread is included.
        ASSERT_TRUE(downloader.update(save.string(), baseUrl, {name}));
        ASSERT_TRUE(waitForEnd(downloader));
        const std::string log = testing::internal::GetCapturedStdout();
        drain();
        EXPECT_EQ(recorder.events, (std::vector<std::string>{"error"})) << baseUrl;
        EXPECT_EQ(downloader.getPendingNames(), (std::vector<std::string>{name}));
        EXPECT_NE(log.find(peer.refusal(baseUrl + "/" + name)), std::string::npos) << log;
    }
    EXPECT_TRUE(filesUnder(save).empty());
    EXPECT_EQ(peer.requests(), "");
}

TEST_F(NakHttpDownloadTest, EmptyListPostsNothing) {
    // run() asserts that update() answers true, so an empty list is accepted, yet not even
    // "success" follows.
    run({});
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(NakHttpDownloadTest, TwoDownloadersAtOnceKeepTheirOwnListsAndBodies) {
    // This folder is not created here. The downloader has to make it, or filesUnder() would throw
    // below.
    fs::path otherSave = base / "other";
    NAK_HttpDownload other;
    Recorder otherRecorder;
    other.setDelegate(&otherRecorder);
    std::vector<std::string> mine, theirs;
    for (int i = 0; i < 4; ++i) {
        // Sizes and letters differ per file and per downloader: 1000 to 1003 bytes of 'a' to 'd'
        // here, 2000 to 2003 bytes of 'A' to 'D' there. A body that ended up in the wrong list
        // would fail its checksum.
        std::string a(1000 + i, char('a' + i)), b(2000 + i, char('A' + i));
        mine.push_back(withCrc("m" + std::to_string(i) + ".png", a));
        theirs.push_back(withCrc("t" + std::to_string(i) + ".png", b));
        peer.put(mine.back(), a);
        peer.put(theirs.back(), b);
    }
    ASSERT_TRUE(downloader.update(save.string(), peer.url("/files"), mine));
    ASSERT_TRUE(other.update(otherSave.string(), peer.url("/files"), theirs));
    ASSERT_TRUE(waitForEnd(downloader));
    ASSERT_TRUE(waitForEnd(other));
    drain();
    // drain() drives only the fixture's own downloader. Six frames cover the four progress
    // messages and the success of the other one, with one to spare.
    for (int i = 0; i < 6; ++i) frame(other);
    EXPECT_EQ(recorder.events.back(), "success");
    EXPECT_EQ(otherRecorder.events.back(), "success");
    EXPECT_EQ(filesUnder(save).size(), 4u);
    EXPECT_EQ(filesUnder(otherSave).size(), 4u);
    EXPECT_EQ(readFile(otherSave / "t3.png"), std::string(2003, 'D'));
}

TEST_F(NakHttpDownloadTest, SecondUpdateWhileRunningIsRefusedAndDestroyingJoinsTheThread) {
    auto slow = std::make_unique<NAK_HttpDownload>();
    std::string name = withCrc("slow.png", "s");
    peer.put(name, "s");
    ASSERT_TRUE(slow->update(save.string(), peer.url("/slow/10000"), {name}));
    // The slow route keeps the first run going, so this call meets a busy downloader and must turn
    // the new list away.
    EXPECT_FALSE(slow->update(save.string(), peer.url("/files"), {name}));
    slow.reset();  // must stop and join, not leave a thread on a freed object
    EXPECT_TRUE(filesUnder(save).empty());
}

TEST_F(NakHttpDownloadTest, UpdateNeedsASaveFolder) {
    // An empty folder is refused through the return value and no run starts, unlike a bad name or
    // address, which update() accepts and later reports as an error.
    EXPECT_FALSE(downloader.update("", peer.url("/files"), {withCrc("a.png", "a")}));
    EXPECT_FALSE(downloader.isDownloading());
}

// The scheduler may keep the helper alive after its downloader is gone; it must then deliver
// nothing that refers to the freed downloader.
TEST_F(NakHttpDownloadTest, HelperOutlivingItsDownloaderDeliversNothingMore) {
    auto owned = std::make_unique<NAK_HttpDownload>();
    owned->setDelegate(&recorder);
    std::vector<std::string> names = {withCrc("p.png", "p"), withCrc("q.png", "qq")};
    peer.put(names[0], "p");
    peer.put(names[1], "qq");
    ASSERT_TRUE(owned->update(save.string(), peer.url("/files"), names));
    ASSERT_TRUE(waitForEnd(*owned));
    NAK_HttpDownload::NAK_Helper* helper = owned->getHelper();
    // The extra reference stands in for the scheduler's and keeps the pointer valid after the
    // downloader is gone; it is given back at the end.
    helper->retain();
    helper->update(0);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"progress 1"}));
    // "progress 2" and "success" are still waiting at this point, so the later updates have
    // something they must hold back.
    owned.reset();
    helper->update(0);
    helper->update(0);
    EXPECT_EQ(recorder.events.size(), 1u);
    helper->release();
}

// A delegate that destroys its downloader when told of the end.
class Dropper : public Recorder {
public:
    void onDownloadSuccess() override {
        Recorder::onDownloadSuccess();
        // This runs inside the helper's update(), so the downloader disappears beneath the call
        // that is reporting. The Dropper itself lives on the test's stack and stays valid.
        owned.reset();
    }
    std::unique_ptr<NAK_HttpDownload> owned;
};

TEST_F(NakHttpDownloadTest, DelegateMayDestroyItsDownloaderWhileBeingTold) {
    Dropper dropper;
    dropper.owned = std::make_unique<NAK_HttpDownload>();
    dropper.owned->setDelegate(&dropper);
    std::string name = withCrc("d.png", "d");
    peer.put(name, "d");
    ASSERT_TRUE(dropper.owned->update(save.string(), peer.url("/files"), {name}));
    ASSERT_TRUE(waitForEnd(*dropper.owned));
    // The pointer is taken without a reference of its own, so it must not be used after the second
    // update.
    NAK_HttpDownload::NAK_Helper* helper = dropper.owned->getHelper();
    helper->update(0);
    helper->update(0);  // success: the downloader and, with it, the helper are freed
    EXPECT_EQ(dropper.events, (std::vector<std::string>{"progress 1", "success"}));
    EXPECT_EQ(dropper.owned, nullptr);
}

}  // namespace
