// The arena "ui_athletics": the three opponents to challenge with the tries left and the try
// purchase, the ranking with the visit of a player, and the exchange of arena points for
// goods, each tab in an AthleticsContainer made the first time the tab shows and kept while
// the screen lives (hiding keeps the screen, its tab and its containers). The arena replies
// refresh it. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/uicompoment.h"

class AthleticsContainer;
class UI_jjc;

class AthleticsComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_athletics";
    static constexpr const char* kRewardScreen = "ui_athleticReward";
    enum Tab { kBattleTab = 1, kRankTab = 2, kExchangeTab = 3 };
    // sendReqClickTotalCompete's kinds.
    enum ListRequest { kOpponentList = 1, kNewOpponents = 2, kRankList = 3 };
    static constexpr int kTriesReminder = 303;
    static constexpr int kPointsReminder = 304;
    static constexpr int kBuyTriesMode = 41;
    static constexpr int kVipOfferMode = 9;
    static constexpr int kGoldKind = 3;

    AthleticsComponent() = default;
    ~AthleticsComponent() override;
    const char* getClassName() const override { return "AthleticsComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    // The player's block, then the tab's container (made when missing), shown alone and
    // refreshed.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    void setPlayerInfo();
    // The try purchase: its price asked in the confirm box, or the gold prompt, or the VIP
    // offer once today's purchases are used up.
    void onClickBuyTimes();
    // The confirm box's OK on the purchase.
    void onConfirmBuyAthleticTimes();
    // Where the three opponent cells stand in the list area.
    std::vector<engine::Point> getRedPointVec() const;
    // The price of the next try: the step times the tries bought plus one, at most the cap.
    static uint32_t tryPrice(uint32_t bought, int step, int cap);

    int getTab() const { return tab_; }
    uint32_t getPendingPrice() const { return pendingPrice_; }
    AthleticsContainer* containerOf(int tab) const;
    UI_jjc* getLayout() const { return layout_; }

private:
    void selectTabButtons();
    void setAllContainerVisableExcept(int tab);

    UI_jjc* layout_ = nullptr;  // child of the screen
    int tab_ = kBattleTab;
    uint32_t pendingPrice_ = 0;                    // the purchase the open question is about
    std::vector<AthleticsContainer*> containers_;  // children of "mc_touch", retained
};
