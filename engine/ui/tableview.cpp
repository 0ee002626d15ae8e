/*
 * Turns a scroll offset into a set of live cells. Laying out stores the running sum of cell sizes,
 * and binary searches on that sorted list tell which cells are in view and which one lies under a
 * touch. A scroll pass sends cells that left the view to the reuse queue, then asks the data
 * source for those that entered. The table holds one reference per cell, which moves with it from
 * the shown map to the queue.
 */
#include "engine/ui/tableview.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/touch.h"
#include "engine/ui/tableviewcell.h"
#include "engine/ui/tableviewdatasource.h"
#include "engine/ui/tableviewdelegate.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize,
                             Node* container) {
    auto* table = new TableView;
    if (!table->initWithDataSource(dataSource, viewSize, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    return table;
}

TableView::TableView() = default;

TableView::~TableView() {
    for (auto& [idx, cell] : used_) cell->release();
    for (TableViewCell* cell : freed_) cell->release();
}

bool TableView::initWithDataSource(TableViewDataSource* dataSource, const Size& viewSize,
                                   Node* container) {
    if (!initWithViewSize(viewSize, container)) return false;
    // The direction comes first because the position and size sums read it, and the offset last
    // because it depends on the content size.
    setDirection(Direction::Vertical);
    dataSource_ = dataSource;
    updateCellPositions();
    updateContentSize();
    setContentOffset(initialOffset());
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

unsigned int TableView::cellCount() const {
    return positions_.empty() ? 0 : static_cast<unsigned int>(positions_.size() - 1);
}

// Sizes 40 and 60 give 0, 40, 100: one entry more than there are cells. Negative sizes count as
// zero, which keeps the list sorted for the binary searches.
void TableView::updateCellPositions() {
    unsigned int count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    positions_.assign(1, 0.0f);
    positions_.reserve(count + 1);
    float along = 0;
    for (unsigned int idx = 0; idx < count; ++idx) {
        Size size = dataSource_->tableCellSizeForIndex(this, idx);
        along += std::max(isHorizontal() ? size.width : size.height, 0.0f);
        positions_.push_back(along);
    }
}

void TableView::updateContentSize() {
    float total = positions_.back();
    const Size& view = getViewSize();
    setContentSize(isHorizontal() ? Size(total, view.height) : Size(view.width, total));
}

Point TableView::initialOffset() const {
    return isHorizontal() ? Point(0, 0) : Point(0, minContainerOffset().y);
}

float TableView::alongAxis(const Point& point) const {
    if (isHorizontal()) return point.x;
    if (fillOrder_ == VerticalFillOrder::TopDown) return getContentSize().height - point.y;
    return point.y;
}

Point TableView::offsetFromIndex(unsigned int idx) const {
    if (idx >= cellCount()) return Point();
    if (isHorizontal()) return Point(positions_[idx], 0);
    if (fillOrder_ == VerticalFillOrder::TopDown) {
        // A cell is placed by its lower edge, so top-down subtracts the cell's end: in a content
        // 200 high, a first cell 50 high stands at y 150.
        return Point(0, getContentSize().height - positions_[idx + 1]);
    }
    return Point(0, positions_[idx]);
}

int TableView::indexAtPoint(const Point& containerPoint) const {
    float along = alongAxis(containerPoint);
    if (cellCount() == 0 || along < 0 || along >= positions_.back()) return -1;
    // Finds the last cell starting at or before the point. With positions 0, 50, 50, 100, a point
    // at 50 gives index 2, passing over the empty cell 1.
    auto it = std::upper_bound(positions_.begin(), positions_.end(), along);
    return static_cast<int>(it - positions_.begin()) - 1;
}

void TableView::reloadData(bool resetOffset) {
    std::vector<TableViewCell*> shown;
    for (auto& [idx, cell] : used_) shown.push_back(cell);
    for (TableViewCell* cell : shown) moveCellOutOfSight(cell);
    Point offset = getContentOffset();
    // Taken before the new layout changes the minimum: with offset -200 and minimum -300 the gap
    // is 100, so a minimum of -500 afterwards gives offset -400.
    float topGap = offset.y - minContainerOffset().y;
    updateCellPositions();
    updateContentSize();
    loaded_ = true;
    if (resetOffset) {
        offset = initialOffset();
    } else if (!isHorizontal()) {
        offset.y = minContainerOffset().y + topGap;
    }
    Point low = minContainerOffset();
    Point high = maxContainerOffset();
    // The lower bound is applied last, so it wins if it exceeds the upper one.
    offset.x = std::max(low.x, std::min(offset.x, high.x));
    offset.y = std::max(low.y, std::min(offset.y, high.y));
    setContentOffset(offset);
}

TableViewCell* TableView::dequeueCell() {
    if (freed_.empty()) return nullptr;
    TableViewCell* cell = freed_.front();
    freed_.erase(freed_.begin());
    // The queue's reference passes to the autorelease pool, so the caller must place or retain the
    // cell before the pool drains.
    cell->autorelease();
    return cell;
}

TableViewCell* TableView::cellAtIndex(unsigned int idx) const {
    auto it = used_.find(idx);
    return it == used_.end() ? nullptr : it->second;
}

void TableView::updateCellAtIndex(unsigned int idx) {
    if (!loaded_ || idx >= cellCount() || !cellAtIndex(idx)) return;
    showCell(idx);
}

void TableView::showCell(unsigned int idx) {
    if (!dataSource_) return;
    // Queued before the data source is asked, so that dequeueCell may hand this same cell back. If
    // the answer is null, the index stays empty until a later scroll pass asks again.
    if (TableViewCell* old = cellAtIndex(idx)) moveCellOutOfSight(old);
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
    if (!cell) return;
    placeCell(idx, cell);
}

void TableView::placeCell(unsigned int idx, TableViewCell* cell) {
    Node* container = getContainer();
    if (cell->getParent() && cell->getParent() != container) {
        log("[TableView::placeCell] refused the cell for index %u: it belongs to another node",
            idx);
        return;
    }
    // Retained before forget, which may release the last reference when the cell is still shown
    // under another index or still queued.
    cell->retain();
    forget(cell);
    cell->setIdx(idx);
    cell->setAnchorPoint(Point(0, 0));
    cell->setPosition(offsetFromIndex(idx));
    if (cell->getParent() != container) container->addChild(cell);
    used_[idx] = cell;
}

void TableView::forget(TableViewCell* cell) {
    for (auto it = used_.begin(); it != used_.end(); ++it) {
        if (it->second == cell) {
            used_.erase(it);
            cell->release();
            break;
        }
    }
    auto freed = std::find(freed_.begin(), freed_.end(), cell);
    if (freed != freed_.end()) {
        freed_.erase(freed);
        cell->release();
    }
}

void TableView::moveCellOutOfSight(TableViewCell* cell) {
    for (auto it = used_.begin(); it != used_.end(); ++it) {
        if (it->second == cell) {
            used_.erase(it);
            break;
        }
    }
    freed_.push_back(cell);
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
}

void TableView::onScroll() {
    unsigned int count = cellCount();
    if (loaded_ && dataSource_ && getContainer()) {
        // The data source may have shrunk since the last layout; indices it no longer has are not
        // asked for.
        if (dataSource_->numberOfCellsInTableView(this) < count) {
            count = dataSource_->numberOfCellsInTableView(this);
        }
        float scale = getZoomScale();
        // Negating the offset and dividing by the zoom gives the view's corner in container units:
        // offset -100 at scale 2 gives 50.
        Point origin = getContentOffset() * (-1.0f / scale);
        Size view(getViewSize().width / scale, getViewSize().height / scale);
        float from;
        float to;
        if (isHorizontal()) {
            from = origin.x;
            to = origin.x + view.width;
        } else if (fillOrder_ == VerticalFillOrder::TopDown) {
            float height = getContentSize().height;
            from = height - (origin.y + view.height);
            to = height - origin.y;
        } else {
            from = origin.y;
            to = origin.y + view.height;
        }
        auto begin = positions_.begin();
        auto end = begin + count + 1;
        // With cells of 50 and a view from 50 to 150, first is 1 and last is 2: a cell that merely
        // touches an edge is left out. The clamps cover offsets beyond the content's ends.
        int first = static_cast<int>(std::upper_bound(begin, end, from) - begin) - 1;
        int last = static_cast<int>(std::lower_bound(begin, end, to) - begin) - 1;
        first = std::max(first, 0);
        last = std::min(last, static_cast<int>(count) - 1);
        std::vector<TableViewCell*> leaving;
        for (auto& [idx, cell] : used_) {
            if (static_cast<int>(idx) < first || static_cast<int>(idx) > last) {
                leaving.push_back(cell);
            }
        }
        // Leaving cells go first so the data source can reuse them for the entering ones.
        for (TableViewCell* cell : leaving) moveCellOutOfSight(cell);
        for (int idx = first; idx <= last; ++idx) {
            if (!cellAtIndex(static_cast<unsigned int>(idx))) {
                showCell(static_cast<unsigned int>(idx));
            }
        }
    }
    ScrollView::onScroll();
}

void TableView::ccTouchEnded(Touch* touch, Event* event) {
    const std::vector<Touch*>& touches = getTouches();
    bool held = std::find(touches.begin(), touches.end(), touch) != touches.end();
    // Keeps the table alive if the delegate releases it during the tap callback, as the base class
    // still has to end the touch.
    retain();
    if (held && touches.size() == 1 && !isTouchMoved() && getContainer()) {
        int idx = indexAtPoint(getContainer()->convertTouchToNodeSpace(touch));
        TableViewCell* cell = idx >= 0 ? cellAtIndex(static_cast<unsigned int>(idx)) : nullptr;
        if (cell && tableDelegate_) tableDelegate_->tableCellTouched(this, cell, touch, event);
    }
    ScrollView::ccTouchEnded(touch, event);
    release();
}

}  // namespace engine
