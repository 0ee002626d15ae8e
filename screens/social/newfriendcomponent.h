// The friends screen "ui_new_friend": tab 1 the friends with their online state, the strength
// given to each and collected from each within the day's limits (30 of each, 2 strength a
// gift), and collect-all; tab 2 the friend requests or, after a search by name, the player
// found; tab 3 the invitation code and its rewards (its tab button is hidden, so the tab is
// never reached by a touch). A touched name opens the action popup for that player. The
// friend-list reply shows it while NewFriendManager's open-on-load flag is set (the social
// hub sets it); the friend replies refresh it. Kept while hidden; closing removes it and
// clears the flag. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screens/common/dragguard.h"
#include "screens/common/tablelistcomponent.h"

class UI_friend;
class UI_friend_cell;
class UI_friend_activecell;
namespace msg {
class relation_data_cell;
}

class NewFriendComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_new_friend";
    static constexpr const char* kActions = "ui_mail_secondcommond";
    static constexpr int kActionsZOrder = 29;
    static constexpr float kRowX = 20;
    static constexpr uint32_t kOnlineNow = 0xFFFFFFFF;
    enum Tab { kFriends = 1, kRequests = 2, kInvitation = 3 };
    // Reminders: the limits and the strength.
    static constexpr int kGivenEnough = 149;
    static constexpr int kCollectedEnough = 150;
    static constexpr int kStrengthFull = 151;
    static constexpr int kNobodyFound = 44;

    NewFriendComponent() = default;
    ~NewFriendComponent() override;
    const char* getClassName() const override { return "NewFriendComponent"; }

    void onCreationComplete() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;

    // The search reply (ReplyScreenHooks::showSearchResult, while the screen is shown).
    void showSearchResult();

    // "online now" (598), or 599 followed by how long ago, as the mail's ages read.
    static std::string getOnlineStr(uint32_t onlineTime, uint32_t now);

    void updateSelectState();
    void setUIData();
    void setCellData(UI_friend_cell* cell, unsigned int idx);
    void setInviteData();
    void createActiveCell();
    void setDataForCell();

    void onClickGiveBtn(uint32_t friendId);
    void onClickGetBtn(uint32_t friendId);
    void onClickGetAllBtn(int amount);
    void onClickFriendBtn(nak2000::NAK_UISprite* button);
    void onClickSearchBtn();
    void onClickActivateBtn();
    void getTuijianReward(UI_friend_activecell* cell);

    int getTab() const { return tab_; }
    int getPreviousTab() const { return previousTab_; }
    bool isSearchShown() const { return searchShown_; }
    UI_friend* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTableView() const { return table_; }
    const std::vector<UI_friend_activecell*>& getRewardCells() const { return rewardCells_; }

    static NewFriendComponent* find();

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    void switchTab(int tab);
    const std::vector<msg::relation_data_cell>& shownList() const;
    // The strength tests of a collection of `amount`; true when it may be sent.
    bool mayCollect(int amount) const;

    const float rowWidth_ = 571;
    const float rowHeight_ = 117;
    const int dailyLimit_ = 30;
    const int strengthPerGift_ = 2;
    UI_friend* layout_ = nullptr;              // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;  // in "mc_touch"
    DragGuard drag_;
    int tab_ = kFriends;
    int previousTab_ = kFriends;
    bool searchShown_ = false;
    std::vector<UI_friend_activecell*> rewardCells_;  // children of "mc_active"
};
