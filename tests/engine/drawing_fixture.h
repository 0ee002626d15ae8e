// The fixture of the drawing tests: one offscreen GL view for the whole test program,
// attached to the director for each test, with helpers that build textures from raw RGBA
// bytes, draw one frame of a scene and probe the frame's pixels. A machine where the view
// cannot be made fails every drawing test with the reason, never skips it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/glrenderer.h"
#include "engine/render/glview.h"
#include "engine/render/image.h"
#include "engine/render/texture2d.h"
#include "engine/scene/scene.h"
#include "engine_fixture.h"

namespace enginetest {

// A colour as the frame holds it.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

std::ostream& operator<<(std::ostream& out, const Pixel& pixel);

// True when every component is within `tolerance` of the expected one (alpha ignored).
::testing::AssertionResult looksLike(const Pixel& actual, uint8_t r, uint8_t g, uint8_t b,
                                     int tolerance = 2);

// An RGBA picture given row by row from the top, one colour per pixel.
class Picture {
public:
    Picture(int width, int height, const engine::Color4B& fill);
    void set(int x, int yDown, const engine::Color4B& color);
    void fillRect(int x, int yDown, int width, int height, const engine::Color4B& color);
    // An image (autoreleased) and a texture made from it (autoreleased).
    engine::Image* image(bool premultiplied = false) const;
    engine::Texture2D* texture(bool premultiplied = false) const;

private:
    int width_;
    int height_;
    std::vector<uint8_t> bytes_;
};

// 8 x 8 pixels: red top-left, green top-right, blue bottom-left, white bottom-right; which
// way a drawing turned or flipped shows in where the colours land.
Picture quarters();

// The folder of the test program (the build folder when run from there or by ctest), where
// screenshots are written for a person to open.
std::string programFolder();

// Reads a PNG file into RGBA rows, top row first (libpng's reading side). False when the
// file is missing or is not a PNG.
bool readPNG(const std::string& path, int* width, int* height, std::vector<uint8_t>* rgba);

class DrawingTest : public EngineTest {
protected:
    static engine::GLView* view();

    void SetUp() override;
    void TearDown() override;

    // A frame of `frameW` × `frameH` pixels showing a design area of `designW` × `designH`
    // points ("show all").
    void useFrame(int frameW, int frameH, float designW, float designH);
    // Runs `scene` for one frame through the director's main loop, drawn.
    void drawFrame(engine::Scene* scene);
    engine::GLRenderer* renderer() const;
    // The frame's pixel at (x, y), counted from the lower-left corner.
    Pixel pixelAt(int x, int y) const;
    // The whole frame, top row first.
    std::vector<uint8_t> frameRGBA() const;
};

}  // namespace enginetest
