// The guild home "ui_gang_home": the guild's map scrolling sideways, with 25 house places for
// the members and the guild's buildings (hall, exchange, bank, barracks), and a header with
// the guild's name, members, level, experience bar and the player's post. A member without a
// house picks a free place here (the confirm box's mode 27 sends the choice); the owner
// collects the house's tribute when it is due; another member's house opens its detail.
// While shown the screen is rebuilt from ArmyManager every second, so the tribute count-down
// of the own house ticks and the tribute markers appear when their time comes. Game thread
// only.
#pragma once

#include <cstdint>
#include <string>

#include "proto/corps.pb.h"
#include "screens/common/dragguard.h"
#include "ui/uicompoment.h"

class UI_gang_home;
class UI_gang_home_cell;
class UI_gang_home_cell_mc_home1;

namespace nak2000 {
class NAK_ScrollView;
class NAK_UIContainer;
}  // namespace nak2000

class ArmyHomeComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_gang_home";
    static constexpr int kHouseCount = 25;
    // Tags of the tribute-ready and the own-house animation inside a house place.
    static constexpr int kGainTag = 100;
    static constexpr int kMineTag = 200;
    static constexpr float kRefreshSeconds = 1.0f;
    static constexpr int kAlertZOrder = 10;
    static constexpr int kSelectHouseMode = 27;
    // Reminders: no house, the member count, a free place, the count-downs (hours, minutes,
    // seconds), an occupied place for a player without a house, a free one for a player with
    // one.
    static constexpr int kNoHouse = 231;
    static constexpr int kMembers = 232;
    static constexpr int kFreePlace = 233;
    static constexpr int kHoursLeft = 234;
    static constexpr int kMinutesLeft = 235;
    static constexpr int kSecondsLeft = 236;
    static constexpr int kPlaceTaken = 7;
    static constexpr int kPlaceFree = 6;

    ArmyHomeComponent() = default;
    ~ArmyHomeComponent() override;
    const char* getClassName() const override { return "ArmyHomeComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    // The header and the map from ArmyManager now.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    void setUIData();
    // The places of the first min(member count, 25) members; the places beyond keep what
    // they showed (the layout's own contents at first).
    void setMapData();
    // The count-down of the own house's tribute, t seconds; nothing for t <= 0.
    void setContributeBarForHome(UI_gang_home_cell_mc_home1* house, int64_t seconds);
    // A touch on a house place: its owner (0 for a free place), position and tribute flag.
    void onClickHandel(uint64_t owner, int position, bool tributeReady);
    // The tribute's gold drop over the frame, after a collection.
    void playGainAnimation();

    // The place container "mc_home<position + 1>", or null.
    UI_gang_home_cell_mc_home1* houseAt(int position) const;
    UI_gang_home* getLayout() const { return layout_; }
    UI_gang_home_cell* getMap() const { return map_; }
    nak2000::NAK_ScrollView* getScrollView() const { return scrollView_; }

    // The count-down text of t seconds: reminder 234 with whole hours above 3600, 235 with
    // whole minutes above 60, else 236 with the seconds.
    static std::string countDownText(int64_t seconds);

private:
    void refresh(float) { update(); }
    // The house at the position shows the member: its name, or a free place for charid 0.
    void fillHouse(int position, const corps::CorpsMember& member, int64_t now);
    static void playPlaceAnimation(UI_gang_home_cell_mc_home1* house, int tag, const char* file,
                                   const char* name);

    UI_gang_home* layout_ = nullptr;                 // child of the screen
    nak2000::NAK_ScrollView* scrollView_ = nullptr;  // in "mc_touch"
    nak2000::NAK_UIContainer* mapContainer_ = nullptr;
    UI_gang_home_cell* map_ = nullptr;  // in the map container
    DragGuard drag_;
};
