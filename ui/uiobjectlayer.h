// The screen layer: three nodes drawn one above the other (the module node for the battle
// and other full-scene objects, the component node for ordinary screens, the alert node for
// dialogs) and the touch routing of the whole user interface. It takes every touch (priority
// 0, not swallowing) and gives it to the alert node alone while an alert shows, otherwise to
// the screens of the component node and then of the module node, topmost first. Game thread
// only.
#pragma once

#include <vector>

#include "engine/scene/layer.h"

class UIObject;

class UIObjectLayer : public engine::Layer {
public:
    static UIObjectLayer* create();
    const char* getClassName() const override { return "UIObjectLayer"; }

    // The layer's own initialisation, then the module, component and alert nodes.
    bool init() override;
    // Enables touch input.
    void onEnter() override;
    void registerWithTouchDispatcher() override;

    // Nothing before init, or for a null object.
    void addModule(engine::Node* object, int zOrder);
    void addComponent(engine::Node* object, int zOrder);
    void addAlert(engine::Node* object, int zOrder);
    engine::Node* getModuleNode() const { return moduleNode_; }
    engine::Node* getComponentNode() const { return componentNode_; }
    engine::Node* getAlertNode() const { return alertNode_; }

    // Always claims the touch, so that every phase of it comes here.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // With `object` given, only the screens below it in its node get the touch.
    void dispatchTouchBegan(engine::Touch* touch, engine::Event* event, UIObject* object);
    void dispatchTouchMoved(engine::Touch* touch, engine::Event* event, UIObject* object);
    void dispatchTouchEnded(engine::Touch* touch, engine::Event* event, UIObject* object);
    void dispatchTouchCance(engine::Touch* touch, engine::Event* event, UIObject* object);

    bool touchBeganUIContainer(engine::Node* node, engine::Touch* touch, engine::Event* event,
                               UIObject* object);
    bool touchEndedUIContainer(engine::Node* node, engine::Touch* touch, engine::Event* event,
                               UIObject* object);
    bool touchMovedUIContainer(engine::Node* node, engine::Touch* touch, engine::Event* event,
                               UIObject* object);
    bool touchCancelledUIContainer(engine::Node* node, engine::Touch* touch, engine::Event* event,
                                   UIObject* object);

    // The node's visible UIObject children in child order.
    static std::vector<UIObject*> getVisibleChildren(engine::Node* node);
    static int getVisibleChildrenIndex(const std::vector<UIObject*>& list, UIObject* object);

private:
    void dispatch(engine::Touch* touch, engine::Event* event, UIObject* object, int phase);
    bool touchUIContainer(engine::Node* node, engine::Touch* touch, engine::Event* event,
                          UIObject* object, int phase);

    engine::Node* moduleNode_ = nullptr;  // children of the layer
    engine::Node* componentNode_ = nullptr;
    engine::Node* alertNode_ = nullptr;
};
