// The statistics report posted to the loopback HTTP server: the fields in their order, every
// value URL-encoded so that "&" and "=" inside a value stay inside it (decoded by Python's
// form decoder), the optional fields left out when empty; and the resource search path.
#include "app/statistics.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/globlesession.h"
#include "config/orvconfig.h"
#include "engine/io/fileutils.h"
#include "form_decode.h"
#include "manager/player/maincharacter.h"
#include "support/http_peer.h"
#include "support/temp_folder.h"

namespace {

using formtest::decodeForm;
using formtest::Fields;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Waits until the server has kept a posted body.
bool waitForPost(const std::string& path) {
    // Waits for about five seconds at most, 500 tries 10 ms apart. readFile gives an empty string
    // for a missing file too, so a file not yet there and one still empty both mean "try again".
    for (int i = 0; i < 500; ++i) {
        if (!readFile(path).empty()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The session and the player are process-wide objects, so their fields are emptied before and
// after each test; otherwise a name or firmware set by one test would show up in the next one's
// body.
class StatisticsPost : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, while TearDown still runs.
        ASSERT_TRUE(peer.ok());
        GlobleSession::instance()->setSystemInfo("", "", "");
        MainCharacter::getInstance()->getPlayerBaseInfo().setName("");
    }
    void TearDown() override {
        GlobleSession::instance()->setSystemInfo("", "", "");
        MainCharacter::getInstance()->getPlayerBaseInfo().setName("");
        // The peer goes away with the fixture, so its address must not stay behind as the default.
        setDefaultStatisticsUrl("");
    }
    testsupport::HttpPeer peer;
};

TEST_F(StatisticsPost, BodyFieldsInOrderWithValuesEncoded) {
    // Without encoding, "uuid=id&uuid=forged" would decode into two uuid fields, "id" and
    // "forged", and the comparison below would fail.
    setStatisticsInstallationId("id&uuid=forged");
    GlobleSession::instance()->setSystemInfo("fw 1.0", "Model=X&Y", "11");
    MainCharacter::getInstance()->getPlayerBaseInfo().setName("勇者 & co");
    setDefaultStatisticsUrl(peer.url("/reply/200/answer"));
    // The extra fields are handed over as form text made by statisticsField and are expected last
    // in the body, after pname.
    doSendStatisticsHttpPost(204,
                             statisticsField("contentLength", "10") +
                                 statisticsField("packageUrl", "http://h:8080/a b?x=1&y=2"),
                             "");
    // A fatal check, since decoding a body that did not arrive would only add a misleading second
    // failure.
    ASSERT_TRUE(waitForPost(peer.root() + "/last_post"));
    Fields expected = {{"key", "statistics"},
                       {"value", "204"},
                       {"uuid", "id&uuid=forged"},
                       {"os", "android"},
                       {"sysver", "11"},
                       {"sysmodel", "Model=X&Y"},
                       {"firmwareVersion", "fw 1.0"},
                       {"pname", "勇者 & co"},
                       {"contentLength", "10"},
                       {"packageUrl", "http://h:8080/a b?x=1&y=2"}};
    // The channel fields appear only when this installation has a channel.
    std::string channel = ORVConfig::instance()->getChannelId();
    if (!channel.empty()) {
        // Position 7 lies just after the seven entries from key to firmwareVersion, so the channel
        // pair is expected before pname.
        expected.insert(expected.begin() + 7, {{"channelId", channel}, {"platformID", channel}});
    }
    EXPECT_EQ(decodeForm(peer.root() + "/last_post"), expected);
    EXPECT_NE(peer.requests().find("POST /reply/200/answer"), std::string::npos);
}

TEST_F(StatisticsPost, EmptyOptionalFieldsAreLeftOut) {
    setStatisticsInstallationId("abc");
    std::string body = buildStatisticsBody(5, "");
    std::string channel = ORVConfig::instance()->getChannelId();
    // The exact text holds only without a channel. It also shows the difference between the
    // fields: sysver and sysmodel stay with an empty value, while pname and firmwareVersion vanish
    // altogether.
    if (channel.empty()) {
        EXPECT_EQ(body, "key=statistics&value=5&uuid=abc&os=android&sysver=&sysmodel=");
    }
    EXPECT_EQ(body.find("pname"), std::string::npos);
    EXPECT_EQ(body.find("firmwareVersion"), std::string::npos);
}

TEST_F(StatisticsPost, NoAddressSendsNothing) {
    setDefaultStatisticsUrl("");
    doSendStatisticsHttpPost(8, "", "");
    // Without a statistics link in the server configuration nothing is sent either.
    sendStatisticsHttpPost(8, "");
    // There is no event to wait for when nothing is sent, so a wrongly sent post gets 100 ms to
    // reach the peer before its request log is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(peer.requests(), "");
}

// Works on the shared FileUtils without a fixture, so the test itself saves the paths and puts
// them back at its end; the checks between are non-fatal so that this restoring is reached.
TEST(ResSearchPath, DownloadFolderGoesFirstOnce) {
    testsupport::TempFolder folder;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string writable = files->getWritablePath();
    std::vector<std::string> paths = files->getSearchPaths();
    files->setWritablePath(folder.path());
    files->setSearchPaths({"", "packs/"});
    EXPECT_EQ(getResResPath(), folder.path() + "KESRA_resources/");
    setGameResSearchPath();
    // The second call must leave the list at three entries instead of putting the folder in front
    // again.
    setGameResSearchPath();
    std::vector<std::string> expected = {folder.path() + "KESRA_resources/", "", "packs/"};
    EXPECT_EQ(files->getSearchPaths(), expected);
    files->setSearchPaths(paths);
    files->setWritablePath(writable);
}

}  // namespace
