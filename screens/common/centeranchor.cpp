/*
 * Moves a node's anchor to its middle and shifts its position to make up for it.
 */
#include "screens/common/centeranchor.h"

#include "engine/scene/node.h"

namespace centeranchor {

void centerUIAnchorPoint(engine::Node* node) {
    if (!node) return;
    const engine::Size size = node->getContentSize();
    const engine::Point anchor = node->getAnchorPoint();
    const engine::Point position = node->getPosition();
    node->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // A node 100 wide at x = 20 with anchor x 0 moves to 20 + 0.5 * 100 = 70.
    node->setPosition(engine::Point(position.x + (0.5f - anchor.x) * size.width,
                                    position.y + (0.5f - anchor.y) * size.height));
}

}  // namespace centeranchor
