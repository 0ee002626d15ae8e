// The root scene's system-version check, run when the preloader posts the zone-list notice:
// matching versions let the start go on at once; a mismatch stops it, freezes the lifecycle
// steps and posts statistics code 301 (seen by the loopback HTTP server).
#include "app/mainmodule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "app/globlesession.h"
#include "app/statistics.h"
#include "config/orvconfig.h"
#include "engine/base/ref.h"
#include "engine/scene/notificationcenter.h"
#include "support/http_peer.h"

namespace {

class NoticeCounter : public engine::Ref {
public:
    const char* getClassName() const override { return "NoticeCounter"; }
    void onNotice(engine::Ref*) { ++count; }
    int count = 0;
};

class VersionCheck : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.ok());
        setStatisticsInstallationId("test-install");
        center()->addObserver(&versionDone,
                              static_cast<engine::SelCallFuncO>(&NoticeCounter::onNotice),
                              "onCheckSystemVersionComplete");
        center()->addObserver(&forceDownload,
                              static_cast<engine::SelCallFuncO>(&NoticeCounter::onNotice),
                              "onForceDownLoadNewVersion");
        QarConfigData& data = ORVConfig::instance()->getQarConfigData();
        data.clear();
        data.urls.push_back({"statisticsURL", peer.url("/reply/200/answer")});
        scene = MainModule::create();
        scene->retain();
    }
    void TearDown() override {
        center()->removeAllObservers(&versionDone);
        center()->removeAllObservers(&forceDownload);
        scene->release();
        ORVConfig::instance()->getQarConfigData().clear();
        GlobleSession::instance()->isForceUpdate = false;
        engine::AutoreleasePool::shared().drain();
    }
    static engine::NotificationCenter* center() {
        return engine::NotificationCenter::getInstance();
    }
    std::string waitForPost() {
        for (int i = 0; i < 500; ++i) {
            std::ifstream in(peer.root() + "/last_post");
            std::string body((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
            if (!body.empty()) return body;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::string();
    }

    testsupport::HttpPeer peer;
    NoticeCounter versionDone;
    NoticeCounter forceDownload;
    MainModule* scene = nullptr;
};

TEST_F(VersionCheck, MatchingVersionsGoOnAtOnce) {
    center()->postNotification("onZoneListDownLoadComplete");
    EXPECT_EQ(versionDone.count, 1);
    EXPECT_EQ(forceDownload.count, 0);
    EXPECT_FALSE(GlobleSession::instance()->isForceUpdate);
}

TEST_F(VersionCheck, AMismatchStopsTheStartAndReports301) {
    // The channel's published system version differs from this installation's.
    ORVConfig* config = ORVConfig::instance();
    config->getQarConfigData().versions.push_back(
        {config->getChannelId(), config->getSystemVersionlId() + "-newer", ""});
    center()->postNotification("onZoneListDownLoadComplete");
    EXPECT_EQ(versionDone.count, 0);
    EXPECT_EQ(forceDownload.count, 1);
    EXPECT_TRUE(GlobleSession::instance()->isForceUpdate);
    std::string body = waitForPost();
    EXPECT_EQ(body.rfind("key=statistics&value=301&uuid=test-install&os=android", 0), 0u) << body;
}

TEST_F(VersionCheck, TheSceneStopsObservingWhenDestroyed) {
    scene->release();
    engine::AutoreleasePool::shared().drain();
    scene = MainModule::create();
    scene->retain();
    center()->postNotification("onZoneListDownLoadComplete");
    // One scene observes: one notice, not two.
    EXPECT_EQ(versionDone.count, 1);
}

}  // namespace
