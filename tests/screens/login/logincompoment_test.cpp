// The login screen: its labels, the platform login view it opens, the checks and steps of its
// login button, the recent zones it records, and the loads it runs once per process.
#include "screens/login/logincompoment.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "layouts/UI_login.h"
#include "login/login_rig.h"
#include "manager/player/gameconfig.h"
#include "net/screenhooks.h"
#include "support/world.h"
#include "ui/scrollmessage.h"

namespace {

using screenstest::TestZone;

constexpr const char* kArea = "ui_login/mc_zone/txt_area";
constexpr const char* kAccount = "ui_login/mc_name/txt_id";

// 23 bytes: "ab" and seven three-byte characters; the 15-byte cut falls inside the fifth.
const std::string kLongChinese = "ab玩家一二三四五";

// The rig only records posted jobs unless a test sets the connection's forward flag or calls
// startLogin. Most cases here therefore check that a login was asked for without any server
// running.
class LoginScreen : public screenstest::LoginRig {
protected:
    // Shows the login screen as the root scene does and lets its show effect end.
    void showLogin() { showScreen("ui_login", 100); }
    LoginCompoment* login() { return screenOf<LoginCompoment>("ui_login"); }
    // Both signs are needed: the job in the connection's list and the overlay on screen. The job
    // counts as soon as it is posted, whether or not a worker runs it.
    bool connectionStarted() {
        const std::vector<std::string> jobs = connection->posted();
        return std::count(jobs.begin(), jobs.end(), "connect_to_flserver") > 0 &&
               UIManager::sharedDirector()->isShow("ui_loading");
    }
};

// Zones 5 and 7 are this installation's (7 first: its order is larger); zone 9 is another
// version's; zone 6 is under maintenance.
const std::vector<TestZone> kZones = {
    {5, 105, "五区", "a", 1, "", ""},
    {7, 107, "七区", "a", 2, "new", ""},
    {9, 109, "九区", "b", 3, "", ""},
    {6, 106, "六区", "a", 0, "maintain", "维护中"},
    {8, 108, "八区", "a", 0, "maintain", "停服_今晚十点开服"},
};

// One case of the login screen; its members start as the usual case (zone 5 stored and
// allowed, the account "player" with a token, no touch of the login button), and each case
// below sets the members in which it differs.
struct LoginCase {
    std::string name;
    std::vector<TestZone> zones = kZones;
    // Goes into the stored setting "zone" before the screen is shown. 0 stands for no zone stored.
    int storedZone = 5;
    // The stored "selectedzone" list before the login: zone numbers joined by colons, the latest
    // login first.
    std::string selectedZones;
    std::string account = "player";
    std::string token = "tok";
    // Expected after the platform login's refresh (and the login touch when `tapLogin`).
    bool tapLogin = false;
    std::string area = "五区";
    std::string accountLabel = "player";
    // The zone held by the configuration after the refresh. It differs from loginZone when the
    // stored zone may not be used: with zone 9 stored, the configuration moves to 7 while the
    // player data keeps 0.
    int chosenZone = 5;
    int loginZone = 5;
    // The "selectedzone" list expected at the end. In a case that stops before the connection it
    // equals selectedZones, as only a login that goes ahead is recorded.
    std::string selectedAfter;
    bool connects = false;
    // Empty means that the box must not be shown at all. Otherwise it holds exactly two entries,
    // which the test reads by index.
    std::vector<std::string> messageBox;  // title and detail of "ui_messagebox", when shown
};

// Builds the table. Each change is a plain function pointer, so the lambdas can't capture anything
// and a case can differ only through the members it sets.
std::vector<LoginCase> loginCases() {
    std::vector<LoginCase> cases;
    // A case named `name`: the usual one with `change` applied.
    auto add = [&cases](const char* name, void (*change)(LoginCase&)) {
        LoginCase c;
        c.name = name;
        change(c);
        cases.push_back(c);
    };
    add("stored zone allowed", [](LoginCase&) {});
    // Zone 9 has the limit "b", which this installation may not see. Of the zones with limit "a",
    // zone 7 has the largest order (2, against 1 for zone 5 and 0 for zones 6 and 8), so it is
    // chosen. The label still shows reminder 470 after this first refresh.
    add("stored zone of another version: the first allowed zone is chosen", [](LoginCase& c) {
        c.storedZone = 9;
        c.area = "R470:";
        c.chosenZone = 7;
        c.loginZone = 0;
    });
    // Zone 0 is in no list, so it ends like a zone that is not allowed: zone 7 is chosen, but not
    // yet named or given to the player data.
    add("no zone stored", [](LoginCase& c) {
        c.storedZone = 0;
        c.area = "R470:";
        c.chosenZone = 7;
        c.loginZone = 0;
    });
    // The only zone has the limit "b", so there is nothing to choose instead. The configuration
    // keeps 3, but the label and the player data still treat it as not allowed.
    add("no allowed zone at all: the stored zone stays", [](LoginCase& c) {
        c.zones = {{3, 103, "三区", "b", 0, "", ""}};
        c.storedZone = 3;
        c.area = "R470:";
        c.chosenZone = 3;
        c.loginZone = 0;
    });
    // The limit is 15 bytes, so the sixteenth letter, "p", is the first to go.
    add("a 16-byte account shows 15 bytes", [](LoginCase& c) {
        c.account = "abcdefghijklmnop";
        c.accountLabel = "abcdefghijklmno";
    });
    // The two letters and four whole characters make 2 + 4 * 3 = 14 bytes. The fifth character
    // would end at byte 17, so it is dropped as a whole and the label is one byte shorter than the
    // limit.
    add("the cut keeps whole characters", [](LoginCase& c) {
        c.account = kLongChinese;
        c.accountLabel = "ab玩家一二";
    });
    add("an empty account shows reminder 471", [](LoginCase& c) {
        c.account = "";
        c.accountLabel = "R471:";
    });
    // Zone 5 is moved, not added a second time: "7:5" becomes "5:7".
    add("a login records its zone first", [](LoginCase& c) {
        c.selectedZones = "7:5";
        c.tapLogin = true;
        c.selectedAfter = "5:7";
        c.connects = true;
    });
    // Taking the zone out of the list leaves nothing, and no separator may remain behind the zone
    // put in front.
    add("a login to the only recorded zone", [](LoginCase& c) {
        c.selectedZones = "5";
        c.tapLogin = true;
        c.selectedAfter = "5";
        c.connects = true;
    });
    add("the first login records the zone alone", [](LoginCase& c) {
        c.storedZone = 7;
        c.tapLogin = true;
        c.area = "七区";
        c.chosenZone = 7;
        c.loginZone = 7;
        c.selectedAfter = "7";
        c.connects = true;
    });
    // The checks of this table are that no job is posted, no zone is recorded and no message box
    // appears.
    add("an empty account opens the login view instead", [](LoginCase& c) {
        c.account = "";
        c.tapLogin = true;
        c.accountLabel = "R471:";
    });
    // The account is present, so only the token stops this login. It stops before the zone is
    // recorded, as selectedAfter stays empty.
    add("an empty token connects nothing", [](LoginCase& c) {
        c.token = "";
        c.tapLogin = true;
    });
    // Maintenance does not make a zone forbidden: its limit is "a", so the label, the
    // configuration and the player data all take zone 6. The login is stopped at the touch, before
    // the zone is recorded, which is why the list stays "7".
    add("a zone under maintenance: its name and notice", [](LoginCase& c) {
        c.storedZone = 6;
        c.selectedZones = "7";
        c.tapLogin = true;
        c.area = "六区";
        c.chosenZone = 6;
        c.loginZone = 6;
        c.selectedAfter = "7";
        c.messageBox = {"六区", "维护中"};
    });
    // The underscore in the notice divides it into title and detail. The zone's own name is then
    // not used as the title.
    add("a notice already in two parts", [](LoginCase& c) {
        c.storedZone = 8;
        c.tapLogin = true;
        c.area = "八区";
        c.chosenZone = 8;
        c.loginZone = 8;
        c.messageBox = {"停服", "今晚十点开服"};
    });
    return cases;
}

TEST_F(LoginScreen, LabelsChecksAndSteps) {
    const std::vector<LoginCase> cases = loginCases();
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once and will run TearDown after the body, so
        // this pair keeps the two balanced. Each case gets a new connection with an empty job
        // list, cleared settings and a login zone of 0; without that, a job or a recorded zone of
        // one case would count in the next.
        TearDown();
        SetUp();
        install(c.zones);
        // The settings come after SetUp, which clears them, and before the platform's answer,
        // whose refresh reads them.
        engine::UserDefault::getInstance()->setInt("zone", c.storedZone);
        engine::UserDefault::getInstance()->setString("selectedzone", c.selectedZones);
        // The platform's answer shows the screen: one refresh.
        platformLogin(c.account, "acc-" + c.account, c.token);
        runSeconds(1);
        if (c.tapLogin) {
            ASSERT_TRUE(tap("ui_login/mc_login"));
        }
        EXPECT_EQ(textAt(kArea), c.area);
        EXPECT_EQ(textAt(kAccount), c.accountLabel);
        EXPECT_EQ(ORVConfig::instance()->getzone(), c.chosenZone);
        EXPECT_EQ(MainCharacter::getInstance()->get_loginZone(), c.loginZone);
        EXPECT_EQ(stored("selectedzone"), c.selectedAfter);
        EXPECT_EQ(connectionStarted(), c.connects);
        EXPECT_EQ(UIManager::sharedDirector()->isShow("ui_messagebox"), !c.messageBox.empty());
        // The two entries exist only in the cases that expect a box; reading them from an empty
        // list would be undefined.
        if (!c.messageBox.empty()) {
            EXPECT_EQ(textAt("ui_messagebox/txt_title"), c.messageBox[0]);
            EXPECT_EQ(textAt("ui_messagebox/txt_detail"), c.messageBox[1]);
        }
        if (c.connects) {
            // The account, its id and the token must have reached the player data by the time the
            // connection starts. The id is built from the account, so a mix-up of the two would be
            // seen.
            EXPECT_EQ(MainCharacter::getInstance()->getAccount(), c.account);
            EXPECT_EQ(MainCharacter::getInstance()->getAccid(), "acc-" + c.account);
            EXPECT_EQ(MainCharacter::getInstance()->getToken(), c.token);
            EXPECT_EQ(connection->getLoginKind(), 1);
        }
    }
}

// The first refresh finds zone 9 stored, replaces it by 7 in the configuration and shows reminder
// 470. The second refresh starts from the 7 now held there, so it can name the zone and give it to
// the player data.
TEST_F(LoginScreen, TheNextRefreshNamesTheZoneChosenForTheLogin) {
    install(kZones);
    engine::UserDefault::getInstance()->setInt("zone", 9);
    showLogin();
    EXPECT_EQ(textAt(kArea), "R470:");
    EXPECT_EQ(ORVConfig::instance()->getzone(), 7);
    login()->updateComponent();
    EXPECT_EQ(textAt(kArea), "七区");
    EXPECT_EQ(MainCharacter::getInstance()->get_loginZone(), 7);
}

TEST_F(LoginScreen, BeforeThePlatformLoginTheButtonIsHiddenAndTouchesDoNothing) {
    install(kZones);
    engine::UserDefault::getInstance()->setInt("zone", 5);
    showLogin();
    EXPECT_EQ(textAt(kAccount), "点击输入");
    // The version text comes from the entry of the server configuration that matches this channel
    // and system version, not from the system version itself.
    EXPECT_EQ(textAt("ui_login/txt_copyright"), std::string("v: ") + kShowVersion);
    // The touch finds no visible button, so tap itself reports false. The zone label below can be
    // touched, yet its touch must open nothing before the platform login.
    EXPECT_FALSE(tap("ui_login/mc_login"));
    EXPECT_TRUE(tap("ui_login/mc_zone"));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_login_server"));

    platformLogin("player", "42", "tok");
    runFrames(2);
    EXPECT_EQ(textAt(kAccount), "player");
    // The account was stored with its id; the token went to protected storage only.
    EXPECT_EQ(stored("account"), "player");
    EXPECT_EQ(stored("saccid"), "42");
    std::string token;
    EXPECT_TRUE(platform::ProtectedStorage::shared().get("token", token));
    EXPECT_EQ(token, "tok");
    EXPECT_NE(widget("ui_login/mc_login"), nullptr);
    EXPECT_TRUE(widget("ui_login/mc_login")->isVisible());
}

TEST_F(LoginScreen, TheLoginViewOpensOneSecondAfterTheShowingWithTheZone) {
    install(kZones);
    engine::UserDefault::getInstance()->setInt("zone", 5);
    // The screen is shown directly because showScreen also runs the frames of the show effect,
    // which would use up part of the second being measured. The checks at 0.9 s and 1.1 s enclose
    // the moment of opening.
    UIManager::sharedDirector()->show("ui_login", 100, nullptr, false);
    runSeconds(0.9f);
    EXPECT_TRUE(loginViewCalls().empty());
    runSeconds(0.2f);
    // The view is given the zone's id on the servers (105), not the number the client chooses (5),
    // followed by its name.
    EXPECT_EQ(loginViewCalls(), std::vector<std::string>{"105|五区"});
    EXPECT_TRUE(GlobleSession::instance()->isOpenPlatformLoginView);
    // Two more seconds bring no second record, so one showing opens the view once and does not
    // repeat it.
    runSeconds(2);
    EXPECT_EQ(loginViewCalls().size(), 1u);
}

TEST_F(LoginScreen, ShownByThePlatformAnswerItOpensNoLoginView) {
    install(kZones);
    auto* block = new UIComponentPara;
    // The false parameter keeps the screen from opening the view by itself. Two seconds is well
    // past the one-second delay, so an empty list is not just a matter of checking too early.
    block->setBoolParam(false);
    showScreen("ui_login", 100, block);
    runSeconds(2);
    EXPECT_TRUE(loginViewCalls().empty());
}

TEST_F(LoginScreen, WhileTheViewIsMarkedOpenOnlyALaterSecondClearsTheMark) {
    install(kZones);
    engine::UserDefault::getInstance()->setInt("zone", 7);
    auto* block = new UIComponentPara;
    // With the screen's own opening turned off, the records below come only from the direct calls.
    block->setBoolParam(false);
    showScreen("ui_login", 100, block);
    LoginCompoment* screen = login();
    ASSERT_NE(screen, nullptr);

    // The first call opens the view and sets the mark that the later calls meet.
    screen->enterAndroidLoginView();
    ASSERT_EQ(loginViewCalls(), std::vector<std::string>{"107|七区"});
    // Two calls within one second while the view is marked open change nothing.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // std::time counts whole seconds. The same value before and after the two calls proves
        // that they fell within one second; otherwise the attempt is repeated, up to five times.
        const std::time_t before = std::time(nullptr);
        screen->enterAndroidLoginView();
        screen->enterAndroidLoginView();
        if (std::time(nullptr) == before) break;
        // The second turned between the calls: the guard may have cleared the mark.
        GlobleSession::instance()->isOpenPlatformLoginView = true;
    }
    EXPECT_TRUE(GlobleSession::instance()->isOpenPlatformLoginView);
    EXPECT_EQ(loginViewCalls().size(), 1u);

    // A call in a later second clears the mark; the call after it opens the view again.
    const std::time_t now = std::time(nullptr);
    while (std::time(nullptr) == now) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    screen->enterAndroidLoginView();
    // This call only clears the mark, so the number of records stays at 1. It takes the next call,
    // which finds no mark, to bring it to 2.
    EXPECT_FALSE(GlobleSession::instance()->isOpenPlatformLoginView);
    EXPECT_EQ(loginViewCalls().size(), 1u);
    screen->enterAndroidLoginView();
    EXPECT_EQ(loginViewCalls().size(), 2u);
}

TEST_F(LoginScreen, ARefusalWithReasonFourOpensTheLoginViewAgain) {
    // The screen must not open the view after its usual second, or the record awaited below could
    // come from there instead of from the refusal.
    auto* block = new UIComponentPara;
    block->setBoolParam(false);
    startLogin(R"({"login": {"reply": "failure", "failure_reason": 4}})");
    showScreen("ui_login", 100, block);
    ASSERT_TRUE(pumpUntil([] { return !loginViewCalls().empty(); })) << peers->recordText();
    EXPECT_EQ(loginViewCalls(), std::vector<std::string>{"105|五区"});
    // The refusal also takes the connecting overlay away, so it does not cover the login screen.
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_loading"));
    // Without the login screen the hook opens nothing.
    UIManager::sharedDirector()->remove("ui_login");
    runFrames(6);
    // The view opened by the refusal left the mark set, and a set mark alone can keep the view
    // closed. With it cleared, the missing login screen is the only reason left for the hook to do
    // nothing.
    GlobleSession::instance()->isOpenPlatformLoginView = false;
    ScreenHooks::get().enterLoginView();
    EXPECT_EQ(loginViewCalls().size(), 1u);
}

// A configuration whose removal the test can see.
class WatchedConfig : public gameconfig {
public:
    // The counter belongs to the caller and must outlive this object, because the destructor
    // writes to it.
    explicit WatchedConfig(int* deaths) : deaths_(deaths) {}
    ~WatchedConfig() override { ++*deaths_; }

private:
    int* deaths_;
};

TEST_F(LoginScreen, OnlyTheFirstLoginOfTheProcessLoadsTheBaseDataAndTheConfiguration) {
    install(kZones);
    engine::UserDefault::getInstance()->setInt("zone", 5);
    showLogin();
    platformLogin("player", "42", "tok");
    runFrames(2);
    ASSERT_TRUE(tap("ui_login/mc_login"));
    GlobleSession* session = GlobleSession::instance();
    // The rig cleared these three flags in SetUp, so they were set by this login. They mark the
    // steps that a later login of the same process must skip.
    EXPECT_TRUE(session->isTablesLoaded);
    EXPECT_TRUE(session->isGameConfigCreated);
    EXPECT_TRUE(session->sentStat10);

    // The configuration of the first login is replaced by one the test watches; a second
    // login of the process would delete it.
    int deaths = 0;
    // A new configuration registers itself as the process's instance, as the check below confirms.
    // The old one is deleted first to make room, and since it is not a watched one, deaths stays
    // 0.
    delete gameconfig::getInstance();
    auto* watched = new WatchedConfig(&deaths);
    ASSERT_EQ(gameconfig::getInstance(), watched);
    UIManager::sharedDirector()->hide("ui_loading");
    UIManager::sharedDirector()->hide("ui_login");
    runFrames(10);
    // The capture starts after the first login, whose loading of the tables may write the very
    // lines that must be missing from the second.
    testing::internal::CaptureStderr();
    showLogin();
    platformLogin("player", "42", "tok");
    runFrames(2);
    ASSERT_TRUE(tap("ui_login/mc_login"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(gameconfig::getInstance(), watched);
    EXPECT_EQ(log.find("Table_Manager"), std::string::npos) << log;
    const std::vector<std::string> jobs = connection->posted();
    // The job list spans both logins, so 2 proves that the second one really went through. Without
    // this check, a second touch that did nothing would satisfy the checks above as well.
    EXPECT_EQ(std::count(jobs.begin(), jobs.end(), "connect_to_flserver"), 2);
    // The watched object is deleted while its counter is still in scope. The plain configuration
    // made next registers itself, so the tests that follow find an instance again.
    delete watched;
    new gameconfig;
}

TEST_F(LoginScreen, NoTokenReachesALogLine) {
    const std::string token = "tok-5ecret-0123456789";
    install(kZones);
    engine::UserDefault::getInstance()->setInt("zone", 5);
    // The capture begins before the platform's answer, so it covers both the arrival of the token
    // and its use by the login button.
    testing::internal::CaptureStderr();
    showLogin();
    platformLogin("player", "42", token);
    runFrames(2);
    ASSERT_TRUE(tap("ui_login/mc_login"));
    runFrames(2);
    const std::string log = testing::internal::GetCapturedStderr();
    // The login has to have gone through; one that stopped early would never have handled the
    // token. The log line looked for next shows in turn that the capture did receive the login's
    // output.
    EXPECT_TRUE(connectionStarted());
    EXPECT_NE(log.find("[LoginCompoment::login]account=player accid=42"), std::string::npos) << log;
    EXPECT_EQ(log.find(token), std::string::npos) << log;
}

TEST_F(LoginScreen, AnEmptyTokenIsReminder78AsAToast) {
    install(kZones);
    engine::UserDefault::getInstance()->setInt("zone", 5);
    showLogin();
    platformLogin("player", "42", "");
    runFrames(2);
    ASSERT_TRUE(tap("ui_login/mc_login"));
    std::vector<std::string> toasts;
    // The toasts are taken from the children of the manager's toast node. The whole list is
    // compared, so a second toast or another text would fail as well.
    for (engine::Node* node : ScrollMessageManager::sharedDirector()->getToastNode()->getChildren())
        if (auto* toast = dynamic_cast<ScrollMessage*>(node)) toasts.push_back(toast->getText());
    EXPECT_EQ(toasts, std::vector<std::string>{"R78:"});
    EXPECT_FALSE(connectionStarted());
}

TEST_F(LoginScreen, TheZoneOpensTheZoneListAndTheAccountTheLoginView) {
    install(kZones);
    engine::UserDefault::getInstance()->setInt("zone", 5);
    // The screen does not open the login view by itself here, so the one record expected below can
    // only come from the touch on the account.
    auto* block = new UIComponentPara;
    block->setBoolParam(false);
    showScreen("ui_login", 100, block);
    platformLogin("player", "42", "tok");
    runFrames(2);
    ASSERT_TRUE(tap("ui_login/mc_name"));
    EXPECT_EQ(loginViewCalls(), std::vector<std::string>{"105|五区"});
    ASSERT_TRUE(tap("ui_login/mc_zone"));
    // The zone list is not built yet: the touch asked for it as the current screen.
    EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), "ui_login_server");
}

TEST_F(LoginScreen, TheLoginButtonReachesTheWorldsUserData) {
    screenstest::World world;
    // The world brings its own servers and data pack, so neither install nor startLogin is used.
    // Its pack has to be searched first before load reads from it.
    ASSERT_TRUE(world.ok());
    addSearchPathFirst(world.pack());
    ASSERT_TRUE(world.load());
    // Set by hand because startLogin is not called. Without it the jobs would only be recorded and
    // the servers would never see a login.
    connection->forward = true;
    platformLogin("demo", "90001", "world-token-0001");
    runSeconds(1);
    // The world's first zone for this installation is zone 7; a zone 9 login would find it
    // under maintenance.
    EXPECT_EQ(textAt(kArea), "R470:");
    // No zone is stored, so the first refresh only chose zone 7. This second one names it and
    // gives it to the player data, as the touch below needs.
    login()->updateComponent();
    EXPECT_EQ(textAt(kArea), "Loopback Seven");
    EXPECT_EQ(textAt("ui_login/txt_copyright"), "v: 1.0.0");
    ASSERT_TRUE(tap("ui_login/mc_login"));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_loading"));
    ASSERT_TRUE(pumpUntil([] { return GameState::getInstance()->getState() == GameState::InGame; }))
        << world.peers().recordText();
    EXPECT_EQ(stored("selectedzone"), "7");
    EXPECT_FALSE(world.peers().recordsStartingWith("RECV login 104/2").empty());
    EXPECT_FALSE(world.peers().recordsStartingWith("RECV gateway 10006").empty());
    // The name is part of the user data, so it shows that the login got past both servers and that
    // the player's data was read.
    EXPECT_EQ(MainCharacter::getInstance()->getPlayerBaseInfo().getName(), "Kestrel");
}

TEST_F(LoginScreen, TheWorldsZoneUnderMaintenanceIsNamedInTheMessageBox) {
    screenstest::World world;
    ASSERT_TRUE(world.ok());
    addSearchPathFirst(world.pack());
    ASSERT_TRUE(world.load());
    // Zone 9 has to be stored before the platform's answer, whose refresh takes it as the chosen
    // zone. In this world it may be chosen but is closed, unlike zone 9 of the list above, which
    // is not allowed at all.
    engine::UserDefault::getInstance()->setInt("zone", 9);
    platformLogin("demo", "90001", "world-token-0001");
    runSeconds(1);
    ASSERT_TRUE(tap("ui_login/mc_login"));
    EXPECT_EQ(textAt("ui_messagebox/txt_title"), "Closed Nine");
    EXPECT_EQ(textAt("ui_messagebox/txt_detail"), "Back at noon");
    // The notice takes the place of the connection: not a single job is posted.
    EXPECT_TRUE(connection->posted().empty());
}

TEST_F(LoginScreen, TheEffectStandsAtTheGravityPointAndOutlivesItsTimeline) {
    AnimateActionManager* effects = AnimateActionManager::getInstance();
    // The manager is shared by the whole process, so an earlier test may have made it ready
    // already.
    if (!effects->isReady()) {
        ASSERT_TRUE(effects->init());
    }
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.ok());
    // The script writes its output into this folder, so the folder has to exist before the script
    // runs.
    ASSERT_EQ(mkdir((folder.path() + "ccb").c_str(), 0700), 0);
    const std::string json = folder.path() + "effect.json";
    // The stream is a temporary that closes at the end of this statement, so the text is complete
    // on disk when the script reads it.
    std::ofstream(json)
        << R"({"timelines": [{"id": 0, "name": "Default Timeline", "duration": 0.5}],
                               "autoPlay": 0, "root": {"class": "SoulLevelUp"}})";
    // Builds the effect file under the name the screen looks for. The test needs python3 on the
    // search path, and a failure of the script ends the test here.
    ASSERT_EQ(std::system(("python3 '" KESRA_SOURCE_DIR "/tests/support/make_ccbi.py' '" + json +
                           "' '" + folder.path() + "ccb/newdenglu_2.ccbi'")
                              .c_str()),
              0);
    // The folder is added before the screen is shown, as the effect is looked up while the screen
    // is being set up.
    addSearchPathFirst(folder.path());
    install(kZones);
    showLogin();
    // The timeline lasts 0.5 s, so after a full second it has ended. The effect found among the
    // children below has therefore outlived it.
    runSeconds(1);
    UI_login* layout = login()->getLayout();
    std::vector<SoulLevelUp*> found;
    for (engine::Node* child : layout->getChildren())
        if (auto* effect = dynamic_cast<SoulLevelUp*>(child)) found.push_back(effect);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->getPosition(), layout->getMc_gravityPoint()->getPosition());
    // An effect that removed itself at the end of its timeline would already be missing from the
    // children.
    EXPECT_FALSE(found[0]->isAutoRemove());
    EXPECT_EQ(layout->getMc_back()->getZOrder(), -2);
    EXPECT_FALSE(layout->getMc_loginbar()->isVisible());
    EXPECT_FALSE(layout->getMc_login_qq()->isVisible());
    EXPECT_FALSE(layout->getMc_login_wechat()->isVisible());
}

TEST_F(LoginScreen, ScreenshotsAtBothHeights) {
    install(kZones);
    engine::UserDefault::getInstance()->setInt("zone", 5);
    for (int height : {960, 1136}) {
        useHeight(height);
        // The platform's answer shows the screen with the logged-in account.
        platformLogin("player", "42", "tok");
        runSeconds(1);
        EXPECT_EQ(textAt(kAccount), "player");
        EXPECT_EQ(textAt(kArea), "五区");
        screenshot("ui_login_640x" + std::to_string(height) + ".png");
        // The screen is hidden before the height changes, so the next platform answer shows it
        // again at the new height.
        UIManager::sharedDirector()->hide("ui_login");
        runFrames(6);
    }
}

// Needs no rig, as the function works only on its arguments. With "7:5:3" and zone 3, the 3 leaves
// its old place and goes in front, giving "3:7:5"; zone 9 is not in the list, so it is simply put
// before it. With "5:7:5" and zone 5, both old entries go, which leaves "5:7".
TEST(LoginZones, RecentZonesPutTheLoginFirst) {
    struct Case {
        const char* stored;
        int zone;
        const char* expected;
    } cases[] = {
        {"", 5, "5"},          {"5", 5, "5"},           {"7:5", 5, "5:7"},
        {"7:5:3", 3, "3:7:5"}, {"7:5:3", 9, "9:7:5:3"}, {"5:7:5", 5, "5:7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoginCompoment::withZoneFirst(c.stored, c.zone), c.expected) << c.stored;
}

}  // namespace
