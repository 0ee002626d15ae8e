#include "engine/renderer.h"

namespace engine {

Renderer::~Renderer() = default;

}  // namespace engine
