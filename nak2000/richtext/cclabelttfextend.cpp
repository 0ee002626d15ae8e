/*
 * Adds an underline and a shadow or outline to a TTF label. The underline is a child draw node
 * holding one segment, redrawn when the text changes while it shows. The shadow and the outline
 * have no nodes of their own: the stroke setters only store two flags and a colour, and draw()
 * then renders the same label again for each shifted copy before it renders the text itself.
 */
#include "nak2000/richtext/cclabelttfextend.h"

#include "engine/base/affinetransform.h"
#include "engine/base/createautoreleased.h"
#include "engine/render/drawnode.h"

namespace {
constexpr float kStrokeOffset = 2;
constexpr float kUnderlineRadius = 1;
}  // namespace

CCLabelTTFExtend* CCLabelTTFExtend::create() {
    return engine::createAutoreleased<CCLabelTTFExtend>(
        [](CCLabelTTFExtend* label) { return label->init(); });
}

CCLabelTTFExtend* CCLabelTTFExtend::create(const std::string& text, const std::string& fontName,
                                           float fontSize) {
    return create(text, fontName, fontSize, engine::Size(), engine::TextAlignment::Center,
                  engine::VerticalTextAlignment::Top);
}

CCLabelTTFExtend* CCLabelTTFExtend::create(const std::string& text, const std::string& fontName,
                                           float fontSize, const engine::Size& dimensions,
                                           engine::TextAlignment alignment) {
    return create(text, fontName, fontSize, dimensions, alignment,
                  engine::VerticalTextAlignment::Top);
}

CCLabelTTFExtend* CCLabelTTFExtend::create(const std::string& text, const std::string& fontName,
                                           float fontSize, const engine::Size& dimensions,
                                           engine::TextAlignment alignment,
                                           engine::VerticalTextAlignment verticalAlignment) {
    return engine::createAutoreleased<CCLabelTTFExtend>([&](CCLabelTTFExtend* label) {
        return label->initWithString(text, fontName, fontSize, dimensions, alignment,
                                     verticalAlignment);
    });
}

CCLabelTTFExtend* CCLabelTTFExtend::createWithFontDefinition(
    const std::string& text, const engine::FontDefinition& definition) {
    return engine::createAutoreleased<CCLabelTTFExtend>([&](CCLabelTTFExtend* label) {
        return label->initWithStringAndTextDefinition(text, definition);
    });
}

CCLabelTTFExtend::~CCLabelTTFExtend() = default;

void CCLabelTTFExtend::enableUnderline(const engine::Color4F& color) {
    if (!underline_) {
        underline_ = engine::DrawNode::create();
        addChild(underline_);
    }
    // The colour has to be stored before drawUnderline() reads it. The redraw is needed for an
    // existing line too, because setString() leaves a hidden one at its old width.
    underline_->setVisible(true);
    underlineColor_ = color;
    drawUnderline();
}

void CCLabelTTFExtend::disableUnderline() {
    if (underline_) underline_->setVisible(false);
}

bool CCLabelTTFExtend::isUnderlined() const {
    return underline_ && underline_->isVisible();
}

void CCLabelTTFExtend::setString(const std::string& text) {
    // The base call comes first so that getContentSize() gives the new width. The check after it
    // also keeps drawUnderline() from using a null node before the first enableUnderline().
    engine::LabelTTF::setString(text);
    if (isUnderlined()) drawUnderline();
}

void CCLabelTTFExtend::drawUnderline() {
    // A draw node accumulates its shapes, so without clear() a shorter text would keep its longer
    // old line.
    underline_->clear();
    underline_->drawSegment(engine::Point(0, 0), engine::Point(getContentSize().width, 0),
                            kUnderlineRadius, underlineColor_);
}

void CCLabelTTFExtend::enableStrokeColor(const engine::Color3B& color, bool shadowOnly) {
    shadow_ = shadowOnly;
    outline_ = !shadowOnly;
    strokeColor_ = color;
}

void CCLabelTTFExtend::disableStorkeColor() {
    shadow_ = false;
    outline_ = false;
}

void CCLabelTTFExtend::drawCopy(engine::Renderer* renderer,
                                const engine::AffineTransform& transform, float dx, float dy) {
    // The shift is applied before the label's transform, so it counts in the label's own units:
    // under a scale of 3 the 2 points become 6.
    engine::LabelTTF::draw(renderer, engine::AffineTransform::translation(dx, dy).then(transform));
}

void CCLabelTTFExtend::draw(engine::Renderer* renderer, const engine::AffineTransform& transform) {
    if (!outline_ && !shadow_) {
        engine::LabelTTF::draw(renderer, transform);
        return;
    }
    // The copies go first so that the text lies on top of them. They borrow the label's own colour
    // setting, which must be put back before the last draw, or the text would take the stroke
    // colour.
    const engine::Color3B own = getColor();
    setColor(strokeColor_);
    drawCopy(renderer, transform, kStrokeOffset, -kStrokeOffset);
    if (outline_) drawCopy(renderer, transform, -kStrokeOffset, kStrokeOffset);
    setColor(own);
    engine::LabelTTF::draw(renderer, transform);
}
