/*
 * Draws a rune into a card cell and gathers the bag's runes as views for a card list. A screen
 * collects its views with runesOfBag, then calls fill for a slot that has a rune and hide for one
 * that has none.
 */
#include "screens/items/runecell.h"

#include <string>

#include "layouts/UI_fuwenselect_cell.h"
#include "manager/cards/cardbase.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "screens/items/runestats.h"
#include "ui/uidatamanager.h"

namespace runecell {

bool fill(UI_fuwenselect_cell* cell, const PropCard* rune, bool selected) {
    if (!cell) return false;
    UI_fuwenselect_cell_hero_info_0* face = cell->getHero_info_0();
    if (!rune || !rune->itemInfo || !face) {
        cell->setVisible(false);
        return false;
    }
    // Undoes an earlier hide, since the same cell may be filled again with another rune.
    cell->setVisible(true);
    face->setUIUInt64Data(rune->info.qwthisid());
    UIDataManager::getInstance()->fillItemContainer(face, rune, rune->itemInfo, IMG_SIZE_MIDDLE);
    if (face->getMc_redpoint()) face->getMc_redpoint()->setVisible(false);
    if (face->getMc_lock()) face->getMc_lock()->setVisible(false);
    if (face->getMc_starbar()) face->getMc_starbar()->setVisible(false);
    if (face->getMc_starbar2() && face->getMc_starbar2()->getTxt_star())
        face->getMc_starbar2()->getTxt_star()->setString(std::to_string(rune->info.star()));
    if (face->getMc_select()) face->getMc_select()->setVisible(selected);
    return true;
}

std::vector<CardView> runesOfBag(const std::function<bool(const PropCard&)>& keep) {
    std::vector<CardView> views;
    for (auto& [id, prop] : MainCharacter::getInstance()->prop_bag()) {
        // The type is tested first, so `keep` is called with runes only.
        if (prop.info.type() != static_cast<uint32_t>(runestats::kRuneType) || !keep(prop))
            continue;
        CardView view;
        view.thisid = id;
        view.kind = 3;
        // The view keeps the address of the entry rather than a copy, so it must not be used after
        // that entry leaves the bag.
        view.card = &prop;
        views.push_back(view);
    }
    return views;
}

void hide(UI_fuwenselect_cell* cell) {
    if (cell) cell->setVisible(false);
}

}  // namespace runecell
