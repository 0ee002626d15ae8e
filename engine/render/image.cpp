/*
 * Fills an Image from raw RGBA bytes, describes its pixel format, and holds the process-wide PVR
 * premultiplied flag, which the PVR decoders read through its getter.
 */
#include "engine/render/image.h"

#include <atomic>

#include "engine/base/log.h"

namespace engine {

bool Image::initWithRawData(const uint8_t* data, std::size_t size, int width, int height,
                            bool premultipliedAlpha) {
    // The signs are tested before the casts, as a negative side would become a huge size_t. A 2x3
    // picture needs exactly 24 bytes. On refusal the image keeps its earlier contents.
    if (data == nullptr || width <= 0 || height <= 0 ||
        size != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        log("[Image::initWithRawData] %dx%d does not match %zu bytes of RGBA", width, height, size);
        return false;
    }
    width_ = width;
    height_ = height;
    format_ = PixelFormat::RGBA8888;
    premultipliedAlpha_ = premultipliedAlpha;
    // Copies the bytes, so the caller keeps ownership of its buffer.
    data_.assign(data, data + size);
    return true;
}

// Judges by format, not pixels: an opaque PNG, decoded to RGBA8888, still gives true.
bool Image::hasAlpha() const {
    switch (format_) {
        case PixelFormat::RGBA8888:
        case PixelFormat::RGBA4444:
        case PixelFormat::RGB5A1:
        case PixelFormat::A8:
        case PixelFormat::AI88:
            return true;
        default:
            return false;
    }
}

// The PVR decoder sizes its bounds check and copy by this value.
int Image::bytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888:
            return 4;
        case PixelFormat::RGB888:
            return 3;
        case PixelFormat::RGB565:
        case PixelFormat::RGBA4444:
        case PixelFormat::RGB5A1:
        case PixelFormat::AI88:
            return 2;
        case PixelFormat::A8:
        case PixelFormat::I8:
            return 1;
    }
    return 4;
}

namespace {
// Set on the game thread at launch, read by decoders on worker threads.
std::atomic<bool> gPVRPremultiplied{false};
}  // namespace

void Image::setPVRImagesHavePremultipliedAlpha(bool premultiplied) {
    // Relaxed order suffices because the flag publishes no other data; pictures already decoded
    // keep their own setting.
    gPVRPremultiplied.store(premultiplied, std::memory_order_relaxed);
}

bool Image::getPVRImagesHavePremultipliedAlpha() {
    return gPVRPremultiplied.load(std::memory_order_relaxed);
}

// Decoding (initWithImageFile, initWithImageData) lives in imagecodecs.cpp, saveToPNG in
// imagesave.cpp.

}  // namespace engine
