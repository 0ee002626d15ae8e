// One compiled GLSL program of the GL backend: the sprite shader with one of the shader
// effects, sampling a colour texture or an alpha-only one. Every program takes the same
// vertex layout (position, colour, texture coordinates) and the same uniforms. Game thread
// only, with the GL context current.
#pragma once

#include "engine/render/drawtypes.h"

namespace engine {

class GLProgram {
public:
    static constexpr unsigned int kPositionAttribute = 0;
    static constexpr unsigned int kColorAttribute = 1;
    static constexpr unsigned int kTexCoordAttribute = 2;

    GLProgram() = default;
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    // Compiles and links the program for the effect; false with a log line carrying GL's
    // compile or link log.
    bool initForEffect(ShaderEffect effect, bool alphaOnly);

    void use() const;
    // The column-major 4x4 projection from world points to clip space.
    void setProjection(const float* matrix) const;
    // Whether the colours drawn are premultiplied by their alpha (what "white" means to the
    // highlight effects).
    void setPremultiplied(bool premultiplied) const;

private:
    unsigned int program_ = 0;
    int projectionLocation_ = -1;
    int textureLocation_ = -1;
    int premultipliedLocation_ = -1;
};

}  // namespace engine
