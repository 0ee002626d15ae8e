/*
 * Paints one quad of a single colour over the content size. initWithColor splits its arguments
 * into the node's colour, opacity and size, and draw reads these back every time, so a later
 * setter shows at the next drawing without any rebuild.
 */
#include "engine/scene/colorlayer.h"

#include "engine/render/drawtypes.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace engine {

ColorLayer* ColorLayer::create(const Color4B& color) {
    Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    auto* layer = new ColorLayer;
    layer->initWithColor(color, width, height);
    layer->autorelease();
    return layer;
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height) {
    Layer::init();
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    // Has to follow Layer::init, which sets the window's size and would overwrite this one.
    setContentSize(Size(width, height));
    return true;
}

void ColorLayer::draw(Renderer* renderer, const AffineTransform& transform) {
    Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    // With a source factor of one, blending does not weight the colour by alpha itself, so
    // vertexColor is told of that case.
    Color4B fill =
        vertexColor(getDisplayedColor(), getDisplayedOpacity(), blendFunc_.src == BlendFunc::kOne);
    Quad quad;
    quad.bl = Vertex(0, 0, fill, 0, 0);
    quad.br = Vertex(size.width, 0, fill, 0, 0);
    quad.tl = Vertex(0, size.height, fill, 0, 0);
    quad.tr = Vertex(size.width, size.height, fill, 0, 0);
    transformQuad(quad, transform);
    renderer->drawQuads(
        DrawState(nullptr, blendFunc_, static_cast<ShaderEffect>(getShaderEffect())), &quad, 1);
}

}  // namespace engine
