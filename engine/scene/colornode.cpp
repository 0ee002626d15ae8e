/*
 * Works out the colour and opacity a node is drawn with by recursing up the parents, afresh at
 * each call; the chain stops at the first parent that is no ColorNode or has that cascade switched
 * off.
 */
#include "engine/scene/colornode.h"

namespace engine {

ColorNode* ColorNode::create() {
    auto* node = new ColorNode;
    node->init();
    node->autorelease();
    return node;
}

uint8_t ColorNode::getDisplayedOpacity() const {
    unsigned int opacity = getOpacity();
    auto* parent = dynamic_cast<const ColorNode*>(getParent());
    if (parent && parent->isCascadeOpacityEnabled()) {
        // Integer division cuts the fraction: 128 under a displayed 128 gives 16384 / 255 = 64.
        opacity = opacity * parent->getDisplayedOpacity() / 255;
    }
    return static_cast<uint8_t>(opacity);
}

Color3B ColorNode::getDisplayedColor() const {
    Color3B color = getColor();
    auto* parent = dynamic_cast<const ColorNode*>(getParent());
    if (parent && parent->isCascadeColorEnabled()) {
        Color3B above = parent->getDisplayedColor();
        color = Color3B(static_cast<uint8_t>(color.r * above.r / 255),
                        static_cast<uint8_t>(color.g * above.g / 255),
                        static_cast<uint8_t>(color.b * above.b / 255));
    }
    return color;
}

}  // namespace engine
