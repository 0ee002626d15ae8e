// One cell of the battle field, and the process-wide table of cells with the geometry that turns
// cells into scene positions and back. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

// Columns and rows above this are refused: the table, the map data and the path finders all
// stay small (the default field is 5 x 9).
constexpr int kMaxGridSide = 64;

class Grid {
public:
    Grid() = default;
    virtual ~Grid() = default;

    int getRowIndex() const { return rowIndex_; }
    void setRowIndex(int row) { rowIndex_ = row; }
    int getColIndex() const { return colIndex_; }
    void setColIndex(int column) { colIndex_ = column; }

    // "column_row", in decimal.
    std::string getKey() const;
    static std::string makeGridKey(int column, int row);

    // The hero flashing onto this cell, 0 when none.
    void setWarriorID(uint64_t id) { warriorID_ = id; }
    uint64_t getWarriorID() const { return warriorID_; }

    // The size of every cell in scene pixels; 0 stands for the default 106.
    static void setGridWidth(int width);
    static int getGridWidth();
    static void setGridHeight(int height);
    static int getGridHeight();

private:
    int rowIndex_ = 0;
    int colIndex_ = 0;
    uint64_t warriorID_ = 0;

    static int gridWidth_;
    static int gridHeight_;
};

// Ordering of cells for drawing: true when both are cells and a's column x 100 + row is greater
// than b's, so a sorted list runs from the highest column down, and within a column from the
// highest row down.
bool sortGrid(const Grid* a, const Grid* b);

class GridManager {
public:
    // The table, made on first use and never destroyed.
    static GridManager* sharedDirector();

    GridManager() = default;
    ~GridManager();
    GridManager(const GridManager&) = delete;
    GridManager& operator=(const GridManager&) = delete;

    // Destroys every cell, then builds columns x rows cells, row 0 first (0 columns become 5,
    // 0 rows 9). Counts that are negative or above kMaxGridSide leave the table empty with 0
    // columns and 0 rows, and are logged.
    void init(int columns, int rows);

    // The cell, or null outside the table.
    Grid* getGridAt(int column, int row) const;
    // The cell under a scene point, or null outside the table.
    Grid* getGrid(float x, float y) const;
    // The cell named by "column_row": both parts must be whole decimal integers; null for
    // anything else and for keys outside the table.
    Grid* getGridByKey(const std::string& key) const;
    // The scene point of a cell's centre; not checked against the table.
    engine::Point getGridPosition(int column, int row) const;
    engine::Rect getGridBound(int column, int row) const;

    int getRowNum() const { return rowNum_; }
    int getColNum() const { return colNum_; }
    int getGridOffestX() const { return gridOffsetX_; }
    int getGridOffestY() const { return gridOffsetY_; }
    void setGridOffestX(int x) { gridOffsetX_ = x; }
    void setGridOffestY(int y) { gridOffsetY_ = y; }

    // Every cell in storage order (the cell (c, r) at c + r x column count).
    const std::vector<Grid*>& getGridList() const { return grids_; }
    // Sorts with sortGrid; null entries, which sortGrid cannot order, go to the end.
    static void sortGridList(std::vector<Grid*>& list);

private:
    void clear();

    std::vector<Grid*> grids_;  // owned
    int rowNum_ = 0;
    int colNum_ = 0;
    int gridOffsetX_ = 55;
    int gridOffsetY_ = 0;
};

// Reads a whole signed decimal integer ("-12", "7"): no spaces, no sign other than a leading
// "-", no other characters, within the range of int. False for anything else.
bool readStrictInt(const std::string& text, int& out);
