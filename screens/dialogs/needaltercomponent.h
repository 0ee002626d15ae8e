// The shortage prompt "ui_needalter": a resource the player needs is short, and the prompt
// offers the two props that restore it, to use one the player owns or to buy one in the shop
// (gold is bought on the charge screen instead). Every screen opens it through
// UIDataManager::showNeedAlter: the block's int is the kind (1 strength, 2 money, 3 gold,
// 4 energy), its unsigned 32-bit value the amount needed. The controller is kept between
// showings; each showing takes kind and amount afresh and the selected prop stays until the
// player closes the prompt. Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/uicompoment.h"

class Table_shopsell;
class UI_needalert;

namespace nak2000 {
class NAK_ImageLabel;
class NAK_Label;
class NAK_UILoader;
class NAK_UIObject;
}  // namespace nak2000

class NeedAlterComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_needalter";
    // How far the OK caption rises above its resting place while the price shows.
    static constexpr float kCaptionRise = 20.0f;

    // What OK does.
    enum OkState { kOkNone = 0, kOkUse = 1, kOkBuy = 2 };

    NeedAlterComponent() = default;
    ~NeedAlterComponent() override;
    const char* getClassName() const override { return "NeedAlterComponent"; }

    // Builds the layout and remembers where the OK caption rests.
    void onCreationComplete() override;
    // The dialog sound, then kind and amount from the block.
    void onShow() override;
    // showNeedAlter.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // Title, detail and the kind's two props; a kind outside 1..4 changes nothing.
    void showNeedAlter();
    // The two props' pictures, effects and owned counts, the selection, then showOkBtnInfo.
    // A prop without an item row stops it there.
    void showNeedAlterPropIcon(uint32_t first, uint32_t second);
    // What OK will do: buy (the price, or for gold the charge caption) when the selected prop
    // is not owned, else use it.
    void showOkBtnInfo();
    void doOkEvent();
    // Uses the selected prop: for money and gold as many as cover the shortage and are owned,
    // otherwise one.
    void useItem();
    // The confirm box's OK on a purchase: the remembered goods bought once when the player
    // can pay for them.
    void onConfirmBuy();
    // The amount still missing: for money and gold the amount less what the player has, for
    // the other kinds the amount itself; never below 0.
    int getLackMoney() const;

    int getKind() const { return kind_; }
    int getAmount() const { return amount_; }
    uint32_t getSelectedProp() const { return selectedProp_; }
    int getOkState() const { return okState_; }
    uint32_t getBuyingGoods() const { return buyingGoods_; }
    float getCaptionRestingY() const { return captionRestingY_; }
    UI_needalert* getLayout() const { return layout_; }

private:
    // The widgets of one prop container ("mc_item_0", "mc_item_1"); all null when the layout
    // lacks the container.
    struct PropSlot {
        nak2000::NAK_UIObject* box = nullptr;
        nak2000::NAK_UILoader* bottom = nullptr;
        nak2000::NAK_UILoader* icon = nullptr;
        nak2000::NAK_Label* effect = nullptr;
        nak2000::NAK_ImageLabel* owned = nullptr;
        nak2000::NAK_UIObject* mark = nullptr;
    };
    PropSlot slot(size_t index) const;
    // Selects the prop of the slot: its mark shown, the other's hidden.
    void select(size_t index);
    bool markShown(size_t index) const;
    // The first shop-sell row, in table order, that sells the item; null when none does.
    static const Table_shopsell* goodsOf(uint32_t itemId);

    UI_needalert* layout_ = nullptr;  // a child; the screen owns it through its children
    int kind_ = 0;
    int amount_ = 0;
    uint32_t selectedProp_ = 0;
    std::array<uint32_t, 2> props_{};
    int okState_ = kOkNone;
    uint32_t buyingGoods_ = 0;
    float captionRestingY_ = 0.0f;
};
