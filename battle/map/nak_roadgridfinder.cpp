#include "battle/map/nak_roadgridfinder.h"

#include <algorithm>

#include "battle/map/grid.h"

namespace nak2000 {

NAK_RoadGridFinder::NAK_RoadGridFinder()
    : columns_(GridManager::sharedDirector()->getColNum()),
      rows_(GridManager::sharedDirector()->getRowNum()) {}

void NAK_RoadGridFinder::setBlockHandler(engine::Ref* target, SEL_GridBlockHandler handler) {
    blockTarget_ = target;
    blockHandler_ = handler;
}

void NAK_RoadGridFinder::setGridSize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
}

void NAK_RoadGridFinder::findRoadGrid(int startColumn, int startRow, int targetColumn,
                                      int targetRow) {
    target_ = NAK_GridPoint(targetColumn, targetRow);
    list_.clear();
    checkRoadGrid(startColumn, startRow);
}

void NAK_RoadGridFinder::checkRoadGrid(int column, int row) {
    // Depth first with a stack of its own rather than by recursion, so that a large field cannot
    // exhaust the thread's stack. Each cell is tested when it is taken from the stack, and the
    // neighbours go on in reverse, which visits the cells in the same order as the recursion.
    std::vector<NAK_GridPoint> pending{NAK_GridPoint(column, row)};
    while (!pending.empty()) {
        const NAK_GridPoint cell = pending.back();
        pending.pop_back();
        if (cell == target_) continue;
        if (cell.x < 0 || cell.y < 0 || cell.x >= columns_ || cell.y >= rows_) continue;
        if (isBlock(cell.x, cell.y)) continue;
        if (gridPointHasInList(cell.x, cell.y)) continue;
        list_.push_back(cell);
        pending.push_back(NAK_GridPoint(cell.x + 1, cell.y));
        pending.push_back(NAK_GridPoint(cell.x - 1, cell.y));
        pending.push_back(NAK_GridPoint(cell.x, cell.y + 1));
        pending.push_back(NAK_GridPoint(cell.x, cell.y - 1));
    }
}

bool NAK_RoadGridFinder::isBlock(int column, int row) {
    if (!blockTarget_ || !blockHandler_) return true;
    return (blockTarget_->*blockHandler_)(column, row);
}

bool NAK_RoadGridFinder::gridPointHasInList(int column, int row) const {
    return std::find(list_.begin(), list_.end(), NAK_GridPoint(column, row)) != list_.end();
}

}  // namespace nak2000
