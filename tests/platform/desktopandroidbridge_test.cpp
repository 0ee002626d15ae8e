#include "platform/desktop/desktopandroidbridge.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/fileutils.h"
#include "platform/androidbridge.h"
#include "platform/androidnativehooks.h"
#include "platform/desktop/calllog.h"
#include "writable_folder.h"

namespace {

using platform::AndroidBridge;
using platform::desktop::CallLog;
using platform::desktop::CallRecord;
using platform::desktop::DesktopAndroidBridge;

const char kMainActivity[] = "com/vandor/kesra/MainActivity";
const char kInstallation[] = "com/vandor/kesra/Installation";

class DesktopBridge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.ok());
        // The tests expect exact call counts, so calls of an earlier test must be gone.
        CallLog::bridge().clear();
    }
    // Undoes what a test defined or removed, also when an assertion ended it early.
    void TearDown() override { DesktopAndroidBridge::shared().restoreDefaultMethods(); }

    AndroidBridge& bridge_ = AndroidBridge::shared();
    testsupport::WritableFolder folder_;
};

TEST_F(DesktopBridge, EveryCallIsRecordedWithItsArgumentsAsText) {
    EXPECT_TRUE(bridge_.callVoid(kMainActivity, "openURL", "(Ljava/lang/String;)V",
                                 {"http://store.example/kesra"}));
    // Four texts and an int, matching the four String entries and the I; the number 17 comes back
    // from the log as the text "17".
    EXPECT_TRUE(bridge_.callVoid(kMainActivity, "roleLevelUpVandor",
                                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                 "Ljava/lang/String;I)V",
                                 {"42", "Bo", "3", "一区", 17}));
    EXPECT_TRUE(bridge_.callVoid(kMainActivity, "exitGame", "()V"));
    std::vector<CallRecord> calls = CallLog::bridge().records();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].receiver, kMainActivity);
    EXPECT_EQ(calls[0].operation, "openURL");
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(calls[0].arguments, std::vector<std::string>{"http://store.example/kesra"});
    EXPECT_TRUE(calls[0].found);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(calls[1].arguments, (std::vector<std::string>{"42", "Bo", "3", "一区", "17"}));
    EXPECT_EQ(CallLog::bridge().operations(),
              (std::vector<std::string>{"openURL", "roleLevelUpVandor", "exitGame"}));
}

TEST_F(DesktopBridge, UnknownMethodsAndOtherSignaturesAreNotFoundButRecorded) {
    EXPECT_FALSE(bridge_.callVoid(kMainActivity, "noSuchMethod", "()V"));
    // The method and signature are known, the class is not.
    EXPECT_FALSE(
        bridge_.callVoid("com/vandor/kesra/Nowhere", "openURL", "(Ljava/lang/String;)V", {"x"}));
    // JNI finds a method by name and signature together.
    EXPECT_FALSE(bridge_.callVoid(kMainActivity, "openURL", "(Ljava/lang/String;I)V", {"x", 1}));
    std::vector<CallRecord> calls = CallLog::bridge().records();
    ASSERT_EQ(calls.size(), 3u);
    for (const CallRecord& call : calls) EXPECT_FALSE(call.found) << call.operation;
}

// Refused means no record at all, unlike a method that is not found. The cases in turn: a number
// for a String, a missing argument, a text wanted from a void method, a bool wanted from a String
// method, and a parameter type of Object where a String is passed.
TEST_F(DesktopBridge, CallsThatDoNotMatchTheirSignatureAreRefusedBeforeTheAndroidSide) {
    // Both start with a value the failed call must wipe, so an output left untouched would show.
    std::string text = "left over";
    bool flag = true;
    EXPECT_FALSE(bridge_.callVoid(kMainActivity, "openURL", "(Ljava/lang/String;)V", {7}));
    EXPECT_FALSE(bridge_.callVoid(kMainActivity, "openURL", "(Ljava/lang/String;)V", {}));
    EXPECT_FALSE(bridge_.callString(kMainActivity, "exitGame", "()V", {}, text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(bridge_.callBool(kInstallation, "id", "()Ljava/lang/String;", {}, flag));
    EXPECT_FALSE(flag);
    EXPECT_FALSE(bridge_.callVoid(kMainActivity, "openURL", "(Ljava/lang/Object;)V", {"x"}));
    EXPECT_EQ(CallLog::bridge().total(), 0u);
}

TEST_F(DesktopBridge, TheInstallationIdentifierIsStableAndKeptUnderTheWritablePath) {
    std::string first, second;
    ASSERT_TRUE(bridge_.callString(kInstallation, "id", "()Ljava/lang/String;", {}, first));
    ASSERT_TRUE(bridge_.callString(kInstallation, "id", "()Ljava/lang/String;", {}, second));
    EXPECT_EQ(first.size(), 36u) << first;
    EXPECT_EQ(first, second);
    // The identifier is the one thing written: the folder holds that file and nothing else.
    EXPECT_EQ(folder_.entries(), std::set<std::string>{DesktopAndroidBridge::kInstallationIdFile});
    // Another bridge over the same writable path, as after a restart, answers the same.
    DesktopAndroidBridge restarted;
    EXPECT_EQ(restarted.installationId(), first);
    // A fresh installation (another writable path) gets another identifier.
    testsupport::TempFolder other;
    engine::FileUtils::getInstance()->setWritablePath(other.path());
    // This bridge has already answered once, so a value kept for the object's lifetime would fail
    // here: the identifier has to follow the writable path.
    EXPECT_NE(restarted.installationId(), first);
}

TEST_F(DesktopBridge, ValueReturningMethodsAnswer) {
    std::string text;
    ASSERT_TRUE(
        bridge_.callString(kMainActivity, "getWifiMacString", "()Ljava/lang/String;", {}, text));
    EXPECT_EQ(text, "02:00:00:00:00:00");
    ASSERT_TRUE(bridge_.callString(kMainActivity, "getLocallizedString",
                                   "(Ljava/lang/String;)Ljava/lang/String;", {"btn_ok"}, text));
    EXPECT_EQ(text, "btn_ok");
}

TEST_F(DesktopBridge, ATestCanStandForAnotherAndroidSide) {
    auto& desktop = DesktopAndroidBridge::shared();
    // From here the lookup fails as for a method that never existed, and the stale text is
    // cleared.
    desktop.removeMethod(kInstallation, "id");
    std::string id = "stale";
    EXPECT_FALSE(bridge_.callString(kInstallation, "id", "()Ljava/lang/String;", {}, id));
    EXPECT_EQ(id, "");

    // The body answers true above 2, so 3 gives true and 1 gives false; `answer` holds the
    // opposite before each call.
    desktop.defineMethod(kMainActivity, "isWifi", "(I)Z",
                         [](const std::vector<platform::JniValue>& arguments) {
                             return platform::JniValue(arguments.at(0).number() > 2);
                         });
    bool answer = false;
    EXPECT_TRUE(bridge_.callBool(kMainActivity, "isWifi", "(I)Z", {3}, answer));
    EXPECT_TRUE(answer);
    EXPECT_TRUE(bridge_.callBool(kMainActivity, "isWifi", "(I)Z", {1}, answer));
    EXPECT_FALSE(answer);

    // Works in both directions: the removed id is back and the added isWifi is gone.
    desktop.restoreDefaultMethods();
    EXPECT_TRUE(bridge_.callString(kInstallation, "id", "()Ljava/lang/String;", {}, id));
    EXPECT_FALSE(bridge_.callBool(kMainActivity, "isWifi", "(I)Z", {3}, answer));
}

// Four threads of 100 calls make 400 records, fewer if one were lost. Their order is up to the
// scheduler, so only the total is compared, after the joins.
TEST_F(DesktopBridge, CallsFromSeveralThreadsAreAllRecorded) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < 100; ++i) {
                bridge_.callVoid(kMainActivity, "setSDKZoneID", "(Ljava/lang/String;)V",
                                 {std::to_string(t * 100 + i)});
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(CallLog::bridge().total(), 400u);
}

}  // namespace

namespace {

// The library's natives as the stand-in calls them: each login answer's texts.
class RecordingNatives : public platform::AndroidNativeHooks {
public:
    void loginPlatformOK(const LoginTexts& texts) override { logins.push_back(texts); }
    void openPayViewOK() override { ++payViewsDone; }
    std::vector<LoginTexts> logins;
    int payViewsDone = 0;
};

// A login answer needs both an account set on the desktop bridge and natives installed as hooks;
// the tests switch each on and off.
class PlatformLoginView : public DesktopBridge {
protected:
    void TearDown() override {
        DesktopAndroidBridge::shared().setPlatformAccount(std::nullopt);
        // The installed pointer leads to natives_, which dies with this fixture, so it must be
        // taken out first.
        platform::AndroidNativeHooks::install(nullptr);
        // The override replaces the base's TearDown, which still has to restore the methods.
        DesktopBridge::TearDown();
    }
    // True means the method was found, not that a login took place.
    bool openLoginView() {
        return bridge_.callVoid(kMainActivity, "openPlatformLoginView",
                                "(Ljava/lang/String;Ljava/lang/String;)V", {"3", "Loopback"});
    }
    RecordingNatives natives_;
};

TEST_F(PlatformLoginView, AnswersWithTheFixtureAccountAsThePlatformsLoginReportsIt) {
    platform::AndroidNativeHooks::install(&natives_);
    DesktopAndroidBridge::shared().setPlatformAccount(
        DesktopAndroidBridge::PlatformAccount{"demo", "90001", "tok:en-1"});
    EXPECT_TRUE(openLoginView());
    // The account first, its id second, the token sixth (the order of Platform.loginPlatformOK).
    const platform::AndroidNativeHooks::LoginTexts expected = {"demo", "90001",    "", "",
                                                               "",     "tok:en-1", "", ""};
    // Read without waiting: the answer arrives within the call itself.
    ASSERT_EQ(natives_.logins.size(), 1u);
    EXPECT_EQ(natives_.logins[0], expected);
    // The call is recorded with its own arguments; the token is in no record.
    std::vector<CallRecord> calls = CallLog::bridge().records();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"3", "Loopback"}));
    EXPECT_TRUE(calls[0].found);
}

TEST_F(PlatformLoginView, AnswersNothingWithoutAnAccountOrSomebodyToAnswer) {
    struct Case {
        bool account;
        bool natives;
    };
    // The fourth pair, both present, is the test above.
    for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
        natives_.logins.clear();
        platform::AndroidNativeHooks::install(c.natives ? &natives_ : nullptr);
        if (c.account) {
            DesktopAndroidBridge::shared().setPlatformAccount(
                DesktopAndroidBridge::PlatformAccount{"demo", "90001", "token"});
        } else {
            DesktopAndroidBridge::shared().setPlatformAccount(std::nullopt);
        }
        // Found and recorded either way, as a login view the player never finishes.
        EXPECT_TRUE(openLoginView());
        EXPECT_TRUE(natives_.logins.empty()) << c.account << c.natives;
    }
    // The log is not cleared in the loop, so three rounds leave three records.
    EXPECT_EQ(CallLog::bridge().total(), 3u);
}

// The pay view: recorded with its three arguments and reported done at once, as the phone's
// pay view reports its end; with nobody to answer it is only recorded.
TEST_F(PlatformLoginView, ThePayViewIsRecordedAndReportedDone) {
    for (const bool answered : {true, false}) {
        natives_.payViewsDone = 0;
        // Unlike the test above, each round starts with an empty log, so one record is expected
        // each time.
        CallLog::bridge().clear();
        platform::AndroidNativeHooks::install(answered ? &natives_ : nullptr);
        EXPECT_TRUE(bridge_.callVoid(kMainActivity, "openPlatformPayView",
                                     "(ILjava/lang/String;Ljava/lang/String;)V",
                                     {600, "60钻", "productId=p,charid=1,zone_id=2"}));
        EXPECT_EQ(natives_.payViewsDone, answered ? 1 : 0);
        std::vector<CallRecord> calls = CallLog::bridge().records();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].arguments,
                  (std::vector<std::string>{"600", "60钻", "productId=p,charid=1,zone_id=2"}));
    }
}

}  // namespace
