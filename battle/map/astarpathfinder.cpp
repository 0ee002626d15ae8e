/*
 * Searches the grid for a cheapest road with A* and keeps it for the caller to take point by
 * point. FindPath moves the open node of least f to the closed list and offers its four neighbours
 * to CheckChild, until the destination comes out or nothing is open. The two lists own the nodes,
 * and parent pointers link them across both lists, so neither may be cleared while the road is
 * read back. When the field is small enough, cells_ mirrors the lists and must change together
 * with them. Block rules and grid size have to be set before the search.
 */
#include "battle/map/astarpathfinder.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "battle/map/grid.h"

double ASFinderFunc(int column1, int row1, int column2, int row2) {
    // From (1, 2) to (4, 0) this gives 3 + 2 = 5. With orthogonal steps of cost 1 it cannot exceed
    // the real remaining cost, which is what makes the first arrival at the destination a cheapest
    // one.
    const float dx = std::fabs(static_cast<float>(column2) - static_cast<float>(column1));
    const float dy = std::fabs(static_cast<float>(row2) - static_cast<float>(row1));
    return static_cast<double>(dx) + static_cast<double>(dy);
}

AStarPathFinder::AStarPathFinder()
    : columns_(GridManager::sharedDirector()->getColNum()),
      rows_(GridManager::sharedDirector()->getRowNum()) {}

AStarPathFinder::~AStarPathFinder() {
    ClearPath();
}

void AStarPathFinder::setBlockHandler(engine::Ref* target, SEL_GridBlockHandler handler) {
    // Only the pointer is stored, so the target must stay alive for as long as isBlock may be
    // called.
    blockTarget_ = target;
    blockHandler_ = handler;
}

uint64_t AStarPathFinder::packCell(int column, int row) {
    // The column fills the high 32 bits and the row the low ones: (2, 3) becomes 2 x 2^32 + 3. The
    // row passes through uint32_t so that a negative one does not spread its sign over the column.
    return (static_cast<uint64_t>(static_cast<uint32_t>(column)) << 32) |
           static_cast<uint32_t>(row);
}

void AStarPathFinder::addKeyCell(const std::string& key, std::vector<uint64_t>& cells) {
    const size_t separator = key.find('_');
    if (separator == std::string::npos) return;
    // strtol reports overflow through errno but does not reset it, so an old value would reject a
    // good key.
    errno = 0;
    char* end = nullptr;
    const long column = std::strtol(key.c_str(), &end, 10);
    const long row = std::strtol(key.c_str() + separator + 1, &end, 10);
    if (errno != 0 || column < INT_MIN || column > INT_MAX || row < INT_MIN || row > INT_MAX)
        return;
    const int c = static_cast<int>(column), r = static_cast<int>(row);
    // Keys are compared as texts: only the exact text of a cell's key names that cell.
    if (Grid::makeGridKey(c, r) != key) return;
    // Insertion at the lower bound keeps the list sorted and free of duplicates; isBlock's binary
    // searches depend on that order.
    const uint64_t cell = packCell(c, r);
    auto at = std::lower_bound(cells.begin(), cells.end(), cell);
    if (at == cells.end() || *at != cell) cells.insert(at, cell);
}

void AStarPathFinder::addBlackGridKey(const std::string& key) {
    addKeyCell(key, blackCells_);
}

void AStarPathFinder::addNotBlackGridKey(const std::string& key) {
    addKeyCell(key, notBlackCells_);
}

void AStarPathFinder::setGridSize(int columns, int rows) {
    // The next FindPath sizes the index from these values. A change during a search, from a block
    // handler for instance, would make the offsets disagree with cells_.
    columns_ = columns;
    rows_ = rows;
}

bool AStarPathFinder::isBlock(int column, int row) {
    if (!blackCells_.empty() || !notBlackCells_.empty()) {
        const uint64_t cell = packCell(column, row);
        if (std::binary_search(blackCells_.begin(), blackCells_.end(), cell)) return true;
        if (std::binary_search(notBlackCells_.begin(), notBlackCells_.end(), cell)) return false;
    }
    if (blockTarget_ && blockHandler_) return (blockTarget_->*blockHandler_)(column, row);
    return false;
}

bool AStarPathFinder::prepareIndex() {
    // The product is taken in 64 bits, as two large ints could overflow. A 5 x 9 field gives 45
    // cells; assign also wipes the states and node pointers of the previous search.
    const int64_t cells = static_cast<int64_t>(columns_) * rows_;
    if (columns_ <= 0 || rows_ <= 0 || cells > kMaxIndexedCells) return false;
    cells_.assign(static_cast<size_t>(cells), Cell());
    return true;
}

void AStarPathFinder::pushOpen(ASNode* node) {
    // The start is not checked against the grid, so its node may have no slot in the index. On 5
    // columns, cell (2, 3) has slot 2 + 3 x 5 = 17.
    if (indexed_ && insideGrid(node->x, node->y)) {
        const size_t at = static_cast<size_t>(node->x) + static_cast<size_t>(node->y) * columns_;
        cells_[at] = {node, kOpen};
    }
    open_.Push(node);
}

bool AStarPathFinder::find(int startColumn, int startRow, int destColumn, int destRow) {
    return FindPath(ASPoint(startColumn, startRow), ASPoint(destColumn, destRow));
}

bool AStarPathFinder::FindPath(const ASPoint& start, const ASPoint& dest) {
    indexed_ = false;
    closed_.Clear();
    open_.Clear();
    // The bound is tested first, so the handler is not asked about a destination outside the grid.
    // The start is not tested for being closed, so a search may begin on a closed cell.
    if (start == dest || !insideGrid(dest.x, dest.y) || isBlock(dest.x, dest.y)) return false;
    ClearPath();
    start_ = start;
    dest_ = dest;
    indexed_ = prepareIndex();

    ASNode* first = new ASNode;
    first->x = start.x;
    first->y = start.y;
    first->h = ASFinderFunc(start.x, start.y, dest.x, dest.y);
    first->f = first->h;
    pushOpen(first);

    while (!open_.IsEmpty()) {
        ASNode* node = open_.Pop();
        if (indexed_ && insideGrid(node->x, node->y)) {
            const size_t at =
                static_cast<size_t>(node->x) + static_cast<size_t>(node->y) * columns_;
            cells_[at] = {nullptr, kClosed};
        }
        // Pop gave up ownership; the closed list takes it over and keeps the node valid for
        // children that name it as parent.
        closed_.Push(node);
        if (node->x == dest.x && node->y == dest.y) {
            // Each step costs 1, so g is the number of steps and the road has g + 1 points.
            path_.reserve(static_cast<size_t>(node->g) + 1);
            for (const ASNode* at = node; at; at = at->parent)
                path_.push_back(ASPoint(at->x, at->y));
            return true;
        }
        // A later push goes before nodes of equal f, so among equal neighbours the one at x - 1 is
        // taken first.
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
    // This runs before the closed test, so the handler can be asked about the same cell once from
    // each neighbour.
    if (isBlock(x, y)) return;
    const double g = parent->g + 1.0;
    ASNode* node = nullptr;
    if (indexed_) {
        const size_t at = static_cast<size_t>(x) + static_cast<size_t>(y) * columns_;
        if (cells_[at].state == kClosed) return;
        node = cells_[at].open;
    } else {
        if (closed_.Exists(x, y)) return;
        if (ASList::Element* element = open_.Exists(x, y)) node = element->node;
    }
    if (node) {
        if (g < node->g) {
            node->parent = parent;
            node->g = g;
            node->f = g + node->h;
            // The new f does not move the node by itself; without Resort the list would be out of
            // order and Pop could return a node that is not the cheapest.
            open_.Resort(x, y);
        }
        return;
    }
    node = new ASNode;
    node->parent = parent;
    node->x = x;
    node->y = y;
    node->g = g;
    node->h = ASFinderFunc(x, y, dest_.x, dest_.y);
    node->f = g + node->h;
    pushOpen(node);
}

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

ASPoint AStarPathFinder::GetDestPosition() const {
    if (path_.empty()) return ASPoint(0, 0);
    // Points are taken from the back, so the destination stays at the front until it is itself
    // taken.
    return path_.front();
}

void AStarPathFinder::ClearPath() {
    indexed_ = false;
    path_.clear();
    open_.Clear();
    closed_.Clear();
}
