/*
 * Stores one of three handler forms beside a retained object and calls it from update. The create
 * overloads share make for the checks and the retain, then set the one pointer that matches their
 * handler; update and copyWithZone find the form by testing which pointer is set.
 */
#include "engine/actions/callfunc.h"

#include "engine/base/log.h"

namespace engine {

CallFunc* CallFunc::make(Ref* object, bool hasHandler) {
    if (!object || !hasHandler) {
        log("[CallFunc::create] refused: null object or operation");
        return nullptr;
    }
    auto* action = new CallFunc;
    action->object_ = object;
    object->retain();
    action->autorelease();
    return action;
}

CallFunc* CallFunc::create(Ref* object, SelCallFunc handler) {
    CallFunc* action = make(object, handler != nullptr);
    // make returns null when it refuses, so the handler is stored only in an action that exists.
    if (action) action->plain_ = handler;
    return action;
}

CallFunc* CallFunc::create(Ref* object, SelCallFuncN handler) {
    CallFunc* action = make(object, handler != nullptr);
    if (action) action->withNode_ = handler;
    return action;
}

CallFunc* CallFunc::create(Ref* object, SelCallFuncND handler, void* data) {
    CallFunc* action = make(object, handler != nullptr);
    if (action) {
        action->withNodeAndData_ = handler;
        action->data_ = data;
    }
    return action;
}

// Releases the object alone; the data pointer is neither retained nor freed by this class.
CallFunc::~CallFunc() {
    if (object_) object_->release();
}

void CallFunc::update(float) {
    if (!target_) return;
    if (plain_) {
        (object_->*plain_)();
    } else if (withNode_) {
        (object_->*withNode_)(target_);
    } else if (withNodeAndData_) {
        (object_->*withNodeAndData_)(target_, data_);
    }
}

Action* CallFunc::copyWithZone() const {
    if (plain_) return create(object_, plain_);
    if (withNode_) return create(object_, withNode_);
    return create(object_, withNodeAndData_, data_);
}

}  // namespace engine
