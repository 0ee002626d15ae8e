// The quantity dialog of a shop purchase "ui_batch_shop": how many times to buy one offer of
// the goods list, with −1, +1, −10 and +10 steps inside today's allowance, the total price of
// that many purchases (each priced by the row's step and cap, the discount applied by goods
// id; the bundle size is not counted here, unlike on the list's card). OK checks the money or
// the gold, opening the lack-of-money prompt when short, and sends the purchase (10105).
// Hidden, never removed; hiding resets the quantity to 1 and the row to none. Game thread
// only.
#pragma once

#include <cstdint>

#include "ui/uicompoment.h"

class UI_batchshopping;

class BatchShopComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_batch_shop";

    BatchShopComponent() = default;
    ~BatchShopComponent() override;
    const char* getClassName() const override { return "BatchShopComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    virtual void onUpdate() {}

    // The goods' icon and name, then setBatchShopData; nothing for a row id without a row.
    void setUIData();
    // The price line (reminder 177 or 178, ": ", curItemPrice) and the quantity.
    void setBatchShopData();
    // The total of `quantity` purchases, discounted while the discount runs for the goods.
    int64_t curItemPrice() const;
    // The funds check, then the purchase request and the dialog hidden.
    void clickOkButton();

    int getQuantity() const { return quantity_; }
    int getRowId() const { return rowId_; }
    UI_batchshopping* getLayout() const { return layout_; }

private:
    // The step buttons against the allowance of the row, taken anew at each touch.
    void minus();
    void plus();
    void minus10();
    void plus10();

    UI_batchshopping* layout_ = nullptr;  // child of the screen
    int rowId_ = 0;
    int quantity_ = 1;
    uint32_t goodsId_ = 0;
};
