// The card cell of every card chooser (hero select, the guild barracks, the card option
// screen, the super stone screen): the select-cell layout with its marks. "mc_select" shows
// while the card is in the chooser's selection, "mc_lock" while it may not be chosen,
// "mc_equipstate" with its label "txt_equipstate" carries a one-line status (hidden when
// empty); "mc_redpoint" is hidden when the cell is made and no chooser shows it. The hero
// and item choosers keep the card's 64-bit id in the cell's user data and name a filled cell
// "hero_cell_" + its table row. "hero_info_0" is the card face and the touch target; its
// parent is the cell. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/color.h"
#include "layouts/UI_select_cell.h"

class SelectCell : public UI_select_cell {
public:
    // A new cell, built from the layout file, named "SelectCell_" + the process-wide count of
    // cells made (the first is 1), autoreleased, its red point hidden.
    static SelectCell* create();
    const char* getClassName() const override { return "SelectCell"; }

    // The name of a filled cell in table row `row`: "hero_cell_" + row.
    static std::string rowName(unsigned int row) { return "hero_cell_" + std::to_string(row); }
    // The cell that holds the touched card face ("hero_info_0"), or null when the widget's
    // parent is no SelectCell.
    static SelectCell* ofTouched(nak2000::NAK_UISprite* touched);

    // --- The marks; each does nothing when the layout lacks the mark ---
    void showSelected(bool selected);
    void showLocked(bool locked);
    // The status text in that colour; an empty text hides "mc_equipstate".
    void showStatus(const std::string& text, const engine::Color3B& colour);

    static uint32_t createdCount() { return created_; }

private:
    static uint32_t created_;
};
