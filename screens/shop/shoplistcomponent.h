// The shop hub "ui_shop": one scrolling page of tiles, each opening one shop (summoning, the
// goods list, the sunshine shop, the rune tower, arena and points exchanges, the guild
// exchange) behind the feature's own unlock check, which shows its reminder when it refuses.
// Opening a shop removes the hub, so each opening builds it anew. Every showing asks the
// server for the player's guild (the guild tile's check reads it) and shows the summon red
// point while a free summon is due. Game thread only.
#pragma once

#include "screens/common/dragguard.h"
#include "ui/uicompoment.h"

class UI_shoplist;
class UI_shoplist_mc_page_random;
namespace nak2000 {
class NAK_ScrollView;
}

class ShopListComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_shop";
    // The page's top shows with the page 17 points to the right.
    static constexpr float kPageShift = 17;

    ShopListComponent() = default;
    ~ShopListComponent() override;
    const char* getClassName() const override { return "ShopListComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override {}
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The summon red point: shown while either free summon is due.
    void updateShopList();

    UI_shoplist* getLayout() const { return layout_; }
    UI_shoplist_mc_page_random* getPage() const { return page_; }
    nak2000::NAK_ScrollView* getScrollView() const { return view_; }

private:
    UI_shoplist* layout_ = nullptr;               // child of the screen
    nak2000::NAK_ScrollView* view_ = nullptr;     // child of "mc_touch"
    UI_shoplist_mc_page_random* page_ = nullptr;  // the view's container; one reference held
    DragGuard drag_;
};
