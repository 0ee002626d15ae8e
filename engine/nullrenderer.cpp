/*
 * Counts a frame when it ends; beginning one changes nothing.
 */
#include "engine/nullrenderer.h"

namespace engine {

void NullRenderer::beginFrame() {}

void NullRenderer::endFrame() {
    ++frames_;
}

}  // namespace engine
