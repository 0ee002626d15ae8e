// What the two box events of eight prizes share (the artifact roll "ui_god_weapon_active" and
// the magic box "ui_active_magicbox"), whose layouts name their elements alike: the layout
// and its eight prize cells and their touch areas, each prize's icon with the table row it
// shows (for its tips), the event's date range, the three box tabs, the roll and the touches.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "screens/events/prizeroll.h"
#include "ui/uicompoment.h"

namespace nak2000 {
class NAK_Button;
class NAK_Label;
class NAK_UIContainer;
class NAK_UISprite;
}  // namespace nak2000

namespace boxevent {

constexpr int kBoxes = 3;           // bronze, silver, gold
constexpr int kIconSize = 2;        // the prize cells' image size
constexpr int kDateReminder = 215;  // month, day, hour, minute
constexpr size_t kDateBuffer = 256;
constexpr int kRollingReminder = 624;  // the close refused while the highlight runs

using Cells = std::array<nak2000::NAK_UIContainer*, prizeroll::kCells>;
using TouchAreas = std::array<engine::Node*, prizeroll::kCells>;

// The prize's table row remembered in the cell: for type 1 the hero row (int data 1), for
// any other type the item row (int data 2), the row's key as the unsigned 32-bit data; a
// prize without a row (also an empty one) leaves the cell's data as it was.
void setItemUIdata(nak2000::NAK_UIContainer* cell, int type, int id);
// The icons of the prizes (fillLoadContainer at size 2; a prize of type or id 0 leaves its
// cell as it was) and each cell's row.
void fillPrizes(const Cells& cells, const prizeroll::Prizes& prizes);
// The tips of the row a cell remembers ("ui_itemtips" at 499, remembered as the current
// screen, with 1 for a hero or 2 for an item and the row's key); false, with nothing shown,
// for a cell without a row.
bool showTips(nak2000::NAK_UISprite* cell);

// "A~B": reminder 215 with the month (1 to 12), day, hour and minute of the start in local
// time, then of start + duration, each cut to 255 bytes on a character.
std::string dateRange(uint32_t start, uint32_t duration);
// The reminder's text immediately followed by the number in decimal.
std::string priceText(int reminder, uint32_t amount);
// Every tab's button deselected, then the box's one selected.
void selectTab(const std::array<nak2000::NAK_Button*, kBoxes>& buttons, int box);
// The box of a tab container's name ("mc_bronze" 0, "mc_silver" 1, "mc_gold" 2), or −1.
int boxOfTab(const std::string& name);
// The cell of a prize cell's name ("mc_item_0" to "mc_item_7"), or −1.
int cellOfName(const std::string& name);

// The prize cells "mc_item_0" to "mc_item_7" and the touch areas "mc_touch0" to "mc_touch7"
// of a layout's "mc_item_group", in cell order.
template <class Group>
void takeCells(Group* group, Cells& cells, TouchAreas& touchAreas) {
    if (!group) return;
    cells = {group->getMc_item_0(), group->getMc_item_1(), group->getMc_item_2(),
             group->getMc_item_3(), group->getMc_item_4(), group->getMc_item_5(),
             group->getMc_item_6(), group->getMc_item_7()};
    touchAreas = {group->getMc_touch0(), group->getMc_touch1(), group->getMc_touch2(),
                  group->getMc_touch3(), group->getMc_touch4(), group->getMc_touch5(),
                  group->getMc_touch6(), group->getMc_touch7()};
}

// The tab buttons "btn_hero" (in "mc_bronze"), "btn_equip" ("mc_silver") and "btn_item"
// ("mc_gold") of a layout, in box order.
template <class Layout>
std::array<nak2000::NAK_Button*, kBoxes> tabButtons(Layout* layout) {
    if (!layout) return {};
    return {layout->getMc_bronze() ? layout->getMc_bronze()->getBtn_hero() : nullptr,
            layout->getMc_silver() ? layout->getMc_silver()->getBtn_equip() : nullptr,
            layout->getMc_gold() ? layout->getMc_gold()->getBtn_item() : nullptr};
}

// The screen of a box event: the box shown, its winning cell, the eight prize cells and touch
// areas, the roll and the touches both events answer alike. The screen gives its highlight,
// its name, what a try does ("btn_buy") and how the prize is claimed.
class BoxRollComponent : public UICompoment {
public:
    static constexpr int kBaseMoves = 24;
    static constexpr int kExtraMoves = 3;

    // The roll of the box's winning cell (24 to 26 moves); a reward that is none of the box's
    // prizes has no cell to stop on and is claimed at once, the highlight hidden. Nothing
    // while a roll runs.
    void startRoll();
    // The roll timer's handler: the highlight moved, the prize claimed at the end.
    void doRolling(uint64_t timerId);
    void showCurRoll(int cell);
    // The highlight in the cell's touch area.
    void showSelected(int cell);
    // The highlight hidden.
    void refresh();
    // The tips of the prize in the cell.
    void setIconTips(int cell);

    int getBox() const { return box_; }
    bool isIdle() const { return !roll_.running(); }
    const prizeroll::PrizeRoll& getRoll() const { return roll_; }
    // The timer of a running roll removed.
    ~BoxRollComponent() override;

protected:
    virtual engine::Node* highlight() const = 0;
    virtual const char* screenName() const = 0;
    // The reward request of the box rolled.
    virtual void claim() = 0;
    // "btn_buy".
    virtual void buy() = 0;
    // The touches both events share: "mc_return" (removes the screen, or reminder 624 while
    // rolling), the tabs (ignored while rolling; the box shown, update, the highlight hidden),
    // "btn_buy" and the prize cells' tips; false for any other name.
    bool touchShared(const std::string& name);

    Cells cells_{};
    TouchAreas touchAreas_{};
    int box_ = 0;
    int target_ = 0;  // the 1-based winning cell, 0 for none
    prizeroll::PrizeRoll roll_;
};

// A box event's screen on its layout (`Layout` names its elements as both events' layouts
// do): the layout built and added on creation, its cells and touch areas taken and the
// highlight "mc_img_color" hidden; box 0 on every showing; the layout's files disposed with
// the screen.
template <class Layout>
class BoxLayoutComponent : public BoxRollComponent {
public:
    ~BoxLayoutComponent() override { Layout::disposeUIAssets(); }

    // The layout, the eight prize cells and touch areas; the highlight hidden.
    void onCreationComplete() override {
        layout_ = Layout::create();
        if (!layout_) return;
        addChild(layout_);
        takeCells(layout_->getMc_item_group(), cells_, touchAreas_);
        refresh();
    }
    // Box 0.
    void onShow() override { box_ = 0; }

    Layout* getLayout() const { return layout_; }

protected:
    engine::Node* highlight() const override {
        return layout_ ? layout_->getMc_img_color() : nullptr;
    }

    Layout* layout_ = nullptr;  // child of the screen
};

}  // namespace boxevent
