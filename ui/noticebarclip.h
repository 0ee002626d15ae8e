// How both notice bars draw: while the bar and its background are visible, the bar and its
// children are clipped to a box at the background's place in world space (the background's
// position taken through the bar's parent) of the given size. Game thread only.
#pragma once

#include "engine/base/affinetransform.h"
#include "engine/base/geometry.h"

namespace engine {
class Node;
class Renderer;
}  // namespace engine

// The bar's own node visit, clipped as above; unclipped without a visible background.
void visitNoticeBarClipped(engine::Node* bar, engine::Renderer* renderer,
                           const engine::AffineTransform& parentTransform, engine::Node* background,
                           const engine::Size& box);
