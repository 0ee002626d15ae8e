// One font file opened through FreeType: the glyphs of its characters at a pixel size, with
// their advances, kerning and coverage bitmaps, and the line metrics of that size. Faces are
// kept in a cache by path, since a label's text is laid out again on every change. Game
// thread only (FreeType faces are not shared between threads).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"

struct FT_FaceRec_;

namespace engine {

class FontFace : public Ref {
public:
    // One character's glyph at one size. `left` and `top` place the bitmap from the pen on
    // the baseline (y up); `coverage` holds width × height bytes, top row first.
    struct Glyph {
        int advance = 0;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> coverage;
    };

    // Line metrics in whole pixels: ascender above the baseline, descender below it (a
    // positive number), and the distance between two baselines.
    struct Metrics {
        int ascender = 0;
        int descender = 0;
        int lineHeight = 0;
    };

    // The face of the font file at `path` (a file name resolved through the search paths),
    // from the cache or opened now. Null, with a log line naming the file, when the file is
    // missing or is not a font FreeType can scale. The cache keeps its own reference. A full
    // path already open is answered from the cache without asking the file system.
    static FontFace* getFace(const std::string& path);
    // Drops the cache's references (faces held elsewhere stay until released).
    static void purgeCache();

    ~FontFace() override;
    const char* getClassName() const override { return "FontFace"; }

    // The path the face was opened from, as resolved.
    const std::string& getPath() const { return path_; }

    // Selects the size, in pixels (fractions allowed), for the calls below. False, with a
    // log line, for a size outside 0 < size <= kMaxSize or one the font refuses.
    bool setSize(float size);
    static constexpr float kMaxSize = 1024;

    Metrics getMetrics() const { return metrics_; }
    // The glyph of `codePoint` at the current size; a character the font lacks gives the
    // font's missing-glyph shape. Null only when FreeType fails to render it. The glyph stays
    // valid until the next getGlyph.
    const Glyph* getGlyph(char32_t codePoint);
    // The horizontal kerning between two characters at the current size, in pixels.
    int getKerning(char32_t left, char32_t right) const;

private:
    FontFace() = default;
    uint64_t glyphKey(char32_t codePoint) const {
        return (static_cast<uint64_t>(size26_6_) << 21) | codePoint;
    }

    std::string path_;
    std::vector<uint8_t> data_;  // the file; FreeType reads the face from it
    FT_FaceRec_* face_ = nullptr;
    bool hasKerning_ = false;
    long size26_6_ = 0;
    Metrics metrics_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace engine
