// A node with a colour and an 8-bit opacity. By default each node's values are its own; a
// node whose cascading is switched on passes its displayed colour and opacity on to the
// colour nodes below it (a child shows its own value scaled by its parent's). Game thread
// only.
#pragma once

#include <cstdint>

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace engine {

class ColorNode : public Node {
public:
    // A new, initialised colour node: white, fully opaque (autoreleased).
    static ColorNode* create();
    const char* getClassName() const override { return "ColorNode"; }

    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    virtual uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    virtual const Color3B& getColor() const { return color_; }

    // The values drawn: the node's own, scaled by what the linked parents cascade.
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

private:
    uint8_t opacity_ = 255;
    Color3B color_ = Color3B::kWhite;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
};

}  // namespace engine
