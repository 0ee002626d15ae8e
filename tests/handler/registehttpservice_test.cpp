// Account registration against a real HTTP server on 127.0.0.1 that answers with canned
// replies; the layers above registration are stood for by a recording delegate.
#include "handler/registehttpservice.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "config/config_test_support.h"
#include "config/orvconfig.h"
#include "engine/io/userdefault.h"
#include "platform/protectedstorage.h"
#include "platform/writable_folder.h"
#include "support/http_peer.h"

namespace {

using configtest::readFile;

// Both texts hold characters that would break a form body if sent raw: & and = separate fields, +
// stands for a space and % starts an escape. The name adds UTF-8 text of several bytes per
// character.
const char kName[] = "玩家 a&b=c";
const char kPassword[] = "p&w=d+%~ 1";

// Records each call so that a test can compare it afterwards. The lists grow until a test clears
// them, which matters when several replies are handled in one test.
class RecordingDelegate : public RegisteHttpService::Delegate {
public:
    void showMessage(const std::string& text) override { shown.push_back(text); }
    void showReminder(int number) override { reminders.push_back(number); }
    bool isConnectionIdle() override { return idle; }
    void setLoginAccount(const std::string& name, const std::string& password) override {
        account = {name, password};
    }
    void onRegistered() override { ++registered; }

    // The answer to isConnectionIdle. Tests set it to false to act out a login that is already
    // running.
    bool idle = true;
    std::vector<std::string> shown;
    std::vector<int> reminders;
    std::pair<std::string, std::string> account;
    int registered = 0;
};

// The service, the settings and the configuration are singletons that outlive a test, so SetUp
// puts them in a known state and TearDown removes what points into the fixture.
class AccountRegistration : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.ok());
        service()->setDelegate(&delegate);
        // Name and password are emptied first, so that a test expecting nothing to be stored
        // cannot pass or fail on leftovers.
        engine::UserDefault::getInstance()->setString("userName", "");
        platform::ProtectedStorage::shared().remove("password");
        // The link names the file that registerWithReply fills, reply.txt, so the two must stay in
        // step.
        useLink(peer.url("/reply/200/reply.txt"));
    }
    void TearDown() override {
        // The delegate is a member of the fixture and is destroyed after this, while the service
        // lives on and would keep a dangling pointer.
        service()->setDelegate(nullptr);
        ORVConfig::instance()->getQarConfigData().clear();
    }

    static RegisteHttpService* service() { return RegisteHttpService::getInstance(); }

    // Clears the configuration before adding the entry, so exactly one registration address is
    // present even when a test calls this again after SetUp.
    static void useLink(const std::string& link) {
        QarConfigData& data = ORVConfig::instance()->getQarConfigData();
        data.clear();
        data.urls.push_back({"RegisteURL", link});
    }

    // Registers with the reply `reply` and runs frames until the reply has been handled.
    void registerWithReply(const std::string& reply) {
        // The reply has to be in place before the request goes out, because the server may answer
        // at once.
        peer.put("reply.txt", reply);
        service()->sendRegisteHttp(kName, kPassword);
        // An ASSERT in a helper ends the helper only. The test goes on, but it is already marked
        // as failed.
        ASSERT_TRUE(configtest::pumpDeliveries(1));
    }

    std::string postedBody() const { return readFile(peer.root() + "/last_post"); }

    // Reads an absent password as the empty string, which is what the tests that expect nothing
    // stored compare with.
    static std::string storedPassword() {
        std::string value;
        platform::ProtectedStorage::shared().get("password", value);
        return value;
    }

    // The stored settings and protected storage of the test go to a folder of its own, in
    // whichever test program it runs (not every one makes a writable folder for all its tests).
    testsupport::WritableFolder writable;
    testsupport::HttpPeer peer;
    RecordingDelegate delegate;
};

TEST_F(AccountRegistration, PostsTheFormEncodedNameAndPassword) {
    // The reply is a failure code, since only the posted body matters here. In the expected text a
    // space becomes + and a real + becomes %2B, while ~ stays as it is.
    registerWithReply("2");
    // As Python's urllib.parse.urlencode writes it.
    EXPECT_EQ(postedBody(), "user=%E7%8E%A9%E5%AE%B6+a%26b%3Dc&pwd=p%26w%3Dd%2B%25~+1");
}

TEST_F(AccountRegistration, SuccessStoresTheAccountAndClosesTheForm) {
    // The text after the bar must not be shown: the message is the fixed one for code 0.
    registerWithReply("0|welcome");
    ASSERT_EQ(delegate.shown, std::vector<std::string>{"注册成功"});
    EXPECT_EQ(delegate.account, std::make_pair(std::string(kName), std::string(kPassword)));
    EXPECT_EQ(delegate.registered, 1);
    EXPECT_EQ(engine::UserDefault::getInstance()->getString("userName"), kName);
    EXPECT_EQ(storedPassword(), kPassword);
    // The password is in protected storage only, never among the plain settings.
    std::string settings = readFile(engine::UserDefault::getInstance()->filePath());
    EXPECT_NE(settings.find("userName"), std::string::npos);
    // The password is searched for in its encoded and its plain form, since either one in the
    // settings file would give it away.
    EXPECT_EQ(settings.find("p%26w"), std::string::npos);
    EXPECT_EQ(settings.find("p&w"), std::string::npos);
}

TEST_F(AccountRegistration, PasswordNeverReachesTheLog) {
    testing::internal::CaptureStderr();
    // One accepted and one unreadable reply, so the log output of both the success and the failure
    // path is searched.
    registerWithReply("0");
    registerWithReply("abc");
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("[RegisteHttpService]"), std::string::npos);  // the log was captured
    EXPECT_EQ(log.find("p&w=d"), std::string::npos) << log;
    EXPECT_EQ(log.find("p%26w"), std::string::npos) << log;
}

TEST_F(AccountRegistration, SuccessWhileALoginRunsShowsTheTextButStoresNothing) {
    delegate.idle = false;
    registerWithReply("0");
    // The registration did succeed on the server, so the player is told, but the account data of
    // the running login must not be replaced.
    EXPECT_EQ(delegate.shown, std::vector<std::string>{"注册成功"});
    EXPECT_EQ(delegate.registered, 0);
    EXPECT_EQ(engine::UserDefault::getInstance()->getString("userName"), "");
    EXPECT_EQ(storedPassword(), "");
}

TEST_F(AccountRegistration, EveryFailureCodeShowsItsTextAndStoresNothing) {
    // Starts at 1 because 0 is success. The shown texts are cleared in each round so that the size
    // check counts one reply.
    for (int code = 1; code < RegisteHttpService::kResultCount; ++code) {
        delegate.shown.clear();
        registerWithReply(std::to_string(code) + "|detail");
        ASSERT_EQ(delegate.shown.size(), 1u) << code;
        EXPECT_EQ(delegate.shown[0], RegisteHttpService::resultText(code)) << code;
    }
    // The loop compares the service with its own table, so two texts are spelled out here to pin
    // the table itself.
    EXPECT_STREQ(RegisteHttpService::resultText(2), "账号已经存在");
    EXPECT_STREQ(RegisteHttpService::resultText(26), "数据库错误");
    EXPECT_EQ(delegate.registered, 0);
    EXPECT_EQ(engine::UserDefault::getInstance()->getString("userName"), "");
    EXPECT_EQ(storedPassword(), "");
}

TEST_F(AccountRegistration, RepliesThatAreNoCodeAreFailures) {
    // Covers text, markup, signs, the first number past the known codes, a value too large for an
    // integer, hexadecimal, a fraction and two numbers. "+0", "1.0" and "0 0" show that a number
    // parser that stops early or accepts a sign is not enough: "0 0" must not count as success.
    const char* replies[] = {
        "abc", "<html>0</html>", "-1", "+0", "27", "99999999999999999999", "0x1", "1.0", "0 0"};
    for (const char* reply : replies) {
        delegate.shown.clear();
        registerWithReply(reply);
        EXPECT_EQ(delegate.shown, std::vector<std::string>{"注册失败"}) << reply;
    }
    EXPECT_EQ(delegate.registered, 0);
    EXPECT_EQ(storedPassword(), "");
}

TEST_F(AccountRegistration, BlanksAroundTheCodeAreAllowed) {
    // Spaces and line ends on both sides are dropped before the code is read, unlike the blank
    // inside "0 0", which makes the reply a failure.
    registerWithReply(" 3 \r\n");
    EXPECT_EQ(delegate.shown, std::vector<std::string>{"输入的帐号不是有效的电子邮件地址"});
    delegate.shown.clear();
    registerWithReply("0\n");
    EXPECT_EQ(delegate.shown, std::vector<std::string>{"注册成功"});
    EXPECT_EQ(delegate.registered, 1);
}

TEST_F(AccountRegistration, ReplyWithoutCodeShowsReminder110AndAnEmptyReplyNothing) {
    // With nothing before the bar there is no code to look up, so a numbered reminder appears in
    // place of a text.
    registerWithReply("|whatever");
    EXPECT_EQ(delegate.reminders, std::vector<int>{110});
    EXPECT_TRUE(delegate.shown.empty());
    registerWithReply("");
    // Still the single 110 from the first reply, so the empty reply added none.
    EXPECT_EQ(delegate.reminders, std::vector<int>{110});
    EXPECT_TRUE(delegate.shown.empty());
}

TEST_F(AccountRegistration, FailedRequestShowsTheClientsErrorText) {
    // A port that was free a moment ago: nothing listens there.
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, which makes bind choose a free one. getsockname then reports which
    // one it was, and closing the socket leaves it without a listener.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    useLink("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/registe");

    service()->sendRegisteHttp(kName, kPassword);
    // A failed connection is delivered like a reply, so one delivery is awaited here too.
    ASSERT_TRUE(configtest::pumpDeliveries(1));
    ASSERT_EQ(delegate.shown.size(), 1u);
    // The wording comes from the HTTP client, so only its presence is checked.
    EXPECT_FALSE(delegate.shown[0].empty());
    EXPECT_EQ(delegate.registered, 0);
}

TEST_F(AccountRegistration, NothingIsSentWithoutARegistrationAddress) {
    ORVConfig::instance()->getQarConfigData().clear();
    service()->sendRegisteHttp(kName, kPassword);
    // No response may be waiting right after the call. The wait and the dispatch that follow give
    // a request sent by mistake up to 100 milliseconds to show up in the server's record or at the
    // delegate.
    EXPECT_EQ(engine::HttpClient::getInstance()->readyResponseCount(), 0u);
    engine::HttpClient::getInstance()->waitForResponses(1, std::chrono::milliseconds(100));
    engine::HttpClient::getInstance()->dispatchResponses();
    EXPECT_EQ(peer.requests(), "");
    EXPECT_TRUE(delegate.shown.empty());
}

TEST(RegisteHttpServiceText, ChangeString) {
    EXPECT_EQ(RegisteHttpService::changeString("abc"), "abc");
    // A null pointer gives an empty string here, whereas resultText answers a code outside its
    // table with a null pointer. Callers of resultText must check for that: 26 still has a text,
    // and -1 and 27 are the nearest values outside.
    EXPECT_EQ(RegisteHttpService::changeString(nullptr), "");
    EXPECT_EQ(RegisteHttpService::resultText(-1), nullptr);
    EXPECT_EQ(RegisteHttpService::resultText(27), nullptr);
}

}  // namespace
