// Every battle unit that can be hit (a hero on the field, a monster): a battle-wide 64-bit id,
// a camp and a dead flag, listed in one process-wide registry that answers the battle's target
// queries. Other battle code addresses units by id and looks them up again at every use.
// Game thread only.
//
// Removing a unit. A unit may leave while one of its own callbacks (a timer, an action, a hit
// it deals) is on the stack, so it is never freed on the spot:
//   AttackTarget::removeAttackTargetNode(id, node)   // a unit that is a scene node
//   AttackTarget::removeAttackTarget(id, release)    // any other owner
// takes the unit out of the registry at once (lookups of its id give null from then on, the
// queries pass over it, its buffs are dropped) and frees it at the end of the current timer
// update, or at the next flushPendingRemovals. Warrior and Monster code never deletes or
// releases a registered unit directly.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/geometry.h"

namespace nak2000 {
class NAK_Rect;
}

namespace engine {
class Node;
}

// The camp of a target.
enum CarmpType : int32_t {
    // The opponent's heroes in close-combat battles; also a target never given a camp.
    kCarmpTypeEnemyHero = 1,
    // The player's side.
    kCarmpTypePlayer = 2,
    kCarmpTypeMonster = 3,
};

class AttackTarget {
public:
    AttackTarget();
    // Takes the target out of the registry if it is still listed.
    virtual ~AttackTarget();
    AttackTarget(const AttackTarget&) = delete;
    AttackTarget& operator=(const AttackTarget&) = delete;

    // --- Operations heroes and monsters override ---
    // Damage taken; nothing by default.
    virtual void onHurt(int damage, uint64_t attackerID, bool counterHit);
    virtual void addHP(int amount) = 0;
    // Where the unit stands: distances and ranges are measured from it.
    virtual engine::Point getPositionPoint() = 0;
    // Where hit effects play.
    virtual engine::Point getHurtPoint() = 0;
    // Where missiles aim; (0, 0) by default.
    virtual engine::Point getShootTargetPoint();
    // The floating number: "+amount" in the heal font or "-amount" in the damage font, rising
    // from `place` + (0, 10) above the scene's objects. Nothing (with a log line) when the font
    // does not load or no layer is installed (setHPNumLayerHandler).
    virtual void playHPNumAnim(int amount, const engine::Point& place, bool heal);
    // Hands the buff to the buff store for this target's id (setBuffHandlers); nothing
    // before one is installed.
    virtual void addBuff(uint64_t casterID, int durationTicks, int casterAssetsID,
                         bool damageOverTime, int type, int value, bool noStacking);
    // A buff changed; nothing by default.
    virtual void onBuffEffect(uint64_t casterID, int buffKey, int type);
    // The knock-up; nothing by default.
    virtual void fightFly();
    // The dash to `destination` in `seconds`; nothing by default.
    virtual void flash(const engine::Point& destination, float seconds);

    // --- Registry ---
    // Id 0 gives null without a search; else the first registered target with that id.
    static AttackTarget* getAttackTargetByID(uint64_t id);
    static bool checkAttackTarget(uint64_t id);
    // Every registered id, in registry (construction) order.
    static std::vector<uint64_t> getAttackTargetIDList();
    // Ids of the targets whose camp differs, dead ones included, in registry order.
    static std::vector<uint64_t> getHostileAttackTargetIDList(CarmpType camp);
    // Ids of the targets of that camp, dead ones included, in registry order.
    static std::vector<uint64_t> getFriendlyAttackTargetIDList(CarmpType camp);
    // Whether a target relation (1 self, 2/3 own camp without/with self, 4/5 other camps,
    // 7 everybody, other values everybody but self) counts the asking unit itself: 1, 3, 5, 7.
    static bool attackTargetRelationIsIncludeSelf(int relation);

    // --- Leaving the battle (see the top of this file) ---
    // Unlists the target now and runs `release` at the end of the current timer update.
    // False (with a log line, `release` not run) for an id that is not registered.
    static bool removeAttackTarget(uint64_t id, std::function<void()> release);
    // The same for a unit that is a scene node: the node is retained, taken out of its parent
    // (with cleanup: its timers' selectors and actions stop) and released at the flush.
    static bool removeAttackTargetNode(uint64_t id, engine::Node* node);
    // Runs every deferred release (also those that releases add). Called at the end of each
    // timer update; the scene calls it too when it is destroyed.
    static void flushPendingRemovals();
    static size_t getPendingRemovalCount();

    // --- Hooks the upper battle classes install ---
    // The buff store: adds a buff for a target id; drops every buff of a target id (called when
    // a target leaves the registry).
    using AddBuffHandler = void (*)(uint64_t targetID, uint64_t casterID, int durationTicks,
                                    int casterAssetsID, bool damageOverTime, int type, int value,
                                    bool noStacking);
    using RemoveAllBuffHandler = void (*)(uint64_t targetID);
    static void setBuffHandlers(AddBuffHandler add, RemoveAllBuffHandler removeAll);
    // Where floating numbers go (the layer above the scene's objects); null removes it.
    static void setHPNumLayerHandler(std::function<void(engine::Node*)> handler);

    // --- Per target ---
    uint64_t getAttackTargetID() const { return id_; }
    CarmpType getCarmpType() const { return camp_; }
    void setCarmpType(CarmpType camp) { camp_ = camp; }
    bool isDead() const { return dead_; }
    void setDead(bool dead) { dead_ = dead; }
    bool hasRepulsion() const { return repulsion_; }
    void setRepulsion(bool repulsion) { repulsion_ = repulsion; }

    // The nearest live hostile target closer than 100000; on equal distances the earlier
    // registered one. Null when there is none.
    AttackTarget* getNearestHostileTarget();
    // Ids of the targets of the relation whose position is at most `range` from `centre`, in
    // registry order, at most `maxCount` of them (0: no limit). Dead targets are included.
    std::vector<uint64_t> getAttackTargetIDListInRange(int relation, const engine::Point& centre,
                                                       int range, int maxCount);
    // The same for the targets whose position lies in `area`.
    std::vector<uint64_t> getAttackTargetIDListInRect(int relation, const nak2000::NAK_Rect& area,
                                                      int maxCount);

    static constexpr const char* kHealFont = "fonts/monsterHPAdd.fnt";
    static constexpr const char* kDamageFont = "fonts/monsterHPLoae.fnt";

private:
    std::vector<uint64_t> collect(int relation, int maxCount,
                                  const std::function<bool(AttackTarget*)>& inArea);
    static void unregister(AttackTarget* target);

    uint64_t id_;
    CarmpType camp_ = kCarmpTypeEnemyHero;
    bool dead_ = false;
    bool repulsion_ = false;
    bool listed_ = true;
};
