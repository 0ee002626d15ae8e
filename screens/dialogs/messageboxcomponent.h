// The one-button message box "ui_messagebox": its texts come in the parameter block's string
// as title and detail, or title, detail and OK caption, joined by "_"; its OK hides the box
// and then calls the opener's handler, so a handler may open the box again. Shown on the
// component layer without being remembered; kept by the screen manager between showings.
// Game thread only.
#pragma once

#include "ui/uicompoment.h"

class UI_messagebox;

class MessageBoxComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_messagebox";

    MessageBoxComponent() = default;
    ~MessageBoxComponent() override;
    const char* getClassName() const override { return "MessageBoxComponent"; }

    void onCreationComplete() override;
    // Fills the labels from the block's string; any split other than two or three parts
    // leaves them as they are.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    UI_messagebox* getLayout() const { return layout_; }

private:
    UI_messagebox* layout_ = nullptr;  // child of the screen
};
