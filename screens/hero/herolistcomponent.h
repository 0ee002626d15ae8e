// The hero compendium "ui_heroList": every hero of the game by quality group (the herolist
// table, one group a row in file order), a header row per group and four heroes to a row,
// each marked when the player has ever obtained it (OthersManager's got list, which the
// record request's reply fills). A hero opens its star detail "ui_heroStarDetail". The row
// layout is computed once when the screen is made; every refresh reloads the rows and, from
// the program's third refresh on, keeps the scroll position. Kept by the screen manager
// between showings. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "screens/common/dragguard.h"
#include "screens/common/tablelistcomponent.h"

class UI_herolist_list;
namespace nak2000 {
class NAK_TableView;
}

class HeroListComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_heroList";
    static constexpr int kHeroesPerRow = 4;
    static constexpr float kHeaderHeight = 70;
    static constexpr float kHeroRowHeight = 160;
    static constexpr float kRowWidth = 628;
    static constexpr float kHeaderX = 20;
    static constexpr float kHeroRowX = 35;

    HeroListComponent() = default;
    ~HeroListComponent() override;
    const char* getClassName() const override { return "HeroListComponent"; }

    // The layout, the table view once, then the row layout.
    void onCreationComplete() override;
    // The header indexes, the groups' hero counts and the number of rows, from the table.
    void initNum();

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;

    bool isSpecialIndex(unsigned int idx) const;
    // 1 for the first header row, k + 1 for the k-th (from 0); -1 for a hero row.
    int convertSpecialIndexToQuality(unsigned int idx) const;
    // The group key of a hero row (the number of header rows above it) and the position of
    // its first hero in the group.
    struct HeroRowPlace {
        int group = 0;
        int first = 0;
    };
    HeroRowPlace convertIndex(unsigned int idx) const;
    void setCellDataForTip(engine::Node* row, unsigned int idx);
    void setCellDataForHero(engine::Node* row, unsigned int idx);
    // Whether the got list holds the union id (column 4) of the hero's row, 0 without a row.
    bool isGotHero(uint32_t baseId) const;

    // Reloads the rows; from the program's third refresh on the scroll position stays.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    UI_herolist_list* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTable() const { return table_; }
    const std::vector<unsigned int>& getHeaderIndexes() const { return headers_; }
    const std::vector<int>& getGroupCounts() const { return counts_; }
    unsigned int getTotalRows() const { return total_; }
    // The refreshes of every compendium of this run of the program.
    static int refreshCount() { return refreshes_; }
    static void resetRefreshCount() { refreshes_ = 0; }

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;
    bool rowFits(engine::Node* row, unsigned int idx) const override;

private:
    // The refreshes that reload without keeping the scroll position.
    static constexpr int kRefreshesFromTop = 2;
    static int refreshes_;

    UI_herolist_list* layout_ = nullptr;       // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;  // child of "mc_touch"
    std::vector<unsigned int> headers_;
    std::vector<int> counts_;
    unsigned int total_ = 0;
    DragGuard drag_;
};
