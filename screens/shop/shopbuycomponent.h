// The shop's goods list "ui_shopbuy": every shop-sell row as a card in a vertical scroll list,
// 13 points apart with a 13-point margin above and below, each card at x 20. A card shows the
// goods' icon on its quality frame, the seal, the name with the bundle size and the purchases
// left today, the description and the price button in money or gold; while a discount runs
// for the goods the price is struck through beside the discounted one. The price button opens
// the quantity dialog "ui_batch_shop", or, when the VIP level allows no purchase or today's
// purchases are used up, the confirm box's open-VIP question. Each show rebuilds the list
// 0.01 s later; "onUpdateShopBuy" (the purchase-limit reply) rebuilds it at once. The close
// button removes the screen. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "screens/common/dragguard.h"
#include "screens/common/verticalscrolllist.h"
#include "ui/uicompoment.h"

class UI_buy;
class UI_shopsell_cell;
class Table_shopsell;

class ShopBuyComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_shopbuy";
    static constexpr const char* kBatchScreen = "ui_batch_shop";
    static constexpr float kCardX = 20;
    static constexpr float kCardGap = 13;
    static constexpr int kBatchZOrder = 100;
    static constexpr float kRebuildDelay = 0.01f;

    ShopBuyComponent();
    ~ShopBuyComponent() override;
    const char* getClassName() const override { return "ShopBuyComponent"; }

    void onCreationComplete() override;
    void onShow() override {}
    void onHide() override {}
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // Builds the list again from the table (the notification's handler too).
    void updateShopBuy(engine::Ref* sender = nullptr);
    // The rebuild of a show: unscheduled, the cards removed, the list built.
    void delayUpdate(float delta);
    // The price button of the card of row `rowId` selling `goodsId`.
    void buyCard(int rowId, uint32_t goodsId);

    // The text after the name: reminder 248 with the purchases left (0 included), reminder
    // 249 with the VIP level needed, or nothing when the row has no limit for this player.
    static std::string limitText(int rowId);
    // The name label's text: the goods' name, "  × " and the bundle size above 1, the limit.
    static std::string nameText(const std::string& name, int pieces, const std::string& limit);

    UI_buy* getLayout() const { return layout_; }
    const VerticalScrollList& getList() const { return list_; }
    bool isFirstBuild() const { return firstBuild_; }

private:
    void fillCard(UI_shopsell_cell* card, const Table_shopsell& row);
    static void showPrice(UI_shopsell_cell* card, const Table_shopsell& row);

    UI_buy* layout_ = nullptr;  // child of the screen
    VerticalScrollList list_;   // in "mc_touch"; its container holds the cards
    DragGuard drag_;
    bool firstBuild_ = true;
};
