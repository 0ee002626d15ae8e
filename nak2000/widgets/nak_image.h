// A sprite widget. Made uninitialised; the maker initialises it with a sprite frame (the
// layout's image factory does). Game thread only.
#pragma once

#include "engine/render/sprite.h"
#include "nak2000/widgets/nak_uisprite.h"

namespace nak2000 {

class NAK_Image : public NAK_UISprite, public engine::Sprite {
public:
    // A new sprite widget, not yet initialised (autoreleased).
    static NAK_Image* create();
    const char* getClassName() const override { return "NAK_Image"; }
};

}  // namespace nak2000
