/*
 * Lays pages side by side in a scroll view and turns a followed touch into a verdict. A touch runs
 * through touchBegan, touchMoved and then touchEnded or touchCancelled, which share the offset and
 * location kept at its start. The verdict moves nothing by itself: the caller picks a page, can
 * hold it in range with clampPage, and calls showPage.
 */
#include "screens/common/swipepager.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"

bool SwipePager::create(engine::Node* area) {
    if (!area) {
        engine::log("[SwipePager::create] no page area");
        return false;
    }
    if (view_) {
        engine::log("[SwipePager::create] the pager is made already");
        return false;
    }
    pageSize_ = area->getContentSize();
    view_ = nak2000::NAK_ScrollView::create(pageSize_);
    container_ = nak2000::NAK_UIContainer::create();
    if (!view_ || !container_) {
        // Both pointers are dropped together, so they are either both set or both null; other
        // methods test one and use the other.
        view_ = nullptr;
        container_ = nullptr;
        return false;
    }
    // The screen moves the pages from its own touches; the view never takes one.
    view_->setTouchEnabled(false);
    view_->setDirection(engine::ScrollView::Direction::Horizontal);
    view_->setPosition(0, 0);
    container_->setAnchorPoint(engine::Point(0, 0));
    container_->setPosition(0, 0);
    view_->setContainer(container_);
    area->addChild(view_);
    return true;
}

void SwipePager::clear() {
    count_ = 0;
    if (!container_) return;
    container_->removeAllChildren();
    view_->setContentSize(engine::Size(0, pageSize_.height));
}

void SwipePager::addPage(engine::Node* page) {
    if (!container_ || !page) return;
    // The position uses the count before it grows: with pages 300 wide the third goes to x = 600,
    // and the content then becomes 900 wide.
    page->setPosition(static_cast<float>(count_) * pageSize_.width, 0);
    container_->addChild(page);
    ++count_;
    view_->setContentSize(
        engine::Size(static_cast<float>(count_) * pageSize_.width, pageSize_.height));
}

int SwipePager::clampPage(int index) const {
    // The upper bound comes first: without pages it turns index 0 into -1, which the next line
    // lifts back to 0.
    if (index >= count_) index = count_ - 1;
    return index < 0 ? 0 : index;
}

// The index is used as given, without a clamp.
void SwipePager::showPage(int index) {
    if (!view_) return;
    view_->setContentOffsetInDuration(
        engine::Point(-pageSize_.width * static_cast<float>(index), 0), kPageSeconds);
}

void SwipePager::touchBegan(const engine::Point& location, bool inside) {
    beganOffset_ = view_ ? view_->getContentOffset() : engine::Point();
    beganLocation_ = location;
    following_ = inside && view_ != nullptr;
}

void SwipePager::touchMoved(const engine::Point& location) {
    if (!following_) return;
    // The offset is computed from the touch's start, not added up move by move: begun at x = 200
    // with offset -300, a finger at 140 gives -360.
    view_->setContentOffset(engine::Point(location.x - beganLocation_.x + beganOffset_.x, 0));
}

SwipePager::Release SwipePager::touchEnded() {
    if (!following_) return Release::None;
    following_ = false;
    // This reads the view's present offset, so it has to run before showPage starts moving it.
    // From -300 to -360 is -60, which gives Next; a distance of exactly 3 or 50 gives Back.
    const float moved = view_->getContentOffset().x - beganOffset_.x;
    if (std::fabs(moved) < kTapDistance) return Release::Tap;
    if (std::fabs(moved) > kTurnDistance) return moved < 0 ? Release::Next : Release::Previous;
    return Release::Back;
}

SwipePager::Release SwipePager::touchCancelled() {
    if (!following_) return Release::None;
    following_ = false;
    return Release::Back;
}
