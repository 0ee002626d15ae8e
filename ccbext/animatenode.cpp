/*
 * Links an effect file's root node to the animation manager that plays its timelines. The manager
 * reports a timeline's end to a small delegate object, which passes it to the node; the node then
 * tells its listener and may leave its parent. That delegate points back at the node without
 * owning it, so it is detached whenever the node dies or takes another manager. Content from
 * outside is hung under the file's default node, which has to be bound first for the content to
 * appear.
 */
#include "ccbext/animatenode.h"

#include <cstring>

#include "ccbext/animatecompleteddelegate.h"
#include "engine/animation/animationmanager.h"
#include "engine/base/log.h"

AnimateNode::AnimateDelegate* AnimateNode::AnimateDelegate::create(AnimateNode* node) {
    auto* delegate = new AnimateDelegate;
    delegate->node_ = node;
    delegate->autorelease();
    return delegate;
}

void AnimateNode::AnimateDelegate::completedAnimationSequenceNamed(const char* name) {
    // Null once detached: a notice that arrives after the node has gone, or has moved on to a
    // newer delegate, ends here.
    if (!node_) return;
    // The node may leave its parent and die in the call, and with it the manager that
    // holds this delegate.
    retain();
    node_->completedAnimationSequenceNamed(name);
    release();
}

AnimateNode::~AnimateNode() {
    if (managerDelegate_) {
        // Detaching comes first and needs no manager, so a delegate that outlives the node can no
        // longer reach it.
        managerDelegate_->detach();
        // The manager lives on as this node's user object until the node's base part goes.
        if (aniManager_ && aniManager_ == getUserObject() &&
            aniManager_->getDelegate() == managerDelegate_) {
            aniManager_->setDelegate(nullptr);
        }
        managerDelegate_->release();
    }
    if (defaultNode_) defaultNode_->release();
    if (contentNode_) contentNode_->release();
}

bool AnimateNode::init() {
    return engine::Node::init();
}

void AnimateNode::onEnter() {
    engine::Node::onEnter();
}

void AnimateNode::onExit() {
    engine::Node::onExit();
}

void AnimateNode::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

void AnimateNode::onSubPanelNodeLoaded(engine::Node*, engine::NodeLoader*) {}

void AnimateNode::onCreate() {}

bool AnimateNode::onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                            engine::Node* node) {
    // strcmp gives non-zero for a different name, so false here means the member is not this
    // node's to bind.
    if (target != this || !memberVariableName || std::strcmp(memberVariableName, "defaultNode")) {
        return false;
    }
    if (!node) {
        engine::log("[AnimateNode] assertion failed: member \"defaultNode\" bound to no node");
        return true;
    }
    // The node holds its default node: holding itself or a node above it would keep both
    // alive for ever.
    for (engine::Node* above = this; above; above = above->getParent()) {
        if (above == node) {
            engine::log(
                "[AnimateNode] member \"defaultNode\" bound to the node itself or above it");
            return true;
        }
    }
    // Binding the same node again must not add a second reference, since the destructor releases
    // only one. For a new node the retain comes before the old one is let go.
    if (node != defaultNode_) {
        node->retain();
        if (defaultNode_) defaultNode_->release();
        defaultNode_ = node;
    }
    return true;
}

engine::SelMenuHandler AnimateNode::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SelControlHandler AnimateNode::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SelCallFuncN AnimateNode::onResolveCCBCCCallFuncSelector(engine::Ref*, const char*) {
    return nullptr;
}

void AnimateNode::completedAnimationSequenceNamed(const char* name) {
    const char* text = name ? name : "";
    // A case-sensitive search anywhere in the name: "fire_loop" and "playlist" both keep the node
    // in its parent, "Loop" does not.
    bool hasLoop = std::strstr(text, "loop") != nullptr;
    bool hasList = std::strstr(text, "list") != nullptr;
    // The delegate or the removal may drop the last reference to this node.
    retain();
    if (completedDelegate_) {
        completedDelegate_->completedAnimationSequenceNamed(this, text, hasList, hasLoop);
    }
    // The flag is read after the listener has run, so a listener can still call
    // setAutoRemove(false) to keep the node.
    if (autoRemove_ && !hasLoop && !hasList) removeFromParent();
    release();
}

void AnimateNode::setAniManager(engine::AnimationManager* manager) {
    if (!manager) return;
    aniManager_ = manager;
    AnimateDelegate* delegate = AnimateDelegate::create(this);
    // The old delegate is cut off before it is released, because its former manager may still hold
    // it and would otherwise go on reporting here. This also covers a second call with the same
    // manager, as the typed createAniNode makes.
    if (managerDelegate_) {
        managerDelegate_->detach();
        managerDelegate_->release();
    }
    managerDelegate_ = delegate;
    managerDelegate_->retain();
    manager->setDelegate(delegate);
}

void AnimateNode::setDefaultNode(engine::Node* node) {
    if (contentNode_) {
        contentNode_->removeFromParentAndCleanup(false);
        contentNode_->release();
        contentNode_ = nullptr;
    }
    contentNode_ = node;
    if (!contentNode_) return;
    contentNode_->retain();
    // Without a default node the content is only kept, not shown; binding one later does not add
    // it.
    if (defaultNode_) defaultNode_->addChild(contentNode_);
}

void AnimateNode::runAnimate(const std::string& name) {
    if (aniManager_) aniManager_->runAnimationsForTimelineNamed(name);
}

void AnimateNode::runAutoAnimate() {
    if (!aniManager_) return;
    int id = aniManager_->getAutoPlayTimelineId();
    // -1 means that no timeline is marked for auto-play.
    if (id == -1) return;
    aniManager_->runAnimationsForTimelineIdTweenDuration(id, 0);
    const char* running = aniManager_->getRunningTimelineName();
    engine::log("%s", running ? running : "");
}

bool AnimateNode::isAnimateSeqExist(const std::string& name) const {
    return aniManager_ && aniManager_->hasTimelineNamed(name);
}
