/*
 * Offers two ways to a label: one initialised with text, font and box, the other through the plain
 * init().
 */
#include "nak2000/widgets/nak_label.h"

#include "engine/base/createautoreleased.h"

namespace nak2000 {

NAK_Label* NAK_Label::create(const std::string& text, const std::string& fontName, float fontSize,
                             const engine::Size& dimensions, engine::TextAlignment alignment) {
    return engine::createAutoreleased<NAK_Label>([&](NAK_Label* label) {
        // The text sits at the top of its box; the caller chooses only the horizontal alignment.
        return label->initWithString(text, fontName, fontSize, dimensions, alignment,
                                     engine::VerticalTextAlignment::Top);
    });
}

NAK_Label* NAK_Label::create() {
    return engine::createAutoreleased<NAK_Label>([](NAK_Label* label) { return label->init(); });
}

}  // namespace nak2000
