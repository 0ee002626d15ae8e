// How a TTF label sets its text: the font, its size, the box the text is laid out in and the
// alignments inside it, and the text colour. Plain values; any thread.
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

enum class TextAlignment {
    Left,
    Center,
    Right,
};

enum class VerticalTextAlignment {
    Top,
    Center,
    Bottom,
};

class FontDefinition {
public:
    // A font file name, resolved through the search paths.
    std::string fontName;
    // In points; one point is one pixel of the rendered text.
    float fontSize = 0;
    TextAlignment alignment = TextAlignment::Center;
    VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top;
    // The box: a width above 0 wraps the lines at it, a height above 0 fixes the height;
    // (0, 0) makes the label as large as its text.
    Size dimensions;
    Color3B fillColor = Color3B::kWhite;
};

}  // namespace engine
