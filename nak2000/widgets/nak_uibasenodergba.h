// the engine's colour-and-opacity node with one difference: adding a null child is ignored, so a
// builder can add every element it tried to make, null or not. Game thread only.
#pragma once

#include "engine/scene/colornode.h"

namespace nak2000 {

class NAK_UIBaseNodeRGBA : public engine::ColorNode {
public:
    // A new, initialised node (autoreleased).
    static NAK_UIBaseNodeRGBA* create();
    const char* getClassName() const override { return "NAK_UIBaseNodeRGBA"; }

    // As the engine's, except that a null child changes nothing.
    void addChild(engine::Node* child) override;
    void addChild(engine::Node* child, int zOrder) override;
    void addChild(engine::Node* child, int zOrder, int tag) override;
};

}  // namespace nak2000
