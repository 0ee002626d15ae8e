// The new tower ranking "ui_newtowerrank": yesterday's best three on a podium (row 0), then
// today's ranking, one row per player from place 1, and the player's own places today and
// yesterday. The first ten rows of real players carry a visit button that asks for that
// player's heroes (10197). The list is FubenManager's, stored by the answer to 10159 with the
// podium's count; each answer refreshes the screen. Removed when hidden. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "screens/common/tablelistcomponent.h"

class UI_newtower_rank;
class UI_newtower_rankcell;
class UI_pvp_rank_yesterday;

class NewTowerRankComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_newtowerrank";
    static constexpr float kPodiumWidth = 558;
    static constexpr float kPodiumHeight = 200;
    static constexpr float kRowWidth = 559;
    static constexpr float kRowHeight = 125;
    static constexpr float kPodiumX = 19;
    // A podium made anew in a reused cell stands here.
    static constexpr float kReplacedPodiumX = 5;
    static constexpr float kRowX = 10;
    static constexpr unsigned int kVisitRows = 10;
    static constexpr uint64_t kFirstRobotId = 2147483648ull;
    // The floor-and-stars texts are formatted into buffers of this size.
    static constexpr size_t kScoreBuffer = 50;

    NewTowerRankComponent() = default;
    ~NewTowerRankComponent() override;
    const char* getClassName() const override { return "NewTowerRankComponent"; }

    void onCreationComplete() override;
    void onShow() override {}
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;
    void updateCellAt(engine::TableViewCell* cell, unsigned int idx, int mode) override;

    // A place as the screen writes it: "1000+" above 1000, else the number.
    static std::string placeText(uint32_t place);
    // "txt_me": today's and yesterday's places.
    void setPlayRankInfo();
    // The podium of yesterday's best (the first entries of the list, as many as the count).
    void setYestdayCellData(UI_pvp_rank_yesterday* podium);
    // Today's row at the table index (1 for place 1).
    void setCellData(UI_newtower_rankcell* cell, unsigned int idx);
    // The visit button of a row.
    void onClickAccess(nak2000::NAK_UISprite* button);

    UI_newtower_rank* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTable() const { return table_; }

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;
    bool rowFits(engine::Node* row, unsigned int idx) const override;

private:
    UI_newtower_rank* layout_ = nullptr;       // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;  // in "mc_touch"
    bool replacing_ = false;                   // a row made for a reused cell
};
