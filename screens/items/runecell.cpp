#include "screens/items/runecell.h"

#include <string>

#include "layouts/UI_fuwenselect_cell.h"
#include "manager/cards/cardbase.h"
#include "nak2000/nak_imagelabel.h"
#include "ui/uidatamanager.h"

namespace runecell {

bool fill(UI_fuwenselect_cell* cell, const PropCard* rune, bool selected) {
    if (!cell) return false;
    UI_fuwenselect_cell_hero_info_0* face = cell->getHero_info_0();
    if (!rune || !rune->itemInfo || !face) {
        cell->setVisible(false);
        return false;
    }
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

void hide(UI_fuwenselect_cell* cell) {
    if (cell) cell->setVisible(false);
}

}  // namespace runecell
