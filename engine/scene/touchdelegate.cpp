/*
 * Supplies phase handlers that claim nothing and do nothing, and a destructor that unregisters the
 * delegate so its dispatcher keeps no dangling pointer.
 */
#include "engine/scene/touchdelegate.h"

#include "engine/scene/touchdispatcher.h"

namespace engine {

TouchDelegate::~TouchDelegate() {
    if (dispatcher_) dispatcher_->removeDelegate(this);
}

bool TouchDelegate::ccTouchBegan(Touch*, Event*) {
    return false;
}

void TouchDelegate::ccTouchMoved(Touch*, Event*) {}

void TouchDelegate::ccTouchEnded(Touch*, Event*) {}

void TouchDelegate::ccTouchCancelled(Touch*, Event*) {}

}  // namespace engine
