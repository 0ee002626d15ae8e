// Named notifications between objects that do not know each other. Observers are an object
// and a member operation that takes the posted object; delivery is synchronous, in the order
// the observers were added, and re-entrant: an observer may post, add or remove observers
// while it is called (an observer removed meanwhile is not called; one added meanwhile gets
// the next post). Observers are not retained: an object removes its observers before it
// dies. One per process, created on first use. Game thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class NotificationCenter {
public:
    static NotificationCenter* getInstance();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // Calls `selector` on `target` for every post of `name` whose object is `object`, or for
    // every post of `name` when `object` is null. Refused (log line) for a null target or
    // selector or an empty name; the same target observing the same name again changes
    // nothing.
    void addObserver(Ref* target, SelCallFuncO selector, const std::string& name,
                     Ref* object = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    // Answers how many observers were removed.
    int removeAllObservers(Ref* target);

    // The posted object (may be null) is retained while the observers are called.
    void postNotification(const std::string& name, Ref* object = nullptr);
    int getObserverCount() const { return static_cast<int>(observers_.size()); }

private:
    NotificationCenter() = default;

    struct Observer {
        Ref* target;
        SelCallFuncO selector;
        std::string name;
        Ref* object;
        bool removed;
    };
    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
