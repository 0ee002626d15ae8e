/*
 * Answers questions about equipment from the item, upgrade and compose tables and the player's
 * bag, without changing any of them. Attack and defence scale an item column by a factor for the
 * level; the variants that take an owned item's id first read its base id and level.
 * isHeroHaveCanWearEquip asks canGetThisEquip about slots that lack their listed item, and that
 * method follows compose recipes recursively until the bag covers the materials or something
 * cannot be had.
 */
#include "manager/cards/itemmanager.h"

#include <cmath>

#include "config/celltext.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "manager/cards/upgradelevel.h"
#include "manager/player/maincharacter.h"

using tablecell::CellText;

namespace {

// Truncation of a non-negative single-precision value to an unsigned 32-bit number; a
// negative or non-finite value reads 0 (the table values are not negative).
uint32_t cut(float value) {
    // The negated test also catches NaN, for which value > 0 is false.
    if (!(value > 0.0f)) return 0;
    // Converting a float of 2^32 or more to uint32_t is undefined behaviour. The bound is 2^32
    // because a float cannot hold UINT32_MAX exactly.
    if (value >= 4294967296.0f) return UINT32_MAX;
    return static_cast<uint32_t>(value);
}

// Equipment value: factor × (value ÷ 1000) × (equipFactor ÷ 1000) in single precision.
uint32_t equipValue(int factor, int value, int equipFactor) {
    // Factor 200, value 1500 and equipFactor 2000 give 200 × 1.5 × 2 = 600. Another order of
    // operations or double precision can round differently and shift the truncated result.
    const float product = static_cast<float>(factor) * (static_cast<float>(value) / 1000.0f) *
                          (static_cast<float>(equipFactor) / 1000.0f);
    return cut(product);
}

}  // namespace

const Table_item* ItemManager::getbase(uint32_t baseId) const {
    if (baseId == 0) return nullptr;
    return Table_Manager::getInstance()->getTable_item(static_cast<int>(baseId));
}

uint32_t ItemManager::getAttByBaseid(uint32_t baseId, uint32_t level) const {
    const Table_item* item = getbase(baseId);
    if (item == nullptr) return 0;
    const Table_equipment_upgrateExp* row =
        Table_Manager::getInstance()->getTable_equipment_upgrateExp(static_cast<int>(level));
    // A level without a row counts as factor 0, so the result is 0, as for an unknown item.
    return equipValue(row == nullptr ? 0 : row->attackFactor, item->useValue, item->equipFactor);
}

uint32_t ItemManager::getDefByBaseid(uint32_t baseId, uint32_t level) const {
    const Table_item* item = getbase(baseId);
    if (item == nullptr) return 0;
    const Table_equipment_upgrateExp* row =
        Table_Manager::getInstance()->getTable_equipment_upgrateExp(static_cast<int>(level));
    return equipValue(row == nullptr ? 0 : row->defenceFactor, item->defenceValue,
                      item->equipFactor);
}

uint32_t ItemManager::getAttByThisid(uint64_t itemId) const {
    const msg::iteminfo& item = MainCharacter::getInstance()->get_item(itemId);
    // A record with base id 0 or level 0 gives 0 before any table is read.
    if (item.dwbaseid() == 0 || item.level() == 0) return 0;
    return getAttByBaseid(item.dwbaseid(), item.level());
}

uint32_t ItemManager::getDefByThisid(uint64_t itemId) const {
    const msg::iteminfo& item = MainCharacter::getInstance()->get_item(itemId);
    if (item.dwbaseid() == 0 || item.level() == 0) return 0;
    return getDefByBaseid(item.dwbaseid(), item.level());
}

uint32_t ItemManager::getLevelUpNum(const msg::iteminfo& item, uint64_t addExp) const {
    const Table_Manager* tables = Table_Manager::getInstance();
    // The 64-bit addExp makes the sum 64-bit as well. The item is only read, so this works as a
    // preview.
    return upgradelevel::afterExperience(item.level(), item.exp() + addExp, [tables](int level) {
        return tables->getTable_equipment_upgrateExp(level);
    });
}

const Table_equipmix* ItemManager::getequipmix(uint32_t baseId) const {
    for (const Table_equipmix* row : Table_Manager::getInstance()->getTable_equipmixList()) {
        // The first row that makes the item wins; later recipes for it are not considered.
        if (static_cast<uint32_t>(row->resultItemId) == baseId) return row;
    }
    return nullptr;
}

bool ItemManager::canMixEquip(uint32_t baseId) const {
    return getequipmix(baseId) != nullptr;
}

bool ItemManager::canGetThisEquip(uint32_t baseId, uint32_t count) const {
    std::set<uint32_t> composing;
    return canGetThisEquip(baseId, count, composing);
}

bool ItemManager::canGetThisEquip(uint32_t baseId, uint32_t count,
                                  std::set<uint32_t>& composing) const {
    MainCharacter* player = MainCharacter::getInstance();
    const uint32_t owned = player->get_item_num(baseId);
    // The second test matters for a count of 0: an item the player has none of then still depends
    // on its recipe.
    if (owned >= count && owned != 0) return true;
    const Table_equipmix* mix = getequipmix(baseId);
    if (mix == nullptr) return false;
    // A recipe that needs, at any depth, the item it makes can never be completed.
    if (!composing.insert(baseId).second) {
        engine::log("ItemManager::canGetThisEquip: the compose table of %u leads back to it",
                    baseId);
        return false;
    }
    // Only the shortfall is composed. With 3 wanted and 1 owned, missing is 2, and a material
    // entry of 3_101_2 then needs 4 of item 101.
    const uint64_t missing = count > owned ? count - owned : 0;
    const auto entries = CellText::split(mix->materials, ":");
    bool met = !entries.empty();
    for (size_t i = 0; met && i < entries.size(); ++i) {
        const std::vector<int> parts = CellText::splitInts(entries[i], "_");
        if (parts.size() != 3) {
            met = false;
            break;
        }
        const uint32_t id = static_cast<uint32_t>(parts[1]);
        // Both factors are below 2^32, so the 64-bit product cannot overflow.
        const uint64_t need = missing * static_cast<uint64_t>(static_cast<uint32_t>(parts[2]));
        if (parts[0] == 3) {
            if (player->get_item_num(id) >= need) continue;
            // Passes the full need, since the nested call subtracts the owned amount itself. The
            // range test comes first because the cast would cut a larger need down to a small one.
            met = need <= UINT32_MAX && canGetThisEquip(id, static_cast<uint32_t>(need), composing);
        } else if (parts[0] == 2) {
            // Props are not composed: the bag must hold the whole amount.
            met = player->get_prop_num(id) >= need;
        } else if (i == 0) {
            met = false;
        }
    }
    // The set holds just the chain being composed. Left in, this item would look like a loop when
    // a sibling material needs it too.
    composing.erase(baseId);
    return met;
}

bool ItemManager::isWearEquipByIndex(const msg::heroinfo& hero, uint32_t baseId,
                                     uint32_t slot) const {
    for (const msg::Equip& equip : hero.equip()) {
        // The equip record's level is matched against the slot number, so the right item in
        // another slot does not count.
        if (equip.baseid() == baseId && equip.level() == slot) return true;
    }
    return false;
}

bool ItemManager::isHeroHaveCanWearEquip(const msg::heroinfo& hero) const {
    const Table_heroInfo* row =
        Table_Manager::getInstance()->getTable_heroInfo(static_cast<int>(hero.dwbaseid()));
    if (row == nullptr) return false;
    const std::vector<int> ids = CellText::splitInts(row->equipIds, ":");
    if (ids.size() != 6) return false;
    for (uint32_t slot = 1; slot <= 6; ++slot) {
        // Slots count from 1 and the list from 0: slot 6 reads ids[5].
        const uint32_t id = static_cast<uint32_t>(ids[slot - 1]);
        if (!isWearEquipByIndex(hero, id, slot) && canGetThisEquip(id, 1)) return true;
    }
    return false;
}

uint32_t ItemManager::getItemProduce(uint32_t baseId) const {
    const Table_item* row = getbase(baseId);
    return row == nullptr ? 0 : static_cast<uint32_t>(row->useValue);
}

uint32_t ItemManager::getNeedNumByBaseID(uint32_t baseId, uint32_t amount) const {
    if (baseId == 0 || amount == 0) return 0;
    const uint32_t produce = getItemProduce(baseId);
    // Guards the division below. An amount of 250 at 100 per item gives 2.5, rounded up to 3.
    if (produce == 0) return 0;
    return static_cast<uint32_t>(
        std::ceil(static_cast<float>(amount) / static_cast<float>(produce)));
}

msg::iteminfo ItemManager::getHeroWeapon(const msg::heroinfo&) const {
    return msg::iteminfo();
}
msg::iteminfo ItemManager::getHeroArmor(const msg::heroinfo&) const {
    return msg::iteminfo();
}
msg::iteminfo ItemManager::getHeroWeapon(uint64_t heroId) const {
    return getHeroWeapon(MainCharacter::getInstance()->get_card(heroId));
}
msg::iteminfo ItemManager::getHeroArmor(uint64_t heroId) const {
    return getHeroArmor(MainCharacter::getInstance()->get_card(heroId));
}
