// The many-item popup "ui_manyitem": a grid of reward icons, up to three a row, centred on
// "mc_center" over a light that turns once every 15 s. The cards come with the block (a
// ShowCardBlock or the connection's ScreenParamsPara, UIDataManager::showRewardDataManyItem)
// and are taken over at the first showing after a hide; a showing while they are taken keeps
// them. Each layout of the grid first removes the cells of the one before. A touch on
// "mc_touch" hides it. Game thread only.
#pragma once

#include <vector>

#include "handler/showcardpara.h"
#include "ui/uicompoment.h"

class UI_manyitem;

class ManyItemComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_manyitem";
    static constexpr const char* kCellPrefix = "card_cell_";
    static constexpr float kCellStep = 140;
    static constexpr int kPerRow = 3;
    static constexpr float kLightTurnSeconds = 15;

    ManyItemComponent() = default;
    ~ManyItemComponent() override;
    const char* getClassName() const override { return "ManyItemComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    virtual void onUpdate() {}
    void preload() {}

    // Lays the grid out again: the old cells go, one cell per card.
    void updateCardlist();
    void playLightAnimation();

    bool isListTaken() const { return listTaken_; }
    const std::vector<showCardInfo>& getCards() const { return cards_; }
    // The cells of the grid now laid out, in card order.
    const std::vector<engine::Node*>& getCells() const { return cells_; }
    UI_manyitem* getLayout() const { return layout_; }

private:
    void removeCells();

    UI_manyitem* layout_ = nullptr;  // child of the screen
    bool listTaken_ = false;
    std::vector<showCardInfo> cards_;
    std::vector<engine::Node*> cells_;  // children of "mc_touch", not retained
};
