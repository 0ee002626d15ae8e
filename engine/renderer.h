// What the director draws a frame through. The drawing backend (GL on the phone) and the
// null backend implement it; nodes reach it in `visit` and `draw`. Game thread only.
#pragma once

namespace engine {

class Renderer {
public:
    virtual ~Renderer();
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
};

}  // namespace engine
