// The process-wide fly-in sequencer: it records the home positions of a list of nodes, puts
// them one visible-screen width to the right and moves them back home one after another, a
// move of `moveDuration` seconds started every `stepInterval` seconds, then tells its delegate.
// It is an engine node of its own (never added to a scene) so that it can run scheduled steps:
// `play` runs on its own schedule between its enter step and the exit step that ends a fly-in.
//
// The calling protocol (startPlaying does steps 3 to 6): (1) append the nodes to `nodes`;
// (2) set the delegate, stepInterval and moveDuration; (3) the enter step; (4) nextIndex and
// finishedCount to 0; (5) storeOldPosition, calculateNewPositon; (6) schedule `play` every
// stepInterval seconds, once per node, with no delay. A finished fly-in resets every member to
// its default, so each user sets its own delegate and timings before starting. One fly-in at a
// time. Created on first use, lives for the process. Game thread only.
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "qar/base/singleton.h"

class NodeAnimateCompletedDelegate;

class NodeAnimateActionManager : public engine::Node,
                                 public Qar::Singleton<NodeAnimateActionManager> {
public:
    static constexpr float kDefaultStepInterval = 0.5f;
    static constexpr float kDefaultMoveDuration = 0.5f;
    // calculateNewPositon's mode that moves the nodes one visible width to the right.
    static constexpr int kShiftRight = 1;
    // The tag of a node's move and its end, so that an abandoned fly-in stops only its own.
    static constexpr int kMoveTag = 0x4E41;

    NodeAnimateActionManager();
    ~NodeAnimateActionManager() override;
    const char* getClassName() const override { return "NodeAnimateActionManager"; }

    // --- The fly-in's list (step 1) ---
    // Appends the node (retained until the fly-in ends); null is refused with a log line.
    void addNode(engine::Node* node);
    const std::vector<engine::Node*>& getNodes() const { return nodes_; }

    // --- Settings (step 2) ---
    void setDelegate(NodeAnimateCompletedDelegate* delegate) { delegate_ = delegate; }
    NodeAnimateCompletedDelegate* getDelegate() const { return delegate_; }
    void setStepInterval(float seconds) { stepInterval_ = seconds; }
    float getStepInterval() const { return stepInterval_; }
    void setMoveDuration(float seconds) { moveDuration_ = seconds; }
    float getMoveDuration() const { return moveDuration_; }
    void setShiftMode(int mode) { shiftMode_ = mode; }
    int getShiftMode() const { return shiftMode_; }

    // --- The steps ---
    // Steps 3 to 6 of the protocol. A list without nodes has nothing to fly: the fly-in ends
    // at once (the delegate is told and the manager resets), so a screen waiting for the end
    // is never left waiting.
    void startPlaying();
    // Empties storedPositions, then appends the current position of every node, in order.
    void storeOldPosition();
    // In mode 1 every node moves right by the director's visible width; otherwise nothing.
    void calculateNewPositon();
    // One scheduled step: starts node nextIndex's move to its stored position (moveDuration
    // seconds, then callBack) and advances nextIndex; nothing once every node has started.
    void play(float dt);
    // The end of one move: counts it; after the last, tells the delegate, then resets.
    void callBack();
    // The exit step also ends the scheduled steps, so a finished fly-in never fires again.
    void onExit() override;

    // Called by a delegate that is going away: when it is the delegate of the fly-in under
    // way, that fly-in is abandoned (its moves stopped, every member reset), so no later step
    // reaches it. Any other delegate changes nothing.
    void forgetDelegate(NodeAnimateCompletedDelegate* delegate);
    // Called by a screen that is going away, whether or not it has become the delegate yet:
    // drops from the list every node that is `owner` or lies under it, so that no fly-in
    // waits for a node that no scene runs any more. In a fly-in under way the counts follow
    // (a dropped node that had arrived leaves the finished count, a moving one is stopped),
    // and one whose remaining nodes have all arrived ends as usual.
    void forgetNodesUnder(const engine::Node* owner);

    const std::vector<engine::Point>& getStoredPositions() const { return storedPositions_; }
    unsigned int getNextIndex() const { return nextIndex_; }
    unsigned int getFinishedCount() const { return finishedCount_; }
    void setNextIndex(unsigned int index) { nextIndex_ = index; }
    void setFinishedCount(unsigned int count) { finishedCount_ = count; }

private:
    // Releases the nodes and puts every member back to its default; the exit step.
    void reset();

    NodeAnimateCompletedDelegate* delegate_ = nullptr;  // not owned
    std::vector<engine::Node*> nodes_;                  // each retained
    std::vector<engine::Point> storedPositions_;
    float stepInterval_ = kDefaultStepInterval;
    float moveDuration_ = kDefaultMoveDuration;
    unsigned int nextIndex_ = 0;
    unsigned int finishedCount_ = 0;
    int shiftMode_ = kShiftRight;
};
