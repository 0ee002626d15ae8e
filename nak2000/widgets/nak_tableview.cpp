#include "nak2000/widgets/nak_tableview.h"

#include "engine/base/createautoreleased.h"
#include "engine/scene/touch.h"
#include "engine/ui/tableviewdatasource.h"
#include "nak2000/widgets/nak_uicontainer.h"

namespace nak2000 {

NAK_TableView* NAK_TableView::create(engine::TableViewDataSource* dataSource,
                                     const engine::Size& viewSize) {
    NAK_UIContainer* container = NAK_UIContainer::create();
    container->setContentSize(viewSize);
    return engine::createAutoreleased<NAK_TableView>([&](NAK_TableView* table) {
        return table->initWithDataSource(dataSource, viewSize, container);
    });
}

bool NAK_TableView::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Touches reach this view from the screen's dispatch, which may have dropped the end of
    // an earlier gesture: anything held from before, a move mark, or a touch outside the view
    // means the held touches are stale.
    bool stale = !getTouches().empty() || isTouchMoved();
    if (!stale && touch) {
        const engine::Point world =
            getContainer()->convertToWorldSpace(getContainer()->convertTouchToNodeSpace(touch));
        stale = !getViewRect().containsPoint(world);
    }
    if (stale) clearTouches();
    touchBegan_ = true;
    return engine::TableView::ccTouchBegan(touch, event);
}

void NAK_TableView::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    touchBegan_ = false;
    engine::TableView::ccTouchEnded(touch, event);
}

void NAK_TableView::updateAllCell() {
    engine::TableViewDataSource* source = getDataSource();
    if (!source) return;
    for (NAK_TableViewCell* cell : getTableViewCellList())
        source->tableCellAtIndex(this, cell->getIndex());
}

std::vector<NAK_TableViewCell*> NAK_TableView::getTableViewCellList() const {
    std::vector<NAK_TableViewCell*> cells;
    if (!getContainer()) return cells;
    for (engine::Node* child : getContainer()->getChildren()) {
        if (auto* cell = dynamic_cast<NAK_TableViewCell*>(child)) cells.push_back(cell);
    }
    return cells;
}

}  // namespace nak2000
