// A bitmap font described by a text ".fnt" file (the BMFont text format): the lines "info",
// "common", "page", "chars", "char", "kernings" and "kerning", each a tag followed by
// key=value pairs. It knows the page images, each character's rectangle in its page with
// its offsets and advance, and the kerning pairs, and lays a text out into character
// placements. Parsed configurations are kept in a cache by file name. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class BMFontConfiguration : public Ref {
public:
    // One character: its rectangle in the page (pixels, y down from the page's top edge),
    // where its top-left corner goes from the pen (x right, y down from the line's top),
    // and how far the pen moves after it.
    struct Character {
        char32_t id = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int xOffset = 0;
        int yOffset = 0;
        int xAdvance = 0;
        int page = 0;
    };

    // One character of a laid-out text: `index` counts the text's characters (line breaks
    // included), `origin` is the lower-left corner of its rectangle in the text's box (y up,
    // (0, 0) the box's lower-left corner).
    struct Placement {
        std::size_t index = 0;
        const Character* character = nullptr;
        Point origin;
    };

    // The configuration of the ".fnt" file `fntFile` (resolved through the search paths),
    // from the cache or parsed now. Null, with a log line naming the file, when it is missing
    // or malformed. The cache keeps its own reference.
    static BMFontConfiguration* getConfiguration(const std::string& fntFile);
    static void purgeCache();

    // Parses the text of a ".fnt" file; page files are taken relative to `directory` (empty
    // or ending in '/'). `name` is only for log lines. Null (with a log line saying what and
    // where) for a malformed file: a binary or XML file, a line whose values are not numbers
    // or whose quotes are open, no "common" line or a line height below 1, no character, a
    // character with a negative size or position, outside the page size the file declares or
    // on a page it does not list, a page without a file name. Autoreleased.
    static BMFontConfiguration* createWithText(const std::string& text,
                                               const std::string& directory,
                                               const std::string& name);

    const char* getClassName() const override { return "BMFontConfiguration"; }

    const std::string& getFaceName() const { return faceName_; }
    int getFontSize() const { return fontSize_; }
    int getLineHeight() const { return lineHeight_; }
    int getBase() const { return base_; }
    // The page size the file declares (0 when it declares none).
    int getPageWidth() const { return scaleW_; }
    int getPageHeight() const { return scaleH_; }
    // How far right and down the characters reach in their pages, in pixels: a page image
    // must be at least this large.
    int getUsedPageWidth() const { return usedWidth_; }
    int getUsedPageHeight() const { return usedHeight_; }
    // Page files by page id, each the directory and the name the file gives.
    const std::map<int, std::string>& getPageFiles() const { return pages_; }
    const Character* getCharacter(char32_t id) const;
    std::size_t getCharacterCount() const { return characters_.size(); }
    int getKerning(char32_t first, char32_t second) const;

    // Lays `text` (UTF-8) out: line breaks start a new line `lineHeight` lower, and after each
    // character the pen moves by its advance, the kerning with the next character and
    // `charGap`. Characters the font lacks are left out (their index is skipped). `size`
    // receives the text's box: the widest line (without a gap after its last character, and
    // at least as wide as the characters' rectangles reach) by the lines times the line
    // height.
    std::vector<Placement> layout(const std::string& text, float charGap, Size* size) const;

private:
    BMFontConfiguration() = default;
    bool parseLine(const std::string& line, int number, const std::string& directory,
                   const std::string& name);

    std::string faceName_;
    int fontSize_ = 0;
    int lineHeight_ = 0;
    int base_ = 0;
    int scaleW_ = 0;
    int scaleH_ = 0;
    int declaredPages_ = 0;
    int usedWidth_ = 0;
    int usedHeight_ = 0;
    bool hasCommon_ = false;
    std::map<int, std::string> pages_;
    std::unordered_map<char32_t, Character> characters_;
    std::unordered_map<uint64_t, int> kernings_;
};

}  // namespace engine
