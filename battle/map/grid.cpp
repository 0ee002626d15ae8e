/*
 * Keeps the table of battle cells and converts between cell numbers, "column_row" keys and scene
 * points. init builds the table row by row, and getGridAt relies on that order to turn a column
 * and row into an index; the lookups by point and by key both end there. The cell size is shared
 * by all cells through Grid's statics, while the field's offset belongs to the manager. init must
 * run before a lookup can find a cell, and it destroys the cells handed out earlier.
 */
#include "battle/map/grid.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/log.h"

namespace {

constexpr int kDefaultGridSide = 106;

}  // namespace

int Grid::gridWidth_ = kDefaultGridSide;
int Grid::gridHeight_ = kDefaultGridSide;

std::string Grid::getKey() const {
    return makeGridKey(colIndex_, rowIndex_);
}

std::string Grid::makeGridKey(int column, int row) {
    return std::to_string(column) + "_" + std::to_string(row);
}

void Grid::setGridWidth(int width) {
    // Zero is replaced before it is stored because getGrid divides by this value.
    gridWidth_ = width == 0 ? kDefaultGridSide : width;
}

int Grid::getGridWidth() {
    if (gridWidth_ == 0) gridWidth_ = kDefaultGridSide;
    return gridWidth_;
}

void Grid::setGridHeight(int height) {
    gridHeight_ = height == 0 ? kDefaultGridSide : height;
}

int Grid::getGridHeight() {
    if (gridHeight_ == 0) gridHeight_ = kDefaultGridSide;
    return gridHeight_;
}

bool sortGrid(const Grid* a, const Grid* b) {
    if (!a || !b) return false;
    // Cell (2, 3) weighs 203 and goes before (1, 8) with 108. The weight orders columns first only
    // while rows stay below 100, which kMaxGridSide ensures for the table's cells. The comparison
    // is strict, as std::sort requires.
    return a->getColIndex() * 100 + a->getRowIndex() > b->getColIndex() * 100 + b->getRowIndex();
}

bool readStrictInt(const std::string& text, int& out) {
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && text[at] == '-') {
        negative = true;
        ++at;
    }
    // An empty text and a lone "-" end here. On every failure `out` keeps its former value.
    if (at == text.size()) return false;
    long long value = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // One more than INT_MAX is let through because "-2147483648" has that magnitude; the range
        // test after the sign refuses it when positive. Stopping here also keeps a long row of
        // digits from overflowing `value`.
        if (value > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

GridManager* GridManager::sharedDirector() {
    static GridManager* instance = new GridManager;
    return instance;
}

GridManager::~GridManager() {
    clear();
}

void GridManager::clear() {
    for (Grid* grid : grids_) delete grid;
    grids_.clear();
}

void GridManager::init(int columns, int rows) {
    // The old cells go even when the new size is then refused, so Grid pointers kept from before
    // must not be used after init.
    clear();
    if (columns == 0) columns = 5;
    if (rows == 0) rows = 9;
    if (columns < 0 || rows < 0 || columns > kMaxGridSide || rows > kMaxGridSide) {
        engine::log("[GridManager.init] refused a grid of %d columns and %d rows (1 to %d each)",
                    columns, rows, kMaxGridSide);
        colNum_ = 0;
        rowNum_ = 0;
        return;
    }
    colNum_ = columns;
    rowNum_ = rows;
    grids_.reserve(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    // Rows outside and columns inside put cell (c, r) at c + r x columns: with 5 columns, (2, 3)
    // is entry 17.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Grid* grid = new Grid;
            grid->setColIndex(column);
            grid->setRowIndex(row);
            grids_.push_back(grid);
        }
    }
}

Grid* GridManager::getGridAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= colNum_ || row >= rowNum_) return nullptr;
    const size_t index = static_cast<size_t>(column) + static_cast<size_t>(row) * colNum_;
    if (index >= grids_.size()) return nullptr;
    return grids_[index];
}

Grid* GridManager::getGrid(float x, float y) const {
    // floor rather than a plain cast, which would round -0.05 to column 0. With offset 55 and
    // width 106, x = 200 gives 1.37 and column 1, while x = 50 gives column -1 and so null.
    const float column = std::floor((x - gridOffsetX_) / Grid::getGridWidth());
    const float row = std::floor((y - gridOffsetY_) / Grid::getGridHeight());
    // A point far off the field (or not a number) names no cell; converting it would overflow.
    if (!(column >= 0 && column < kMaxGridSide && row >= 0 && row < kMaxGridSide)) return nullptr;
    return getGridAt(static_cast<int>(column), static_cast<int>(row));
}

Grid* GridManager::getGridByKey(const std::string& key) const {
    if (key.empty()) return nullptr;
    const size_t first = key.find('_');
    if (first == std::string::npos) return nullptr;
    // The row ends at a second "_" if there is one, so "2_3_7" names the same cell as "2_3".
    const size_t second = key.find('_', first + 1);
    const std::string rowText = second == std::string::npos
                                    ? key.substr(first + 1)
                                    : key.substr(first + 1, second - first - 1);
    int column = 0;
    int row = 0;
    if (!readStrictInt(key.substr(0, first), column) || !readStrictInt(rowText, row))
        return nullptr;
    return getGridAt(column, row);
}

engine::Point GridManager::getGridPosition(int column, int row) const {
    // The half cell moves from the corner to the centre: column 0 with offset 55 and width 106
    // lies at 55 + 53 = 108.
    const double x = gridOffsetX_ + (column + 0.5) * Grid::getGridWidth();
    const double y = gridOffsetY_ + (row + 0.5) * Grid::getGridHeight();
    return engine::Point(static_cast<float>(x), static_cast<float>(y));
}

engine::Rect GridManager::getGridBound(int column, int row) const {
    const engine::Point centre = getGridPosition(column, row);
    const float width = static_cast<float>(Grid::getGridWidth());
    const float height = static_cast<float>(Grid::getGridHeight());
    // The rectangle starts at the cell's lower corner in both axes, so column 0 spans x from 55 to
    // 161 at the default offset and width.
    return engine::Rect(centre.x - width / 2, centre.y - height / 2, width, height);
}

void GridManager::sortGridList(std::vector<Grid*>& list) {
    // sortGrid answers false for any pair with a null, which would make null equal to every cell
    // and break the consistent order std::sort needs. Only the part before `cells` is sorted.
    const auto cells = std::stable_partition(list.begin(), list.end(),
                                             [](const Grid* grid) { return grid != nullptr; });
    std::sort(list.begin(), cells, sortGrid);
}
