// Runs the actions of every node: the director's scheduler calls `update` once per frame,
// before any other per-frame work, and each running action of each unpaused node takes one
// step, in the order the nodes got their first action and the actions were started. An
// action started during a frame's pass takes its first step at the next frame. The manager
// retains its actions, not their nodes; a node drops its actions when it dies. Game thread
// only.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;
    const char* getClassName() const override { return "ActionManager"; }

    // Starts `action` on `target`. Refused with a log line: a null action or target, or an
    // action that is running already.
    void addAction(Action* action, Node* target, bool paused);
    // Each removal stops the action (its `stop` runs) before releasing it.
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    // Every action of the target with that tag.
    void removeActionByTag(int tag, Node* target);
    // Forgets a dying node's actions without stopping them (the node can no longer be
    // touched).
    void dropTarget(Node* target);

    Action* getActionByTag(int tag, Node* target) const;
    unsigned int getNumberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // One step of every running action.
    void update(float dt);

private:
    struct Slot {
        Action* action;
        bool fresh;
    };
    struct Record {
        Node* target;
        std::vector<Slot> slots;
        bool paused;
    };
    Record* find(Node* target) const;
    void removeSlot(Record* record, std::size_t index, bool stop);
    // Drops emptied slots, and the record once it holds no action (not during a pass or a
    // removal).
    void compact(Record* record);
    void compactAll();

    // Records in the order the nodes got their first action.
    std::vector<std::unique_ptr<Record>> records_;
    std::unordered_map<Node*, Record*> index_;
    bool running_ = false;
    // Removals under way. Releasing an action may destroy a node its callback alone kept
    // alive, even the target whose slots are being walked; that node's dropTarget then leaves
    // the records in place until the walk ends.
    int removing_ = 0;
};

}  // namespace engine
