/*
 * Plays the guide that leads into a battle. The layout is built once; a showing adds a starting
 * effect and a looping animation at one common point, and a touch on the touch area takes the loop
 * away and sends the marker along a curve. The last step of the marker's action sequence calls
 * back into the component, which then hides the screen and posts the start notice, so the battle
 * waits for the arrival and not for the touch. Without a layout, showing and flying do nothing.
 */
#include "screens/battleflow/battlebeginguidecomponent.h"

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "engine/actions/callfunc.h"
#include "engine/actions/scaleto.h"
#include "engine/actions/sequence.h"
#include "engine/animation/animationreader.h"
#include "engine/base/log.h"
#include "engine/scene/notificationcenter.h"
#include "layouts/UI_battle_firstguide.h"
#include "screens/common/bezierrun.h"
#include "ui/uimanager.h"

namespace {

constexpr int kBackZOrder = -2;
constexpr int kLoopZOrder = -1;
constexpr int kStartZOrder = 3;

void hideNode(engine::Node* node) {
    if (node) node->setVisible(false);
}

// The move along a Bezier curve whose first control point is the start and whose second is
// the middle of start and end.
engine::Action* bezierMove(engine::Node* node, float seconds, const engine::Point& end) {
    // With a start of (200, 300) and an end of (58, 61) the middle is (129, 180.5). Both control
    // points lie on the straight line to the end, so the path is straight and only the speed along
    // it can vary.
    const engine::Point start = node->getPosition();
    const engine::Point middle((start.x + end.x) / 2, (start.y + end.y) / 2);
    return bezierrun::bezierEaseTo(seconds, start, middle, end);
}

}  // namespace

BattleBeginGuideComponent::~BattleBeginGuideComponent() {
    if (loopNode_) loopNode_->release();
    UI_battle_firstguide::disposeUIAssets();
}

void BattleBeginGuideComponent::onCreationComplete() {
    layout_ = UI_battle_firstguide::create();
    if (!layout_) return;
    addChild(layout_);
    if (layout_->getMc_back()) layout_->getMc_back()->setZOrder(kBackZOrder);
}

void BattleBeginGuideComponent::onShow() {
    if (!layout_) return;
    const engine::Point at = layout_->getMc_gravityPoint()
                                 ? layout_->getMc_gravityPoint()->getPosition()
                                 : engine::Point();
    AnimateActionManager* effects = AnimateActionManager::getInstance();
    if (auto* start = effects->createAniNode<BattleBeginGuideFrontNode>(kStartEffect)) {
        start->setAnchorPoint(engine::Point(0.5f, 0.5f));
        start->setPosition(at);
        layout_->addChild(start);
        start->setZOrder(kStartZOrder);
    }
    // A showing that follows one without a touch keeps a single looping animation.
    dropLoopNode();
    if (!effects->getLibrary()) {
        engine::log("[BattleBeginGuideComponent] the effect loaders are not ready; no %s",
                    kLoopEffect);
        return;
    }
    engine::AnimationReader* reader = engine::AnimationReader::create(effects->getLibrary());
    engine::Node* loop = reader ? reader->readNodeGraphFromFile(kLoopEffect) : nullptr;
    if (!loop) return;
    // This reference is the component's own, beside the parent's, so loopNode_ stays valid until
    // dropLoopNode or the destructor gives it back.
    loop->retain();
    loopNode_ = loop;
    loop->setAnchorPoint(engine::Point(0.5f, 0.5f));
    loop->setPosition(at);
    layout_->addChild(loop);
    loop->setZOrder(kLoopZOrder);
}

void BattleBeginGuideComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                    engine::Event*) {
    if (widget && widget->getUIName() == "mc_touch") playAnimation();
}

void BattleBeginGuideComponent::dropLoopNode() {
    if (!loopNode_) return;
    // Leaves the parent before the component's reference goes, since that release may destroy the
    // node; the null set afterwards makes a second call do nothing.
    loopNode_->removeFromParent();
    loopNode_->release();
    loopNode_ = nullptr;
}

void BattleBeginGuideComponent::playAnimation() {
    dropLoopNode();
    if (!layout_) return;
    hideNode(layout_->getMc_back());
    hideNode(layout_->getMc_txt_0());
    hideNode(layout_->getMc_txt_1());
    hideNode(layout_->getMc_txt_2());
    engine::Node* marker = layout_->getMc_move();
    if (!marker) return;
    // Starting again replaces the flight under way, so that its end comes once.
    marker->stopAllActions();
    // Runs beside the sequence below and for the same time, so the marker reaches its final size
    // as it arrives. The scale is a goal and not a factor, so a restart does not shrink the marker
    // below 0.66.
    marker->runAction(engine::ScaleTo::create(kFlightSeconds, kFlightScale));
    marker->runAction(engine::Sequence::create(
        {bezierMove(marker, kFlightSeconds, engine::Point(kFlightEndX, kFlightEndY)),
         engine::CallFunc::create(
             this, static_cast<engine::SelCallFunc>(
                       &BattleBeginGuideComponent::MoveActionFinKeyFrameCallBack))}));
}

void BattleBeginGuideComponent::MoveActionFinKeyFrameCallBack() {
    playAnimationEnd();
}

void BattleBeginGuideComponent::playAnimationEnd() {
    UIManager::sharedDirector()->hide(kScreenName);
    engine::NotificationCenter::getInstance()->postNotification(kStartNotice);
}
