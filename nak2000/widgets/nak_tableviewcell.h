// A table-view cell widget that remembers the row it shows. Game thread only.
#pragma once

#include <cstdint>

#include "engine/ui/tableviewcell.h"
#include "nak2000/widgets/nak_uisprite.h"

namespace nak2000 {

class NAK_TableViewCell : public NAK_UISprite, public engine::TableViewCell {
public:
    static NAK_TableViewCell* create();
    const char* getClassName() const override { return "NAK_TableViewCell"; }
    void setIndex(uint32_t row) { index_ = row; }
    uint32_t getIndex() const { return index_; }

private:
    uint32_t index_ = 0;
};

}  // namespace nak2000
