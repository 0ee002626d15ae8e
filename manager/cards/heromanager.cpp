/*
 * Keeps the player's line-up as cards by position and turns it into hero objects for battle. The
 * cards come from refresh_battle_cards, update_battle_cards or setdata; init_battle_heros then
 * creates a hero for each card with a base id, while addenemy fills a separate map for the other
 * side. Both hero maps own their objects through raw pointers, so an entry must be deleted before
 * it is replaced or erased. The quality and rebirth checks combine the player's own records with
 * table rows.
 */
#include "manager/cards/heromanager.h"

#include <algorithm>

#include "config/celltext.h"
#include "config/table_manager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "net/layouts.h"
#include "net/uihooks.h"
#include "proto/serialize.pb.h"

namespace {
constexpr int kFirstPosition = 7;
}

hero::hero(uint64_t id, uint32_t baseId, uint8_t pos) : id_(id), baseId_(baseId), pos_(pos) {
    init();
}

void hero::init() {
    info_ = heromanager::getInstance()->getdata(baseId_);
}

heromanager::~heromanager() {
    clear();
}

const Table_heroInfo* heromanager::getdata(uint32_t baseId) const {
    return Table_Manager::getInstance()->getTable_heroInfo(static_cast<int>(baseId));
}

// Every filled card must be among ids, and the numbers of filled places must match. Cards 11 and
// 12 against ids 11, 12 and 13 pass the loop but differ in the count, 2 against 3. Positions play
// no part, so the same heroes in another order read as no change.
bool heromanager::need_refresh(const std::vector<uint64_t>& ids) const {
    size_t held = 0;
    for (const auto& [pos, card] : battleCards_) {
        // change_battle_cardspos can leave an entry with base id 0; it is an empty place, like an
        // id of 0 in ids.
        if (card.baseid == 0) continue;
        ++held;
        if (std::find(ids.begin(), ids.end(), card.thisid) == ids.end()) return true;
    }
    const size_t given = static_cast<size_t>(
        std::count_if(ids.begin(), ids.end(), [](uint64_t id) { return id != 0; }));
    return held != given;
}

void heromanager::refresh_battle_cards(const std::vector<uint64_t>& ids) {
    if (!need_refresh(ids)) return;
    battleCards_.clear();
    MainCharacter* player = MainCharacter::getInstance();
    for (size_t i = 0; i < ids.size(); ++i) {
        const msg::heroinfo& info = player->get_card(ids[i]);
        // A hero without a record gets no entry, yet later ones keep their own positions: index 2
        // still lands on position 9.
        if (info.qwthisid() == 0) continue;
        battleCards_[kFirstPosition + static_cast<int>(i)] = {info.dwbaseid(), ids[i]};
    }
}

void heromanager::change_battle_cardspos(int a, int b) {
    // operator[] creates an empty card for an unused position, so this can also move a card: with
    // 7 filled and 9 unused, 9 receives the card and 7 is left with base id 0.
    std::swap(battleCards_[a], battleCards_[b]);
}

void heromanager::change_battle_heropos(int a, int b) {
    // std::map keeps references valid across insertions, so first survives the creation of the
    // second entry.
    hero*& first = battleHeros_[a];
    hero*& second = battleHeros_[b];
    std::swap(first, second);
    // After the swap, first is the hero now standing at a, so it is told a, not b.
    if (first != nullptr) first->setpos(static_cast<uint8_t>(a));
    if (second != nullptr) second->setpos(static_cast<uint8_t>(b));
    change_battle_cardspos(a, b);
}

namespace {
void store(heromanager::HeroMap& heroes, uint64_t id, uint32_t baseId, int pos) {
    hero*& slot = heroes[pos];
    // Frees the hero that held the place. In a new entry the pointer starts as null, and deleting
    // null does nothing.
    delete slot;
    slot = baseId == 0 ? nullptr : new hero(id, baseId, static_cast<uint8_t>(pos));
}
}  // namespace

void heromanager::addhero(uint64_t id, uint32_t baseId, int pos, int) {
    store(battleHeros_, id, baseId, pos);
}

void heromanager::addenemy(uint64_t id, uint32_t baseId, int pos, int) {
    store(enemies_, id, baseId, pos);
}

void heromanager::init_battle_heros(int layer) {
    // Writes just the positions found in the cards; heroes already standing elsewhere stay until
    // they are removed.
    for (const auto& [pos, card] : battleCards_) addhero(card.thisid, card.baseid, pos, layer);
}

hero* heromanager::get_hero(uint64_t id) const {
    for (const auto& [pos, object] : battleHeros_) {
        if (object != nullptr && object->getid() == id) return object;
    }
    return nullptr;
}

hero* heromanager::get_herobypos(int pos) const {
    auto mine = battleHeros_.find(pos);
    // A null entry is an empty place, so the search goes on to the enemies. Where both sides hold
    // a position, the player's hero wins.
    if (mine != battleHeros_.end() && mine->second != nullptr) return mine->second;
    auto enemy = enemies_.find(pos);
    if (enemy != enemies_.end() && enemy->second != nullptr) return enemy->second;
    return nullptr;
}

void heromanager::removeById(HeroMap& heroes, uint64_t id) {
    for (auto it = heroes.begin(); it != heroes.end(); ++it) {
        if (it->second != nullptr && it->second->getid() == id) {
            delete it->second;
            // The erased iterator must not be advanced, hence the immediate return. The position
            // itself disappears, unlike the null entry that addhero leaves for base id 0.
            heroes.erase(it);
            return;
        }
    }
}

void heromanager::removehero(uint64_t id) {
    removeById(battleHeros_, id);
}

void heromanager::removeEnemy(uint64_t id) {
    removeById(enemies_, id);
}

void heromanager::removeEnemyByPos(int pos) {
    auto it = enemies_.find(pos);
    if (it == enemies_.end()) return;
    delete it->second;
    enemies_.erase(it);
}

void heromanager::deleteAll(HeroMap& heroes) {
    // Pointers obtained earlier from get_hero or get_herobypos dangle from here on.
    for (auto& [pos, object] : heroes) delete object;
    heroes.clear();
}

void heromanager::removeAllMyHero() {
    deleteAll(battleHeros_);
}

void heromanager::removeAllEnemy() {
    deleteAll(enemies_);
}

void heromanager::remove_all() {
    removeAllMyHero();
    removeAllEnemy();
}

void heromanager::clear() {
    remove_all();
    battleCards_.clear();
    other_.clear();
}

void heromanager::savedata(Proto::Serialize& record) const {
    // Without this, a second save into the same record would append to the first line-up.
    record.clear_embattles();
    for (const auto& [pos, card] : battleCards_) {
        Proto::embattleInfo* entry = record.add_embattles();
        entry->set_pos(static_cast<uint32_t>(pos));
        entry->set_thisid(card.thisid);
        entry->set_baseid(card.baseid);
    }
}

void heromanager::setdata(const Proto::Serialize& record) {
    battleCards_.clear();
    for (const Proto::embattleInfo& entry : record.embattles())
        battleCards_[static_cast<int>(entry.pos())] = {entry.baseid(), entry.thisid()};
}

int heromanager::getHeroQualityLevelByThisID(uint64_t id) const {
    const msg::heroinfo& info = MainCharacter::getInstance()->get_card(id);
    if (info.dwbaseid() == 0) return 1;
    const Table_heroInfo* row = getdata(info.dwbaseid());
    return row == nullptr ? 1 : row->quality;
}

bool heromanager::isSpecialExpHero(uint64_t id) const {
    const uint32_t baseId = MainCharacter::getInstance()->get_card(id).dwbaseid();
    if (baseId != 9998 && baseId != 9999) return false;
    UiHooks::get().showReminder(635);
    return true;
}

int heromanager::getHeroQualityLevel(const std::string& text) {
    if (text.empty()) return 0;
    const auto parts = tablecell::CellText::split(text, "+");
    // A text of x+3 gives 3, while x+3+1 has three parts and gives 0.
    if (parts.size() != 2) return 0;
    return tablecell::CellText::toInt(parts[1]);
}

bool heromanager::isHeroCanRebirth(uint64_t id) const {
    if (id == 0) return false;
    const msg::heroinfo& info = MainCharacter::getInstance()->get_card(id);
    if (info.qwthisid() == 0) return false;
    const Table_reborn* row =
        Table_Manager::getInstance()->getTable_reborn(static_cast<int>(info.dwbaseid()));
    // The level is widened to a signed type so that a negative table value is not converted to a
    // huge unsigned one.
    return row != nullptr && static_cast<int64_t>(info.level()) >= row->minLevel;
}

bool heromanager::isHaveItemToRebirth(uint64_t id) const {
    if (id == 0) return false;
    MainCharacter* player = MainCharacter::getInstance();
    const msg::heroinfo& info = player->get_card(player->get_select_hero_thisid());
    if (info.qwthisid() == 0) return false;
    const Table_reborn* row =
        Table_Manager::getInstance()->getTable_reborn(static_cast<int>(info.dwbaseid()));
    if (row == nullptr) return false;
    if (static_cast<int64_t>(player->getPlayerBaseInfo().getGold()) < row->gold) return false;
    // The second number is the prop's base id and the third the count needed, so 2_500_10 asks for
    // ten of prop 500. The first is not read.
    const std::vector<int> parts = tablecell::CellText::splitInts(row->material, "_");
    if (parts.size() != 3) return false;
    return static_cast<int64_t>(player->get_prop_num(static_cast<uint32_t>(parts[1]))) >= parts[2];
}

void heromanager::sendRequesHeroRebirth(uint64_t id) const {
    GatewaySender::send(Req::stReqHeroReborn().set_hero(id));
}
