// A picture the GPU draws from. Made from an Image, whose pixels wait in the texture until
// the GL backend first draws it (so textures can be made before a GL context exists, and
// tests without GL can still size sprites), or as an empty RGBA render target. Sizes are
// pixels; the content size is in points. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/image.h"

namespace engine {

class Texture2D : public Ref {
public:
    Texture2D() = default;
    ~Texture2D() override;
    const char* getClassName() const override { return "Texture2D"; }

    // Takes the image's size, layout, premultiplied flag and a copy of its pixels. False
    // (log line) for a null or empty image.
    bool initWithImage(const Image* image);
    // An empty RGBA texture of the size, to be drawn into (premultiplied, as what is drawn
    // with the premultiplied blend is). False (log line) for a size that is not positive.
    bool initAsRenderTarget(int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // The size in points: pixels divided by the director's content scale factor.
    Size getContentSize() const;
    Image::PixelFormat getPixelFormat() const { return format_; }
    bool hasPremultipliedAlpha() const { return premultipliedAlpha_; }
    // True for an 8-bit alpha texture (glyphs): it is drawn as white with that alpha.
    bool isAlphaOnly() const { return format_ == Image::PixelFormat::A8; }
    bool isRenderTarget() const { return renderTarget_; }

    // --- The GL side: the GL backend calls these with its context current ---
    // Uploads the waiting pixels (or allocates the render target) on first use and answers
    // the GL texture name; 0 (log line, once) when GL refuses the texture or the context
    // it was uploaded to is gone.
    unsigned int prepareForDrawing();
    // The framebuffer that draws into this render target, made on first use; 0 for a
    // texture that is not a render target or when GL refuses it.
    unsigned int prepareFramebuffer();

private:
    bool uploadedInCurrentContext() const;
    void forgetGLNames();

    int width_ = 0;
    int height_ = 0;
    Image::PixelFormat format_ = Image::PixelFormat::RGBA8888;
    bool premultipliedAlpha_ = false;
    bool renderTarget_ = false;
    // The image's pixels until the upload.
    std::vector<uint8_t> pending_;
    unsigned int name_ = 0;
    unsigned int framebuffer_ = 0;
    uint64_t contextGeneration_ = 0;
    bool failed_ = false;
};

}  // namespace engine
