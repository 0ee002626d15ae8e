// The flood-fill road finder: every cell reachable from a start cell by orthogonal steps without
// passing a target cell, in depth-first order. It is the battle's own, kept in the battle folder
// though it carries the widget library's namespace. The fill stays inside the grid whatever the
// handler answers. Game thread only.
#pragma once

#include <vector>

#include "battle/map/aspoint.h"

namespace nak2000 {

struct NAK_GridPoint {
    NAK_GridPoint() = default;
    NAK_GridPoint(int x_, int y_) : x(x_), y(y_) {}
    bool operator==(const NAK_GridPoint& other) const { return x == other.x && y == other.y; }

    int x = 0;  // column
    int y = 0;  // row
};

class NAK_RoadGridFinder {
public:
    // The grid bound is taken from the current battle grid (GridManager); setGridSize changes it.
    NAK_RoadGridFinder();

    void setBlockHandler(engine::Ref* target, SEL_GridBlockHandler handler);
    // The cells the fill may enter: columns 0..columns-1, rows 0..rows-1.
    void setGridSize(int columns, int rows);

    // Collects afresh, from the start cell, the cells reachable without entering the target.
    void findRoadGrid(int startColumn, int startRow, int targetColumn, int targetRow);
    // Collects the cell and, depth first, its neighbours below, above, left and right.
    void checkRoadGrid(int column, int row);
    // Closed without a handler; else the handler's answer.
    bool isBlock(int column, int row);
    bool gridPointHasInList(int column, int row) const;
    // The cells found, in the order of collection.
    std::vector<NAK_GridPoint> getRoadGridList() const { return list_; }

private:
    std::vector<NAK_GridPoint> list_;
    engine::Ref* blockTarget_ = nullptr;
    SEL_GridBlockHandler blockHandler_ = nullptr;
    NAK_GridPoint target_;
    int columns_ = 0;
    int rows_ = 0;
};

}  // namespace nak2000
