/*
 * Computes a hero's attack and defence from config tables and, for an owned hero, from its card
 * record. The per-id totals start from a base value (table growth, soul and star bonuses), scale
 * it by union-skill and rune percentages, then add rune and equipment values; hero power and the
 * line-up totals are sums of these. The union percentages live in two maps keyed by hero id, the
 * only state here. computeAllWarriorUnionSkillAddProperty rebuilds them by parsing each line-up
 * hero's skill rules, testing the conditions and settling the effects. The totals only read those
 * maps, so they reflect a changed line-up only after that rebuild has run again.
 */
#include "manager/cards/propertymanager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "config/celltext.h"
#include "config/configrecords.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "manager/cards/heromanager.h"
#include "manager/cards/itemmanager.h"
#include "manager/player/maincharacter.h"
#include "manager/social/athleticsmanager.h"

using tablecell::CellText;

namespace {

// The formulas are 32-bit integer arithmetic: wrapped, as the 32-bit machine words do,
// instead of overflowing.
int32_t wrap(int64_t value) {
    // Going through uint32_t reduces the value modulo 2^32 before the sign is read back:
    // 3000000000 becomes -1294967296. Doing the arithmetic in int64_t first avoids signed
    // overflow, which C++ leaves undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// Truncation of a floating-point value to an unsigned 32-bit number (0 below 0).
uint32_t cut(double value) {
    // Written as a negated comparison so that NaN, for which every comparison is false, also ends
    // up as 0.
    if (!(value > 0.0)) return 0;
    // Converting a double outside the target range is undefined in C++, so anything from 2^32
    // upwards is held at the largest value instead.
    if (value >= 4294967296.0) return UINT32_MAX;
    return static_cast<uint32_t>(value);
}

const Table_upgrateExp* levelRow(uint32_t level) {
    return Table_Manager::getInstance()->getTable_upgrateExp(static_cast<int>(level));
}

const Table_qualityInfo* qualityRow(int quality) {
    return Table_Manager::getInstance()->getTable_qualityInfo(quality);
}

// D × (growth ÷ 1000) × (P ÷ 1000) in single precision.
float defenceGrowthTerm(const Table_heroInfo& row, uint32_t level) {
    const Table_upgrateExp* levelFactors = levelRow(level);
    const Table_qualityInfo* qualityFactors = qualityRow(row.quality);
    // A missing level or quality row counts as factor 0, which makes the whole term 0 and leaves
    // the hero with its base defence alone.
    const float d = static_cast<float>(levelFactors == nullptr ? 0 : levelFactors->defenceFactor);
    const float p =
        static_cast<float>(qualityFactors == nullptr ? 0 : qualityFactors->defenceFactor);
    // With a level factor of 2000, a growth of 1500 and a quality factor of 1200 this is 2000 ×
    // 1.5 × 1.2 = 3600. The fraction is kept here; callers truncate it, and they do so at
    // different points.
    return d * (static_cast<float>(row.defenceGrowth) / 1000.0f) * (p / 1000.0f);
}

// The thousands are rounded by printf, not truncated: 99999 stays "99999", 123456 becomes "123K"
// and 123600 becomes "124K".
std::string formatValue(uint32_t value) {
    char text[32];
    if (value <= 99999) {
        snprintf(text, sizeof text, "%u", value);
    } else {
        const float thousands = static_cast<float>(value) / 1000.0f;
        snprintf(text, sizeof text, "%.0fK", static_cast<double>(thousands));
    }
    return text;
}

// Looks up an owned hero and its table row. `record` receives the address of the card record, not
// a copy, and is left untouched when the id is 0 or the card is not owned. It can be set although
// the result is null, when the hero has no row, so callers test the returned row before they use
// the record.
const Table_heroInfo* ownedRow(uint64_t id, const msg::heroinfo*& record) {
    if (id == 0) return nullptr;
    const msg::heroinfo& info = MainCharacter::getInstance()->get_card(id);
    if (info.qwthisid() == 0) return nullptr;
    record = &info;
    return heromanager::getInstance()->getdata(info.dwbaseid());
}

}  // namespace

// --- a hero kind ---

const Table_heroInfo* propertymanager::getbase(uint32_t baseId) const {
    if (baseId == 0) return nullptr;
    return heromanager::getInstance()->getdata(baseId);
}

int propertymanager::getWarriorAssetsID(uint32_t baseId) const {
    const Table_heroInfo* row = getbase(baseId);
    return row == nullptr ? 0 : row->assetsId;
}

uint32_t propertymanager::getAttByBaseid(uint32_t baseId, uint32_t level) const {
    const Table_heroInfo* row = getbase(baseId);
    if (row == nullptr) return 0;
    const Table_upgrateExp* levelFactors = levelRow(level);
    const Table_qualityInfo* qualityFactors = qualityRow(row->quality);
    const int32_t a = levelFactors == nullptr ? 0 : levelFactors->attackFactor;
    const int32_t q = qualityFactors == nullptr ? 0 : qualityFactors->attackFactor;
    // Both divisions truncate, so their order is part of the result. With a = 1500, growth 333 and
    // q = 1200: 499500 / 1000 gives 499, 499 × 1200 / 1000 gives 598. Dividing once at the end
    // would give 599. Each product is wrapped to 32 bits before it is divided.
    const int32_t grown =
        wrap(int64_t{wrap(int64_t{wrap(int64_t{a} * row->attackGrowth) / 1000}) * q}) / 1000;
    return static_cast<uint32_t>(wrap(int64_t{row->baseAttack} + grown));
}

uint32_t propertymanager::getDefByBaseid(uint32_t baseId, uint32_t level) const {
    const Table_heroInfo* row = getbase(baseId);
    if (row == nullptr) return 0;
    // Only the growth term is truncated here, and the base is added as an integer.
    // warriorBaseDefence adds the base in single precision first and truncates the sum, so for
    // large values the two can round differently; one cannot simply replace the other.
    return static_cast<uint32_t>(row->baseDefence) + cut(defenceGrowthTerm(*row, level));
}

// --- an owned hero ---

uint32_t propertymanager::starBonus(int quality, uint32_t star) {
    const double s = static_cast<double>(star);
    // Star n adds n times the step for the quality. At quality 3 the step is 1.5² × 20 = 45, so
    // one, two and three stars give 45, 135 and 270. No stars give 0, and a fraction is cut off at
    // the end.
    return cut(std::pow(1.5, quality - 1) * 20 * (s + 1) * s * 0.5);
}

uint32_t propertymanager::soulBonus(const msg::heroinfo& hero, int quality, bool attack) const {
    const Table_soulupData* row = getSoulupData(quality, static_cast<int>(hero.soullevel()));
    // Without a row for this quality and soul level the develop levels add nothing either, since
    // the whole bonus is given up here.
    if (row == nullptr) return 0;
    const int32_t perLevel = config::globalset().herosoul.fightnum.asInt32();
    // The develop part is the same for attack and defence; only the row's bonus differs. With 5
    // per level, develop level 12 and an attack bonus of 300 the result is 360.
    const int32_t develop = wrap(int64_t{perLevel} * static_cast<int32_t>(hero.developlevel()));
    return static_cast<uint32_t>(
        wrap(int64_t{attack ? row->attackBonus : row->defenceBonus} + develop));
}

// The part of attack that percentages act on: table growth, soul and stars. Runes, union skills
// and equipment are left to getAttByThisid.
uint32_t propertymanager::getWarriorBaseAttack(uint64_t id) const {
    const msg::heroinfo* hero = nullptr;
    const Table_heroInfo* row = ownedRow(id, hero);
    if (row == nullptr) return 0;
    return getAttByBaseid(hero->dwbaseid(), hero->level()) + soulBonus(*hero, row->quality, true) +
           starBonus(row->quality, hero->star());
}

uint32_t propertymanager::warriorBaseDefence(const msg::heroinfo& hero,
                                             const Table_heroInfo& row) const {
    // The base joins the growth term before truncation, so the fraction is cut from the sum. The
    // soul and star bonuses are whole numbers already and are added afterwards.
    const float sum = static_cast<float>(row.baseDefence) + defenceGrowthTerm(row, hero.level());
    return cut(sum) + soulBonus(hero, row.quality, false) + starBonus(row.quality, hero.star());
}

// Percentages scale only the base attack; the runes' flat values and the equipment's attack are
// added afterwards, unscaled. Returns 0 for a hero that is not owned or has no table row.
uint32_t propertymanager::getAttByThisid(uint64_t id) {
    const msg::heroinfo* hero = nullptr;
    if (ownedRow(id, hero) == nullptr) return 0;
    const uint32_t base = getWarriorBaseAttack(id);
    uint32_t runeValue = 0;
    uint32_t runePercent = 0;
    for (const msg::Fuwen& rune : hero->fuwen()) {
        if (rune.thisid() == 0) continue;
        // Reset for each rune because the lookup leaves `percent` unchanged when the rune has no
        // item row; a variable shared by the loop would count the previous rune's percentage
        // again.
        uint32_t percent = 0;
        runeValue += getFuwenAttByThisid(rune.thisid(), percent);
        runePercent += percent;
    }
    // operator[] creates a zero entry for a hero without a bonus, which is why this method cannot
    // be const. unionAttackBonus reads the same value without inserting.
    const uint32_t bonus = unionAttack_[id];
    // The union bonus is in percent, the rune total in thousandths. Base 1005 with a bonus of 20
    // and runes totalling 150 gives 1005 × 1.2 × 1.15 = 1386.9, cut to 1386. The rune percentages
    // are summed first and applied once, so they do not compound with each other.
    const uint32_t core = cut(base * ((bonus + 100) * 0.01) * ((runePercent + 1000) * 0.001));
    uint32_t equipment = 0;
    for (const msg::Equip& equip : hero->equip())
        equipment += ItemManager::getInstance()->getAttByThisid(equip.thisid());
    return runeValue + core + equipment;
}

// Follows the same steps as getAttByThisid with the defence sources: warriorBaseDefence, the
// runes' defence values, unionDefence_ and the equipment's defence.
uint32_t propertymanager::getDefByThisid(uint64_t id) {
    const msg::heroinfo* hero = nullptr;
    const Table_heroInfo* row = ownedRow(id, hero);
    if (row == nullptr) return 0;
    const uint32_t base = warriorBaseDefence(*hero, *row);
    uint32_t runeValue = 0;
    uint32_t runePercent = 0;
    for (const msg::Fuwen& rune : hero->fuwen()) {
        if (rune.thisid() == 0) continue;
        uint32_t percent = 0;
        runeValue += getFuwenDefByThisid(rune.thisid(), percent);
        runePercent += percent;
    }
    const uint32_t bonus = unionDefence_[id];
    // The union step is an unsigned 32-bit integer product here, whereas attack multiplies in
    // double throughout. Base 803 with a bonus of 15 gives 92345; with runes totalling 100 the
    // next line makes 923.45 × 1.1 = 1015.795, cut to 1015.
    const uint32_t product = base * (bonus + 100);
    const uint32_t core = cut(product * 0.01 * ((runePercent + 1000) * 0.001));
    uint32_t equipment = 0;
    for (const msg::Equip& equip : hero->equip())
        equipment += ItemManager::getInstance()->getDefByThisid(equip.thisid());
    return runeValue + core + equipment;
}

// Plain sum of the two totals, each computed afresh on every call; nothing is cached, so a caller
// that needs the value repeatedly should keep it.
uint32_t propertymanager::getHeroPower(uint64_t id) {
    return getAttByThisid(id) + getDefByThisid(id);
}

std::string propertymanager::getAttStrByThisid(uint64_t id) {
    return getFormatedAttStr(getAttByThisid(id));
}

std::string propertymanager::getDefStrByThisid(uint64_t id) {
    return getFormatedDefStr(getDefByThisid(id));
}

const Table_heroInfo* propertymanager::getWarriorTableInfo(uint64_t id) const {
    const msg::heroinfo* hero = nullptr;
    return ownedRow(id, hero);
}

int propertymanager::getWarriorSpeed(uint64_t id) const {
    const Table_heroInfo* row = getWarriorTableInfo(id);
    return row == nullptr ? 0 : row->speed;
}

int propertymanager::getWarriorRange(uint64_t id) const {
    const Table_heroInfo* row = getWarriorTableInfo(id);
    return row == nullptr ? 0 : row->attackRange;
}

int propertymanager::getWarriorMoveArea(uint64_t id) const {
    const Table_heroInfo* row = getWarriorTableInfo(id);
    return row == nullptr ? 0 : row->moveArea;
}

// Index i here belongs to index i of getWarriorSkillRateList: the normal skill first, then skills
// 1 to 3. Both lists must keep this order. The result is empty, not four zeros, without a row, so
// check the size before indexing.
std::vector<int> propertymanager::getWarriorSkillIDList(uint64_t id) const {
    const Table_heroInfo* row = getWarriorTableInfo(id);
    if (row == nullptr) return {};
    return {row->normalSkillId, row->skill1Id, row->skill2Id, row->skill3Id};
}

std::vector<int> propertymanager::getWarriorSkillRateList(uint64_t id) const {
    const Table_heroInfo* row = getWarriorTableInfo(id);
    if (row == nullptr) return {};
    return {row->normalSkillRate, row->skill1Rate, row->skill2Rate, row->skill3Rate};
}

// --- runes ---

namespace {
uint32_t runeValue(uint32_t baseId, uint32_t star, bool attack, uint32_t& percent) {
    const Table_item* row = ItemManager::getInstance()->getbase(baseId);
    if (row == nullptr) return 0;
    // Each star adds a fifth of the value at no stars: 0 stars give a factor of 1, 5 stars give 2.
    const float x = static_cast<float>(star) / 5.0f + 1.0f;
    // The percentage grows with the stars just as the flat value does, and each is truncated
    // separately. At 2 stars the factor is 1.4, so a percentage of 33 becomes 46 and a value of
    // 101 becomes 141.
    percent = cut(x * static_cast<float>(attack ? row->attackPercent : row->defencePercent));
    return cut(static_cast<float>(attack ? row->useValue : row->defenceValue) * x);
}
}  // namespace

uint32_t propertymanager::getFuwenAttByBaseid(uint32_t baseId, uint32_t star,
                                              uint32_t& percent) const {
    return runeValue(baseId, star, true, percent);
}

uint32_t propertymanager::getFuwenDefByBaseid(uint32_t baseId, uint32_t star,
                                              uint32_t& percent) const {
    return runeValue(baseId, star, false, percent);
}

// Takes the base id and star from the player's item record and leaves the calculation to the
// by-base-id variant, so both give the same value for the same kind and star.
uint32_t propertymanager::getFuwenAttByThisid(uint64_t runeId, uint32_t& percent) const {
    const msg::iteminfo& rune = MainCharacter::getInstance()->get_prop(runeId);
    return getFuwenAttByBaseid(rune.dwbaseid(), rune.star(), percent);
}

uint32_t propertymanager::getFuwenDefByThisid(uint64_t runeId, uint32_t& percent) const {
    const msg::iteminfo& rune = MainCharacter::getInstance()->get_prop(runeId);
    return getFuwenDefByBaseid(rune.dwbaseid(), rune.star(), percent);
}

// --- the line-up ---

uint32_t propertymanager::getTotalAtt() {
    uint32_t total = 0;
    // A line-up id of 0 adds nothing, because ownedRow turns it away and the hero's attack is then
    // 0.
    for (uint64_t id : MainCharacter::getInstance()->battlecards()) total += getAttByThisid(id);
    engine::log("totalAtt-%u", total);
    return total;
}

uint32_t propertymanager::getTotalDef() {
    engine::log("totalDef  begin");
    uint32_t total = 0;
    for (uint64_t id : MainCharacter::getInstance()->battlecards()) total += getDefByThisid(id);
    engine::log("totalDef-%u", total);
    return total;
}

uint32_t propertymanager::getTeamPower() {
    uint32_t total = 0;
    for (uint64_t id : MainCharacter::getInstance()->battlecards()) total += getHeroPower(id);
    return total;
}

// --- tables ---

int propertymanager::getBattleNum(uint32_t level) const {
    for (const Table_roleExp* row : Table_Manager::getInstance()->getTable_roleExpList()) {
        // Both sides are widened to 64 bits so that the unsigned level and the signed table level
        // compare by value; a huge unsigned level cannot match a negative one.
        if (static_cast<int64_t>(row->level) == static_cast<int64_t>(level)) return row->battleNum;
    }
    // A level without a row allows a line-up of one hero.
    return 1;
}

// The reverse of getBattleNum: the lowest level at which the line-up has exactly this size. If
// levels 5 and 6 both allow 2 heroes, asking for 2 gives 5. The rows may come in any order. A size
// that no row has gives 0.
int propertymanager::getUserLevel(int battleNum) const {
    bool found = false;
    int lowest = 0;
    for (const Table_roleExp* row : Table_Manager::getInstance()->getTable_roleExpList()) {
        if (row->battleNum != battleNum) continue;
        // `found` marks the first match, so the initial 0 is not mistaken for a level already
        // seen.
        if (!found || row->level < lowest) lowest = row->level;
        found = true;
    }
    return lowest;
}

// The row must match both quality and soul level; there is no fallback to a lower soul level. If
// two rows share the pair, the first in table order wins.
const Table_soulupData* propertymanager::getSoulupData(int quality, int soulLevel) const {
    for (const Table_soulupData* row : Table_Manager::getInstance()->getTable_soulupDataList()) {
        if (row->quality == quality && row->soulLevel == soulLevel) return row;
    }
    return nullptr;
}

std::string propertymanager::getFormatedAttStr(uint32_t value) {
    return formatValue(value);
}

std::string propertymanager::getFormatedDefStr(uint32_t value) {
    return formatValue(value);
}

// --- union skills ---

uint32_t propertymanager::unionAttackBonus(uint64_t id) const {
    // find leaves the map unchanged for an unknown hero, so asking for a bonus creates no entry
    // and the method can be const.
    auto it = unionAttack_.find(id);
    return it == unionAttack_.end() ? 0 : it->second;
}

uint32_t propertymanager::unionDefenceBonus(uint64_t id) const {
    auto it = unionDefence_.find(id);
    return it == unionDefence_.end() ? 0 : it->second;
}

// Effects are added onto the maps, so they must be emptied first or each call would pile the same
// bonuses up again. A hero's bonus is final only after the loop, because a later hero's skill can
// raise the whole line-up.
void propertymanager::computeAllWarriorUnionSkillAddProperty() {
    unionAttack_.clear();
    unionDefence_.clear();
    const std::vector<uint64_t> lineup = MainCharacter::getInstance()->battlecards();
    for (uint64_t id : lineup) computeWarriorUnionSkillAddProperty(id);
}

// Adds one hero's active union skills to the maps without clearing them. Calling it again for the
// same hero counts its skills twice, so use computeAllWarriorUnionSkillAddProperty to refresh.
void propertymanager::computeWarriorUnionSkillAddProperty(uint64_t id) {
    const msg::heroinfo* hero = nullptr;
    const Table_heroInfo* row = ownedRow(id, hero);
    if (row == nullptr) return;
    // A copy, so that testing and settling the skills does not depend on the card store's record
    // staying in place.
    const msg::heroinfo record = *hero;
    for (int skillId : CellText::splitInts(row->unionSkillIds, ":")) {
        const Table_unionskill* skill = Table_Manager::getInstance()->getTable_unionskill(skillId);
        if (skill == nullptr) continue;
        // A rule reads conditions=effects. Take "1-3.2:3;4:1=1:10;4:5". The left side is scope 1,
        // kind 3: at least three heroes of career 2 and at least one of career 4. If both hold,
        // the right side gives this hero 10 percent attack and then everyone in the line-up 5, so
        // this hero ends at 15. A rule without "=" has no effects and is skipped.
        const auto parts = CellText::split(skill->rule, "=");
        if (parts.size() < 2) continue;
        if (isMeetUnionSkillConditions(std::string(parts[0]), record, true))
            settlementWarriorUnionSkillEffectValue(std::string(parts[1]), id);
    }
}

void propertymanager::settlementWarriorUnionSkillEffectValue(const std::string& effects,
                                                             uint64_t id) {
    for (std::string_view effect : CellText::split(effects, ";")) {
        const auto parts = CellText::split(effect, ":");
        if (parts.size() < 2) continue;
        const int kind = CellText::toInt(parts[0]);
        // The maps are unsigned, so a negative value would be stored modulo 2^32. The 100 added in
        // the totals brings it back into range: -10 plus 100 gives 90.
        const uint32_t value = static_cast<uint32_t>(CellText::toInt(parts[1]));
        // Kinds 1 and 2 touch only the hero that has the skill, for attack and defence; kinds 4
        // and 5 touch the whole line-up. Other kinds are ignored, and the remaining effects are
        // still applied.
        switch (kind) {
            case 1:
                unionAttack_[id] += value;
                break;
            case 2:
                unionDefence_[id] += value;
                break;
            case 4:
                addAllWarriorUnionSkillAttackAddValue(value);
                break;
            case 5:
                addAllWarriorUnionSkillDefenseAddValue(value);
                break;
            default:
                break;
        }
    }
}

void propertymanager::addAllWarriorUnionSkillAttackAddValue(uint32_t value) {
    for (uint64_t id : MainCharacter::getInstance()->battlecards()) {
        // Ids of 0 are skipped so that no bonus is stored under an id that stands for no hero. The
        // skill's own hero gets the bonus too when it is in the line-up.
        if (id != 0) unionAttack_[id] += value;
    }
}

void propertymanager::addAllWarriorUnionSkillDefenseAddValue(uint32_t value) {
    for (uint64_t id : MainCharacter::getInstance()->battlecards()) {
        if (id != 0) unionDefence_[id] += value;
    }
}

// Conditions read scope-kind.list, with the list separated by ";". One scope and one kind serve
// the whole list, and every entry must hold. Empty or incomplete text answers false, so a
// malformed rule never activates a skill.
bool propertymanager::isMeetUnionSkillConditions(const std::string& conditions,
                                                 const msg::heroinfo& hero, bool inLineup) const {
    if (conditions.empty()) return false;
    const auto parts = CellText::split(conditions, ".");
    if (parts.size() < 2) return false;
    const std::vector<int> scope = CellText::splitInts(parts[0], "-");
    if (scope.size() < 2) return false;
    const auto list = CellText::split(parts[1], ";");
    if (list.empty()) return false;
    // The group matters to kinds 1, 3, 4 and 5; kinds 2 and 6 look only at the hero passed in,
    // whatever the scope.
    const std::vector<msg::heroinfo> group =
        getHeroInfoListByConditionsRange(scope[0], hero, inLineup);
    const int kind = scope[1];
    for (std::string_view condition : list) {
        // Kinds 3 to 6 need a pair such as "2:3" and fail without the second number. Kinds 1 and 2
        // read the whole entry as a single id instead.
        const std::vector<int> values = CellText::splitInts(condition, ":");
        bool holds = false;
        switch (kind) {
            case 1:
                holds = findWarriorByUnionID(group, CellText::toInt(condition));
                break;
            case 2:
                holds = findWarriorItemByItemID(hero,
                                                static_cast<uint32_t>(CellText::toInt(condition)));
                break;
            case 3:
                holds = values.size() >= 2 && findWarriorByCareer(group, values[0], values[1]);
                break;
            case 4:
                holds = values.size() >= 2 && findWarriorBySex(group, values[0], values[1]);
                break;
            case 5:
                holds = values.size() >= 2 && findWarriorByQuality(group, values[0], values[1]);
                break;
            case 6:
                holds =
                    values.size() >= 2 && findWarriorItemByItemQuality(hero, values[0], values[1]);
                break;
            // An unknown kind leaves `holds` false, so the whole test fails rather than passing
            // unchecked.
            default:
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Chooses the heroes a condition is counted over, as copies. Scope 1 is a whole team: the player's
// line-up, or the opponent's list when `inLineup` is false. Scope 4 is the hero alone. Any other
// scope gives an empty group, in which a union id is never found and only a required count of 0 or
// less can hold.
std::vector<msg::heroinfo> propertymanager::getHeroInfoListByConditionsRange(
    int scope, const msg::heroinfo& hero, bool inLineup) const {
    std::vector<msg::heroinfo> group;
    if (scope == 1 && inLineup) {
        for (const HeroCard* card : MainCharacter::getInstance()->getBattleCardsData())
            group.push_back(card->info);
    } else if (scope == 1) {
        const msg::pack_hero& opponent = AthleticsManager::getInstance()->get_targetHeroList();
        group.assign(opponent.card().begin(), opponent.card().end());
    } else if (scope == 4) {
        group.push_back(hero);
    }
    return group;
}

namespace {
// How many heroes of the group have a row that `matches`.
template <class Matches>
int countRows(const std::vector<msg::heroinfo>& group, Matches matches) {
    // Counts records, not distinct kinds: two heroes with the same base id count twice. Heroes
    // without a table row are left out.
    int count = 0;
    for (const msg::heroinfo& hero : group) {
        const Table_heroInfo* row = heromanager::getInstance()->getdata(hero.dwbaseid());
        if (row != nullptr && matches(*row)) ++count;
    }
    return count;
}
}  // namespace

bool propertymanager::findWarriorByUnionID(const std::vector<msg::heroinfo>& group,
                                           int unionId) const {
    return countRows(group, [&](const Table_heroInfo& row) { return row.unionId == unionId; }) > 0;
}

// The career must match exactly, and `count` is a minimum: four matching heroes satisfy a
// requirement of three.
bool propertymanager::findWarriorByCareer(const std::vector<msg::heroinfo>& group, int career,
                                          int count) const {
    return countRows(group, [&](const Table_heroInfo& row) { return row.career == career; }) >=
           count;
}

bool propertymanager::findWarriorBySex(const std::vector<msg::heroinfo>& group, int sex,
                                       int count) const {
    return countRows(group, [&](const Table_heroInfo& row) { return row.sex == sex; }) >= count;
}

// Unlike career and sex, quality is a lower bound. Heroes of quality 3, 4 and 5 satisfy "4:2",
// because two of them are at least 4.
bool propertymanager::findWarriorByQuality(const std::vector<msg::heroinfo>& group, int quality,
                                           int count) const {
    return countRows(group, [&](const Table_heroInfo& row) { return row.quality >= quality; }) >=
           count;
}

bool propertymanager::findWarriorItemByItemID(const msg::heroinfo& hero, uint32_t itemId) const {
    const ItemManager* items = ItemManager::getInstance();
    return items->getHeroWeapon(hero).dwbaseid() == itemId ||
           items->getHeroArmor(hero).dwbaseid() == itemId;
}

// The pair means slot and minimum quality here, not value and count as in the group conditions.
// Slot 1 is the weapon and 2 the armour; any other slot fails, and so does an item without a table
// row.
bool propertymanager::findWarriorItemByItemQuality(const msg::heroinfo& hero, int slot,
                                                   int quality) const {
    const ItemManager* items = ItemManager::getInstance();
    msg::iteminfo item;
    if (slot == 1) {
        item = items->getHeroWeapon(hero);
    } else if (slot == 2) {
        item = items->getHeroArmor(hero);
    } else {
        return false;
    }
    const Table_item* row = items->getbase(item.dwbaseid());
    return row != nullptr && row->quality >= quality;
}

// Tests an owned hero's skill against the player's line-up without changing the bonuses. It does
// not check that the hero itself is in the line-up, so with scope 1 a hero on the bench can also
// get true.
bool propertymanager::isUnionSkillActivity(uint64_t id, int unionSkillId) const {
    if (id == 0) return false;
    const Table_unionskill* skill = Table_Manager::getInstance()->getTable_unionskill(unionSkillId);
    if (skill == nullptr) return false;
    const msg::heroinfo& hero = MainCharacter::getInstance()->get_card(id);
    if (hero.qwthisid() == 0) return false;
    const auto parts = CellText::split(skill->rule, "=");
    // Only the part before "=" is needed, so a rule without effects can be tested here, although
    // computeWarriorUnionSkillAddProperty skips it.
    return !parts.empty() && isMeetUnionSkillConditions(std::string(parts[0]), hero, true);
}

// Takes the record itself and makes no ownership test, so it also serves heroes that are not the
// player's. Pass false for `inLineup` to count scope 1 conditions over the opponent's heroes.
bool propertymanager::isUnionSkillActivity(const msg::heroinfo& hero, int unionSkillId,
                                           bool inLineup) const {
    const Table_unionskill* skill = Table_Manager::getInstance()->getTable_unionskill(unionSkillId);
    if (skill == nullptr) return false;
    const auto parts = CellText::split(skill->rule, "=");
    return !parts.empty() && isMeetUnionSkillConditions(std::string(parts[0]), hero, inLineup);
}

void computeWarriorUnionSkillPropertyAddVilue() {}
