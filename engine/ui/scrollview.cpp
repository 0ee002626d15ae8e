/*
 * Scrolls and zooms a container node by moving and scaling it inside a fixed view rectangle. One
 * finger drags, and its last step becomes the starting speed of a deceleration that runs once per
 * scheduled call; two fingers zoom. Direct moves pass through applyOffset, while animated ones run
 * as an action on the container with a scheduled method reporting its progress; both reach the
 * delegate through onScroll. A new first finger stops whatever motion is running, and
 * relocateContainer brings content left past an edge back into range once the fingers are gone.
 */
#include "engine/ui/scrollview.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/callfunc.h"
#include "engine/actions/moveto.h"
#include "engine/actions/sequence.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/touch.h"
#include "engine/scene/touchdispatcher.h"
#include "engine/ui/scrollviewdelegate.h"

namespace engine {

namespace {

// If low exceeds high, low wins.
float clampf(float value, float low, float high) {
    return std::max(low, std::min(value, high));
}

constexpr float kDefaultViewSide = 200;

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView;
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ScrollView::ScrollView() = default;

ScrollView::~ScrollView() {
    // Each held touch was retained when it began, so it has to be released here.
    clearTouches();
}

bool ScrollView::init() {
    return initWithViewSize(Size(kDefaultViewSide, kDefaultViewSide), nullptr);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    Layer::init();
    if (!container) {
        container = Node::create();
        container->setContentSize(viewSize);
    }
    setContainer(container);
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

// --- Sizes ---

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    // The qualified call sets the view's own node size; the override would resize the container
    // instead.
    Node::setContentSize(size);
    updateInset();
}

void ScrollView::setContentSize(const Size& size) {
    if (!container_) {
        Node::setContentSize(size);
        return;
    }
    container_->setContentSize(size);
    updateInset();
}

Size ScrollView::getContentSize() const {
    // Callers get the container's size, unscaled. Code that needs the visible rectangle has to use
    // viewSize_.
    return container_ ? container_->getContentSize() : Node::getContentSize();
}

void ScrollView::setContainer(Node* container) {
    if (!container) {
        log("[ScrollView::setContainer] refused a null container");
        return;
    }
    if (container == container_) return;
    if (container_) {
        // Has to come before container_ changes, because the running action is looked up on the
        // old container.
        stopAnimatedScroll();
        removeChild(container_, true);
    }
    container_ = container;
    container_->setAnchorPoint(Point(0, 0));
    addChild(container_);
    updateInset();
}

// --- Offset ---

Point ScrollView::getContentOffset() const {
    return container_ ? container_->getPosition() : Point();
}

Point ScrollView::minContainerOffset() const {
    if (!container_) return Point();
    Size content = container_->getContentSize();
    float width = content.width * container_->getScaleX();
    float height = content.height * container_->getScaleY();
    // A 200 x 200 view over 300 x 500 content at scale 1 gives (-100, -300), with a maximum of (0,
    // 0). For 100 x 50 content it gives (0, 150), and the maximum is then (0, 150) too, which pins
    // the content to the top left.
    return Point(std::min(viewSize_.width - width, 0.0f), viewSize_.height - height);
}

Point ScrollView::maxContainerOffset() const {
    return Point(0, std::max(minContainerOffset().y, 0.0f));
}

void ScrollView::updateInset() {
    inset_ = Point(viewSize_.width * kInsetRatio, viewSize_.height * kInsetRatio);
}

Point ScrollView::clampToContent(const Point& offset) const {
    Point low = minContainerOffset();
    Point high = maxContainerOffset();
    return Point(clampf(offset.x, low.x, high.x), clampf(offset.y, low.y, high.y));
}

Point ScrollView::clampDrag(const Point& offset) const {
    // Pulling past an edge needs both options. With a view 200 high and content 500 high, y is
    // held to -300..0 here and to -340..40 below, the inset being 40.
    if (!bounceable_ || !overScroll_) return clampToContent(offset);
    Point low = minContainerOffset() - inset_;
    Point high = maxContainerOffset() + inset_;
    return Point(clampf(offset.x, low.x, high.x), clampf(offset.y, low.y, high.y));
}

void ScrollView::applyOffset(const Point& offset) {
    if (!container_) return;
    container_->setPosition(offset);
    onScroll();
}

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationDuration);
        return;
    }
    // A scroll still running would overwrite the new position on its next step.
    stopAnimatedScroll();
    applyOffset(overScroll_ ? offset : clampToContent(offset));
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float duration) {
    if (!container_) return;
    stopAnimatedScroll();
    Point target = overScroll_ ? offset : clampToContent(offset);
    auto* done =
        CallFunc::create(this, static_cast<SelCallFuncN>(&ScrollView::stoppedAnimatedScroll));
    Action* scroll = Sequence::create({MoveTo::create(duration, target), done});
    scroll->setTag(kScrollActionTag);
    container_->runAction(scroll);
    // The action moves the container without going through applyOffset, so this per-frame call is
    // what reports the movement to onScroll.
    schedule(static_cast<SelSchedule>(&ScrollView::performedAnimatedScroll));
}

void ScrollView::stopAnimatedScroll() {
    if (container_) container_->stopActionByTag(kScrollActionTag);
    // A stopped sequence never reaches its closing callback, so the reporting has to be
    // unscheduled here as well.
    unschedule(static_cast<SelSchedule>(&ScrollView::performedAnimatedScroll));
}

void ScrollView::performedAnimatedScroll(float) {
    if (dragging_) {
        stopAnimatedScroll();
        return;
    }
    onScroll();
}

void ScrollView::stoppedAnimatedScroll(Node*) {
    unschedule(static_cast<SelSchedule>(&ScrollView::performedAnimatedScroll));
    // Reports the resting position, after the move's last step.
    onScroll();
}

void ScrollView::relocateContainer(bool animated) {
    if (!container_) return;
    Point current = getContentOffset();
    Point inRange = clampToContent(current);
    Point target = current;
    // Just the axes the view scrolls along are corrected; an offset set by code on another axis
    // stays. With Direction::None nothing moves.
    if (direction_ == Direction::Horizontal || direction_ == Direction::Both) target.x = inRange.x;
    if (direction_ == Direction::Vertical || direction_ == Direction::Both) target.y = inRange.y;
    if (target != current) setContentOffset(target, animated);
}

void ScrollView::deaccelerateScrolling(float) {
    SelSchedule self = static_cast<SelSchedule>(&ScrollView::deaccelerateScrolling);
    // A new drag takes over from the deceleration.
    if (dragging_ || !container_) {
        unschedule(self);
        return;
    }
    Point wanted = getContentOffset() + scrollDistance_;
    Point reached = clampDrag(wanted);
    applyOffset(reached);
    // The distance shrinks per call, whatever the frame time. A last drag step of 10 points moves
    // the content 10, then 9.5, then about 9.03, and ends after 45 calls if no edge comes first.
    scrollDistance_ = scrollDistance_ * kDecelerationRate;
    bool slow = std::fabs(scrollDistance_.x) <= kStopDistance &&
                std::fabs(scrollDistance_.y) <= kStopDistance;
    // The two differ when clampDrag cut the step, so the content has hit its limit: the glide ends
    // there and any overshoot springs back.
    if (slow || reached != wanted) {
        unschedule(self);
        relocateContainer(true);
    }
}

// --- Zoom ---

float ScrollView::getZoomScale() const {
    return container_ ? container_->getScaleX() : 1.0f;
}

void ScrollView::setZoomScale(float scale) {
    zoomAbout(scale, Point(viewSize_.width / 2, viewSize_.height / 2));
}

void ScrollView::zoomAbout(float scale, const Point& viewPoint) {
    // A scale of zero could not be inverted by the coordinate conversions below. The minimum and
    // maximum scale are not applied here; the pinch clamps before it calls.
    if (!container_ || !std::isfinite(scale) || scale <= 0 || scale == getZoomScale()) return;
    Point inContainer = container_->convertToNodeSpace(convertToWorldSpace(viewPoint));
    container_->setScale(scale);
    Point moved = convertToNodeSpace(container_->convertToWorldSpace(inContainer));
    // Shifts the container by as much as scaling displaced the chosen point. Going from scale 1 to
    // 2 about (100, 100) at offset (0, 0) moves that point to (200, 200), so the offset becomes
    // (-100, -100).
    Point offset = getContentOffset() + (viewPoint - moved);
    // The delegate hears of the zoom while the offset is still the old one; the scroll call that
    // follows comes with the corrected offset.
    onZoom();
    applyOffset(overScroll_ ? offset : clampToContent(offset));
}

void ScrollView::onScroll() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::onZoom() {
    if (delegate_) delegate_->scrollViewDidZoom(this);
}

// --- Touches ---

void ScrollView::setTouchPriority(int priority) {
    if (priority == touchPriority_) return;
    touchPriority_ = priority;
    refreshTouchRegistration();
}

void ScrollView::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_, false);
}

Rect ScrollView::getViewRect() const {
    return nodeToWorldTransform().applyToRect(Rect(0, 0, viewSize_.width, viewSize_.height));
}

bool ScrollView::hasVisibleAncestors() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool ScrollView::holds(const Touch* touch) const {
    return std::find(touches_.begin(), touches_.end(), touch) != touches_.end();
}

void ScrollView::removeTouch(Touch* touch) {
    auto it = std::find(touches_.begin(), touches_.end(), touch);
    if (it == touches_.end()) return;
    // Taken out of the list before the release, which may destroy the touch.
    touches_.erase(it);
    touch->release();
}

void ScrollView::clearTouches() {
    std::vector<Touch*> touches;
    touches.swap(touches_);
    for (Touch* touch : touches) touch->release();
}

void ScrollView::endTouches() {
    // While a finger remains the flags stay. The one left over from a pinch does not scroll,
    // because dragging_ is set again only by a new first finger.
    if (!touches_.empty()) return;
    dragging_ = false;
    touchMoved_ = false;
}

bool ScrollView::ccTouchBegan(Touch* touch, Event*) {
    if (!touch || !container_ || !hasVisibleAncestors()) return false;
    if (touches_.size() >= 2 || holds(touch)) return false;
    if (!getViewRect().containsPoint(touch->getLocation())) return false;
    touch->retain();
    touches_.push_back(touch);
    if (touches_.size() == 1) {
        // Catching the content may leave it past an edge; lifting the finger without a drag then
        // relocates it.
        stopAnimatedScroll();
        unschedule(static_cast<SelSchedule>(&ScrollView::deaccelerateScrolling));
        touchStart_ = convertTouchToNodeSpace(touch);
        touchPoint_ = touchStart_;
        touchMoved_ = false;
        dragging_ = true;
        scrollDistance_ = Point();
        touchLength_ = 0;
    } else {
        Point first = convertTouchToNodeSpace(touches_[0]);
        Point second = convertTouchToNodeSpace(touches_[1]);
        touchPoint_ = first.getMidpoint(second);
        touchLength_ = first.getDistance(second);
        // The pinch branch of ccTouchMoved requires this to be false.
        dragging_ = false;
    }
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch, Event*) {
    if (!holds(touch) || !container_) return;
    if (touches_.size() == 1 && dragging_) {
        Point now = convertTouchToNodeSpace(touch);
        if (!touchMoved_) {
            Point travel = now - touchStart_;
            float along = direction_ == Direction::Vertical     ? std::fabs(travel.y)
                          : direction_ == Direction::Horizontal ? std::fabs(travel.x)
                                                                : travel.getLength();
            if (along < kMoveThreshold) return;
            touchMoved_ = true;
        }
        // touchPoint_ still holds the start until the threshold is passed, so the first step
        // covers the whole travel: from y 100 to 108 the content moves 8 points at once.
        Point move = now - touchPoint_;
        touchPoint_ = now;
        switch (direction_) {
            case Direction::Vertical:
                move.x = 0;
                break;
            case Direction::Horizontal:
                move.y = 0;
                break;
            case Direction::None:
                move = Point();
                break;
            case Direction::Both:
                break;
        }
        scrollDistance_ = move;
        applyOffset(clampDrag(getContentOffset() + move));
    } else if (touches_.size() == 2 && !dragging_) {
        Point first = convertTouchToNodeSpace(touches_[0]);
        Point second = convertTouchToNodeSpace(touches_[1]);
        float length = first.getDistance(second);
        // Two fingers on the same point would divide by zero. The length is renewed on each move,
        // so the ratio is per step: 100 to 150 points takes scale 1 to 1.5, if the limits allow
        // it.
        if (touchLength_ > 0) {
            float scale = clampf(getZoomScale() * length / touchLength_, minScale_, maxScale_);
            zoomAbout(scale, first.getMidpoint(second));
        }
        touchLength_ = length;
    }
}

void ScrollView::ccTouchEnded(Touch* touch, Event*) {
    if (!holds(touch)) return;
    // Read first, since removeTouch and endTouches change both values.
    bool flung = touches_.size() == 1 && touchMoved_;
    removeTouch(touch);
    // Clears dragging_ before the deceleration is scheduled; left set, it would make the first
    // call unschedule itself.
    endTouches();
    if (flung) {
        schedule(static_cast<SelSchedule>(&ScrollView::deaccelerateScrolling));
    } else if (touches_.empty()) {
        relocateContainer(true);
    }
}

void ScrollView::ccTouchCancelled(Touch* touch, Event*) {
    if (!holds(touch)) return;
    removeTouch(touch);
    endTouches();
    // A cancelled touch never flings, even after a drag; the content just returns into range.
    if (touches_.empty()) relocateContainer(true);
}

// --- Drawing ---

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    if (!clipping_ || !renderer) {
        Layer::visit(renderer, parentTransform);
        return;
    }
    // Placed by this walk's transform, so that a view under two parents clips under each.
    Rect box = nodeToParentTransform()
                   .then(parentTransform)
                   .applyToRect(Rect(0, 0, viewSize_.width, viewSize_.height));
    // Nothing returns between the push and the pop, which keeps the renderer's scissors balanced.
    renderer->pushScissorInPoints(box);
    Layer::visit(renderer, parentTransform);
    renderer->popScissor();
}

}  // namespace engine
