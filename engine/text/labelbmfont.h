// A text label drawn from a bitmap font: a ".fnt" text file (BMFont) and its page image. Each
// character of the text is a sprite of the page's texture, a child of the label (so the label
// draws them as one batch); the children are in text order, placed with their lower-left
// corner at the character's place (anchor (0, 0)), and a character without pixels (a space)
// is an invisible sprite. After each character the pen moves by the character's advance, its
// kerning with the next one and the label's character gap. The content size is the laid-out
// text's box. Colour and opacity apply to every character. Game thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/spritebatchnode.h"

namespace engine {

class BMFontConfiguration;
class Sprite;

class LabelBMFont : public SpriteBatchNode {
public:
    // A label of `text` (UTF-8) in the bitmap font `fntFile` (resolved through the search
    // paths; its page image is looked for beside it), with `charGap` points added after
    // every character but the last of a line. Null, with a log line naming the file, when
    // the .fnt file is missing or malformed, when it has more than one page, or when its page
    // image does not load or is smaller than its characters need.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile,
                               float charGap = 0);

    LabelBMFont() = default;
    ~LabelBMFont() override;
    const char* getClassName() const override { return "LabelBMFont"; }
    bool initWithString(const std::string& text, const std::string& fntFile, float charGap);

    // Lays the text out again: new character sprites, a new content size. Characters the
    // font lacks are left out.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // The extra advance after each character (0 by default); lays the text out again.
    void setCharGap(float gap);
    float getCharGap() const { return charGap_; }
    const std::string& getFntFile() const { return fntFile_; }
    BMFontConfiguration* getConfiguration() const { return configuration_; }

    // The character sprites, in text order (the same objects as the children).
    const std::vector<Sprite*>& getCharacterSprites() const { return sprites_; }
    // The sprite of the text's `index`-th character (counting UTF-8 characters and line
    // breaks), or null when that character has none (a line break, a character the font
    // lacks, an index past the end).
    Sprite* getCharacterSprite(std::size_t index) const;

    void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }

private:
    void layOut();

    std::string text_;
    std::string fntFile_;
    float charGap_ = 0;
    BMFontConfiguration* configuration_ = nullptr;  // retained
    std::vector<Sprite*> sprites_;                  // held as children
    std::vector<std::size_t> spriteIndices_;        // the text index of each sprite
    Color3B color_ = Color3B::kWhite;
    uint8_t opacity_ = 255;
};

}  // namespace engine
