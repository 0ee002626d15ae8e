// the engine's node with one difference: adding a null child is ignored, so a builder can add every
// element it tried to make, null or not. Game thread only.
#pragma once

#include "engine/scene/node.h"

namespace nak2000 {

class NAK_UIBaseNode : public engine::Node {
public:
    // A new, initialised node (autoreleased).
    static NAK_UIBaseNode* create();
    const char* getClassName() const override { return "NAK_UIBaseNode"; }

    // As the engine's, except that a null child changes nothing.
    void addChild(engine::Node* child) override;
    void addChild(engine::Node* child, int zOrder) override;
    void addChild(engine::Node* child, int zOrder, int tag) override;
};

}  // namespace nak2000
