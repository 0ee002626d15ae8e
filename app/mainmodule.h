// The one scene the director runs for the whole life of the process: every screen, overlay and
// battle hangs below it. Its initialisation starts the per-frame services, hands itself to
// the screen layer and the overlays as their root and starts the resource preloader as its
// bottom child; as the preloader's delegate it shows the login screen or, when the start
// failed, a network-error box whose OK ends the app. It also checks the system version when
// the preloader has the server configuration, and owns the forced-update path. Game thread.
#pragma once

#include "app/gamepreloader.h"
#include "engine/scene/scene.h"

class MainModule : public engine::Scene, public GamePreloaderDelegateProtocol {
public:
    static constexpr int kPreloaderZOrder = -100;
    static constexpr int kLoginZOrder = 100;
    static constexpr int kMessageBoxZOrder = 1000;
    static constexpr const char* kVersionErrorText = "版本错误_是否下载最新版本?";
    static constexpr const char* kNetworkErrorText = "网络异常_请检测网络是否正常！";

    // A new scene (autoreleased); the caller runs init.
    static MainModule* create();
    MainModule();
    ~MainModule() override;
    const char* getClassName() const override { return "MainModule"; }

    // The start-up sequence; answers true.
    bool init() override;
    // The HTTP library, the game configuration, then startPreload.
    void startHandle();
    // Starts the preloader unless one runs.
    void startPreload();
    GamePreloader* getPreloader() const { return preloader_; }

    void onGamePreloadComplete(bool ok) override;
    // Observer of "onZoneListDownLoadComplete": the system-version check.
    void compareVersion(engine::Ref* sender);
    // OK of the version-error box: the store page.
    void ForceLoadNewVersion();
    // OK of the network-error box: ends the app.
    void onClickMessageBoxOK();

private:
    GamePreloader* preloader_ = nullptr;  // not owned: the child list holds it
};
