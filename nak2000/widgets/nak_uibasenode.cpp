/*
 * Puts a null test in front of the three engine addChild overloads.
 */
#include "nak2000/widgets/nak_uibasenode.h"

#include "engine/base/createautoreleased.h"

namespace nak2000 {

NAK_UIBaseNode* NAK_UIBaseNode::create() {
    return engine::createAutoreleased<NAK_UIBaseNode>(
        [](NAK_UIBaseNode* node) { return node->init(); });
}

void NAK_UIBaseNode::addChild(engine::Node* child) {
    // The qualified call reaches the engine's version; a bare addChild(child) would dispatch back
    // to this override and recurse without end.
    if (child) engine::Node::addChild(child);
}

void NAK_UIBaseNode::addChild(engine::Node* child, int zOrder) {
    if (child) engine::Node::addChild(child, zOrder);
}

void NAK_UIBaseNode::addChild(engine::Node* child, int zOrder, int tag) {
    if (child) engine::Node::addChild(child, zOrder, tag);
}

}  // namespace nak2000
