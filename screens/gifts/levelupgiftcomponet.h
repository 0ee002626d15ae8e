// The level-up gift list "ui_levelupgift": one row per row of the `levelupgift` table with
// its required level, up to three rewards and a mark once the player has reached that level.
// The screen only shows; the server grants the rewards. Its close button goes back to the
// activity list. Game thread only.
#pragma once

#include <cstdint>

#include "screens/common/dragguard.h"
#include "screens/common/verticalscrolllist.h"
#include "ui/uicompoment.h"

class Table_levelupgift;
class UI_levelupgift;
class UI_levelupgift_cell;

class LevelupGiftComponet : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_levelupgift";
    static constexpr const char* kActivityList = "ui_otherlist2";
    static constexpr int kLevelText = 469;  // filled with the row's level
    static constexpr int kRewards = 3;
    static constexpr float kRowX = 18;
    static constexpr float kRowGap = 20;

    LevelupGiftComponet() = default;
    ~LevelupGiftComponet() override;
    const char* getClassName() const override { return "LevelupGiftComponet"; }

    // Builds the layout and the list in "mc_touch".
    void onCreationComplete() override;
    // Rebuilds the rows from the table, the top of the list shown.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The row's three rewards in the cell's holders; a reward of kind or count 0 hides its
    // holder.
    void setRewardItemInfo(const Table_levelupgift* row, UI_levelupgift_cell* cell);
    // The tips of the reward the holder keeps; nothing for a holder without a row.
    void setIconTips(nak2000::NAK_UISprite* holder);

    float getListHeight() const { return listHeight_; }
    UI_levelupgift* getLayout() const { return layout_; }
    const VerticalScrollList& getList() const { return list_; }

private:
    UI_levelupgift* layout_ = nullptr;  // child of the screen
    VerticalScrollList list_;           // in "mc_touch"
    DragGuard drag_;
    float listHeight_ = 0;
};
