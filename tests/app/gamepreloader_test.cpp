// The preloader's start, run frame by frame against the loopback HTTP server: the server
// configuration (and its ten tries), the resource version, the file list and the downloads.
#include "app/gamepreloader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "app/appstartup.h"
#include "app/globlesession.h"
#include "app/preloaderhooks.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/animatenode.h"
#include "config/orvconfig.h"
#include "engine/io/fileutils.h"
#include "engine/io/httpclient.h"
#include "engine/io/userdefault.h"
#include "engine/render/texturecache.h"
#include "engine/scene/director.h"
#include "engine/scene/notificationcenter.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/text/labelttf.h"
#include "layouts/UI_login.h"
#include "nak2000/layout/nak_uiassets.h"
#include "nak2000/widgets/nak_label.h"
#include "support/http_peer.h"
#include "support/temp_folder.h"
#include "update_test_support.h"

namespace fs = std::filesystem;

namespace {

using updatetest::countOf;
using updatetest::filesUnder;
using updatetest::readFile;

class Outcome : public GamePreloaderDelegateProtocol {
public:
    void onGamePreloadComplete(bool ok) override { results.push_back(ok); }
    std::vector<bool> results;
};

// Answers the system-version check as the root scene does when the versions match.
class RootScene : public engine::Ref {
public:
    void compareVersion(engine::Ref*) {
        engine::NotificationCenter::getInstance()->postNotification("onCheckSystemVersionComplete");
    }
};

class GamePreloaderTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.ok());
        ASSERT_TRUE(temp.ok());
        folders = std::make_unique<updatetest::UpdateFolders>(temp.path());
        packaged = folders->packaged;
        download = folders->download;
        expected = folders->expected;
        fs::create_directories(packaged + "kesra_sysm");
        std::ofstream(packaged + "kesra_sysm/systemVersion.kesra") << "debug-test_1.0.0";
        savedCache = engine::UserDefault::getInstance()->getString("cacheVersionKey");
        PreloaderHooks::install(&hooks);
    }
    void TearDown() override {
        if (root) {
            engine::NotificationCenter::getInstance()->removeAllObservers(root);
            root->release();
        }
        if (preloader) preloader->release();
        PreloaderHooks::install(nullptr);
        engine::UserDefault::getInstance()->setString("cacheVersionKey", savedCache);
        // What the test's steps autoreleased goes now: no frame drains the pool after them.
        engine::AutoreleasePool::shared().drain();
    }

    // The server configuration naming the peer's resource, zone-list and version addresses;
    // the preloader fetches it afresh.
    void serveConfiguration() {
        forgetConfiguration();
        std::string xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qar>\n  <list var=\"url\">\n"
            "    <u name=\"debug-test_resUpdateUrl\" link=\"" +
            peer.url("/files/res") +
            "\"/>\n"
            "    <u name=\"debug-test_zonelistUrl\" link=\"" +
            peer.url("/files/zonelist.xml") +
            "\"/>\n"
            "    <u name=\"debug-test_and_versionHtmlUrl\" link=\"" +
            peer.url("/files/version.html") + "\"/>\n  </list>\n</qar>\n";
        peer.put("qar.xml", xml);
        ORVConfig::instance()->setQarConfigUrl(peer.url("/files/qar.xml"));
    }

    void makeFixture(const std::string& version, const std::string& kind) {
        ASSERT_TRUE(updatetest::makeUpdateFixture(peer.root(), packaged, expected, version, kind));
    }

    // Leaves the process-wide configuration not loaded, whatever an earlier test did.
    void forgetConfiguration() {
        ORVConfig* config = ORVConfig::instance();
        config->setQarConfigUrl(peer.url("/status/404"));
        config->loadQarXML("debug-test", "1.0.0");
        ASSERT_TRUE(runFrames([config] { return !config->isLoadingQar(); }));
        ASSERT_FALSE(config->isLoadQarOK());
    }

    // The test holds the only reference, so that releasing it frees the preloader.
    void makePreloader() {
        preloader = GamePreloader::create(download);
        if (!preloader) return;
        preloader->retain();
        engine::AutoreleasePool::shared().drain();
    }

    void startPreloader() {
        root = new RootScene();
        engine::NotificationCenter::getInstance()->addObserver(
            root, static_cast<engine::SelCallFuncO>(&RootScene::compareVersion),
            "onZoneListDownLoadComplete");
        makePreloader();
        ASSERT_NE(preloader, nullptr);
        preloader->updater().setTimeoutMs(5000);
        preloader->setClock([this] { return testClock(); });
        preloader->setDelegate(&outcome);
        preloader->startLoad();
    }

    // Runs game frames (HTTP delivery and the scheduler) until `done` or a generous limit.
    bool runFrames(const std::function<bool()>& done) {
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            engine::HttpClient::getInstance()->dispatchResponses();
            scheduler->update(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The preloader's clock: the steady clock, `skippedMs` ahead.
    std::chrono::steady_clock::time_point testClock() const {
        return std::chrono::steady_clock::now() + std::chrono::milliseconds(skippedMs.load());
    }

    // Runs frames as runFrames does, the preloader's clock moved on 100 ms a frame while no
    // configuration request is in flight, and notes that clock's time (in ms from the first
    // frame) each time the peer's log shows one more request containing `request`.
    bool runFramesOnTheTestClock(const std::string& request, std::vector<long long>& seenAtMs,
                                 const std::function<bool()>& done) {
        const auto began = testClock();
        return runFrames([&] {
            const auto now = testClock();
            const size_t seen = countOf(peer.requests(), request);
            while (seenAtMs.size() < seen)
                seenAtMs.push_back(
                    std::chrono::duration_cast<std::chrono::milliseconds>(now - began).count());
            if (done()) return true;
            if (!ORVConfig::instance()->isLoadingQar()) skippedMs += 100;
            return false;
        });
    }

    testsupport::HttpPeer peer;
    testsupport::TempFolder temp;
    std::unique_ptr<updatetest::UpdateFolders> folders;
    std::string packaged, download, expected, savedCache;
    std::vector<int> reports;
    std::vector<std::string> alerts;
    int prompts = 0;
    std::vector<std::string> sounds;
    // What the preloader asks of the application, recorded into the four above; the reminder
    // texts and the search paths are left to the logging object.
    struct RecordingHooks : PreloaderHooks {
        explicit RecordingHooks(GamePreloaderTest& test) : test(test) {}
        void report(int code, const std::string&) override { test.reports.push_back(code); }
        void showSystemAlert(const std::string& text) override { test.alerts.push_back(text); }
        void showRetryPrompt() override { ++test.prompts; }
        void playEffect(const std::string& file) override { test.sounds.push_back(file); }
        GamePreloaderTest& test;
    } hooks{*this};
    Outcome outcome;
    std::atomic<long long> skippedMs{0};  // how far the preloader's clock is ahead
    RootScene* root = nullptr;
    GamePreloader* preloader = nullptr;
};

// The waits before the configuration's second to tenth requests, as the file list's and the
// zone list's: 1 s, doubling, at most 30 s.
const long long kConfigWaitsMs[] = {1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000, 30000};

// Each of `times` (ms) comes at least its wait after the one before, and less than a second
// later than that.
void expectWaitsBetween(const std::vector<long long>& times) {
    for (size_t i = 1; i < times.size(); ++i) {
        SCOPED_TRACE("request " + std::to_string(i + 1));
        EXPECT_GE(times[i] - times[i - 1], kConfigWaitsMs[i - 1]);
        EXPECT_LT(times[i] - times[i - 1], kConfigWaitsMs[i - 1] + 1000);
    }
}

// A server refusing its first ten requests: ten requests, waiting between them, then the
// alert at once; the eleventh, which it would answer, is never made.
TEST_F(GamePreloaderTest, ConfigurationFailingTenTimesEndsWithTheAlert) {
    serveConfiguration();
    ORVConfig::instance()->setQarConfigUrl(peer.url("/refuse/10/qar.xml"));
    startPreloader();
    std::vector<long long> requestsAtMs;
    const std::string request = "GET /refuse/10/qar.xml?";
    ASSERT_TRUE(runFramesOnTheTestClock(request, requestsAtMs, [this] { return !alerts.empty(); }));
    EXPECT_EQ(preloader->getGamePreloadType(), kPreloadServerConfigFailed);
    EXPECT_EQ(alerts, std::vector<std::string>{GamePreloader::kConfigFailedText});
    ASSERT_EQ(requestsAtMs.size(), 10u) << peer.requests();
    expectWaitsBetween(requestsAtMs);
    EXPECT_EQ(prompts, 0);
    // The main step has ended: two more minutes neither alert again nor ask again.
    const long long until = skippedMs + 120000;
    ASSERT_TRUE(runFramesOnTheTestClock(request, requestsAtMs,
                                        [this, until] { return skippedMs >= until; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(countOf(peer.requests(), request), 10u) << peer.requests();
    EXPECT_TRUE(outcome.results.empty());
}

// A server refusing its first three requests: the fourth, after waiting 1, 2 and 4 s, loads
// the configuration and the start goes on to its end.
TEST_F(GamePreloaderTest, ConfigurationRefusedThreeTimesLoadsOnTheFourthAfterWaiting) {
    makeFixture("7", "clean");
    serveConfiguration();
    engine::UserDefault::getInstance()->setString("cacheVersionKey", "7");
    ORVConfig::instance()->setQarConfigUrl(peer.url("/refuse/3/qar.xml"));
    startPreloader();
    std::vector<long long> requestsAtMs;
    ASSERT_TRUE(runFramesOnTheTestClock("GET /refuse/3/qar.xml?", requestsAtMs,
                                        [this] { return !outcome.results.empty(); }))
        << "state " << preloader->getGamePreloadType();
    EXPECT_EQ(outcome.results, std::vector<bool>{true});
    EXPECT_TRUE(alerts.empty());
    ASSERT_EQ(requestsAtMs.size(), 4u) << peer.requests();
    expectWaitsBetween(requestsAtMs);
    EXPECT_NE(peer.requests().find("GET /files/zonelist.xml"), std::string::npos);
}

TEST_F(GamePreloaderTest, NewVersionDownloadsTheChangedFilesAndCompletes) {
    makeFixture("7", "clean");
    serveConfiguration();
    engine::UserDefault::getInstance()->setString("cacheVersionKey", "6");
    // What the old version left in the download folder goes away with it.
    fs::create_directories(download + "old");
    std::ofstream(download + "old/gone.xml") << "old";
    startPreloader();
    ASSERT_TRUE(runFrames([this] { return !outcome.results.empty(); }))
        << "state " << preloader->getGamePreloadType();
    EXPECT_EQ(outcome.results, std::vector<bool>{true});
    auto stored = filesUnder(download);
    stored.erase("flist.dat");
    stored.erase("config/zonelist.xml");
    EXPECT_EQ(stored, filesUnder(expected));
    EXPECT_EQ(readFile(download + "config/zonelist.xml"), readFile(peer.root() + "/zonelist.xml"));
    EXPECT_EQ(engine::UserDefault::getInstance()->getString("cacheVersionKey"), "7");
    EXPECT_EQ(reports, (std::vector<int>{3, 4, 101, 102, 103, 104, 5, 8, 9}));
    EXPECT_FALSE(preloader->isFailed());
}

TEST_F(GamePreloaderTest, CachedVersionSkipsTheFileList) {
    makeFixture("7", "clean");
    serveConfiguration();
    engine::UserDefault::getInstance()->setString("cacheVersionKey", "7");
    startPreloader();
    ASSERT_TRUE(runFrames([this] { return !outcome.results.empty(); }));
    EXPECT_EQ(outcome.results, std::vector<bool>{true});
    std::string log = peer.requests();
    EXPECT_EQ(log.find("flist.dat"), std::string::npos) << log;
    EXPECT_EQ(log.find("/files/res/"), std::string::npos) << log;
    EXPECT_NE(log.find("GET /files/zonelist.xml"), std::string::npos);
    EXPECT_EQ(reports, (std::vector<int>{3, 4, 5, 8, 9}));
}

TEST_F(GamePreloaderTest, FailedVersionCheckStillFetchesTheZoneListAndFails) {
    makeFixture("7", "clean");
    serveConfiguration();
    fs::remove(peer.root() + "/version.html");
    startPreloader();
    ASSERT_TRUE(runFrames([this] { return !outcome.results.empty(); }));
    EXPECT_EQ(outcome.results, std::vector<bool>{false});
    EXPECT_TRUE(preloader->isFailed());
    EXPECT_NE(peer.requests().find("GET /files/zonelist.xml"), std::string::npos);
    EXPECT_EQ(reports, (std::vector<int>{3, 4, 200, 5, 8, 9}));
}

TEST_F(GamePreloaderTest, FailedTransfersBackOffAndPromptAfterThree) {
    makeFixture("7", "clean");
    serveConfiguration();
    engine::UserDefault::getInstance()->setString("cacheVersionKey", "7");
    fs::remove(peer.root() + "/zonelist.xml");
    startPreloader();
    auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(runFrames([this] { return prompts > 0; }));
    // Tries at 0 s, after 1 s and after 2 s more: the third failure asks the player.
    EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(2900));
    EXPECT_EQ(countOf(peer.requests(), "GET /files/zonelist.xml"), 3u);
    EXPECT_EQ(preloader->getGamePreloadType(), kPreloadZoneList);
    // It keeps trying; the zone list arriving lets the start go on.
    peer.put("zonelist.xml", "<zones/>");
    ASSERT_TRUE(runFrames([this] { return !outcome.results.empty(); }));
    EXPECT_EQ(outcome.results, std::vector<bool>{true});
    EXPECT_EQ(prompts, 1);
}

TEST_F(GamePreloaderTest, FileListThatDoesNotFitItsCountIsRetriedAndNeverCompletes) {
    makeFixture("7", "clean");
    serveConfiguration();
    engine::UserDefault::getInstance()->setString("cacheVersionKey", "6");
    // Four bytes claiming 2^20 records: read as it is, an empty list and a completed start.
    std::string good = readFile(peer.root() + "/res/flist.dat7");
    peer.put("res/flist.dat7", std::string("\x00\x00\x10\x00", 4));
    startPreloader();
    ASSERT_TRUE(runFrames([this] { return prompts > 0; }));
    EXPECT_EQ(preloader->getGamePreloadType(), kPreloadFileList);
    EXPECT_EQ(countOf(peer.requests(), "GET /files/res/flist.dat7"), 3u);
    EXPECT_TRUE(outcome.results.empty());
    EXPECT_EQ(engine::UserDefault::getInstance()->getString("cacheVersionKey"), "6");
    EXPECT_FALSE(fs::exists(download + "flist.dat"));
    // The whole list arriving lets the start go on and complete.
    peer.put("res/flist.dat7", good);
    ASSERT_TRUE(runFrames([this] { return !outcome.results.empty(); }));
    EXPECT_EQ(outcome.results, std::vector<bool>{true});
    EXPECT_EQ(engine::UserDefault::getInstance()->getString("cacheVersionKey"), "7");
}

TEST_F(GamePreloaderTest, BodyThatFailsItsCrcIsNeverStoredAndKeepsTheStartFromCompleting) {
    makeFixture("7", "clean");
    serveConfiguration();
    engine::UserDefault::getInstance()->setString("cacheVersionKey", "6");
    // The stored picture served with one byte changed: its length fits, its CRC-32 does not.
    std::string served;
    for (const auto& [name, bytes] : filesUnder(peer.root() + "/res"))
        if (name.rfind("img/b.png_", 0) == 0) served = name;
    ASSERT_FALSE(served.empty());
    std::string good = readFile(peer.root() + "/res/" + served);
    std::string bad = good;
    bad[10] = static_cast<char>(bad[10] ^ 0x55);
    peer.put("res/" + served, bad);
    startPreloader();
    ASSERT_TRUE(runFrames([this] { return prompts > 0; }));
    EXPECT_EQ(preloader->getGamePreloadType(), kPreloadDownloadFiles);
    EXPECT_EQ(countOf(peer.requests(), "GET /files/res/" + served), 3u);
    EXPECT_FALSE(fs::exists(download + "img/b.png"));
    EXPECT_TRUE(outcome.results.empty());
    EXPECT_EQ(engine::UserDefault::getInstance()->getString("cacheVersionKey"), "6");
    // The right body lets the start complete with it.
    peer.put("res/" + served, good);
    ASSERT_TRUE(runFrames([this] { return !outcome.results.empty(); }));
    EXPECT_EQ(outcome.results, std::vector<bool>{true});
    EXPECT_EQ(readFile(download + "img/b.png"), readFile(expected + "img/b.png"));
    EXPECT_EQ(engine::UserDefault::getInstance()->getString("cacheVersionKey"), "7");
}

TEST_F(GamePreloaderTest, VersionTextThatIsNotDigitsAndDotsFailsTheStart) {
    makeFixture("7", "clean");
    serveConfiguration();
    engine::UserDefault::getInstance()->setString("cacheVersionKey", "6");
    peer.put("version.html", "7/../../x");
    startPreloader();
    ASSERT_TRUE(runFrames([this] { return !outcome.results.empty(); }));
    EXPECT_EQ(outcome.results, std::vector<bool>{false});
    EXPECT_EQ(peer.requests().find("flist.dat"), std::string::npos);
    EXPECT_EQ(engine::UserDefault::getInstance()->getString("cacheVersionKey"), "6");
}

TEST_F(GamePreloaderTest, FreedDuringATransferWaitsForItsWorker) {
    makeFixture("7", "clean");
    serveConfiguration();
    // The version answer takes a while: the worker is inside it when the preloader goes.
    std::string xml = readFile(peer.root() + "/qar.xml");
    std::string from = peer.url("/files/version.html");
    xml.replace(xml.find(from), from.size(), peer.url("/slow/700/version.html"));
    peer.put("qar.xml", xml);
    startPreloader();
    ASSERT_TRUE(runFrames([this] {
        return preloader->getGamePreloadType() == kPreloadCheckResVersion &&
               peer.requests().find("/slow/") != std::string::npos;
    }));
    auto began = std::chrono::steady_clock::now();
    preloader->release();
    preloader = nullptr;
    EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(100));
    EXPECT_TRUE(outcome.results.empty());
}

TEST_F(GamePreloaderTest, ForcedAppUpdateDeletesTheDownloads) {
    makePreloader();
    ASSERT_NE(preloader, nullptr);
    fs::create_directories(download + "config");
    std::ofstream(download + "config/qar.xml") << "<qar/>";
    std::ofstream(download + "a.xml") << "a";
    engine::NotificationCenter::getInstance()->postNotification("onForceDownLoadNewVersion");
    EXPECT_FALSE(fs::exists(download));
}

TEST_F(GamePreloaderTest, LoadingTimelinesFollowTheStageOneAfterAnother) {
    makePreloader();
    ASSERT_NE(preloader, nullptr);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    bool savedSound = settings->getBool("sound_off_on");
    settings->setBool("sound_off_on", true);
    // The stage is kept for the process: whatever an earlier preloader showed, these two
    // leave it at 1 with the first timeline waiting.
    preloader->updateProgress(100, 100, "", "");
    preloader->updateProgress(0, 100, "", "");
    ASSERT_EQ(GamePreloader::getShownStage(), 1);
    EXPECT_TRUE(preloader->getTimelinesRun().empty());
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    for (int i = 0; i < 25; ++i) scheduler->update(1.0f / 60);
    EXPECT_TRUE(preloader->getTimelinesRun().empty());  // not before 0.5 s
    for (int i = 0; i < 10; ++i) scheduler->update(1.0f / 60);
    EXPECT_EQ(preloader->getTimelinesRun(), std::vector<std::string>{"Timeline1"});

    preloader->updateProgress(80, 100, "", "");  // stage 2, while Timeline1 still runs
    EXPECT_EQ(preloader->getTimelinesRun().size(), 1u);
    preloader->updateProgress(100, 100, "", "");  // stage 3
    preloader->completedAnimationSequenceNamed(nullptr, "Timeline1", false, false);
    preloader->completedAnimationSequenceNamed(nullptr, "Timeline2", false, false);
    preloader->completedAnimationSequenceNamed(nullptr, "Timeline3", false, false);
    EXPECT_EQ(preloader->getTimelinesRun(),
              (std::vector<std::string>{"Timeline1", "Timeline2", "Timeline3"}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"sound/sound_loadingbegin.mp3",
                                                "sound/sound_loginloading.mp3",
                                                "sound/sound_loginloading.mp3"}));
    settings->setBool("sound_off_on", savedSound);
}

// The packaged files of the whole start (tests/world/make_demo_data.py): the login layout from the
// placeholder layout files and the loading animation, whose nine timelines have no "loop" or
// "list" in their names.
bool writeStartUpScreen(const std::string& root) {
    std::string cmd = std::string(KESRA_PYTHON) + " " + KESRA_SOURCE_DIR +
                      "/tests/world/make_demo_data.py " + KESRA_LAYOUT_SAMPLES + " '" + root +
                      "' 1 2 > /dev/null";
    return system(cmd.c_str()) == 0;
}

TEST_F(GamePreloaderTest, TheLoginLayoutShowsOnlyTheStatusAndItsDetailLine) {
    ASSERT_TRUE(writeStartUpScreen(temp.path()));
    // The labels draw with the font the application sets at start-up.
    engine::LabelTTF::setDefaultFontFile(kDefaultFontFile);
    makePreloader();
    ASSERT_NE(preloader, nullptr);
    UI_login* layout = preloader->getLoginLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getParent(), preloader);
    for (engine::Node* hidden : std::vector<engine::Node*>{
             layout->getMc_login(), layout->getMc_login_qq(), layout->getMc_login_wechat(),
             layout->getMc_txtback(), layout->getMc_name(), layout->getMc_zone()}) {
        ASSERT_NE(hidden, nullptr);
        EXPECT_FALSE(hidden->isVisible());
    }
    EXPECT_TRUE(layout->getMc_loginbar()->isVisible());
    ASSERT_NE(layout->getTxt_copyright(), nullptr);
    EXPECT_EQ(layout->getTxt_copyright()->getString(), "");
    nak2000::NAK_Label* status = preloader->getStatusLabel();
    ASSERT_NE(status, nullptr);
    ASSERT_EQ(status, layout->getMc_loginbar()->getTxt_logininfo());
    EXPECT_EQ(status->getString(), "");

    // The detail line copies the status label's box, font and alignment (the size as a whole
    // number) and stands 32 points under it, anchored at its lower left corner.
    nak2000::NAK_Label* detail = preloader->getDetailLabel();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getParent(), layout->getMc_loginbar());
    EXPECT_EQ(detail->getFontName(), status->getFontName());
    EXPECT_EQ(detail->getFontSize(), std::floor(status->getFontSize()));
    EXPECT_EQ(detail->getDimensions().width, status->getDimensions().width);
    EXPECT_EQ(detail->getDimensions().height, status->getDimensions().height);
    EXPECT_EQ(detail->getHorizontalAlignment(), status->getHorizontalAlignment());
    EXPECT_EQ(detail->getAnchorPoint().x, 0);
    EXPECT_EQ(detail->getAnchorPoint().y, 0);
    EXPECT_EQ(detail->getPosition().x, status->getPosition().x);
    EXPECT_EQ(detail->getPosition().y, status->getPosition().y - 32);

    preloader->updateProgress(3, 4, "下载", "a.png");
    EXPECT_EQ(status->getString(), "下载 75%");
    EXPECT_EQ(detail->getString(), "a.png");
}

TEST_F(GamePreloaderTest, TheLoadingAnimationStaysInTheLayoutFromTimelineToTimeline) {
    ASSERT_TRUE(writeStartUpScreen(temp.path()));
    AnimateActionManager::getInstance()->init();  // the effect-node loaders
    makePreloader();
    ASSERT_NE(preloader, nullptr);
    preloader->updateProgress(100, 100, "", "");
    preloader->updateProgress(0, 100, "", "");  // stage 1
    AnimateNode* animation = preloader->getLoadingAnimation();
    ASSERT_NE(animation, nullptr);
    UI_login* layout = preloader->getLoginLayout();
    EXPECT_EQ(animation->getParent(), layout);
    EXPECT_EQ(animation->getPosition().x, layout->getMc_gravityPoint2()->getPosition().x);
    EXPECT_EQ(animation->getPosition().y, layout->getMc_gravityPoint2()->getPosition().y);
    EXPECT_FALSE(animation->isVisible());
    preloader->updateProgress(50, 100, "", "");  // stage 2
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    for (int i = 0; i < 35; ++i) scheduler->update(1.0f / 60);
    ASSERT_EQ(preloader->getTimelinesRun(), std::vector<std::string>{"Timeline1"});
    EXPECT_TRUE(animation->isVisible());
    // The end of each timeline as the animation file's player reports it to the node: an
    // effect node leaves its parent after a timeline without "loop" or "list" in its name,
    // the preloader's stays for the next one.
    animation->retain();  // only so that a node that did leave can still be looked at
    animation->completedAnimationSequenceNamed("Timeline1");
    EXPECT_EQ(animation->getParent(), layout);
    animation->completedAnimationSequenceNamed("Timeline2");
    EXPECT_EQ(animation->getParent(), layout);
    animation->release();
}

TEST_F(GamePreloaderTest, VirtualProgressCreepsAndStopsAtNinety) {
    makePreloader();
    ASSERT_NE(preloader, nullptr);
    struct Case {
        int calls;
        int percent;
    } cases[] = {{1, 0}, {99, 0}, {100, 1}, {4550, 45}, {9000, 90}, {9001, 90}, {20000, 90}};
    for (const Case& c : cases) {
        preloader->updateVirtualProgress("other");  // restarts the counter
        for (int i = 0; i < c.calls; ++i) preloader->updateVirtualProgress("text");
        EXPECT_EQ(preloader->getPercent(), c.percent) << c.calls;
        EXPECT_EQ(preloader->getStatusText(), "text " + std::to_string(c.percent) + "%");
    }
}

TEST_F(GamePreloaderTest, TexturePreloadOfTheCommonLayout) {
    std::string cmd = std::string(KESRA_PYTHON) + " " + KESRA_SOURCE_DIR +
                      "/tests/app/layout_fixture.py '" + packaged + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
    struct Case {
        int resolutionType;
        const char* layout;
        std::vector<std::string> textures;  // made, in order
        std::vector<std::string> absent;
    } cases[] = {
        {2, "UI_commonUI_1136.xml", {"uis/tex_a.png", "uis/tex_b.png"}, {"uis/tex_960.png"}},
        {1, "UI_commonUI_960.xml", {"uis/tex_960.png"}, {}},
    };
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    GlobleSession* session = GlobleSession::instance();
    int savedType = session->resolutionType;
    for (const Case& c : cases) {
        textures->removeAllTextures();
        nak2000::NAK_UIAssetsCache::sharedDirector()->removeUIAssets(c.layout);
        session->resolutionType = c.resolutionType;
        if (preloader) preloader->release();
        makePreloader();
        ASSERT_NE(preloader, nullptr);

        preloader->initPreloadUIData();
        // A texture the layout names twice is prepared once; "notes.txt" goes along.
        EXPECT_EQ(preloader->preloadCount(), c.textures.size() + (c.resolutionType == 2 ? 1 : 0))
            << c.layout;
        preloader->setGamePreloadType(kPreloadDecodeTextures);
        preloader->preloadUI();
        EXPECT_EQ(preloader->getGamePreloadType(), kPreloadDecoded);
        EXPECT_EQ(textures->getTextureCount(), 0u);  // decoding made no texture

        preloader->update(0);  // to 15
        // One texture per frame.
        for (size_t i = 0; i < c.textures.size(); ++i) {
            preloader->update(0);
            EXPECT_EQ(textures->getTextureCount(), i + 1) << c.layout;
            EXPECT_NE(textures->textureForKey(c.textures[i]), nullptr) << c.textures[i];
        }
        for (int i = 0; i < 4 && preloader->getGamePreloadType() != kPreloadFinishing; ++i)
            preloader->update(0);
        EXPECT_EQ(preloader->getGamePreloadType(), kPreloadFinishing);
        EXPECT_EQ(textures->getTextureCount(), c.textures.size());
        for (const std::string& name : c.absent) EXPECT_EQ(textures->textureForKey(name), nullptr);
        EXPECT_EQ(textures->textureForKey("uis/notes.txt"), nullptr);
        EXPECT_NE(nak2000::NAK_UIAssetsCache::sharedDirector()->getUIAssets(c.layout), nullptr);
    }
    session->resolutionType = savedType;
    textures->removeAllTextures();
}

}  // namespace
