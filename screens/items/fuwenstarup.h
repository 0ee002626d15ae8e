// The rune star-up "ui_fuwenstarup": the player's free runes (no hero wears them, not the rune
// that gains stars) in the card grid, the weakest first; the player picks the ones to feed
// (valuable ones after a question), sees the experience they give against the target's next
// star and the money it costs (twice the experience), and sends the star-up (10193). The
// block's 64-bit value is the rune that gains stars. Picks last until the screen is hidden.
// Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "manager/cards/cardbase.h"
#include "net/cmdwriter.h"
#include "screens/common/cardgrid.h"
#include "screens/common/dragguard.h"

class UI_fuwen_upgrate;

class FuWenStarUp : public CardGridComponent {
public:
    static constexpr const char* kScreenName = "ui_fuwenstarup";
    static constexpr const char* kConfirmNotice = "onComfirmSelectFuWen";
    // Runes of these qualities ask before they are fed, unless they are of the base ids that
    // exist to be fed.
    static constexpr int kValuableQuality = 4;
    static constexpr uint32_t kFoodBaseIds[2] = {30098, 30099};

    FuWenStarUp() = default;
    ~FuWenStarUp() override;
    const char* getClassName() const override { return "FuWenStarUp"; }

    void onCreationComplete() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The candidates, the tips and the table.
    void setUIData();
    // The free runes of the prop bag but the target, quality, star and experience each smaller
    // first.
    void setOrderedFuWenVector();
    // The tips: reminder 447, the picks' experience, ","; reminder 448, the target's
    // experience plus the threshold of its star, "/", the threshold of the next star; "\n",
    // reminder 449 and the cost. Unchanged without the target's prop card or item row.
    void setFuWenInfo();
    // Picks or unpicks the rune; a valuable one is asked about first (confirm mode 18).
    void onclickForCell(uint64_t runeId);
    // The confirm box's OK for a valuable rune ("onComfirmSelectFuWen", a SelectNotifyData).
    void onComfirmSelectCard(engine::Ref* data);
    // The food value of the picks together.
    uint64_t expOfSelectFuwen() const;
    // Toast 53 without picks; the lack-of-money prompt when the money is short of the cost;
    // else the star-up record, command 10193, and the screen hides.
    void onclickForStarLevelUp();

    // Command 10193: the target and the fed runes in picking order (16 + 8 n bytes).
    static CmdWriter starUpRequest(uint64_t target, const std::vector<uint64_t>& fed);

    uint64_t getTargetRuneId() const { return targetRuneId_; }
    const std::vector<uint64_t>& getFoodIds() const { return foodIds_; }
    const std::vector<CardView>& getRuneViews() const { return runeViews_; }
    UI_fuwen_upgrate* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTableView() const { return tableView_; }

protected:
    size_t cardCount() const override { return runeViews_.size(); }
    engine::Node* createSlot() override;
    void fillSlot(engine::Node* slot, size_t index, unsigned int row, int mode) override;

private:
    bool isPicked(uint64_t id) const;
    void redraw();

    UI_fuwen_upgrate* layout_ = nullptr;  // child of the screen
    nak2000::NAK_TableView* tableView_ = nullptr;
    std::vector<CardView> runeViews_;  // table order
    uint64_t targetRuneId_ = 0;
    std::vector<uint64_t> foodIds_;  // in picking order
    DragGuard drag_;
};
