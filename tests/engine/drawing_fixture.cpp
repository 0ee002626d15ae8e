/*
 * Makes pictures as raw RGBA bytes, turns them into engine images and textures, draws single
 * frames into one shared offscreen view and reads pixels back. A drawing test sets its frame with
 * useFrame, runs a scene with drawFrame and only then probes, since the readers look at what was
 * last drawn. SetUp attaches the view to the director; TearDown detaches it and empties the
 * texture cache, so tests share the GL context but not cached textures.
 */
#include "drawing_fixture.h"

#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>

#include "engine/render/texturecache.h"
#include "engine/scene/director.h"

namespace enginetest {

std::ostream& operator<<(std::ostream& out, const Pixel& pixel) {
    // Without the casts the stream would print the uint8_t components as characters.
    return out << "(" << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b) << ", "
               << int(pixel.a) << ")";
}

::testing::AssertionResult looksLike(const Pixel& actual, uint8_t r, uint8_t g, uint8_t b,
                                     int tolerance) {
    // The components are widened to int before subtracting, so 0 - 1 is -1 and not 255.
    if (std::abs(actual.r - r) <= tolerance && std::abs(actual.g - g) <= tolerance &&
        std::abs(actual.b - b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel " << actual << " is not (" << int(r) << ", "
                                         << int(g) << ", " << int(b) << ")";
}

// The width is widened before the multiplication, so the byte count is worked out in size_t. An 8
// x 8 picture takes 256 bytes.
Picture::Picture(int width, int height, const engine::Color4B& fill)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * 4) {
    fillRect(0, 0, width, height, fill);
}

void Picture::set(int x, int yDown, const engine::Color4B& color) {
    // Four bytes per pixel, rows one after another: in a picture 8 wide, x = 4 in row 1 starts at
    // (8 + 4) * 4 = 48. The position is not checked, so callers must stay inside the picture.
    std::size_t at = (static_cast<std::size_t>(yDown) * width_ + x) * 4;
    bytes_[at] = color.r;
    bytes_[at + 1] = color.g;
    bytes_[at + 2] = color.b;
    bytes_[at + 3] = color.a;
}

void Picture::fillRect(int x, int yDown, int width, int height, const engine::Color4B& color) {
    for (int row = yDown; row < yDown + height; ++row) {
        for (int column = x; column < x + width; ++column) set(column, row, color);
    }
}

engine::Image* Picture::image(bool premultiplied) const {
    // The pool owns the only reference handed out, so a caller who needs the image after the pool
    // is emptied must retain it.
    auto* image = new engine::Image;
    image->initWithRawData(bytes_.data(), bytes_.size(), width_, height_, premultiplied);
    image->autorelease();
    return image;
}

engine::Texture2D* Picture::texture(bool premultiplied) const {
    auto* texture = new engine::Texture2D;
    texture->initWithImage(image(premultiplied));
    texture->autorelease();
    return texture;
}

Picture quarters() {
    // The white fill already gives the bottom-right quarter, so only three are painted.
    Picture picture(8, 8, engine::Color4B(255, 255, 255, 255));
    picture.fillRect(0, 0, 4, 4, engine::Color4B(255, 0, 0, 255));
    picture.fillRect(4, 0, 4, 4, engine::Color4B(0, 255, 0, 255));
    picture.fillRect(0, 4, 4, 4, engine::Color4B(0, 0, 255, 255));
    return picture;
}

std::string programFolder() {
    char path[4096] = {0};
    // readlink adds no terminating zero and returns -1 on failure, so the string is built from the
    // returned length, and a failure gives an empty one.
    ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    std::string program = length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "";
    std::size_t slash = program.rfind('/');
    // The slash is kept so that a file name can be appended directly: "/a/b/tests" gives "/a/b/".
    // Without any slash the current folder is used.
    return slash == std::string::npos ? std::string("./") : program.substr(0, slash + 1);
}

bool readPNG(const std::string& path, int* width, int* height, std::vector<uint8_t>* rgba) {
    png_image image;
    // libpng's simplified interface expects a zeroed structure with the version filled in before
    // the first call.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Must be set before the buffer is sized, because PNG_IMAGE_SIZE depends on the format; RGBA
    // makes it four bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    rgba->assign(PNG_IMAGE_SIZE(image), 0);
    // The row stride of 0 asks for tightly packed rows. If decoding fails, width and height are
    // left untouched, though the buffer has already been resized.
    if (!png_image_finish_read(&image, nullptr, rgba->data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    return true;
}

// Created on first use and kept until the program ends. A failed attempt is kept too, as null, so
// it is not repeated for each test.
engine::GLView* DrawingTest::view() {
    // One context for the program: textures and programs are made once, as on the phone.
    static std::unique_ptr<engine::GLView> view = engine::GLView::createOffscreen(64, 64);
    return view.get();
}

void DrawingTest::SetUp() {
    EngineTest::SetUp();
    // A failure here leaves SetUp before a null view is attached; gtest then skips the test body
    // but still runs TearDown.
    ASSERT_NE(view(), nullptr)
        << "no offscreen OpenGL ES 2.0 context: the drawing tests need EGL with Mesa's "
           "surfaceless platform or a pbuffer (packages libegl-mesa0, libgl1-mesa-dri); see "
           "the log lines above";
    director()->setContentScaleFactor(1);
    director()->setOpenGLView(view());
}

void DrawingTest::TearDown() {
    director()->setOpenGLView(nullptr);
    director()->setOptimisedRendering(false);
    engine::TextureCache::getInstance()->removeAllTextures();
    EngineTest::TearDown();
}

void DrawingTest::useFrame(int frameW, int frameH, float designW, float designH) {
    ASSERT_TRUE(view()->setFrameSize(frameW, frameH));
    director()->setDesignResolutionSize(designW, designH, engine::ResolutionPolicy::ShowAll);
}

void DrawingTest::drawFrame(engine::Scene* scene) {
    // The argument counts only while no scene is running; later calls in the same test draw
    // another frame of the first scene.
    if (!director()->getRunningScene()) director()->runWithScene(scene);
    // Drawn even where the fixture runs its other frames undrawn.
    const bool drawing = director()->isDrawing();
    director()->setDrawing(true);
    director()->mainLoop(kFrame);
    director()->setDrawing(drawing);
}

engine::GLRenderer* DrawingTest::renderer() const {
    return view()->getRenderer();
}

std::vector<uint8_t> DrawingTest::frameRGBA() const {
    engine::Image* image = renderer()->captureFrame();
    // A failed capture gives an empty vector, so check the size before indexing.
    return image ? image->getData() : std::vector<uint8_t>();
}

Pixel DrawingTest::pixelAt(int x, int y) const {
    std::vector<uint8_t> rgba;
    Pixel pixel;
    if (!renderer()->readPixels(x, y, 1, 1, rgba) || rgba.size() != 4) {
        // Records the failure without stopping the test. The pixel returned is all zero and could
        // pass for black, but the test fails regardless.
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") could not be read";
        return pixel;
    }
    pixel.r = rgba[0];
    pixel.g = rgba[1];
    pixel.b = rgba[2];
    pixel.a = rgba[3];
    return pixel;
}

}  // namespace enginetest
