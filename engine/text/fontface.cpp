/*
 * Opens font files through one shared FreeType library and serves their glyph bitmaps, kerning and
 * line metrics in whole pixels. getFace finds a face in the cache or builds one and files it under
 * its resolved path. setSize has to succeed before getGlyph or getKerning give a result, since
 * both work at the size last selected. That size belongs to the face, and a face may be shared, so
 * a user selects its own size again before asking for glyphs. Rendered glyphs are kept per face,
 * keyed by size and character.
 */
#include "engine/text/fontface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/refcache.h"
#include "engine/io/fileutils.h"

namespace engine {

namespace {

// Glyphs kept per face before the cache starts over; a screen of Chinese text uses a few
// hundred characters at two or three sizes.
constexpr std::size_t kMaxCachedGlyphs = 4096;

// Started by the first call and kept from then on. A failed start is kept as null too, so it is
// logged once and not tried again.
FT_Library library() {
    static FT_Library shared = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) {
            log("[FontFace] FreeType failed to start");
            return static_cast<FT_Library>(nullptr);
        }
        return created;
    }();
    return shared;
}

RefCache<FontFace>& cache() {
    static RefCache<FontFace> faces;
    return faces;
}

// Rounds 26.6 fixed point (64 units to a pixel) to the nearest pixel: 95 gives 127 >> 6 = 1, 100
// gives 132 >> 6 = 2.
int roundedPixels(FT_Pos value) {
    return static_cast<int>((value + 32) >> 6);
}

}  // namespace

FontFace* FontFace::getFace(const std::string& path) {
    // A face opened from this very file holds the font in memory: answered without asking the
    // file system again (a label resolves its font name first and passes the file found).
    if (FileUtils::isAbsolutePath(path)) {
        if (FontFace* cached = cache().find(path)) return cached;
    }
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) {
        log("[FontFace] font file %s not found", path.c_str());
        return nullptr;
    }
    // A short name can lead to a file that is already open, so the cache is asked again with the
    // resolved path.
    if (FontFace* cached = cache().find(fullPath)) return cached;

    FT_Library lib = library();
    if (!lib) return nullptr;
    auto* face = new FontFace;
    face->path_ = fullPath;
    if (!FileUtils::getInstance()->getFileData(fullPath, face->data_) || face->data_.empty()) {
        log("[FontFace] font file %s could not be read", fullPath.c_str());
        face->release();
        return nullptr;
    }
    FT_Face opened = nullptr;
    // FreeType does not copy this buffer: data_ must stay unchanged for as long as the face is
    // open.
    if (FT_New_Memory_Face(lib, face->data_.data(), static_cast<FT_Long>(face->data_.size()), 0,
                           &opened) != 0) {
        log("[FontFace] %s is not a font file", fullPath.c_str());
        face->release();
        return nullptr;
    }
    // Stored before the checks below, so that the destructor closes it when one of them gives the
    // face up.
    face->face_ = opened;
    if (!FT_IS_SCALABLE(opened)) {
        log("[FontFace] %s holds no scalable font", fullPath.c_str());
        face->release();
        return nullptr;
    }
    // getGlyph and getKerning look characters up by Unicode code point, which needs this map
    // selected.
    if (FT_Select_Charmap(opened, FT_ENCODING_UNICODE) != 0) {
        log("[FontFace] %s has no Unicode character map", fullPath.c_str());
        face->release();
        return nullptr;
    }
    face->hasKerning_ = FT_HAS_KERNING(opened);
    cache().insert(fullPath, face);
    return face;
}

void FontFace::purgeCache() {
    cache().purge();
}

FontFace::~FontFace() {
    // The members go after this body, so data_ still exists while FreeType closes the face.
    if (face_) FT_Done_Face(face_);
}

bool FontFace::setSize(float size) {
    // Written as a negated range test so that NaN is refused as well.
    if (!(size > 0 && size <= kMaxSize)) {
        log("[FontFace] %s: size %g is out of range", path_.c_str(), size);
        return false;
    }
    // Sizes that round to the same 64th of a pixel are one size: 12.3 gives 787.2, so 787.
    const long size26_6 = std::lround(size * 64);
    if (size26_6 == size26_6_) return true;
    // At 72 dpi a point is a pixel; the width of 0 means the same as the height.
    if (FT_Set_Char_Size(face_, 0, size26_6, 72, 72) != 0) {
        log("[FontFace] %s refuses size %g", path_.c_str(), size);
        // 0 marks that no size is selected: getGlyph then returns null and getKerning 0.
        size26_6_ = 0;
        return false;
    }
    size26_6_ = size26_6;
    const FT_Size_Metrics& m = face_->size->metrics;
    metrics_.ascender = roundedPixels(m.ascender);
    // FreeType gives the descender as a negative number below the baseline.
    metrics_.descender = roundedPixels(-m.descender);
    metrics_.lineHeight = roundedPixels(m.height);
    // Keeps neighbouring lines from overlapping: ascender 10 and descender 3 raise a height of 12
    // to 13.
    if (metrics_.lineHeight < metrics_.ascender + metrics_.descender) {
        metrics_.lineHeight = metrics_.ascender + metrics_.descender;
    }
    return true;
}

const FontFace::Glyph* FontFace::getGlyph(char32_t codePoint) {
    if (size26_6_ == 0) return nullptr;
    // The size sits above the low 21 bits, which hold any code point up to U+10FFFF.
    const uint64_t key = glyphKey(codePoint);
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return &found->second;

    const FT_UInt index = FT_Get_Char_Index(face_, codePoint);
    if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) {
        log("[FontFace] %s: character U+%04X could not be rendered", path_.c_str(),
            static_cast<unsigned>(codePoint));
        return nullptr;
    }
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.advance = roundedPixels(slot->advance.x);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // A glyph in another pixel mode keeps its advance but has no pixels.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY || bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
        const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
        const int levels = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
        for (int y = 0; y < glyph.height; ++y) {
            // A negative pitch stores the rows bottom first.
            const int row = bitmap.pitch >= 0 ? y : glyph.height - 1 - y;
            const unsigned char* source =
                bitmap.buffer + static_cast<long>(row) * std::abs(bitmap.pitch);
            uint8_t* target = &glyph.coverage[static_cast<std::size_t>(y) * glyph.width];
            for (int x = 0; x < glyph.width; ++x) {
                if (mono) {
                    // Eight pixels to a byte, leftmost in the highest bit: x = 10 tests 0x20 in
                    // byte 1.
                    target[x] = (source[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                } else {
                    target[x] = static_cast<uint8_t>(source[x] * 255 / levels);
                }
            }
        }
    }
    // Emptied before the new glyph goes in, so the pointer returned below is valid; glyph pointers
    // handed out earlier are not after this.
    if (glyphs_.size() >= kMaxCachedGlyphs) glyphs_.clear();
    return &glyphs_.emplace(key, std::move(glyph)).first->second;
}

int FontFace::getKerning(char32_t left, char32_t right) const {
    if (!hasKerning_ || size26_6_ == 0) return 0;
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right),
                       FT_KERNING_DEFAULT, &delta) != 0) {
        return 0;
    }
    return roundedPixels(delta.x);
}

}  // namespace engine
