// The share popup "ui_share": one share button for a photo (mode 1), a status text (2) or a
// link (3), the text being the block's string; the button hands it to FacebookManager, whose
// share operations do nothing in this system. Kept while hidden; the last mode and text stay
// until a showing with a block. Game thread only.
#pragma once

#include <string>

#include "ui/uicompoment.h"

class UI_share;

class ShareComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_share";
    enum Mode { kPhoto = 1, kStatus = 2, kLink = 3 };

    ShareComponent() = default;
    ~ShareComponent() override;
    const char* getClassName() const override { return "ShareComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);

    // The share of the mode; false for a mode that shares nothing.
    bool share();

    int getMode() const { return mode_; }
    const std::string& getText() const { return text_; }
    UI_share* getLayout() const { return layout_; }

private:
    UI_share* layout_ = nullptr;  // child of the screen
    int mode_ = 0;
    std::string text_;
};
