// A scroll view that shows a list of cells, one per index, asking its data source for the
// cells that come into view and putting those that leave it into a reuse queue. Cells are
// laid out along the scrolling direction (vertical by default); vertically, index 0 lies at
// the bottom of the content (bottom-up, the default) or at its top (top-down). The cell
// positions and the content size are computed when the view is made and at every reload;
// no cell exists before the first `reloadData`. A tap (a touch that ends without having moved
// the content) on a cell is reported to the delegate. Game thread only.
#pragma once

#include <map>
#include <vector>

#include "engine/ui/scrollview.h"

namespace engine {

class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;

class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TopDown = 0, BottomUp = 1 };

    // A vertical table over `container` (a new plain node when none is given), showing the
    // top of its content; autoreleased. The data source is not owned.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize,
                             Node* container = nullptr);
    TableView();
    ~TableView() override;
    const char* getClassName() const override { return "TableView"; }
    bool initWithDataSource(TableViewDataSource* dataSource, const Size& viewSize, Node* container);

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    // Not owned; also the scroll view's delegate.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return tableDelegate_; }

    // Takes effect at the next reload.
    void setVerticalFillOrder(VerticalFillOrder order) { fillOrder_ = order; }
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Drops every cell into the reuse queue, asks the data source again for the count and
    // the sizes, and shows the cells in view. The offset is kept unless `resetOffset` asks for
    // the top of the content again: what is kept is the distance from the content's top edge
    // (left edge, horizontally) to the view's, so a list that grows or shrinks stays where
    // the reader is; it is then held within the new content.
    void reloadData(bool resetOffset = false);
    // A cell from the reuse queue (autoreleased), or null when the queue is empty.
    TableViewCell* dequeueCell();
    // The cell that shows the index now, or null (not in view, or no reload yet).
    TableViewCell* cellAtIndex(unsigned int idx) const;
    // Asks the data source again for the cell of a shown index and puts it in place; an index
    // outside the table or not in view changes nothing.
    void updateCellAtIndex(unsigned int idx);
    // Number of cells shown now.
    int getShownCellCount() const { return static_cast<int>(used_.size()); }

    // The index whose cell covers a point of the container, or -1.
    int indexAtPoint(const Point& containerPoint) const;
    // Where the cell of an index stands in the container (its lower-left corner).
    Point offsetFromIndex(unsigned int idx) const;

    // Reports a tap on a cell before ending the touch as a scroll view does.
    void ccTouchEnded(Touch* touch, Event* event) override;

protected:
    // Lays out the cells in view, then tells the delegate.
    void onScroll() override;

private:
    bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
    unsigned int cellCount() const;
    void updateCellPositions();
    void updateContentSize();
    Point initialOffset() const;
    // Where a point of the container lies along the cells' axis, measured from index 0.
    float alongAxis(const Point& containerPoint) const;
    void showCell(unsigned int idx);
    void placeCell(unsigned int idx, TableViewCell* cell);
    void moveCellOutOfSight(TableViewCell* cell);
    void forget(TableViewCell* cell);

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::BottomUp;
    // Start of each cell along the axis, and the total length at the end.
    std::vector<float> positions_;
    // Cells in view by index, and the reuse queue; both hold a reference.
    std::map<unsigned int, TableViewCell*> used_;
    std::vector<TableViewCell*> freed_;
    bool loaded_ = false;
};

}  // namespace engine
