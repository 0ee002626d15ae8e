// The presentation every screen shares: icon cells of heroes, items and rewards filled from
// their table rows (and the player's own card when there is one), the star bar, tips panels,
// reward toasts, the shortage prompt, the item-tips screen of a reward icon, and the random
// texts of role creation and the pre-battle loading screen. One process-wide object, created
// on first use and kept until the process ends. Game thread only.
//
// A cell is a widget container whose children carry fixed names ("loader_icon",
// "loader_iconbottom", "txt_name", "txt_level", "txt_num", "mc_star_0" ... ); a child the
// cell lacks is skipped, a null cell or row changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "qar/base/singleton.h"

namespace engine {
class Ref;
}
namespace nak2000 {
class NAK_UIContainer;
}
namespace msg {
class reward_data;
}
class HeroCard;
class ItemBase;
class Table_heroInfo;
class Table_item;

// The picture size of an icon cell: which icon number of the row and which frame family.
enum IMG_SIZE_TYPE {
    IMG_SIZE_SMALL = 2,
    IMG_SIZE_MIDDLE = 3,
    IMG_SIZE_BIG = 4,
    IMG_SIZE_PRELOAD = 5,  // the pre-battle picture of a hero; no frame
    IMG_SIZE_WHOLE = 6,
};

class UIDataManager : public Qar::Singleton<UIDataManager> {
public:
    // The panel's widget name when the caller gives none.
    static constexpr const char* kDefaultTipsName = "itemtips";

    UIDataManager() = default;
    ~UIDataManager() override;

    // --- icon cells ---
    // `card` may be null (a table item the player does not own).
    void fillItemContainer(nak2000::NAK_UIContainer* cell, const ItemBase* card,
                           const Table_item* row, int size);
    // With `ownValues` and a card of non-zero id, attack and defence are those of the
    // player's hero with its equipment; otherwise those of the hero kind at the level.
    void fillHeroContainer(nak2000::NAK_UIContainer* cell, const HeroCard* card,
                           const Table_heroInfo* row, int size, bool ownValues);
    // A reward entry: kind 1 a hero, any other kind an item of the item table; the count goes
    // to "txt_num" when above 0. Nothing for kind or id 0; an id without a row leaves the
    // cell cleared apart from its count.
    void fillLoadContainer(nak2000::NAK_UIContainer* cell, int kind, uint32_t id, int count,
                           int size);
    // A material with its count "owned/needed", red while owned is below needed.
    void fillItemMetialContainer(nak2000::NAK_UIContainer* cell, const Table_item* row, int owned,
                                 int needed, int size);
    void fillHeroMetialContainer(nak2000::NAK_UIContainer* cell, const Table_heroInfo* row,
                                 int owned, int needed, int size);
    void clearItemContainer(nak2000::NAK_UIContainer* cell);
    void clearHeroContainer(nak2000::NAK_UIContainer* cell);
    void clearItemMetialContainer(nak2000::NAK_UIContainer* cell);
    void clearHeroMetialContainer(nak2000::NAK_UIContainer* cell);
    // The star bar "mc_starbar": up to five stars; from six on, each further star turns a
    // star into a sun from the left. A rune's bar stays shown without a card, a hero's is
    // hidden.
    void setFuWenStar(nak2000::NAK_UIContainer* cell, const ItemBase* card);
    void setHeroStar(nak2000::NAK_UIContainer* cell, const HeroCard* card);
    // Hides "txt_num" and "txt_num_red"; the flag has no effect.
    void showCornerNumLabel(nak2000::NAK_UIContainer* cell, bool show);

    // The picture names of a row at a size ("itemicon/" + number; empty for a size without
    // one) and the frame of a quality ("itemicon/img_item_" + quality and its siblings).
    static std::string itemIconName(const Table_item& row, int size);
    static std::string heroIconName(const Table_heroInfo& row, int size);
    static std::string frameName(int size, int quality);

    // --- tips panels ---
    // The panels are made through TipsPanelHooks (ui/tipspanelhooks.h); until the screens
    // install it no panel is shown.
    // Shows the panel named `panelName` ("itemtips" when empty) inside `parent` at `point`
    // with the row's name and description; the panel is made on first use and reused.
    void showHeroTips(const Table_heroInfo* row, nak2000::NAK_UIContainer* parent,
                      const engine::Point& point, const std::string& panelName);
    void showItemTips(const Table_item* row, nak2000::NAK_UIContainer* parent,
                      const engine::Point& point, const std::string& panelName);
    // Hides the panel; nothing when the parent has none of that name.
    void hideTips(nak2000::NAK_UIContainer* parent, const std::string& panelName);
    static engine::Size getTipsSize() { return engine::Size(283, 148); }

    // --- screens and reward toasts ---
    // The item-tips screen "ui_itemtips" (z-order 499, recorded as the current screen) for a
    // reward icon: kind 1 a hero, another kind an item; the id is handed on widened with its
    // sign.
    void showIconTips(int kind, int id);
    // The shortage prompt "ui_needalter" (z-order 500, recorded as the current screen): kind 1
    // strength, 2 gold coins, 3 diamonds, 4 energy, with what the action costs.
    void showNeedAlter(int kind, uint32_t amount);
    // One toast per reward (heroes, materials and equipment by their table names, with their
    // counts; then gold, diamonds and experience when not 0), the first at once and then one
    // a second.
    void showRewardDataTips(const msg::reward_data* reward);
    // The many-items screen "ui_manyitem" (z-order 100, not recorded) listing the hero,
    // material and equipment rewards, and a toast of the experience when not 0.
    void showRewardDataManyItem(const msg::reward_data* reward);
    // The one-a-second step: shows the next queued toast; with none left, the step stops.
    void showAllTips();

    // --- random texts (lrand48) ---
    // A first name part and a second name part from "playername"; a part the table has no
    // row for is left out.
    std::string getRandomUserName();
    // A hero id of the hero rows of "battlePreload"; 0 when there is none.
    int getPreBattleRandomHero();
    // A tip of the tip rows of "battlePreload" (which follow the hero rows); empty when there
    // is none.
    std::string getPreBattleRandomTip();

    // The star-gift button is shown by its own screen; these do nothing.
    void setStarGiftButton(unsigned int) {}
    void hideStarGiftButton() {}

private:
    void showTips(const std::string& name, const std::string& description,
                  nak2000::NAK_UIContainer* parent, const engine::Point& point,
                  const std::string& panelName);
    void countNameParts();
    void countPreloadRows();

    // Runs showAllTips every second while queued toasts remain.
    void startShowAllTips();

    // The scheduler target of the one-a-second step; created with the first reward toasts.
    engine::Ref* tipsStep_ = nullptr;
    // Counted on first use and kept; counted afresh while one of a pair is 0.
    int nameFirstPartCount = 0;
    int nameSecondPartCount = 0;
    int preloadHeroCount = 0;
    int preloadTipCount = 0;
};
