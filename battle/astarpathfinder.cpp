/*
 * Finds a shortest path over grid cells with A*, moving in four directions at a cost of 1 per
 * step. FindPath moves nodes from the open list to the closed list, and CheckChild adds or
 * improves the neighbours. The two lists own the nodes, while the finished path is a copy of
 * coordinates stored from destination to start, so callers read it from the back. Block rules and
 * grid size must be set before the search.
 */
#include "battle/astarpathfinder.h"

#include <algorithm>
#include <cmath>

#include "battle/grid.h"

// Manhattan distance: from (1, 2) to (4, 0) it is 3 + 2 = 5. With unit steps in four directions it
// never exceeds the real cost, which keeps the found path shortest.
double ASFinderFunc(int column1, int row1, int column2, int row2) {
    const float dx = std::fabs(static_cast<float>(column2) - static_cast<float>(column1));
    const float dy = std::fabs(static_cast<float>(row2) - static_cast<float>(row1));
    return static_cast<double>(dx) + static_cast<double>(dy);
}

// The grid size is read once here; a later change of the grid reaches this finder through
// setGridSize.
AStarPathFinder::AStarPathFinder()
    : columns_(GridManager::sharedDirector()->getColNum()),
      rows_(GridManager::sharedDirector()->getRowNum()) {}

AStarPathFinder::~AStarPathFinder() {
    ClearPath();
}

void AStarPathFinder::setBlockHandler(engine::Ref* target, SEL_GridBlockHandler handler) {
    blockTarget_ = target;
    blockHandler_ = handler;
}

void AStarPathFinder::addBlackGridKey(const std::string& key) {
    blackKeys_.push_back(key);
}

void AStarPathFinder::addNotBlackGridKey(const std::string& key) {
    notBlackKeys_.push_back(key);
}

void AStarPathFinder::setGridSize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
}

bool AStarPathFinder::insideGrid(int x, int y) const {
    return x >= 0 && y >= 0 && x < columns_ && y < rows_;
}

// The order sets the priority: a black key blocks even if it is also listed as not black, a
// not-black key overrides the handler, and without a handler the cell is free.
bool AStarPathFinder::isBlock(int column, int row) {
    const std::string key = Grid::makeGridKey(column, row);
    if (std::find(blackKeys_.begin(), blackKeys_.end(), key) != blackKeys_.end()) return true;
    if (std::find(notBlackKeys_.begin(), notBlackKeys_.end(), key) != notBlackKeys_.end())
        return false;
    if (blockTarget_ && blockHandler_) return (blockTarget_->*blockHandler_)(column, row);
    return false;
}

bool AStarPathFinder::find(int startColumn, int startRow, int destColumn, int destRow) {
    return FindPath(ASPoint(startColumn, startRow), ASPoint(destColumn, destRow));
}

bool AStarPathFinder::FindPath(const ASPoint& start, const ASPoint& dest) {
    closed_.Clear();
    open_.Clear();
    // A refused request returns before ClearPath, so an earlier path stays readable; a search that
    // runs and fails leaves the path empty. The start cell itself is not tested against the grid
    // or the block rules.
    if (start == dest || !insideGrid(dest.x, dest.y) || isBlock(dest.x, dest.y)) return false;
    ClearPath();
    start_ = start;
    dest_ = dest;

    ASNode* first = new ASNode;
    first->x = start.x;
    first->y = start.y;
    first->h = ASFinderFunc(start.x, start.y, dest.x, dest.y);
    first->f = first->h;
    open_.Push(first);

    while (!open_.IsEmpty()) {
        ASNode* node = open_.Pop();
        // Pop gave up ownership, so the closed list must take the node before its children point
        // to it as their parent.
        closed_.Push(node);
        if (node->x == dest.x && node->y == dest.y) {
            // Follows the parents back to the start. For (0, 0) to (2, 0) on a free row, path_
            // becomes (2, 0), (1, 0), (0, 0).
            for (const ASNode* at = node; at; at = at->parent)
                path_.push_back(ASPoint(at->x, at->y));
            return true;
        }
        CheckChild(node->x, node->y - 1, node);
        CheckChild(node->x + 1, node->y, node);
        CheckChild(node->x, node->y + 1, node);
        CheckChild(node->x - 1, node->y, node);
    }
    ClearPath();
    return false;
}

void AStarPathFinder::CheckChild(int x, int y, ASNode* parent) {
    if (!insideGrid(x, y)) return;
    if (isBlock(x, y)) return;
    const double g = parent->g + 1.0;
    // A closed cell needs no second look: with this estimate and unit steps, its first removal
    // from the open list already had the lowest g.
    if (closed_.Exists(x, y)) return;
    if (ASList::Element* element = open_.Exists(x, y)) {
        ASNode* node = element->node;
        // A cheaper way to a waiting cell changes parent, g and f, but h depends on the cell
        // alone. With h = 4, g falling from 5 to 3 takes f from 9 to 7, and Resort must then move
        // the node forward.
        if (g < node->g) {
            node->parent = parent;
            node->g = g;
            node->f = g + node->h;
            open_.Resort(x, y);
        }
        return;
    }
    ASNode* node = new ASNode;
    node->parent = parent;
    node->x = x;
    node->y = y;
    node->g = g;
    node->h = ASFinderFunc(x, y, dest_.x, dest_.y);
    node->f = g + node->h;
    open_.Push(node);
}

// Hands the path over in walking order, start cell first, and empties it, so a second call gives
// an empty list.
void AStarPathFinder::getPathList(std::vector<ASPoint>& out) {
    out.clear();
    while (!path_.empty()) {
        out.push_back(path_.back());
        path_.pop_back();
    }
}

ASPoint AStarPathFinder::PopNextNode() {
    if (path_.empty()) return ASPoint(-1, -1);
    const ASPoint next = path_.back();
    path_.pop_back();
    return next;
}

ASPoint AStarPathFinder::GetNextNode() const {
    if (path_.empty()) return ASPoint(-1, -1);
    return path_.back();
}

// The destination sits at the front and is popped last, so it stays available while steps remain.
// An empty path gives (0, 0) here, not (-1, -1).
ASPoint AStarPathFinder::GetDestPosition() const {
    if (path_.empty()) return ASPoint(0, 0);
    return path_.front();
}

void AStarPathFinder::ClearPath() {
    path_.clear();
    open_.Clear();
    closed_.Clear();
}
