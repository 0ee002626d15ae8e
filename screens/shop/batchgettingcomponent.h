// The quantity dialog of using props "ui_batch_getting": how many of one prop to use at once
// (the bag's use-all button opens it with the prop and the number owned), with −1, +1, −10
// and +10 steps between 1 and the number owned, and for the money and gold props what that
// many bring. OK uses them (10107) and hides the dialog. The use request counts in 16 bits, so
// the number owned is taken as at most 65535. Hidden, never removed; hiding resets it.
// Game thread only.
#pragma once

#include <cstdint>

#include "ui/uicompoment.h"

class UI_batchgetting;

class BatchGettingComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_batch_getting";
    // The largest count one use request carries.
    static constexpr int kMaxQuantity = 65535;

    BatchGettingComponent() = default;
    ~BatchGettingComponent() override;
    const char* getClassName() const override { return "BatchGettingComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override {}
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    virtual void onUpdate() {}

    // The prop's icon with the number owned, and its name.
    void setUIData();
    // The gain line ("获得金币:" or "获得钻石:" and the gain of that many) and the quantity.
    void refreshView();
    // Uses `quantity` of the prop.
    void onConfirmClick();

    int getQuantity() const { return quantity_; }
    int getOwned() const { return owned_; }
    UI_batchgetting* getLayout() const { return layout_; }

private:
    UI_batchgetting* layout_ = nullptr;  // child of the screen
    int quantity_ = 1;
    int owned_ = 0;
    int itemId_ = 0;
};
