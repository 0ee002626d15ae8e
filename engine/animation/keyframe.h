// One keyframe of an animated property in a timeline: the time (seconds from the timeline's
// start), the value the property has then, and the easing of the tween that leaves it for
// the next keyframe. Plain value; any thread.
#pragma once

#include <cstdint>

#include "engine/io/propertyvalue.h"

namespace engine {

class Keyframe {
public:
    // How the tween from this keyframe to the next runs; numbered as the file writes them.
    enum class Easing : uint8_t {
        Instant = 0,  // the value stays until the next keyframe, then jumps
        Linear = 1,
        In = 2,     // starts slowly: t to the power of the rate
        Out = 3,    // ends slowly
        InOut = 4,  // both
    };
    static constexpr uint8_t kEasingCount = 5;

    Keyframe() = default;
    Keyframe(float time, const PropertyValue& value, Easing easing, float rate)
        : time_(time), value_(value), easing_(easing), easingRate_(rate) {}

    float getTime() const { return time_; }
    const PropertyValue& getValue() const { return value_; }
    Easing getEasing() const { return easing_; }
    float getEasingRate() const { return easingRate_; }
    // The eased progress at t from 0 to 1 of the tween that leaves this keyframe; exactly 0
    // at 0 and 1 at 1.
    float ease(float t) const { return ease(easing_, easingRate_, t); }
    // The same for any easing and rate, for a tween that holds no keyframe of its own.
    static float ease(Easing easing, float rate, float t);

private:
    float time_ = 0;
    PropertyValue value_;
    Easing easing_ = Easing::Linear;
    float easingRate_ = 1;
};

}  // namespace engine
