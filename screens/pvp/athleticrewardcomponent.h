// The arena's rank rewards "ui_athleticReward": one row per rank band (its ranks and up to
// four rewards) and, above the list, the player's own band with its emblem and rewards.
// Hidden, not removed: every showing redraws it from the bands and the current rank. Game
// thread only.
#pragma once

#include "screens/common/tablelistcomponent.h"

class UI_jjcgift;
class UI_jjcgift_cell;

class AthleticRewardComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_athleticReward";
    static constexpr float kRowWidth = 575;
    static constexpr float kFirstRowHeight = 163;
    static constexpr float kRowHeight = 143;
    static constexpr float kCellX = 16;

    AthleticRewardComponent() = default;
    ~AthleticRewardComponent() override;
    const char* getClassName() const override { return "AthleticRewardComponent"; }

    void onCreationComplete() override;
    // The table reloaded, then the player's band.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;

    void setCellData(UI_jjcgift_cell* cell, unsigned int row);
    void setPlayerRewardInfo();
    // The band's ranks: "%d" when first and last are one rank, else "%d~%d".
    static std::string rankText(int first, int last);

    UI_jjcgift* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTableView() const { return table_; }

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    UI_jjcgift* layout_ = nullptr;  // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;
};
