// Whether a guild screen's layout holds the tribute's gold drop (an AnimateNode of class
// GoldDropNode among its children) while the effect plays.
#pragma once

#include "ccbext/animatenode.h"
#include "engine/scene/node.h"

namespace guildtest {

inline bool hasGoldDrop(engine::Node* layout) {
    if (!layout) return false;
    for (engine::Node* child : layout->getChildren())
        if (auto* node = dynamic_cast<AnimateNode*>(child))
            if (node->getTypeName() == "GoldDropNode") return true;
    return false;
}

}  // namespace guildtest
