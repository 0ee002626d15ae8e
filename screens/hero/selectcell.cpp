/*
 * Builds the choosers' card cell and switches its marks. The mark methods fetch the card face anew
 * and test each node before using it.
 */
#include "screens/hero/selectcell.h"

#include "nak2000/widgets/nak_label.h"
#include "screens/common/rowkey.h"

uint32_t SelectCell::created_ = 0;

SelectCell* SelectCell::create() {
    auto* cell = new SelectCell();
    ++created_;
    cell->setUIName("SelectCell_" + std::to_string(created_));
    cell->createUI();
    // The caller gets no reference of its own, so it must add or retain the cell to keep it.
    cell->autorelease();
    if (UI_select_cell_hero_info_0* face = cell->getHero_info_0()) {
        if (face->getMc_redpoint()) face->getMc_redpoint()->setVisible(false);
    }
    return cell;
}

SelectCell* SelectCell::ofTouched(nak2000::NAK_UISprite* touched) {
    // A null row passes through the cast as null.
    return dynamic_cast<SelectCell*>(rowkey::rowOf(touched));
}

void SelectCell::showSelected(bool selected) {
    UI_select_cell_hero_info_0* face = getHero_info_0();
    if (face && face->getMc_select()) face->getMc_select()->setVisible(selected);
}

void SelectCell::showLocked(bool locked) {
    UI_select_cell_hero_info_0* face = getHero_info_0();
    if (face && face->getMc_lock()) face->getMc_lock()->setVisible(locked);
}

void SelectCell::showStatus(const std::string& text, const engine::Color3B& colour) {
    UI_select_cell_hero_info_0* face = getHero_info_0();
    UI_select_cell_mc_equipstate* state = face ? face->getMc_equipstate() : nullptr;
    if (!state) return;
    state->setVisible(!text.empty());
    // With an empty text the label is not touched; it keeps its old text and colour while hidden.
    if (text.empty()) return;
    if (nak2000::NAK_Label* label = state->getTxt_equipstate()) {
        label->setString(text);
        label->setColor(colour);
    }
}
