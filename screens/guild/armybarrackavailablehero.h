// The guild's defence candidates "ui_army_barracks_available_hero": the heroes the members
// have offered for the guild's defence, one row each (the hero, its stars, soul and level,
// its owner, a mark while it stands in the line-up), with the candidate count against the
// guild's member limit and the player's own candidates against the configured maximum. An
// officer touches a row to put that hero into the line-up, take it out or move it to the
// target slot the barracks' add button gave (unsigned 32-bit value 1 to 6; none: the first
// free slot); the whole line-up is sent after the player's OK. Removed by its close button.
// Game thread only.
#pragma once

#include <cstdint>

#include "screens/common/tablelistcomponent.h"

class UI_army_myhero;

class ArmyBarrackAvailableHero : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_army_barracks_available_hero";
    static constexpr float kRowWidth = 571;
    static constexpr float kRowHeight = 123;

    ArmyBarrackAvailableHero() = default;
    ~ArmyBarrackAvailableHero() override;
    const char* getClassName() const override { return "ArmyBarrackAvailableHero"; }

    void onCreationComplete() override;
    void onShow() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;
    // An officer's touch on a row asks what the row's hero is to do; others get a toast.
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell,
                          engine::Touch* touch, engine::Event* event) override;

    // The rows again, then the counters and the player's own candidates' names.
    void refreshView();
    // The question's OK: the line-up changed for the touched hero and sent whole.
    void onConfirmChooseFightHero();
    // The question the touch on the hero asks (see the .cpp for the three cases), after
    // keeping the hero and its slot in the line-up.
    void askAbout(uint64_t heroId);

    int getTargetSlot() const { return targetSlot_; }
    uint64_t getTouchedHero() const { return touchedHero_; }
    int getTouchedHeroSlot() const { return touchedSlot_; }
    UI_army_myhero* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTableView() const { return table_; }

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    UI_army_myhero* layout_ = nullptr;  // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;
    int targetSlot_ = -1;  // 0 to 5; -1 for none
    uint64_t touchedHero_ = 0;
    int touchedSlot_ = -1;  // the touched hero's slot in the line-up; -1 when it stands in none
};
