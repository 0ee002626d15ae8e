// The result effect of the growth screens (rebirth, soul-up, develop): a one-shot effect node
// read from its ".ccbi" file as a `SoulLevelUp`, laid over a panel a little left of and above
// its middle, in front of the panel's other children, and gone from the panel when its
// timeline ends. Game thread only.
#pragma once

namespace engine {
class Node;
}

namespace growtheffect {

// Where the effect stands in the panel: (width / 2 - 10, height / 2 + 50) of its content
// size, at z-order 100.
constexpr float kLeft = 10;
constexpr float kUp = 50;
constexpr int kZOrder = 100;

// Plays `file` over `panel`; the effect node, or null (nothing added) when the panel is
// missing or the file gives no `SoulLevelUp`.
engine::Node* play(engine::Node* panel, const char* file);

}  // namespace growtheffect
