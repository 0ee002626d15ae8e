// A picture the GPU draws from. Made from an Image, whose pixels wait in the texture until
// the GL backend first draws it (so textures can be made before a GL context exists, and
// tests without GL can still size sprites), from an image file's bytes decoded only then, or
// as an empty RGBA render target. Sizes are
// pixels; the content size is in points. Game thread only.
#pragma once

#include <cstdint>
#include <string>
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
    // Takes an image file's bytes undecoded, with what their header told (Image::readHeader):
    // the size and premultiplied flag hold at once, the RGBA pixels are decoded when the GL
    // backend first draws the texture. `name` is the file, for the log line of a file whose
    // pixels then do not decode (the texture draws nothing).
    bool initWithEncodedImage(std::vector<uint8_t> bytes, const Image::Header& header,
                              const std::string& name);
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
    // The resolved path of the image file the texture cache made it from (the key it is
    // cached under), or empty text for a texture made otherwise.
    const std::string& getFilePath() const { return filePath_; }
    void setFilePath(const std::string& path) { filePath_ = path; }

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
    // The encoded bytes decoded into the waiting pixels; false (log line) when they do not
    // decode into the picture their header announced.
    bool decodeEncoded();

    int width_ = 0;
    int height_ = 0;
    Image::PixelFormat format_ = Image::PixelFormat::RGBA8888;
    bool premultipliedAlpha_ = false;
    bool renderTarget_ = false;
    // The image's pixels until the upload.
    std::vector<uint8_t> pending_;
    // An image file's bytes until the first drawing decodes them, and its name.
    std::vector<uint8_t> encoded_;
    std::string encodedName_;
    std::string filePath_;
    unsigned int name_ = 0;
    unsigned int framebuffer_ = 0;
    uint64_t contextGeneration_ = 0;
    bool failed_ = false;
};

}  // namespace engine
