/*
 * Breaks text into lines, measures and places them in a box, and later paints them into an image.
 * layout drops the former result, selects the size on the face, wraps each paragraph into lines_
 * and then sets the offsets. createImage paints what layout left behind. Wrapping, measuring and
 * painting add up the same whole-pixel advances and kerning, so a line is painted as wide as it
 * was measured. Positions are in pixels, with y counted downwards from the top.
 */
#include "engine/text/textlayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/render/image.h"
#include "engine/text/fontface.h"

namespace engine {

namespace {

// A no-break space is not in the list, so it neither allows a wrap nor is dropped at one.
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Chinese, Japanese and Korean text, and the wide punctuation around it, may wrap before and
// after any character.
bool isWide(char32_t c) {
    // One threshold stands for all of them, and it also takes in whatever lies higher, such as
    // emoji.
    return c >= 0x2E80;
}

// The result is negative when the content is larger than the room. Centred, 41 in 100 starts at 29
// and 15 in 10 at -3, so it sticks out on both sides.
int offsetFor(int room, int used, bool centre, bool end) {
    if (end) return room - used;
    if (centre) return static_cast<int>(std::floor((room - used) * 0.5));
    return 0;
}

}  // namespace

TextLayout::~TextLayout() {
    if (face_) face_->release();
}

void TextLayout::clear() {
    assignRetained(face_, static_cast<FontFace*>(nullptr));
    fontSize_ = 0;
    lines_.clear();
    lineHeight_ = 0;
    ascender_ = 0;
    textTop_ = 0;
    textSize_ = Size();
    contentSize_ = Size();
}

bool TextLayout::layout(FontFace* face, const std::string& text, float fontSize, const Size& box,
                        TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    // Drops this layout's reference before `face` is used, so the caller must hold one of its own.
    // After a failure below the layout stays empty.
    clear();
    if (!face) {
        log("[TextLayout] no font face to lay out \"%.40s\"", text.c_str());
        return false;
    }
    if (!face->setSize(fontSize)) return false;
    assignRetained(face_, face);
    fontSize_ = fontSize;
    const FontFace::Metrics metrics = face->getMetrics();
    lineHeight_ = metrics.lineHeight;
    ascender_ = metrics.ascender;

    // Rounded down so that a wrapped line stays inside the box; without a width the limit is one
    // no line reaches.
    const int maxWidth =
        box.width > 0 ? static_cast<int>(std::floor(box.width)) : std::numeric_limits<int>::max();
    const std::u32string characters = decodeUTF8(text);
    // Empty text has no lines at all, whereas "a\n" has two, the second one empty.
    if (!characters.empty()) {
        std::u32string paragraph;
        for (char32_t c : characters) {
            if (c == U'\n') {
                wrapParagraph(paragraph, maxWidth);
                paragraph.clear();
            } else if (c != U'\r') {
                paragraph.push_back(c);
            }
        }
        // The text after the last line break, which no '\n' closes.
        wrapParagraph(paragraph, maxWidth);
    }

    int widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    textSize_ = Size(static_cast<float>(widest),
                     static_cast<float>(lineHeight_ * static_cast<int>(lines_.size())));
    contentSize_ = Size(box.width > 0 ? box.width : textSize_.width,
                        box.height > 0 ? box.height : textSize_.height);

    // Needs the content size, and so every line's width, first. Centred without a box, lines of 80
    // and 50 pixels start at 0 and 15.
    const int roomX = static_cast<int>(std::floor(contentSize_.width));
    for (Line& line : lines_) {
        line.x = offsetFor(roomX, line.width, alignment == TextAlignment::Center,
                           alignment == TextAlignment::Right);
    }
    const int roomY = static_cast<int>(std::floor(contentSize_.height));
    // Negative when the text is taller than the box: 60 pixels at the bottom of 50 start at -10,
    // and the upper lines are cut.
    textTop_ = offsetFor(roomY, static_cast<int>(textSize_.height),
                         verticalAlignment == VerticalTextAlignment::Center,
                         verticalAlignment == VerticalTextAlignment::Bottom);
    return true;
}

// Kerning counts only between characters inside the range, as when the line is painted; a glyph
// that fails adds no advance.
int TextLayout::measure(const std::u32string& text, std::size_t begin, std::size_t end) const {
    int width = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const FontFace::Glyph* glyph = face_->getGlyph(text[i]);
        if (glyph) width += glyph->advance;
        if (i > begin) width += face_->getKerning(text[i - 1], text[i]);
    }
    return width;
}

// Appends at least one line, so an empty paragraph still takes up a line's height. With 10 pixels
// a character, no kerning and a limit of 30, "ab cd" passes the limit at 'c', ends there, loses
// its space and gives "ab" (20 wide) and "cd".
void TextLayout::wrapParagraph(const std::u32string& paragraph, int maxWidth) {
    const std::size_t n = paragraph.size();
    std::size_t start = 0;
    do {
        // Walk forward until the next character would pass the box; remember the last place
        // where the line may end.
        int pen = 0;
        std::size_t lastBreak = start;
        std::size_t end = n;
        for (std::size_t i = start; i < n; ++i) {
            const char32_t c = paragraph[i];
            const FontFace::Glyph* glyph = face_->getGlyph(c);
            int advance = glyph ? glyph->advance : 0;
            if (i > start) advance += face_->getKerning(paragraph[i - 1], c);
            if (i > start && (isWide(c) || isSpace(paragraph[i - 1]) || isWide(paragraph[i - 1]))) {
                lastBreak = i;
            }
            // Spaces may hang past the box; they are dropped at the wrap.
            if (pen + advance > maxWidth && i > start && !isSpace(c)) {
                // A word with no break before it is cut at the character that does not fit. As i
                // is past start, each line takes at least one character, even in a box narrower
                // than that.
                end = lastBreak > start ? lastBreak : i;
                break;
            }
            pen += advance;
        }
        std::size_t lineEnd = end;
        // Only a wrapped line loses its trailing spaces; the paragraph's last line keeps them, and
        // they count in its width.
        if (end < n) {
            while (lineEnd > start && isSpace(paragraph[lineEnd - 1])) --lineEnd;
        }
        Line line;
        line.text = paragraph.substr(start, lineEnd - start);
        // Measured afresh, since the pen may have run past the last break and over the dropped
        // spaces.
        line.width = measure(paragraph, start, lineEnd);
        lines_.push_back(std::move(line));
        start = end;
        if (start < n) {
            while (start < n && isSpace(paragraph[start])) ++start;
            if (start == n) break;
        }
    } while (start < n);
}

Image* TextLayout::createImage() const {
    if (!face_ || lines_.empty()) return nullptr;
    int width = static_cast<int>(std::ceil(contentSize_.width));
    int height = static_cast<int>(std::ceil(contentSize_.height));
    // Lines without any width, such as those of a lone line break, have no picture either.
    if (width <= 0 || height <= 0) return nullptr;
    if (width > kMaxImageSide || height > kMaxImageSide) {
        log("[TextLayout] text of %dx%d pixels cut to %d", width, height, kMaxImageSide);
        width = std::min(width, kMaxImageSide);
        height = std::min(height, kMaxImageSide);
    }
    // The face is shared, and another label may have selected a different size on it since layout.
    if (!face_->setSize(fontSize_)) return nullptr;

    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
    for (std::size_t row = 0; row < lines_.size(); ++row) {
        const Line& line = lines_[row];
        const int baseline = textTop_ + static_cast<int>(row) * lineHeight_ + ascender_;
        int pen = line.x;
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            if (i > 0) pen += face_->getKerning(line.text[i - 1], line.text[i]);
            const FontFace::Glyph* glyph = face_->getGlyph(line.text[i]);
            // Moves the pen by no advance, just as measure counts none.
            if (!glyph) continue;
            const int left = pen + glyph->left;
            // glyph->top counts upwards from the baseline, while image rows count downwards.
            const int top = baseline - glyph->top;
            // Starts at the first row inside the image: a top of -3 skips three rows. The columns
            // are clipped in the same way.
            for (int y = std::max(0, -top); y < glyph->height && top + y < height; ++y) {
                const uint8_t* source =
                    &glyph->coverage[static_cast<std::size_t>(y) * glyph->width];
                uint8_t* target = &pixels[(static_cast<std::size_t>(top + y) * width) * 4];
                for (int x = std::max(0, -left); x < glyph->width && left + x < width; ++x) {
                    uint8_t* pixel = target + static_cast<std::size_t>(left + x) * 4;
                    // Neighbouring glyphs can overlap; keeping the larger value stops one from
                    // wiping out the other's edge.
                    const uint8_t value = std::max(pixel[3], source[x]);
                    // White scaled by its coverage, so the sprite's colour can tint it.
                    pixel[0] = pixel[1] = pixel[2] = pixel[3] = value;
                }
            }
            pen += glyph->advance;
        }
    }
    auto* image = new Image;
    if (!image->initWithRawData(pixels.data(), pixels.size(), width, height, true)) {
        image->release();
        return nullptr;
    }
    image->autorelease();
    return image;
}

}  // namespace engine
