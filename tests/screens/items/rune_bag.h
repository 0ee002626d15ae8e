// The rune cases' bag, set directly (the world's own bags are counted by other screens' tests):
// the world's rune rows (tests/world/world.d/items/runes.json) 7001 "Rune of Oak" (quality 2,
// columns 6 and 7 120 and 50), 7002 "Rune of Wind" (quality 3, only columns 8 and 9, 15 and
// 25), 7003 "Rune of Storm" (quality 4, 300, 200, 30, 10), 7004 "Rune of Sand" (quality 1, 40),
// 30098 "Rune Dust" (quality 4) and 30099 "Rune Ember" (quality 5); the heroes 7050 (1101
// "Archer") wearing 7102 in slot 1 and 7103 in slot 2, and 5002 (9991 "Ember") wearing 7101.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "layouts/UI_fuwenselect_cell.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "proto/message.pb.h"
#include "screens/common/cardgrid.h"
#include "support/cardbags.h"

namespace runetest {

struct Rune {
    uint64_t id;
    uint32_t baseId;
    uint32_t star;
    uint64_t exp;
    uint64_t heroId;  // the wearer, 0 none
};

inline const std::vector<Rune> kRunes = {
    {7101, 7001, 0, 5, 5002}, {7102, 7002, 5, 40, 7050}, {7103, 7003, 7, 0, 7050},
    {7104, 7004, 0, 0, 0},    {7105, 30098, 0, 0, 0},    {7106, 30099, 0, 0, 0},
    {7107, 7003, 2, 30, 0},   {7108, 7001, 0, 0, 0},
};

constexpr uint64_t kArcher = 7050;
constexpr uint64_t kEmber = 5002;

// The bag: the two heroes and the given runes (all eight when none are given); the Archer is
// the hero selected on the hero screen.
inline void fillRuneBag(const std::vector<Rune>& runes = kRunes) {
    MainCharacter* player = MainCharacter::getInstance();
    player->bagcards().clear();
    player->prop_bag().clear();
    msg::heroinfo archer;
    archer.set_qwthisid(kArcher);
    archer.set_dwbaseid(1101);
    archer.set_level(30);
    msg::heroinfo ember;
    ember.set_qwthisid(kEmber);
    ember.set_dwbaseid(9991);
    for (const Rune& rune : runes) {
        msg::iteminfo prop;
        prop.set_type(110);
        prop.set_qwthisid(rune.id);
        prop.set_dwbaseid(rune.baseId);
        prop.set_num(1);
        prop.set_star(rune.star);
        prop.set_exp(rune.exp);
        prop.set_heroid(rune.heroId);
        player->add_prop(prop);
        msg::heroinfo* wearer = rune.heroId == kArcher  ? &archer
                                : rune.heroId == kEmber ? &ember
                                                        : nullptr;
        if (!wearer) continue;
        msg::Fuwen* worn = wearer->add_fuwen();
        worn->set_thisid(rune.id);
        worn->set_pos(rune.id == 7102 ? 1 : rune.id == 7103 ? 2 : 0);
        worn->set_baseid(rune.baseId);
    }
    player->add_card(archer);
    player->add_card(ember);
    player->set_select_hero_thisid(kArcher);
}

// A request's bytes as lower-case hex, as the layout scripts print them.
using screenstest::hex;

// The rune grid's rows on screen, by row: the rune cells of each.
inline std::map<unsigned int, std::vector<UI_fuwenselect_cell*>> gridCells(
    nak2000::NAK_TableView* table) {
    std::map<unsigned int, std::vector<UI_fuwenselect_cell*>> rows;
    for (engine::Node* child : table->getContainer()->getChildren())
        if (auto* cell = dynamic_cast<nak2000::NAK_TableViewCell*>(child))
            for (unsigned int k = 0; k < 4; ++k)
                rows[cell->getIndex()].push_back(
                    dynamic_cast<UI_fuwenselect_cell*>(CardGridComponent::slotOf(cell, k)));
    return rows;
}
// Per row on screen the rune ids shown, 0 for a hidden slot.
inline std::vector<std::vector<uint64_t>> gridRows(nak2000::NAK_TableView* table) {
    std::vector<std::vector<uint64_t>> rows;
    for (const auto& [index, cells] : gridCells(table)) {
        std::vector<uint64_t> ids;
        for (UI_fuwenselect_cell* card : cells)
            ids.push_back(card && card->isVisible() ? card->getHero_info_0()->getUIUInt64Data()
                                                    : 0);
        rows.push_back(ids);
    }
    return rows;
}
// The shown cell of the rune, or null.
inline UI_fuwenselect_cell* gridCell(nak2000::NAK_TableView* table, uint64_t id) {
    for (const auto& [index, cells] : gridCells(table))
        for (UI_fuwenselect_cell* card : cells)
            if (card && card->isVisible() && card->getHero_info_0()->getUIUInt64Data() == id)
                return card;
    return nullptr;
}

inline void emptyRuneBag() {
    MainCharacter* player = MainCharacter::getInstance();
    player->bagcards().clear();
    player->prop_bag().clear();
    player->set_select_hero_thisid(0);
}

}  // namespace runetest
