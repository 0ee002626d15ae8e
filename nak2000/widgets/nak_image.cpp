/*
 * Hands a bare sprite widget to the autorelease pool, running no init.
 */
#include "nak2000/widgets/nak_image.h"

namespace nak2000 {

NAK_Image* NAK_Image::create() {
    auto* image = new NAK_Image;
    image->autorelease();
    return image;
}

}  // namespace nak2000
