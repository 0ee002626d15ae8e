// A decoded picture in memory: width, height and pixels, the input of a texture. Images are
// decoded from PNG, JPEG, WebP and PVR files (or ".pvr.ccz", a zlib-wrapped PVR), or built from
// raw RGBA bytes. Decoding touches no GL state, so it may run on a worker thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Image : public Ref {
public:
    // The pixel layouts an image can hold. RGBA8888 is 4 bytes a pixel, byte order R, G, B, A;
    // the others are the uncompressed PVR layouts, kept as they are for the texture.
    enum class PixelFormat {
        RGBA8888,
        RGB888,
        RGB565,
        RGBA4444,
        RGB5A1,
        A8,
        I8,
        AI88,
    };

    Image() = default;
    const char* getClassName() const override { return "Image"; }

    // Takes `width` × `height` pixels of RGBA8888 (`data` holds width × height × 4 bytes).
    // False (log line) when the sizes don't agree or are 0.
    bool initWithRawData(const uint8_t* data, std::size_t size, int width, int height,
                         bool premultipliedAlpha);

    // Decodes a file by its contents (PNG, JPEG, WebP, PVR, ".pvr.ccz"). False, with a log
    // line naming the file, for a missing, truncated or unsupported file.
    bool initWithImageFile(const std::string& path);
    // The same from bytes already read; `name` is only for log lines.
    bool initWithImageData(const uint8_t* data, std::size_t size, const std::string& name);

    // What the header of a file's bytes tells without decoding the pixels, for the kinds
    // that decode to RGBA8888 (PNG, JPEG, WebP): the picture's size and whether the decoded
    // pixels are premultiplied (those with an alpha channel are).
    struct Header {
        int width = 0;
        int height = 0;
        bool premultipliedAlpha = false;
    };
    // False, with no log line, for another kind or a header the decoder refuses
    // (`initWithImageData` then says why).
    static bool readHeader(const uint8_t* data, std::size_t size, Header& header);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    PixelFormat getPixelFormat() const { return format_; }
    const std::vector<uint8_t>& getData() const { return data_; }
    bool hasPremultipliedAlpha() const { return premultipliedAlpha_; }
    bool hasAlpha() const;
    // Bytes a pixel takes in the image's format.
    static int bytesPerPixel(PixelFormat format);

    // Whether PVR images are taken as already premultiplied (the game sets this at launch).
    static void setPVRImagesHavePremultipliedAlpha(bool premultiplied);
    static bool getPVRImagesHavePremultipliedAlpha();

    // Writes the image as a PNG file (RGBA8888 images only). False with a log line on failure.
    bool saveToPNG(const std::string& path) const;

protected:
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
    bool premultipliedAlpha_ = false;
    std::vector<uint8_t> data_;
};

}  // namespace engine
