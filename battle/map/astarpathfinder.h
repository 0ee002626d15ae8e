// The A* path finder of the battle grid: orthogonal steps of cost 1, a Manhattan estimate, and
// what is closed decided by the caller through two key lists and a block handler. The search
// stays inside the grid: cells outside it are never entered, so a destination that cannot be
// reached ends the search. One object per search (or a few searches of one caller). Game
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/map/aslist.h"
#include "battle/map/aspoint.h"

// |column2 - column1| + |row2 - row1|, the estimate of the remaining cost.
double ASFinderFunc(int column1, int row1, int column2, int row2);

class AStarPathFinder {
public:
    // The grid bound is taken from the current battle grid (GridManager); setGridSize changes it.
    AStarPathFinder();
    virtual ~AStarPathFinder();
    AStarPathFinder(const AStarPathFinder&) = delete;
    AStarPathFinder& operator=(const AStarPathFinder&) = delete;

    void setBlockHandler(engine::Ref* target, SEL_GridBlockHandler handler);
    // Cells "column_row" always closed, and never closed (the first list wins).
    void addBlackGridKey(const std::string& key);
    void addNotBlackGridKey(const std::string& key);
    // The cells the search may enter: columns 0..columns-1, rows 0..rows-1.
    void setGridSize(int columns, int rows);

    // The key lists first, then the handler; open when neither says otherwise.
    bool isBlock(int column, int row);

    bool find(int startColumn, int startRow, int destColumn, int destRow);
    // True when a road was found; it is then held as the path. False (and no path) when the
    // destination is the start, is closed, lies outside the grid or cannot be reached.
    bool FindPath(const ASPoint& start, const ASPoint& dest);
    void CheckChild(int x, int y, ASNode* parent);

    // Empties `out`, then moves the whole path into it, start first and destination last.
    void getPathList(std::vector<ASPoint>& out);
    // The path's point nearest the start, removed or not; (-1, -1) when the path is empty.
    ASPoint PopNextNode();
    ASPoint GetNextNode() const;
    // The destination, or (0, 0) when the path is empty.
    ASPoint GetDestPosition() const;
    void ClearPath();

    // Fields of more cells than this are searched without the per-cell index (slowly, but
    // without an index of that size).
    static constexpr int64_t kMaxIndexedCells = 1 << 20;

private:
    enum CellState : char { kUnseen, kOpen, kClosed };

    bool insideGrid(int x, int y) const { return x >= 0 && y >= 0 && x < columns_ && y < rows_; }
    // Sets up the per-cell index for a search; false when the field is too large for it.
    bool prepareIndex();
    void pushOpen(ASNode* node);
    static void addKeyCell(const std::string& key, std::vector<uint64_t>& cells);
    static uint64_t packCell(int column, int row);

    engine::Ref* blockTarget_ = nullptr;
    SEL_GridBlockHandler blockHandler_ = nullptr;
    ASList open_;
    ASList closed_;
    ASPoint start_;
    ASPoint dest_;
    // The cells of the black and not-black keys, sorted. A key that is not exactly the text
    // Grid::makeGridKey gives for some cell can never match one and is not kept.
    std::vector<uint64_t> blackCells_;
    std::vector<uint64_t> notBlackCells_;
    // The destination first, the start last; taken from the start's end only.
    std::vector<ASPoint> path_;
    int columns_ = 0;
    int rows_ = 0;
    // Where each cell of the field stands in the current search, and its node while open:
    // the lists' own lookups walk them, which grows with the square of the field.
    struct Cell {
        ASNode* open = nullptr;  // its node while open
        CellState state = kUnseen;
    };
    bool indexed_ = false;
    std::vector<Cell> cells_;
};
