// The payload of the notifications "onComfirmSelectCard" and "onComfirmSelectFuWen": the id
// of the card or rune the player confirmed in the confirm box. Game thread only.
#pragma once

#include <cstdint>

#include "engine/base/ref.h"

class SelectNotifyData : public engine::Ref {
public:
    // A new payload holding the id (autoreleased).
    static SelectNotifyData* create(uint64_t id);
    const char* getClassName() const override { return "SelectNotifyData"; }

    uint64_t getId() const { return id_; }

private:
    explicit SelectNotifyData(uint64_t id) : id_(id) {}

    uint64_t id_;
};
