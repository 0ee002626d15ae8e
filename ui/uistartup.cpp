/*
 * Answers three hook interfaces by forwarding calls to the singleton managers that show screens,
 * alerts and notices, so callers need only the interface. The adapters hold no state: they fetch
 * the manager at the moment of the call and turn optional screen parameters into a block on the
 * way. installScreenFramework registers one static adapter per interface, and
 * uninstallScreenFramework passes null to the same three places. attachOverlays is a separate step
 * that gives the managers their root node.
 */
#include "ui/uistartup.h"

#include "ccbext/animateactionmanager.h"
#include "ccbext/animatenode.h"
#include "engine/base/log.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/player/alerthooks.h"
#include "net/uihooks.h"
#include "ui/globalanimationmanager.h"
#include "ui/globaltimercountermanager.h"
#include "ui/screenparamspara.h"
#include "ui/scrolldownnotifymanager.h"
#include "ui/scrollmessagemanager.h"
#include "ui/scrollupnotifymanager.h"
#include "ui/uicompoment.h"
#include "ui/uidatamanagerhooks.h"
#include "ui/uimanager.h"

namespace {

// The screen takes over the block's one reference.
UIComponentPara* blockOf(const ScreenParams* params) {
    // Null params become a null block, so callers may leave the parameters out and nothing is
    // dereferenced.
    return params ? ScreenParamsPara::create(*params) : nullptr;
}

class FrameworkUiHooks : public UiHooks {
public:
    void showAlert(const std::string& name, int zOrder) override {
        // No parameter block, and a callback that does nothing rather than a null one;
        // FrameworkAlertHooks passes null in the same place.
        UIManager::sharedDirector()->showAlert(name, zOrder, nullptr, [] {});
    }
    void show(const std::string& name, int zOrder, const ScreenParams* params) override {
        UIManager::sharedDirector()->show(name, zOrder, blockOf(params), false);
    }
    void showRecorded(const std::string& name, int zOrder, const ScreenParams* params) override {
        UIManager::sharedDirector()->show(name, zOrder, blockOf(params), true);
    }
    void hide(const std::string& name) override { UIManager::sharedDirector()->hide(name); }
    bool isShow(const std::string& name) override {
        return UIManager::sharedDirector()->isShow(name);
    }
    bool exists(const std::string& name) override {
        return UIManager::sharedDirector()->getUICompomentPtrByName(name) != nullptr;
    }
    void updateComponent(const std::string& name) override {
        UIManager::sharedDirector()->updateComponent(name);
    }
    void update(const std::string& name) override {
        // The name is looked up first because it may belong to no screen; such a call is dropped
        // without a log entry.
        if (UICompoment* screen = UIManager::sharedDirector()->getUICompomentPtrByName(name)) {
            screen->update();
        }
    }
    std::string getCurrentComponentName() override {
        return UIManager::sharedDirector()->getCurrentComponentName();
    }
    void showToast(const std::string& text) override {
        ScrollMessageManager::sharedDirector()->show(text);
    }
    void showReminder(int n) override { ScrollMessageManager::sharedDirector()->showReminder(n); }
};

class FrameworkAlertHooks : public AlertHooks {
public:
    void showAlert(const std::string& name, int zOrder, const ScreenParams* params) override {
        UIManager::sharedDirector()->showAlert(name, zOrder, blockOf(params), nullptr);
    }
    void showNeedAlter(int kind, uint32_t amount) override {
        UIDataManagerHooks::get().showNeedAlter(kind, amount);
    }
};

class FrameworkOverlayHooks : public OverlayHooks {
public:
    void showScreen(const std::string& name, int zOrder, const ScreenParams* params,
                    bool last) override {
        // The caller chooses the last argument here, which show and showRecorded in
        // FrameworkUiHooks fix at false and true.
        UIManager::sharedDirector()->show(name, zOrder, blockOf(params), last);
    }
    void hideAllExcept(const std::string& name) override {
        UIManager::sharedDirector()->hideAllExcept(name);
    }
    void hideAllComponent() override { UIManager::sharedDirector()->hideAllComponent(); }
    void showRewardDataManyItem(const msg::reward_data& reward) override {
        UIDataManagerHooks::get().showRewardDataManyItem(reward);
    }
    void addMainScreenEffect(const std::string& file, const std::string& nodeClass, float x,
                             float y) override {
        UICompoment* main = UIManager::sharedDirector()->getUICompomentPtrByName("ui_mainUI");
        // Without the main screen there is nothing to attach to, so no node is created.
        if (!main) return;
        // The manager attaches the file's animation manager to an effect-node root.
        auto* node = dynamic_cast<AnimateNode*>(
            AnimateActionManager::getInstance()->createAniNode(file.c_str(), nodeClass));
        // The cast gives null both for a failed creation and for a root that is no AnimateNode.
        // The exact name comparison also refuses a different effect class: a root whose type name
        // is B is logged and not attached when A was asked for.
        if (!node || node->getTypeName() != nodeClass) {
            engine::log("ui: the effect %s of %s was not made", nodeClass.c_str(), file.c_str());
            return;
        }
        node->setPosition(x, y);
        main->addChild(node);
    }
    void addDownNotify(const std::string& markup, int noticeType) override {
        NotifyCell cell;
        cell.priority = noticeType;
        cell.text = markup;
        // Queued before play, so that the new cell is already waiting when play runs.
        ScrollDownNotifyManager::sharedDirector()->addDownNotifyToQueue(cell);
        ScrollDownNotifyManager::sharedDirector()->play();
    }
};

}  // namespace

void installScreenFramework() {
    // Function-local statics keep their address after the return, so the installed pointers stay
    // usable; a repeated call passes the same three addresses.
    static FrameworkUiHooks uiHooks;
    static FrameworkAlertHooks screenCalls;
    static FrameworkOverlayHooks overlayCalls;
    UiHooks::install(&uiHooks);
    AlertHooks::install(&screenCalls);
    OverlayHooks::install(&overlayCalls);
}

void uninstallScreenFramework() {
    UiHooks::install(nullptr);
    AlertHooks::install(nullptr);
    OverlayHooks::install(nullptr);
}

void attachOverlays(engine::Node* root) {
    // A null root leaves all six managers uninitialised by this call.
    if (!root) return;
    UIManager::sharedDirector()->init(root);
    ScrollMessageManager::sharedDirector()->init(root);
    ScrollUpNotifyManager::sharedDirector()->init(root);
    ScrollDownNotifyManager::sharedDirector()->init(root);
    GlobalAnimationManager::sharedDirector()->init(root);
    GlobalTimerCounterManager::sharedDirector()->init(root);
}
