/*
 * Links a widget's record to its engine node by run-time casts, and builds alpha and parent lookup
 * on that link. Alpha has no field of its own: reads and writes both go through the opacity of the
 * colour face.
 */
#include "nak2000/widgets/nak_uisprite.h"

#include "engine/scene/colornode.h"
#include "engine/scene/node.h"
#include "nak2000/base/nak_animationxml.h"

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
    // A value outside 0..1 wraps to its low 8 bits, as the animation files' alpha does.
    face->setOpacity(opacityOfAlpha(alpha));
}

void NAK_UISprite::initAlpha(float alpha) {
    // Without a colour face getAlpha answers 1.0, so a call with 0.5 still reaches setAlpha, which
    // then returns without effect.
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
