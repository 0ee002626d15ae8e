// The player's heroes for the guild's defence "ui_army_barracks_choose_hero": the card grid of
// the player's heroes with a hero-table row, less the own battle line-up and the experience
// heroes (base ids 9990 to 9999), sorted by quality, base id and level, higher first. A mark
// shows the heroes offered to the candidate list, a lock those standing in the defence
// line-up. A touch asks, then offers the hero to the candidate list or takes it back (one own
// candidate at a time here); an ordinary member taking back a defending hero still protected
// is told the cost first. Removed by either of its buttons. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "screens/common/cardgrid.h"
#include "screens/common/dragguard.h"

class HeroCard;
class SelectCell;
class UI_select;

class ArmyBarrackChooseHeroComponent : public CardGridComponent {
public:
    static constexpr const char* kScreenName = "ui_army_barracks_choose_hero";
    // The reminder the counter starts with.
    static constexpr int kCounterText = 451;
    // The experience heroes, both ends included, are never offered.
    static constexpr uint32_t kFirstExcluded = 9990;
    static constexpr uint32_t kLastExcluded = 9999;

    ArmyBarrackChooseHeroComponent() = default;
    ~ArmyBarrackChooseHeroComponent() override;
    const char* getClassName() const override { return "ArmyBarrackChooseHeroComponent"; }

    void onCreationComplete() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The selection limit: one own candidate through this screen.
    static unsigned int getMaxSelectNum() { return 1; }
    // Card a before card b: neither id 0, then quality (column 6 of the hero row), base id and
    // level, each higher first; false for equal cards.
    static bool army_cmp_card_desc(const HeroCard* a, const HeroCard* b);
    // The player's heroes this screen lists, sorted.
    void getCardDataList();
    // The cards again, the rows again (which finds the own candidates), then the counter.
    void refreshView();
    // The counter "mc_infobar": reminder 451, count, "/", limit (limit 0: getMaxSelectNum).
    void updateSelectHeroCardNumUI(unsigned int count, unsigned int limit);
    // The question for the touched hero (or the toast at the limit).
    void askAbout(uint64_t heroId);
    // The question's OK: the touched hero offered or taken back.
    void onConfirmOpHero();

    const std::vector<const HeroCard*>& getCardList() const { return cards_; }
    const std::vector<uint64_t>& getOwnCandidates() const { return ownCandidates_; }
    uint64_t getTouchedHero() const { return touchedHero_; }
    UI_select* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTableView() const { return table_; }

protected:
    size_t cardCount() const override { return cards_.size(); }
    engine::Node* createSlot() override;
    void fillSlot(engine::Node* slot, size_t index, unsigned int row, int mode) override;

private:
    UI_select* layout_ = nullptr;  // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;
    std::vector<const HeroCard*> cards_;  // table order; the player's bag owns the cards
    std::vector<uint64_t> ownCandidates_;
    uint64_t touchedHero_ = 0;
    DragGuard drag_;
};
