// The server-configuration request against a real HTTP server on 127.0.0.1, delivered by the
// HTTP client's per-frame step as the main loop runs it.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "config/configshellhooks.h"
#include "config/orvconfig.h"
#include "config_test_support.h"
#include "platform/desktop/calllog.h"
#include "support/http_peer.h"

namespace {

using configtest::dataPath;
using configtest::pumpUntil;

// A loopback address as a form value: ':' and '/' are escaped, letters, digits and '.' are not
// (the form encoding's rules).
std::string formEncoded(const std::string& address) {
    // Enough for the peer's addresses and no general encoder: any other reserved character would
    // pass through as it is. For example ":80/x" becomes "%3A80%2Fx".
    std::string out;
    for (char c : address) {
        if (c == ':') {
            out += "%3A";
        } else if (c == '/') {
            out += "%2F";
        } else {
            out += c;
        }
    }
    return out;
}
using configtest::readFile;
using platform::desktop::CallLog;

// The fixture is itself the hooks object, so the configuration under test calls back into it for
// the platform identifier and the reports. GoogleTest builds a new fixture for each test, so peer,
// configuration and reports start fresh.
class ORVConfigHttp : public ::testing::Test, public ConfigShellHooks {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.ok());
        config = new ORVConfig();
        ConfigShellHooks::install(this);
        CallLog::bridge().clear();
    }
    void TearDown() override {
        // Uninstalled before the configuration and the fixture go, so that no report can reach a
        // hooks object that no longer exists.
        ConfigShellHooks::install(nullptr);
        config->release();
    }
    // The statistics reports, recorded; no platform identifier.
    int32_t platformId() override { return 0; }
    void reportStatistics(int code, const std::string& text) override {
        reports.emplace_back(code, text);
    }

    // Asks for the configuration at `path` of the peer and runs frames until the try is over.
    void fetch(const std::string& path) {
        config->setQarConfigUrl(peer.url(path));
        // Only starts the request. The loading flags change at once, before a frame has run, while
        // the answer is handled inside pumpUntil below.
        config->loadQarXML("debug-test", "1.0.0");
        EXPECT_TRUE(config->isLoadingQar());
        EXPECT_FALSE(config->isLoadQarOK());
        // Waits for the end of the try and not for success, since a failed try must clear the flag
        // too. A failed ASSERT here leaves just this helper, so the tests check the outcome
        // themselves.
        ASSERT_TRUE(pumpUntil([this] { return !config->isLoadingQar(); }));
    }

    bool openedAnything() const {
        // SetUp clears the log, so an openURL found here comes from the current test.
        for (const std::string& operation : CallLog::bridge().operations())
            if (operation == "openURL") return true;
        return false;
    }

    testsupport::HttpPeer peer;
    ORVConfig* config = nullptr;
    std::vector<std::pair<int, std::string>> reports;
};

TEST_F(ORVConfigHttp, FullConfigurationLoads) {
    peer.put("qar.xml", readFile(dataPath("qar/full.xml")));
    fetch("/files/qar.xml");
    EXPECT_TRUE(config->isLoadQarOK());
    EXPECT_TRUE(reports.empty());
    const QarConfigData& data = config->getQarConfigData();
    EXPECT_EQ(data.servers.size(), 2u);
    EXPECT_EQ(data.reconn_maxcount, 3);
    EXPECT_EQ(data.getURLDataByKey("RegisteURL")->link, "http://reg.example/registe");
}

TEST_F(ORVConfigHttp, ChannelAndVersionArePercentEncodedInTheQuery) {
    peer.put("qar.xml", readFile(dataPath("qar/full.xml")));
    config->setQarConfigUrl(peer.url("/files/qar.xml"));
    // Calls loadQarXML directly because fetch() fixes the channel and version. Unescaped, the '&'
    // would start another parameter and the '#' would end the query.
    config->loadQarXML("debug-a b&c", "1.0=x#1");
    ASSERT_TRUE(pumpUntil([this] { return !config->isLoadingQar(); }));
    // A space becomes '+', '&' becomes %26, '=' becomes %3D and '#' becomes %23. The newline in
    // the expected text makes sure that nothing follows sysver.
    EXPECT_NE(peer.requests().find("GET /files/qar.xml?pfid=debug-a+b%26c&sysver=1.0%3Dx%231\n"),
              std::string::npos)
        << peer.requests();
}

TEST_F(ORVConfigHttp, ConfigurationWithMissingElementsLoads) {
    peer.put("qar.xml", readFile(dataPath("qar/partial.xml")));
    fetch("/files/qar.xml");
    // Missing elements are no failure: the try succeeds with an empty server list and openactivity
    // at its initial 2.
    EXPECT_TRUE(config->isLoadQarOK());
    EXPECT_TRUE(config->getQarConfigData().servers.empty());
    EXPECT_EQ(config->getQarConfigData().openactivity, 2);
}

TEST_F(ORVConfigHttp, EachRequestStartsFromEmptyLists) {
    peer.put("qar.xml", readFile(dataPath("qar/full.xml")));
    fetch("/files/qar.xml");
    ASSERT_TRUE(config->isLoadQarOK());
    peer.put("qar.xml", readFile(dataPath("qar/partial.xml")));
    fetch("/files/qar.xml");
    EXPECT_TRUE(config->isLoadQarOK());
    // Lists left over from the first answer would still show its two servers here, and its
    // addresses would add to the single one expected below.
    EXPECT_TRUE(config->getQarConfigData().servers.empty());
    EXPECT_EQ(config->getQarConfigData().urls.size(), 1u);
}

TEST_F(ORVConfigHttp, BodyThatIsNoConfigurationIsAFailedTryThatCanBeRetried) {
    // The page arrives but is not well-formed XML, so the try fails on its content with code 403.
    // The second fetch shows that the same object can then load normally.
    peer.put("qar.xml", "<html><body>Service temporarily unavailable");
    fetch("/files/qar.xml");
    EXPECT_FALSE(config->isLoadQarOK());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, 403);

    peer.put("qar.xml", readFile(dataPath("qar/full.xml")));
    fetch("/files/qar.xml");
    EXPECT_TRUE(config->isLoadQarOK());
}

TEST_F(ORVConfigHttp, RedirectIsAFailedTryAndNotOpened) {
    peer.put("qar.xml", readFile(dataPath("qar/full.xml")));
    fetch("/redirect/qar.xml");
    EXPECT_FALSE(config->isLoadQarOK());
    EXPECT_FALSE(openedAnything());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, 402);
    // The reported address lacks the pfid and sysver parameters that loadQarXML added to the
    // request.
    EXPECT_EQ(reports[0].second,
              "&responseCode=302&qarUrl=" + formEncoded(peer.url("/redirect/qar.xml")));
}

TEST_F(ORVConfigHttp, RefreshPageIsAFailedTryAndNotOpened) {
    peer.put("refresh.html", readFile(dataPath("qar/refresh.html")));
    // Here the new address stands in the page's body. It is treated like a redirect by header:
    // code 402, and nothing is opened.
    fetch("/reply/302/refresh.html");
    EXPECT_FALSE(config->isLoadQarOK());
    EXPECT_FALSE(openedAnything());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, 402);
}

TEST_F(ORVConfigHttp, ServerErrorIsAFailedTry) {
    fetch("/status/503");
    EXPECT_FALSE(config->isLoadQarOK());
    ASSERT_EQ(reports.size(), 1u);
    // A 500 answer with a body gives 402 in the response tests, so the empty body is noticed
    // before the status is judged.
    EXPECT_EQ(reports[0].first, 403);  // no body: nothing to read
}

TEST_F(ORVConfigHttp, TimeOutIsAFailedTry) {
    peer.put("qar.xml", readFile(dataPath("qar/full.xml")));
    // Has to be set before the request starts, and well below the time the slow path takes to
    // answer.
    config->setQarRequestTimeout(0.3f);
    fetch("/slow/5000/qar.xml");
    EXPECT_FALSE(config->isLoadQarOK());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, 402);
    // rfind with position 0 tests for a prefix. The error text after it comes from the HTTP client
    // and is deliberately not compared.
    EXPECT_EQ(reports[0].second.rfind("&responseCode=", 0), 0u);
    EXPECT_NE(reports[0].second.find("&qarUrl=" + formEncoded(peer.url("/slow/5000/qar.xml"))),
              std::string::npos);
}

TEST_F(ORVConfigHttp, RequestFromTheDownloadThread) {
    peer.put("qar.xml", readFile(dataPath("qar/full.xml")));
    config->setQarConfigUrl(peer.url("/files/qar.xml"));
    std::thread download([this] { config->loadQarXML("debug-test", "1.0.0"); });
    // Joined before the frames run, so loadQarXML has returned and no other thread still uses the
    // configuration. The response is nevertheless delivered on this thread, by the pump below.
    download.join();
    ASSERT_TRUE(pumpUntil([this] { return config->isLoadQarOK(); }));
    EXPECT_FALSE(config->isLoadingQar());
    EXPECT_EQ(config->getQarConfigData().servers.size(), 2u);
}

}  // namespace
