// The element of the scene graph: a placed, scaled and rotated node with an ordered list of
// children, its own scheduled selectors and running actions. Children are kept in draw order:
// by z-order, then by arrival (a child added or reordered later comes after its equals).
// A node may be listed under more than one parent (bone frames are drawn under each sprite
// that shows them): its parent link names one of them, and detaching or cleaning up never
// assumes that the link names the only parent. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/affinetransform.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Action;
class Renderer;
class Touch;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // A new, initialised node (autoreleased).
    static Node* create();
    Node();
    ~Node() override;
    const char* getClassName() const override { return "Node"; }
    // The node's own initialisation; derived classes call it first. Answers true.
    virtual bool init();

    // --- Children ---
    // Adds with the child's own z-order and tag, with `zOrder` and the child's tag, or with
    // both given. Refused with a log line: a null child, a child whose parent link is set,
    // a child already listed here, the node itself or one of its ancestors. The parent
    // retains the child; a running parent enters it.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Takes the child out of this node's list. When that was the last list holding it, a
    // running child exits and, with cleanup, loses its selectors and actions (also those of
    // its descendants). A node that is not a child changes nothing.
    virtual void removeChild(Node* child, bool cleanup);
    void removeChild(Node* child) { removeChild(child, true); }
    virtual void removeChildByTag(int tag, bool cleanup);
    void removeChildByTag(int tag) { removeChildByTag(tag, true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    // Leaves the parent that the parent link names; nothing without a link.
    virtual void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    // Moves a child to its place for the new z-order, after its new equals.
    virtual void reorderChild(Node* child, int zOrder);

    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    int getChildrenCount() const { return static_cast<int>(children_.size()); }
    // Null for an index outside 0 .. count - 1.
    Node* getChildAt(int index) const;

    Node* getParent() const { return parent_; }
    // Sets the parent link only: the node stays in every child list it is in. Clearing the
    // link lets another parent adopt the node while this one still draws it.
    void setParent(Node* parent) { parent_ = parent; }

    // Reorders the node in its linked parent's list; without a parent it only stores z.
    void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    // An object the node keeps alive (retained) until it is replaced or the node dies; the
    // animation manager of an animation file's root node lives here. Null clears it.
    void setUserObject(Ref* object) { assignRetained(userObject_, object); }
    Ref* getUserObject() const { return userObject_; }

    // --- Placement ---
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // Fractions of the content size; (0, 0) is the lower-left corner.
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return anchorPoint_; }
    Point getAnchorPointInPoints() const;

    virtual void setContentSize(const Size& size);
    virtual Size getContentSize() const { return contentSize_; }
    // The content size times the scale in each direction.
    Size getRealContentSize() const;

    virtual void setScale(float scale);
    // The x scale (the two may differ).
    float getScale() const { return scaleX_; }
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    // A transform applied after the node's own placement, in its parent's space.
    void setAdditionalTransform(const AffineTransform& transform);
    void clearAdditionalTransform();
    const AffineTransform& getAdditionalTransform() const { return additionalTransform_; }

    // --- Spaces ---
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    // Through the chain of parent links.
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    // The same, with node points measured from the anchor point.
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // --- Life in the scene ---
    // Marks the node running, resumes its selectors and actions and enters the children it
    // owns. Callable by hand for a node that is never added to a scene.
    virtual void onEnter();
    // Marks it not running, pauses its selectors and actions and exits its children.
    virtual void onExit();
    // Unschedules every selector and stops every action of the node and its children.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- Drawing ---
    // Walks the visible tree in draw order: children below z 0, the node's own draw, the
    // rest. `parentTransform` maps the parent's space to the world for this walk, so a node
    // listed under two parents is placed under each.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform);
    // Draws the node's own content; a plain node draws nothing.
    virtual void draw(Renderer* renderer, const AffineTransform& transform);
    // The shader effect the node's own content is drawn with: 0 its own shader, 1 a strong
    // highlight, 2 a highlight, 3 a darkening, 4 grey (see ShaderEffect). Another number is
    // refused with a log line. A plain node only keeps it.
    void setShaderEffect(int effect);
    int getShaderEffect() const { return shaderEffect_; }
    // The same for the node and every node below it (through all its child lists).
    void setShaderEffectForSubtree(int effect);

    // --- Selectors (on the director's scheduler; paused while the node is not running) ---
    virtual void update(float dt);
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SelSchedule selector);
    void schedule(SelSchedule selector, float interval);
    void schedule(SelSchedule selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SelSchedule selector, float delay);
    void unschedule(SelSchedule selector);
    void unscheduleAllSelectors();
    bool isScheduled(SelSchedule selector) const;
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- Actions (on the director's action manager) ---
    // Starts the action on this node and answers it; null actions are refused (log line).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    // Stops every action with that tag.
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned int numberOfRunningActions() const;

protected:
    // Sets the running flag without entering: selectors scheduled afterwards are not paused.
    void setRunning(bool running) { running_ = running; }

private:
    bool canAdopt(Node* child) const;
    bool owns(const Node* child) const { return child->parent_ == this || !child->parent_; }
    void detach(Node* child, bool cleanup);
    void insertChild(Node* child);
    struct ChildWalk;
    // Enter, exit and cleanup reach the children through this walk (node.cpp).
    template <class Visit>
    void walkChildren(Visit visit);
    // Called before any change of the list: walks under way go on over a copy.
    void beforeChildrenChange();
    void markTransformDirty() { transformDirty_ = true; }

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    // The walks of the children under way, innermost first (see walkChildren).
    ChildWalk* walks_ = nullptr;
    // Number of child lists that hold this node.
    int listedIn_ = 0;
    int zOrder_ = 0;
    uint64_t arrival_ = 0;
    int tag_ = kInvalidTag;
    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;

    Point position_;
    Point anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    bool running_ = false;
    int shaderEffect_ = 0;
    bool hasAdditionalTransform_ = false;
    AffineTransform additionalTransform_;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
};

}  // namespace engine
