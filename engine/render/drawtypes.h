// The values a drawing node hands the renderer: a vertex (world position, colour, texture
// coordinates), a quad of four vertices, and the state a batch of them is drawn with
// (texture, blend function, shader effect). Plain values; any thread.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/base/affinetransform.h"
#include "engine/base/color.h"

namespace engine {

class Texture2D;

// The shader effects a node can be drawn with.
enum class ShaderEffect {
    Own = 0,              // the node's own shader
    StrongHighlight = 1,  // pulled strongly toward white
    Highlight = 2,        // pulled toward white
    Darken = 3,           // half as bright
    Grey = 4,             // the luminance of the colour
};
constexpr int kShaderEffectCount = 5;

class Vertex {
public:
    Vertex() = default;
    Vertex(float x_, float y_, const Color4B& color_, float u_, float v_)
        : x(x_), y(y_), color(color_), u(u_), v(v_) {}

    // World coordinates, in points.
    float x = 0;
    float y = 0;
    Color4B color;
    // Texture coordinates: (0, 0) is the first pixel of the texture's first row.
    float u = 0;
    float v = 0;
};

// The corners of a rectangle: bottom-left, bottom-right, top-left, top-right. Drawn as the
// triangles (bl, br, tl) and (tl, br, tr).
class Quad {
public:
    Vertex bl;
    Vertex br;
    Vertex tl;
    Vertex tr;
};

// What a batch shares. A null texture draws the vertices' colours alone.
class DrawState {
public:
    DrawState() = default;
    DrawState(Texture2D* texture_, const BlendFunc& blend_, ShaderEffect effect_)
        : texture(texture_), blend(blend_), effect(effect_) {}
    bool operator==(const DrawState& other) const {
        return texture == other.texture && blend == other.blend && effect == other.effect;
    }
    bool operator!=(const DrawState& other) const { return !(*this == other); }

    Texture2D* texture = nullptr;
    BlendFunc blend = BlendFunc::kAlphaPremultiplied;
    ShaderEffect effect = ShaderEffect::Own;
};

// Moves the quad's corners from a node's space into the world.
inline void transformQuad(Quad& quad, const AffineTransform& transform) {
    for (Vertex* vertex : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
        Point world = transform.apply(Point(vertex->x, vertex->y));
        vertex->x = world.x;
        vertex->y = world.y;
    }
}

// The vertex colour of a colour and opacity: with `premultiplied` (the blend function's
// source factor is one) the components are scaled by the opacity.
inline Color4B vertexColor(const Color3B& color, uint8_t opacity, bool premultiplied) {
    if (!premultiplied) return Color4B(color.r, color.g, color.b, opacity);
    return Color4B(static_cast<uint8_t>(color.r * opacity / 255),
                   static_cast<uint8_t>(color.g * opacity / 255),
                   static_cast<uint8_t>(color.b * opacity / 255), opacity);
}

}  // namespace engine
