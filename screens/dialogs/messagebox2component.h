// The message box "ui_messagebox2" with a mode taken from the parameter block's int: mode 1
// offers to go to the dungeon section whose id is the block's 64-bit value; in any other mode
// it shows the layout's own text and OK only closes it. Hidden when a battle scene is
// entered. Game thread only.
#pragma once

#include <cstdint>

#include "ui/uicompoment.h"

class UI_messagebox2;

class MessageBox2Component : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_messagebox2";
    static constexpr int kModeGoToSection = 1;

    MessageBox2Component() = default;
    ~MessageBox2Component() override;
    const char* getClassName() const override { return "MessageBox2Component"; }

    void onCreationComplete() override;
    void onShow() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The OK action of the mode; the box is hidden last.
    void clickOkButton();
    void changeButtonName() {}

    int getMode() const { return mode_; }
    UI_messagebox2* getLayout() const { return layout_; }

private:
    UI_messagebox2* layout_ = nullptr;  // child of the screen
    int32_t mode_ = 0;
};
