// Routes touches to targeted delegates. A began touch is offered to the delegates in order
// of priority (lower first, equal priorities in registration order) until one that claims
// it swallows it; every delegate that claimed it then receives its moved, ended and
// cancelled phases, in the same order. The host, or a test, injects touches by finger id
// and world position. Delegates added or removed while a phase is dispatched take effect
// at once for removal and from the next phase for addition; a touch injected from inside a
// delegate is refused. Game thread only.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/event.h"

namespace engine {

class Touch;
class TouchDelegate;

class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Registers a delegate; a null delegate or one registered already is refused (log line).
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    // Unregisters it (its claimed touches are forgotten without a cancelled phase).
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const TouchDelegate* delegate) const;

    // One phase of finger `id` at `location` (world coordinates). A moved, ended or
    // cancelled phase of a finger that has not begun is ignored with a log line; a second
    // began of a finger that is down cancels the first touch before it begins again.
    void injectTouch(TouchPhase phase, int id, const Point& location);
    // The same with the phase number (1 began, 2 ended, 3 moved, 4 cancelled); another
    // number is ignored with a log line.
    void injectTouch(int phase, int id, float x, float y);
    // Cancels every finger that is down.
    void cancelAllTouches();
    int getActiveTouchCount() const { return static_cast<int>(touches_.size()); }

private:
    struct Handler;
    struct ActiveTouch;
    void dispatch(TouchPhase phase, ActiveTouch& active);

    // Registered delegates in dispatch order.
    std::vector<std::shared_ptr<Handler>> handlers_;
    // The fingers that are down, by id.
    std::map<int, std::unique_ptr<ActiveTouch>> touches_;
    bool dispatching_ = false;
};

}  // namespace engine
