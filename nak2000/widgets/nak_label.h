// A TTF label widget. Game thread only.
#pragma once

#include <string>

#include "engine/text/labelttf.h"
#include "nak2000/widgets/nak_uisprite.h"

namespace nak2000 {

class NAK_Label : public NAK_UISprite, public engine::LabelTTF {
public:
    // A label of `text` in the font file at `fontSize` in the box with that alignment
    // (autoreleased); null (log line) when the engine refuses the font.
    static NAK_Label* create(const std::string& text, const std::string& fontName, float fontSize,
                             const engine::Size& dimensions, engine::TextAlignment alignment);
    // An empty label (autoreleased).
    static NAK_Label* create();
    const char* getClassName() const override { return "NAK_Label"; }
};

}  // namespace nak2000
