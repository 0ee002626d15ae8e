// The registry of the heroes on the battle field: it creates heroes (from numbers or from the
// player's hero cards), loads their animation files, keeps their ids in creation order and
// answers the scene's and the skills' questions about them (who stands on a cell, the nearest
// hostile hero in range, who killed most). It holds ids, not heroes: every query looks the id
// up again and passes over heroes that are gone. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/units/attacktarget.h"
#include "engine/base/geometry.h"

class Grid;
class HeroCard;
class Warrior;

class WarriorManager {
public:
    // The one registry, made on first use and never destroyed.
    static WarriorManager* sharedDirector();

    // A new hero with these numbers, object type 1, drawn from "warrior_<N>.xml" of the folder
    // "warriors" (N: column 34 of the hero's heroInfo row) and standing; its id is listed.
    // Not yet in the scene: the caller adds it. A body that does not load leaves the hero
    // without animation (log line).
    Warrior* createWarrior(int attackInterval, int attackRange, int attack, int defence,
                           int moveArea, int heroID, int battleType, CarmpType camp,
                           bool qualityCircle);
    // The same with the numbers of one of the player's hero cards (attack interval, range,
    // attack, move area and defence as the hero values give them); the card id is kept on the
    // hero. Null (log line) for a null card.
    Warrior* createWarrior(const HeroCard* card, int battleType, CarmpType camp,
                           bool qualityCircle);

    // A copy of the id list, in creation order.
    std::vector<uint64_t> getWarriorIDList() const { return ids_; }
    // Unlists the first equal id; a hero that still exists leaves its parent and the battle
    // (freed at the end of the timer update, so that it may be removed from inside its own
    // callbacks).
    void removeWarrior(uint64_t id);
    // Empties the id list; the heroes stay where they are (the scene removes its layer).
    void removeAllWarrior();
    // Asks the animation cache to let go of every file loaded for a hero since the last call.
    void removeAllWarriorAssets();
    const std::vector<std::string>& getAssetsNameList() const { return assetsNames_; }

    // The first listed hero standing on the cell; 0 for a null cell or when none stands there.
    uint64_t findWarriorIDByGrid(Grid* grid) const;
    // Whether another listed, existing hero stands on the cell; false for id 0 or a null cell.
    bool gridHasOtherWarrior(uint64_t id, Grid* grid) const;
    // The nearest listed, existing, living hero not of `camp` whose feet are at most `range`
    // from the point (with `skipRepelled`, heroes that repel are passed over); on equal
    // distances the earlier listed; 0 when none.
    uint64_t getInRangeNearestHostileWarriorID(CarmpType camp, const engine::Point& point,
                                               int range, bool skipRepelled) const;
    // Whether another listed, existing hero's feet are strictly nearer than `range` to this
    // hero's; false when the hero does not exist.
    bool haveOtherWarriorInRange(uint64_t id, int range) const;
    // The hero with the most kills (the earlier listed on equal counts; the first listed when
    // nobody killed); 0 for an empty list.
    uint64_t getKillMostWarriorID() const;
    // The hero of the first listed id, or null.
    Warrior* getFirstBattleWarrior() const;

private:
    WarriorManager() = default;

    std::vector<uint64_t> ids_;
    std::vector<std::string> assetsNames_;
};
