// The camp member list "ui_pvpAllianceCheck": the members the gateway lists for one camp
// (PVPUserManager::getCampInfoList, the member count warCampUserValue), two to a table row.
// Shown by the camp-war screen with the camp as the block's integer before the member reply
// arrives; the reply updates it by name. The rows stay hidden from each showing until half a
// second after each update. Game thread only.
#pragma once

#include "screens/common/tablelistcomponent.h"

class UI_pvpalliance_check;
class UI_pvpalliance_checkcell;

namespace nak2000 {
class NAK_TableView;
}

class PVPAllIanceCheckComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_pvpAllianceCheck";
    static constexpr float kRowWidth = 240;
    static constexpr float kFirstRowHeight = 133;
    static constexpr float kRowHeight = 113;
    static constexpr float kFirstCellX = 10;
    static constexpr float kSecondCellX = 250;
    static constexpr float kShowDelay = 0.5f;
    static constexpr int kOrinCount = 543;   // the count of camp 1's members
    static constexpr int kTelmuCount = 544;  // the count of another camp's members
    static constexpr int kOrin = 1;

    PVPAllIanceCheckComponent() = default;
    ~PVPAllIanceCheckComponent() override;
    const char* getClassName() const override { return "PVPAllIanceCheckComponent"; }

    // The layout and, once, the table in "mc_touch".
    void onCreationComplete() override;
    // The rows hidden until the next update's delay ends.
    void onShow() override;
    void onHide() override {}
    // With a block: the member count (reminder 543 or 544) and the table reloaded; always the
    // rows shown again half a second later.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // (n + 1) / 2 rows for n members.
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;
    // One member cell: the name, "等级%d" with the member's value; the member's icon is hidden
    // (the record holds no hero). A member index past the list hides the cell.
    void setCellData(UI_pvpalliance_checkcell* cell, int index);
    void delayShowTableViewContainer(float);

    UI_pvpalliance_check* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTableView() const { return table_; }

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    void showContainer(bool visible);

    UI_pvpalliance_check* layout_ = nullptr;   // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;  // child of "mc_touch"
};
