// The large reward box "ui_rewardbox_big": every hero, equipment and material entry of one
// reward record in a scrolling grid of four a row, rows 111 points apart, filled from the top
// left; "mc_close" hides it. The record comes with the parameter block (a RewardBoxParam or
// the connection's ScreenParamsPara) and is copied when the box shows; a showing without a
// block keeps the last record. An entry without a table row keeps an empty cell. Game thread
// only.
#pragma once

#include "proto/message.pb.h"
#include "screens/common/verticalscrolllist.h"
#include "ui/uicompoment.h"

class UI_rewardbox_big;

class RewardBoxBigComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_rewardbox_big";
    static constexpr int kColumns = 4;
    static constexpr float kCellPitch = 111;
    static constexpr float kLeft = 20;

    RewardBoxBigComponent() = default;
    ~RewardBoxBigComponent() override;
    const char* getClassName() const override { return "RewardBoxBigComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The number of hero, equipment and material entries.
    void setRewardNum();
    int getRewardNum() const { return count_; }
    // The grid as high as its rows (111 points each), at least the area's height.
    void setViewContentSize();
    // One cell per entry, filled when its row exists.
    void updateReward();
    // Cell i at column i mod 4, row i / 4, from the grid's top left.
    void setCellPosition(engine::Node* cell, int index);

    const msg::reward_data& getReward() const { return reward_; }
    UI_rewardbox_big* getLayout() const { return layout_; }
    const VerticalScrollList& getList() const { return list_; }

private:
    UI_rewardbox_big* layout_ = nullptr;  // child of the screen
    msg::reward_data reward_;
    VerticalScrollList list_;  // in "mc_touch"; its container is the grid
    int32_t count_ = 0;
};
