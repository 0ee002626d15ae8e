// A cell's column and row: the point type of roads, paths and the map's start and end points;
// and the block handler through which a caller tells the path finders which cells are closed.
#pragma once

#include "engine/base/ref.h"

struct ASPoint {
    ASPoint() = default;
    ASPoint(int x_, int y_) : x(x_), y(y_) {}
    bool operator==(const ASPoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const ASPoint& other) const { return !(*this == other); }

    int x = 0;  // column
    int y = 0;  // row
};

// A member operation of the caller's object: true when the cell (column, row) is closed.
using SEL_GridBlockHandler = bool (engine::Ref::*)(int column, int row);
