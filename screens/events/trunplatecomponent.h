// The lucky dial "ui_trun_plate", a timed recharge event: the player's recharge of the day
// unlocks three prize steps (bronze, silver, gold), each a dial of eight cells whose winning
// cell the server chose in advance (`result`). Redeeming a step asks the confirm box (mode 35,
// whose OK posts "onStartRollTurnplate"); the prize roll then runs round the dial and stops on
// that cell, and the client tells the server the roll is over. The screen also offers the
// daily reward for having recharged today, counts down to the event's end and leads to the
// recharge screen. Everything comes from OthersManager's lucky-dial record, asked for on every
// showing and redrawn by the reply's handler (updateTrunplateData). Game thread only.
#pragma once

#include <array>
#include <cstdint>

#include "proto/massive.pb.h"
#include "screens/events/prizeroll.h"
#include "ui/uicompoment.h"

class UI_turnplate;

namespace nak2000 {
class NAK_UIContainer;
}

class TrunplateComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_trun_plate";
    static constexpr const char* kStartRollNotice = "onStartRollTurnplate";
    static constexpr int kConfirmMode = 35;
    static constexpr int kDates = 580;         // month, day of the start; month, day of the end
    static constexpr int kTimeLeft = 581;      // the count-down text
    static constexpr int kNeedRecharge = 582;  // the step's recharge
    static constexpr int kDrawn = 583;
    static constexpr int kIconSize = 2;
    static constexpr int kBaseMoves = 24;
    static constexpr int kExtraMoves = 10;
    static constexpr int kCountDownFrames = 60;
    static constexpr int kSteps = 3;

    // Observes "onStartRollTurnplate".
    TrunplateComponent();
    // The observer and both timers removed, the layout's assets disposed.
    ~TrunplateComponent() override;
    const char* getClassName() const override { return "TrunplateComponent"; }

    // The layout, the eight cells and touch areas; the highlight hidden.
    void onCreationComplete() override;
    // Asks for the dial's record (massive::ReqChargeLuckyDialInfo).
    void onShow() override;
    void onHide() override {}
    // Step 1.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) override {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // Everything redrawn from the record: dates, daily reward, the current step, the
    // count-down restarted.
    void updateTrunplateData();
    void showStepData(int step);
    void showSelected(int cell);
    void showCurRoll(int cell);
    void startRoll();
    // The roll timer's handler.
    void doRolling(uint64_t timerId);
    void showCurStepItemInfo(int cell);
    // The count-down timer's handler.
    void onCountDownTimer(uint64_t timerId);

    int getCurrentStep() const { return currentStep_; }
    bool isRolling() const { return roll_.running(); }
    uint64_t getCountDownTimer() const { return countDownTimer_; }
    const prizeroll::PrizeRoll& getRoll() const { return roll_; }
    UI_turnplate* getLayout() const { return layout_; }

private:
    void onStartRollNotice(engine::Ref*);
    const massive::lucky_dial_info* entryOfStep(int step) const;
    void removeCountDown();
    static void showTips(uint32_t type, uint32_t id);

    UI_turnplate* layout_ = nullptr;  // child of the screen
    std::array<nak2000::NAK_UIContainer*, prizeroll::kCells> cells_{};
    std::array<engine::Node*, prizeroll::kCells> touchAreas_{};
    int currentStep_ = 0;
    uint64_t countDownTimer_ = 0;
    prizeroll::PrizeRoll roll_;
};
