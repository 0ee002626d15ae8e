// The sweep result list "ui_fuwen_sao": one row per sweep of the last sweep answer (10203),
// numbered from 1, with that sweep's gold and experience and up to four reward icons centred
// in the row. "btn_saodang_goon" sweeps the same level once more (the list stays and the
// answer reloads it), "btn_saodang_back" goes back to the equipment screen while the player
// farms an equipment piece, "btn_close" closes it. The dungeon handler shows it on every
// sweep answer. Kept between showings. Game thread only.
#pragma once

#include "screens/common/tablelistcomponent.h"

class UI_fuben_sao;
class UI_fubensao_cell;

namespace nak2000 {
class NAK_TableView;
}

class FubenSaoRewardComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_fuwen_sao";
    static constexpr int kIconSlots = 4;
    static constexpr int kIconWidth = 91;
    static constexpr int kIconGap = 9;
    static constexpr float kRowWidth = 483;
    static constexpr float kFirstRowHeight = 165;
    static constexpr float kRowHeight = 155;

    FubenSaoRewardComponent() = default;
    ~FubenSaoRewardComponent() override;
    const char* getClassName() const override { return "FubenSaoRewardComponent"; }

    void initUI() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;

    // One row: its number, gold and experience, its icons centred.
    void setCellData(UI_fubensao_cell* row, unsigned int idx);
    void setRewardIcon(UI_fubensao_cell* row, unsigned int idx);
    // The icons the sweep shows: its entries and the extra items, at most four.
    int getRewardIconNum(unsigned int idx) const;
    // "mc_item" placed so that n icons of 91 points with 9-point gaps are centred in the row.
    static void adjustPositionByNum(UI_fubensao_cell* row, int count);
    static float itemsX(int count);
    // "btn_saodang_back" shown exactly while the player farms an equipment piece.
    void setBackBtnstate();

    UI_fuben_sao* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTable() const { return table_; }

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    UI_fuben_sao* layout_ = nullptr;           // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;  // in "mc_touch"
};
