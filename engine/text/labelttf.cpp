/*
 * Measures text at once and renders it late. The text, font, size, box and alignment setters store
 * their value and call relayout, which runs the TextLayout, sets the content size and marks the
 * texture dirty. draw calls updateTexture, which turns the layout into an image and then a
 * texture, unless the renderer would drop the label's box. Sizes are points on the label and
 * pixels in the layout, converted by the content scale factor on the way in and out.
 */
#include "engine/text/labelttf.h"

#include <cmath>
#include <set>

#include "engine/base/createautoreleased.h"
#include "engine/base/log.h"
#include "engine/io/fileutils.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/scene/director.h"
#include "engine/text/fontface.h"

namespace engine {

namespace {

// Built on first use, so it is ready even for a call made while other static objects are being set
// up.
std::string& defaultFontFile() {
    static std::string path;
    return path;
}

float contentScale() {
    return Director::getInstance()->getContentScaleFactor();
}

}  // namespace

// Resolved like any other name: when no such file is found, the default font file is drawn
// instead.
const char* const LabelTTF::kDefaultFontName = "Helvetica";

// Counts for faces resolved from now on; a label that already has a face keeps it.
void LabelTTF::setDefaultFontFile(const std::string& path) {
    defaultFontFile() = path;
}

const std::string& LabelTTF::getDefaultFontFile() {
    return defaultFontFile();
}

LabelTTF* LabelTTF::create() {
    return createAutoreleased<LabelTTF>([](LabelTTF* label) { return label->init(); });
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextAlignment::Center,
                  VerticalTextAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment alignment) {
    return create(text, fontName, fontSize, dimensions, alignment, VerticalTextAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment alignment,
                           VerticalTextAlignment verticalAlignment) {
    return createAutoreleased<LabelTTF>([&](LabelTTF* label) {
        return label->initWithString(text, fontName, fontSize, dimensions, alignment,
                                     verticalAlignment);
    });
}

LabelTTF* LabelTTF::createWithFontDefinition(const std::string& text,
                                             const FontDefinition& definition) {
    return createAutoreleased<LabelTTF>(
        [&](LabelTTF* label) { return label->initWithStringAndTextDefinition(text, definition); });
}

LabelTTF::~LabelTTF() {
    if (face_) face_->release();
}

// Leaves face_ null. Until a face is resolved, relayout only gives the label the size of its box.
bool LabelTTF::init() {
    Sprite::init();
    fontName_ = kDefaultFontName;
    return true;
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextAlignment alignment,
                              VerticalTextAlignment verticalAlignment) {
    Sprite::init();
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    alignment_ = alignment;
    verticalAlignment_ = verticalAlignment;
    assignRetained(face_, resolveFace());
    if (!face_) {
        log("[LabelTTF] no label of \"%.40s\": font %s could not be loaded", text.c_str(),
            fontName.c_str());
        return false;
    }
    // A font size the face refuses fails here, so creation can fail although the font was loaded.
    return relayout();
}

bool LabelTTF::initWithStringAndTextDefinition(const std::string& text,
                                               const FontDefinition& definition) {
    if (!initWithString(text, definition.fontName, definition.fontSize, definition.dimensions,
                        definition.alignment, definition.verticalAlignment)) {
        return false;
    }
    setColor(definition.fillColor);
    return true;
}

// The fallback serves only a name that leads to no file, an empty one included; a file that is
// found but does not open gives null. The caller has to retain the result.
FontFace* LabelTTF::resolveFace() const {
    // The name is resolved once here; the face is then looked up by the file found.
    const std::string path = fontName_.empty()
                                 ? std::string()
                                 : FileUtils::getInstance()->fullPathForFilename(fontName_);
    if (!path.empty()) return FontFace::getFace(path);
    const std::string& fallback = defaultFontFile();
    if (fallback.empty()) {
        log("[LabelTTF] font %s not found and no default font is set", fontName_.c_str());
        return nullptr;
    }
    // Said once per name: screens ask for the platform's font names over and over.
    static std::set<std::string> reported;
    if (reported.insert(fontName_).second) {
        log("[LabelTTF] font %s not found, drawing with %s", fontName_.c_str(), fallback.c_str());
    }
    return FontFace::getFace(fallback);
}

// At scale 2 a 12 point font is laid out at 24 pixels, and a measured width of 101 pixels becomes
// 50.5 points.
bool LabelTTF::relayout() {
    const float scale = contentScale();
    // Set before the layout can fail, so that the next updateTexture also takes away the picture
    // of the former text.
    textureDirty_ = true;
    if (!face_ || !layout_.layout(face_, text_, fontSize_ * scale,
                                  Size(dimensions_.width * scale, dimensions_.height * scale),
                                  alignment_, verticalAlignment_)) {
        // With nothing measured, the box alone gives the size.
        setContentSize(dimensions_);
        return false;
    }
    const Size pixels = layout_.getContentSize();
    setContentSize(Size(pixels.width / scale, pixels.height / scale));
    return true;
}

void LabelTTF::updateTexture() {
    if (!textureDirty_) return;
    // Cleared before the work, so a picture that cannot be made is not tried again on every draw,
    // only after the next change.
    textureDirty_ = false;
    // Saved here because setting the texture rectangle below can change it; it is put back at the
    // end.
    const Size content = getContentSize();
    const float scale = contentScale();
    // Without a face, relayout did not reach the layout, which may still hold the lines of the
    // former font.
    Image* image = face_ ? layout_.createImage() : nullptr;
    Texture2D* texture = nullptr;
    if (image) {
        texture = new Texture2D;
        if (!texture->initWithImage(image)) {
            texture->release();
            texture = nullptr;
        }
    }
    // A null texture is a normal case: empty text has no image.
    setTexture(texture);
    const Size untrimmed(content.width * scale, content.height * scale);
    if (texture) {
        // The image is the box rounded up: a box 100.5 pixels wide has an image of 101, while
        // `untrimmed` stays 100.5.
        setTextureRect(Rect(0, 0, static_cast<float>(image->getWidth()),
                            static_cast<float>(image->getHeight())),
                       false, untrimmed);
        // Gives up the reference from `new` now that the sprite has the texture. The image is
        // autoreleased and needs no release here.
        texture->release();
    } else {
        setTextureRect(Rect(), false, untrimmed);
    }
    // The rectangle is whole pixels; the measure stays as laid out.
    setContentSize(content);
}

void LabelTTF::draw(Renderer* renderer, const AffineTransform& transform) {
    // A label whose box (and a point around it) lies wholly where the renderer drops quads
    // unseen keeps its text unrendered until it is drawn where it shows: a long list's first
    // frame renders and uploads only the labels in the window.
    if (textureDirty_ && renderer != nullptr) {
        // The content size is current even while the picture is not, because relayout has already
        // set it. Without a renderer there is nothing to ask, and the picture is rendered.
        const Size content = getContentSize();
        const Color4B none;
        Quad box;
        box.bl = Vertex(-1, -1, none, 0, 0);
        box.br = Vertex(content.width + 1, -1, none, 0, 0);
        box.tl = Vertex(-1, content.height + 1, none, 0, 0);
        box.tr = Vertex(content.width + 1, content.height + 1, none, 0, 0);
        // The box is in the label's own points; the transform takes its corners to where the
        // renderer would draw them.
        transformQuad(box, transform);
        // textureDirty_ stays set, so the next draw asks again.
        if (renderer->dropsQuad(box)) return;
    }
    updateTexture();
    Sprite::draw(renderer, transform);
}

void LabelTTF::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    // Finds the font of a label made by create() at its first text, and tries again after an
    // earlier failure.
    if (!face_) assignRetained(face_, resolveFace());
    relayout();
}

void LabelTTF::setFontName(const std::string& fontName) {
    // The same name is resolved again while there is no face, for instance after a default font
    // file has been set.
    if (fontName == fontName_ && face_) return;
    fontName_ = fontName;
    assignRetained(face_, resolveFace());
    relayout();
}

void LabelTTF::setFontSize(float fontSize) {
    if (fontSize == fontSize_) return;
    fontSize_ = fontSize;
    // A face serves every size, so it is kept; the layout selects the new size on it.
    relayout();
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    // The measure stays the same, but the lines' offsets are part of the layout and of the
    // picture, so both are made again.
    relayout();
}

void LabelTTF::setVerticalAlignment(VerticalTextAlignment alignment) {
    if (alignment == verticalAlignment_) return;
    verticalAlignment_ = alignment;
    relayout();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    relayout();
}

FontDefinition LabelTTF::getTextDefinition() const {
    FontDefinition definition;
    definition.fontName = fontName_;
    definition.fontSize = fontSize_;
    definition.alignment = alignment_;
    definition.verticalAlignment = verticalAlignment_;
    definition.dimensions = dimensions_;
    definition.fillColor = getColor();
    return definition;
}

// Stores everything before a single relayout, so no mix of old and new values is laid out. The
// face is resolved again even when the name is the same.
void LabelTTF::setTextDefinition(const FontDefinition& definition) {
    fontName_ = definition.fontName;
    fontSize_ = definition.fontSize;
    alignment_ = definition.alignment;
    verticalAlignment_ = definition.verticalAlignment;
    dimensions_ = definition.dimensions;
    setColor(definition.fillColor);
    assignRetained(face_, resolveFace());
    relayout();
}

}  // namespace engine
