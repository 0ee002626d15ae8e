// Re-anchors a node at its centre without moving it on screen: the anchor becomes (0.5, 0.5)
// and the position moves by the anchor's change times the node's size, so that a later
// rotation or scale turns the node about its middle. Game thread only.
#pragma once

namespace engine {
class Node;
}

namespace centeranchor {

// Nothing for a null node.
void centerUIAnchorPoint(engine::Node* node);

}  // namespace centeranchor
