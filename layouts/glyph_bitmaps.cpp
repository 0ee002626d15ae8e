// Prints the glyph bitmaps of characters in a font file, for the wireframes' pixel font
// (make_layout_samples.py draws the characters its own glyph data lacks from them).
//
//     glyph_bitmaps FONT PIXELS CODEPOINT...     (code points in hexadecimal)
//
// Per character one line "U+XXXX advance left top width height", then `height` lines of
// `width` coverage bytes in hexadecimal (top row first); a character the font lacks gives
// "U+XXXX missing". The status is 1 when the font does not open or a size is refused.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: glyph_bitmaps FONT PIXELS CODEPOINT...\n");
        return 1;
    }
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0) {
        std::fprintf(stderr, "glyph_bitmaps: cannot open %s\n", argv[1]);
        return 1;
    }
    const long pixels = std::strtol(argv[2], nullptr, 10);
    if (pixels <= 0 || pixels > 256 || FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels)) != 0) {
        std::fprintf(stderr, "glyph_bitmaps: size %s refused\n", argv[2]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const unsigned long code = std::strtoul(argv[i], nullptr, 16);
        const FT_UInt index = FT_Get_Char_Index(face, code);
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) {
            std::printf("U+%04lX missing\n", code);
            continue;
        }
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        std::printf("U+%04lX %ld %d %d %u %u\n", code, long(slot->advance.x >> 6),
                    slot->bitmap_left, slot->bitmap_top, bitmap.width, bitmap.rows);
        for (unsigned int row = 0; row < bitmap.rows; ++row) {
            const unsigned char* line = bitmap.buffer + long(row) * bitmap.pitch;
            for (unsigned int col = 0; col < bitmap.width; ++col) std::printf("%02x", line[col]);
            std::printf("\n");
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return 0;
}
