// The account login form and the registration form: the stored account name and password
// shown and stored again (the password in protected storage only, never in the plain
// settings nor the log), the login they start, the two passwords compared byte for byte, and
// the registration posted to the loopback HTTP server with its success handled.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/io/httpclient.h"
#include "engine/ui/editbox.h"
#include "handler/registehttpservice.h"
#include "login/login_rig.h"
#include "nak2000/widgets/nak_textinput.h"
#include "screens/login/mainlogincomponent.h"
#include "screens/login/mainregistercomponent.h"
#include "support/http_peer.h"
#include "ui/scrollmessage.h"

namespace {

using screenstest::TestZone;

constexpr const char* kLoginForm = "ui_login_login";
constexpr const char* kEnrollForm = "ui_login_enroll";
// The only zone the forms know of; its first number, 5, is the one the login test hands to
// set_loginZone.
const std::vector<TestZone> kFormZones = {{5, 105, "五区", "a", 1, "", ""}};

// Reads the bytes unchanged (binary mode). A file that cannot be opened gives an empty string, so
// a check that something is absent from it means little unless another check finds something
// present.
std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The settings, the protected storage, the player, the registration service and the configuration
// are single objects of the process, so whatever one test leaves in them the next one sees. SetUp
// empties the account stores and TearDown undoes what the registration tests add.
class AccountForms : public screenstest::LoginRig {
protected:
    void SetUp() override {
        LoginRig::SetUp();
        // The reminders the forms use must exist before a form is shown; here their texts read "R"
        // + number + ":", so 90 shows as "R90:" and 514 as "R514:".
        reminders({86, 90, 514, 515, 516});
        install(kFormZones);
        // The name is kept in the plain settings, the password in protected storage, and both once
        // more in the player object. All three places are emptied, so a value found later was put
        // there by the test itself.
        engine::UserDefault::getInstance()->setString("userName", "");
        platform::ProtectedStorage::shared().remove("password");
        MainCharacter::getInstance()->set_input_username("");
        MainCharacter::getInstance()->set_input_password("");
    }
    void TearDown() override {
        RegisteHttpService::getInstance()->setDelegate(nullptr);
        // The registration tests append a URL of their own HttpPeer, which ends with the test.
        // Left in the list, it would stand ahead of the next test's entry.
        ORVConfig::instance()->getQarConfigData().clear();
        LoginRig::TearDown();
    }

    // Null when the widget at the path is not a text input.
    nak2000::NAK_TextInput* field(const std::string& path) {
        return dynamic_cast<nak2000::NAK_TextInput*>(widget(path));
    }
    // Taps the field, which takes the keyboard, empties it and types `text` as the keyboard
    // does.
    void typeInto(const std::string& path, const std::string& text) {
        // A failed ASSERT in this helper returns from the helper only; the calling test goes on
        // with the failure recorded.
        ASSERT_TRUE(tap(path)) << path;
        engine::EditBox* focused = engine::EditBox::getFocused();
        // Makes sure the keyboard went to this very field; otherwise the text would be typed into
        // another one.
        ASSERT_EQ(focused, static_cast<engine::EditBox*>(field(path))) << path;
        while (!focused->getText().empty()) focused->deleteBackward();
        focused->insertText(text);
        focused->closeKeyboard();
    }

    // Reads the storage directly rather than through a form, so the tests compare what was really
    // stored.
    static std::string storedPassword() {
        std::string value;
        platform::ProtectedStorage::shared().get("password", value);
        return value;
    }
    // The texts of the toasts now under the toast node, in child order; children of other types
    // are skipped. Callers compare the whole list, so one toast too many fails as well as a
    // missing one.
    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (engine::Node* node :
             ScrollMessageManager::sharedDirector()->getToastNode()->getChildren())
            if (auto* toast = dynamic_cast<ScrollMessage*>(node)) texts.push_back(toast->getText());
        return texts;
    }

    // Waits for `count` responses without running frames, hands them over, then runs a
    // frame. (Frames run while waiting would deliver a response through the main loop's own
    // step, uncounted here: on a loaded machine a response that came between the wait and the
    // frame was missed.)
    bool deliverResponses(std::size_t count) {
        engine::HttpClient* client = engine::HttpClient::getInstance();
        // Thirty seconds is the limit for a slow machine; running out of it makes the caller's
        // ASSERT fail.
        if (!client->waitForResponses(count, std::chrono::seconds(30))) return false;
        const std::size_t delivered = client->dispatchResponses();
        runFrames(1);
        return delivered >= count;
    }
};

// --- the login form ---

TEST_F(AccountForms, TheLoginFormShowsTheStoredAccountAndPassword) {
    // Both values are in place before the form is shown and nothing is typed, so the texts found
    // below come from the stores.
    engine::UserDefault::getInstance()->setString("userName", "kestrel");
    platform::ProtectedStorage::shared().put("password", "s3cr&t");
    showScreen(kLoginForm, 0);
    EXPECT_EQ(field("ui_login_login/txt_id")->getText(), "kestrel");
    EXPECT_EQ(field("ui_login_login/txt_password")->getText(), "s3cr&t");
    // The account takes no suggestions; the password shows one mark per character.
    EXPECT_EQ(field("ui_login_login/txt_id")->getInputFlag(),
              engine::EditBox::InputFlag::Sensitive);
    EXPECT_EQ(field("ui_login_login/txt_password")->getInputFlag(),
              engine::EditBox::InputFlag::Password);
    EXPECT_EQ(textAt("ui_login_login/txt_id"), "kestrel");
    // The probe's dump shows the masks, as the screen draws them.
    EXPECT_EQ(textAt("ui_login_login/txt_password"), "******");
    EXPECT_EQ(field("ui_login_login/txt_id")->getPlaceHolder(), "R514:");
    EXPECT_EQ(field("ui_login_login/txt_password")->getPlaceHolder(), "R515:");
}

TEST_F(AccountForms, ClosingTheLoginFormStoresWhatWasTypedOutsideThePlainSettings) {
    // The old values differ from those typed below, so a close that stored nothing would be
    // noticed.
    engine::UserDefault::getInstance()->setString("userName", "kestrel");
    platform::ProtectedStorage::shared().put("password", "old-pass");
    showScreen(kLoginForm, 0);
    typeInto("ui_login_login/txt_id", "玩家 heron");
    typeInto("ui_login_login/txt_password", "n3w&Pass");
    // The settings file is written where the process's settings were first opened.
    const std::string settingsFile = engine::UserDefault::getInstance()->filePath();
    // Creates the directory part of the path, everything before the last slash. The result is
    // ignored because the directory may already exist.
    mkdir(settingsFile.substr(0, settingsFile.rfind('/')).c_str(), 0700);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(tap("ui_login_login/btn_close"));
    runSeconds(1);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(engine::UserDefault::getInstance()->getString("userName"), "玩家 heron");
    EXPECT_EQ(storedPassword(), "n3w&Pass");
    EXPECT_EQ(MainCharacter::getInstance()->get_input_username(), "玩家 heron");
    EXPECT_EQ(MainCharacter::getInstance()->get_input_password(), "n3w&Pass");
    const std::string settings = readWhole(settingsFile);
    // Shows that the file was written and read; with an empty string the next check would pass for
    // nothing.
    EXPECT_NE(settings.find("userName"), std::string::npos);
    // Looks for the start of the password only, so it would also be found if the file wrote the
    // "&" in an escaped form.
    EXPECT_EQ(settings.find("n3w"), std::string::npos);
    EXPECT_EQ(log.find("n3w&Pass"), std::string::npos);
    // The login screen comes back as the current screen.
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kLoginForm));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_login"));
    EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), "ui_login");
}

TEST_F(AccountForms, TheLoginButtonLogsInWithTheTypedAccount) {
    MainCharacter::getInstance()->set_loginZone(5);
    showScreen(kLoginForm, 0);
    typeInto("ui_login_login/txt_id", "heron");
    typeInto("ui_login_login/txt_password", "pa55word");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(tap("ui_login_login/mc_login"));
    runSeconds(1);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(MainCharacter::getInstance()->get_input_username(), "heron");
    EXPECT_EQ(MainCharacter::getInstance()->get_input_password(), "pa55word");
    EXPECT_EQ(storedPassword(), "pa55word");
    EXPECT_EQ(connection->getLoginKind(), 1);
    // The whole list is compared: one tap posts exactly one connection request.
    EXPECT_EQ(connection->posted(), std::vector<std::string>{"connect_to_flserver"});
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_loading"));
    EXPECT_EQ(log.find("pa55word"), std::string::npos);
}

TEST_F(AccountForms, TheRegisterButtonOpensTheRegistrationForm) {
    showScreen(kLoginForm, 0, nullptr, UIManager::kComponentLayer, true);
    ASSERT_TRUE(tap("ui_login_login/mc_register"));
    runSeconds(1);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kEnrollForm));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kLoginForm));
    EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), kEnrollForm);
    // Back shows the screen that was current before the form.
    ASSERT_TRUE(tap("ui_login_enroll/btn_back"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kEnrollForm));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kLoginForm));
    EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), kLoginForm);
}

// --- the registration form ---

TEST_F(AccountForms, TheRegistrationFormStartsEmpty) {
    showScreen(kEnrollForm, 10, nullptr, UIManager::kComponentLayer, true);
    const char* fields[] = {"ui_login_enroll/txt_id", "ui_login_enroll/txt_password",
                            "ui_login_enroll/txt_password2"};
    const char* hints[] = {"R514:", "R515:", "R516:"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(fields[i]);
        EXPECT_EQ(field(fields[i])->getText(), "");
        EXPECT_EQ(field(fields[i])->getPlaceHolder(), hints[i]);
        // Only the first field, the account, is Sensitive; both password fields are masked.
        EXPECT_EQ(field(fields[i])->getInputFlag(), i == 0 ? engine::EditBox::InputFlag::Sensitive
                                                           : engine::EditBox::InputFlag::Password);
    }
}

TEST_F(AccountForms, PasswordsThatDifferAreReminder90AndNothingIsSent) {
    testsupport::HttpPeer peer;
    ASSERT_TRUE(peer.ok());
    peer.put("reply.txt", "2");
    // The form posts to the URL listed under this name; the peer answers with the content of
    // reply.txt.
    ORVConfig::instance()->getQarConfigData().urls.push_back(
        {"RegisteURL", peer.url("/reply/200/reply.txt")});
    struct Case {
        const char* about;
        std::string password;
        std::string confirmation;
        // Whether the pair matches and a post is expected.
        bool sent;
    };
    // Each refused pair catches a different faulty comparison: one that stops at the end of the
    // first text, one that stops at the end of the second, and one that looks at the lengths alone
    // or ignores case. The matching pair comes last, so no post may be seen before it.
    const Case cases[] = {
        {"one character more at the end", "secret", "secret1", false},
        {"one character less", "secret", "secre", false},
        {"the same length, one byte other", "secret", "secreT", false},
        {"the same", "secret", "secret", true},
    };
    // One form serves all four cases; typeInto empties each field before typing.
    showScreen(kEnrollForm, 10, nullptr, UIManager::kComponentLayer, true);
    int posts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.about);
        // Without this the "R90:" of the case before would still be listed and the comparison
        // would find two toasts.
        ScrollMessageManager::sharedDirector()->getToastNode()->removeAllChildren();
        typeInto("ui_login_enroll/txt_id", "heron");
        typeInto("ui_login_enroll/txt_password", c.password);
        typeInto("ui_login_enroll/txt_password2", c.confirmation);
        ASSERT_TRUE(tap("ui_login_enroll/mc_register"));
        if (c.sent) {
            ASSERT_TRUE(deliverResponses(1));
            ++posts;
            // Reply code 2: the account exists; the form stays open.
            EXPECT_EQ(toasts(), std::vector<std::string>{"账号已经存在"});
            EXPECT_TRUE(UIManager::sharedDirector()->isShow(kEnrollForm));
        } else {
            // No response is due here, so a few frames are run in place of deliverResponses.
            runFrames(5);
            EXPECT_EQ(toasts(), std::vector<std::string>{"R90:"});
        }
        // The peer's record covers all cases so far, so the count is compared with the running
        // total: 0 after each of the three refusals, 1 after the last case.
        std::string requests = peer.requests();
        int seen = 0;
        for (size_t at = requests.find("POST"); at != std::string::npos;
             at = requests.find("POST", at + 1))
            ++seen;
        EXPECT_EQ(seen, posts);
    }
    // As Python's urllib.parse.urlencode({"user": "heron", "pwd": "secret"}) writes it.
    EXPECT_EQ(readWhole(peer.root() + "/last_post"), "user=heron&pwd=secret");
}

TEST_F(AccountForms, ARegistrationThatSucceedsBecomesTheLoginAccount) {
    testsupport::HttpPeer peer;
    ASSERT_TRUE(peer.ok());
    // Code 0 is success. The toast expected below is the form's own text, not the "welcome" after
    // the bar.
    peer.put("reply.txt", "0|welcome");
    ORVConfig::instance()->getQarConfigData().urls.push_back(
        {"RegisteURL", peer.url("/reply/200/reply.txt")});
    auto* block = new UIComponentPara;
    block->setBoolParam(false);  // no platform login view
    // The login screen is shown first, under the form, because it must be the one left showing
    // once the form has closed.
    showScreen("ui_login", 100, block);
    showScreen(kEnrollForm, 10, nullptr, UIManager::kComponentLayer, true);
    typeInto("ui_login_enroll/txt_id", "heron");
    typeInto("ui_login_enroll/txt_password", "w1ngs&Sky");
    typeInto("ui_login_enroll/txt_password2", "w1ngs&Sky");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(tap("ui_login_enroll/mc_register"));
    ASSERT_TRUE(deliverResponses(1));
    runSeconds(1);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(toasts(), std::vector<std::string>{"注册成功"});
    EXPECT_EQ(MainCharacter::getInstance()->get_input_username(), "heron");
    // The password is kept as typed; the encoding of "&" for the request must not reach the player
    // object or the storage.
    EXPECT_EQ(MainCharacter::getInstance()->get_input_password(), "w1ngs&Sky");
    EXPECT_EQ(engine::UserDefault::getInstance()->getString("userName"), "heron");
    EXPECT_EQ(storedPassword(), "w1ngs&Sky");
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kEnrollForm));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_login"));
    // Only the part before the "&" is searched for, so the password would be found in its
    // URL-encoded form too, as in "w1ngs%26Sky".
    EXPECT_EQ(log.find("w1ngs"), std::string::npos);
    // The login form opened now shows the registered account.
    showScreen(kLoginForm, 0);
    EXPECT_EQ(field("ui_login_login/txt_id")->getText(), "heron");
    EXPECT_EQ(field("ui_login_login/txt_password")->getText(), "w1ngs&Sky");
}

TEST_F(AccountForms, Screenshots) {
    engine::UserDefault::getInstance()->setString("userName", "kestrel");
    platform::ProtectedStorage::shared().put("password", "s3cret");
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        // The height is set before the forms are shown, so they are laid out for it.
        useHeight(height);
        showScreen(kLoginForm, 0);
        screenshot("login_accountform_640x" + std::to_string(height) + ".png");
        // Each form is removed after its picture, so the next one is drawn without it and the
        // second height starts with a new form.
        UIManager::sharedDirector()->remove(kLoginForm);
        showScreen(kEnrollForm, 10);
        screenshot("login_registerform_640x" + std::to_string(height) + ".png");
        UIManager::sharedDirector()->remove(kEnrollForm);
        runSeconds(1);
    }
}

}  // namespace
