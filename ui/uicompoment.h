// The base of every screen controller: its name, its parameter block, its effect script and
// the show, hide, refresh and creation steps that UIManager drives. A screen is built by the
// factory, owned by its layer node, and hidden rather than destroyed until it is removed.
// Game thread only.
#pragma once

#include <functional>
#include <string>

#include "ui/uiobject.h"

namespace engine {
class Action;
}

class UIComponentPara;
class UIEffectScript;

class UICompoment : public UIObject {
public:
    static constexpr float kDelayUpdateSeconds = 0.01f;

    // Window size, centred, anchored at its middle; it accepts no touches until shown.
    UICompoment();
    ~UICompoment() override;
    const char* getClassName() const override { return "UICompoment"; }

    // Takes over the script's reference (once; null for none).
    void init(UIEffectScript* script);
    using engine::Node::init;
    UIEffectScript* getEffectScript() const { return effectScript_; }
    void setUIName(const std::string& name) { uiName_ = name; }
    const std::string& getUIName() const { return uiName_; }

    // onCreationComplete, initUI, addEvent.
    void creationComplete();
    // Visible, accepting touches, centred at scale 1, onShow, updateComponent, then the show
    // effect (which cancels the delayed refresh it would race with) or onShowEnd at once.
    void show(bool unused = false);
    // Nothing for an invisible screen; otherwise it stops taking touches and, with the effect
    // asked for and given, hides after it; else at once.
    void hide(bool playEffect);
    // update now, onDelayUpdate kDelayUpdateSeconds later.
    void updateComponent();

    // Takes over the caller's reference; the block held before is released when it differs.
    void setComponentParam(UIComponentPara* block);
    UIComponentPara* getComponentParam() const { return param_; }
    void setHideToDisposeUILoaders(bool dispose) { disposeLoadersOnHide_ = dispose; }
    bool isHideToDisposeUILoaders() const { return disposeLoadersOnHide_; }
    // unLoad on every image loader below the node (a loader's own children are not walked).
    static void diposeUILoaders(engine::Node* node);

    void prePlayUIChildEffect(engine::Node* node);
    void playUIChildEffect(engine::Node* node);
    void onShowEnd();
    void doHide();
    // Action callbacks.
    void showUIEffectCallBack(engine::Node* node, void* data);
    void hideUIEffectCallBack(engine::Node* node, void* data);
    void delayUpdate(engine::Node* node, void* data);

    // --- What screens override, in this order of slots; nothing here ---
    virtual void onShow() {}
    virtual void onHide() {}
    // The screen's own refresh; the node's per-frame update stays reachable beside it.
    virtual void update() {}
    using engine::ColorNode::update;
    virtual void initUI() {}
    virtual void addEvent() {}
    virtual void onDelayUpdate() {}
    virtual void onCreationComplete() {}
    // The callback UIManager::showAlert passes; screens that report a result keep it.
    virtual void registerCallBackFunc(std::function<void()>) {}

    // The touch effects of the script.
    void onPreTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                                  engine::Event* event) override;
    void onPreTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                                engine::Event* event) override;

private:
    // Stops every action of the screen, then runs the effect followed by `then`.
    void runEffectThen(engine::Action* effect, engine::SelCallFuncND then);

    std::string uiName_;
    UIComponentPara* param_ = nullptr;        // owned reference
    UIEffectScript* effectScript_ = nullptr;  // owned reference
    bool disposeLoadersOnHide_ = true;
};
