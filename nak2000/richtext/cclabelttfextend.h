// The TTF label of rich text: an optional underline that always spans the current text, and
// an optional shadow (one copy in the stroke colour, 2 points right and down) or outline (two
// copies, right-down and left-up). Game thread only.
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/text/fontdefinition.h"
#include "engine/text/labelttf.h"

namespace engine {
class DrawNode;
}

class CCLabelTTFExtend : public engine::LabelTTF {
public:
    // Each answers an autoreleased label, or null (log line) when the engine refuses the font.
    static CCLabelTTFExtend* create();
    static CCLabelTTFExtend* create(const std::string& text, const std::string& fontName,
                                    float fontSize);
    static CCLabelTTFExtend* create(const std::string& text, const std::string& fontName,
                                    float fontSize, const engine::Size& dimensions,
                                    engine::TextAlignment alignment);
    static CCLabelTTFExtend* create(const std::string& text, const std::string& fontName,
                                    float fontSize, const engine::Size& dimensions,
                                    engine::TextAlignment alignment,
                                    engine::VerticalTextAlignment verticalAlignment);
    static CCLabelTTFExtend* createWithFontDefinition(const std::string& text,
                                                      const engine::FontDefinition& definition);
    ~CCLabelTTFExtend() override;
    const char* getClassName() const override { return "CCLabelTTFExtend"; }

    // Shows the underline in that colour (the line is made on first use).
    void enableUnderline(const engine::Color4F& color);
    void disableUnderline();
    bool isUnderlined() const;
    engine::DrawNode* getUnderline() const { return underline_; }
    const engine::Color4F& getUnderlineColor() const { return underlineColor_; }

    // Redraws a visible underline from (0, 0) to (width, 0).
    void setString(const std::string& text) override;

    // true: shadow on, outline off; false: outline on, shadow off.
    void enableStrokeColor(const engine::Color3B& color, bool shadowOnly);
    void disableStorkeColor();
    bool isShadow() const { return shadow_; }
    bool isOutline() const { return outline_; }

    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform) override;

private:
    void drawUnderline();
    void drawCopy(engine::Renderer* renderer, const engine::AffineTransform& transform, float dx,
                  float dy);

    engine::DrawNode* underline_ = nullptr;  // a child once made
    engine::Color4F underlineColor_;
    engine::Color3B strokeColor_;
    bool shadow_ = false;
    bool outline_ = false;
};
