/*
 * Creates battle heroes, lists their ids and answers position, camp and kill queries by walking
 * that list. A card is first turned into plain numbers, then goes through the same creation path
 * as a hero made from numbers directly. Queries resolve each id through the AttackTarget registry
 * at the moment of asking, so an id whose hero has gone is passed over instead of leaving a
 * dangling pointer. The animation file names form a separate list with its own cleanup,
 * independent of removing heroes.
 */
#include "battle/units/warriormanager.h"

#include <algorithm>
#include <limits>

#include "battle/map/grid.h"
#include "battle/units/warrior.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "manager/cards/cardbase.h"
#include "manager/cards/propertymanager.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "ui/uiutils.h"

namespace {

// Starting value for the nearest search. The comparison against it is strict, so a hero 100000 or
// more points away is not found, however large the range.
constexpr float kNeverNear = 100000;

// Clamps before the cast so that a large unsigned value cannot turn negative: 3000000000 becomes
// 2147483647, while 500 stays 500.
int toInt(uint32_t value) {
    return static_cast<int>(std::min<uint32_t>(value, std::numeric_limits<int32_t>::max()));
}

}  // namespace

WarriorManager* WarriorManager::sharedDirector() {
    static WarriorManager* manager = new WarriorManager();
    return manager;
}

Warrior* WarriorManager::createWarrior(int attackInterval, int attackRange, int attack, int defence,
                                       int moveArea, int heroID, int battleType, CarmpType camp,
                                       bool qualityCircle) {
    Warrior* warrior = Warrior::createWarrior(attackInterval, attackRange, attack, defence,
                                              moveArea, heroID, battleType, camp, qualityCircle);
    warrior->setObjectType(BaseObject::kObjectHero);
    const Table_heroInfo* row = Table_Manager::getInstance()->getTable_heroInfo(heroID);
    // Without a heroInfo row the asset number is 0, and the file name is still built from it.
    const int assets = row ? row->assetsId : 0;
    const std::string name = SceneObject::warriorAnimationFile(assets);
    nak2000::NAK_AnimationAssetsMap* body =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->createAnimationAssetsMap("warriors",
                                                                                      name);
    // Recorded before the body is checked and once per hero, so two heroes sharing a file list its
    // name twice and a failed load is listed too.
    assetsNames_.push_back(name);
    warrior->setAssetsID(assets);
    if (body) {
        warrior->createAnimation(body);
    } else {
        engine::log("[WarriorManager.createWarrior]no body %s for hero %d", name.c_str(), heroID);
    }
    // Played after the body is attached, so that there is an animation to start.
    warrior->playAnimation("stand_b", 0);
    warrior->setAssetsName(name);
    ids_.push_back(warrior->getAttackTargetID());
    return warrior;
}

Warrior* WarriorManager::createWarrior(const HeroCard* card, int battleType, CarmpType camp,
                                       bool qualityCircle) {
    if (!card) {
        engine::log("[WarriorManager.createWarrior]no hero card");
        return nullptr;
    }
    const uint64_t cardID = card->info.qwthisid();
    propertymanager* values = propertymanager::getInstance();
    Warrior* warrior =
        createWarrior(values->getWarriorSpeed(cardID), values->getWarriorRange(cardID),
                      toInt(values->getAttByThisid(cardID)), toInt(values->getDefByThisid(cardID)),
                      values->getWarriorMoveArea(cardID), toInt(card->info.dwbaseid()), battleType,
                      camp, qualityCircle);
    // Set only after the hero is built and listed; during creation its card id is still 0.
    warrior->setHeroCardThisID(cardID);
    return warrior;
}

// Unlisting and removal are independent: an id whose hero is already gone still leaves the list,
// and an unlisted hero that still exists is still removed.
void WarriorManager::removeWarrior(uint64_t id) {
    auto found = std::find(ids_.begin(), ids_.end(), id);
    if (found != ids_.end()) ids_.erase(found);
    // A hero may be removed from inside its own hit or timer: it leaves the registry and its
    // parent now and is freed when the timer update ends.
    if (Warrior* warrior = Warrior::getWarriorByAttackTargetID(id))
        AttackTarget::removeAttackTargetNode(id, warrior);
}

// The asset names are kept, so removeAllWarriorAssets still works afterwards.
void WarriorManager::removeAllWarrior() {
    ids_.clear();
}

void WarriorManager::removeAllWarriorAssets() {
    nak2000::NAK_AnimationAssetsCache* cache = nak2000::NAK_AnimationAssetsCache::sharedDirector();
    for (const std::string& name : assetsNames_) cache->removeAssets(name);
    assetsNames_.clear();
}

uint64_t WarriorManager::findWarriorIDByGrid(Grid* grid) const {
    if (!grid) return 0;
    for (uint64_t id : ids_) {
        Warrior* warrior = Warrior::getWarriorByAttackTargetID(id);
        if (warrior && warrior->getCurrentGrid() == grid) return id;
    }
    return 0;
}

// Dead heroes that are still registered count as standing on the cell. The hero's own id is
// skipped, since it would otherwise find itself there.
bool WarriorManager::gridHasOtherWarrior(uint64_t id, Grid* grid) const {
    if (id == 0 || !grid) return false;
    for (uint64_t other : ids_) {
        if (other == id) continue;
        Warrior* warrior = Warrior::getWarriorByAttackTargetID(other);
        if (warrior && warrior->getCurrentGrid() == grid) return true;
    }
    return false;
}

uint64_t WarriorManager::getInRangeNearestHostileWarriorID(CarmpType camp,
                                                           const engine::Point& point, int range,
                                                           bool skipRepelled) const {
    uint64_t nearest = 0;
    float best = kNeverNear;
    for (uint64_t id : ids_) {
        Warrior* warrior = Warrior::getWarriorByAttackTargetID(id);
        if (!warrior || warrior->isDead() || warrior->getCarmpType() == camp) continue;
        if (skipRepelled && warrior->hasRepulsion()) continue;
        const float away = getTowPointDistance(warrior->getPositionPoint(), point);
        // The range is inclusive but the comparison with the best is strict. With range 200 and
        // distances 150, 120 and 120, the second hero is chosen and the third does not replace it.
        if (away <= static_cast<float>(range) && away < best) {
            best = away;
            nearest = id;
        }
    }
    return nearest;
}

// Camp and death are not considered here, and the limit is exclusive: at range 100, a hero exactly
// 100 points away does not count.
bool WarriorManager::haveOtherWarriorInRange(uint64_t id, int range) const {
    Warrior* self = Warrior::getWarriorByAttackTargetID(id);
    if (!self) return false;
    const engine::Point feet = self->getPositionPoint();
    for (uint64_t other : ids_) {
        if (other == id) continue;
        Warrior* warrior = Warrior::getWarriorByAttackTargetID(other);
        if (warrior &&
            getTowPointDistance(warrior->getPositionPoint(), feet) < static_cast<float>(range))
            return true;
    }
    return false;
}

uint64_t WarriorManager::getKillMostWarriorID() const {
    // The fallback when no count exceeds 0. Kills of 0, 3 and 3 give the second hero, because an
    // equal count does not replace the leader.
    uint64_t most = ids_.empty() ? 0 : ids_.front();
    int mostKills = 0;
    for (uint64_t id : ids_) {
        Warrior* warrior = Warrior::getWarriorByAttackTargetID(id);
        if (warrior && warrior->getKillNum() > mostKills) {
            mostKills = warrior->getKillNum();
            most = id;
        }
    }
    return most;
}

// Looks at the front id only: if that hero is gone the result is null, even when later heroes
// exist.
Warrior* WarriorManager::getFirstBattleWarrior() const {
    return ids_.empty() ? nullptr : Warrior::getWarriorByAttackTargetID(ids_.front());
}
