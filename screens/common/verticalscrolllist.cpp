/*
 * Stacks row nodes in a scroll view whose y axis points up, so the first row gets the highest y.
 * Rows are added first, then layoutTopDown places them and passes the total height to
 * setContentHeight, which sizes the content and scrolls to its top.
 */
#include "screens/common/verticalscrolllist.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"

bool VerticalScrollList::create(engine::Node* area) {
    if (!area) {
        engine::log("[VerticalScrollList::create] no list area");
        return false;
    }
    if (view_) {
        engine::log("[VerticalScrollList::create] the list is made already");
        return false;
    }
    view_ = nak2000::NAK_ScrollView::create(area->getContentSize());
    container_ = nak2000::NAK_UIContainer::create();
    if (!view_ || !container_) {
        // Either both pointers stay set or neither does, which lets the other methods check just
        // one of them.
        view_ = nullptr;
        container_ = nullptr;
        return false;
    }
    container_->setAnchorPoint(engine::Point(0, 0));
    container_->setPosition(0, 0);
    view_->setContainer(container_);
    view_->setDirection(engine::ScrollView::Direction::Vertical);
    view_->setContentOffset(engine::Point(0, 0));
    area->addChild(view_);
    return true;
}

engine::Size VerticalScrollList::getViewSize() const {
    return view_ ? view_->getViewSize() : engine::Size();
}

// The content size stays as it was, so a layout or setContentHeight call has to follow once the
// new rows are in.
void VerticalScrollList::clear() {
    if (!view_) return;
    view_->setContentOffset(engine::Point(0, 0));
    container_->removeAllChildren();
}

void VerticalScrollList::addRow(engine::Node* row) {
    if (container_ && row) container_->addChild(row);
}

std::vector<engine::Node*> VerticalScrollList::getRows() const {
    return container_ ? container_->getChildren() : std::vector<engine::Node*>();
}

float VerticalScrollList::layoutTopDown(const Spacing& spacing) {
    const std::vector<engine::Node*> rows = getRows();
    auto heightOf = [&spacing](const engine::Node* row) {
        return spacing.rowHeight > 0 ? spacing.rowHeight : row->getContentSize().height;
    };
    // The total comes first because y counts from the bottom. With top 10, gap 5 and rows of 40
    // and 60, the height is 10 + 45 + 65 = 120; the rows then stand at y = 70 and y = 5, leaving
    // the last gap below.
    float height = spacing.top;
    for (const engine::Node* row : rows) height += heightOf(row) + spacing.gap;
    float top = height - spacing.top;
    for (engine::Node* row : rows) {
        const float rowHeight = heightOf(row);
        row->setPosition(spacing.x, top - rowHeight);
        top -= rowHeight + spacing.gap;
    }
    setContentHeight(height);
    return height;
}

void VerticalScrollList::setContentHeight(float height) {
    if (!view_) return;
    const engine::Size size(view_->getViewSize().width, height);
    // The container must have its new size before showTop, which computes the offset from the
    // container's height.
    container_->setContentSize(size);
    view_->setContentSize(size);
    showTop();
}

void VerticalScrollList::showTop() {
    if (!view_) return;
    // In a view 300 high, content of 500 gives offset -200. Content of 120 gives +180, which holds
    // a short list at the top instead of the bottom.
    view_->setContentOffset(
        engine::Point(0, view_->getViewSize().height - container_->getContentSize().height));
}
