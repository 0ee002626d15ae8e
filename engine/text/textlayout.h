// Lays a UTF-8 text out in a font face at a size: splits it into lines at line breaks and,
// inside a box of a given width, wraps the lines (between words, and anywhere around Chinese
// and other wide characters; a word longer than the box is cut between characters), measures
// it and places the lines by the horizontal and vertical alignment. It can then render the
// text into an image: white glyphs whose alpha is their coverage, which a label tints with its
// colour. Game thread only (it uses a FontFace).
#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/text/fontdefinition.h"

namespace engine {

class FontFace;
class Image;

class TextLayout {
public:
    // One laid-out line: its characters (without the line break and the spaces at a wrap),
    // its width and its left edge inside the content box, in pixels.
    struct Line {
        std::u32string text;
        int width = 0;
        int x = 0;
    };

    TextLayout() = default;
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Lays `text` out. `box` as in FontDefinition::dimensions: a width above 0 wraps at it,
    // a height above 0 fixes the height. False, with a log line, when `face` is null or
    // refuses the size; the layout is then empty.
    bool layout(FontFace* face, const std::string& text, float fontSize, const Size& box,
                TextAlignment alignment, VerticalTextAlignment verticalAlignment);

    const std::vector<Line>& getLines() const { return lines_; }
    int getLineHeight() const { return lineHeight_; }
    // The text itself: the widest line by the number of lines times the line height. An
    // empty text measures (0, 0).
    Size getTextSize() const { return textSize_; }
    // The box where its sides are above 0, the text's size for the others.
    Size getContentSize() const { return contentSize_; }
    // The top of the first line, measured down from the top of the content box.
    int getTextTop() const { return textTop_; }

    // A new image of the content size rounded up to whole pixels (each side cut at
    // kMaxImageSide, with a log line), premultiplied RGBA, top row first; autoreleased. Null
    // when the content size is empty or nothing was laid out.
    Image* createImage() const;
    static constexpr int kMaxImageSide = 4096;

private:
    void clear();
    void wrapParagraph(const std::u32string& paragraph, int maxWidth);
    int measure(const std::u32string& text, std::size_t begin, std::size_t end) const;

    FontFace* face_ = nullptr;  // retained
    float fontSize_ = 0;
    std::vector<Line> lines_;
    int lineHeight_ = 0;
    int ascender_ = 0;
    int textTop_ = 0;
    Size textSize_;
    Size contentSize_;
};

}  // namespace engine
