// The root scene's system-version check, run when the preloader posts the zone-list notice:
// matching versions let the start go on at once; a mismatch stops it, freezes the lifecycle
// steps and posts statistics code 301 (seen by the loopback HTTP server). The message box of a
// mismatch or a failed preload holds its parameter block once, through the frames after it.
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
#include "ui/uicompoment.h"
#include "ui/uicompomentcreater.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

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

// What makes the start-up show its message box, and the box's text.
struct MessageBoxCase {
    const char* name;
    void (*cause)(MainModule* scene);
    const char* text;
};

const MessageBoxCase kMessageBoxCases[] = {
    {"VersionMismatch",
     [](MainModule*) {
         ORVConfig* config = ORVConfig::instance();
         config->getQarConfigData().versions.push_back(
             {config->getChannelId(), config->getSystemVersionlId() + "-newer", ""});
         engine::NotificationCenter::getInstance()->postNotification("onZoneListDownLoadComplete");
     },
     MainModule::kVersionErrorText},
    {"FailedPreload", [](MainModule* scene) { scene->onGamePreloadComplete(false); },
     MainModule::kNetworkErrorText},
};

// The message box with a plain screen standing in for its controller.
class MessageBox : public VersionCheck, public ::testing::WithParamInterface<MessageBoxCase> {
protected:
    void SetUp() override {
        VersionCheck::SetUp();
        className = UICompomentCreater::controllerClassOf("ui_messagebox");
        ASSERT_FALSE(className.empty());
        UICompomentCreater::registerController(className, [] { return new UICompoment; });
        UIManager::sharedDirector()->init(scene);
    }
    void TearDown() override {
        UIManager::sharedDirector()->detach();
        UICompomentCreater::unregisterController(className);
        VersionCheck::TearDown();
    }
    std::string className;
};
INSTANTIATE_TEST_SUITE_P(MainModule, MessageBox, ::testing::ValuesIn(kMessageBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MessageBox, TheScreenHoldsTheOnlyReferenceOfItsBlock) {
    GetParam().cause(scene);
    UICompoment* box = UIManager::sharedDirector()->getUICompomentPtrByName("ui_messagebox");
    ASSERT_NE(box, nullptr);
    UIComponentPara* block = box->getComponentParam();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getStringParam(), GetParam().text);
    // Handed over, not autoreleased: the end of the frame must not take it from the screen.
    ASSERT_FALSE(engine::AutoreleasePool::shared().contains(block));
    EXPECT_EQ(block->getReferenceCount(), 1u);
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(box->getComponentParam(), block);
    EXPECT_EQ(block->getReferenceCount(), 1u);
}

}  // namespace
