// The migration gift: the token against Python's hashlib, the request the loopback HTTP
// server receives (values percent-encoded, the token over the plain values), the check and
// fetch replies of fixture JSON, the reply codes, and no request without an activity address.
#include "screens/main/migrategift.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "config/orvconfig.h"
#include "engine/io/httpclient.h"
#include "main_rig.h"
#include "net/cmdhandler.h"
#include "screens/dialogs/choiceboxcomponent.h"
#include "support/http_peer.h"
#include "ui/uicomponentpara.h"

namespace {

using screenstest::MainMapRig;

// The path is built from the source directory, so the script is found whatever directory the test
// runs in.
const std::string kScript =
    std::string(KESRA_SOURCE_DIR) + "/tests/screens/main/migration_request.py";

// The script's one line of output for the arguments.
std::string python(const std::vector<std::string>& args) {
    // The -B option keeps Python from writing bytecode caches into the source tree.
    std::string command = "python3 -B '" + kScript + "'";
    for (const std::string& arg : args) {
        std::string quoted;
        // Each argument is put in single quotes, and a quote inside it is closed, escaped and
        // opened again: it's becomes 'it'\''s'. That way the shell passes names such as "B&o x" on
        // unchanged.
        for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += " '" + quoted + "'";
    }
    std::string out;
    // When the pipe cannot be opened the result is an empty string, so the comparison in the
    // calling test fails instead of passing by chance.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// Each test gets its own loopback server and a fixed player: zone 3, account a1, character 42,
// name Bo. The script computes the expected request lines and tokens independently of the code
// under test. A test prepares the replies, shows the map, lets game time run past the five-second
// delay and then waits for the server in real time.
class MigrateGiftTest : public MainMapRig {
protected:
    void SetUp() override {
        MainMapRig::SetUp();
        ASSERT_TRUE(http.ok());
        // The shipped client settings, as the game loads them.
        ClientSettings settings;
        ASSERT_TRUE(
            settings.loadFile(std::string(KESRA_SOURCE_DIR) + "/assets/settings/client.cfg"));
        CmdHandler::getInstance()->set_client_settings(settings);
        ORVConfig::instance()->setzone(3);
        MainCharacter::getInstance()->setAccid("a1");
        MainCharacter::getInstance()->getBaseInfo().charid = 42;
        setName("Bo");
    }
    void TearDown() override {
        // The configuration is a singleton, so the address is removed again; otherwise the map of
        // a later test would send its check to a server that is gone.
        ORVConfig::instance()->getQarConfigData().clear();
        useActivityAddress("");
        MainMapRig::TearDown();
    }

    static void setName(const std::string& name) {
        MainCharacter::getInstance()->getBaseInfo().name = name;
    }
    static void useActivityAddress(const std::string& address) {
        // An empty address leaves the element out altogether, so the configuration is parsed
        // without an activity address instead of with a blank one.
        const std::string xml = address.empty()
                                    ? std::string("<qar></qar>")
                                    : "<qar><activityurl>" + address + "</activityurl></qar>";
        ORVConfig::instance()->parseQarData(xml.c_str(), xml.size());
    }
    // The service's replies: its check and fetch answers.
    void serviceAnswers(const std::string& check, const std::string& fetch) {
        // The two commands go to the same script name and get separate replies, told apart by the
        // suffix .check or .fetch.
        http.put("activity/old.php.check", check);
        http.put("activity/old.php.fetch", fetch);
        useActivityAddress(http.url("/activity"));
    }
    // The requests the service received (path and query), in order.
    std::vector<std::string> received() const {
        // The log is read afresh on each call. A missing file gives an empty list, and for GET
        // entries the first four characters are cut off, which leaves exactly the form the script
        // prints.
        std::vector<std::string> lines;
        std::ifstream in(http.root() + "/requests.log");
        for (std::string line; std::getline(in, line);)
            if (line.compare(0, 4, "GET ") == 0) lines.push_back(line.substr(4));
        return lines;
    }
    // Frames until `count` requests were received and their replies handled.
    void awaitReplies(size_t count) {
        // The count covers everything since the log was started, so the fetch that follows a check
        // is awaited with 2. The ten seconds are real time, as the server is not driven by the
        // game's frames; if they run out the caller's expectations fail.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (received().size() < count && std::chrono::steady_clock::now() < end) {
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A logged request does not mean that its reply has come back. So the client's response is
        // awaited first, and the frames after it let the reply handlers run.
        engine::HttpClient::getInstance()->waitForResponses(1, std::chrono::milliseconds(2000));
        runFrames(3);
    }
    bool boxShown() { return UIManager::sharedDirector()->isShow("ui_choisebox"); }

    testsupport::HttpPeer http;
};

TEST_F(MigrateGiftTest, TheTokenOfThePartsExampleIsTheMd5OfTheTextAndTheSalt) {
    const migrategift::Values values{3, "a1", 42, "Bo"};
    // The parts are joined without separators: check, 3, a1, 42 and Bo give check3a142Bo.
    EXPECT_EQ(migrategift::requestText(migrategift::kCheckCommand, values), "check3a142Bo");
    const std::string expected = python({"--token", "check3a142Bo"});
    // An MD5 in hex has 32 digits, so this also stops the test when the script printed nothing.
    ASSERT_EQ(expected.size(), 32u);
    EXPECT_EQ(getHttpSecureToken("check3a142Bo"), expected);
    EXPECT_EQ(migrategift::requestText(migrategift::kFetchCommand, migrategift::current()),
              "fetch3a142Bo");
}

TEST_F(MigrateGiftTest, TheCheckReachesTheServiceFiveSecondsAfterTheMapIsMade) {
    // The names hold characters that have a meaning in a query or lie outside ASCII: an ampersand,
    // a space, an equals sign and an umlaut. Each has to arrive encoded, while the token is
    // computed from the plain name.
    struct Case {
        std::string name;
    } cases[] = {{"Bo"}, {"B&o x"}, {"Bö=1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setName(c.name);
        serviceAnswers(R"({"code": "0"})", R"({"code": "0"})");
        // The log is removed so that every case counts its requests from one.
        std::remove((http.root() + "/requests.log").c_str());
        showMap(1136);  // lets a second pass
        // One second from showMap and 3.5 here make 4.5, still short of five; the next 0.7 bring
        // it to 5.2 and the check goes out.
        runSeconds(3.5f);
        EXPECT_TRUE(received().empty());
        runSeconds(0.7f);
        awaitReplies(1);
        EXPECT_EQ(
            received(),
            (std::vector<std::string>{python({"/activity", "check", "3", "a1", "42", c.name})}));
        EXPECT_FALSE(boxShown());
    }
}

// The code has to be a string whose first character is 1. So "1x" asks, while "01", the number 1,
// a missing code, an array and text that is no JSON do not.
TEST_F(MigrateGiftTest, ACodeBeginningWithOneAsksAndOkFetchesTheGift) {
    struct Case {
        std::string check;
        bool asks;
    } cases[] = {
        {R"({"code": "1x"})", true}, {R"({"code": "1"})", true}, {R"({"code": "01"})", false},
        {R"({"code": 1})", false},   {R"({})", false},           {"not json", false},
        {R"(["1"])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check);
        EXPECT_EQ(migrategift::codeSaysYes(c.check), c.asks);
    }
    serviceAnswers(R"({"code": "1x", "detail": "ok"})", R"({"code": "1"})");
    showMap(960);
    runSeconds(4.2f);
    awaitReplies(1);
    ASSERT_TRUE(boxShown());
    auto* box = screenOf<ChoiceBoxComponent>("ui_choisebox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMode(), 44);
    ASSERT_NE(box->getComponentParam(), nullptr);
    EXPECT_EQ(box->getComponentParam()->getStringParam(), "R630:");
    screenshot("main_migration_ask_960.png");
    takeToasts();
    ASSERT_TRUE(tap("ui_choisebox/mc_ok/btn_ok"));
    // The check was request one, so the total to wait for is two and the fetch stands at index 1.
    awaitReplies(2);
    EXPECT_EQ(received().at(1), python({"/activity", "fetch", "3", "a1", "42", "Bo"}));
    EXPECT_EQ(takeToasts(), (std::vector<std::string>{"R631:"}));
}

TEST_F(MigrateGiftTest, ARefusalShowsNothing) {
    // The fetch is given an accepting reply on purpose: a fetch sent by mistake would succeed and
    // be counted in the log.
    serviceAnswers(R"({"code": "01"})", R"({"code": "1"})");
    showMap(1136);
    runSeconds(4.2f);
    awaitReplies(1);
    runSeconds(1);
    EXPECT_FALSE(boxShown());
    EXPECT_EQ(received().size(), 1u);
}

TEST_F(MigrateGiftTest, WithoutAnAddressNothingIsSentAndTheLogSaysSo) {
    useActivityAddress("");
    testing::internal::CaptureStderr();
    showMap(1136);
    runSeconds(4.2f);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("活动平台地址为空，无法领取迁移大礼包"), std::string::npos);
    EXPECT_TRUE(received().empty());
    // The fetch without an address sends nothing and says nothing.
    testing::internal::CaptureStderr();
    // The fetch is called directly, since without a check reply no question box leads to it.
    map()->requestGetMigrateGift();
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("活动"), std::string::npos);
}

TEST_F(MigrateGiftTest, NeitherTheSaltNorTheTokenReachesTheLog) {
    // A check reply that is no JSON opens no box, so the fetch is started by hand below. Both
    // requests and the handling of the bad reply then fall within the captured output.
    serviceAnswers("not json", R"({"code": "1"})");
    testing::internal::CaptureStderr();
    showMap(1136);
    runSeconds(4.2f);
    awaitReplies(1);
    map()->requestGetMigrateGift();
    awaitReplies(2);
    const std::string log = testing::internal::GetCapturedStderr();
    // Both requests must really have gone out; without them, the absence of the salt and the token
    // from the log would prove nothing.
    ASSERT_EQ(received().size(), 2u);
    const std::string salt = CmdHandler::getInstance()->client_settings().migration_salt();
    EXPECT_EQ(log.find(salt), std::string::npos);
    EXPECT_EQ(log.find("token="), std::string::npos);
    EXPECT_EQ(log.find(python({"--token", "check3a142Bo"})), std::string::npos);
    EXPECT_EQ(log.find("old.php"), std::string::npos);
}

}  // namespace
