/*
 * Keeps a process-wide registry of battle units and answers queries over it by id, camp, distance
 * and area. A unit enters when constructed and leaves when removed or destroyed, whichever comes
 * first. Removal takes it out of the registry at once but puts off releasing its object until
 * flushPendingRemovals, installed as the timer manager's update-end handler, so code still running
 * on the unit keeps a live object. Buffs and the layer for hit point numbers are reached through
 * handlers set from outside.
 */
#include "battle/units/attacktarget.h"

#include <string>
#include <utility>

#include "battle/map/nak_rect.h"
#include "battle/units/scenemoveupanimation.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/text/labelbmfont.h"
#include "nak2000/timers/nak_timermanager.h"
#include "ui/uiutils.h"

namespace {

// State shared by all units. The handlers start empty, and each use checks for that first.
struct Registry {
    std::vector<AttackTarget*> targets;  // construction order, not owned
    uint64_t counter = 0;                // never reset: ids stay unique for the process
    // Releases of units already taken off the list, waiting for the next flush.
    std::vector<std::function<void()>> pending;
    AttackTarget::AddBuffHandler addBuff = nullptr;
    AttackTarget::RemoveAllBuffHandler removeAllBuff = nullptr;
    std::function<void(engine::Node*)> hpNumLayer;
};

Registry& registry() {
    // Built on first use, so a unit constructed early finds it ready whatever the order of static
    // initialisation.
    static Registry instance;
    return instance;
}

// Beyond this no target counts as near.
constexpr float kNearestCutOff = 100000.0f;

}  // namespace

// The counter is raised before it is read, so the first id is 1 and 0 stays free to mean no unit.
AttackTarget::AttackTarget() : id_(++registry().counter) {
    registry().targets.push_back(this);
    // Each constructor sets the same function again, so no separate setup step is needed before
    // the first unit.
    nak2000::NAK_TimerManager::setUpdateEndHandler(&AttackTarget::flushPendingRemovals);
}

AttackTarget::~AttackTarget() {
    unregister(this);
}

// Called from both removal and the destructor; listed_ makes the second call do nothing, so the
// buffs are cleared once.
void AttackTarget::unregister(AttackTarget* target) {
    if (!target->listed_) return;
    target->listed_ = false;
    auto& list = registry().targets;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == target) {
            list.erase(it);
            break;
        }
    }
    // Runs after the unit has left the list, so a lookup of this id from inside the handler finds
    // nothing.
    if (registry().removeAllBuff) registry().removeAllBuff(target->id_);
}

void AttackTarget::onHurt(int, uint64_t, bool) {}

engine::Point AttackTarget::getShootTargetPoint() {
    return engine::Point();
}

void AttackTarget::playHPNumAnim(int amount, const engine::Point& place, bool heal) {
    const std::string text = (heal ? "+" : "-") + std::to_string(amount);
    if (!registry().hpNumLayer) {
        engine::log("[AttackTarget.playHPNumAnim] no layer for the number \"%s\"", text.c_str());
        return;
    }
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, heal ? kHealFont : kDamageFont);
    if (!label) return;  // the font's loader logged the file
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    SceneMoveUpAnimation* rising = SceneMoveUpAnimation::create();
    rising->addChild(label);
    rising->setPosition(engine::Point(place.x, place.y + 10));
    rising->setScale(0.65f);
    registry().hpNumLayer(rising);
    rising->play(20, 0.8f, 0.5f);
}

void AttackTarget::addBuff(uint64_t casterID, int durationTicks, int casterAssetsID,
                           bool damageOverTime, int type, int value, bool noStacking) {
    // Without a handler the buff is dropped silently.
    if (!registry().addBuff) return;
    registry().addBuff(id_, casterID, durationTicks, casterAssetsID, damageOverTime, type, value,
                       noStacking);
}

void AttackTarget::onBuffEffect(uint64_t, int, int) {}

void AttackTarget::fightFly() {}

void AttackTarget::flash(const engine::Point&, float) {}

AttackTarget* AttackTarget::getAttackTargetByID(uint64_t id) {
    if (id == 0) return nullptr;
    for (AttackTarget* target : registry().targets) {
        if (target->id_ == id) return target;
    }
    return nullptr;
}

bool AttackTarget::checkAttackTarget(uint64_t id) {
    return getAttackTargetByID(id) != nullptr;
}

// Returns a snapshot of ids, so a caller can loop over it while units come and go, looking each id
// up again before use.
std::vector<uint64_t> AttackTarget::getAttackTargetIDList() {
    std::vector<uint64_t> ids;
    for (AttackTarget* target : registry().targets) ids.push_back(target->id_);
    return ids;
}

// Hostile means any other camp, so the unit asking is never in its own list.
std::vector<uint64_t> AttackTarget::getHostileAttackTargetIDList(CarmpType camp) {
    std::vector<uint64_t> ids;
    for (AttackTarget* target : registry().targets) {
        if (target->camp_ != camp) ids.push_back(target->id_);
    }
    return ids;
}

std::vector<uint64_t> AttackTarget::getFriendlyAttackTargetIDList(CarmpType camp) {
    std::vector<uint64_t> ids;
    for (AttackTarget* target : registry().targets) {
        if (target->camp_ == camp) ids.push_back(target->id_);
    }
    return ids;
}

// The odd relations from 1 to 7 include the unit itself.
bool AttackTarget::attackTargetRelationIsIncludeSelf(int relation) {
    return relation == 1 || relation == 3 || relation == 5 || relation == 7;
}

// From here on the id is unknown to every lookup, while the object lives until release runs. When
// the id is not registered, release is neither run nor kept.
bool AttackTarget::removeAttackTarget(uint64_t id, std::function<void()> release) {
    AttackTarget* target = getAttackTargetByID(id);
    if (!target) {
        engine::log("[AttackTarget.removeAttackTarget] no unit %llu is registered",
                    static_cast<unsigned long long>(id));
        return false;
    }
    unregister(target);
    if (release) registry().pending.push_back(std::move(release));
    return true;
}

bool AttackTarget::removeAttackTargetNode(uint64_t id, engine::Node* node) {
    if (!node) {
        engine::log("[AttackTarget.removeAttackTargetNode] no node given for unit %llu",
                    static_cast<unsigned long long>(id));
        return false;
    }
    // Checked before the retain below: removeAttackTarget drops the release callback for an
    // unknown id, and the extra reference would then never be given back.
    if (!checkAttackTarget(id)) {
        engine::log("[AttackTarget.removeAttackTargetNode] no unit %llu is registered",
                    static_cast<unsigned long long>(id));
        return false;
    }
    // Held by the pending list until the flush, so taking it out of its parent frees nothing.
    node->retain();
    node->removeFromParentAndCleanup(true);
    return removeAttackTarget(id, [node] { node->release(); });
}

// Releases run from a swapped-out batch, because one may destroy a unit or queue another removal,
// which would change the list under the loop. If a queues c while a and b run, c is handled in the
// next pass.
void AttackTarget::flushPendingRemovals() {
    auto& pending = registry().pending;
    while (!pending.empty()) {
        std::vector<std::function<void()>> batch;
        batch.swap(pending);
        for (auto& release : batch) release();
    }
}

size_t AttackTarget::getPendingRemovalCount() {
    return registry().pending.size();
}

void AttackTarget::setBuffHandlers(AddBuffHandler add, RemoveAllBuffHandler removeAll) {
    registry().addBuff = add;
    registry().removeAllBuff = removeAll;
}

void AttackTarget::setHPNumLayerHandler(std::function<void(engine::Node*)> handler) {
    registry().hpNumLayer = std::move(handler);
}

// Skips dead units that are still registered. Of two at equal distance the one constructed first
// wins, as the comparison is strict.
AttackTarget* AttackTarget::getNearestHostileTarget() {
    const engine::Point from = getPositionPoint();
    AttackTarget* nearest = nullptr;
    float best = kNearestCutOff;
    for (uint64_t id : getHostileAttackTargetIDList(camp_)) {
        AttackTarget* target = getAttackTargetByID(id);
        if (!target || target->isDead()) continue;
        const float distance = getTowPointDistance(from, target->getPositionPoint());
        if (distance < best) {
            best = distance;
            nearest = target;
        }
    }
    return nearest;
}

// Shared filter of the range and rectangle queries. Relation 1 gives the unit itself without
// testing the area, and a maxCount of 0 or less means no limit. Unlike getNearestHostileTarget, it
// does not ask isDead.
std::vector<uint64_t> AttackTarget::collect(int relation, int maxCount,
                                            const std::function<bool(AttackTarget*)>& inArea) {
    if (relation == 1) return {id_};
    const bool includeSelf = attackTargetRelationIsIncludeSelf(relation);
    std::vector<uint64_t> ids;
    // By id: a position query runs unit code, which may remove a target meanwhile.
    for (uint64_t candidate : getAttackTargetIDList()) {
        AttackTarget* target = getAttackTargetByID(candidate);
        if (!target) continue;
        // Units are tried in construction order, so the limit keeps the oldest, not the nearest:
        // with maxCount 2 and units 4, 7 and 9 in the area, the result is 4 and 7.
        if (maxCount > 0 && ids.size() >= static_cast<size_t>(maxCount)) break;
        if (!includeSelf && target == this) continue;
        // Relations 2 and 3 keep the unit's own camp, 4 and 5 the other camps; the remaining ones
        // accept any camp.
        if ((relation == 2 || relation == 3) && target->camp_ != camp_) continue;
        if ((relation == 4 || relation == 5) && target->camp_ == camp_) continue;
        if (inArea(target)) ids.push_back(target->id_);
    }
    return ids;
}

std::vector<uint64_t> AttackTarget::getAttackTargetIDListInRange(int relation,
                                                                 const engine::Point& centre,
                                                                 int range, int maxCount) {
    const float limit = static_cast<float>(range);
    return collect(relation, maxCount, [&](AttackTarget* target) {
        // A unit exactly at the range still counts.
        return getTowPointDistance(centre, target->getPositionPoint()) <= limit;
    });
}

std::vector<uint64_t> AttackTarget::getAttackTargetIDListInRect(int relation,
                                                                const nak2000::NAK_Rect& area,
                                                                int maxCount) {
    return collect(relation, maxCount, [&](AttackTarget* target) {
        return area.containsPoint(target->getPositionPoint());
    });
}
