/*
 * Draws a three-step prize dial from the manager's record and plays the roll that ends on the cell
 * the record already names. Showing the screen only sends a request; updateTrunplateData redraws
 * everything once the record is there and restarts the count-down. A roll begins with the start
 * notice, moves the highlight on each timer tick through doRolling, and reports to the server when
 * it finishes. currentStep_ ties these paths together: drawing sets it, and the roll, the item
 * tips and the final request read it.
 */
#include "screens/events/trunplatecomponent.h"

#include <algorithm>
#include <string>

#include "engine/scene/notificationcenter.h"
#include "handler/msgsender.h"
#include "layouts/UI_turnplate.h"
#include "manager/features/othersmanager.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "net/gametime.h"
#include "screens/common/confirmask.h"
#include "screens/common/countdowntext.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kTipsScreen = "ui_itemtips";
constexpr const char* kChargeScreen = "ui_charge";
constexpr int kTipsZOrder = 499;

// Asked of the manager at each use, so timer ticks and touches work on the record it holds at that
// moment.
const massive::RetChargeLuckyDialInfo& record() {
    return OthersManager::getInstance()->getLuckyDialInfo();
}

}  // namespace

TrunplateComponent::TrunplateComponent() {
    // Observing starts before the layout exists, which is why startRoll checks layout_ first.
    engine::NotificationCenter::getInstance()->addObserver(
        this, static_cast<engine::SelCallFuncO>(&TrunplateComponent::onStartRollNotice),
        kStartRollNotice);
}

TrunplateComponent::~TrunplateComponent() {
    // The notice and both timers call methods of this object, so all three must be cut off before
    // it goes away.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    roll_.stop();
    removeCountDown();
    UI_turnplate::disposeUIAssets();
}

void TrunplateComponent::onCreationComplete() {
    layout_ = UI_turnplate::create();
    if (!layout_) return;
    addChild(layout_);
    // Both arrays share one index: entry 0 is the first cell and its touch area. The server's
    // winning cell counts from 1, so it is lowered by one before use here.
    if (UI_turnplate_mc_item_group* group = layout_->getMc_item_group()) {
        cells_ = {group->getMc_item1(), group->getMc_item2(), group->getMc_item3(),
                  group->getMc_item4(), group->getMc_item5(), group->getMc_item6(),
                  group->getMc_item7(), group->getMc_item8()};
        touchAreas_ = {group->getMc_touch1(), group->getMc_touch2(), group->getMc_touch3(),
                       group->getMc_touch4(), group->getMc_touch5(), group->getMc_touch6(),
                       group->getMc_touch7(), group->getMc_touch8()};
    }
    setShown(layout_->getMc_img_color(), false);
}

void TrunplateComponent::onShow() {
    MsgSender::sendMessage(massive::ReqChargeLuckyDialInfo());
}

// Goes back to the first step, whereas updateTrunplateData keeps the step the player is looking
// at.
void TrunplateComponent::update() {
    showStepData(1);
}

void TrunplateComponent::onStartRollNotice(engine::Ref*) {
    startRoll();
}

// Finds the entry by its step field, not its position; the first match wins, and null means that
// the record has no such step.
const massive::lucky_dial_info* TrunplateComponent::entryOfStep(int step) const {
    for (const massive::lucky_dial_info& entry : record().rewards())
        if (int64_t(entry.step()) == step) return &entry;
    return nullptr;
}

void TrunplateComponent::updateTrunplateData() {
    if (!layout_) return;
    const massive::RetChargeLuckyDialInfo& dial = record();
    ScrollMessageManager* reminders = ScrollMessageManager::sharedDirector();

    stGameDateTime start;
    stGameDateTime end;
    timeGetTimeData(start, dial.starttime());
    timeGetTimeData(end, dial.endtime());
    // The month field counts from 0, so a start with month 0 and day 5 is shown as 1 and 5.
    setText(layout_->getTxt_time(),
            reminders->getReminderStringByIndex(
                kDates, {int(start.month + 1), int(start.day), int(end.month + 1), int(end.day)}));

    // Needs a recharge today and a reward not yet taken: dayconsume 30 with getdayreward 0 turns
    // the button on, and getdayreward 1 turns it off.
    const bool dailyReward = dial.dayconsume() != 0 && dial.getdayreward() == 0;
    if (UI_turnplate_mc_get* get = layout_->getMc_get()) {
        if (get->getBtn_whole()) get->getBtn_whole()->setEnabled(dailyReward);
        get->setTouchable(dailyReward);
    }

    // Parsed from the same string and with the same separator as in the touch handler, so the icon
    // and its tips agree.
    const prizeroll::Prize daily = prizeroll::readPrize(dial.dayitems(), '_');
    UIDataManager::getInstance()->fillLoadContainer(layout_->getMc_item_0(), daily.type,
                                                    uint32_t(daily.id), daily.count, kIconSize);

    // Before any step was drawn currentStep_ is 0 and becomes 1; a player viewing step 3 stays on
    // it through the redraw.
    showStepData(currentStep_ < 2 ? 1 : currentStep_);

    // This method runs again for each new record. Without the removal the old timer's ID would be
    // overwritten, and that timer would go on ticking beside the new one.
    removeCountDown();
    nak2000::NAK_Timer* timer = nak2000::NAK_Timer::createTimer(kCountDownFrames, 0);
    timer->setOnTimerHandle(
        this, static_cast<nak2000::SEL_TimerHandler>(&TrunplateComponent::onCountDownTimer));
    timer->start();
    countDownTimer_ = timer->getTimerID();
}

void TrunplateComponent::onCountDownTimer(uint64_t) {
    const int64_t now = GameTime::getInstance()->getTimestamp();
    const int64_t end = record().endtime();
    // The end second itself counts as over. The timer then removes itself, and the text keeps what
    // it last showed.
    if (now >= end) {
        removeCountDown();
        return;
    }
    if (layout_)
        setText(layout_->getTxt_timer(),
                ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
                    kTimeLeft, {countdown::text(end, now)}));
}

void TrunplateComponent::removeCountDown() {
    // An ID of 0 means that no timer is held, so calling this again, as the destructor may after
    // the event's end, does nothing.
    if (countDownTimer_ != 0) nak2000::NAK_Timer::removeTimerByID(countDownTimer_);
    countDownTimer_ = 0;
}

void TrunplateComponent::showStepData(int step) {
    if (!layout_) return;
    // Hidden first so that the previous step's winning cell does not stay marked; a step already
    // drawn places the highlight again below.
    setShown(layout_->getMc_img_color(), false);
    const massive::RetChargeLuckyDialInfo& dial = record();
    if (const massive::lucky_dial_info* entry = entryOfStep(step)) {
        // Capped at the number of cells, so a longer prize list cannot run past the end of cells_.
        const int cells = std::min(entry->info_size(), prizeroll::kCells);
        for (int n = 0; n < cells; ++n) {
            const msg::comm_item_data& item = entry->info(n).item();
            UIDataManager::getInstance()->fillLoadContainer(cells_[size_t(n)], int(item.itemtype()),
                                                            item.itemid(), int(item.itemnum()),
                                                            kIconSize);
        }
        // With a consume of 100, a dayconsume of 120 opens the step and 80 does not; a non-zero
        // flag closes it whatever the recharge.
        const bool open = dial.dayconsume() >= entry->consume() && entry->getflag() == 0;
        if (UI_turnplate_button_exchange* exchange = layout_->getButton_exchange()) {
            if (exchange->getBtn_buy()) exchange->getBtn_buy()->setEnabled(open);
            exchange->setTouchable(open);
        }
        ScrollMessageManager* reminders = ScrollMessageManager::sharedDirector();
        if (entry->getflag() != 0) {
            // The check comes before the subtraction: result 3 marks index 2, while 0 or a number
            // above the cell count marks nothing.
            if (entry->result() >= 1 && entry->result() <= uint32_t(prizeroll::kCells))
                showSelected(int(entry->result()) - 1);
            setText(layout_->getTxt_money(), reminders->getReminderStringByIndex(kDrawn));
        } else {
            setText(layout_->getTxt_money(),
                    reminders->getReminderStringByIndex(kNeedRecharge, {entry->consume()}));
        }
    }
    // Set even when the record has no entry for the step, so the arrows and later touches follow
    // the player's choice.
    currentStep_ = step;
    setShown(layout_->getMc_img_arrow1(), step == 1);
    setShown(layout_->getMc_img_arrow2(), step == 2);
    setShown(layout_->getMc_img_arrow3(), step == 3);
}

// Callers may pass any index; one outside the dial is dropped before it reaches the array.
void TrunplateComponent::showSelected(int cell) {
    if (!layout_ || cell < 0 || cell >= prizeroll::kCells) return;
    prizeroll::placeHighlight(layout_->getMc_img_color(), touchAreas_[size_t(cell)]);
}

void TrunplateComponent::showCurRoll(int cell) {
    showSelected(cell);
}

void TrunplateComponent::startRoll() {
    // A second notice during a roll is ignored, so the running roll keeps its target and its
    // finish is reported once.
    if (!layout_ || roll_.running()) return;
    setShown(layout_->getMc_img_color(), true);
    const int total = kBaseMoves + prizeroll::extraMoves(kExtraMoves);
    const massive::RetChargeLuckyDialInfo& dial = record();
    // The step's place in the list, as the server lists them.
    if (currentStep_ <= 0 || currentStep_ > dial.rewards_size()) return;
    // The winner is settled before the first tick; the random extra moves change only the length
    // of the roll.
    roll_.start(int64_t(dial.rewards(currentStep_ - 1).result()), total, this,
                static_cast<nak2000::SEL_TimerHandler>(&TrunplateComponent::doRolling));
}

void TrunplateComponent::doRolling(uint64_t) {
    const prizeroll::PrizeRoll::Step step = roll_.tick();
    // A negative cell means that this tick moves nothing. The highlight is placed before the
    // finish check, so a last tick that also moves is still drawn.
    if (step.cell >= 0) showCurRoll(step.cell);
    if (!step.finished) return;
    massive::ReqEndLuckyChouJiang request;
    request.set_step(uint32_t(currentStep_));
    MsgSender::sendMessage(request);
}

void TrunplateComponent::showTips(uint32_t type, uint32_t id) {
    auto* block = new UIComponentPara;
    block->setIntParam(int(type));
    block->setUInt64Param(id);
    UIManager::sharedDirector()->show(kTipsScreen, kTipsZOrder, block, true);
}

// Reads the step on display, so the same cell gives different tips after a step change. A cell
// without a prize in the record is ignored.
void TrunplateComponent::showCurStepItemInfo(int cell) {
    const massive::lucky_dial_info* entry = entryOfStep(currentStep_);
    if (!entry || cell < 0 || cell >= entry->info_size()) return;
    const msg::comm_item_data& item = entry->info(cell).item();
    showTips(item.itemtype(), item.itemid());
}

void TrunplateComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                             engine::Event*) {
    // All touches are dropped during a roll, closing included. A step change would alter
    // currentStep_, and doRolling would then report a different step from the one being rolled.
    if (!widget || roll_.running()) return;
    const std::string& name = widget->getUIName();
    // Prize cells are matched by pointer, before the widget names are looked at; the null check
    // covers a layout without its item group.
    for (size_t n = 0; n < cells_.size(); ++n) {
        if (cells_[n] && widget == cells_[n]) {
            showCurStepItemInfo(int(n));
            return;
        }
    }
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "mc_item_0") {
        const prizeroll::Prize daily = prizeroll::readPrize(record().dayitems(), '_');
        showTips(uint32_t(daily.type), uint32_t(daily.id));
    } else if (name == "button_exchange") {
        // Only asks the question; the roll waits for the start notice.
        ConfirmAsk(kConfirmMode).show();
    } else if (name == "mc_bronze") {
        // Switching steps redraws from the record already held and sends nothing.
        showStepData(1);
    } else if (name == "mc_silver") {
        showStepData(2);
    } else if (name == "mc_gold") {
        showStepData(3);
    } else if (name == "mc_charge") {
        UIManager::sharedDirector()->show(kChargeScreen, 0, nullptr, true);
    } else if (name == "mc_get") {
        // Nothing changes on the screen here; the button is set again at the next
        // updateTrunplateData.
        MsgSender::sendMessage(massive::ReqDayChargeReward());
    }
}
