/*
 * Keeps the registered delegates sorted by priority and the fingers that are down by id, and turns
 * each injected phase into delegate calls. injectTouch creates, moves or drops a finger's record,
 * and dispatch walks the delegates: the whole list for a began phase, the recorded claimers for
 * later ones. Handlers are shared by the registration list, the claimers and the copies dispatch
 * iterates over, so a delegate may be removed in the middle of a walk. The dispatching_ flag keeps
 * a nested injection from changing touches_ under a running dispatch.
 */
#include "engine/scene/touchdispatcher.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/touch.h"
#include "engine/scene/touchdelegate.h"

namespace engine {

// One registration. The `removed` flag outlives the entry in handlers_: claimer lists and running
// walks may still hold the handler, and must not use its delegate pointer once the flag is set.
struct TouchDispatcher::Handler {
    TouchDelegate* delegate;
    int priority;
    bool swallows;
    bool removed;
};

struct TouchDispatcher::ActiveTouch {
    Touch* touch;
    // The delegates that claimed the touch, in dispatch order.
    std::vector<std::shared_ptr<Handler>> claimers;
};

TouchDispatcher::TouchDispatcher() = default;

// Clears the back pointers so that a delegate outliving the dispatcher does not call into it from
// its own destructor. Touches still down are released without a cancelled phase.
TouchDispatcher::~TouchDispatcher() {
    for (auto& handler : handlers_) handler->delegate->dispatcher_ = nullptr;
    for (auto& [id, active] : touches_) active->touch->release();
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    if (!delegate) {
        log("[TouchDispatcher::addTargetedDelegate] refused a null delegate");
        return;
    }
    // A delegate has one back pointer, so it can be registered only once and with one dispatcher
    // at a time.
    if (delegate->dispatcher_) {
        log("[TouchDispatcher::addTargetedDelegate] refused delegate %p: registered already",
            static_cast<void*>(delegate));
        return;
    }
    auto handler = std::make_shared<Handler>(Handler{delegate, priority, swallowsTouches, false});
    // upper_bound finds the place after equal priorities: adding priority 0 to the list 0, 0, 5
    // inserts at index 2.
    auto position =
        std::upper_bound(handlers_.begin(), handlers_.end(), priority,
                         [](int p, const std::shared_ptr<Handler>& h) { return p < h->priority; });
    handlers_.insert(position, handler);
    delegate->dispatcher_ = this;
}

// Sets the flag as well as erasing the entry, because claimer lists and walks in progress still
// own the handler and skip it by that flag.
void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    auto it = std::find_if(
        handlers_.begin(), handlers_.end(),
        [delegate](const std::shared_ptr<Handler>& h) { return h->delegate == delegate; });
    if (it == handlers_.end()) return;
    (*it)->removed = true;
    delegate->dispatcher_ = nullptr;
    handlers_.erase(it);
}

void TouchDispatcher::removeAllDelegates() {
    for (auto& handler : handlers_) {
        handler->removed = true;
        handler->delegate->dispatcher_ = nullptr;
    }
    handlers_.clear();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    return delegate && delegate->dispatcher_ == this;
}

void TouchDispatcher::dispatch(TouchPhase phase, ActiveTouch& active) {
    Touch* touch = active.touch;
    Event event(phase);
    if (phase == TouchPhase::Began) {
        // A copy, since a delegate may change handlers_ during its call; erasing from the list
        // being iterated would invalidate the loop.
        std::vector<std::shared_ptr<Handler>> handlers = handlers_;
        for (auto& handler : handlers) {
            if (handler->removed) continue;
            bool claimed = handler->delegate->ccTouchBegan(touch, &event);
            // A delegate removed during its own call is not recorded as a claimer, but its claim
            // still ends the walk if it swallows.
            if (claimed && !handler->removed) active.claimers.push_back(handler);
            if (claimed && handler->swallows) break;
        }
        return;
    }
    std::vector<std::shared_ptr<Handler>> claimers = active.claimers;
    for (auto& handler : claimers) {
        if (handler->removed) continue;
        switch (phase) {
            case TouchPhase::Moved:
                handler->delegate->ccTouchMoved(touch, &event);
                break;
            case TouchPhase::Ended:
                handler->delegate->ccTouchEnded(touch, &event);
                break;
            default:
                handler->delegate->ccTouchCancelled(touch, &event);
                break;
        }
    }
}

void TouchDispatcher::injectTouch(TouchPhase phase, int id, const Point& location) {
    if (dispatching_) {
        log("[TouchDispatcher::injectTouch] refused a touch injected while one is dispatched");
        return;
    }
    dispatching_ = true;
    auto it = touches_.find(id);
    if (phase == TouchPhase::Began) {
        if (it != touches_.end()) {
            log("[TouchDispatcher::injectTouch] finger %d began again; its touch is cancelled", id);
            // The old touch must be dispatched, released and erased before the new record is
            // stored under the same id.
            dispatch(TouchPhase::Cancelled, *it->second);
            it->second->touch->release();
            touches_.erase(it);
        }
        auto active = std::make_unique<ActiveTouch>();
        // The record owns the reference that comes with `new`; each path that drops the record
        // releases it.
        active->touch = new Touch;
        active->touch->setTouchInfo(id, location.x, location.y);
        // Stays valid after the move below: the map takes over the pointer while the object stays
        // where it is.
        ActiveTouch& added = *active;
        touches_[id] = std::move(active);
        dispatch(TouchPhase::Began, added);
    } else if (it == touches_.end()) {
        log("[TouchDispatcher::injectTouch] phase %d of finger %d ignored: it has not begun",
            static_cast<int>(phase), id);
    } else {
        it->second->touch->setTouchInfo(id, location.x, location.y);
        dispatch(phase, *it->second);
        // Ended and cancelled both finish the finger. The release comes after the dispatch, so
        // delegates still receive a live touch.
        if (phase != TouchPhase::Moved) {
            it->second->touch->release();
            touches_.erase(it);
        }
    }
    dispatching_ = false;
}

void TouchDispatcher::injectTouch(int phase, int id, float x, float y) {
    if (phase < static_cast<int>(TouchPhase::Began) ||
        phase > static_cast<int>(TouchPhase::Cancelled)) {
        log("[TouchDispatcher::injectTouch] ignored unknown phase %d of finger %d", phase, id);
        return;
    }
    injectTouch(static_cast<TouchPhase>(phase), id, Point(x, y));
}

void TouchDispatcher::cancelAllTouches() {
    // The ids are collected first because each cancelled phase erases its entry, which would
    // invalidate an iterator over touches_.
    std::vector<int> ids;
    for (auto& [id, active] : touches_) ids.push_back(id);
    for (int id : ids) {
        auto it = touches_.find(id);
        if (it != touches_.end()) {
            injectTouch(TouchPhase::Cancelled, id, it->second->touch->getLocation());
        }
    }
}

}  // namespace engine
