// The new tower exchange "ui_newtowerexchange": the shop of the tower currency (the prop 854
// that tower runs pay out), one row per offer of the "towerNewExchange" table with its icon,
// name, times left, info text and price. A row carries its table position and the offer's own
// key; a buy is asked through the confirm box's mode 21, whose OK sends the key (10161). The
// exchange answer (10204) refreshes the list keeping its offset. Removed when hidden. Game
// thread only.
#pragma once

#include <cstdint>

#include "screens/common/tablelistcomponent.h"

class UI_newtower_exchange;
class UI_towernew_exchangecell;
class Table_towerNewExchange;

class NewTowerExchangeComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_newtowerexchange";
    static constexpr uint32_t kCurrencyProp = 854;
    static constexpr float kCellWidth = 573;
    static constexpr float kFirstCellHeight = 200;
    static constexpr float kCellHeight = 180;
    static constexpr float kRowX = 10;
    static constexpr int kExchangeMode = 21;
    // The title and the question are formatted into buffers of these sizes.
    static constexpr size_t kTitleBuffer = 60;
    static constexpr size_t kQuestionBuffer = 60;

    NewTowerExchangeComponent() = default;
    ~NewTowerExchangeComponent() override;
    const char* getClassName() const override { return "NewTowerExchangeComponent"; }

    void onCreationComplete() override;
    void onShow() override {}
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;

    // Times the offer can still be exchanged: its limit less the times done, never below 0.
    static uint32_t timesLeft(const Table_towerNewExchange& offer);
    // One offer row at its table position; a position past the table leaves the row as is.
    void setCellData(UI_towernew_exchangecell* cell, unsigned int row);
    // The exchange button of a row: the currency, then the limit, then the question.
    void onClickExchange(nak2000::NAK_UISprite* button);
    // The confirm box's OK: the exchange of the offer asked about.
    void onConfirmFuwenExchange();

    UI_newtower_exchange* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTable() const { return table_; }
    uint32_t getChosenExchangeId() const { return chosenExchangeId_; }

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    UI_newtower_exchange* layout_ = nullptr;   // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;  // in "mc_touch"
    uint32_t chosenExchangeId_ = 0;            // the offer's key while the box asks
};
