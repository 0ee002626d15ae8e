// An edit-box widget whose background is invisible and only gives the box its shape. Game
// thread only.
#pragma once

#include "engine/ui/editbox.h"
#include "nak2000/widgets/nak_uisprite.h"

namespace nak2000 {

class NAK_TextInput : public NAK_UISprite, public engine::EditBox {
public:
    static constexpr const char* kBackgroundFile = "kesra_sysm/orange_edit.png";

    // An edit box of that size over a nine-slice sprite of kBackgroundFile at opacity 0
    // (autoreleased). A missing background file leaves the box without one.
    static NAK_TextInput* createWithSize(const engine::Size& size);
    const char* getClassName() const override { return "NAK_TextInput"; }
};

}  // namespace nak2000
