/*
 * Fills the banner with its text and runs one effect node between show and hide; a touch swaps the
 * banner for the shop. effect_ is both the handle of the node and the sign that it is standing:
 * playAnimation does nothing while it is set, so onHide must clear it or the next showing would
 * have no effect.
 */
#include "screens/events/highsunshinecomponent.h"

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "handler/msgsender.h"
#include "layouts/UI_sunshine_begin.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

HighSunShineComponent::~HighSunShineComponent() {
    UI_sunshine_begin::disposeUIAssets();
}

void HighSunShineComponent::onCreationComplete() {
    layout_ = UI_sunshine_begin::create();
    if (layout_) addChild(layout_);
}

void HighSunShineComponent::update() {
    UI_sunshine_begin_mc_info* info = layout_ ? layout_->getMc_info() : nullptr;
    if (info && info->getTxt_detail())
        info->getTxt_detail()->setString(
            ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kDetail));
}

void HighSunShineComponent::onShow() {
    playAnimation();
}

void HighSunShineComponent::onHide() {
    if (!effect_) return;
    effect_->removeFromParent();
    effect_ = nullptr;
}

void HighSunShineComponent::playAnimation() {
    if (effect_ || !layout_) return;
    effect_ = AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kEffectFile);
    if (!effect_) return;
    effect_->setAnchorPoint(engine::Point(0, 0));
    if (engine::Node* point = layout_->getMc_gravityPoint())
        effect_->setPosition(point->getPosition());
    // effect_ is a plain pointer. A node that removed itself at the end of its timeline would
    // leave it dangling, and onHide would then call into freed memory.
    effect_->setAutoRemove(false);
    layout_->addChild(effect_);
}

void HighSunShineComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                engine::Event*) {
    if (!widget || widget->getUIName() != "mc_touch") return;
    UIManager* screens = UIManager::sharedDirector();
    screens->hide(kScreenName);
    auto* block = new UIComponentPara;
    // The same mode goes into the parameter block and into the request below, so the shop opens in
    // the mode whose list is asked for. Change both together.
    block->setIntParam(kHighMode);
    screens->show(kShopScreen, kShopZ, block, true);
    MsgSender::getInstance()->sendReqRefeshSunShine(uint32_t(kHighMode), 1, 0);
}
