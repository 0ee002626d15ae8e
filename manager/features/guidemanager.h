// The new-player guide: the guide steps of the guide table, each with conditions that game
// events fulfil (the trigger operations), an optional screen that must be shown or hidden
// before it runs, and the events that open or close screens when it runs; running a step
// shows the guide overlay and marks the step finished. Which steps are finished is kept per
// player and zone in the stored settings. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "net/screenparams.h"
#include "proto/message.pb.h"
#include "qar/base/singleton.h"
#include "qar/base/vartype.h"

namespace engine {
class UserDefault;
}

// A condition of a step: its type and its parameters.
struct guideCondition {
    int32_t type = 0;
    bool done = false;
    std::vector<Qar::VarType> params;
};

// An event of a step: "openui" or "closeui" with its parameters.
struct guideDo {
    std::string name;
    bool flag = false;  // not read
    std::vector<Qar::VarType> params;
};

// One guide step.
struct guideInfo {
    int32_t id = 0;
    bool finished = false;
    bool ready = false;  // all conditions are done; waits only for its screen trigger
    int32_t prerequisite = 0;
    int32_t maxLevel = 0;  // 0 no limit
    std::string hideScreen;
    std::string showScreen;
    std::vector<guideCondition> conditions;
    std::vector<guideDo> events;
};

// The parameter block of the guide overlay "ui_newPlayerGuide": the step shown (also carried
// as the block's integer) and the rectangle the player must touch (empty unless set; the
// overlay does not use it).
struct NewPlayerGuideComponentParam : ScreenParams {
    int guideId = 0;
    engine::Rect clickRect;

    void setGuideID(int id) {
        guideId = id;
        intParam = id;
    }
    int getGuideID() const { return guideId; }
    void setClickRect(const engine::Rect& rect) { clickRect = rect; }
    const engine::Rect& getClickRect() const { return clickRect; }
};

class GuideManager : public Qar::Singleton<GuideManager> {
public:
    static constexpr int kTallDesignHeight = 1136;
    static constexpr int kOverlayZOrder = 999;

    GuideManager() = default;
    ~GuideManager() override = default;

    // The stored settings the progress goes to; null (the default) is the engine's own.
    void setSettings(engine::UserDefault* settings) { settings_ = settings; }
    // The settings key of a player and zone: "guide_" + name + "_zone_" + zone, the name with
    // every byte other than a letter, digit, "_", "." or "-" written as "%XX".
    static std::string saveKeyFor(const std::string& name, int zone);

    // Builds the steps from the guide table rows of the design height's layout.
    void loadTable();
    // Only the first time in a process run: marks finished the steps the stored progress
    // names.
    void loadSaveData(const std::string& name, int zone);
    // Marks the step finished (nothing for an id no step has), then writes the progress.
    void saveData(int id);
    // Steps up to n finished, every other one reset; then saves.
    void flushGuideData(int n);
    guideInfo* getGuideInfo(int id);
    bool isGuideFinish(int id);
    int getCurrentGuideId() const { return currentGuideId_; }
    void setGuideFinish(int n);
    int getResolutionVariant() const { return resolutionVariant_; }
    // The guide rows' layout for the window now: 1 when it is kTallDesignHeight points
    // high, else 0.
    static int windowVariant();
    const std::vector<guideInfo>& steps() const { return steps_; }

    bool checkLevel() { return true; }
    bool beforeTrigger(guideInfo* step);
    bool afterTrigger() { return true; }
    void checkGuideFinish(guideInfo* step);
    void doEventList(guideInfo* step);
    void showGuide(guideInfo* step);
    void doOpenUI(const std::string& name, int zOrder, const ScreenParams* params, bool last);
    void doCloseUI(const std::string& name);

    // --- triggers ---
    void triggerUserCreate();
    void triggerFubenUnFinish(int level, bool flag);
    void triggerFubenFinish(int level, int stars);
    void triggerHeroCardAdd(const msg::heroinfo& hero);
    void triggerItemCardAdd(const msg::iteminfo& item);
    void triggerPropCardAdd(const msg::iteminfo& prop);
    void triggerLevelUp(int level);
    void triggerSelectUISelectAdd(int n);
    void triggerOptionUISelectAdd(int n);
    void triggerBattleBegin(int questId);
    void triggerBattleHeroTouch(int n);
    void triggerBattleStarAdd(int a, int b);
    void triggerHeroCardUpgrade(const msg::heroinfo& hero);
    void triggerHeroUIClick(int n);
    void triggerHeroEquipSix(const msg::heroinfo& hero);
    void triggerGetDiamond(int amount);
    void triggerPassFuben(int level);
    void triggerUIShow(const std::string& name);
    void triggerUIHide(const std::string& name);

private:
    // Which steps a trigger looks at: those passing beforeTrigger, every step, or those
    // passing beforeTrigger without its level test.
    enum class Walk { Eligible, EveryStep, AnyLevel };

    // Marks done the not-done conditions of the type that `match` accepts, in the steps the
    // walk looks at, running checkGuideFinish after each; with `firstOnly` the walk stops
    // after the first step in which a condition was met.
    template <class Match>
    void trigger(int type, Walk walk, bool firstOnly, Match match);
    // The first step whose screen name (show or hide) is the name runs its events.
    void triggerScreen(const std::string& name, bool shown);
    bool playerLevelAllows(const guideInfo& step) const;
    engine::UserDefault& settings();

    int32_t resolutionVariant_ = 0;
    std::string saveKey_;
    int32_t currentGuideId_ = 0;
    std::vector<guideInfo> steps_;
    bool progressLoaded_ = false;
    engine::UserDefault* settings_ = nullptr;
};
