// The ten-draw result "ui_itemTenthReward": the drawn items dealt one after another out of a
// card box ("ccb/10lianchou_01.ccbi" at "mc_center"; 1.8 s later each card flashes in the box
// ("10lianchou_03"), 0.2 s later flies to its place ("10lianchou_04", 0.2 s for the first six,
// 0.3 s for the rest) and lands with a glow ("10lianchou_05")). Once the last card has landed
// any touch hides the screen. The random-card reply shows it and hands it the items
// (ScreenHooks::setData): any count from 1 to 10 is dealt, and a list without items or with
// more than ten slots' worth shows no card and leaves the screen closable. Hiding resets the
// dealing, so the next showing starts afresh. Game thread only.
#pragma once

#include "engine/base/geometry.h"
#include "proto/message.pb.h"
#include "ui/uicompoment.h"

class UI_newitem_tenth;

class ItemTenthRewardComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_itemTenthReward";
    static constexpr const char* kBoxFile = "ccb/10lianchou_01.ccbi";
    static constexpr const char* kFlashFile = "ccb/10lianchou_03.ccbi";
    static constexpr const char* kFlyFile = "ccb/10lianchou_04.ccbi";
    static constexpr const char* kLandFile = "ccb/10lianchou_05.ccbi";
    static constexpr int kSlots = 10;
    static constexpr float kBoxDelay = 1.8f;
    static constexpr float kDealDelay = 0.2f;
    static constexpr float kFastFlight = 0.2f;
    static constexpr float kSlowFlight = 0.3f;
    static constexpr int kFastCards = 5;  // cards dealt before the flight slows
    static constexpr int kFlashTag = 101;
    static constexpr int kFlyTag = 100;

    ItemTenthRewardComponent() = default;
    ~ItemTenthRewardComponent() override;
    const char* getClassName() const override { return "ItemTenthRewardComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    void setData(const msg::comm_item_list& items);
    void setUIData();
    void addCardBoxEffect();
    void OnDelayForDealCardCompleted(float dt = 0);
    void createCard();
    void dealCard(float dt = 0);
    void moveCardToEndPosition(engine::Node* container);
    void removeEffectFromCard(engine::Node* container);
    void showRewardComplete();
    void setTouchEnable(bool enabled) { touchEnabled_ = enabled; }

    bool isTouchEnabled() const { return touchEnabled_; }
    int getDealt() const { return dealt_; }
    int getCount() const { return items_.itemlist_size(); }
    const engine::Point& getDealPoint() const { return dealPoint_; }
    engine::Node* getCardBox() const { return cardBox_; }
    UI_newitem_tenth* getLayout() const { return layout_; }

private:
    engine::Node* slot(int index) const;
    void forgetCardBox();

    UI_newitem_tenth* layout_ = nullptr;  // child of the screen
    engine::Node* cardBox_ = nullptr;     // retained while it stands
    msg::comm_item_list items_;
    int dealt_ = 0;
    engine::Point dealPoint_;
    engine::Point homes_[kSlots];  // where each slot stands in the layout
    bool touchEnabled_ = false;
};
