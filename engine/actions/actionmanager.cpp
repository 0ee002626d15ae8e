/*
 * Keeps one record per node, looked up through index_ and walked in order through records_, and
 * steps the actions in its slots from update. Removal has two phases: removeSlot empties a slot at
 * once, and compact erases empty slots and finished records later, when neither a pass nor a
 * removal walk is under way. Callbacks can therefore add or remove actions in mid-walk without
 * shifting the indices or freeing the record in use. Records are held by pointer, so their
 * addresses stay the same while records_ grows.
 */
#include "engine/actions/actionmanager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

ActionManager::ActionManager() = default;

// Gives back the manager's references without calling stop on the actions.
ActionManager::~ActionManager() {
    for (auto& record : records_) {
        for (Slot& slot : record->slots) {
            if (slot.action) slot.action->release();
        }
    }
}

ActionManager::Record* ActionManager::find(Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("[ActionManager::addAction] refused: null action or target");
        return;
    }
    if (action->getTarget()) {
        log("[ActionManager::addAction] refused %s: it is running already", action->getClassName());
        return;
    }
    Record* record = find(target);
    if (!record) {
        // The paused argument counts here alone: a node that already has a record keeps its
        // present state.
        records_.push_back(std::unique_ptr<Record>(new Record{target, {}, paused}));
        record = records_.back().get();
        index_[target] = record;
    }
    action->retain();
    // A slot added during a pass is marked fresh so that the pass skips it if the walk still
    // reaches it; compact clears the mark afterwards.
    record->slots.push_back(Slot{action, running_});
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Record* record, std::size_t index, bool stop) {
    Action* action = record->slots[index].action;
    if (!action) return;
    // Emptied before stop and release run, so that a nested removal finds nothing here and the
    // slot's reference is released just once.
    record->slots[index].action = nullptr;
    if (stop) action->stop();
    action->release();
}

void ActionManager::removeAllActions() {
    ++removing_;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Record* record = records_[i].get();
        // The size is read again on each turn, so an action that a stop adds to this record is
        // removed too.
        for (std::size_t j = 0; j < record->slots.size(); ++j) removeSlot(record, j, true);
    }
    --removing_;
    compactAll();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Record* record = find(target);
    if (!record) return;
    ++removing_;
    for (std::size_t j = 0; j < record->slots.size(); ++j) removeSlot(record, j, true);
    --removing_;
    compact(record);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Record* record = find(action->getOriginalTarget());
    if (!record) return;
    ++removing_;
    for (std::size_t j = 0; j < record->slots.size(); ++j) {
        if (record->slots[j].action == action) {
            removeSlot(record, j, true);
            break;
        }
    }
    --removing_;
    compact(record);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Record* record = find(target);
    if (!record) return;
    ++removing_;
    for (std::size_t j = 0; j < record->slots.size(); ++j) {
        Action* action = record->slots[j].action;
        if (action && action->getTag() == tag) removeSlot(record, j, true);
    }
    --removing_;
    compact(record);
}

void ActionManager::dropTarget(Node* target) {
    Record* record = find(target);
    if (!record) return;
    for (std::size_t j = 0; j < record->slots.size(); ++j) removeSlot(record, j, false);
    // The null target makes a running pass leave this record and lets compact erase it. With the
    // index entry gone as well, a new node at the same address gets a record of its own.
    record->target = nullptr;
    index_.erase(target);
    compact(record);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    Record* record = find(target);
    if (!record) return nullptr;
    for (const Slot& slot : record->slots) {
        if (slot.action && slot.action->getTag() == tag) return slot.action;
    }
    return nullptr;
}

unsigned int ActionManager::getNumberOfRunningActionsInTarget(Node* target) const {
    Record* record = find(target);
    if (!record) return 0;
    unsigned int count = 0;
    for (const Slot& slot : record->slots) {
        if (slot.action) ++count;
    }
    return count;
}

// Does nothing for a node without a record, so a pause made before the first action is not
// remembered.
void ActionManager::pauseTarget(Node* target) {
    if (Record* record = find(target)) record->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Record* record = find(target)) record->paused = false;
}

void ActionManager::update(float dt) {
    // An update called from inside an action's step is ignored.
    if (running_) return;
    running_ = true;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Record* record = records_[i].get();
        if (!record->target || record->paused) continue;
        // The node stays alive through its actions' callbacks even when one releases it.
        Node* target = record->target;
        target->retain();
        for (std::size_t j = 0; j < record->slots.size(); ++j) {
            // A copy, not a reference: the step may add an action to this node and reallocate the
            // slots.
            Slot slot = record->slots[j];
            if (!slot.action || slot.fresh) continue;
            Action* action = slot.action;
            // Keeps the action alive for the checks after the step, even if the step removed it
            // from its slot.
            action->retain();
            action->step(dt);
            // The step may have removed the action, or every action of the node.
            if (record->slots[j].action == action && action->isDone()) {
                removeSlot(record, j, true);
            }
            action->release();
            if (!record->target || record->paused) break;
        }
        target->release();
    }
    running_ = false;
    compactAll();
}

void ActionManager::compact(Record* record) {
    if (running_ || removing_ > 0) return;
    auto& slots = record->slots;
    slots.erase(std::remove_if(slots.begin(), slots.end(),
                               [](const Slot& slot) { return slot.action == nullptr; }),
                slots.end());
    for (Slot& slot : slots) slot.fresh = false;
    // A record stays while it has both an action and a living target. When dropTarget has cleared
    // the target, the index is left alone, since its entry is already gone.
    if (!slots.empty() && record->target) return;
    if (record->target) index_.erase(record->target);
    auto it =
        std::find_if(records_.begin(), records_.end(),
                     [record](const std::unique_ptr<Record>& r) { return r.get() == record; });
    if (it != records_.end()) records_.erase(it);
}

void ActionManager::compactAll() {
    std::vector<Record*> records;
    // Works from a copied list because compact erases from records_.
    for (auto& record : records_) records.push_back(record.get());
    for (Record* record : records) compact(record);
}

}  // namespace engine
