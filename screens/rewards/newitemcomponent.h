// The new-card reveal "ui_newitem": a card the player has just gained or improved. A background
// runs behind (the upgrade's "ccb/qianghua_hou.ccbi" for kind 1, the gain's
// "ccb/fanpai_xunhuan.ccbi" for kinds 2 and 3), a front effect flashes at "mc_center"
// (UpgradeFrontNode "ccb/qianghua_qian.ccbi", at once, or BuyFrontNode "ccb/fanpai_chufa.ccbi",
// whose card is revealed after 1.0 s or at its "playend", whichever comes first, once), then the
// card's icon grows from 0.2 to 1.33 in 0.3 s (sound 20 when its level rose) and its banner
// shows: "mc_success" after an upgrade, "mc_getequipment" or "mc_getsuccess" after a gain with
// a banner (kind 2, with the gold summon's guarantee line when the block's int asks for it).
// After the last card of an upgrade the panel of levels, attack and defence before and after
// flies in (NodeAnimateActionManager, a row every 0.15 s, each in 0.3 s).
//
// A touch on "mc_touch" once the reveal has ended shows the next card of the list or, after
// the last, hides the screen. Every reveal ends closable (an upgrade without a panel too), and
// hiding forgets the list and the taken mark, so the next showing's cards are always taken
// over. The block is a ShowCardBlock (ReplyScreenHooks::showCardDisplay) or the connection's
// ScreenParamsPara (the random-card reply). Game thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "ccbext/buyfrontnode.h"
#include "handler/showcardpara.h"
#include "screens/items/nodeanimatecompleteddelegate.h"
#include "ui/uicompoment.h"

class UI_newitem;
class Table_heroInfo;
class Table_item;

class NewItemComponent : public UICompoment,
                         public NodeAnimateCompletedDelegate,
                         public BuyFrontNodeDelegate {
public:
    static constexpr const char* kScreenName = "ui_newitem";
    static constexpr const char* kUpgradeBackFile = "ccb/qianghua_hou.ccbi";
    static constexpr const char* kBuyBackFile = "ccb/fanpai_xunhuan.ccbi";
    static constexpr const char* kUpgradeFrontFile = "ccb/qianghua_qian.ccbi";
    static constexpr const char* kBuyFrontFile = "ccb/fanpai_chufa.ccbi";
    static constexpr float kBuyRevealDelay = 1.0f;
    static constexpr float kGrowFrom = 0.2f;
    static constexpr float kGrowTo = 1.33f;
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kRowInterval = 0.15f;
    static constexpr float kRowMove = 0.3f;

    enum Kind { kUpgrade = 1, kGainWithBanner = 2, kGainQuiet = 3 };

    NewItemComponent() = default;
    ~NewItemComponent() override;
    const char* getClassName() const override { return "NewItemComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    void onUpdate() {}
    void preload() {}

    void playUpgradeBGAnimation();
    void playBuyBGAnimation();
    // The first card of the list, when there is one.
    void showOneCard();
    // The front effect, then the card (at once for kind 1, after 1.0 s for kinds 2 and 3).
    void playCardAnimation();
    // The card taken off the list into "mc_hero", which grows; BuyFrontNode's reveal.
    void showCardAnimation(BuyFrontNode* node) override;
    void playCardAnimationEnd();
    void completedNodeAnimate() override;

    // The guarantee line for `made` gold summons made.
    static std::string guaranteeText(uint32_t made);

    bool isClosable() const { return closable_; }
    bool isTaken() const { return taken_; }
    int getKind() const { return kind_; }
    size_t cardsLeft() const { return cards_.size(); }
    UI_newitem* getLayout() const { return layout_; }
    engine::Node* getUpgradeBackground() const { return upgradeBack_; }
    engine::Node* getBuyBackground() const { return buyBack_; }

private:
    engine::Node* readBackground(const char* file);
    void revealAfterDelay(float dt);
    void forgetFront();
    void fillUpgradePanel();

    UI_newitem* layout_ = nullptr;         // child of the screen
    engine::Node* iconNode_ = nullptr;     // the layout's "mc_hero"
    engine::Node* upgradeBack_ = nullptr;  // retained
    engine::Node* buyBack_ = nullptr;      // retained
    BuyFrontNode* buyFront_ = nullptr;     // retained while its card waits
    std::deque<showCardInfo> cards_;
    bool taken_ = false;
    bool closable_ = false;
    int kind_ = 0;
    int guarantee_ = 0;
    int tipsMode_ = 0;
    bool itemFlag_ = false;
    const Table_heroInfo* heroRow_ = nullptr;
    const Table_item* itemRow_ = nullptr;
    uint32_t before_ = 0;
    uint32_t after_ = 0;
};
