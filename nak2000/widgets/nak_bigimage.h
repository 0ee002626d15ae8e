// A picture made of several parts (images and colour rectangles as children). It has no
// opacity of its own: alpha goes to its parts. Game thread only.
#pragma once

#include "nak2000/widgets/nak_uibasenode.h"
#include "nak2000/widgets/nak_uisprite.h"

namespace nak2000 {

class NAK_BigImage : public NAK_UISprite, public NAK_UIBaseNode {
public:
    // A new, initialised, empty big image (autoreleased).
    static NAK_BigImage* create();
    const char* getClassName() const override { return "NAK_BigImage"; }
    // Both call the same operation on every direct child that is a widget.
    void setAlpha(float alpha) override;
    void initAlpha(float alpha) override;
};

}  // namespace nak2000
