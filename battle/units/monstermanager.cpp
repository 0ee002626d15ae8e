/*
 * Creates monsters from table rows or plain values, gives them an animation body and records their
 * ids, so that later queries can find those in reach or furthest along the road. A monster that
 * has gone is noticed only when its id is looked up, and the queries then skip it. The id list and
 * the list of body names have separate lives: removing monsters leaves the names, and dropping the
 * bodies leaves the ids.
 */
#include "battle/units/monstermanager.h"

#include <algorithm>

#include "battle/map/nak_rect.h"
#include "battle/units/battlesortobject.h"
#include "battle/units/monster.h"
#include "config/tablerows.h"
#include "engine/base/log.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "ui/uiutils.h"

namespace {

constexpr int kBossKind = 2;
constexpr const char* kUnitFolder = "warriors";

}  // namespace

MonsterManager* MonsterManager::sharedDirector() {
    // Allocated on the first call and never deleted, so the pointer stays valid until the process
    // ends.
    static MonsterManager* instance = new MonsterManager();
    return instance;
}

Monster* MonsterManager::createMonster(const Table_monsterInfo* row) {
    if (!row) {
        engine::log("[MonsterManager.createMonster] no monsterInfo row");
        return nullptr;
    }
    Monster* monster =
        createMonster(static_cast<uint64_t>(static_cast<int64_t>(row->hitPoints)), row->moveSpeed,
                      row->lifeDamage, SceneObject::warriorAnimationFile(row->assetsId),
                      row->monsterKind == kBossKind);
    // The overload above takes only a file name, so the numeric assets id has to be added here.
    monster->setAssetsID(row->assetsId);
    return monster;
}

Monster* MonsterManager::createMonster(uint64_t maxHP, int walkSpeed, int lifeDamage,
                                       const std::string& assetsName, bool boss) {
    Monster* monster = Monster::createMonster(maxHP, walkSpeed, lifeDamage, boss);
    monster->setObjectType(BaseObject::kObjectMonster);
    monster->setAssetsName(assetsName);
    monster->createAnimation(
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->createAnimationAssetsMap(kUnitFolder,
                                                                                      assetsName));
    monster->playAnimation("move_b", nak2000::NAK_Animation::kFlipNone);
    monsterIDs_.push_back(monster->getAttackTargetID());
    // One entry per monster, not per file: three monsters sharing a body leave three equal names.
    assetsNames_.push_back(assetsName);
    return monster;
}

void MonsterManager::removeMonster(uint64_t id) {
    // Unlisting comes before the lookup, so an id whose monster is already gone still leaves the
    // list.
    auto listed = std::find(monsterIDs_.begin(), monsterIDs_.end(), id);
    if (listed != monsterIDs_.end()) monsterIDs_.erase(listed);
    Monster* monster = Monster::getMonsterByAttackTargetID(id);
    if (!monster) return;
    // The monster outlives this call until the end of the timer update, so its walk is ended here
    // and not left to its destruction.
    monster->stopMove();
    AttackTarget::removeAttackTargetNode(id, monster);
}

void MonsterManager::removeAllMonster() {
    // Monsters that still exist can be looked up by id as before, but the range and rectangle
    // queries no longer see them.
    monsterIDs_.clear();
}

void MonsterManager::removeAllMonsterAssets() {
    auto* cache = nak2000::NAK_AnimationAssetsCache::sharedDirector();
    // A name listed several times is passed to the cache that many times.
    for (const std::string& name : assetsNames_) cache->removeAssets(name);
    assetsNames_.clear();
}

std::vector<uint64_t> MonsterManager::getMonsterIDListInRange(const engine::Point& point, int range,
                                                              bool skipRepelled) const {
    const float limit = static_cast<float>(range);
    std::vector<uint64_t> ids;
    for (uint64_t id : std::vector<uint64_t>(monsterIDs_)) {
        Monster* monster = Monster::getMonsterByAttackTargetID(id);
        if (!monster) continue;
        if (skipRepelled && monster->hasRepulsion()) continue;
        // The edge counts: with range 100 a monster exactly 100 away is taken.
        if (getTowPointDistance(point, monster->getGravityPoint(true)) <= limit) ids.push_back(id);
    }
    return ids;
}

std::vector<uint64_t> MonsterManager::getMonsterIDListInRect(const nak2000::NAK_Rect& area) const {
    std::vector<uint64_t> ids;
    for (uint64_t id : std::vector<uint64_t>(monsterIDs_)) {
        Monster* monster = Monster::getMonsterByAttackTargetID(id);
        if (monster && area.containsPoint(monster->getGravityPoint(true))) ids.push_back(id);
    }
    return ids;
}

uint64_t MonsterManager::getFromEndPointNearestMonster(const std::vector<uint64_t>& ids) const {
    // Keys from one process-wide counter (wrapping round, never overflowing); a key's
    // distance from the first key of this call is its monster's place in `found`.
    static uint32_t lastKey = 0;
    std::vector<uint64_t> found;
    std::vector<MonsterSortObject> sorted;
    const uint32_t firstKey = lastKey + 1;
    for (uint64_t id : ids) {
        Monster* monster = Monster::getMonsterByAttackTargetID(id);
        if (!monster) continue;
        found.push_back(id);
        sorted.push_back({static_cast<int32_t>(++lastKey), monster->getRoadDistanceFromEnd()});
    }
    if (sorted.empty()) return 0;
    // Among equal distances any may be chosen; the stable sort keeps the earliest listed.
    std::stable_sort(sorted.begin(), sorted.end(), sortMonsterByRaodDistanceToEnd);
    // If lastKey was 7 and the ids are A, a gone one and C, then A gets key 8 and C key 9; should
    // C sort first, 9 - 8 = 1 picks found[1]. Gone ids take no key, which keeps keys and places in
    // step.
    return found[static_cast<uint32_t>(sorted.front().key) - firstKey];
}

// Range only filters here. Among the monsters in reach the one with the least road left wins, even
// if another stands closer to `point`; 0 when nobody is in range.
uint64_t MonsterManager::getInRangeNearestMonsterID(const engine::Point& point, int range,
                                                    bool skipRepelled) const {
    return getFromEndPointNearestMonster(getMonsterIDListInRange(point, range, skipRepelled));
}
