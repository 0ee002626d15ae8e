/*
 * Puts a null test in front of ColorNode's three addChild overloads, which NAK_UIContainer
 * inherits.
 */
#include "nak2000/widgets/nak_uibasenodergba.h"

#include "engine/base/createautoreleased.h"

namespace nak2000 {

NAK_UIBaseNodeRGBA* NAK_UIBaseNodeRGBA::create() {
    return engine::createAutoreleased<NAK_UIBaseNodeRGBA>(
        [](NAK_UIBaseNodeRGBA* node) { return node->init(); });
}

void NAK_UIBaseNodeRGBA::addChild(engine::Node* child) {
    // Naming ColorNode bypasses virtual dispatch, which would otherwise lead straight back into
    // this override.
    if (child) engine::ColorNode::addChild(child);
}

void NAK_UIBaseNodeRGBA::addChild(engine::Node* child, int zOrder) {
    if (child) engine::ColorNode::addChild(child, zOrder);
}

void NAK_UIBaseNodeRGBA::addChild(engine::Node* child, int zOrder, int tag) {
    if (child) engine::ColorNode::addChild(child, zOrder, tag);
}

}  // namespace nak2000
