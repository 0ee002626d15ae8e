// One monster road of the map: its cells in grid coordinates, in walking order. Game thread
// only.
#pragma once

#include <string>
#include <vector>

#include "battle/map/aspoint.h"

class TDRoadPath {
public:
    const std::vector<ASPoint>& getList() const { return list_; }
    void modifyRoadPath(const std::vector<ASPoint>& list) { list_ = list; }

    // Reads the map file's key list "column_row,column_row,..." (rows counted from the top) of a
    // field of the given size. The cells are stored in reverse: the last key becomes the first
    // cell. A key that is not two whole integers joined by "_", or that lies outside the field,
    // is left out with a log line.
    void parse(const std::string& text, int columns, int rows);

private:
    std::vector<ASPoint> list_;
};
