// The soul-up and develop screen "ui_soulup" (layout UI_soulup): two tabs over one hero card.
// Tab 1 raises the hero's soul level (0 to 4) by one other hero of the same family (heroInfo
// union id) and money; tab 2 raises its develop level one step for soul stones (prop 853) and
// money, up to the cap of its soul level (`soulupData`, by quality and soul level). The third
// tab button leads to the star-up screen. Openers show it at z-order 0, remembered, with the
// tab as the block's unsigned 32-bit value and the hero as its 64-bit value. OK sends 10149 or
// 10150 after the gates; a sent request takes no further OK touch until its reply
// (`addEffectByType`, which plays the result effect after the reply's redraw). Kept by the
// screen manager. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ui/uicompoment.h"

class UI_soulup;
class HeroCard;
class Table_soulupData;

class HeroSoulupComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_soulup";
    static constexpr int kSoulTab = 1;
    static constexpr int kDevelopTab = 2;
    static constexpr uint32_t kSoulStone = 853;
    static constexpr int kMoneyKind = 2;
    // The develop request's type that pays with money.
    static constexpr int kMoneyDevelop = 1;
    // The reply's result byte.
    static constexpr int kSoulDone = 1;
    static constexpr int kDevelopDone = 2;
    static constexpr int kDevelopCritical = 3;
    static constexpr const char* kSoulEffect = "ccb/shenling2.ccbi";
    static constexpr const char* kDevelopEffect = "ccb/peiyangchenggong.ccbi";
    static constexpr const char* kCriticalEffect = "ccb/peiyangbaoji.ccbi";
    static constexpr const char* kGoldIcon = "itemicon/img_soulup_gold";

    HeroSoulupComponent() = default;
    ~HeroSoulupComponent() override;
    const char* getClassName() const override { return "HeroSoulupComponent"; }

    void initUI() override;
    // The hero and the tab from the block, when there is one; a new showing takes OK again.
    void onShow() override;
    // The tab's panel shown and drawn, the other hidden, then the tab buttons' state.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onClick(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                 engine::Event* event) override;

    void updateSoulup();
    void updateDevelop();
    void updateTypeSelectState();
    // The soul-up request after its gates (reminders 69, 70, 71, 72; the money prompt).
    void okHeroSoulup();
    // The develop request after its gates (reminders 55, 73, 72; the money prompt).
    void okHeroDevelop(int type);
    // Reply hook: the effect of the reply's result byte; the screen takes OK again.
    void addEffectByType(int type);
    // Reply hook after a money change: the soul-up cost rewritten and recoloured.
    void updateSoulupMoney();

    // Reminder 460 + level - 1 for levels 1 to 4, else empty.
    static std::string getSoullevelName(int level);
    // What the next develop step from develop level `dl` costs.
    static uint32_t developStones(uint32_t dl);
    static uint32_t developMoney(uint32_t dl);

    UI_soulup* getLayout() const { return layout_; }
    int getTab() const { return tab_; }
    uint64_t getHero() const { return hero_; }
    // A request has gone and its reply has not come.
    bool isAwaitingReply() const { return awaitingReply_; }

private:
    // The hero's card with its heroInfo row, or null.
    HeroCard* heroCard() const;
    const Table_soulupData* currentRow(const HeroCard& card) const;
    bool belowGrowthLevel() const;

    UI_soulup* layout_ = nullptr;  // child of the screen
    int tab_ = 0;
    uint64_t hero_ = 0;
    bool awaitingReply_ = false;
};
