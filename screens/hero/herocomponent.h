// The hero screen "ui_hero": the player's view of the battle line-up. A strip of six hero
// cells (one per line-up position) in its own horizontal scroll view, a paged portrait of the
// line-up heroes driven by the screen's raw touches, and for the selected hero an info panel
// (name in its quality's colour, attack, defence, soul, stars and suns, union skills), its six
// equipment slots or four rune slots with the switch between them, and the growth entries
// with their red points. The selected hero is handed to the screens opened from here as
// MainCharacter's selected hero. The controller stays between showings and rebuilds
// everything at each showing and each update; "onUpdateHeroComponent" updates it for as long
// as it exists. Game thread only.
//
// The one check other screens make without the screen, canUpgradeHero, is static.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "manager/cards/heromanager.h"
#include "screens/common/swipepager.h"
#include "ui/uicompoment.h"

class UI_hero;
class UI_hero_cell;
class Table_item;
namespace msg {
class heroinfo;
}
namespace nak2000 {
class NAK_Label;
class NAK_ScrollView;
class NAK_UIContainer;
class NAK_UISprite;
}  // namespace nak2000

class HeroComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_hero";
    static constexpr const char* kUpdateNotice = "onUpdateHeroComponent";
    // The tag of the portrait effect on "mc_heropoint".
    static constexpr int kHeroEffectTag = 500;
    // The tag of the rebirth glow on "mc_rebirth".
    static constexpr int kRebirthEffectTag = 1000;
    // The tag under which the upgrade guide effect is found again on "btn_upgrate".
    static constexpr int kJinhuaEffectTag = 1001;
    static constexpr int kStripCells = 6;
    // The strip's cells stand this far apart; three show at a time.
    static constexpr float kCellSpacing = 140.0f;
    static constexpr float kStripWidth = 960.0f;
    static constexpr int kRuneSlots = 4;
    static constexpr int kEquipSlots = 6;
    // The player level each rune slot opens at.
    static constexpr int kRuneUnlockLevels[kRuneSlots] = {24, 40, 50, 60};
    // A rune slot's equip state (its unsigned 32-bit user data).
    enum RuneState { kRuneUnavailable = 0, kRuneFreeToPut = 1, kRuneNoneFree = 2 };

    HeroComponent();
    ~HeroComponent() override;
    const char* getClassName() const override { return "HeroComponent"; }

    // True when the player owns the hero, the hero wears a full set of six equipment pieces,
    // its base id has a quality-upgrade row, and every material of that row can be taken
    // from the bags (the hero never counts as its own material).
    static bool canUpgradeHero(uint64_t heroId);

    // --- the screen's hooks ---
    // The layout, the strip and the pager, the pictures kept while hidden, then update.
    void onCreationComplete() override;
    // The selection from the block (bool: keep it; 64-bit value not 0: back to the first
    // position), the remembered slot mode, the pager on the selected page, the red points;
    // the storm entry hidden until the refresh asks for it.
    void onShow() override;
    // refreshUIData.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    // The slot mode remembered, the storm effect removed.
    void onHide() override;
    void initUI() override {}
    void onTouchBeginCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchMovedCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchEndCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelledCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // --- the frame ---
    // The full refresh: cells, info panel, strip paging, red points, entry locks, storm and
    // rebirth entries.
    void refreshUIData();
    // Shows page `index` (held within the pictures; rebuilt first when asked) in 0.2 s and
    // makes it the selected position, refreshing when that changed; then the portrait effect.
    void adjustScrollView(int index, bool rebuild);
    // One picture per open position: the line-up hero's portrait, "itemicon/30000" past the
    // line-up. A hero without a hero row ends the rebuild there.
    void setCellDataForHeroPictureScrollView();
    // Fills the six cells; the id of the hero at the selected position, 0 when none.
    uint64_t setSelectHeroEffect();
    // Keeps the selected cell among the three the strip shows.
    void pageHeroFaceScroll();
    // Makes `id` the selected hero and fills the info panel; id 0 hides it.
    void updateHeroDetailInfo(uint64_t id);
    // The hero detail screen for the selected hero, or hero select for an empty position.
    void showHeroDetailInfo();
    // Hero select for the selected hero; without `force` only when `position` is the
    // selected one.
    void onTouchHeroFaceDownAction(int position, bool force);
    void onTouchCloseBtnDownAction();
    // The name in the label of quality `kind` (1 "txt_heroname" ... 6 "txt_heroname6"); the
    // others empty.
    void setHeroName(const std::string& name, int kind);
    void setStarLevel(int level);
    void updateHeroUnionSkillList(const msg::heroinfo& hero);
    void setUnionSkillEmpty();
    // The portrait effect of the page's hero under tag 500 on "mc_heropoint".
    void addHeroEffet();
    // The reborn mark shows for a hero of quality 6.
    void refreshRebornHeroLabel(uint64_t id);
    // Whether a point (world coordinates) lies in the picture area or in the detail area.
    bool isScrollForHeroPicture(const engine::Point& location) const;
    bool isClickForHeroDetailRect(const engine::Point& location) const;

    // --- the slots ---
    void refreshHeroEquips();
    void updateEquipRedPoint();
    void equipGrayHandle(nak2000::NAK_UIContainer* slot, const Table_item* row);
    void refreshHeroFuWens();
    // Shows the half of the current mode and the rune slots' locks.
    void setFuWenState();
    void setFuWenUIData();
    void updateFuwenRedPoint();
    void updateFuwenIsEquip();
    // The index of the selected hero's rune entry in `slot`; −1 for none.
    int convertPoxIdxToDataIdx(int slot);
    void onclickForFuWen(nak2000::NAK_UISprite* widget);

    // --- red points and growth entries ---
    void refreshTips();
    void setAllRedPointUnvisable();
    void refreshHeroTip();
    void refreshLevelUpTip() {}
    void refreshEvolveTip();
    void freshLockInfo();
    // The storm entry from the storm state: shown with its effect while it can be bought.
    void refreshStormEntry();
    void BuyFengBaoEffect();
    void removeStormEffect();
    void refreshRebornBtnState(uint64_t id);
    void refreshRebornBtnEffect(bool on);
    void playJinhuaGuideEffect();

    // --- what the tests read ---
    UI_hero* getLayout() const { return layout_; }
    nak2000::NAK_ScrollView* getStrip() const { return strip_; }
    SwipePager& getPager() { return pager_; }
    int getPageIndex() const { return page_; }
    int getSelectedPosition() const { return selected_; }
    bool isRuneMode() const { return runeMode_; }
    engine::Node* getStormEffect() const { return stormEffect_; }

private:
    // The occupied line-up entries in line-up order (the gaps closed).
    static std::vector<heromanager::stCardInfo> lineUp();
    // The open positions of the player's level.
    static int openPositions();
    void onUpdateNotice(engine::Ref* object);
    // The label of each union-skill slot, in order; null where the layout lacks one.
    std::vector<nak2000::NAK_Label*> unionSkillLabels() const;
    void dispatchWidget(const std::string& name, nak2000::NAK_UISprite* widget);
    // Growth entries and the slots' touches.
    bool dispatchSlotsAndEntries(const std::string& name, nak2000::NAK_UISprite* widget);
    bool dispatchEntry(const std::string& name);
    void touchStripCell(int position);
    void touchEquipSlot(nak2000::NAK_UISprite* widget);
    // The strip's cell of a position; null when missing.
    UI_hero_cell* stripCell(int position) const;
    uint64_t selectedHero() const;
    // No hero at the selected position: reminder 40 and true.
    bool missingHero() const;

    UI_hero* layout_ = nullptr;                 // a child; owned through the children
    nak2000::NAK_ScrollView* strip_ = nullptr;  // a child of "mc_herotouchmove"
    SwipePager pager_;
    engine::Point stripBeganOffset_;
    int page_ = 0;
    int selected_ = -1;
    bool runeMode_ = false;
    engine::Node* stormEffect_ = nullptr;  // retained while kept
};
