// A layer filled with one colour: its colour, opacity and size are what is drawn (the
// displayed values, so cascading parents count), mixed with what lies below by its blend
// function. Game thread only.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    // A window-sized layer, or one of the given size, in the colour with its alpha as
    // opacity (autoreleased).
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    const char* getClassName() const override { return "ColorLayer"; }
    bool initWithColor(const Color4B& color, float width, float height);

    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;

private:
    BlendFunc blendFunc_ = BlendFunc::kAlphaNonPremultiplied;
};

}  // namespace engine
