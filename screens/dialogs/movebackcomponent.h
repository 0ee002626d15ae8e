// The empty backdrop "ui_moveback": shown at z-order 1000 under the battle's story dialog,
// which hides it. Game thread only.
#pragma once

#include "ui/uicompoment.h"

class UI_movieback;

class MoveBackComponent : public UICompoment {
public:
    MoveBackComponent() = default;
    const char* getClassName() const override { return "MoveBackComponent"; }

    // Builds the layout and hides its button.
    void onCreationComplete() override;

    UI_movieback* getLayout() const { return layout_; }

private:
    UI_movieback* layout_ = nullptr;  // child of the screen
};
