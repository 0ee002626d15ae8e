// The VIP screen "ui_vip": the player's VIP level and the recharge still needed for the next
// one, and one page per VIP level (1 to the highest) with that level's privilege lines in a
// table, its one-time level reward (up to four icons) and a claim button with its highlight.
// The screen opens on the lowest level whose reward is unclaimed, or on the level the
// opener's block names; the left and right buttons page within 1 and the highest level. A
// claim sends the page's level (command 10129) and changes nothing here: the server's replies
// refresh the charge record and the screen. Kept between showings. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screens/common/tablelistcomponent.h"

class UI_vip;
class ClickPickUp;

namespace nak2000 {
class NAK_TableView;
class NAK_UIContainer;
}  // namespace nak2000

class VipComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_vip";
    static constexpr const char* kHighlightFile = "ccb/dianjilingqu2.ccbi";
    static constexpr const char* kPageTag = "currentPage";
    static constexpr int kRewardSlots = 4;
    static constexpr int kRewardImageSize = 2;
    static constexpr float kRowWidth = 606;
    static constexpr float kFirstRowHeight = 60;
    static constexpr float kRowHeight = 40;
    static constexpr float kRowX = 100;
    static constexpr int kHighlightZOrder = 100;
    static constexpr int kTipsZOrder = 499;
    static constexpr int kTitleBefore = 495;
    static constexpr int kTitleAfter = 496;
    static constexpr int kVipHighest = 497;
    static constexpr int kVipNeeded = 498;  // the amount still needed and the next level

    VipComponent() = default;
    ~VipComponent() override;
    const char* getClassName() const override { return "VipComponent"; }

    // The layout and the privilege table in "mc_touch".
    void onCreationComplete() override;
    // The opening level: the block's int, 0 without a block.
    void onShow() override;
    void onHide() override {}
    // setValueData, the page, the progress block.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    virtual void onUpdate() {}
    void onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) override {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;

    // The player's VIP level now and the page to open on.
    void setValueData();
    // The claimed flags brought up to the charge record, then the opening page: the opener's
    // level when it gave one, else the lowest level whose reward is unclaimed (the top page
    // when only the level above the table is left, page 1 when every flag is set).
    int calculateCurrentPageValue();
    // The page kept within 1 and the highest level, then its description and reward.
    void setPageData(int page);
    // The claim button and its highlight (shown when the level's reward is unclaimed and the
    // player has the level), and the level's privilege lines in the table.
    void setCurrentPageDespritionData(int level);
    // The page's title and its reward icons.
    void setCurrentPageRewardData(int level);
    // The level's reward entries into the containers, each container remembering the kind,
    // the id and the tag; nothing when there are more entries than containers.
    void setRewardData(int level, const std::vector<nak2000::NAK_UIContainer*>& containers,
                       const std::string& tag);
    // The recharge still needed for the level `next`, the levels and the bar.
    void setNextVipLevelData(int next);
    void showPickUpEffect(bool shown);
    void onClickGetRewardBtn();
    void setIconTips(nak2000::NAK_UISprite* container);

    int getPage() const { return page_; }
    int getListedLevel() const { return listedLevel_; }
    int getCurrentVipLevel() const { return currentVip_; }
    const std::vector<uint8_t>& getClaimedFlags() const { return claimed_; }
    UI_vip* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTable() const { return table_; }
    ClickPickUp* getHighlight() const { return highlight_; }

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    // The privilege lines of the listed level.
    std::vector<std::string> privilegeLines() const;
    bool isClaimed(int level) const;
    std::vector<nak2000::NAK_UIContainer*> rewardContainers() const;

    UI_vip* layout_ = nullptr;                 // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;  // in "mc_touch"
    ClickPickUp* highlight_ = nullptr;         // in "mc_vipreward", made on first use
    int32_t listedLevel_ = 0;
    int32_t page_ = 1;
    int32_t currentVip_ = 1;
    int32_t openingLevel_ = 0;
    std::vector<uint8_t> claimed_;  // one byte per `vip` row, made at the first update
};
