// The interface of an object that takes touches from the touch dispatcher as a targeted
// delegate: it is offered each began touch and, when it claims it (answers true), receives
// that touch's moved, ended and cancelled phases. A delegate that is destroyed while
// registered removes itself. Game thread only.
#pragma once

namespace engine {

class Event;
class Touch;
class TouchDispatcher;

class TouchDelegate {
public:
    TouchDelegate() = default;
    TouchDelegate(const TouchDelegate&) = delete;
    TouchDelegate& operator=(const TouchDelegate&) = delete;
    virtual ~TouchDelegate();

    // Answers whether the delegate claims the touch.
    virtual bool ccTouchBegan(Touch* touch, Event* event);
    virtual void ccTouchMoved(Touch* touch, Event* event);
    virtual void ccTouchEnded(Touch* touch, Event* event);
    virtual void ccTouchCancelled(Touch* touch, Event* event);

private:
    friend class TouchDispatcher;
    // The dispatcher this delegate is registered with, if any.
    TouchDispatcher* dispatcher_ = nullptr;
};

}  // namespace engine
