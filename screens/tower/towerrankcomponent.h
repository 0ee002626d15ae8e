// The old tower's ranking "ui_tower_rank": one row per ranked player (place, name, the floor
// and the wave of the best score, which packs the floor's level id × 1000 + the wave) and the
// player's own line, from FubenManager's ranking record, which the ranking reply (10139)
// replaces and refreshes this screen by name. The screen is the data source and delegate of
// its table itself. "btn_back" returns to "ui_tower". Game thread only.
#pragma once

#include <string>

#include "engine/ui/tableviewdatasource.h"
#include "engine/ui/tableviewdelegate.h"
#include "ui/uicompoment.h"

class UI_tower_rank;
class UI_tower_rankcell;

namespace msg {
class pve_rank_node;
}
namespace nak2000 {
class NAK_TableView;
}

class TowerRankComponent : public UICompoment,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
public:
    static constexpr const char* kScreenName = "ui_tower_rank";
    static constexpr const char* kTowerScreen = "ui_tower";
    static constexpr int kRowTag = 100;
    static constexpr float kRowHeight = 143;
    static constexpr float kRowY = 71;
    static constexpr float kTableShortening = 20;
    static constexpr int kTableZOrder = 500;
    static constexpr int kPlaceReminder = 259;
    static constexpr int kScoreReminder = 569;
    static constexpr int kUnrankedReminder = 570;
    static constexpr int kOwnPlaceReminder = 571;
    static constexpr int kVisitReminder = 43;
    static constexpr int kLastShownPlace = 1000;
    static constexpr size_t kOwnLineBuffer = 100;

    TowerRankComponent() = default;
    ~TowerRankComponent() override;
    const char* getClassName() const override { return "TowerRankComponent"; }

    void onCreationComplete() override;
    // The own line, then the rows again.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void setSelfRankData();
    void setCellData(UI_tower_rankcell* row, const msg::pve_rank_node& node, unsigned index);
    // A ranked player's row: the visit is not offered here (reminder 43).
    void visitPlayer(UI_tower_rankcell* row);

    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;
    engine::Size cellSizeForTable(engine::TableView* table);
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    // The cell's row (made anew when the cell holds none or another kind under the row tag),
    // filled for the index when it names a ranked player.
    void prepareCell(engine::TableViewCell* cell, unsigned int idx);
    void tableCellTouched(engine::TableView*, engine::TableViewCell*, engine::Touch*,
                          engine::Event*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The place as the lines show it: above 1000 "1000+".
    static std::string placeText(int place);
    // The name of the floor a score names (empty when the level has no row) and its wave.
    static std::string floorName(unsigned score);
    static unsigned waveOf(unsigned score) { return score % 1000; }

    UI_tower_rank* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTable() const { return table_; }

private:
    UI_tower_rank* layout_ = nullptr;          // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;  // child of "mc_touch"
};
