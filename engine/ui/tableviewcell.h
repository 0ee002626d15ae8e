// One row (or column) of a table view: a plain node that remembers the index it shows. The
// table view sets the index when it places the cell and clears it when the cell leaves the
// view for the reuse queue. Game thread only.
#pragma once

#include <climits>

#include "engine/scene/node.h"

namespace engine {

class TableViewCell : public Node {
public:
    // The index of a cell that shows no row.
    static constexpr unsigned int kInvalidIndex = UINT_MAX;

    // A new, initialised cell (autoreleased).
    static TableViewCell* create();
    const char* getClassName() const override { return "TableViewCell"; }

    unsigned int getIdx() const { return idx_; }
    void setIdx(unsigned int idx) { idx_ = idx; }
    // Clears the index.
    void reset() { idx_ = kInvalidIndex; }

private:
    unsigned int idx_ = kInvalidIndex;
};

}  // namespace engine
