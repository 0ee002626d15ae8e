#include "nak2000/nak_uisprite.h"

#include "engine/scene/colornode.h"
#include "engine/scene/node.h"

namespace nak2000 {

engine::Node* NAK_UISprite::nodeOf(NAK_UISprite* widget) {
    return widget ? dynamic_cast<engine::Node*>(widget) : nullptr;
}

NAK_UISprite* NAK_UISprite::widgetOf(engine::Node* node) {
    return node ? dynamic_cast<NAK_UISprite*>(node) : nullptr;
}

engine::ColorNode* NAK_UISprite::colorFace() {
    return dynamic_cast<engine::ColorNode*>(this);
}

float NAK_UISprite::getAlpha() {
    engine::ColorNode* face = colorFace();
    if (!face) return 1.0f;
    return static_cast<float>(face->getOpacity() / 255.0);
}

void NAK_UISprite::setAlpha(float alpha) {
    engine::ColorNode* face = colorFace();
    if (!face) return;
    // Through a 64-bit integer so that a value outside 0..1 wraps to its low 8 bits as the
    // unsigned conversion would, without the undefined float-to-unsigned overflow.
    const double scaled = alpha * 255.0;
    const bool representable = scaled > -9.0e18 && scaled < 9.0e18;  // false for NaN too
    const int64_t whole = representable ? static_cast<int64_t>(scaled) : 0;
    face->setOpacity(static_cast<uint8_t>(static_cast<uint64_t>(whole) & 0xFF));
}

void NAK_UISprite::initAlpha(float alpha) {
    if (getAlpha() > alpha) setAlpha(alpha);
}

engine::Node* NAK_UISprite::getUIParent() {
    engine::Node* node = asNode();
    return node ? node->getParent() : nullptr;
}

NAK_UISprite* NAK_UISprite::getUISpriteParent() {
    return widgetOf(getUIParent());
}

}  // namespace nak2000
