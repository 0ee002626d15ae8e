// Decodes the input as an image file of any kind the engine takes (PNG, JPEG, WebP, PVR,
// .pvr.ccz) and reads the result through.
#include "engine/render/image.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Image image;
    if (!image.initWithImageData(data, size, "fuzz")) return 0;
    // The claimed layout must agree with the bytes held.
    const std::size_t expected = static_cast<std::size_t>(image.getWidth()) *
                                 static_cast<std::size_t>(image.getHeight()) *
                                 engine::Image::bytesPerPixel(image.getPixelFormat());
    if (image.getData().size() != expected) __builtin_trap();
    unsigned sum = 0;
    for (uint8_t byte : image.getData()) sum += byte;
    return sum == 0xFFFFFFFFu ? 1 : 0;
}
