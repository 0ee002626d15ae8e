// The bitmap-font description reader: parses the input as a ".fnt" text file and, when it is
// accepted, lays out texts made of its own characters (and of the input itself) with a few
// character gaps, checking that every placed character is one the font defines and lies on
// its page.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/ref.h"
#include "engine/base/utf8.h"
#include "engine/text/bmfontconfiguration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::BMFontConfiguration* font =
        engine::BMFontConfiguration::createWithText(text, "fonts/", "fuzz.fnt");
    if (font) {
        if (font->getLineHeight() < 1 || font->getPageFiles().empty() ||
            font->getCharacterCount() == 0) {
            __builtin_trap();
        }
        std::string sample;
        for (char32_t c = 0; c < 0x80; ++c) {
            if (font->getCharacter(c)) engine::appendUTF8(sample, c);
        }
        sample += "\n";
        sample += text.substr(0, 256);
        for (float gap : {0.0f, 2.5f, -7.0f}) {
            engine::Size box;
            for (const auto& placement : font->layout(sample, gap, &box)) {
                const auto* c = placement.character;
                if (!c || font->getCharacter(c->id) != c || placement.index >= sample.size()) {
                    __builtin_trap();
                }
                if (!font->getPageFiles().count(c->page)) __builtin_trap();
                if ((font->getPageWidth() > 0 && c->x + c->width > font->getPageWidth()) ||
                    (font->getPageHeight() > 0 && c->y + c->height > font->getPageHeight())) {
                    __builtin_trap();
                }
            }
            if (box.width < 0 || box.height < 0) __builtin_trap();
        }
    }
    engine::AutoreleasePool::shared().drain();
    return 0;
}
