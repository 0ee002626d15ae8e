// The engine's colour values: 3- and 4-byte colours, a float colour, and the blend function
// that says how a drawn colour combines with what is below it. Plain values; any thread.
#pragma once

#include <cstdint>

namespace engine {

class Color3B {
public:
    Color3B() = default;
    Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& other) const {
        return r == other.r && g == other.g && b == other.b;
    }
    bool operator!=(const Color3B& other) const { return !(*this == other); }

    static const Color3B kWhite;
    static const Color3B kBlack;

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

class Color4B {
public:
    Color4B() = default;
    Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color4B& other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    bool operator!=(const Color4B& other) const { return !(*this == other); }

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

// Components from 0 to 1.
class Color4F {
public:
    Color4F() = default;
    Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    explicit Color4F(const Color4B& color)
        : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(color.a / 255.0f) {}
    explicit Color4F(const Color3B& color)
        : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(1) {}
    bool operator==(const Color4F& other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

// Source and destination factors, as the GL blend factor numbers.
class BlendFunc {
public:
    static constexpr uint32_t kZero = 0;
    static constexpr uint32_t kOne = 1;
    static constexpr uint32_t kSrcAlpha = 0x0302;
    static constexpr uint32_t kOneMinusSrcAlpha = 0x0303;

    BlendFunc() = default;
    BlendFunc(uint32_t src_, uint32_t dst_) : src(src_), dst(dst_) {}
    bool operator==(const BlendFunc& other) const { return src == other.src && dst == other.dst; }
    bool operator!=(const BlendFunc& other) const { return !(*this == other); }

    // Colours whose components are already multiplied by their alpha.
    static const BlendFunc kAlphaPremultiplied;
    // Plain colours with alpha.
    static const BlendFunc kAlphaNonPremultiplied;
    // Adds the source, weighted by its alpha, to what is below.
    static const BlendFunc kAdditive;

    uint32_t src = kOne;
    uint32_t dst = kOneMinusSrcAlpha;
};

}  // namespace engine
