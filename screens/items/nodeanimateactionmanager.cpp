/*
 * Slides a list of nodes in from the right, one after another, and reports when the last has
 * arrived. startPlaying records each home position, displaces the nodes and schedules play, which
 * launches one move per tick; each move ends in callBack, which counts arrivals. nodes_ and
 * storedPositions_ run in parallel, nextIndex_ counts the launched nodes and finishedCount_ those
 * that have arrived. The two forget methods let a screen withdraw its delegate or its nodes before
 * the end. Finishing and abandoning both go through reset.
 */
#include "screens/items/nodeanimateactionmanager.h"

#include <cstddef>

#include "engine/actions/callfunc.h"
#include "engine/actions/moveto.h"
#include "engine/actions/sequence.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "screens/items/nodeanimatecompleteddelegate.h"

NodeAnimateActionManager::NodeAnimateActionManager() {
    init();
}

NodeAnimateActionManager::~NodeAnimateActionManager() {
    // Balances the retain in addNode for nodes whose fly-in never reached reset.
    for (engine::Node* node : nodes_) node->release();
}

void NodeAnimateActionManager::addNode(engine::Node* node) {
    if (!node) {
        engine::log("[NodeAnimateActionManager::addNode] no node");
        return;
    }
    node->retain();
    nodes_.push_back(node);
}

void NodeAnimateActionManager::startPlaying() {
    onEnter();
    nextIndex_ = 0;
    finishedCount_ = 0;
    // Must run before the shift, or the displaced positions would be stored as the homes.
    storeOldPosition();
    calculateNewPositon();
    if (nodes_.empty()) {
        // Nothing to fly: the end comes at once.
        finishedCount_ = 0;
        callBack();
        return;
    }
    // The first step one interval after the start, then one more per remaining node.
    schedule(static_cast<engine::SelSchedule>(&NodeAnimateActionManager::play), stepInterval_,
             static_cast<unsigned int>(nodes_.size() - 1), 0);
}

void NodeAnimateActionManager::storeOldPosition() {
    storedPositions_.clear();
    for (engine::Node* node : nodes_) storedPositions_.push_back(node->getPosition());
}

// With a visible width of 960, a node at x 100 waits at 1060 and later glides back to 100.
void NodeAnimateActionManager::calculateNewPositon() {
    if (shiftMode_ != kShiftRight) return;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    for (engine::Node* node : nodes_) node->setPositionX(node->getPositionX() + width);
}

void NodeAnimateActionManager::play(float) {
    // Ticks are fixed at the start, so after forgetNodesUnder shortens the list the surplus ones
    // end here.
    if (nextIndex_ >= nodes_.size() || nextIndex_ >= storedPositions_.size()) return;
    engine::Node* node = nodes_[nextIndex_];
    engine::Action* move = engine::Sequence::create(
        {engine::MoveTo::create(moveDuration_, storedPositions_[nextIndex_]),
         engine::CallFunc::create(
             this, static_cast<engine::SelCallFunc>(&NodeAnimateActionManager::callBack))});
    if (move) {
        move->setTag(kMoveTag);
        node->runAction(move);
    }
    ++nextIndex_;
}

void NodeAnimateActionManager::callBack() {
    ++finishedCount_;
    if (finishedCount_ < nodes_.size()) return;
    // Told before reset, while the list and settings still stand; whatever the delegate sets on
    // the manager during this call is wiped by the reset that follows.
    if (delegate_) delegate_->completedNodeAnimate();
    reset();
}

void NodeAnimateActionManager::onExit() {
    Node::onExit();
    unscheduleAllSelectors();
}

void NodeAnimateActionManager::forgetDelegate(NodeAnimateCompletedDelegate* delegate) {
    // The null test keeps a null argument from matching a fly-in that has no delegate.
    if (!delegate || delegate != delegate_) return;
    for (engine::Node* node : nodes_) node->stopActionByTag(kMoveTag);
    reset();
}

void NodeAnimateActionManager::forgetNodesUnder(const engine::Node* owner) {
    if (!owner) return;
    const bool underWay = isRunning();
    bool dropped = false;
    for (size_t i = 0; i < nodes_.size();) {
        engine::Node* node = nodes_[i];
        const engine::Node* up = node;
        while (up && up != owner) up = up->getParent();
        if (!up) {
            ++i;
            continue;
        }
        // Nodes below nextIndex_ have been launched, so dropping one moves the counts. With
        // nextIndex_ 2 and finishedCount_ 1, dropping an arrived node gives 1 and 0, and play goes
        // on with the same node as before, now one index lower.
        if (underWay && i < nextIndex_) {
            if (node->getActionByTag(kMoveTag))
                node->stopActionByTag(kMoveTag);
            else if (finishedCount_ > 0)
                --finishedCount_;
            --nextIndex_;
        }
        nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(i));
        // Before startPlaying there are no stored positions, hence the bounds check.
        if (i < storedPositions_.size())
            storedPositions_.erase(storedPositions_.begin() + static_cast<std::ptrdiff_t>(i));
        node->autorelease();
        dropped = true;
    }
    // A dropped node brings no callBack, so the end is checked here too: three launched, two
    // arrived and the third dropped leaves 2 and 2 for two nodes.
    if (dropped && underWay && nextIndex_ >= nodes_.size() && finishedCount_ >= nodes_.size()) {
        if (delegate_) delegate_->completedNodeAnimate();
        reset();
    }
}

void NodeAnimateActionManager::reset() {
    // The last node's own move is still running when its end calls here: the pool lets go of
    // the nodes after the frame, never inside their action's step.
    for (engine::Node* node : nodes_) node->autorelease();
    nodes_.clear();
    storedPositions_.clear();
    nextIndex_ = 0;
    finishedCount_ = 0;
    shiftMode_ = kShiftRight;
    stepInterval_ = kDefaultStepInterval;
    moveDuration_ = kDefaultMoveDuration;
    delegate_ = nullptr;
    onExit();
}
