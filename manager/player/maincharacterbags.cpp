// MainCharacter's three bags: filling and emptying them from the replies, the counts and
// queries the screens ask, the requests that act on cards, and the equipment moves.
#include <algorithm>

#include "config/celltext.h"
#include "config/configrecords.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "manager/cards/heromanager.h"
#include "manager/cards/itemmanager.h"
#include "manager/cards/propertymanager.h"
#include "manager/cards/upgradelevel.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/features/guidemanager.h"
#include "manager/player/alerthooks.h"
#include "manager/player/basedatamanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/player/shellhooks.h"
#include "net/layouts.h"
#include "net/uihooks.h"
#include "platform/mobclickcpp.h"

using tablecell::CellText;

namespace {

// The table type that get_fuwen_num matches among the props; a prop card without a table row never
// matches it.
constexpr int kRuneType = 110;

bool contains(const std::vector<uint64_t>& ids, uint64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A card upgrade (10070 a hero, 10102 an item): the card and the cards it takes up.
template <class Upgrade>
void sendCardList(uint64_t cardId, const std::vector<uint64_t>& ids) {
    // The request types passed in need set_card and set_materials that can be chained, since the
    // built request goes straight to send. Neither the ids nor the bags are checked here;
    // levelup_card and send_item_levelup reject a zero card id before calling.
    GatewaySender::send(Upgrade().set_card(cardId).set_materials(ids));
}

// Removes every equipment entry of the hero that `drop` selects; answers how many went.
template <class Drop>
int dropEquip(msg::heroinfo& hero, Drop drop) {
    // The hero is changed in place, so the caller decides whether that is the record in the bag or
    // a copy it stores afterwards.
    auto* equip = hero.mutable_equip();
    const int before = equip->size();
    // Runs from the last entry to the first: a deletion shifts only entries already tested, so
    // none is skipped. The predicate sees each entry exactly once, which lets set_item_to_hero
    // collect ids inside it.
    for (int i = equip->size() - 1; i >= 0; --i) {
        if (drop(equip->Get(i))) equip->DeleteSubrange(i, 1);
    }
    return before - equip->size();
}

}  // namespace

// --- bag access ---

bool MainCharacter::isHeroBagFull() const {
    // Full starts at equality: with a limit of 100, 99 heroes leave room and 100 do not. Both
    // sides are compared as signed 64-bit numbers, so the unsigned bag size causes no conversion
    // surprise.
    const int64_t size = config::globalset().maxPackSize.asInt64();
    return static_cast<int64_t>(heroBag_.size()) >= size;
}

// A hit is a reference into the bag, so writing to it changes the stored card, and it dies when
// the card is erased. Misses share one static record whose id is set back to 0 each time; test
// qwthisid before relying on the result, and do not write to it.
msg::heroinfo& MainCharacter::get_card(uint64_t id) {
    static msg::heroinfo blank;
    auto it = heroBag_.find(id);
    if (it != heroBag_.end()) return it->second.info;
    blank.set_qwthisid(0);
    return blank;
}

// Works as get_card does, with a blank record of its own. A miss in get_item therefore leaves a
// reference from get_card or get_prop untouched.
msg::iteminfo& MainCharacter::get_item(uint64_t id) {
    static msg::iteminfo blank;
    auto it = itemBag_.find(id);
    if (it != itemBag_.end()) return it->second.info;
    blank.set_qwthisid(0);
    return blank;
}

msg::iteminfo& MainCharacter::get_prop(uint64_t id) {
    static msg::iteminfo blank;
    auto it = propBag_.find(id);
    if (it != propBag_.end()) return it->second.info;
    blank.set_qwthisid(0);
    return blank;
}

// The pointer leads into the map. Adding other cards leaves it valid, but remove_card for this id
// or a refill through set_bagcards ends its life, so do not keep it across replies.
HeroCard* MainCharacter::get_cardData(uint64_t id) {
    auto it = heroBag_.find(id);
    return it == heroBag_.end() ? nullptr : &it->second;
}

ItemCard* MainCharacter::get_itemData(uint64_t id) {
    auto it = itemBag_.find(id);
    return it == itemBag_.end() ? nullptr : &it->second;
}

PropCard* MainCharacter::get_propData(uint64_t id) {
    auto it = propBag_.find(id);
    return it == propBag_.end() ? nullptr : &it->second;
}

// Empty places (id 0) and ids no longer in the bag are left out, so the result can be shorter than
// the line-up and its indexes need not match the line-up positions.
std::vector<HeroCard*> MainCharacter::getBattleCardsData() {
    std::vector<HeroCard*> cards;
    for (uint64_t id : battlecards_) {
        if (id == 0) continue;
        if (HeroCard* card = get_cardData(id)) cards.push_back(card);
    }
    return cards;
}

// --- filling and emptying ---

void MainCharacter::add_card(const msg::heroinfo& info, int) {
    const uint64_t id = info.qwthisid();
    // The guide is told before the map entry is created, so while it runs the bag does not yet
    // hold this hero. Storing a known id again is a plain update and triggers nothing.
    if (heroBag_.count(id) == 0) GuideManager::getInstance()->triggerHeroCardAdd(info);
    HeroCard& card = heroBag_[id];
    card.info = info;
    // The table row is replaced only when one is found. A new card with an unknown base id keeps
    // its default row pointer, which is why the counting methods test it for null.
    if (const Table_heroInfo* row = heromanager::getInstance()->getdata(info.dwbaseid()))
        card.heroInfo = row;
}

void MainCharacter::add_item(const msg::iteminfo& info, int) {
    const uint64_t id = info.qwthisid();
    if (itemBag_.count(id) == 0) GuideManager::getInstance()->triggerItemCardAdd(info);
    ItemCard& card = itemBag_[id];
    card.info = info;
    if (const Table_item* row = ItemManager::getInstance()->getbase(info.dwbaseid()))
        card.itemInfo = row;
}

void MainCharacter::add_prop(const msg::iteminfo& info, int) {
    const uint64_t id = info.qwthisid();
    if (propBag_.count(id) == 0) GuideManager::getInstance()->triggerPropCardAdd(info);
    PropCard& card = propBag_[id];
    card.info = info;
    if (const Table_item* row = ItemManager::getInstance()->getbase(info.dwbaseid()))
        card.itemInfo = row;
}

void MainCharacter::set_bagcards(const msg::pack_hero& pack, uint32_t n) {
    // The bag is emptied first, so cards missing from the pack disappear and each id in it counts
    // as new to add_card, guide trigger included. Pointers and references to earlier cards end
    // here.
    heroBag_.clear();
    basedatamanager::getInstance()->setValue(1, Qar::VarType(n));
    for (const msg::heroinfo& info : pack.card()) add_card(info);
}

void MainCharacter::set_bag_items(const msg::pack_item& pack, uint32_t) {
    itemBag_.clear();
    for (const msg::iteminfo& info : pack.item()) add_item(info);
}

void MainCharacter::set_bag_props(const msg::pack_item& pack, uint32_t) {
    propBag_.clear();
    for (const msg::iteminfo& info : pack.item()) add_prop(info);
}

// Erasing an absent id does nothing. Only the bag entry goes: the line-up and the wearer ids of
// the hero's items are not touched here, and getBattleCardsData skips a line-up id whose card is
// gone.
void MainCharacter::remove_card(uint64_t id, bool) {
    heroBag_.erase(id);
}
void MainCharacter::remove_card(const std::vector<uint64_t>& ids, bool flag) {
    for (uint64_t id : ids) remove_card(id, flag);
}
void MainCharacter::remove_item(uint64_t id, bool) {
    itemBag_.erase(id);
}
void MainCharacter::remove_item(const std::vector<uint64_t>& ids, bool flag) {
    for (uint64_t id : ids) remove_item(id, flag);
}
void MainCharacter::remove_prop(uint64_t id) {
    propBag_.erase(id);
}
void MainCharacter::remove_prop(const std::vector<uint64_t>& ids) {
    for (uint64_t id : ids) remove_prop(id);
}

// --- counts and queries ---

uint32_t MainCharacter::get_item_num(uint32_t baseId) const {
    uint32_t count = 0;
    for (const auto& [id, card] : itemBag_) {
        // A non-zero heroid means some hero wears the item, so only free copies count: three
        // copies with one worn give 2.
        if (card.info.dwbaseid() == baseId && card.info.heroid() == 0) ++count;
    }
    return count;
}

uint32_t MainCharacter::get_item_type_size(int type) const {
    uint32_t count = 0;
    for (const auto& [id, card] : itemBag_) {
        // Unlike get_item_num, this counts worn items as well.
        if (card.itemInfo != nullptr && card.itemInfo->type == type) ++count;
    }
    return count;
}

uint32_t MainCharacter::get_prop_num(uint32_t baseId) const {
    auto it = propBag_.find(baseId);
    return it == propBag_.end() ? 0 : it->second.info.num();
}

uint32_t MainCharacter::get_fuwen_num() const {
    uint32_t count = 0;
    for (const auto& [id, card] : propBag_) {
        // Counts bag entries, not pieces: two matching stacks of 5 and 3 give 2.
        if (card.itemInfo != nullptr && card.itemInfo->type == kRuneType) ++count;
    }
    return count;
}

uint32_t MainCharacter::get_hero_num_by_baseid(uint32_t baseId) const {
    uint32_t count = 0;
    for (const auto& [id, card] : heroBag_) {
        if (card.heroInfo != nullptr && static_cast<uint32_t>(card.heroInfo->heroId) == baseId)
            ++count;
    }
    return count;
}

uint32_t MainCharacter::get_hero_num_by_unionid(uint32_t unionId, uint64_t exceptId) const {
    uint32_t count = 0;
    for (const auto& [id, card] : heroBag_) {
        // An exceptId of 0 excludes no hero. Passing a hero's own id answers how many others share
        // its union id.
        if (exceptId != 0 && id == exceptId) continue;
        if (card.heroInfo != nullptr && static_cast<uint32_t>(card.heroInfo->unionId) == unionId)
            ++count;
    }
    return count;
}

bool MainCharacter::get_item_isused(const ItemCard*) const {
    return false;
}

uint32_t MainCharacter::getHeroLevelupNum(uint64_t heroId, uint64_t addExp) {
    const msg::heroinfo& hero = get_card(heroId);
    const Table_Manager* tables = Table_Manager::getInstance();
    // Hands the starting level, the stored plus added experience and a lookup of the experience
    // table to the shared level calculation. A record with level 0 starts from level 1. Nothing is
    // written to the hero, so screens can call this for a preview.
    return upgradelevel::afterExperience(
        hero.level() == 0 ? 1 : hero.level(), hero.exp() + addExp,
        [tables](int level) { return tables->getTable_upgrateExp(level); });
}

// Counts the line-up heroes whose table row lists the item and who do not already wear one of the
// same base id. The name is overwritten at each match, so it ends as that of the last one in
// line-up order; with a result of 0 it keeps what the caller passed in.
uint32_t MainCharacter::getCanEquipHeroByItem(uint32_t itemBaseId, std::string& name) {
    uint32_t count = 0;
    for (uint64_t id : battlecards_) {
        const msg::heroinfo& hero = get_card(id);
        const Table_heroInfo* row = heromanager::getInstance()->getdata(hero.dwbaseid());
        // An empty place or a hero no longer in the bag arrives here as the blank record and is
        // passed over.
        if (hero.qwthisid() == 0 || row == nullptr) continue;
        const std::vector<int> equipIds = CellText::splitInts(row->equipIds, ":");
        if (std::find(equipIds.begin(), equipIds.end(), static_cast<int>(itemBaseId)) ==
            equipIds.end())
            continue;
        const bool wears =
            std::any_of(hero.equip().begin(), hero.equip().end(),
                        [&](const msg::Equip& e) { return e.baseid() == itemBaseId; });
        if (wears) continue;
        name = row->name;
        ++count;
    }
    return count;
}

// True means the card may still be raised: its level must be strictly below the player's. For a
// player at level 30, a card at 29 passes and one at 30 is refused with a reminder. Kind 0 looks
// in the hero bag, 1 and 2 in the item bag; another kind is refused without a reminder.
bool MainCharacter::checkHeroOrEquipLevel(uint64_t id, int kind) {
    if (kind == 0) {
        if (get_card(id).level() < baseInfo_.level) return true;
        UiHooks::get().showReminder(41);
        return false;
    }
    if (kind == 1 || kind == 2) {
        if (get_item(id).level() >= baseInfo_.level) {
            UiHooks::get().showReminder(39);
            return false;
        }
        return true;
    }
    return false;
}

void MainCharacter::getMaterialList(const Table_heroupgrate* row,
                                    std::vector<HeroUpgradeMaterial>& list) {
    if (row == nullptr) return;
    // Each entry reads kind_baseid_needed, with colons between entries: "1_205_1:2_3001_20" yields
    // kind 1, base id 205, one needed, then kind 2, base id 3001, twenty needed. Entries without
    // exactly three parts are dropped. Results are appended, so the caller passes an empty list
    // for a fresh result.
    for (std::string_view entry : CellText::split(row->materials, ":")) {
        const std::vector<int> parts = CellText::splitInts(entry, "_");
        if (parts.size() != 3) continue;
        HeroUpgradeMaterial material;
        material.baseid = static_cast<uint32_t>(parts[1]);
        material.found = 0;
        material.needed = static_cast<uint16_t>(parts[2]);
        material.kind = static_cast<uint16_t>(parts[0]);
        list.push_back(material);
    }
}

void MainCharacter::getHeroUpgradeCard(HeroUpgradeMaterial& material,
                                       std::vector<uint64_t>& chosen) {
    // Stays 0 when nothing suits. It is pushed to chosen in either case, so each call adds exactly
    // one entry and a 0 marks a material that could not be met.
    uint64_t picked = 0;
    if (material.kind == 1) {
        uint32_t lowest = 0;
        for (const auto& [id, card] : heroBag_) {
            if (card.info.dwbaseid() != material.baseid) continue;
            // Heroes out on a discovery and cards taken for an earlier material are passed over,
            // so two entries asking for the same base id need two different heroes.
            if (FubenManager::getInstance()->isHeroInDiscovery(id) || contains(chosen, id))
                continue;
            // Takes the lowest level so that the least developed copy is used up. Among equal
            // levels the smallest id wins, because the map is walked in id order and the
            // comparison is strict.
            if (picked == 0 || card.info.level() < lowest) {
                picked = id;
                lowest = card.info.level();
            }
        }
        if (picked != 0) material.found = 1;
    } else if (material.kind == 2) {
        for (const auto& [id, card] : propBag_) {
            if (contains(chosen, id) || card.info.dwbaseid() != material.baseid) continue;
            // Only the first matching stack is considered; stacks are not added together. The
            // amount is recorded even when it falls short, so with 12 held of 20 needed the caller
            // sees found as 12 while the pick stays 0.
            material.found = static_cast<uint16_t>(card.info.num());
            if (material.found >= material.needed) picked = id;
            break;
        }
    }
    chosen.push_back(picked);
}

bool MainCharacter::canUpgradeHeroQuality(uint64_t heroId) {
    const msg::heroinfo& hero = get_card(heroId);
    const Table_heroupgrate* row =
        Table_Manager::getInstance()->getTable_heroupgrate(static_cast<int>(hero.dwbaseid()));
    if (row == nullptr) return false;
    std::vector<HeroUpgradeMaterial> materials;
    getMaterialList(row, materials);
    // Starting with the hero itself keeps it from being picked as its own material.
    std::vector<uint64_t> chosen{heroId};
    for (HeroUpgradeMaterial& material : materials) getHeroUpgradeCard(material, chosen);
    // One 0 among the picks means a material is lacking. A table row that yields no materials
    // passes for a non-zero hero id.
    return !contains(chosen, 0);
}

// --- requests ---

void MainCharacter::levelup_card(uint64_t heroId, const std::vector<uint64_t>& materialIds) {
    if (heroId == 0) return;
    sendCardList<Req::stReqHeroUpgrade>(heroId, materialIds);
}

void MainCharacter::send_change_item(uint64_t heroId, uint64_t itemId) {
    GatewaySender::send(Req::stReqHeroTakeItem().set_hero(heroId).set_item(itemId));
}

void MainCharacter::send_item_levelup(uint64_t itemId, const std::vector<uint64_t>& materialIds) {
    if (itemId == 0) return;
    uint32_t cost = 0;
    for (uint64_t id : materialIds) {
        const msg::iteminfo& material = get_item(id);
        // Each material adds a base price plus its level times a per-level price: base 100, 20 per
        // level and level 5 make 200. A material without a table row adds nothing.
        if (const Table_item* row = ItemManager::getInstance()->getbase(material.dwbaseid()))
            cost += static_cast<uint32_t>(row->levelupMoneyBase) +
                    material.level() * static_cast<uint32_t>(row->levelupMoneyPerLevel);
    }
    // Money equal to the cost is enough. When it falls short, the alert shows the amount and no
    // request goes out; money and materials are not deducted here.
    if (!materialIds.empty() && baseInfo_.money < cost) {
        AlertHooks::get().showNeedAlter(2, cost);
        return;
    }
    sendCardList<Req::stReqItemUpgrade>(itemId, materialIds);
}

void MainCharacter::use_prop(uint64_t propId, uint16_t count) {
    const msg::iteminfo& prop = get_prop(propId);
    const Table_item* row = ItemManager::getInstance()->getbase(prop.dwbaseid());
    // Props without a table row or of another use kind are ignored silently, with no request sent.
    if (row == nullptr || (row->useKind != 1 && row->useKind != 3)) return;
    uint16_t sent = count;
    // These two types are used in a fixed amount from the table, whatever count was passed: with a
    // useValue of 10, holding 9 only shows the reminder, and holding 10 sends 10.
    if (row->type == 100 || row->type == 101) {
        if (prop.num() < static_cast<uint32_t>(row->useValue)) {
            UiHooks::get().showReminder(87);
            return;
        }
        sent = static_cast<uint16_t>(row->useValue);
    }
    if (row->type == 16) ShellHooks::get().playEffectMusicBySoundID(15);
    GatewaySender::send(Req::stUsePropCard().set_prop(propId).set_count(sent));
    umeng::MobClickCpp::use(row->name.c_str(), count, 0);
}

// --- equipment moves ---

void MainCharacter::romove_item_from_hero(uint64_t heroId, uint64_t itemId) {
    if (heroId == 0 || itemId == 0) return;
    auto hero = heroBag_.find(heroId);
    if (hero != heroBag_.end())
        dropEquip(hero->second.info, [&](const msg::Equip& e) { return e.thisid() == itemId; });
    auto item = itemBag_.find(itemId);
    // The wearer is cleared only if it is still this hero, so a late call cannot unmark an item
    // that has since gone to another one.
    if (item != itemBag_.end() && item->second.info.heroid() == heroId)
        item->second.info.set_heroid(0);
}

void MainCharacter::set_item_to_hero(uint64_t heroId, uint64_t itemId, uint16_t slot) {
    if (heroId == 0 || itemId == 0) return;
    // Both records are copied, changed and stored back at the end. The item copy is taken before
    // the former wearer is cleared, and the final add_item replaces the whole bag record, so the
    // new wearer id is what remains.
    msg::heroinfo hero = get_card(heroId);
    msg::iteminfo item = get_item(itemId);
    if (hero.dwbaseid() == 0 || item.dwbaseid() == 0) return;
    if (ItemManager::getInstance()->getbase(item.dwbaseid()) == nullptr) return;

    // The item leaves the hero that wore it before, so no hero keeps a stale entry of it.
    const uint64_t formerWearer = item.heroid();
    if (formerWearer != 0 && formerWearer != heroId) romove_item_from_hero(formerWearer, itemId);
    // The slot holds one item: what it held before is taken off, and the item's own older
    // entry on this hero (from another slot) goes too.
    std::vector<uint64_t> replaced;
    // In an equipment entry, level holds the slot number. Suppose the hero wears item 7 in slot 1
    // and item 9 in slot 2, and 9 moves to slot 1: both entries go, but only 7 is noted as
    // replaced and loses its wearer below.
    dropEquip(hero, [&](const msg::Equip& e) {
        if (e.thisid() == itemId) return true;
        if (e.level() != slot) return false;
        replaced.push_back(e.thisid());
        return true;
    });
    for (uint64_t id : replaced) {
        auto old = itemBag_.find(id);
        if (old != itemBag_.end() && old->second.info.heroid() == heroId)
            old->second.info.set_heroid(0);
    }

    msg::Equip* equip = hero.add_equip();
    equip->set_baseid(item.dwbaseid());
    equip->set_thisid(item.qwthisid());
    equip->set_level(slot);
    // Both ids are already in the bags, so these two stores are updates and do not trigger the
    // guide's new-card steps.
    add_card(hero);
    item.set_heroid(hero.qwthisid());
    add_item(item);
    // Runs after both records are stored, so whatever it reads from the bags already includes the
    // new equipment.
    propertymanager::getInstance()->computeAllWarriorUnionSkillAddProperty();
    GuideManager::getInstance()->triggerHeroEquipSix(hero);
}
