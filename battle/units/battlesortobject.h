// The small records the battle sorts: monsters by their road distance to the end point, and
// the scene's sortable objects by their draw order. Game thread only.
#pragma once

#include <cstdint>

// A monster and its road distance to the end point.
struct MonsterSortObject {
    int32_t key = 0;
    float distance = 0;
};

// True when the first is nearer to the end of its road.
bool sortMonsterByRaodDistanceToEnd(const MonsterSortObject& a, const MonsterSortObject& b);

// One sortable scene object: its object type (BaseObject), its place among the layer's
// sortable children and its sort point.
struct BattleSortObject {
    int32_t objectType = 0;
    int32_t index = 0;
    float x = 0;
    float y = 0;
};

// The draw order: true when `a` is drawn behind `b`. Objects whose y differ by at most half a
// cell count as on one row, and on one row a plain object (type 0, or above 4) is drawn behind
// a hero, monster or road mark (types 1 to 4). Otherwise the higher object (larger y) is drawn
// behind, and on equal y the one further right. Equal sort points are equivalent.
bool sortBaseObjectLess(const BattleSortObject& a, const BattleSortObject& b);
