/*
 * Passes an alpha change on to each direct child that widgetOf recognises as a widget; other nodes
 * among the children are skipped, and nothing is stored here for children added later.
 */
#include "nak2000/widgets/nak_bigimage.h"

#include "engine/base/createautoreleased.h"

namespace nak2000 {

NAK_BigImage* NAK_BigImage::create() {
    return engine::createAutoreleased<NAK_BigImage>(
        [](NAK_BigImage* image) { return image->init(); });
}

void NAK_BigImage::setAlpha(float alpha) {
    for (engine::Node* child : getChildren()) {
        if (NAK_UISprite* widget = widgetOf(child)) widget->setAlpha(alpha);
    }
}

void NAK_BigImage::initAlpha(float alpha) {
    for (engine::Node* child : getChildren()) {
        if (NAK_UISprite* widget = widgetOf(child)) widget->initAlpha(alpha);
    }
}

}  // namespace nak2000
