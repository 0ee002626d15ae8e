/*
 * Maps linear progress to eased progress, held to 0 and 1 at the ends.
 */
#include "engine/animation/keyframe.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Keyframe::ease(Easing easing, float rate, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // The negated test also catches NaN; a rate of 1 makes the power curves linear.
    if (!(rate > 0 && std::isfinite(rate))) rate = 1;
    switch (easing) {
        case Easing::Instant:
            return 0;
        case Easing::Linear:
            return t;
        case Easing::In:
            return std::pow(t, rate);
        case Easing::Out:
            return 1 - std::pow(1 - t, rate);
        case Easing::InOut: {
            // Each half is eased separately: at rate 2, t = 0.25 gives 0.125 and t = 0.75 gives
            // 0.875.
            float twice = t * 2;
            if (twice < 1) return 0.5f * std::pow(twice, rate);
            return 1 - 0.5f * std::pow(2 - twice, rate);
        }
    }
    return t;
}

}  // namespace engine
