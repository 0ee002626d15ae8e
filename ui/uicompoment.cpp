/*
 * Carries a screen from its creation through show, refresh and hide, playing the effects its
 * script supplies at each step. show makes the node visible, refreshes it and either runs the
 * script's show effect or goes straight to onShowEnd, where the child widgets get their own
 * effects. hide mirrors this and ends in doHide, at once or through a callback after the effect.
 * The refresh can remove the screen from its layer, so show and updateComponent compare the parent
 * before and after it. The parameter block and the script are references taken over from the
 * caller and released here.
 */
#include "ui/uicompoment.h"

#include "engine/actions/callfunc.h"
#include "engine/actions/delaytime.h"
#include "engine/actions/sequence.h"
#include "engine/scene/director.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "nak2000/widgets/nak_uisprite.h"
#include "ui/uicomponentpara.h"
#include "ui/uieffectscript.h"

using nak2000::NAK_UISprite;

UICompoment::UICompoment() {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    setContentSize(win);
    setPosition(win.width / 2, win.height / 2);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setAcceptTouch(false);
}

UICompoment::~UICompoment() {
    if (effectScript_) effectScript_->release();
    if (param_) param_->release();
}

// The reference is adopted without a retain. Passing the script already held changes nothing,
// since releasing it would drop the one reference the screen has.
void UICompoment::init(UIEffectScript* script) {
    if (effectScript_ && effectScript_ != script) effectScript_->release();
    effectScript_ = script;
}

// The order is part of the contract with the screens: addEvent can rely on whatever initUI has set
// up.
void UICompoment::creationComplete() {
    onCreationComplete();
    initUI();
    addEvent();
}

void UICompoment::runEffectThen(engine::Action* effect, engine::SelCallFuncND then) {
    // Cancels the delayed refresh queued by updateComponent and any effect still under way. A hide
    // begun during the show effect therefore never gets the show callback afterwards.
    stopAllActions();
    runAction(engine::Sequence::create({effect, engine::CallFunc::create(this, then, nullptr)}));
}

void UICompoment::show(bool) {
    setVisible(true);
    setAcceptTouch(true);
    engine::Size win = engine::Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    setScale(1.0f);
    onShow();
    // Taken before the refresh, because update may detach the screen. A screen that had no parent
    // to begin with still goes on to its effects.
    engine::Node* layer = getParent();
    updateComponent();
    // Removed by its own refresh: no show effect either.
    if (layer && !getParent()) return;
    if (effectScript_) {
        // Children are prepared before the script is asked for a show effect. If it gives none,
        // control falls through to onShowEnd and their effects start at once.
        prePlayUIChildEffect(this);
        if (engine::Action* effect = effectScript_->playShowUIEffect(this)) {
            runEffectThen(effect,
                          static_cast<engine::SelCallFuncND>(&UICompoment::showUIEffectCallBack));
            return;
        }
    }
    onShowEnd();
}

void UICompoment::onShowEnd() {
    if (effectScript_) playUIChildEffect(this);
}

void UICompoment::showUIEffectCallBack(engine::Node*, void*) {
    onShowEnd();
}

void UICompoment::hide(bool playEffect) {
    // Keeps onHide from running again for a screen that is already hidden.
    if (!isVisible()) return;
    setAcceptTouch(false);
    if (playEffect && effectScript_) {
        if (engine::Action* effect = effectScript_->playHideUIEffect(this)) {
            runEffectThen(effect,
                          static_cast<engine::SelCallFuncND>(&UICompoment::hideUIEffectCallBack));
            return;
        }
    }
    doHide();
}

void UICompoment::hideUIEffectCallBack(engine::Node*, void*) {
    doHide();
}

void UICompoment::doHide() {
    // Invisible before onHide runs, so a hide called from within onHide returns immediately. The
    // image loaders are unloaded last, when onHide no longer needs the pictures.
    setVisible(false);
    onHide();
    if (disposeLoadersOnHide_) diposeUILoaders(this);
}

void UICompoment::updateComponent() {
    engine::Node* layer = getParent();
    update();
    // A screen that removed itself in its refresh is off the scene awaiting its release; an
    // action started now would wait there paused, holding the screen alive for ever.
    if (layer && !getParent()) return;
    // Each call queues its own delayed step. A show effect started afterwards stops it, and
    // onDelayUpdate then does not run for that show.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kDelayUpdateSeconds),
         engine::CallFunc::create(
             this, static_cast<engine::SelCallFuncND>(&UICompoment::delayUpdate), nullptr)}));
}

void UICompoment::delayUpdate(engine::Node*, void*) {
    onDelayUpdate();
}

void UICompoment::setComponentParam(UIComponentPara* block) {
    // Setting the same block again must not release it, as it would be freed while still in use.
    // Null simply drops the old block.
    if (block == param_) return;
    if (param_) param_->release();
    param_ = block;
}

void UICompoment::diposeUILoaders(engine::Node* node) {
    if (!node) return;
    // Iterates over a copy, so the loop stays valid if unloading changes the node's child list.
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        if (auto* loader = dynamic_cast<nak2000::NAK_UILoader*>(child)) {
            loader->unLoad();
            continue;
        }
        diposeUILoaders(child);
    }
}

// Walks depth first, so descendants are prepared before their ancestors; the starting node itself
// is not. An invisible child excludes its whole subtree, and a widget with a running action is
// left alone.
void UICompoment::prePlayUIChildEffect(engine::Node* node) {
    if (!node || !effectScript_) return;
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        if (!child || !child->isVisible()) continue;
        prePlayUIChildEffect(child);
        NAK_UISprite* widget = NAK_UISprite::widgetOf(child);
        if (widget && child->numberOfRunningActions() == 0) {
            effectScript_->prePlayUIEffect(widget->getUIName(), child);
        }
    }
}

// The same walk as prePlayUIChildEffect, made once the screen's own effect is over. Both must
// select widgets by the same tests, or one could be prepared and never played.
void UICompoment::playUIChildEffect(engine::Node* node) {
    if (!node || !effectScript_) return;
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        if (!child || !child->isVisible()) continue;
        playUIChildEffect(child);
        NAK_UISprite* widget = NAK_UISprite::widgetOf(child);
        if (widget && child->numberOfRunningActions() == 0) {
            if (engine::Action* effect = effectScript_->playUIEffect(widget->getUIName(), child)) {
                child->runAction(effect);
            }
        }
    }
}

void UICompoment::onPreTouchBeginCompoment(NAK_UISprite* widget, engine::Touch* touch,
                                           engine::Event*) {
    engine::Node* node = NAK_UISprite::nodeOf(widget);
    if (!effectScript_ || !node) return;
    engine::Action* effect =
        effectScript_->playTouchBeganUIEffect(widget->getUIName(), node, touch);
    // The script is asked in any case, but its action runs only on an idle node, so rapid touches
    // do not pile effects on one widget.
    if (effect && node->numberOfRunningActions() == 0) node->runAction(effect);
}

void UICompoment::onPreTouchEndCompoment(NAK_UISprite* widget, engine::Touch* touch,
                                         engine::Event*) {
    engine::Node* node = NAK_UISprite::nodeOf(widget);
    if (!effectScript_ || !node) return;
    engine::Action* effect =
        effectScript_->playTouchEndedUIEffect(widget->getUIName(), node, touch);
    // A press effect that is still running keeps the release effect from starting.
    if (effect && node->numberOfRunningActions() == 0) node->runAction(effect);
}
