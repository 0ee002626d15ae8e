/*
 * Shows one of two advice panels according to a mode number and acts on a touch by the same
 * number. onShow takes the mode, update turns it into visible panels, and the touch handler either
 * opens the hero screen or sends a request and moves the mode on.
 */
#include "screens/battleflow/failhandlecomponent.h"

#include "app/bgmmanager.h"
#include "app/soundids.h"
#include "handler/msgsender.h"
#include "layouts/UI_failhandler.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

FailHandleComponent::~FailHandleComponent() {
    UI_failhandler::disposeUIAssets();
}

void FailHandleComponent::onCreationComplete() {
    layout_ = UI_failhandler::create();
    if (layout_) addChild(layout_);
}

void FailHandleComponent::onShow() {
    BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kBattleAdvice);
    if (const UIComponentPara* block = getComponentParam()) mode_ = block->getIntParam();
}

void FailHandleComponent::update() {
    if (!layout_) return;
    // Each branch sets both panels, because the layout is kept and still carries the choice of the
    // last showing. A mode other than these two, such as the initial 0, leaves the panels
    // untouched.
    if (mode_ == kModeHero) {
        if (layout_->getMc_hero()) layout_->getMc_hero()->setVisible(true);
        if (layout_->getMc_box()) layout_->getMc_box()->setVisible(false);
    } else if (mode_ == kModeBox) {
        if (layout_->getMc_box()) layout_->getMc_box()->setVisible(true);
        if (layout_->getMc_hero()) layout_->getMc_hero()->setVisible(false);
    }
}

void FailHandleComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                              engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "mc_touch") {
        if (mode_ == kModeHero) {
            UIManager::sharedDirector()->hide(kScreenName);
            auto* block = new UIComponentPara;
            block->setIntParam(1);
            UIManager::sharedDirector()->show(kHeroScreen, 0, block, false);
        } else if (mode_ == kModeBox) {
            MsgSender::getInstance()->sendReqBattleFailCmd(kAdviceKind, 0);
            // With the mode moved on, the next touch takes the hero branch instead of sending the
            // request a second time.
            mode_ = kModeHero;
        }
    }
}
