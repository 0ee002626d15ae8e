/*
 * Carries the app from the creation of the scene to the login screen or a message box. init starts
 * the services, and startHandle then prepares HTTP and the configuration before startPreload adds
 * the preloader as a child. Midway a notification asks for the version check, which compareVersion
 * answers with one of two others; at the end the delegate call removes the preloader and picks the
 * next screen. preloader_ is set only while a preloader is in use, and this keeps a second one
 * from starting.
 */
#include "app/mainmodule.h"

#include <cstdlib>

#include "app/bridgeimpl.h"
#include "app/globlesession.h"
#include "app/statistics.h"
#include "config/orvconfig.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/notificationcenter.h"
#include "manager/player/gameconfig.h"
#include "manager/player/maincharacter.h"
#include "nak2000/timers/nak_timermanager.h"
#include "net/mainthreadcmdmanager.h"
#include "platform/androidbridge.h"
#include "platform/mobclickcpp.h"
#include "qar/base/httptransfer.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"
#include "ui/uistartup.h"

namespace {

const char kZoneListDone[] = "onZoneListDownLoadComplete";
const char kSystemVersionDone[] = "onCheckSystemVersionComplete";
const char kForceDownload[] = "onForceDownLoadNewVersion";

// A message box with the given text and OK handler on `listener`. The block's one reference
// goes to the screen with the showing.
void showMessageBox(engine::Ref* listener, const char* text, engine::SelCallFunc onOk) {
    auto* block = new UIComponentPara();
    block->setStringparam(text);
    block->setMessageBoxOnOkHandler(listener, onOk);
    UIManager::sharedDirector()->show("ui_messagebox", MainModule::kMessageBoxZOrder, block, false);
}

}  // namespace

MainModule* MainModule::create() {
    auto* scene = new MainModule();
    scene->autorelease();
    return scene;
}

MainModule::MainModule() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, static_cast<engine::SelCallFuncO>(&MainModule::compareVersion), kZoneListDone);
}

MainModule::~MainModule() {
    // Pairs with the constructor's addObserver, so that a later notification can't reach a
    // destroyed scene.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool MainModule::init() {
    engine::Scene::init();
    MainThreadCmdManager::sharedDirector()->startRunCmd();
    nak2000::NAK_TimerManager::initTimer(60);
    attachOverlays(this);
    // Read once here, on the game thread, before the download thread runs: the statistics
    // posts of that thread use this copy.
    std::string uuid = getUUID();
    setStatisticsInstallationId(uuid);
    MainCharacter::getInstance()->set_uuid(uuid);
    startHandle();
    return true;
}

void MainModule::startHandle() {
    // Must come before the preloader starts, since its worker thread makes HTTP requests.
    Qar::HttpTransfer::initLibrary();
    gameconfig::getInstance();
    startPreload();
}

void MainModule::startPreload() {
    if (preloader_) return;
    GamePreloader* preloader = GamePreloader::create(getResResPath());
    if (!preloader) {
        engine::log("[MainModule::startPreload] the preloader could not be made");
        return;
    }
    preloader_ = preloader;
    // The delegate is set before the load starts, so that the result has a receiver whenever it
    // comes.
    preloader_->setDelegate(this);
    preloader_->startLoad();
    addChild(preloader_);
    preloader_->setZOrder(kPreloaderZOrder);
}

void MainModule::onGamePreloadComplete(bool ok) {
    if (preloader_) {
        // The child list owns the preloader, so the pointer is cleared along with the removal.
        // Left set, it could dangle and would make startPreload return early.
        removeChild(preloader_, true);
        preloader_ = nullptr;
    }
    // Runs after a failed start too, and before the login screen is shown.
    ORVConfig::instance()->loadZoneListXML();
    if (ok) {
        UIManager::sharedDirector()->show("ui_login", kLoginZOrder, nullptr, true);
    } else {
        showMessageBox(this, kNetworkErrorText,
                       static_cast<engine::SelCallFunc>(&MainModule::onClickMessageBoxOK));
    }
}

// Posts one answer per check. Equal versions post only the completion; otherwise the box is shown,
// the forced download is announced, isForceUpdate is set and code 301 is reported.
void MainModule::compareVersion(engine::Ref*) {
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    if (ORVConfig::instance()->compareVersionIsEqual()) {
        center->postNotification(kSystemVersionDone);
        return;
    }
    showMessageBox(this, kVersionErrorText,
                   static_cast<engine::SelCallFunc>(&MainModule::ForceLoadNewVersion));
    center->postNotification(kForceDownload);
    GlobleSession::instance()->isForceUpdate = true;
    sendStatisticsHttpPost(301, "");
}

// Opens the store page and reports code 302. It neither ends the app nor clears isForceUpdate.
void MainModule::ForceLoadNewVersion() {
    std::string url = ORVConfig::instance()->getStoreUrl();
    platform::AndroidBridge::shared().callVoid(kMainActivityClass, "openURL",
                                               "(Ljava/lang/String;)V", {platform::JniValue(url)});
    sendStatisticsHttpPost(302, "");
}

void MainModule::onClickMessageBoxOK() {
    umeng::MobClickCpp::end();
    engine::Director::getInstance()->end();
    // The frame's autoreleased objects (this touch's frame never ends) are released before the
    // process ends: its exit destroys the pool's list, and they would be left unowned.
    engine::AutoreleasePool::shared().drain();
    std::exit(0);
}
