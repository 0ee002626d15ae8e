// The star gift list "ui_stargift": the star total, the next unclaimed gifts of the
// `stargift` table (at most three) each with its requirement, its rewards and a claim
// button, and the next special reward with the stars it still needs. Gifts are claimed
// strictly in index order: a claim ahead of an earlier gift or without enough stars is
// refused with a reminder and sends nothing; an accepted one sends the claim request, and the
// reply hands the screen the new claimed index. The block's int is the claimed index.
// Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "screens/common/dragguard.h"
#include "screens/common/verticalscrolllist.h"
#include "ui/uicompoment.h"

class Table_stargift;
class UI_stargift;
class UI_stargift_cell;

// Orders star gift rows by their index: true when both rows exist and the first one's index is
// the smaller (a missing row is never less).
bool compare_by_index(const Table_stargift* a, const Table_stargift* b);

class StarGiftComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_stargift";
    static constexpr int kShownGifts = 3;
    static constexpr float kRowHeight = 140;
    static constexpr float kRowShift = 8;
    static constexpr int kNotEnoughStars = 123;
    static constexpr int kEarlierGiftFirst = 124;
    static constexpr int kSpecialMissing = 155;  // filled with the stars still missing
    static constexpr int kNoSpecial = 156;
    static constexpr int kRewardImageSize = 2;
    static constexpr int kTipsZOrder = 499;

    StarGiftComponent() = default;
    ~StarGiftComponent() override;
    const char* getClassName() const override { return "StarGiftComponent"; }

    // Builds the layout and the list in "mc_touch".
    void onCreationComplete() override;
    // The claimed index from the block (when there is one), the star total and the list.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // Fills one gift row at its place in the list (0 at the top).
    void fillCellData(UI_stargift_cell* cell, const Table_stargift* row, int position);
    // The first gift after the claimed one with a special reward, or reminder 156 without.
    void showSpecialReward(const std::vector<const Table_stargift*>& rows);
    // A claim of the row's gift: refused with reminder 123 without enough stars and 124 ahead
    // of an earlier unclaimed gift; otherwise the claim request. Nothing for a null row.
    void claim(const Table_stargift* row);

    int getClaimedIndex() const { return claimedIndex_; }
    int getNextIndex() const { return nextIndex_; }
    int getListHeight() const { return listHeight_; }
    UI_stargift* getLayout() const { return layout_; }
    const VerticalScrollList& getList() const { return list_; }

private:
    UI_stargift* layout_ = nullptr;  // child of the screen
    VerticalScrollList list_;        // in "mc_touch"
    DragGuard drag_;
    int32_t listHeight_ = 0;
    int32_t claimedIndex_ = 0;
    int32_t nextIndex_ = 0;
};
