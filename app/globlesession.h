// The one process-wide store of the flags and platform values that many parts of the game
// consult: the design-resolution kind, the battle speed, the device information and capability
// flags reported by the Android side, what is in front of the game, the login progress and the
// once-per-run guards of the statistics reports.
//
// Threads: the game thread reads and writes everything; the Android side writes the system
// texts, `platformID`, the capability flags, `canAutoLogin`, `isOpenPlatformLoginView` and
// `openPayViewLock` from its own threads, and the preloader's download thread reads the system
// texts and reads and writes its statistics flags. So every flag and number is atomic and the
// three texts sit behind `textMutex_` (read them through the getters, which copy).
#pragma once

#include <atomic>
#include <mutex>
#include <string>

class GlobleSession {
public:
    // The object (static storage, constructed before launch, never destroyed early).
    static GlobleSession* instance();

    virtual bool get_isHaveLogined();
    virtual void set_isHaveLogined(bool logined);
    virtual bool get_openPayViewLock();
    virtual void set_openPayViewLock(bool locked);

    // The system information texts. Any thread.
    std::string getFirmwareVersion() const;
    std::string getSystemModel() const;
    std::string getSystemVersion() const;
    void setSystemInfo(const std::string& firmwareVersion, const std::string& systemModel,
                       const std::string& systemVersion);
    // The same for the texts given; a null one keeps its stored value. One step under the
    // lock, so that two threads each setting another text lose neither.
    void setSystemInfo(const std::string* firmwareVersion, const std::string* systemModel,
                       const std::string* systemVersion);

    // Returns the fields that belong to the logged-in player to false (clearAllData):
    // canAutoLogin, isTablesLoaded, isLoginGameOKSent, isHaveLogined, openPayViewLock.
    void clearPlayerFlags();

    std::atomic<bool> canAutoLogin{false};
    // 1 for the 640x960 design resolution, 2 for 640x1136.
    std::atomic<int> resolutionType{1};
    // 0, 1 or 2: the battle speed last chosen.
    std::atomic<int> battleSpeedLevel{1};
    std::atomic<int> platformID{0};
    std::atomic<bool> hasSwitchAccountVandor{false};
    std::atomic<bool> hasCenterGame{false};
    std::atomic<bool> isHasQuitDialog{false};
    // The platform's login view is in front.
    std::atomic<bool> isOpenPlatformLoginView{false};
    // A video plays on the Android side.
    std::atomic<bool> isPlayingVideo{false};
    // The system version differs from the server's: background and foreground do nothing.
    std::atomic<bool> isForceUpdate{false};
    std::atomic<bool> isLoginGameOKSent{false};
    std::atomic<float> bigMapScaleX{1.0f};
    std::atomic<float> bigMapScaleY{1.0f};
    std::atomic<bool> isTablesLoaded{false};
    std::atomic<bool> isGameConfigCreated{false};
    std::atomic<bool> isRoleJustCreated{false};
    // Statistics report with that code already posted in this run.
    std::atomic<bool> sentStat10{false};
    std::atomic<bool> sentStat11{false};
    std::atomic<bool> sentStat200{false};
    std::atomic<bool> sentStat201{false};
    std::atomic<bool> sentStat204{false};
    std::atomic<bool> sentStat202{false};
    std::atomic<bool> sentStat203{false};
    std::atomic<bool> sentStat401{false};
    std::atomic<bool> sentStat402{false};
    std::atomic<bool> sentStat403{false};
    std::atomic<bool> isHaveLogined{false};
    std::atomic<bool> openPayViewLock{false};

private:
    mutable std::mutex textMutex_;
    std::string firmwareVersion_;  // textMutex_
    std::string systemModel_;      // textMutex_
    std::string systemVersion_;    // textMutex_
};
