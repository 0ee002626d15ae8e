// The queue of screens that follow one another after a level (story dialogue, new item,
// level-up, discovery start, daily sign-in, sunshine start, share): kept by a priority key,
// shown one at a time at z-order 399, the next one only when the screen on show says it is
// done (showNextComponent). Game thread only.
#pragma once

#include <map>
#include <string>

#include "net/screenparams.h"
#include "qar/base/singleton.h"

// A queued screen: its parameter block and its name.
struct ComponentInfo {
    ScreenParams para;
    std::string name;
};

// 0 idle (the next entry may be shown), 1 waiting for a reply that may add an entry, 2 a
// queued screen is on show.
enum FuBenENdUI_STATE : int32_t {
    FUBENENDUI_STATE_IDLE = 0,
    FUBENENDUI_STATE_WAITING = 1,
    FUBENENDUI_STATE_SHOWING = 2,
};

class FubenEndUIManager : public Qar::Singleton<FubenEndUIManager> {
public:
    static constexpr int kZOrder = 399;
    // The keys of the queued screens, lowest shown first.
    static constexpr int kKeyBattleDialog = 0;    // "ui_battleDialog"
    static constexpr int kKeyNewItem = 10;        // "ui_newitem_shine"
    static constexpr int kKeyLevelUp = 20;        // "ui_role_levelup"
    static constexpr int kKeyDiscoveryOpen = 30;  // "ui_discovery_open"
    static constexpr int kKeyDailySignIn = 40;    // "ui_dailysignin"
    static constexpr int kKeySunshineBegin = 60;  // "ui_sunshine_begin"
    static constexpr int kKeyShare = 10000;       // "ui_share"

    FubenEndUIManager() = default;
    ~FubenEndUIManager() override = default;

    // Queues a copy under the key; a key already queued keeps its first entry.
    void addComponentInfo(int key, const ComponentInfo& info);
    // In the idle state, shows the entry of the lowest key (taking it off the queue) with a
    // new block holding its flag, integer, text and 64-bit value.
    void showComponentInfo();
    // Called by a queued screen when it is done: back to idle, then the next entry.
    void showNextComponent();
    void setState(FuBenENdUI_STATE state) { state_ = state; }
    FuBenENdUI_STATE getState() const { return state_; }

    size_t queuedCount() const { return queue_.size(); }

private:
    std::map<int, ComponentInfo> queue_;
    FuBenENdUI_STATE state_ = FUBENENDUI_STATE_IDLE;
};
