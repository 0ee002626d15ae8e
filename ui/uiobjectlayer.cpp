/*
 * Routes each touch phase from the engine to the screens held in three stacked nodes. The four
 * ccTouch callbacks go through the dispatchTouch methods to dispatch, which picks the node, and
 * touchUIContainer then offers the phase to that node's visible screens from the top until one
 * returns true. No record is kept of which screen took the began phase: every phase is routed
 * afresh, so an alert opened while the finger is down receives the phases that follow. init must
 * have run before screens can be added.
 */
#include "ui/uiobjectlayer.h"

#include "engine/scene/director.h"
#include "engine/scene/touchdispatcher.h"
#include "ui/uiobject.h"

UIObjectLayer* UIObjectLayer::create() {
    auto* layer = new UIObjectLayer;
    layer->init();
    // The caller gets no reference of its own and must add the layer to a parent or retain it.
    layer->autorelease();
    return layer;
}

bool UIObjectLayer::init() {
    if (!engine::Layer::init()) return false;
    // A repeated init keeps the existing nodes and the screens in them instead of adding a second
    // set.
    if (moduleNode_) return true;
    moduleNode_ = engine::Node::create();
    componentNode_ = engine::Node::create();
    alertNode_ = engine::Node::create();
    // All three have the same z-order, so the order of these calls is what stacks alerts over
    // components and components over modules.
    addChild(moduleNode_, 0);
    addChild(componentNode_, 0);
    addChild(alertNode_, 0);
    return true;
}

void UIObjectLayer::onEnter() {
    engine::Layer::onEnter();
    setTouchEnabled(true);
}

void UIObjectLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

// The z-order ranks an object only within its own node: a module at 100 still gets its touches
// after a component at 0. Any node may be added, but only UIObjects are offered touches.
void UIObjectLayer::addModule(engine::Node* object, int zOrder) {
    if (moduleNode_ && object) moduleNode_->addChild(object, zOrder);
}
void UIObjectLayer::addComponent(engine::Node* object, int zOrder) {
    if (componentNode_ && object) componentNode_->addChild(object, zOrder);
}
void UIObjectLayer::addAlert(engine::Node* object, int zOrder) {
    if (alertNode_ && object) alertNode_->addChild(object, zOrder);
}

bool UIObjectLayer::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    dispatchTouchBegan(touch, event, nullptr);
    return true;
}
void UIObjectLayer::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    dispatchTouchMoved(touch, event, nullptr);
}
void UIObjectLayer::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    dispatchTouchEnded(touch, event, nullptr);
}
void UIObjectLayer::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    dispatchTouchCance(touch, event, nullptr);
}

void UIObjectLayer::dispatchTouchBegan(engine::Touch* touch, engine::Event* event,
                                       UIObject* object) {
    dispatch(touch, event, object, UIObject::kPhaseBegan);
}
void UIObjectLayer::dispatchTouchMoved(engine::Touch* touch, engine::Event* event,
                                       UIObject* object) {
    dispatch(touch, event, object, UIObject::kPhaseMoved);
}
void UIObjectLayer::dispatchTouchEnded(engine::Touch* touch, engine::Event* event,
                                       UIObject* object) {
    dispatch(touch, event, object, UIObject::kPhaseEnded);
}
void UIObjectLayer::dispatchTouchCance(engine::Touch* touch, engine::Event* event,
                                       UIObject* object) {
    dispatch(touch, event, object, UIObject::kPhaseCancelled);
}

void UIObjectLayer::dispatch(engine::Touch* touch, engine::Event* event, UIObject* object,
                             int phase) {
    if (!touch) return;
    // One visible alert screen is enough to block the nodes beneath, even if it does not take the
    // touch, which is why the result is not looked at.
    if (!getVisibleChildren(alertNode_).empty()) {
        touchUIContainer(alertNode_, touch, event, object, phase);
        return;
    }
    // The module node gets its turn only when no component screen returned true.
    if (!touchUIContainer(componentNode_, touch, event, object, phase)) {
        touchUIContainer(moduleNode_, touch, event, object, phase);
    }
}

// This and the three methods after it search a single node chosen by the caller, without the alert
// rule of dispatch.
bool UIObjectLayer::touchBeganUIContainer(engine::Node* node, engine::Touch* touch,
                                          engine::Event* event, UIObject* object) {
    return touchUIContainer(node, touch, event, object, UIObject::kPhaseBegan);
}
bool UIObjectLayer::touchEndedUIContainer(engine::Node* node, engine::Touch* touch,
                                          engine::Event* event, UIObject* object) {
    return touchUIContainer(node, touch, event, object, UIObject::kPhaseEnded);
}
bool UIObjectLayer::touchMovedUIContainer(engine::Node* node, engine::Touch* touch,
                                          engine::Event* event, UIObject* object) {
    return touchUIContainer(node, touch, event, object, UIObject::kPhaseMoved);
}
bool UIObjectLayer::touchCancelledUIContainer(engine::Node* node, engine::Touch* touch,
                                              engine::Event* event, UIObject* object) {
    return touchUIContainer(node, touch, event, object, UIObject::kPhaseCancelled);
}

bool UIObjectLayer::touchUIContainer(engine::Node* node, engine::Touch* touch, engine::Event* event,
                                     UIObject* object, int phase) {
    if (!node) return false;
    std::vector<UIObject*> list = getVisibleChildren(node);
    // Signed, so that the loop below can count down past 0 and an empty list runs no turn.
    int end = static_cast<int>(list.size());
    if (object) {
        int found = getVisibleChildrenIndex(list, object);
        // The object and everything above it are left out: with three screens and the object at
        // index 1, only index 0 is tried. An object that is hidden or in another node is not
        // found, and the whole list is tried.
        if (found >= 0) end = found;
    }
    // Each screen is kept alive for its own turn: a report may hide or remove it.
    for (int i = end - 1; i >= 0; --i) {
        UIObject* child = list[i];
        // The list was made before the first report, so a screen hidden by an earlier turn is
        // still in it and is skipped here.
        if (!child->isVisible()) continue;
        child->retain();
        bool handled = false;
        switch (phase) {
            case UIObject::kPhaseBegan:
                handled = child->touchBeginComponent(touch, event);
                break;
            case UIObject::kPhaseEnded:
                handled = child->touchEndedComponent(touch, event);
                break;
            case UIObject::kPhaseMoved:
                handled = child->touchMovedComponent(touch, event);
                break;
            default:
                handled = child->touchCancelledComponent(touch, event);
                break;
        }
        // This may destroy the screen, so only the saved result is used afterwards.
        child->release();
        if (handled) return true;
    }
    return false;
}

// Looks at direct children and their own visible flag only; nodes that are no UIObject are
// dropped, so they neither get touches nor count as a showing alert.
std::vector<UIObject*> UIObjectLayer::getVisibleChildren(engine::Node* node) {
    std::vector<UIObject*> list;
    if (!node) return list;
    for (engine::Node* child : node->getChildren()) {
        auto* object = dynamic_cast<UIObject*>(child);
        if (object && object->isVisible()) list.push_back(object);
    }
    return list;
}

// Compares by address; -1 means absent, which touchUIContainer treats as no limit.
int UIObjectLayer::getVisibleChildrenIndex(const std::vector<UIObject*>& list, UIObject* object) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == object) return static_cast<int>(i);
    }
    return -1;
}
