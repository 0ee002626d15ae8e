/*
 * Small adapter classes answer the hook interfaces of the lower layers by forwarding to the
 * shell's singletons and free functions, so those layers need not include the shell. The adapters
 * hold no state of their own; what they read or set lives in GlobleSession, ORVConfig and the
 * managers. installApplicationHooks creates one object of each adapter and registers it, then sets
 * up the configuration address, the trace counter, the default font and the remaining installers.
 * shutdownApplication is the counterpart at exit and stops the threads before the libraries they
 * may use.
 */
#include "app/appstartup.h"

#include <google/protobuf/stubs/common.h>

#include "app/androidcmds.h"
#include "app/bgmmanager.h"
#include "app/bridgeimpl.h"
#include "app/gamepreloader.h"
#include "app/globlesession.h"
#include "app/preloaderhooks.h"
#include "app/singletonprobe.h"
#include "app/statistics.h"
#include "config/configshellhooks.h"
#include "config/orvconfig.h"
#include "engine/audio/soundengine.h"
#include "engine/io/httpclient.h"
#include "engine/scene/director.h"
#include "engine/text/labelttf.h"
#include "handler/commandhandlers.h"
#include "handler/loginhooks.h"
#include "layouts/UI_alert.h"
#include "layouts/UI_systemannounce_cell1.h"
#include "layouts/UI_systemannounce_cell2.h"
#include "manager/features/payhooks.h"
#include "manager/player/managerstartup.h"
#include "manager/player/shellhooks.h"
#include "nak2000/widgets/nak_soundhooks.h"
#include "net/cmdhandler.h"
#include "net/confighooks.h"
#include "net/mainthreadcmdmanager.h"
#include "platform/androidnativehooks.h"
#include "qar/base/trace.h"
#include "qar/base/workerthread.h"
#include "ui/globaltimercountermanager.h"
#include "ui/overlaylayouthooks.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanagerhooks.h"
#include "ui/uistartup.h"

namespace {

// The connection's view of the client configuration.
class OrvConfigHooks : public ConfigHooks {
public:
    // An empty list means that the server configuration has not been loaded or names no server.
    // The servers keep the order of the configuration. The list is built afresh on each call, so a
    // configuration loaded later is picked up by the next call.
    std::vector<LoginServer> getLoginServers() override {
        std::vector<LoginServer> servers;
        ORVConfig* config = ORVConfig::instance();
        if (!config->isLoadQarOK()) return servers;
        for (const QarServerData& server : config->getQarConfigData().servers) {
            servers.push_back(LoginServer{server.ip, server.port});
        }
        return servers;
    }
    // Until the server configuration is loaded, the caller gets a default-constructed
    // ReconnectConfig, so the connection can ask at any time.
    ReconnectConfig getReconnect() override {
        ReconnectConfig reconnect;
        ORVConfig* config = ORVConfig::instance();
        if (!config->isLoadQarOK()) return reconnect;
        const QarConfigData& data = config->getQarConfigData();
        reconnect.interval = data.reconn_interval;
        reconnect.maxcount = data.reconn_maxcount;
        reconnect.disconnInterval = data.disconn_interval;
        return reconnect;
    }
    // An unknown login zone gives no value rather than a number such as 0, which a caller could
    // take for a real zone.
    std::optional<int> getZoneNumber(int loginZone) override {
        const ZoneData* zone = ORVConfig::instance()->getZoneListData().getZoneDataByID(loginZone);
        if (!zone) return std::nullopt;
        return zone->id;
    }
    std::string getStoreUrl() override { return ORVConfig::instance()->getStoreUrl(); }
};

// The client configuration's platform identifier and statistics reports.
class ShellConfigHooks : public ConfigShellHooks {
public:
    // The identifier is read with an atomic load, so a thread that asks for it while another one
    // sets it still gets a whole value.
    int32_t platformId() override { return GlobleSession::instance()->platformID.load(); }
    void reportStatistics(int code, const std::string& text) override {
        doSendStatisticsHttpPost(code, text, "");
    }
};

class ShellLoginHooks : public LoginHooks {
public:
    void resumeTimerCounter() override {
        GlobalTimerCounterManager::sharedDirector()->resumeTimerCounter();
    }
    // The leading :: in these forwarding calls is essential. The method has the same name as the
    // free function and hides it, so the unqualified call would find the method itself and recurse
    // without end.
    void sendStatisticsHttpPost(int code, const std::string& extra) override {
        ::sendStatisticsHttpPost(code, extra);
    }
    // The flag is kept in the session and not in this adapter, so other shell code that uses the
    // session sees the same value.
    bool sentStat11() override { return GlobleSession::instance()->sentStat11; }
    void setSentStat11(bool sent) override { GlobleSession::instance()->sentStat11 = sent; }
    bool isRoleJustCreated() override { return GlobleSession::instance()->isRoleJustCreated; }
    void setRoleJustCreated(bool created) override {
        GlobleSession::instance()->isRoleJustCreated = created;
    }
    void sendCreateRoleVandorInfoToPlantform() override { ::sendCreateRoleVandorInfoToPlantform(); }
    void enterGameMainScene() override { ::enterGameMainScene(); }
};

class ShellShellHooks : public ShellHooks {
public:
    // Written through the session's setter, unlike the plain flags above, so whatever the setter
    // does besides storing the value still happens.
    void setHaveLogined(bool logined) override {
        GlobleSession::instance()->set_isHaveLogined(logined);
    }
    void sendRoleLevelUp() override { sendRoleLevelUpVandorToPlantform(); }
    void exitGame() override { exitKESRAGame(); }
    // This interface returns nothing, so the handle or error value of the player is dropped here;
    // ShellSoundHooks passes it on.
    void playEffectMusicBySoundID(int soundId) override {
        BGMManager::getInstance()->playEffectMusicBySoundID(soundId);
    }
};

class ShellPayHooks : public PayHooks {
public:
    // This is the same lock that openPayViewOK and AppDelegate::resumeGame release, so the payment
    // code can find it open again without having released it itself.
    bool get_openPayViewLock() override { return GlobleSession::instance()->get_openPayViewLock(); }
    void set_openPayViewLock(bool locked) override {
        GlobleSession::instance()->set_openPayViewLock(locked);
    }
};

// The layouts the toasts and the two notice bars draw on.
class ShellOverlayLayoutHooks : public OverlayLayoutHooks {
public:
    nak2000::NAK_UIContainer* createAlert() override { return UI_alert::create(); }
    engine::Node* createAnnounceCell1() override { return UI_systemannounce_cell1::create(); }
    engine::Node* createAnnounceCell2() override { return UI_systemannounce_cell2::create(); }
};

// The natives as a stand-in of the Android side calls them: as the JNI exports do, the login
// answer is queued for the game thread, and the end of a pay view releases the pay-view lock
// at once.
class ShellAndroidNativeHooks : public platform::AndroidNativeHooks {
public:
    void loginPlatformOK(const LoginTexts& texts) override {
        // The command copies the eight texts, so the caller's array may go away as soon as this
        // returns. The new command belongs to the queue from here on.
        MainThreadCmdManager::sharedDirector()->addCmd(new AndroidLoginPlatformOKCmd(texts));
    }
    void openPayViewOK() override { GlobleSession::instance()->set_openPayViewLock(false); }
};

class ShellSoundHooks : public nak2000::NAK_SoundHooks {
public:
    // The result is passed through unchanged: the effect's handle, 0 with sound off, or -100 when
    // the sound table has no such row.
    int playEffectMusicBySoundID(int soundId) override {
        return BGMManager::getInstance()->playEffectMusicBySoundID(soundId);
    }
};

// The preloader's statistics, alert, reminder texts, search paths, retry prompt and sounds.
class ShellPreloaderHooks : public PreloaderHooks {
public:
    void report(int code, const std::string& text) override {
        ::sendStatisticsHttpPost(code, text);
    }
    // The core:: qualifier keeps this from calling itself, since the method hides a function of
    // the same name.
    void showSystemAlert(const std::string& text) override { core::showSystemAlert(text); }
    std::string reminder(int number) override {
        return ScrollMessageManager::sharedDirector()->getReminderStringByIndex(number);
    }
    void putDownloadFolderFirst() override { setGameResSearchPath(); }
    void showRetryPrompt() override {
        ScrollMessageManager::sharedDirector()->show(kDownloadRetryText);
    }
    // Takes a file name instead of a sound id, so the call goes straight to the sound engine;
    // neither the sound table nor the player's sound switch is consulted.
    void playEffect(const std::string& file) override {
        engine::SoundEngine::getInstance()->playEffect(file, false);
    }
};

}  // namespace

void installApplicationHooks() {
    static bool installed = false;
    // Without this guard a second call would add another frame hook, and the frame number of the
    // trace lines would advance by two per frame. The flag is a plain bool, which suffices because
    // only the game thread calls this.
    if (installed) return;
    installed = true;

    // The hooks are registered by address. Static storage keeps these objects alive after the
    // function returns; as ordinary locals they would leave the registered pointers dangling. A
    // new adapter needs both a static object here and an install call below.
    static OrvConfigHooks configHooks;
    static ShellConfigHooks configShellHooks;
    static ShellLoginHooks loginCalls;
    static ShellShellHooks shellCalls;
    static ShellPayHooks payCalls;
    static ShellSoundHooks soundHooks;
    static ShellOverlayLayoutHooks overlayLayouts;
    static ShellAndroidNativeHooks androidNatives;
    static ShellPreloaderHooks preloaderHooks;
    ConfigHooks::install(&configHooks);
    ConfigShellHooks::install(&configShellHooks);
    LoginHooks::install(&loginCalls);
    ShellHooks::install(&shellCalls);
    PayHooks::install(&payCalls);
    nak2000::NAK_SoundHooks::install(&soundHooks);
    OverlayLayoutHooks::install(&overlayLayouts);
    platform::AndroidNativeHooks::install(&androidNatives);
    PreloaderHooks::install(&preloaderHooks);

    // ORVConfig gets its platform identifier and statistics reports through ConfigShellHooks, so
    // it is first used here only after that hook is in place.
    ORVConfig* config = ORVConfig::instance();
    config->setQarConfigUrl(getQarConfigUrl());

    // The frame number of the framework's trace lines.
    engine::Director::getInstance()->addFrameHook([] { ++Qar::gFrameID; });
    // Labels without a font of their own draw with one that has the Chinese glyphs.
    engine::LabelTTF::setDefaultFontFile(kDefaultFontFile);

    installManagerHooks();
    installCommandHandlers();
    installScreenFramework();
    installUIDataManagerHooks();
}

// On the way from AppDelegate's destructor the worker has already been deleted, so the first
// deletion matters to a caller that comes here directly.
void shutdownApplication() {
    // The worker's jobs use the connection: the worker goes first, then the socket threads.
    deleteSingletonIfAny<Qar::WorkerThread>();
    // The probe may yield null, in which case there are no socket threads to stop.
    if (CmdHandler* connection = SingletonProbe<CmdHandler>::peek()) connection->stop_threads();
    engine::HttpClient::destroyInstance();
    // No protobuf message may be used after this call, so it stays last, behind the threads that
    // could still be handling one.
    google::protobuf::ShutdownProtobufLibrary();
}
