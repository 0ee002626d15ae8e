// The old tower "ui_tower": the floors of the current tower section (a section of kind 8) one
// per page in a pager moved by the screen's raw touches, up to the first floor the player
// cannot reach yet; for the floor shown its title and rank pictures, its waves, its showcase
// reward, its lock reasons and the fight button with the challenges left. The fight button
// fights the floor, or claims a passed floor's finish reward (10133); the rank button asks for
// the ranking (10138) and opens "ui_tower_rank" at once. The dungeon handler calls
// updateFubenInfo after every level. The page shown survives rebuilds. Game thread only.
#pragma once

#include <string>

#include "engine/ui/scrollviewdelegate.h"
#include "screens/common/swipepager.h"
#include "ui/uicompoment.h"

class FubenInfo;
class UI_tower;
class UI_tower_cell;

class TowerComponent : public UICompoment, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kScreenName = "ui_tower";
    static constexpr const char* kRankScreen = "ui_tower_rank";
    static constexpr const char* kPageName = "fuben_cell_";
    // A floor counts as passed above this many waves.
    static constexpr int kPassedStatus = 19;
    static constexpr float kPageX = 10;
    static constexpr float kViewDrop = 30;
    static constexpr int kPassedReminder = 563;
    static constexpr int kChallengesReminder = 564;
    static constexpr int kLevelLockReminder = 565;
    static constexpr int kFloorLockReminder = 566;
    static constexpr int kNoChallengeWavesReminder = 567;
    static constexpr int kWavesReminder = 568;
    static constexpr int kNoChallengesReminder = 130;
    static constexpr int kLineUpMode = 1;
    static constexpr int kTipsZOrder = 499;
    static constexpr int kRewardIconSize = 2;

    TowerComponent() = default;
    ~TowerComponent() override;
    const char* getClassName() const override { return "TowerComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    // Rebuilds the pages of the current section.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    // The fight button, the lock text and the showcase reward of the page shown.
    void updateFubenInfo();
    // Turns the page by the sign of dx (left: the next one), held within the pages.
    void adjustScrollView(float dx);

    void onTouchBeginCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchMovedCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchEndCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelledCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    UI_tower* getLayout() const { return layout_; }
    SwipePager& getPager() { return pager_; }
    int getPageIndex() const { return pageIndex_; }
    int getPageCount() const { return pageCount_; }
    UI_tower_cell* pageAt(int index) const;

private:
    // The floor of the page shown, or null.
    FubenInfo* shownFloor() const;
    // Whether the floor's page can be reached by the player (its previous floor passed, the
    // player's level reached).
    static bool isReachable(const FubenInfo& floor, unsigned playerLevel);
    void fight();

    UI_tower* layout_ = nullptr;  // child of the screen
    SwipePager pager_;            // its view a child of the layout
    int pageIndex_ = 0;
    int pageCount_ = 0;
    // The last touch moved the pages less than a tap's distance: it reaches the widget.
    bool lastTouchWasTap_ = true;
};
