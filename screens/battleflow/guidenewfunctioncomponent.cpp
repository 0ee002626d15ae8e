/*
 * Fills a kept layout with the content of one showing: a title taken from the screen's parameter
 * block and one looping-free effect above it. The layout is built once in initUI, while title and
 * animation last from onShow to onHide. Both of these go through removeAnimation, so the layout
 * holds at most one effect. A touch just asks UIManager to hide the screen.
 */
#include "screens/battleflow/guidenewfunctioncomponent.h"

#include <string>

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "engine/base/log.h"
#include "layouts/UI_guide_newfunction.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

GuideNewFunctionComponent::~GuideNewFunctionComponent() {
    UI_guide_newfunction::disposeUIAssets();
}

void GuideNewFunctionComponent::initUI() {
    layout_ = UI_guide_newfunction::create();
    if (layout_ == nullptr) return;
    addChild(layout_);
    layout_->setZOrder(1);
}

void GuideNewFunctionComponent::onShow() {
    if (layout_ == nullptr) return;
    UIComponentPara* block = getComponentParam();
    if (block != nullptr && !block->getStringParam().empty() &&
        layout_->getTxt_function() != nullptr)
        layout_->getTxt_function()->setString(block->getStringParam());
    // A showing that follows one without a hide replaces the animation, never piles it up.
    removeAnimation();
    animation_ = AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kAnimationFile);
    if (animation_ == nullptr) {
        engine::log("[GuideNewFunctionComponent] no animation %s", kAnimationFile);
        return;
    }
    animation_->setAnchorPoint(engine::Point(0.5f, 0.5f));
    if (layout_->getMc_gravityPoint() != nullptr)
        animation_->setPosition(layout_->getMc_gravityPoint()->getPosition());
    // animation_ is a plain pointer used again by removeAnimation, so the node must not remove
    // itself when its timeline ends.
    animation_->setAutoRemove(false);
    layout_->addChild(animation_, kAnimationZOrder);
}

void GuideNewFunctionComponent::onHide() {
    if (layout_ != nullptr && layout_->getTxt_function() != nullptr)
        layout_->getTxt_function()->setString("");
    removeAnimation();
}

void GuideNewFunctionComponent::removeAnimation() {
    if (animation_ != nullptr) animation_->removeFromParent();
    // Cleared after the removal, because the parent may have held the last reference; a second
    // call then does nothing.
    animation_ = nullptr;
}

void GuideNewFunctionComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                    engine::Event*) {
    if (widget != nullptr && widget->getUIName() == "mc_touch")
        UIManager::sharedDirector()->hide(kScreenName);
}
