// The director's rendering as the game sets it at its launch (AppDelegate): the optimised
// rendering on, so that quads wholly outside the window are dropped. Director::end() turns it
// off, so a screen benchmark sets it after ending the director and checks after its timed part
// that it is still on, and that the frames did drop quads.
#pragma once

#include <cstdint>

#include "engine/render/glrenderer.h"
#include "engine/scene/director.h"

namespace benchrender {

inline void renderAsTheGame(engine::Director* director) {
    director->setOptimisedRendering(true);
}

// The quads the GL renderer dropped unseen in its last frame; 0 without a GL renderer.
inline uint64_t culledLastFrame(const engine::Director* director) {
    const auto* renderer = dynamic_cast<const engine::GLRenderer*>(director->getRenderer());
    return renderer ? renderer->getCulledQuadsLastFrame() : 0;
}

}  // namespace benchrender
