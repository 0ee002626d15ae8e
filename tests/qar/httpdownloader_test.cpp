#include "qar/base/httpdownloader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/http_peer.h"
#include "support/temp_folder.h"

namespace {

class HttpDownloaderTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.ok());
        ASSERT_TRUE(Qar::HttpDownloader::Initial());
    }
    void TearDown() override {
        Qar::HttpDownloader::setTimeoutMs(5000);
        Qar::HttpDownloader::Uninitial();
    }

    testsupport::HttpPeer peer;
};

TEST_F(HttpDownloaderTest, SpacesAreRequestedAsPercent20AndTheCallbacksSeeTheGivenUrl) {
    peer.put("my file.txt", "hello");
    std::string url = peer.url("/files/my file.txt");
    std::string gotUrl, gotBytes;
    uint32_t gotExpected = 99;
    std::vector<uint32_t> totals;
    bool ok = Qar::HttpDownloader::DownloadFile(
        url, 5,
        [&](const std::string& u, const char* data, uint32_t size, uint32_t expected) {
            gotUrl = u;
            gotBytes.assign(data, size);
            gotExpected = expected;
        },
        [&](const std::string& u, uint32_t received, uint32_t expected) {
            EXPECT_EQ(u, url);
            EXPECT_EQ(expected, 5u);
            totals.push_back(received);
        });
    ASSERT_TRUE(ok);
    EXPECT_EQ(gotUrl, url);
    EXPECT_EQ(gotBytes, "hello");
    EXPECT_EQ(gotExpected, 5u);
    ASSERT_FALSE(totals.empty());
    EXPECT_EQ(totals.back(), 5u);
    EXPECT_NE(peer.requests().find("GET /files/my%20file.txt\n"), std::string::npos)
        << peer.requests();
}

TEST_F(HttpDownloaderTest, ExpectedSizeZeroAcceptsAnySize) {
    peer.put("any.bin", std::string(3000, 'z'));
    uint32_t size = 0;
    EXPECT_TRUE(Qar::HttpDownloader::DownloadFile(
        peer.url("/files/any.bin"), 0,
        [&](const std::string&, const char*, uint32_t n, uint32_t) { size = n; }, nullptr));
    EXPECT_EQ(size, 3000u);
}

struct FailureCase {
    const char* what;
    const char* path;  // "" for an empty URL
    uint32_t expectedSize;
    long timeoutMs;
};

class HttpDownloaderFailure : public HttpDownloaderTest,
                              public testing::WithParamInterface<FailureCase> {};

TEST_P(HttpDownloaderFailure, FailsWithoutCallingTheCompletionCallback) {
    const FailureCase& c = GetParam();
    peer.put("five.txt", "12345");
    Qar::HttpDownloader::setTimeoutMs(c.timeoutMs);
    bool completed = false;
    std::string url = *c.path ? peer.url(c.path) : "";
    EXPECT_FALSE(Qar::HttpDownloader::DownloadFile(
        url, c.expectedSize,
        [&](const std::string&, const char*, uint32_t, uint32_t) { completed = true; }, nullptr));
    EXPECT_FALSE(completed);
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpDownloaderFailure,
                         testing::Values(FailureCase{"wrong_size", "/files/five.txt", 6, 5000},
                                         FailureCase{"not_found", "/status/404", 0, 5000},
                                         FailureCase{"server_error", "/status/500", 0, 5000},
                                         FailureCase{"time_out", "/slow/3000/five.txt", 0, 200},
                                         FailureCase{"empty_url", "", 0, 5000}),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                             return info.param.what;
                         });

// Only http and https are fetched: a real file at a "file:" address is never read, and the
// other schemes never reach the loopback server listening at their address.
TEST_F(HttpDownloaderTest, AddressesOfOtherSchemesAreRefusedWithALogLine) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.ok());
    for (const std::string& url : peer.otherSchemes(folder.put("secret.txt", "must not be read"))) {
        bool completed = false, progressed = false;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(Qar::HttpDownloader::DownloadFile(
            url, 0, [&](const std::string&, const char*, uint32_t, uint32_t) { completed = true; },
            [&](const std::string&, uint32_t, uint32_t) { progressed = true; }))
            << url;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(completed) << url;
        EXPECT_FALSE(progressed) << url;
        EXPECT_NE(log.find(peer.refusal(url)), std::string::npos) << log;
    }
    EXPECT_EQ(peer.requests(), "");
}

TEST(HttpDownloaderNoHandle, DownloadBeforeInitialFails) {
    EXPECT_FALSE(Qar::HttpDownloader::DownloadFile("http://127.0.0.1:1/x", 0, nullptr, nullptr));
}

}  // namespace
