// The guide picture "ui_description": the block's string names a picture,
// "guide/" + name + ".rgba.jpg", shown full size at the centre of the layout's picture
// holder; a touch on "mc_touch" hides it. Each showing replaces the picture of the one
// before, so pictures never pile up in the holder; a name whose file does not load leaves the
// shown picture. Kept by the screen manager between showings. Game thread only.
#pragma once

#include <string>

#include "ui/uicompoment.h"

namespace engine {
class Sprite;
}
class UI_description;

class DescriptionComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_description";

    DescriptionComponent() = default;
    ~DescriptionComponent() override;
    const char* getClassName() const override { return "DescriptionComponent"; }

    void onCreationComplete() override;
    // setPicture.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void setPicture();
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The picture's path for a name.
    static std::string picturePath(const std::string& name) {
        return "guide/" + name + ".rgba.jpg";
    }

    UI_description* getLayout() const { return layout_; }
    engine::Sprite* getPicture() const { return picture_; }

private:
    UI_description* layout_ = nullptr;   // child of the screen
    engine::Sprite* picture_ = nullptr;  // child of the picture holder, or null
};
