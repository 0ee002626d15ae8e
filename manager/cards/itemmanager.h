// The item rules: an item's table row, an equipment's attack and defence at a level, how far
// fed experience raises an equipment's level, whether equipment can be composed and whether
// the player owns or could compose what a slot needs, and how many items an amount of pieces
// takes. Holds no data. Game thread only.
#pragma once

#include <cstdint>
#include <set>

#include "proto/message.pb.h"
#include "qar/base/singleton.h"

class Table_item;
class Table_equipmix;

class ItemManager : public Qar::Singleton<ItemManager> {
public:
    ItemManager() = default;
    ~ItemManager() override = default;

    const Table_item* getbase(uint32_t baseId) const;
    uint32_t getAttByBaseid(uint32_t baseId, uint32_t level) const;
    uint32_t getDefByBaseid(uint32_t baseId, uint32_t level) const;
    uint32_t getAttByThisid(uint64_t itemId) const;
    uint32_t getDefByThisid(uint64_t itemId) const;
    uint32_t getLevelUpNum(const msg::iteminfo& item, uint64_t addExp) const;
    bool canMixEquip(uint32_t baseId) const;
    const Table_equipmix* getequipmix(uint32_t baseId) const;
    // Whether the player owns `count` unworn items of the base id or could compose the rest
    // from what the player owns. A compose table that leads back to an item already being
    // composed answers false for that path.
    bool canGetThisEquip(uint32_t baseId, uint32_t count) const;
    bool isWearEquipByIndex(const msg::heroinfo& hero, uint32_t baseId, uint32_t slot) const;
    bool isHeroHaveCanWearEquip(const msg::heroinfo& hero) const;
    uint32_t getItemProduce(uint32_t baseId) const;
    uint32_t getNeedNumByBaseID(uint32_t baseId, uint32_t amount) const;
    // Which item is a hero's weapon or armour is not defined: an empty record.
    msg::iteminfo getHeroWeapon(const msg::heroinfo& hero) const;
    msg::iteminfo getHeroArmor(const msg::heroinfo& hero) const;
    msg::iteminfo getHeroWeapon(uint64_t heroId) const;
    msg::iteminfo getHeroArmor(uint64_t heroId) const;

private:
    bool canGetThisEquip(uint32_t baseId, uint32_t count, std::set<uint32_t>& composing) const;
};
