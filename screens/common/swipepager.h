// A pager of same-sized pictures driven by the screen's raw touches rather than by its own
// scroll view: a horizontal scroll view the size of the layout's picture area, its touches
// off, added to the area, over a container holding the pages side by side from x = 0. The
// screen tells it where a touch began (and whether inside the area it pages), feeds it the
// moves, and at the end learns whether the touch was a tap (under 3 points), a page turn
// (more than 50 points) or a swipe that snaps back; showing a page moves the offset there in
// 0.2 s. The screen owns the nodes through its layout; this object only points at them. Game
// thread only.
#pragma once

#include "engine/base/geometry.h"

namespace engine {
class Node;
}
namespace nak2000 {
class NAK_ScrollView;
class NAK_UIContainer;
}  // namespace nak2000

class SwipePager {
public:
    // A touch that moved the pages less than this (points) is a tap.
    static constexpr float kTapDistance = 3.0f;
    // A touch that moved them more than this turns one page.
    static constexpr float kTurnDistance = 50.0f;
    // Seconds of the move to a page.
    static constexpr float kPageSeconds = 0.2f;

    // What the end of a touch asks: nothing (the touch did not begin inside the area), a tap,
    // the next page (the pages moved left), the previous one, or back to the page shown.
    enum class Release { None, Tap, Next, Previous, Back };

    // The scroll view of the area's content size (horizontal, touches off, at (0, 0)), added
    // to the area, over a new empty widget container at (0, 0) with anchor (0, 0); the page
    // size is the area's content size. False (logged) for a null area or when made already.
    bool create(engine::Node* area);
    nak2000::NAK_ScrollView* getScrollView() const { return view_; }
    nak2000::NAK_UIContainer* getContainer() const { return container_; }
    const engine::Size& getPageSize() const { return pageSize_; }
    int getPageCount() const { return count_; }

    // Every page removed; the count is 0.
    void clear();
    // Adds the page at x = count × page width, y = 0; the count grows by one and the content
    // becomes count × page width by the page height.
    void addPage(engine::Node* page);
    // The index held within the pages: at or past the count the last page, below 0 the first
    // (0 when there is no page).
    int clampPage(int index) const;
    // Moves the offset to (−page width × index, 0) in kPageSeconds.
    void showPage(int index);

    // A touch began at `location` (world coordinates): the offset is remembered, and the touch
    // is followed only when `inside` (it began inside the paged area).
    void touchBegan(const engine::Point& location, bool inside);
    bool isFollowing() const { return following_; }
    // While followed, the offset follows the finger horizontally: x = location.x − began x +
    // the offset at the touch's beginning, y = 0, at once.
    void touchMoved(const engine::Point& location);
    // The end of the touch by how far the offset moved since its beginning; None when it was
    // not followed. The touch is no longer followed.
    Release touchEnded();
    // Back when followed, else None; the touch is no longer followed.
    Release touchCancelled();
    // The offset remembered when the last touch began.
    const engine::Point& beganOffset() const { return beganOffset_; }

private:
    nak2000::NAK_ScrollView* view_ = nullptr;        // a child of the area
    nak2000::NAK_UIContainer* container_ = nullptr;  // the view's content
    engine::Size pageSize_;
    int count_ = 0;
    engine::Point beganOffset_;
    engine::Point beganLocation_;
    bool following_ = false;
};
