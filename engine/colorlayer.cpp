/*
 * Builds layers filled with one colour, sized by the caller or by the director's window size. Both
 * create forms end in initWithColor and hand the layer out autoreleased, so a caller that keeps it
 * must retain it.
 */
#include "engine/colorlayer.h"

#include "engine/director.h"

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
    // The colour is split: red, green and blue become the layer's colour, and alpha becomes its
    // opacity.
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

}  // namespace engine
