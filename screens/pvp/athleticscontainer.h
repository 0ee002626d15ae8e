// One tab of the arena "ui_athletics": the three opponents (kind 1, cells at fixed points),
// the ranking (kind 2, a table whose first ten rows of ordinary players carry the visit
// control) or the exchange goods (kind 3, a table that keeps its scroll position across
// refreshes). Made when its tab is first shown and kept inside the arena's list area; a node
// inside the arena, not a screen of its own. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "screens/common/tablelistcomponent.h"

class UI_jjc_cell;
class UI_jjc_cell_2;
class UI_jjc_exchangecell;

class AthleticsContainer : public TableListComponent {
public:
    enum Kind { kOpponents = 1, kRanking = 2, kExchange = 3 };
    static constexpr int kOpponentCells = 3;
    static constexpr int kFirstCellTag = 100;
    static constexpr float kTableX = 23;
    static constexpr float kRowWidth = 572;
    static constexpr float kFirstRowHeight = 125;
    static constexpr float kRowHeight = 115;
    static constexpr float kRankCellX = 9;
    static constexpr float kExchangeRowWidth = 573;
    static constexpr float kExchangeRowHeight = 176;
    static constexpr int kVisitRows = 10;
    // Player ids from here on are the server's robots: nobody to visit.
    static constexpr uint64_t kFirstRobotId = 2147483648ull;
    static constexpr int kNoTriesReminder = 152;
    static constexpr int kPointsShortReminder = 13;
    static constexpr int kVipTextReminder = 249;
    static constexpr int kExchangeQuestion = 305;
    static constexpr int kExchangeMode = 22;
    static constexpr int kVipOfferMode = 9;
    static constexpr int kEnergyKind = 4;
    static constexpr uint32_t kChallengeEnergy = 10;
    // The opponent cells' name prefix, by which the arena tells them from its own widgets.
    static constexpr const char* kOpponentCellName = "UI_jjc_cell_2_";

    // A new container (autoreleased) of that size for the kind; kinds 2 and 3 get their table.
    static AthleticsContainer* createAthleticsContainer(const engine::Size& size, int kind);
    ~AthleticsContainer() override;
    const char* getClassName() const override { return "AthleticsContainer"; }

    // The three opponent cells at the points, tagged 100 to 102, numbered 0 to 2; nothing
    // unless three points are given.
    void createAthleticCells(const std::vector<engine::Point>& points);
    // Redraws the tab from the arena data.
    void updateContainer();
    void setCellsDataForAthletic();
    void setCellDataForRank(UI_jjc_cell* cell, unsigned int row);
    void setCellDataForExchange(UI_jjc_exchangecell* cell, unsigned int row);
    // A touch on opponent cell `index`: the challenge, when tries and energy allow it.
    void onClickAthletic(int index);
    // A touch on the exchange button of row `row`.
    void onClickExchange(int row);
    // The confirm box's OK on an exchange: the asked good's request.
    void onConfirmAthleticsChange();

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);

    int getKind() const { return kind_; }
    nak2000::NAK_TableView* getTableView() const { return table_; }
    UI_jjc_cell_2* opponentCell(int index) const;
    uint32_t getAskedExchange() const { return askedExchange_; }

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    AthleticsContainer() = default;

    int kind_ = 0;
    nak2000::NAK_TableView* table_ = nullptr;
    uint32_t askedExchange_ = 0;  // the key of the good the open question is about
};
