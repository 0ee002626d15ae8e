/*
 * Builds a colour layer from one packed colour value.
 */
#include "nak2000/widgets/nak_colorimage.h"

#include "engine/base/createautoreleased.h"

namespace nak2000 {

NAK_ColorImage* NAK_ColorImage::create(uint32_t argb, float width, float height) {
    // Color4B takes alpha last, while argb holds it in the top byte: 0x80FF0000 becomes (255, 0,
    // 0, 128).
    const engine::Color4B color((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF,
                                (argb >> 24) & 0xFF);
    return engine::createAutoreleased<NAK_ColorImage>(
        [&](NAK_ColorImage* image) { return image->initWithColor(color, width, height); });
}

}  // namespace nak2000
