// The process-wide screen manager: everything that opens, closes or refreshes a screen asks
// it by the screen's name. It builds a screen through the factory the first time its name is
// shown, keeps it by name until it is removed, puts it on one of three layers (component,
// alert, module), hands it its parameter block and callback at every showing, and routes the
// touches of the whole user interface through its UIObjectLayer. Operations that need the
// layer do nothing before init. Game thread only.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine

class UICompoment;
class UIComponentPara;
class UIObject;
class UIObjectLayer;

class UIManager : public engine::Ref {
public:
    enum LayerType { kComponentLayer = 1, kAlertLayer = 2, kModuleLayer = 3 };
    static constexpr const char* kNotFoundLog = "UIManager::showUI]%s is not found.";

    static UIManager* sharedDirector();
    const char* getClassName() const override { return "UIManager"; }

    // Adds the base node and the screen layer to the root node once; later calls do nothing.
    void init(engine::Node* root);
    UIObjectLayer* getLayer() const { return layer_; }
    // Takes the base node and the layer out of the root and forgets every screen, so that
    // init may run again (tests; a shell that builds its root scene anew).
    void detach();

    // On the component layer without a callback; with `recordCurrent` the name becomes the
    // current one and the former current name the previous one.
    void show(const std::string& name, int zOrder, UIComponentPara* block, bool recordCurrent);
    void showAlert(const std::string& name, int zOrder, UIComponentPara* block,
                   std::function<void()> callback);
    void showModule(const std::string& name, int zOrder, UIComponentPara* block);
    // Tells the guide, builds the screen on its first showing (an unknown or unbuilt name is
    // logged and shows nothing; the block is then released), then callback, block, show and
    // z-order. The screen takes over the caller's reference of the block.
    void showUI(const std::string& name, int zOrder, int layerType, UIComponentPara* block,
                std::function<void()> callback);
    void addUIToLayer(engine::Node* screen, int zOrder, int layerType);
    // The battle and other full-scene objects on the module node.
    void showModule(UIObject* object, int zOrder);
    void removeModule(UIObject* object);

    // With the hide effect; "ui_loading" is kept while the payment result is 1.
    void hide(const std::string& name);
    // With the hide effect, without telling the guide.
    void hideModule(const std::string& name);
    // Without effects and without telling the guide.
    void hideAllExcept(const std::string& name);
    void hideAllComponent();
    // Out of the list, hidden without effect and released four widget-timer ticks later; the
    // next show of the name builds a new screen.
    void remove(const std::string& name);
    // delayRelease on every screen (not hidden first), then the list is emptied.
    void removeAll();
    // The screen's updateComponent, shown or not.
    void updateComponent(const std::string& name);

    UICompoment* findComponentByName(const std::string& name) const;
    UICompoment* getUICompomentPtrByName(const std::string& name) const {
        return findComponentByName(name);
    }
    bool isShow(const std::string& name) const;
    std::string getCurrentComponentName() const { return currentName_; }
    std::string getPreviousComponentName() const { return previousName_; }
    // The screens in creation order.
    const std::vector<UICompoment*>& getComponents() const { return screens_; }

    // A touch passed on to the screens below `object` (the guide's overlay lets touches
    // through this way).
    void dispatchTouchBegan(UIObject* object, engine::Touch* touch, engine::Event* event);
    void dispatchTouchMoved(UIObject* object, engine::Touch* touch, engine::Event* event);
    void dispatchTouchEnded(UIObject* object, engine::Touch* touch, engine::Event* event);
    void dispatchTouchCance(UIObject* object, engine::Touch* touch, engine::Event* event);

private:
    UIManager() = default;

    // Not retained: each screen lives as the child of its layer node.
    std::vector<UICompoment*> screens_;
    UIObjectLayer* layer_ = nullptr;    // retained
    engine::Node* baseNode_ = nullptr;  // retained
    std::string currentName_;
    std::string previousName_;
    std::set<std::string> notFound_;  // the names logged as not found
};
