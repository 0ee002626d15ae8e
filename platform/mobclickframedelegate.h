// The object the application schedules on the director's scheduler so that the analytics SDK
// gets its per-frame step: `update` every frame, never paused. Game thread.
#pragma once

#include "engine/base/ref.h"

namespace umeng {

class MobClickFrameDelegate : public engine::Ref {
public:
    // Schedule as static_cast<engine::SelSchedule>(&MobClickFrameDelegate::update).
    void update(float dt);
};

}  // namespace umeng
