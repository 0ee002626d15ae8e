/*
 * Takes the game from the wait for a channel id through configuration, version check, downloads
 * and texture building to the delegate's completion call. Two threads share one state machine:
 * onDownloadFileThread runs on the worker and does requests, transfers and decoding, while update
 * runs on the game thread, shows progress and does the steps that touch textures or screens.
 * state_ is the handover, so data for the next step must be in place before setGamePreloadType is
 * called. Progress also yields a stage number, which plays the loading animation's timelines one
 * after another.
 */
#include "app/gamepreloader.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "app/globlesession.h"
#include "app/preloaderhooks.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "config/orvconfig.h"
#include "engine/io/fileutils.h"
#include "engine/io/userdefault.h"
#include "engine/render/image.h"
#include "engine/render/texturecache.h"
#include "engine/scene/director.h"
#include "engine/scene/notificationcenter.h"
#include "engine/scene/scheduler.h"
#include "layouts/UI_login.h"
#include "nak2000/layout/nak_uiassets.h"
#include "nak2000/widgets/nak_label.h"
#include "qar/base/trace.h"

namespace {

// The stage last shown, for the whole process.
int gShownStage = 0;

// Frames between the end of the downloads and the completion (4.5 s at 60 frames a second).
constexpr int kCompletionFrames = 270;

}  // namespace

TexturePreloadData::TexturePreloadData(const std::string& layout, const std::string& path)
    : layoutFile(layout), texturePath(path) {}

// Covers an entry dropped before its texture was made; preCreateUITexture sets image to null once
// it has released it, so it is not released twice.
TexturePreloadData::~TexturePreloadData() {
    if (image) image->release();
}

namespace {

// Changes A to Z only, so the bytes of other characters in a path stay as they are.
std::string lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Looks for the ending anywhere in the path, so a packed name such as "a.PVR.ccz" counts as well.
bool isPvr(const std::string& path) {
    return lowered(path).find(".pvr") != std::string::npos;
}

bool isPicture(const std::string& path) {
    std::string low = lowered(path);
    for (const char* kind : {".jpg", ".jpeg", ".png", ".webp"})
        if (low.find(kind) != std::string::npos) return true;
    return false;
}

}  // namespace

// The object comes back autoreleased: the caller has to retain it or add it to a parent to keep
// it. If init fails, delete runs the destructor, which takes back the schedule and observers the
// constructor registered.
GamePreloader* GamePreloader::create(const std::string& downloadFolder) {
    GamePreloader* preloader = new GamePreloader(downloadFolder);
    if (!preloader->init()) {
        delete preloader;
        return nullptr;
    }
    preloader->autorelease();
    return preloader;
}

GamePreloader::GamePreloader(const std::string& downloadFolder)
    : Qar::ThreadGroup(true), folder_(downloadFolder) {
    engine::FileUtils::createDirectories(folder_);
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        this, static_cast<engine::SelSchedule>(&GamePreloader::update), 0, false);
    // Both observers are in place before loadSystemFile runs, so a notification posted during it
    // is not missed.
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(
        this, static_cast<engine::SelCallFuncO>(&GamePreloader::onCheckSystemVersionComplete),
        "onCheckSystemVersionComplete");
    center->addObserver(this, static_cast<engine::SelCallFuncO>(&GamePreloader::onNeedUpdateApp),
                        "onForceDownLoadNewVersion");
    ORVConfig::instance()->loadSystemFile();
}

GamePreloader::~GamePreloader() {
    // The worker uses this object's fields: it ends before any of them goes.
    stopAll();
    // The animation may outlive this layer for a moment (its actions hold it).
    if (loadingAnimation_) loadingAnimation_->setAniDelegate(nullptr);
    // Takes back what the constructor registered, so that no frame update or notification reaches
    // the object after it is gone.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool GamePreloader::init() {
    if (!engine::Layer::init()) return false;
    updater_ = std::make_unique<ResourceUpdater>(folder_);
    updater_->setReport([this](int code, const std::string& text) { report(code, text); });
    setUpLoginLayout();
    return true;
}

// A missing layout or label does not stop the start: init still succeeds, and the progress code
// checks for null before it writes to a label.
void GamePreloader::setUpLoginLayout() {
    loginLayout_ = UI_login::create();
    if (!loginLayout_) {
        Qar::TRACE("GamePreloader: the login layout could not be built");
        return;
    }
    addChild(loginLayout_);
    // Only the background, the status line and the loading animation show during the start.
    engine::Node* hidden[] = {loginLayout_->getMc_login(),        loginLayout_->getMc_login_qq(),
                              loginLayout_->getMc_login_wechat(), loginLayout_->getMc_txtback(),
                              loginLayout_->getMc_name(),         loginLayout_->getMc_zone()};
    for (engine::Node* node : hidden)
        if (node) node->setVisible(false);
    if (nak2000::NAK_Label* copyright = loginLayout_->getTxt_copyright()) copyright->setString("");
    nak2000::NAK_Label* status = getStatusLabel();
    if (!status) {
        Qar::TRACE("GamePreloader: the login layout has no status label");
        return;
    }
    status->setString("");
    // The cast through int drops the fraction of the font size: 20.6 becomes 20.
    detailLabel_ = nak2000::NAK_Label::create(
        "", status->getFontName(), static_cast<float>(static_cast<int>(status->getFontSize())),
        status->getDimensions(), status->getHorizontalAlignment());
    if (!detailLabel_) return;
    // The bar needs no null check here, because getStatusLabel gives a label only when the bar
    // exists.
    loginLayout_->getMc_loginbar()->addChild(detailLabel_);
    detailLabel_->setAnchorPoint(engine::Point(0, 0));
    engine::Point at = status->getPosition();
    // Sits 32 units below the status line: a status at y 100 puts the detail at y 68.
    detailLabel_->setPosition(engine::Point(at.x, at.y - 32));
}

nak2000::NAK_Label* GamePreloader::getStatusLabel() const {
    if (!loginLayout_ || !loginLayout_->getMc_loginbar()) return nullptr;
    return loginLayout_->getMc_loginbar()->getTxt_logininfo();
}

void GamePreloader::report(int code, const std::string& text) {
    PreloaderHooks::get().report(code, text);
}

std::string GamePreloader::reminder(int number) const {
    return PreloaderHooks::get().reminder(number);
}

void GamePreloader::putFolderFirst() {
    PreloaderHooks::get().putDownloadFolderFirst();
}

// The other thread may act as soon as it sees the new value, and readers use load() without this
// mutex. Whatever the next state reads, such as totalBytes_ or createdList_, must therefore be
// written before the call.
void GamePreloader::setGamePreloadType(uint32_t state) {
    std::lock_guard<std::mutex> lock(stateMutex_);
    state_ = state;
}

// Only remembers the answer. checkWhetherNeedUpdateApp acts on it in a later look at the state, so
// an answer that comes early is not lost.
void GamePreloader::onCheckSystemVersionComplete(engine::Ref*) {
    systemVersionConfirmed_ = true;
}

void GamePreloader::onNeedUpdateApp(engine::Ref*) {
    Qar::TRACE("GamePreloader: a new app version is required (channel %s)",
               ORVConfig::instance()->getChannelId().c_str());
    engine::FileUtils::removeDirectoryTree(folder_);
}

void GamePreloader::startLoad() {
    updateProgress(0, 100, "获取平台信息", "");
    // Scheduled before the direct call below: if the channel id is already known, that call
    // unschedules the poll, which must exist by then. In the other order the poll would be left
    // running.
    schedule(static_cast<engine::SelSchedule>(&GamePreloader::onWaittingForPlantformID));
    onWaittingForPlantformID(0);
}

void GamePreloader::onWaittingForPlantformID(float) {
    if (ORVConfig::instance()->getChannelId().empty()) return;
    unschedule(static_cast<engine::SelSchedule>(&GamePreloader::onWaittingForPlantformID));
    doStartLoad();
}

void GamePreloader::doStartLoad() {
    // A second call would start another worker, so it returns here.
    if (started_) return;
    started_ = true;
    putFolderFirst();
    updateProgress(0, 100, "", "");
    // Both versions are read before the worker starts, and the worker then passes them to
    // checkVersion.
    cachedVersion_ = engine::UserDefault::getInstance()->getString(kCachedVersionKey);
    baseVersion_ = ResourceUpdater::getBaseVersion();
    start("DownloadThread", [this] { onDownloadFileThread(); });
}

bool GamePreloader::waitingForRetry() {
    return clock_() < nextTry_;
}

// One deadline, nextTry_, serves configuration requests and transfers alike; only the failure
// counts are separate.
void GamePreloader::waitAfter(const RetryBackoff& backoff) {
    nextTry_ = clock_() + std::chrono::milliseconds(backoff.delayMs());
}

// The test is for equality, so the prompt is asked for at one count of failures and not again at
// each higher one. The worker only raises promptPending_; update shows the prompt on the game
// thread.
void GamePreloader::noteTransfer(bool ok) {
    if (ok) return;
    if (updater_->backoff().failures() == RetryBackoff::kPromptAfter) promptPending_ = true;
    waitAfter(updater_->backoff());
}

// The configuration's requests wait as the transfers do, on their own count; they end in the
// alert after kMaxConfigTries, not in the retry prompt.
void GamePreloader::noteConfigFailure() {
    configBackoff_.failed();
    waitAfter(configBackoff_);
}

// One turn of the worker: it looks at the state once, does that state's step and returns. States
// not listed belong to the game thread, and the worker idles through them.
void GamePreloader::onDownloadFileThread() {
    switch (state_.load()) {
        case kPreloadServerConfig: {
            ORVConfig* config = ORVConfig::instance();
            // Tries run one ahead of failures while a request is open. First turn: tries 0,
            // failures 0, so a request goes out and tries becomes 1. If it ends unloaded, 1 > 0
            // counts one failure and sets the wait; the turns after that see 1 and 1 and do not
            // count it again.
            if (config->isLoadQarOK()) {
                setGamePreloadType(kPreloadCheckSystemVersion);
            } else if (!config->isLoadingQar()) {
                // A request made and not loaded has failed.
                if (configTries_ > configBackoff_.failures()) noteConfigFailure();
                // Reached only when no request is running, so the last permitted request has ended
                // before the alert state is set.
                if (configTries_ >= kMaxConfigTries) {
                    setGamePreloadType(kPreloadServerConfigFailed);
                } else if (!waitingForRetry()) {
                    ++configTries_;
                    config->loadQarXML(config->getChannelId(), config->getSystemVersionlId());
                }
            }
            break;
        }
        case kPreloadCheckResVersion: {
            bool failed = false, stale = false, needed = false;
            updater_->checkVersion(cachedVersion_, baseVersion_, failed, stale, needed);
            // Both results are stored before the state changes, because clearOldDownloads reads
            // stale_ on the game thread. Without stale files the list and compare states are
            // skipped and the zone list comes next.
            failed_ = failed;
            stale_ = stale;
            setGamePreloadType(stale ? kPreloadClearOldDownloads : kPreloadZoneList);
            break;
        }
        case kPreloadFileList:
            if (waitingForRetry()) break;
            if (updater_->loadVersionFile()) {
                setGamePreloadType(kPreloadFileListReady);
            } else {
                noteTransfer(false);
            }
            break;
        case kPreloadCompareFiles: {
            double total = 0;
            if (!updater_->checkNeedUpdateFiles(total)) {
                // The stored list cannot be read: fetched again, as a failed transfer.
                noteTransfer(false);
                setGamePreloadType(kPreloadFileList);
                break;
            }
            // The total and the folders are ready before the state moves on towards the downloads.
            totalBytes_ = total;
            updater_->createAllResFileDir();
            setGamePreloadType(kPreloadCompareDone);
            break;
        }
        case kPreloadZoneList:
            if (waitingForRetry()) break;
            if (updater_->loadZoneList()) {
                setGamePreloadType(kPreloadZoneListReady);
            } else {
                noteTransfer(false);
            }
            break;
        case kPreloadDownloadFiles: {
            if (waitingForRetry()) break;
            ResourceUpdater::Step step = updater_->loadAssets();
            // Any step but kFailed counts as a good transfer, so the next turn goes on without a
            // wait.
            if (step == ResourceUpdater::Step::kAllDone) setGamePreloadType(kPreloadDownloadsDone);
            noteTransfer(step != ResourceUpdater::Step::kFailed);
            break;
        }
        case kPreloadDecodeTextures:
            preloadUI();
            break;
        default:
            break;
    }
}

// Runs on every frame spent in this state, but posts the notification once. The flag is tested
// after the post, so an answer given during it counts in the same frame.
void GamePreloader::checkWhetherNeedUpdateApp() {
    if (!zoneListAnnounced_) {
        zoneListAnnounced_ = true;
        engine::NotificationCenter::getInstance()->postNotification("onZoneListDownLoadComplete");
    }
    if (systemVersionConfirmed_) setGamePreloadType(kPreloadCheckResVersion);
}

void GamePreloader::update(float) {
    // exchange reads and clears the flag in one step, so a request raised by the worker at that
    // moment is either shown now or kept for the next frame.
    if (promptPending_.exchange(false)) PreloaderHooks::get().showRetryPrompt();
    // The checks may move the state on to the downloads' first step, shown in the same frame.
    if (!showCheckStep()) return;
    showLoadStep();
}

// Returns false only when the start has ended in the configuration alert; update then does nothing
// more.
bool GamePreloader::showCheckStep() {
    switch (state_.load()) {
        case kPreloadServerConfig:
            updateVirtualProgress(reminder(605));
            break;
        case kPreloadCheckSystemVersion:
            // reportSession sets up the updater's address, so it has to come before
            // checkWhetherNeedUpdateApp, which can let the worker make its first use of updater_.
            if (firstSystemCheck_) {
                firstSystemCheck_ = false;
                reportSession();
            }
            checkWhetherNeedUpdateApp();
            updateProgress(0, 100, reminder(606), "");
            break;
        case kPreloadServerConfigFailed:
            PreloaderHooks::get().showSystemAlert(kConfigFailedText);
            // Ends the frame updates, or the alert would be shown again on the next frame.
            engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
            return false;
        case kPreloadCheckResVersion:
            updateVirtualProgress(reminder(607));
            break;
        case kPreloadClearOldDownloads:
            clearOldDownloads();
            break;
        case kPreloadFileList:
            updateVirtualProgress(reminder(609));
            break;
        case kPreloadFileListReady:
            setGamePreloadType(kPreloadCompareFiles);
            updateProgress(0, 100, reminder(610), "");
            report(103);
            break;
        case kPreloadCompareFiles:
            phase_ = 0;
            updateProgress(updater_->filesChecked(), updater_->filesListed(), reminder(611), "");
            break;
        case kPreloadCompareDone:
            setGamePreloadType(kPreloadZoneList);
            report(104);
            updateProgress(updater_->filesListed(), updater_->filesListed(), reminder(612), "");
            break;
        default:
            break;
    }
    return true;
}

void GamePreloader::reportSession() {
    GlobleSession* session = GlobleSession::instance();
    // With the first and last flags set, the text is
    // "&hasSwitchAccountVandor=1&hasCenterGame=0&isHasQuitDialog=1".
    report(3, std::string("&hasSwitchAccountVandor=") +
                  (session->hasSwitchAccountVandor ? "1" : "0") +
                  "&hasCenterGame=" + (session->hasCenterGame ? "1" : "0") +
                  "&isHasQuitDialog=" + (session->isHasQuitDialog ? "1" : "0"));
    updater_->initDownUrl(ORVConfig::instance()->getChannelId());
}

// The worker idles in this state, so nothing is downloaded into the folder while it is emptied and
// created again. The move to kPreloadFileList comes after that work, because it lets the worker
// fetch the list.
void GamePreloader::clearOldDownloads() {
    if (stale_) {
        ResourceUpdater::removeAllDownloadFiles(folder_);
        engine::FileUtils::removeDirectoryTree(folder_);
        engine::FileUtils::createDirectories(folder_);
        putFolderFirst();
        stale_ = false;
        report(101);
    }
    setGamePreloadType(kPreloadFileList);
    updateProgress(0, 100, reminder(608), "");
    report(102);
}

void GamePreloader::showLoadStep() {
    switch (state_.load()) {
        case kPreloadZoneList:
            updateProgress(0, 100, reminder(613), "");
            break;
        case kPreloadZoneListReady:
            setGamePreloadType(kPreloadDownloadFiles);
            updateProgress(0, 100, reminder(614), "");
            report(5);
            break;
        case kPreloadDownloadFiles: {
            phase_ = 1;
            std::string file = updater_->currentFile();
            // Shows the name without its folders: "uis/main/a.png" becomes "a.png".
            std::string::size_type slash = file.rfind('/');
            if (slash != std::string::npos) file = file.substr(slash + 1);
            updateProgress(updater_->downloadedBytes(), totalBytes_, reminder(615), file);
            break;
        }
        case kPreloadDownloadsDone:
            finishDownloads();
            break;
        case kPreloadDecodeTextures:
            phase_ = 2;
            // Decoding gives no measure of its own, so the bar counts frames; updateProgress caps
            // it at 100 percent if decoding takes longer than kPreloadSpan frames.
            ++preloadCounter_;
            updateProgress(preloadCounter_, kPreloadSpan, reminder(617), "");
            break;
        case kPreloadDecoded:
            // The worker has finished with createdList_, and from here on only the game thread
            // uses it.
            setGamePreloadType(kPreloadCreateTextures);
            break;
        case kPreloadCreateTextures:
            preCreateUITexture();
            break;
        case kPreloadCreateAssets:
            preCreateUI();
            break;
        case kPreloadFinishing:
            if (preloadCounter_ < kPreloadSpan) {
                // Fills what is left of the bar in steps of 20 a frame, from wherever the decoding
                // frames left the counter.
                preloadCounter_ += 20;
                updateProgress(preloadCounter_, kPreloadSpan, reminder(613), "");
            } else {
                // The completion, timed from the end of the downloads, ends the main step.
                phase_ = 3;
            }
            break;
        default:
            break;
    }
}

void GamePreloader::finishDownloads() {
    putFolderFirst();
    // Builds the list before the state changes, since the worker starts to empty it in
    // kPreloadDecodeTextures.
    initPreloadUIData();
    setGamePreloadType(kPreloadDecodeTextures);
    if (!completionScheduled_) {
        completionScheduled_ = true;
        // 270 / 60 gives 4.5 seconds, counted from here and running alongside the decoding.
        engine::Director::getInstance()->getScheduler()->scheduleOnce(
            this, static_cast<engine::SelSchedule>(&GamePreloader::onPreloadComplete),
            kCompletionFrames / 60.0f, false);
    }
    report(8);
    updateProgress(totalBytes_, totalBytes_, reminder(616), "");
}

// Collects the texture paths of the common layout for the current resolution, each path once: a,
// b, a gives a, b, so no picture is decoded twice.
void GamePreloader::initPreloadUIData() {
    std::string layout = GlobleSession::instance()->resolutionType == 1 ? "UI_commonUI_960.xml"
                                                                        : "UI_commonUI_1136.xml";
    preloadList_.clear();
    for (const std::string& path :
         nak2000::NAK_UIAssetsCache::sharedDirector()->getTexturePathList("uis", layout)) {
        bool known = false;
        for (const auto& data : preloadList_)
            if (data->texturePath == path) known = true;
        if (!known) preloadList_.push_back(std::make_unique<TexturePreloadData>(layout, path));
    }
}

// Runs on the worker and makes no textures. PVR files are only read as bytes, pictures are decoded
// to an Image, and a path of another kind passes on with neither. The PVR test comes first, so a
// path that matches both is read as bytes.
void GamePreloader::preloadUI() {
    for (auto& data : preloadList_) {
        if (isPvr(data->texturePath)) {
            engine::FileUtils::getInstance()->getFileData(data->texturePath, data->pvrData);
        } else if (isPicture(data->texturePath)) {
            engine::Image* image = new engine::Image();
            std::string path =
                engine::FileUtils::getInstance()->fullPathForFilename(data->texturePath);
            if (!path.empty() && image->initWithImageFile(path)) {
                // The reference from new passes to the entry, which releases it later.
                data->image = image;
            } else {
                Qar::TRACE("GamePreloader: cannot decode %s", data->texturePath.c_str());
                image->release();
            }
        }
        // Moving leaves null entries behind in preloadList_, which is why the list is cleared
        // after the loop and not used again.
        createdList_.push_back(std::move(data));
    }
    preloadList_.clear();
    // This is the worker's last turn.
    stop("DownloadThread");
    // Set last: the game thread reads createdList_ without a lock once it sees this state.
    setGamePreloadType(kPreloadDecoded);
}

// Handles one entry a frame, so that the screen keeps moving. Three entries take three frames, and
// a fourth call finds the index at the end and moves the state on.
void GamePreloader::preCreateUITexture() {
    if (nextTexture_ >= createdList_.size()) {
        setGamePreloadType(kPreloadCreateAssets);
        return;
    }
    TexturePreloadData& data = *createdList_[nextTexture_++];
    if (data.image) {
        engine::TextureCache::getInstance()->addImage(data.image, data.texturePath);
        data.image->release();
        // Cleared so that the entry's destructor does not release the image a second time.
        data.image = nullptr;
    }
    if (!data.pvrData.empty()) {
        engine::Image* image = new engine::Image();
        if (image->initWithImageData(data.pvrData.data(), data.pvrData.size(), data.texturePath))
            engine::TextureCache::getInstance()->addImage(image, data.texturePath);
        // Gives back the reference from new, whether or not the data could be read.
        image->release();
        data.pvrData.clear();
    }
}

// Comes after the last texture has been handed to the cache. Clearing the list then frees the
// entries.
void GamePreloader::preCreateUI() {
    for (const auto& data : createdList_)
        nak2000::NAK_UIAssetsCache::sharedDirector()->createUIAssets(data->folder,
                                                                     data->layoutFile);
    createdList_.clear();
    setGamePreloadType(kPreloadFinishing);
}

void GamePreloader::onPreloadComplete(float) {
    // Stops update and anything else still scheduled for this object, including a first timeline
    // that has not begun.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    report(9);
    bool ok = !failed_;
    // The version is stored only after a check that did not fail; otherwise the next start
    // compares with the old one again.
    if (ok) {
        Qar::TRACE("game preload ok.");
        engine::UserDefault::getInstance()->setString(kCachedVersionKey, updater_->serverVersion());
        engine::UserDefault::getInstance()->flush();
    }
    // The last step on purpose to keep: nothing here touches the object after the delegate has
    // been called.
    if (delegate_) delegate_->onGamePreloadComplete(ok);
}

// Shows current out of total as a percentage: 30 of 40 with the text "Loading" gives "Loading
// 75%". A current above the total counts as the total.
void GamePreloader::updateProgress(double current, double total, const std::string& text,
                                   const std::string& detail) {
    // A zero total would make the division below meaningless; the labels and the stage keep their
    // last values.
    if (total == 0) return;
    int percent = static_cast<int>(std::min(current, total) / total * 100);
    percent_ = std::min(percent, 100);
    statusLine_ = text + " " + std::to_string(percent_) + "%";
    detailLine_ = detail;
    if (nak2000::NAK_Label* status = getStatusLabel()) status->setString(statusLine_);
    if (detailLabel_) detailLabel_->setString(detailLine_);
    // Each phase spans two stages and shares its end with the next one's start. Phase 0 gives 1 at
    // 0 percent, 2 at 50 and 3 at 100; phase 1 starts at 3 and ends at 5; phase 2 ends at (100 +
    // 200) / 50 + 1 = 7.
    int stage = (percent_ + phase_ * 100) / 50 + 1;
    if (stage != gShownStage) {
        gShownStage = stage;
        addLoadEffect();
    }
}

int GamePreloader::getShownStage() {
    return gShownStage;
}

// Builds the animation on the first call, then starts the next timeline if one is due.
// loadingCreated_ is raised before the attempt, so a node that could not be made is not tried for
// again.
void GamePreloader::addLoadEffect() {
    if (!loadingCreated_) {
        loadingCreated_ = true;
        loadingAnimation_ =
            AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>("ccb/loading2_1.ccbi");
        if (loadingAnimation_) {
            // Its timelines play one after another: the node stays after each of them, or
            // it would leave the layout (and be freed) at the end of the first.
            loadingAnimation_->setAutoRemove(false);
            if (loginLayout_) {
                if (engine::Node* place = loginLayout_->getMc_gravityPoint2())
                    loadingAnimation_->setPosition(place->getPosition());
                loginLayout_->addChild(loadingAnimation_);
            } else {
                addChild(loadingAnimation_);
            }
            loadingAnimation_->setAniDelegate(this);
            loadingAnimation_->setVisible(false);
        }
    }
    // The stage has already been stored, so completedAnimationSequenceNamed catches up when the
    // running timeline ends.
    if (animationRunning_) return;
    if (playedTimelines_.empty()) {
        engine::Director::getInstance()->getScheduler()->scheduleOnce(
            this, static_cast<engine::SelSchedule>(&GamePreloader::runTimeLine1Delay), 0.5f, false);
        return;
    }
    // Plays the timeline after the last finished one, not the one of the current stage. With 2
    // finished and stage 5 shown, Timeline3 runs next, then 4 and 5. After 6 comes Timeline7, with
    // the finishing sound.
    int last = playedTimelines_.back();
    if (last < gShownStage)
        runTimeline("Timeline" + std::to_string(last + 1),
                    last == 6 ? "sound_loadingfinish.mp3" : "sound_loginloading.mp3");
}

// The animation is created hidden and first appears here, half a second after the first stage
// change.
void GamePreloader::runTimeLine1Delay(float) {
    engine::Director::getInstance()->getScheduler()->unschedule(
        this, static_cast<engine::SelSchedule>(&GamePreloader::runTimeLine1Delay));
    if (loadingAnimation_) loadingAnimation_->setVisible(true);
    runTimeline("Timeline1", "sound_loadingbegin.mp3");
}

void GamePreloader::runTimeline(const std::string& name, const char* sound) {
    if (loadingAnimation_) loadingAnimation_->runAnimate(name);
    timelinesRun_.push_back(name);
    // Stays up until completedAnimationSequenceNamed lowers it, which keeps timelines from
    // overlapping.
    animationRunning_ = true;
    // A true "sound_off_on" means that the sound is played.
    if (engine::UserDefault::getInstance()->getBool("sound_off_on"))
        PreloaderHooks::get().playEffect(std::string("sound/") + sound);
}

// Takes the timeline's number from the last character, so "Timeline3" gives 3 and only numbers of
// one digit can be told apart. A null name, or one without a digit at the end, is not recorded.
void GamePreloader::completedAnimationSequenceNamed(AnimateNode*, const char* name, bool, bool) {
    // Lowered first, because addLoadEffect returns early while it is up.
    animationRunning_ = false;
    std::string text = name ? name : "";
    if (text.empty() || text.back() < '0' || text.back() > '9') return;
    int number = text.back() - '0';
    playedTimelines_.push_back(number);
    if (number < gShownStage) addLoadEffect();
}

// Shows slow movement for steps whose real progress is unknown. Each call adds one, and 100 calls
// make one percent: call 250 shows 2. The count stops at 9000, so the bar stays at 90 until the
// state changes.
void GamePreloader::updateVirtualProgress(const std::string& text) {
    // A new text means a new step, so the count starts again from zero.
    if (text != virtualText_) {
        virtualText_ = text;
        virtualCounter_ = 0;
    }
    ++virtualCounter_;
    int percent = 0;
    if (virtualCounter_ > 9000) {
        virtualCounter_ = 9000;
        percent = 90;
    } else {
        percent = static_cast<int>(virtualCounter_ * 0.01);
    }
    updateProgress(percent, 100, text, "");
}
