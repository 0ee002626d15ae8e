// Calls a handler (an object and one of its member operations) when it runs: with no
// argument, with the node the action runs on, or with that node and a data pointer. The
// handler's object is retained while the action lives, so it is alive when called. Game
// thread only.
#pragma once

#include "engine/actions/instantaction.h"

namespace engine {

class CallFunc : public InstantAction {
public:
    // Autoreleased; null with a log line for a null object or operation.
    static CallFunc* create(Ref* object, SelCallFunc handler);
    static CallFunc* create(Ref* object, SelCallFuncN handler);
    static CallFunc* create(Ref* object, SelCallFuncND handler, void* data);
    ~CallFunc() override;
    const char* getClassName() const override { return "CallFunc"; }

    // Calls the handler once per run.
    void update(float t) override;
    Action* copyWithZone() const override;

private:
    static CallFunc* make(Ref* object, bool hasHandler);

    Ref* object_ = nullptr;
    SelCallFunc plain_ = nullptr;
    SelCallFuncN withNode_ = nullptr;
    SelCallFuncND withNodeAndData_ = nullptr;
    void* data_ = nullptr;
};

}  // namespace engine
