/*
 * The manager is built on first use and keeps one clock node under the scene root; the engine's
 * scheduler ticks that node, which hands each tick back to passSomeTime. init has to come before
 * resumeTimerCounter, because without a clock node a resume does nothing and leaves running_
 * false. detach clears both, so a new init and resume can start the clock under another root.
 */
#include "ui/globaltimercountermanager.h"

#include "manager/dungeon/fubenmanager.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "net/gamestate.h"

namespace {

// The clock node forwards its schedule to the manager.
class ClockNode : public engine::Node {
public:
    void step(float seconds) { GlobalTimerCounterManager::sharedDirector()->passSomeTime(seconds); }
};

}  // namespace

GlobalTimerCounterManager* GlobalTimerCounterManager::sharedDirector() {
    static GlobalTimerCounterManager* instance = [] {
        auto* manager = new GlobalTimerCounterManager;
        manager->init();
        return manager;
    }();
    return instance;
}

void GlobalTimerCounterManager::init(engine::Node* root) {
    if (!root || clockNode_) return;
    // The reference from new is kept for the manager and is the one detach releases.
    clockNode_ = new ClockNode;
    clockNode_->init();
    root->addChild(clockNode_);
}

void GlobalTimerCounterManager::detach() {
    running_ = false;
    if (!clockNode_) return;
    clockNode_->removeFromParentAndCleanup(true);
    clockNode_->release();
    clockNode_ = nullptr;
}

void GlobalTimerCounterManager::resumeTimerCounter() {
    if (running_ || !clockNode_) return;
    clockNode_->schedule(static_cast<engine::SelSchedule>(&ClockNode::step), kStepSeconds);
    running_ = true;
}

void GlobalTimerCounterManager::pauseTimerCounter() {
    if (clockNode_) clockNode_->unscheduleAllSelectors();
}

void GlobalTimerCounterManager::passSomeTime(float) {
    // A tick without a role or outside the game state is dropped, not saved up for later.
    if (MainCharacter::getInstance()->noRole) return;
    if (GameState::getInstance()->getState() != GameState::InGame) return;
    FubenManager::getInstance()->timeCounter();
    OthersManager::getInstance()->timer();
}
