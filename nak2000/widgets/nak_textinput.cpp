/*
 * Builds an edit box over a fully transparent background sprite.
 */
#include "nak2000/widgets/nak_textinput.h"

#include "engine/base/createautoreleased.h"
#include "engine/render/scale9sprite.h"

namespace nak2000 {

NAK_TextInput* NAK_TextInput::createWithSize(const engine::Size& size) {
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(kBackgroundFile);
    // The sprite may be null, so the opacity is set only on a real one; a null is passed on to the
    // initialiser.
    if (background) background->setOpacity(0);
    return engine::createAutoreleased<NAK_TextInput>(
        [&](NAK_TextInput* input) { return input->initWithSizeAndBackground(size, background); });
}

}  // namespace nak2000
