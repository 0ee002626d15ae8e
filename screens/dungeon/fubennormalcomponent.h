// The dungeon level list "ui_fuben_normal": one cell per level of FubenManager's current
// section that the player may see, newest level on top, each with its name, title image,
// stars, tries and strength cost, reward icon and state badge (a discovery level shows its
// timer and the double-discovery offer instead). A touch on a level's go button runs the
// entry checks in a fixed order (buying tries, a discovery reward, no tries left, strength,
// another level in focus, the open treasure dig, the sweep offer, the line-up size), each of
// which may stop with a reminder, the lack-of-money prompt or a question in the confirm box;
// only then does it send the enter request 10088. The dungeon handler refreshes the cells in
// place after a level when the visible levels stay the same, or rebuilds the list.
// Kept between showings; every showing rebuilds the list. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "screens/common/dragguard.h"
#include "screens/common/verticalscrolllist.h"
#include "ui/uicompoment.h"

class FubenInfo;
class SectionInfo;
struct EnterFubenReply;
class UI_fuben_cell;
class UI_fuben_cell_mc_starbar;
class UI_fuben_normal;

namespace nak2000 {
class NAK_Animation;
class NAK_UIContainer;
}  // namespace nak2000

class FubenNormalComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_fuben_normal";
    // Every listed level takes one cell of this height; the content is this much higher.
    static constexpr int kCellHeight = 153;
    static constexpr int kContentMargin = 20;
    // Every cell stands this far right of its layout place.
    static constexpr int kCellShift = 17;
    // The cells are named this followed by their index from the top.
    static constexpr const char* kCellPrefix = "fuben_cell_";
    // Tries left from this many on are unlimited: the cell shows no tries text.
    static constexpr int kUnlimitedTries = 9999;
    // The double discovery's price in gold.
    static constexpr uint32_t kDoubleDiscoveryPrice = 200;

    // The state badges of a cell (setFubenInfo); any other value hides all five.
    enum Badge { kNoBadge = 0, kPassed = 1, kNew = 2, kGot = 3, kSweep = 4, kCanGet = 5 };

    FubenNormalComponent() = default;
    ~FubenNormalComponent() override;
    const char* getClassName() const override { return "FubenNormalComponent"; }

    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void initUI() override;
    virtual void onUpdate() {}

    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // --- the list ---
    // The layout's section name.
    void updateSectionInfo();
    // The cells of the current section's visible levels.
    void updateFubenList();
    // Fills one cell from one level record (and places it, unless refreshing in place).
    void updateFubenInfo(UI_fuben_cell* cell, int index, FubenInfo* level);
    static void setFubenInfo(UI_fuben_cell* cell, int badge);
    // Lights the first `count` of the three stars.
    static void showStar(UI_fuben_cell_mc_starbar* bar, int count);
    // The content as high as the cells, its top shown (the flag is not used).
    void setContentSize(bool unused);
    using UICompoment::setContentSize;
    // Brings the focus level into view and starts the top cell's effect.
    void changeHeightFocus();
    void playFocusAnimation(UI_fuben_cell* cell);
    void playEquipGetFubenFocus(UI_fuben_cell* cell);
    // Refills the existing cells from the new visible-level list: places and offset stay.
    void updateCellData(const std::vector<FubenInfo*>& levels);
    // The count-down of the discovery cell for the dungeon manager's one-second counter:
    // nothing unless the list is visible and its discovery cell is the level's.
    void setFubenCellTimer(int levelId, bool timerVisible, const std::string& timerText);

    // --- entering a level ---
    // The entry checks for the cell's `mc_fuben`.
    void enterFuben(nak2000::NAK_UIContainer* fuben);
    void startDiscovery(nak2000::NAK_UIContainer* fuben, FubenInfo* level);
    void getDiscoveryReward(SectionInfo* section, FubenInfo* level);
    void onConfirmBuyChallengeTime();
    void onConfirmFreshFubenItem();
    void onConfirmDoubleDiscovery();
    // The reward icon's tips: nothing.
    void setIconTips() {}
    void clearIconTips() {}
    // A gold level's accepted entry: the dig, and the level reported passed with one star.
    void starDig(FubenInfo* level, const EnterFubenReply* reply);
    // A race level's accepted entry: the race dialog with the level, its text and rewards.
    void showRaceFubenUI(int levelId, const std::string& raceText);

    // --- read by the tests ---
    UI_fuben_normal* getLayout() const { return layout_; }
    const VerticalScrollList& getList() const { return list_; }
    UI_fuben_cell* cellAt(int index) const;
    int getContentHeight() const { return contentHeight_; }
    const std::vector<FubenInfo*>& getShownLevels() const { return shownLevels_; }
    uint32_t getPendingId() const { return pendingId_; }
    int getFocusLevelId() const { return focusLevelId_; }
    nak2000::NAK_UIContainer* getDiscoveryElement() const { return discoveryElement_; }
    nak2000::NAK_Animation* getButtonEffect() const { return buttonEffect_; }
    nak2000::NAK_Animation* getHandEffect() const { return handEffect_; }

private:
    // The screen found by name, for the confirm box's callbacks.
    static FubenNormalComponent* shown();
    void removeEffects();
    // The record a cell's `mc_fuben` carries, when the dungeon manager still holds it.
    static FubenInfo* levelOf(nak2000::NAK_UIContainer* fuben);
    // The tries and strength text of a level that is not a discovery.
    static std::string triesAndStrength(const FubenInfo& level);
    static void showReward(UI_fuben_cell* cell, const std::string& reward);
    // The steps of updateFubenInfo by the level's kind: a normal or elite level, a gold level,
    // a discovery.
    struct CellParts;
    void showFightLevel(const CellParts& parts, const FubenInfo& level, const SectionInfo& section,
                        int stars);
    void showGoldLevel(const CellParts& parts, int stars);
    void showDiscoveryLevel(const CellParts& parts, FubenInfo* level, SectionInfo* section);

    UI_fuben_normal* layout_ = nullptr;  // child of the screen
    VerticalScrollList list_;            // in "mc_touch"; its container holds the cells
    DragGuard drag_;
    int contentHeight_ = 0;
    int placedHeight_ = 0;
    std::map<uint32_t, int> cellHeights_;
    std::vector<FubenInfo*> shownLevels_;
    bool refreshingInPlace_ = false;
    uint32_t pendingId_ = 0;
    nak2000::NAK_UIContainer* discoveryElement_ = nullptr;  // a cell's mc_fuben
    nak2000::NAK_Animation* buttonEffect_ = nullptr;        // child of the top cell
    nak2000::NAK_Animation* handEffect_ = nullptr;          // child of the focus cell
    int focusLevelId_ = 0;
};
