// A window onto a larger content node (the container): the view shows the part of the
// container that lies within its view size, clipped to it, and a finger scrolls the container
// horizontally, vertically or both, with deceleration after the finger lifts and an optional
// bounce at the edges; two fingers zoom. The content offset is the container's position in
// the view. The view takes touches through the director's touch dispatcher as a targeted
// delegate that does not swallow (priority 0 unless set); a subclass may register otherwise,
// or not at all and receive its touches from elsewhere. Game thread only.
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"

namespace engine {

class ScrollViewDelegate;
class Touch;

class ScrollView : public Layer {
public:
    enum class Direction { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

    static constexpr int kDefaultTouchPriority = 0;
    // How far a bounceable view lets a drag pull the content past an edge, as a fraction of
    // the view size.
    static constexpr float kInsetRatio = 0.2f;
    // A finger that moves less than this many points (along the scrolling direction) is
    // still a tap: the content does not move and the touch does not count as moved.
    static constexpr float kMoveThreshold = 7.0f;
    // Seconds of an animated scroll (setContentOffset with animation, the spring back).
    static constexpr float kAnimationDuration = 0.15f;
    // Deceleration: each frame the scrolling distance is multiplied by the rate until it is
    // below the stop distance (points).
    static constexpr float kDecelerationRate = 0.95f;
    static constexpr float kStopDistance = 1.0f;
    // Tag of the container's animated-scroll action.
    static constexpr int kScrollActionTag = 0x5C0011;

    // A view of the given size over `container`, or over a new plain node of the view size
    // when none is given (autoreleased). Touches are enabled.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ScrollView();
    ~ScrollView() override;
    const char* getClassName() const override { return "ScrollView"; }
    // A 200 x 200 view over a new container.
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container);

    // --- Sizes ---
    // The view's own size (its node content size).
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    // The content size is the container's content size.
    void setContentSize(const Size& size) override;
    Size getContentSize() const override;
    // Replaces the container (the old one leaves the view); the new one is anchored at its
    // lower-left corner and keeps its position. Null is refused with a log line.
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    // --- Offset ---
    // Moves the container to `offset` (its position in the view), at once or in
    // kAnimationDuration seconds; the delegate hears of every frame of the move. With
    // over-scroll off the offset is first held within the content.
    void setContentOffset(const Point& offset, bool animated = false);
    void setContentOffsetInDuration(const Point& offset, float duration);
    Point getContentOffset() const;
    // The range of offsets that keep the content filling the view. Content shorter than the
    // view lies at the view's top; content narrower than it at the view's left, so then the
    // smallest and largest offset are equal along that axis.
    Point minContainerOffset() const;
    Point maxContainerOffset() const;
    // Recomputes how far the content may be pulled past its edges (after a change of the
    // view or content size; the setters call it).
    void updateInset();

    // A bounceable view (the default) lets a drag pull the content up to the inset past its
    // edges and springs it back when the finger lifts; otherwise drags and deceleration stop
    // at the edges.
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    // With over-scroll off every offset is held within the content, whatever sets it: a
    // touch, the deceleration, the spring back or setContentOffset. On by default.
    void setOverScrollEnabled(bool enabled) { overScroll_ = enabled; }
    bool isOverScrollEnabled() const { return overScroll_; }
    // Whether the view clips what it draws to its rectangle (on by default).
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }

    // --- Zoom ---
    // Scales the container about the view's centre, keeping the point there in place, and
    // tells the delegate. A pinch of two fingers zooms within the minimum and maximum
    // scale (both 1 by default, so pinching does nothing until they are set).
    void setZoomScale(float scale);
    float getZoomScale() const;
    void setMinScale(float scale) { minScale_ = scale; }
    void setMaxScale(float scale) { maxScale_ = scale; }
    float getMinScale() const { return minScale_; }
    float getMaxScale() const { return maxScale_; }

    // Not owned; told of scrolls and zooms.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // --- Touches ---
    // The priority used when the view registers; changing it while registered registers
    // again.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    // A targeted delegate at the touch priority that does not swallow touches.
    void registerWithTouchDispatcher() override;
    // A began touch is taken when the view and its ancestors are visible, fewer than two
    // fingers are on it and the touch lies inside the view rectangle.
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    bool isDragging() const { return dragging_; }
    // True once a finger of the current touch moved past the threshold.
    bool isTouchMoved() const { return touchMoved_; }
    // The view's rectangle in world coordinates.
    Rect getViewRect() const;

    // --- Drawing ---
    // With clipping on, the view and its children draw inside the view rectangle only
    // (nested in any clipping already in force).
    void visit(Renderer* renderer, const AffineTransform& parentTransform) override;

protected:
    // The touches the view holds now (retained).
    const std::vector<Touch*>& getTouches() const { return touches_; }
    // Forgets every touch the view holds (a subclass that receives touches from elsewhere
    // clears stale ones this way).
    void clearTouches();
    // Called whenever the content moved; tells the delegate. A subclass that lays out
    // children by the offset (the table view) does so here.
    virtual void onScroll();
    // Called when the zoom scale changed; tells the delegate.
    virtual void onZoom();
    // Brings the container back within the content range (animated or at once).
    void relocateContainer(bool animated);

private:
    bool hasVisibleAncestors() const;
    bool holds(const Touch* touch) const;
    void removeTouch(Touch* touch);
    void endTouches();
    void stopAnimatedScroll();
    // The container position for a touch-driven move, within the limits the options allow.
    Point clampDrag(const Point& offset) const;
    Point clampToContent(const Point& offset) const;
    void applyOffset(const Point& offset);
    void zoomAbout(float scale, const Point& viewPoint);
    void deaccelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(Node* node);

    Node* container_ = nullptr;
    ScrollViewDelegate* delegate_ = nullptr;
    Size viewSize_;
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    bool overScroll_ = true;
    bool clipping_ = true;
    float minScale_ = 1;
    float maxScale_ = 1;
    int touchPriority_ = kDefaultTouchPriority;
    Point inset_;

    std::vector<Touch*> touches_;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Point touchStart_;
    Point touchPoint_;
    Point scrollDistance_;
    float touchLength_ = 0;
};

}  // namespace engine
