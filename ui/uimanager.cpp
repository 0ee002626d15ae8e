/*
 * Opens, refreshes and closes screens by name through one shared list. The openers that take a
 * name all lead to showUI, which reuses a listed screen or builds one, then hands over callback
 * and block before showing it. Hiding leaves a screen listed for reuse, while remove and removeAll
 * drop it from the list and release it later. The screen layer made by init must exist before
 * anything can open, and detach clears it so that init can run again.
 */
#include "ui/uimanager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "manager/features/guidemanager.h"
#include "manager/player/maincharacter.h"
#include "ui/uicompoment.h"
#include "ui/uicompomentcreater.h"
#include "ui/uicomponentpara.h"
#include "ui/uieffectscript.h"
#include "ui/uiobjectlayer.h"

// Built on first use and never deleted, so the pointer holds for the whole run.
UIManager* UIManager::sharedDirector() {
    static UIManager* instance = new UIManager;
    return instance;
}

void UIManager::init(engine::Node* root) {
    if (!root || layer_) return;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    baseNode_ = engine::Node::create();
    // This reference keeps the member pointer valid even if the root drops its children; detach
    // gives it back.
    baseNode_->retain();
    baseNode_->setContentSize(win);
    root->addChild(baseNode_);
    layer_ = UIObjectLayer::create();
    layer_->retain();
    layer_->setContentSize(win);
    root->addChild(layer_);
    screens_.clear();
}

void UIManager::detach() {
    // The list holds unretained pointers to children of the layer, so it is emptied before the
    // layer goes. notFound_ is kept, so a name already logged stays quiet after a new init.
    screens_.clear();
    currentName_.clear();
    previousName_.clear();
    if (layer_) {
        layer_->removeFromParentAndCleanup(true);
        layer_->release();
        layer_ = nullptr;
    }
    if (baseNode_) {
        baseNode_->removeFromParentAndCleanup(true);
        baseNode_->release();
        baseNode_ = nullptr;
    }
}

void UIManager::show(const std::string& name, int zOrder, UIComponentPara* block,
                     bool recordCurrent) {
    // Recorded before showUI, so the names change even when the screen cannot be built. With "a"
    // current, showing "b" makes "a" the previous name.
    if (recordCurrent) {
        previousName_ = currentName_;
        currentName_ = name;
    }
    showUI(name, zOrder, kComponentLayer, block, nullptr);
}

void UIManager::showAlert(const std::string& name, int zOrder, UIComponentPara* block,
                          std::function<void()> callback) {
    showUI(name, zOrder, kAlertLayer, block, std::move(callback));
}

void UIManager::showModule(const std::string& name, int zOrder, UIComponentPara* block) {
    showUI(name, zOrder, kModuleLayer, block, nullptr);
}

void UIManager::showUI(const std::string& name, int zOrder, int layerType, UIComponentPara* block,
                       std::function<void()> callback) {
    // Comes ahead of the layer check and the lookup, so the guide hears of the request even when
    // nothing opens.
    GuideManager::getInstance()->triggerUIShow(name);
    if (!layer_) {
        engine::log("UIManager::showUI]%s: the screen layer is not made yet", name.c_str());
        if (block) block->release();
        return;
    }
    // layerType counts only when the screen is built. A listed screen stays on the layer it was
    // first put on and just gets the new z-order.
    UICompoment* screen = findComponentByName(name);
    if (!screen) {
        UIEffectScript* script = nullptr;
        if (!UICompomentCreater::create(name, &screen, &script) || !screen) {
            // Once a name: a caller that asks every frame would fill the log.
            if (notFound_.insert(name).second) engine::log(kNotFoundLog, name.c_str());
            // The block was handed over to be owned by the screen; with no screen it goes.
            if (block) block->release();
            return;
        }
        screen->init(script);
        screen->setUIName(name);
        // Gives up the creation reference. The layer's child reference must take over, so the
        // screen has to be added before the autorelease pool is drained.
        screen->autorelease();
        addUIToLayer(screen, zOrder, layerType);
        screen->creationComplete();
        // Listed only after creationComplete, so a lookup by name from inside that call does not
        // find the screen yet.
        screens_.push_back(screen);
    }
    // Passed on at every showing, also when empty: show and showModule hand a reused screen an
    // empty callback.
    screen->registerCallBackFunc(std::move(callback));
    screen->setComponentParam(block);
    screen->show(false);
    screen->setZOrder(zOrder);
}

void UIManager::addUIToLayer(engine::Node* screen, int zOrder, int layerType) {
    if (!screen || !layer_) return;
    // showUI relies on getting one of the three known types, since being a child of the layer is
    // what keeps a new screen alive.
    switch (layerType) {
        case kComponentLayer:
            layer_->addComponent(screen, zOrder);
            break;
        case kAlertLayer:
            layer_->addAlert(screen, zOrder);
            break;
        case kModuleLayer:
            layer_->addModule(screen, zOrder);
            break;
        default:
            break;
    }
}

// Objects added this way are not put in screens_, so the operations by name do not reach them;
// removeModule takes them out.
void UIManager::showModule(UIObject* object, int zOrder) {
    if (layer_ && object) layer_->addModule(object, zOrder);
}

void UIManager::removeModule(UIObject* object) {
    if (object) object->removeFromParentAndCleanup(true);
}

void UIManager::hide(const std::string& name) {
    // The connecting overlay stays while a payment is being finished.
    if (name == "ui_loading" && MainCharacter::getInstance()->getPayResult() == 1) return;
    UICompoment* screen = findComponentByName(name);
    if (!screen) return;
    screen->hide(true);
    // Reached only when the name is listed, so hiding a screen that was never built tells the
    // guide nothing.
    GuideManager::getInstance()->triggerUIHide(name);
}

void UIManager::hideModule(const std::string& name) {
    if (UICompoment* screen = findComponentByName(name)) screen->hide(true);
}

void UIManager::hideAllExcept(const std::string& name) {
    // Works on a copy, because code run by a screen's hide could change screens_ and invalidate
    // the loop.
    const std::vector<UICompoment*> screens = screens_;
    for (UICompoment* screen : screens) {
        if (screen->getUIName() != name) screen->hide(false);
    }
}

void UIManager::hideAllComponent() {
    const std::vector<UICompoment*> screens = screens_;
    for (UICompoment* screen : screens) screen->hide(false);
}

void UIManager::remove(const std::string& name) {
    auto found = std::find_if(screens_.begin(), screens_.end(),
                              [&](UICompoment* screen) { return screen->getUIName() == name; });
    if (found == screens_.end()) return;
    UICompoment* screen = *found;
    // Erased before the hide, so anything that looks the name up during it no longer finds this
    // screen.
    screens_.erase(found);
    screen->hide(false);
    screen->delayRelease();
}

void UIManager::removeAll() {
    const std::vector<UICompoment*> screens = screens_;
    // Cleared before the loop, so code run by delayRelease already sees an empty list.
    screens_.clear();
    for (UICompoment* screen : screens) screen->delayRelease();
}

void UIManager::updateComponent(const std::string& name) {
    if (UICompoment* screen = findComponentByName(name)) screen->updateComponent();
}

UICompoment* UIManager::findComponentByName(const std::string& name) const {
    for (UICompoment* screen : screens_) {
        if (screen->getUIName() == name) return screen;
    }
    return nullptr;
}

bool UIManager::isShow(const std::string& name) const {
    // False both for a name not listed and for a screen that is kept but hidden.
    UICompoment* screen = findComponentByName(name);
    return screen && screen->isVisible();
}

// Without a layer the touch is dropped. The layer takes the object last, unlike this method, and
// the three calls below follow the same pattern.
void UIManager::dispatchTouchBegan(UIObject* object, engine::Touch* touch, engine::Event* event) {
    if (layer_) layer_->dispatchTouchBegan(touch, event, object);
}
void UIManager::dispatchTouchMoved(UIObject* object, engine::Touch* touch, engine::Event* event) {
    if (layer_) layer_->dispatchTouchMoved(touch, event, object);
}
void UIManager::dispatchTouchEnded(UIObject* object, engine::Touch* touch, engine::Event* event) {
    if (layer_) layer_->dispatchTouchEnded(touch, event, object);
}
void UIManager::dispatchTouchCance(UIObject* object, engine::Touch* touch, engine::Event* event) {
    if (layer_) layer_->dispatchTouchCance(touch, event, object);
}
