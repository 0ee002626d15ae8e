// The guild bank's deposit list "ui_armybank_draw": one row per deposit of the player, as
// the server lists it: the amount, the contribution, the money returned, and either the
// count-down to the free withdrawal with the diamond price of taking it out now (asked through
// the confirm box's mode 44) or, once free, the withdrawal button and the count-down to the
// automatic payout. Every showing asks for the list, whose reply refreshes it. Game thread
// only.
#pragma once

#include <cstdint>

#include "screens/common/tablelistcomponent.h"

class UI_gang_deposit;
class UI_gang_deposit_cell;

class ArmyBankDrawComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_armybank_draw";
    static constexpr float kCellWidth = 607;
    static constexpr float kCellHeight = 179;
    static constexpr int kForceDrawMode = 44;
    static constexpr int kForceDrawQuestion = 644;

    ArmyBankDrawComponent() = default;
    ~ArmyBankDrawComponent() override;
    const char* getClassName() const override { return "ArmyBankDrawComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;

    // One deposit row; an empty entry (deposit id 0) leaves the row blank.
    void setCellData(UI_gang_deposit_cell* cell, unsigned int row);
    // The confirm box's OK of an early withdrawal: the deposit asked about.
    void onConfirmForceDraw();

    UI_gang_deposit* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTable() const { return table_; }
    uint32_t getSelectedRow() const { return selectedRow_; }

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    UI_gang_deposit* layout_ = nullptr;        // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;  // in "mc_touch"
    uint32_t selectedRow_ = 0;
    uint64_t selectedDeposit_ = 0;  // the deposit id of the selected row when asked
};
