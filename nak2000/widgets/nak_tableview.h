// A table-view widget fed with touches by the screen framework's touch dispatch (it never
// registers with the engine's dispatcher), with a container that is a widget container, and
// a refill of the cells in view. Game thread only.
#pragma once

#include <vector>

#include "engine/ui/tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "nak2000/widgets/nak_uisprite.h"

namespace nak2000 {

class NAK_TableView : public NAK_UISprite, public engine::TableView {
public:
    // A table of that view size over a new NAK_UIContainer, with the data source (not
    // owned); no cell exists until reloadData (autoreleased).
    static NAK_TableView* create(engine::TableViewDataSource* dataSource,
                                 const engine::Size& viewSize);
    const char* getClassName() const override { return "NAK_TableView"; }

    void registerWithTouchDispatcher() override {}
    // Clears touches left from an earlier gesture first, then marks the touch begun.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool isTouchBegan() const { return touchBegan_; }

    // Asks the data source again for each cell in view, by the cell's row index.
    void updateAllCell();
    // The container's NAK_TableViewCell children, in child order.
    std::vector<NAK_TableViewCell*> getTableViewCellList() const;

private:
    bool touchBegan_ = false;
};

}  // namespace nak2000
