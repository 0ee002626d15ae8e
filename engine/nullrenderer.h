// The drawing backend that draws nothing, for tests and machines without GL: it only counts
// the frames it was given. Game thread only.
#pragma once

#include <cstdint>

#include "engine/renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    void beginFrame() override;
    void endFrame() override;
    uint64_t getFrameCount() const { return frames_; }

private:
    uint64_t frames_ = 0;
};

}  // namespace engine
