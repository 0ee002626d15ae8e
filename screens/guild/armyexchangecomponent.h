// The guild exchange "ui_gang_exchange " (the name ends in a blank, as every caller writes it):
// the guild's shop, one row per offer of the "gangExchange" table, each a hero or an item for
// the player's tribute points, its stock kept by the server and gated by the guild's level,
// the player's house level and VIP level. Every showing asks for the goods list; its reply
// and the exchange's reply refresh the table keeping its offset. A buy is asked through the
// confirm box's mode 31, whose own OK sends corps.ReqGetCorpsGood. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "screens/common/tablelistcomponent.h"

class UI_gang_exchange;
class UI_gang_exchangecell;
class Table_gangExchange;

class ArmyExchangeComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_gang_exchange ";
    static constexpr float kCellWidth = 571;
    static constexpr float kFirstCellHeight = 205;
    static constexpr float kCellHeight = 185;
    static constexpr float kRowX = 10;
    static constexpr int kBuyMode = 31;
    // The buy question is formatted into a buffer of this size.
    static constexpr size_t kQuestionBuffer = 60;
    // An offer's state: on sale, or refused for the guild level, the house level, the stock
    // or the VIP level.
    enum Status : uint64_t {
        kOnSale = 1,
        kGuildLevelLow = 2,
        kHouseLevelLow = 3,
        kSoldOut = 4,
        kVipLevelLow = 5,
    };
    struct Availability {
        Status status;
        std::string text;
    };

    ArmyExchangeComponent() = default;
    ~ArmyExchangeComponent() override;
    const char* getClassName() const override { return "ArmyExchangeComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;

    // The state of the offer with the stock left, the gates tested in the order guild level,
    // house level, VIP level, then the stock.
    static Availability getAvailableDetail(const Table_gangExchange& offer, uint32_t stock);
    // One offer row: the row at that position of the table and of the server's goods list;
    // a row outside either is hidden and forgets the offer it showed.
    void setCellData(UI_gang_exchangecell* cell, unsigned int row);
    // The buy button of a row cell.
    void onClickExchange(UI_gang_exchangecell* cell);

    UI_gang_exchange* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTable() const { return table_; }

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    UI_gang_exchange* layout_ = nullptr;       // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;  // in "mc_touch"
};
