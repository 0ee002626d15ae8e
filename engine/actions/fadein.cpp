/*
 * Writes an opacity worked out from the progress alone, so the node's earlier opacity plays no
 * part.
 */
#include "engine/actions/fadein.h"

#include "engine/actions/fadeout.h"
#include "engine/scene/colornode.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn;
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

void FadeIn::update(float t) {
    auto* node = dynamic_cast<ColorNode*>(target_);
    if (!node) return;
    float value = 255 * t;
    // Clamped before the cast, since a float outside the range of uint8_t has no defined
    // conversion and an elastic ease can pass 1. At t = 0.5, 127.5 becomes 127.
    node->setOpacity(static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value));
}

Action* FadeIn::copyWithZone() const {
    return create(duration_);
}

Action* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

}  // namespace engine
