// The layer that drives the start of the game: it waits for the channel from the Android
// side, fetches the server configuration, lets the root scene check the system version,
// checks the resource version, brings the downloaded resources up to date, fetches the zone
// list and tells its delegate whether the start succeeded.
//
// Two steps share one state number: a worker step on the thread "DownloadThread" does the
// blocking work (HTTP, files), a main step once per frame on the game thread does what
// touches the screen or other managers. Either moves the state on; the other sees it on its
// next run. The worker is stopped and joined before the preloader is freed.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/resourceupdater.h"
#include "ccbext/animatecompleteddelegate.h"
#include "engine/scene/layer.h"
#include "qar/base/singleton.h"
#include "qar/base/threadgroup.h"

namespace engine {
class Image;
}
namespace nak2000 {
class NAK_Label;
}
class UI_login;

// One texture of the common layout to have in the engine's texture cache before the login
// screen opens: decoded on the worker, made a texture on the game thread.
class TexturePreloadData {
public:
    TexturePreloadData(const std::string& layoutFile, const std::string& texturePath);
    virtual ~TexturePreloadData();
    TexturePreloadData(const TexturePreloadData&) = delete;
    TexturePreloadData& operator=(const TexturePreloadData&) = delete;

    int kind = 1;
    std::string folder = "uis";
    std::string layoutFile;
    std::string texturePath;         // as the layout names it; the texture's cache key
    std::vector<uint8_t> pvrData;    // the bytes of a PVR file
    engine::Image* image = nullptr;  // a decoded JPEG, PNG or WebP image, owned
};

class GamePreloaderDelegateProtocol {
public:
    virtual ~GamePreloaderDelegateProtocol() = default;
    virtual void onGamePreloadComplete(bool ok) = 0;
};

// The start's stages; the state only moves forward.
enum GamePreloadType : uint32_t {
    kPreloadServerConfig = 0,
    kPreloadCheckSystemVersion = 1,
    kPreloadServerConfigFailed = 2,
    kPreloadCheckResVersion = 3,
    kPreloadClearOldDownloads = 4,
    kPreloadFileList = 5,
    kPreloadFileListReady = 6,
    kPreloadCompareFiles = 7,
    kPreloadCompareDone = 8,
    kPreloadDownloadFiles = 9,
    kPreloadDownloadsDone = 10,
    kPreloadZoneList = 11,
    kPreloadZoneListReady = 12,
    kPreloadDecodeTextures = 13,
    kPreloadDecoded = 14,
    kPreloadCreateTextures = 15,
    kPreloadCreateAssets = 16,
    kPreloadFinishing = 17,
};

class GamePreloader : public engine::Layer,
                      public Qar::ThreadGroup,
                      public Qar::Singleton<GamePreloader>,
                      public AnimateCompletedDelegate {
public:
    static constexpr int kMaxConfigTries = 10;
    static constexpr const char* kCachedVersionKey = "cacheVersionKey";
    static constexpr const char* kConfigFailedText =
        "关键配置文件下载失败，请检查您的网络，并稍候打开游戏再试!";

    // `downloadFolder` is where the resources are downloaded to, ending in '/'.
    static GamePreloader* create(const std::string& downloadFolder);
    explicit GamePreloader(const std::string& downloadFolder);
    ~GamePreloader() override;
    const char* getClassName() const override { return "GamePreloader"; }
    bool init() override;

    void setDelegate(GamePreloaderDelegateProtocol* delegate) { delegate_ = delegate; }
    // Waits (polling every frame) until the channel is known, then starts the worker.
    void startLoad();

    void setGamePreloadType(uint32_t state);
    uint32_t getGamePreloadType() const { return state_.load(); }

    void onCheckSystemVersionComplete(engine::Ref* sender);
    void onNeedUpdateApp(engine::Ref* sender);

    // The main step; the frame time is not read.
    void update(float dt) override;
    // The worker step (thread "DownloadThread").
    void onDownloadFileThread();

    // The status display: "<text> <percent>%" and a detail line.
    void updateProgress(double current, double total, const std::string& text,
                        const std::string& detail);
    void updateVirtualProgress(const std::string& text);
    const std::string& getStatusText() const { return statusLine_; }
    const std::string& getDetailText() const { return detailLine_; }
    int getPercent() const { return percent_; }

    // The loading animation follows the stage (1 to 9) of the progress: its timelines play
    // one after another up to the current stage, the first 0.5 s after the first change.
    void addLoadEffect();
    void runTimeLine1Delay(float dt);
    void completedAnimationSequenceNamed(AnimateNode* node, const char* name, bool hasList,
                                         bool hasLoop) override;
    // The timelines started so far, in order.
    const std::vector<std::string>& getTimelinesRun() const { return timelinesRun_; }
    static int getShownStage();

    // The texture preload of the common layout.
    void initPreloadUIData();
    void preloadUI();  // worker
    void preCreateUITexture();
    void preCreateUI();
    size_t preloadCount() const { return preloadList_.size(); }

    // The login layout shown during the start, its status label and the detail label under
    // it; null when the layout could not be built.
    UI_login* getLoginLayout() const { return loginLayout_; }
    nak2000::NAK_Label* getStatusLabel() const;
    nak2000::NAK_Label* getDetailLabel() const { return detailLabel_; }
    AnimateNode* getLoadingAnimation() const { return loadingAnimation_; }

    // The clock that the waits between tries are measured on: the steady clock; tests drive
    // one of their own. Set before startLoad.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    void setClock(Clock clock) { clock_ = std::move(clock); }

    ResourceUpdater& updater() { return *updater_; }
    bool isFailed() const { return failed_; }
    int configTries() const { return configTries_; }

private:
    void onWaittingForPlantformID(float dt);
    void doStartLoad();
    void checkWhetherNeedUpdateApp();
    // The main step of update by state: the configuration, version and file-list checks (false
    // once the configuration failed, which ends the main step), then the downloads and the
    // preloading of the layouts.
    bool showCheckStep();
    void showLoadStep();
    // The session's switches reported and the download address set, at the first version check.
    void reportSession();
    void clearOldDownloads();
    void finishDownloads();
    void onPreloadComplete(float dt);
    void report(int code, const std::string& text = std::string());
    std::string reminder(int number) const;
    void putFolderFirst();
    // The worker waits out the backoff of a failed transfer (or configuration request)
    // without blocking its turn.
    bool waitingForRetry();
    void waitAfter(const RetryBackoff& backoff);
    void noteTransfer(bool ok);
    // After a configuration request that failed, the wait before the next one.
    void noteConfigFailure();

    std::string folder_;
    std::unique_ptr<ResourceUpdater> updater_;
    GamePreloaderDelegateProtocol* delegate_ = nullptr;
    std::atomic<uint32_t> state_{kPreloadServerConfig};
    std::mutex stateMutex_;

    std::atomic<bool> failed_{false};
    std::atomic<bool> stale_{false};
    std::atomic<double> totalBytes_{0};
    bool started_ = false;
    bool firstSystemCheck_ = true;
    bool zoneListAnnounced_ = false;
    bool systemVersionConfirmed_ = false;
    bool completionScheduled_ = false;
    int configTries_ = 0;         // worker only
    RetryBackoff configBackoff_;  // worker only: the configuration's failed requests
    int phase_ = 0;
    std::string cachedVersion_;
    std::string baseVersion_;

    int virtualCounter_ = 0;
    std::string virtualText_;
    std::string statusLine_;
    std::string detailLine_;
    int percent_ = 0;

    std::chrono::steady_clock::time_point nextTry_{};  // worker only
    Clock clock_ = [] { return std::chrono::steady_clock::now(); };
    void setUpLoginLayout();
    UI_login* loginLayout_ = nullptr;            // a child
    nak2000::NAK_Label* detailLabel_ = nullptr;  // a child of the layout's "mc_loginbar"
    AnimateNode* loadingAnimation_ = nullptr;    // in the layout, from "ccb/loading2_1.ccbi"
    bool loadingCreated_ = false;
    std::vector<int> playedTimelines_;
    std::vector<std::string> timelinesRun_;
    bool animationRunning_ = false;
    void runTimeline(const std::string& name, const char* sound);

    std::atomic<bool> promptPending_{false};  // set by the worker, shown by the main step

    // Handed over by the state: filled on the game thread (10), decoded by the worker (13),
    // moved to the created list and used on the game thread from 15 on.
    std::vector<std::unique_ptr<TexturePreloadData>> preloadList_;
    std::vector<std::unique_ptr<TexturePreloadData>> createdList_;
    size_t nextTexture_ = 0;
    int preloadCounter_ = 0;
    static constexpr int kPreloadSpan = 300;
};
