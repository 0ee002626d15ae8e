// A text label drawn with a TrueType (or OpenType, or collection) font through FreeType: a
// sprite over a texture of its rendered text. The text is UTF-8; it breaks at line breaks
// and, in a box of a given width, wraps between words and around Chinese characters. The
// label's content size is the measured size of its text (each side of the box that is above
// 0 replaces the measured one), updated as soon as the text, font, size, box or alignment
// changes; the picture itself is rendered when the label is next drawn where it shows (not
// while the renderer drops it unseen, wholly outside the drawing area). Its colour tints the
// text and its opacity fades it. Game thread only.
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/text/fontdefinition.h"
#include "engine/text/textlayout.h"

namespace engine {

class FontFace;

class LabelTTF : public Sprite {
public:
    // An empty label in the default font name at size 12, centred, without a box
    // (autoreleased). Its font is looked up once it has text to show.
    static LabelTTF* create();
    // A label of `text` in the font file `fontName` (resolved through the search paths) at
    // `fontSize` points, with the box and alignments given (no box and centred otherwise).
    // Null, with a log line, when the font cannot be loaded: a missing font falls back to
    // the default font file (setDefaultFontFile) when one is set, a file that is not a font
    // does not.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment alignment);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment alignment,
                            VerticalTextAlignment verticalAlignment);
    // The same from a font definition; its fill colour becomes the label's colour.
    static LabelTTF* createWithFontDefinition(const std::string& text,
                                              const FontDefinition& definition);

    LabelTTF() = default;
    ~LabelTTF() override;
    const char* getClassName() const override { return "LabelTTF"; }

    bool init() override;
    // False (log line) when the font cannot be loaded.
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions, TextAlignment alignment,
                        VerticalTextAlignment verticalAlignment);
    bool initWithStringAndTextDefinition(const std::string& text, const FontDefinition& definition);

    // Each setter lays the text out again; the content size is the new measure at once.
    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // A font that cannot be loaded (log line) leaves the label without a picture.
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return alignment_; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return verticalAlignment_; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    // The font, size, box, alignments and colour as a definition, and all of them at once.
    FontDefinition getTextDefinition() const;
    void setTextDefinition(const FontDefinition& definition);

    // The lines as laid out (in pixels of the rendered picture).
    const TextLayout& getLayout() const { return layout_; }
    // Renders the picture now when the text changed since it was last rendered (drawing
    // does this by itself).
    void updateTexture();

    void draw(Renderer* renderer, const AffineTransform& transform) override;

    // The font file used when a label's font is missing ("" by default: no fallback).
    static void setDefaultFontFile(const std::string& path);
    static const std::string& getDefaultFontFile();
    // The font name of a label made by create() with no arguments.
    static const char* const kDefaultFontName;

private:
    // The face for the current font name, with the default-file fallback. Null (log line)
    // when neither loads.
    FontFace* resolveFace() const;
    // Lays the text out with the current face; false when there is no face.
    bool relayout();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    TextAlignment alignment_ = TextAlignment::Center;
    VerticalTextAlignment verticalAlignment_ = VerticalTextAlignment::Top;
    Size dimensions_;
    FontFace* face_ = nullptr;  // retained
    TextLayout layout_;
    bool textureDirty_ = false;
};

}  // namespace engine
