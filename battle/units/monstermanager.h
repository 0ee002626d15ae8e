// The registry of the monsters on the battle field: it creates monsters from their table rows
// with their animation bodies, keeps their ids in order of creation and the names of the
// animation files it loaded, and answers the heroes' target queries (monsters in a circle or
// a band, the one nearest the goal). It holds ids, not monsters: every query looks each id up
// again and passes over monsters that are gone. One per process, made on first use. Game
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

class Monster;
class Table_monsterInfo;

namespace nak2000 {
class NAK_Rect;
}

class MonsterManager {
public:
    static MonsterManager* sharedDirector();

    // A monster of the row (health column 5, speed 4, lives 7, body "warrior_<column 8>.xml",
    // a boss when column 9 is 2), not yet in the scene. Null (with a log line) for a null row.
    Monster* createMonster(const Table_monsterInfo* row);
    // A monster with its body from the folder "warriors", walking ("move_b"), listed; not yet
    // in the scene: the caller adds it to the scene-object layer. A body that does not load
    // leaves the monster without animation (logged by the loader).
    Monster* createMonster(uint64_t maxHP, int walkSpeed, int lifeDamage,
                           const std::string& assetsName, bool boss);

    // The ids in order of creation (the scene copies it before it changes the field).
    const std::vector<uint64_t>& getMonsterIDList() const { return monsterIDs_; }
    const std::vector<std::string>& getMonsterAssetsNameList() const { return assetsNames_; }

    // Unlists the first equal id; a monster that still exists stops walking, leaves its parent
    // and the target registry at once and is freed at the end of the timer update, so the
    // call is safe from inside the monster's own handlers.
    void removeMonster(uint64_t id);
    // Empties the id list; the nodes stay where they are.
    void removeAllMonster();
    // Drops every loaded body file from the animation cache, in list order.
    void removeAllMonsterAssets();

    // Listed, existing monsters whose feet lie at most `range` from `point`, in list order;
    // with `skipRepelled` those that repel are left out.
    std::vector<uint64_t> getMonsterIDListInRange(const engine::Point& point, int range,
                                                  bool skipRepelled) const;
    std::vector<uint64_t> getMonsterIDListInRect(const nak2000::NAK_Rect& area) const;
    // The listed monster nearest the end of its road; 0 when none of them exists.
    uint64_t getFromEndPointNearestMonster(const std::vector<uint64_t>& ids) const;
    uint64_t getInRangeNearestMonsterID(const engine::Point& point, int range,
                                        bool skipRepelled) const;

private:
    MonsterManager() = default;

    std::vector<uint64_t> monsterIDs_;
    std::vector<std::string> assetsNames_;
};
