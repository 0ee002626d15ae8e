// What the game's HTTP users send on the wire: the request line and header lines each of them
// asks the loopback server with, as the server received them. The expected heads are libcurl's
// plain request: "Host" with the address's host and port and "Accept: */*", no agent, no
// encodings; a POST adds its length and libcurl's form type after the caller's lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/resourceupdater.h"
#include "engine/io/httpclient.h"
#include "nak2000/download/nak_httpdownload.h"
#include "qar/base/httpdownloader.h"
#include "support/http_peer.h"
#include "support/temp_folder.h"
#include "update_test_support.h"

namespace {

// Every test runs on a new fixture with its own server and folder, so peer.heads() holds just the
// requests that test made, joined in order of arrival. A failed assertion in SetUp() keeps the
// test body from running. Files put on the peer are asked for below "/files/".
class HttpWireTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.ok());
        ASSERT_TRUE(temp.ok());
        peer.put("w.txt", "wire");
    }
    // The head of a plain GET of `path` with the extra header lines.
    std::string get(const std::string& path, const std::string& extra = "") const {
        // The port is known only at run time, hence the assembled text. Each line in extra must
        // bring its own "\n"; the last "\n" added here is the blank line that ends the head.
        return "GET " + path + " HTTP/1.1\nHost: 127.0.0.1:" + std::to_string(peer.port()) +
               "\nAccept: */*\n" + extra + "\n";
    }

    testsupport::HttpPeer peer;
    testsupport::TempFolder temp;
};

TEST_F(HttpWireTest, TheFrameworksDownloaderAsksPlainly) {
    ASSERT_TRUE(Qar::HttpDownloader::Initial());
    // A plain expectation, not an assertion, so that Uninitial() still runs when the download
    // fails.
    EXPECT_TRUE(Qar::HttpDownloader::DownloadFile(peer.url("/files/w.txt"), 4, nullptr, nullptr));
    Qar::HttpDownloader::Uninitial();
    EXPECT_EQ(peer.heads(), get("/files/w.txt"));
}

// The callbacks are ignored because the test judges the result by the pending names and the
// recorded heads.
class Quiet : public nak2000::NAK_HttpDownloadDelegate {
public:
    void onDownloadError() override {}
    void onDownloadProgress(double) override {}
    void onDownloadSuccess() override {}
};

TEST_F(HttpWireTest, TheFileListDownloaderAsksPlainly) {
    // zlib.crc32(b"wire") == 2960865589 (Python).
    peer.put("files/w.txt_2960865589", "wire");
    // The downloader appends "/" and the listed name to the base URL. The peer's key
    // "files/w.txt_2960865589" therefore appears on the wire with "/files/" twice.
    nak2000::NAK_HttpDownload downloader;
    Quiet quiet;
    downloader.setDelegate(&quiet);
    ASSERT_TRUE(downloader.update(temp.path(), peer.url("/files/files"), {"w.txt_2960865589"}));
    // Polls every 2 ms for about 10 seconds at most. Running out of time is not reported here; the
    // checks that follow decide.
    for (int i = 0; i < 5000 && downloader.isDownloading(); ++i) usleep(2000);
    EXPECT_TRUE(downloader.getPendingNames().empty());
    EXPECT_EQ(peer.heads(), get("/files/files/w.txt_2960865589"));
}

TEST_F(HttpWireTest, TheResourceUpdaterAsksPlainly) {
    updatetest::UpdateFolders folders(temp.path());
    ResourceUpdater updater(folders.download);
    peer.put("version.html", "2");
    updater.setUrls(peer.url("/files/res"), peer.url("/files/w.txt"),
                    peer.url("/files/version.html"));
    // Starting failed at true means that only checkVersion() can make the expectation below pass.
    bool failed = true, stale, needed;
    updater.checkVersion("", "", failed, stale, needed);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(updater.loadZoneList());
    // The order matters: the version request comes first, then the zone list. The first URL given
    // to setUrls() must not be requested by either call.
    EXPECT_EQ(peer.heads(), get("/files/version.html") + get("/files/w.txt"));
}

// Derives from engine::Ref so that its method can be cast to the client's callback type. It
// gathers status codes in the order the responses are dispatched.
class Sink : public engine::Ref {
public:
    void onResponse(engine::HttpClient*, engine::HttpResponse* response) {
        statuses.push_back(response->getStatusCode());
    }
    std::vector<long> statuses;
};

TEST_F(HttpWireTest, TheEnginesClientSendsItsLinesAndItsBody) {
    engine::HttpClient client;
    Sink* sink = new Sink();
    // Waiting for the response before returning keeps the requests strictly one after another,
    // which fixes the order of the heads. A failed assertion leaves only this lambda, not the
    // test; the status list then comes out short.
    auto send = [&](engine::HttpRequest::Type type, const std::string& path,
                    const std::vector<std::string>& lines, const std::string& body) {
        auto* request = new engine::HttpRequest();
        request->setRequestType(type);
        request->setUrl(peer.url(path));
        request->setHeaders(lines);
        request->setRequestData(body);
        request->setResponseCallback(sink, static_cast<engine::SelHttpResponse>(&Sink::onResponse));
        ASSERT_TRUE(client.send(request));
        // Gives up the reference held since new; the test does not touch the request afterwards.
        request->release();
        ASSERT_TRUE(client.waitForResponses(1, std::chrono::seconds(20)));
        client.dispatchResponses();
    };
    send(engine::HttpRequest::Type::Get, "/files/w.txt", {}, "");
    send(engine::HttpRequest::Type::Get, "/files/w.txt", {"X-Kesra: yes"}, "");
    send(engine::HttpRequest::Type::Post, "/reply/200/w.txt", {"X-Kesra: yes"}, "a=1&b=2");
    EXPECT_EQ(sink->statuses, (std::vector<long>{200, 200, 200}));
    const std::string host = "Host: 127.0.0.1:" + std::to_string(peer.port()) + "\n";
    // The body "a=1&b=2" is 7 bytes long, hence the Content-Length. Only heads are compared, so
    // the body's content is not checked here.
    EXPECT_EQ(peer.heads(), get("/files/w.txt") + get("/files/w.txt", "X-Kesra: yes\n") +
                                "POST /reply/200/w.txt HTTP/1.1\n" + host +
                                "Accept: */*\nX-Kesra: yes\nContent-Length: 7\n"
                                "Content-Type: application/x-www-form-urlencoded\n\n");
    // Released last, since each dispatch calls into the sink and the status check reads it.
    sink->release();
}

}  // namespace
