// Lowers a colour node's opacity from 255 to 0 over a duration (a fade in run backwards);
// other nodes are left alone. Its reverse is a fade in. Game thread only.
#pragma once

#include "engine/actions/fadein.h"

namespace engine {

class FadeOut : public FadeIn {
public:
    // Autoreleased.
    static FadeOut* create(float duration);
    const char* getClassName() const override { return "FadeOut"; }
    // Opacity 255 × (1 - t), cut to a whole number.
    void update(float t) override { FadeIn::update(1 - t); }
    Action* copyWithZone() const override;
    Action* reverse() const override;
};

}  // namespace engine
