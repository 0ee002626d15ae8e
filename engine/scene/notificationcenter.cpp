/*
 * Keeps one ordered list of registrations and delivers each post to the matching ones. A post
 * works on its own copy of the shared entries, so callbacks may change the list freely; the
 * removed flag on an entry tells posts still under way to skip it.
 */
#include "engine/scene/notificationcenter.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter* instance = new NotificationCenter;
    return instance;
}

void NotificationCenter::addObserver(Ref* target, SelCallFuncO selector, const std::string& name,
                                     Ref* object) {
    if (!target || !selector || name.empty()) {
        log("[NotificationCenter::addObserver] refused: null target or selector, or empty name");
        return;
    }
    // The first registration wins: a repeat with another selector or object is dropped, and the
    // old pair stays in force.
    for (auto& observer : observers_) {
        if (observer->target == target && observer->name == name) return;
    }
    observers_.push_back(
        std::make_shared<Observer>(Observer{target, selector, name, object, false}));
}

// The flag is set before the erase because a running post may still hold the entry through its
// shared pointer.
void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    auto it = std::find_if(observers_.begin(), observers_.end(),
                           [&](const std::shared_ptr<Observer>& observer) {
                               return observer->target == target && observer->name == name;
                           });
    if (it == observers_.end()) return;
    (*it)->removed = true;
    observers_.erase(it);
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int count = 0;
    for (auto& observer : observers_) {
        if (observer->target == target) {
            observer->removed = true;
            ++count;
        }
    }
    observers_.erase(
        std::remove_if(observers_.begin(), observers_.end(),
                       [](const std::shared_ptr<Observer>& observer) { return observer->removed; }),
        observers_.end());
    return count;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    std::vector<std::shared_ptr<Observer>> matching;
    for (auto& observer : observers_) {
        // A post with a null object reaches only observers registered without an object.
        if (observer->name == name && (!observer->object || observer->object == object)) {
            matching.push_back(observer);
        }
    }
    if (matching.empty()) return;
    if (object) object->retain();
    for (auto& observer : matching) {
        // Checked just before each call, since an earlier observer in this same post may have
        // removed this one.
        if (observer->removed) continue;
        Ref* target = observer->target;
        // Keeps the target alive until its callback returns, even if that callback drops the last
        // other reference.
        target->retain();
        (target->*(observer->selector))(object);
        target->release();
    }
    if (object) object->release();
}

}  // namespace engine
