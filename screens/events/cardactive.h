// The card-drawing event "ui_cardactive": every hero draw during the event earns points, and
// the players with the most points win ranking rewards. The screen shows the time left, the
// player's score, the ranking (the server's order read from the top; the table keeps its
// bottom-up fill, row 0 at the bottom), the featured reward hero, the top rewards, the free
// draw with its own waiting time (command 10170) and the paid draw (confirm box mode 26, then
// the summon request (3, 1, 7)). The server's replies reach it through the handler's hooks
// (setActivityData for 10168, updateTipsContent for 10169, setFreeStartTime for 10170). A
// widget-library timer of 60 ticks runs both count-downs once a second while the screen
// exists. Kept between showings; "btn_back" only hides it. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "proto/message.pb.h"
#include "screens/common/tablelistcomponent.h"
#include "screens/events/timedevent.h"

class UI_cardactive;
class UI_cardactive_cell;

class CardActive : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_cardactive";
    static constexpr int kTimerTicks = 60;
    static constexpr float kCellWidth = 573;
    static constexpr float kCellHeight = 41;
    static constexpr int32_t kInitialEventSeconds = 100000;
    static constexpr int32_t kInitialFreeSeconds = 10000;
    static constexpr int kMyScore = 316;
    static constexpr int kRank = 317;
    static constexpr int kScore = 318;
    static constexpr int kFreeDrawReady = 319;
    static constexpr int kEventOver = 208;
    static constexpr int kLowLevel = 23;
    static constexpr int kNotEnoughGold = 1;
    static constexpr int kPaidDrawQuestion = 237;
    static constexpr int kPaidDrawMode = 26;
    static constexpr uint32_t kPaidDrawPrice = 300;
    static constexpr uint32_t kLowLevelLimit = 4;
    static constexpr int kRulesRow = 3;
    static constexpr int kRewards = 6;
    static constexpr int kHeroDetailZOrder = 100;
    static constexpr const char* kFreeDrawNotYet = "免费抽卡时间未到！";
    static constexpr const char* kFirstReward = "第1名: %s";
    static constexpr const char* kSecondReward = "第2-5名: %s";

    CardActive() = default;
    ~CardActive() override;
    const char* getClassName() const override { return "CardActive"; }

    // The timer (unless it runs already), the layout, the ranking table; then asks for the
    // tips (command 10169).
    void onCreationComplete() override;
    void onShow() override {}
    void onHide() override {}
    void update() override {}
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;

    // The reply to 10168: the record, the ranking, both count-downs, the score and the hero.
    void setActivityData(const msg::retCardDrawing& data);
    // The reply to 10169: the rules text in "ui_tips" and the first two rewards.
    void updateTipsContent(const msg::retClickQuestionMark& data);
    // After a free draw: the server time of the next one.
    void setFreeStartTime(int32_t time);
    // The one-second tick of both count-downs.
    void onCountDownTimer(uint64_t timerId);
    void onClickPickByDiamond();
    void onConfirmPick();
    void setCellData(UI_cardactive_cell* cell, unsigned int row);

    // The reward `index` (0 to 5) of the reply: the first item of ranking gift `index`, else
    // the reply's own item `index` - 4; name "" and count 0 when there is none.
    static std::string getRewardName(int index, const msg::retClickQuestionMark& data);
    static uint32_t getRewardNum(int index, const msg::retClickQuestionMark& data);
    // The rules text filled with the six names and counts when its conversions are exactly
    // those values' (a text, a number, six times); otherwise the text as it stands.
    static std::string rulesText(const std::string& text, const msg::retClickQuestionMark& data);

    int32_t getEventSecondsLeft() const { return eventSeconds_; }
    int32_t getFreeSecondsLeft() const { return freeSeconds_; }
    uint64_t getTimerId() const { return timerId_; }
    const msg::retCardDrawing& getEventData() const { return data_; }
    UI_cardactive* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTable() const { return table_; }

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    void setFreeDrawEnabled(bool enabled);
    int64_t now() const;

    UI_cardactive* layout_ = nullptr;          // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;  // in "mc_touch"
    msg::retCardDrawing data_;
    uint64_t timerId_ = 0;
    int32_t eventSeconds_ = kInitialEventSeconds;
    int32_t freeSeconds_ = kInitialFreeSeconds;
    // Once a reply has come: the event's end and the next free draw (server seconds), which
    // bound the count-downs, so a tick skipped in the background never leaves them behind.
    bool haveEvent_ = false;
    bool haveFree_ = false;
    timedevent::Window window_;
    int64_t freeAt_ = 0;
};
