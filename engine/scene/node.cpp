/*
 * Implements the scene tree: ownership and order of children, transforms between spaces, entering
 * and leaving the scene, drawing, and the shortcuts to scheduler and actions. Each parent retains
 * its children and keeps them sorted by z-order, which visit relies on when it draws. A child list
 * may change while onEnter, onExit or cleanup walks it, so code that alters children_ calls
 * beforeChildrenChange first. The running flag links the parts: it decides whether an added child
 * enters at once and whether new selectors and actions start paused.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/actions/actionmanager.h"
#include "engine/base/log.h"
#include "engine/render/drawtypes.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/touch.h"

namespace engine {

namespace {

// One counter for the whole process, so that arrival order is total.
uint64_t gArrival = 0;

Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}
ActionManager* actionManager() {
    return Director::getInstance()->getActionManager();
}

}  // namespace

Node* Node::create() {
    auto* node = new Node;
    node->init();
    node->autorelease();
    return node;
}

Node::Node() = default;

Node::~Node() {
    // A node that dies without cleanup must not leave callbacks behind.
    scheduler()->unscheduleAllForTarget(this);
    actionManager()->dropTarget(this);
    std::vector<Node*> children;
    // Emptied first, so that nothing reached through a child's release sees a half-released list.
    children.swap(children_);
    for (Node* child : children) {
        --child->listedIn_;
        // A child that others still retain lives on and must not keep a pointer to this dead
        // parent.
        if (child->parent_ == this) child->parent_ = nullptr;
        child->release();
    }
    setUserObject(nullptr);
}

bool Node::init() {
    return true;
}

// --- Children ---

void Node::addChild(Node* child) {
    // Checked here as well as in canAdopt, because the forwarding call below reads the child's
    // fields.
    if (!child) {
        log("[Node::addChild] refused a null child");
        return;
    }
    addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    if (!child) {
        log("[Node::addChild] refused a null child");
        return;
    }
    addChild(child, zOrder, child->tag_);
}

bool Node::canAdopt(Node* child) const {
    if (!child) {
        log("[Node::addChild] refused a null child");
        return false;
    }
    if (child->parent_) {
        log("[Node::addChild] refused child %p: it already has a parent",
            static_cast<void*>(child));
        return false;
    }
    // Starts at this node, so adding a node to itself is refused along with adding one of its
    // ancestors. Such a cycle would make visit recurse without end.
    for (const Node* node = this; node; node = node->parent_) {
        if (node == child) {
            log("[Node::addChild] refused child %p: it would become its own ancestor",
                static_cast<void*>(child));
            return false;
        }
    }
    // The count spares the search through the list for a child that no parent lists, the usual
    // case.
    if (child->listedIn_ > 0 &&
        std::find(children_.begin(), children_.end(), child) != children_.end()) {
        log("[Node::addChild] refused child %p: it is listed here already",
            static_cast<void*>(child));
        return false;
    }
    return true;
}

void Node::insertChild(Node* child) {
    child->arrival_ = ++gArrival;
    // After the last child whose z-order is not above the new one's. Searched from the end,
    // where children are most often added.
    auto position = children_.end();
    // Equal z-orders stop the search, so a new child lands after its equals: inserting 0 into 0,
    // 0, 5 gives 0, 0, new, 5.
    while (position != children_.begin() && (*(position - 1))->zOrder_ > child->zOrder_) {
        --position;
    }
    // Copies for the walks without touching children_ itself, so position stays valid.
    beforeChildrenChange();
    children_.insert(position, child);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!canAdopt(child)) return;
    child->retain();
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->parent_ = this;
    ++child->listedIn_;
    insertChild(child);
    // Comes last, so the child's onEnter already finds its parent and its place in the list. A
    // child that is running already is not entered twice.
    if (running_ && !child->running_) child->onEnter();
}

void Node::detach(Node* child, bool cleanup) {
    // The caller has already taken the child out of children_; this undoes the rest of addChild.
    // The parent link stays until exit and cleanup are done, so their callbacks can still use it,
    // and the release is last because it may destroy the child.
    --child->listedIn_;
    // A node still listed under another parent keeps running there.
    if (child->listedIn_ == 0) {
        if (child->running_) child->onExit();
        if (cleanup) child->cleanup();
    }
    if (child->parent_ == this) child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    // A node that is not listed here, or null, is ignored.
    if (it == children_.end()) return;
    beforeChildrenChange();
    children_.erase(it);
    detach(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    beforeChildrenChange();
    std::vector<Node*> children;
    // The list is already empty when the callbacks run, so a child that one of them adds goes into
    // the fresh list and is not removed by this loop.
    children.swap(children_);
    for (Node* child : children) detach(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent's release may destroy this node, so nothing may touch it after this call.
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) {
        log("[Node::reorderChild] %p is not a child of %p", static_cast<void*>(child),
            static_cast<void*>(this));
        return;
    }
    beforeChildrenChange();
    children_.erase(it);
    child->zOrder_ = zOrder;
    // The child gets a new arrival number and goes behind others of the same z-order, even if its
    // own is unchanged. It neither exits nor enters, and its reference count stays as it was.
    insertChild(child);
}

Node* Node::getChildByTag(int tag) const {
    // With duplicate tags the first in z-order wins.
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildAt(int index) const {
    if (index < 0 || index >= getChildrenCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

void Node::setZOrder(int zOrder) {
    // A listed node has to be moved by its parent, since writing zOrder_ alone would leave the
    // list unsorted.
    if (parent_ && std::find(parent_->children_.begin(), parent_->children_.end(), this) !=
                       parent_->children_.end()) {
        parent_->reorderChild(this, zOrder);
    } else {
        zOrder_ = zOrder;
    }
}

// --- Placement ---

void Node::setPosition(const Point& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Point& anchor) {
    anchorPoint_ = anchor;
    markTransformDirty();
}

Point Node::getAnchorPointInPoints() const {
    Size size = getContentSize();
    // An anchor of (0.5, 0.5) on a 100x50 node gives (50, 25).
    return Point(anchorPoint_.x * size.width, anchorPoint_.y * size.height);
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    markTransformDirty();
}

Size Node::getRealContentSize() const {
    Size size = getContentSize();
    // Takes in this node's own scale but neither its rotation nor its parents' scale.
    return Size(size.width * scaleX_, size.height * scaleY_);
}

void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
    markTransformDirty();
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
    markTransformDirty();
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setAdditionalTransform(const AffineTransform& transform) {
    additionalTransform_ = transform;
    hasAdditionalTransform_ = true;
    markTransformDirty();
}

void Node::clearAdditionalTransform() {
    additionalTransform_ = AffineTransform();
    hasAdditionalTransform_ = false;
    markTransformDirty();
}

// --- Spaces ---

AffineTransform Node::nodeToParentTransform() const {
    // The content size is virtual, so the anchor offset is recomputed every time.
    Point anchor = getAnchorPointInPoints();
    // The cache holds scale, rotation and position but not the anchor, which is why the anchor is
    // applied to a copy further down.
    if (transformDirty_) {
        // The minus makes positive degrees turn clockwise with y up: at 90 the sine is -1, so (1,
        // 0) maps to (0, -1).
        float radians = -rotation_ * static_cast<float>(M_PI) / 180.0f;
        float cosine = 1;
        float sine = 0;
        if (rotation_ != 0) {
            cosine = std::cos(radians);
            sine = std::sin(radians);
        }
        // Scale, then rotate clockwise, then move to the position.
        transform_ = AffineTransform(cosine * scaleX_, sine * scaleX_, -sine * scaleY_,
                                     cosine * scaleY_, position_.x, position_.y);
        transformDirty_ = false;
    }
    AffineTransform result = transform_;
    // Shifts the node so that its anchor, not its corner, lands on the position. A 100x50 node at
    // (200, 100) with scale 2 and a centred anchor gets tx = 200 - 2 * 50 = 100 and ty = 100 - 2 *
    // 25 = 50.
    result.tx -= result.a * anchor.x + result.c * anchor.y;
    result.ty -= result.b * anchor.x + result.d * anchor.y;
    // Applied last, hence in the parent's space, after the node's own placement.
    if (hasAdditionalTransform_) result = result.then(additionalTransform_);
    return result;
}

AffineTransform Node::parentToNodeTransform() const {
    return nodeToParentTransform().inverted();
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform transform = nodeToParentTransform();
    // Works from the inside out: a child at (10, 0) under a root at (100, 50) with scale 2, both
    // anchored at their corners, has its origin at (120, 50).
    for (const Node* node = parent_; node; node = node->parent_) {
        transform = transform.then(node->nodeToParentTransform());
    }
    return transform;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverted();
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    // The AR variants count from the anchor instead of the lower left corner: on a 100x50 node
    // with a centred anchor, (0, 0) stands for the node point (50, 25).
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    if (!touch) return Point();
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    Size size = getContentSize();
    // The result is in the parent's space, not the world's.
    return nodeToParentTransform().applyToRect(Rect(0, 0, size.width, size.height));
}

// --- Life in the scene ---

// A walk of the children by enter, exit or cleanup, kept on the walk's stack. The walk reads
// the list itself and holds no reference; the first change of the list while walks are under
// way (a callback that adds, removes or reorders children) copies the list as it still is into
// each of them and retains those children, and the walks go on over their copies, so every
// child listed when a walk began is reached once, in that order, and none dies while its
// callback runs. A child taken out of the list meanwhile is passed over.
struct Node::ChildWalk {
    // The next walk further out on the same node, for when a callback starts another walk of the
    // same list.
    ChildWalk* outer = nullptr;
    bool copied = false;
    std::vector<Node*> copy;
};

void Node::beforeChildrenChange() {
    for (ChildWalk* walk = walks_; walk != nullptr; walk = walk->outer) {
        // A walk that has its copy keeps the older list; copying again would shift its index and
        // leak the references it took.
        if (walk->copied) continue;
        walk->copy = children_;
        for (Node* child : walk->copy) child->retain();
        walk->copied = true;
    }
}

template <class Visit>
void Node::walkChildren(Visit visit) {
    ChildWalk walk;
    walk.outer = walks_;
    walks_ = &walk;
    for (std::size_t i = 0;; ++i) {
        // Tested again at every step, because the callback just made may have caused the copy. The
        // index carries over, as the copy was taken before the change. If A in A, B, C removes
        // itself, the live list would have C at index 1 and B would be missed; the copy still has
        // B there.
        if (!walk.copied) {
            if (i >= children_.size()) break;
            visit(children_[i]);
            continue;
        }
        if (i >= walk.copy.size()) break;
        Node* child = walk.copy[i];
        if (std::find(children_.begin(), children_.end(), child) != children_.end()) visit(child);
    }
    // Has to be unlinked before returning, since walks_ points into this stack frame.
    walks_ = walk.outer;
    for (Node* child : walk.copy) child->release();
}

void Node::onEnter() {
    // Set before the walk, so a child added by a callback is entered by addChild itself; the
    // running check below then keeps it from entering twice.
    running_ = true;
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
    walkChildren([this](Node* child) {
        if (!child->running_ && owns(child)) child->onEnter();
    });
}

void Node::onExit() {
    // Cleared first, so a child added during the exit is not entered. Selectors and actions are
    // paused, not dropped, and onEnter resumes them; cleanup is what removes them.
    running_ = false;
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
    walkChildren([this](Node* child) {
        if (child->running_ && owns(child)) child->onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    walkChildren([this](Node* child) {
        if (owns(child)) child->cleanup();
    });
}

// --- Drawing ---

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform) {
    // Hides the whole subtree, since the children are reached from here alone.
    if (!visible_) return;
    AffineTransform world = nodeToParentTransform().then(parentTransform);
    std::size_t i = 0;
    std::size_t count = children_.size();
    // Relies on the list being sorted: with z-orders -2, -1, 0, 3 the first two are drawn beneath
    // this node's own content and the others above it.
    for (; i < count && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
}

void Node::draw(Renderer*, const AffineTransform&) {}

void Node::setShaderEffect(int effect) {
    if (effect < 0 || effect >= kShaderEffectCount) {
        log("[Node::setShaderEffect] refused effect %d (0 to %d)", effect, kShaderEffectCount - 1);
        return;
    }
    shaderEffect_ = effect;
}

void Node::setShaderEffectForSubtree(int effect) {
    if (effect < 0 || effect >= kShaderEffectCount) {
        log("[Node::setShaderEffectForSubtree] refused effect %d (0 to %d)", effect,
            kShaderEffectCount - 1);
        return;
    }
    shaderEffect_ = effect;
    // Reaches the children present now; one added later keeps its own effect.
    for (Node* child : children_) child->setShaderEffectForSubtree(effect);
}

// --- Selectors ---

void Node::update(float) {}

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // The last argument starts the selector paused while the node is outside the scene; onEnter
    // resumes it. The other scheduling calls and runAction pass the same flag.
    scheduler()->scheduleUpdate(this, static_cast<SelSchedule>(&Node::update), priority, !running_);
}

void Node::unscheduleUpdate() {
    scheduler()->unschedule(this, static_cast<SelSchedule>(&Node::update));
}

void Node::schedule(SelSchedule selector) {
    schedule(selector, 0);
}

void Node::schedule(SelSchedule selector, float interval) {
    schedule(selector, interval, Scheduler::kRepeatForever, 0);
}

void Node::schedule(SelSchedule selector, float interval, unsigned int repeat, float delay) {
    scheduler()->schedule(this, selector, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(SelSchedule selector, float delay) {
    scheduler()->scheduleOnce(this, selector, delay, !running_);
}

void Node::unschedule(SelSchedule selector) {
    scheduler()->unschedule(this, selector);
}

void Node::unscheduleAllSelectors() {
    scheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(SelSchedule selector) const {
    return scheduler()->isScheduled(const_cast<Node*>(this), selector);
}

void Node::pauseSchedulerAndActions() {
    // Affects this node alone, not its children, and leaves running_ as it is, so a later onEnter
    // resumes everything regardless.
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
}

// --- Actions ---

Action* Node::runAction(Action* action) {
    if (!action) {
        log("[Node::runAction] refused a null action on %p", static_cast<void*>(this));
        return nullptr;
    }
    actionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    // The tag is looked up among this node's actions, so the same tag on another node is
    // unaffected.
    actionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager()->getActionByTag(tag, const_cast<Node*>(this));
}

unsigned int Node::numberOfRunningActions() const {
    return actionManager()->getNumberOfRunningActionsInTarget(const_cast<Node*>(this));
}

}  // namespace engine
