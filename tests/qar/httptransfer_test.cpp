#include "qar/base/httptransfer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/http_peer.h"
#include "support/temp_folder.h"

namespace {

using Qar::HttpTransfer;
using Outcome = HttpTransfer::Outcome;

class HttpTransferTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(HttpTransfer::initLibrary()); }
    static void TearDownTestSuite() { HttpTransfer::cleanupLibrary(); }
    void SetUp() override { ASSERT_TRUE(peer.ok()); }

    HttpTransfer::Options get(const std::string& path) const {
        HttpTransfer::Options options;
        options.url = peer.url(path);
        options.timeoutMs = 10000;
        return options;
    }
    testsupport::HttpPeer peer;
    HttpTransfer transfer;
};

TEST_F(HttpTransferTest, AGetGivesStatusBodyAndHeaderText) {
    peer.put("a.txt", std::string("zone\0list", 9));
    HttpTransfer::Options options = get("/files/a.txt");
    options.keepHeaderText = true;
    ASSERT_TRUE(transfer.prepare(options));
    const HttpTransfer::Result& result = transfer.perform();
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, std::string("zone\0list", 9));
    EXPECT_EQ(result.headerText.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << result.headerText;
    EXPECT_NE(result.headerText.find("Content-Length: 9\r\n"), std::string::npos);
    EXPECT_EQ(result.error, "");
}

TEST_F(HttpTransferTest, AnyStatusIsACompletedExchangeAndARedirectIsNotFollowed) {
    peer.put("b.txt", "b");
    struct Case {
        const char* path;
        long status;
        const char* headerPart;
    } cases[] = {
        {"/files/missing", 404, "Content-Length: 9\r\n"},
        {"/status/500", 500, "Content-Length: 0\r\n"},
        {"/redirect/b.txt", 302, "Location: /files/b.txt\r\n"},
    };
    for (const Case& c : cases) {
        HttpTransfer::Options options = get(c.path);
        options.keepHeaderText = true;
        ASSERT_TRUE(transfer.prepare(options));
        const HttpTransfer::Result& result = transfer.perform();
        EXPECT_TRUE(result.done()) << c.path;
        EXPECT_FALSE(result.ok()) << c.path;
        EXPECT_EQ(result.status, c.status) << c.path;
        EXPECT_NE(result.headerText.find(c.headerPart), std::string::npos) << result.headerText;
    }
    EXPECT_EQ(peer.requests().find("GET /files/b.txt"), std::string::npos) << peer.requests();
}

TEST_F(HttpTransferTest, OnlyHttpAndHttpsAreFetched) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.ok());
    std::vector<std::string> urls = peer.otherSchemes(folder.put("secret.txt", "must not be read"));
    const std::string at = "127.0.0.1:" + std::to_string(peer.port());
    urls.push_back("dict://" + at + "/x");
    urls.push_back("telnet://" + at);
    for (const std::string& url : urls) {
        bool sank = false;
        HttpTransfer::Options options;
        options.url = url;
        options.sink = [&](const char*, size_t) { return sank = true; };
        ASSERT_TRUE(transfer.prepare(options));
        testing::internal::CaptureStdout();
        const HttpTransfer::Result& result = transfer.perform();
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result.outcome, Outcome::kRefused) << url;
        EXPECT_FALSE(sank) << url;
        EXPECT_NE(log.find(peer.refusal(url)), std::string::npos) << log;
    }
    EXPECT_EQ(peer.requests(), "");
}

TEST_F(HttpTransferTest, ABodyPastItsCapEndsTheTransfer) {
    peer.put("five", "12345");
    struct Case {
        const char* what;
        const char* path;
        size_t cap;
        Outcome outcome;
    } cases[] = {
        {"exactly the cap", "/files/five", 5, Outcome::kDone},
        {"one byte over", "/files/five", 4, Outcome::kTooLarge},
        {"a cap of nothing", "/files/five", 0, Outcome::kTooLarge},
        {"an empty body under a cap of nothing", "/status/200", 0, Outcome::kDone},
    };
    for (const Case& c : cases) {
        HttpTransfer::Options options = get(c.path);
        options.maxBodyBytes = c.cap;
        ASSERT_TRUE(transfer.prepare(options));
        const HttpTransfer::Result& result = transfer.perform();
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        if (c.outcome == Outcome::kTooLarge) {
            EXPECT_EQ(result.body, "") << c.what;
            EXPECT_EQ(result.error,
                      "the response is larger than " + std::to_string(c.cap) + " bytes");
        }
    }
    // A gibibyte, announced or not, stops the server early; the default cap holds it too.
    for (const char* path : {"/big/1073741824", "/big/1073741824?nolength"}) {
        std::remove((peer.root() + "/requests.log").c_str());
        HttpTransfer::Options options = get(path);
        ASSERT_TRUE(transfer.prepare(options));
        EXPECT_EQ(transfer.perform().outcome, Outcome::kTooLarge) << path;
        std::string line = peer.bigLine();
        ASSERT_EQ(line.rfind("BIG 1073741824 stopped after ", 0), 0u) << path << ": " << line;
        EXPECT_LE(std::stoull(line.substr(29)), 1073741824ull - (1u << 20)) << path;
    }
}

TEST_F(HttpTransferTest, TheSinkSeesEveryPieceAndMayStopTheTransfer) {
    const std::string body(300000, 's');
    peer.put("s.bin", body);
    std::string seen;
    size_t pieces = 0;
    HttpTransfer::Options options = get("/files/s.bin");
    options.sink = [&](const char* data, size_t bytes) {
        seen.append(data, bytes);
        ++pieces;
        return true;
    };
    ASSERT_TRUE(transfer.prepare(options));
    EXPECT_TRUE(transfer.perform().ok());
    EXPECT_EQ(seen, body);
    EXPECT_GT(pieces, 1u);
    EXPECT_EQ(transfer.result().body, "") << "a sink's body is not kept twice";

    options.sink = [](const char*, size_t) { return false; };
    ASSERT_TRUE(transfer.prepare(options));
    EXPECT_EQ(transfer.perform().outcome, Outcome::kFailed);
}

TEST_F(HttpTransferTest, TheCancelTestEndsATransferThatWaitsOrReceives) {
    peer.put("late", "late");
    peer.put("s.bin", std::string(300000, 's'));
    std::atomic<bool> cancel{false};
    HttpTransfer::Options options = get("/slow/5000/late");
    options.cancelled = [&] { return cancel.load(); };
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancel = true;
    });
    ASSERT_TRUE(transfer.prepare(options));
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(transfer.perform().outcome, Outcome::kCancelled);
    stopper.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));

    // Cancelled at the first piece of a body.
    options = get("/files/s.bin");
    options.cancelled = [] { return true; };
    ASSERT_TRUE(transfer.prepare(options));
    const HttpTransfer::Result& result = transfer.perform();
    EXPECT_EQ(result.outcome, Outcome::kCancelled);
    EXPECT_EQ(result.body, "");
}

TEST_F(HttpTransferTest, TheTimeOutsEndAStalledExchange) {
    peer.put("late", "late");
    HttpTransfer::Options options = get("/slow/5000/late");
    options.timeoutMs = 300;
    ASSERT_TRUE(transfer.prepare(options));
    const HttpTransfer::Result& result = transfer.perform();
    EXPECT_EQ(result.outcome, Outcome::kFailed);
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.error.find("imed out"), std::string::npos) << result.error;
}

TEST_F(HttpTransferTest, APostSendsItsBodyAndLinesAndWaitsForNoInterimResponse) {
    HttpTransfer::Options options = get("/echo");
    options.post = true;
    options.postBody = std::string(200000, 'p') + std::string("\0\xff", 2);
    options.headerLines = {"X-Kesra: yes"};
    options.keepHeaderText = true;
    ASSERT_TRUE(transfer.prepare(options));
    const HttpTransfer::Result& result = transfer.perform();
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.body, options.postBody);
    EXPECT_NE(result.headerText.find("X-Echo-X-Kesra: yes"), std::string::npos);
    EXPECT_EQ(result.headerText.find("100 Continue"), std::string::npos);
    EXPECT_EQ(peer.heads().find("Expect"), std::string::npos) << peer.heads();
}

TEST_F(HttpTransferTest, APreparedAgainTransferKeepsNothingOfItsLastExchange) {
    peer.put("a.txt", "a");
    HttpTransfer::Options options = get("/echo");
    options.post = true;
    options.postBody = "x=1";
    options.headerLines = {"X-Kesra: yes"};
    ASSERT_TRUE(transfer.prepare(options));
    EXPECT_TRUE(transfer.perform().ok());
    ASSERT_TRUE(transfer.prepare(get("/files/a.txt")));
    const HttpTransfer::Result& result = transfer.perform();
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.body, "a");
    EXPECT_EQ(result.headerText, "");
    const std::string heads = peer.heads();
    const std::string second = heads.substr(heads.find("GET "));
    EXPECT_EQ(second, "GET /files/a.txt HTTP/1.1\nHost: 127.0.0.1:" + std::to_string(peer.port()) +
                          "\nAccept: */*\n\n");
}

TEST_F(HttpTransferTest, ASetRunsItsTransfersTogether) {
    peer.put("late", "late");
    peer.put("a.txt", "a");
    Qar::HttpTransferSet set;
    ASSERT_TRUE(set.valid());
    HttpTransfer slow, quick;
    ASSERT_TRUE(slow.prepare(get("/slow/1500/late")));
    ASSERT_TRUE(quick.prepare(get("/files/a.txt")));
    ASSERT_TRUE(set.add(&slow));
    ASSERT_TRUE(set.add(&quick));
    std::vector<HttpTransfer*> ended;
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ended.size() < 2 && std::chrono::steady_clock::now() < limit) {
        for (HttpTransfer* t : set.step()) ended.push_back(t);
        set.wait(100);
    }
    ASSERT_EQ(ended, (std::vector<HttpTransfer*>{&quick, &slow}));
    EXPECT_EQ(quick.result().body, "a");
    EXPECT_EQ(slow.result().body, "late");

    // A refused address ends in the set like any other transfer; wakeup ends a wait at once.
    HttpTransfer refused;
    HttpTransfer::Options options;
    options.url = "file:///etc/hostname";
    ASSERT_TRUE(refused.prepare(options));
    ASSERT_TRUE(set.add(&refused));
    ended.clear();
    for (int i = 0; i < 100 && ended.empty(); ++i) {
        ended = set.step();
        if (ended.empty()) set.wait(50);
    }
    ASSERT_EQ(ended, (std::vector<HttpTransfer*>{&refused}));
    EXPECT_EQ(refused.result().outcome, Outcome::kRefused);
    std::thread waker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        set.wakeup();
    });
    auto start = std::chrono::steady_clock::now();
    set.wait(10000);
    waker.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(HttpTransferEscape, QueryValuesArePercentEncoded) {
    // RFC 3986 leaves only letters, digits and "-._~" unreserved.
    EXPECT_EQ(HttpTransfer::escape("B&o x=1/ö~"), "B%26o%20x%3D1%2F%C3%B6~");
    EXPECT_EQ(HttpTransfer::escape(""), "");
}

}  // namespace
