/*
 * Compares two records for a sort without changing any state; the draw order takes its row height
 * from Grid.
 */
#include "battle/units/battlesortobject.h"

#include <cmath>

#include "battle/map/grid.h"

bool sortMonsterByRaodDistanceToEnd(const MonsterSortObject& a, const MonsterSortObject& b) {
    return a.distance < b.distance;
}

namespace {

// Heroes, monsters and road marks; 3 is counted with them.
bool isUnitType(int32_t type) {
    return type >= 1 && type <= 4;
}

}  // namespace

bool sortBaseObjectLess(const BattleSortObject& a, const BattleSortObject& b) {
    const float halfCell = static_cast<float>(Grid::getGridHeight()) / 2;
    if (std::fabs(a.y - b.y) <= halfCell) {
        const bool unitA = isUnitType(a.objectType);
        const bool unitB = isUnitType(b.objectType);
        // With cells 40 high, a plain object at y 100 goes behind a hero at y 115, although the
        // hero stands higher.
        if (unitA != unitB) return unitB;
    }
    if (a.y > b.y) return true;
    return a.y == b.y && a.x > b.x;
}
