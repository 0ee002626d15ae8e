// A rectangle of one colour and opacity as a widget. Game thread only.
#pragma once

#include <cstdint>

#include "engine/scene/colorlayer.h"
#include "nak2000/widgets/nak_uisprite.h"

namespace nak2000 {

class NAK_ColorImage : public NAK_UISprite, public engine::ColorLayer {
public:
    // A colour layer of width x height whose colour and opacity come from 0xAARRGGBB
    // (autoreleased).
    static NAK_ColorImage* create(uint32_t argb, float width, float height);
    const char* getClassName() const override { return "NAK_ColorImage"; }
};

}  // namespace nak2000
