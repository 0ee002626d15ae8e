/*
 * Shows the worship event: its dates, the days worshipped so far, the reward steps and the button
 * for today's worship. `update` copies OthersManager's record into the members, then `setData` and
 * `setTimeInfo` draw from them. The icon slots are reached by index through `slot`, both when they
 * are filled and when a tap asks for their tips. The button's look and its tap handler both depend
 * on `daymobai_`, where any value but 0 means today's worship is done.
 */
#include "screens/events/godactivecomponent.h"

#include "handler/msgsender.h"
#include "layouts/UI_active_god.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "net/gametime.h"
#include "screens/events/eventtexts.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace {

std::string dateOf(uint64_t seconds) {
    stGameDateTime date;
    timeGetTimeData(date, seconds);
    // `month` counts from zero, so 5 is printed as 6; the day is printed as it stands.
    return eventtexts::reminder(GodActiveComponent::kDateRange,
                                {date.month + 1, date.day, date.hour, date.minute});
}

}  // namespace

GodActiveComponent::~GodActiveComponent() {
    UI_active_god::disposeUIAssets();
}

void GodActiveComponent::onCreationComplete() {
    layout_ = UI_active_god::create();
    if (layout_) addChild(layout_);
}

nak2000::NAK_UIContainer* GodActiveComponent::slot(int index) const {
    if (!layout_) return nullptr;
    if (index == 0) return layout_->getMc_item0();
    if (index == 1) return layout_->getMc_item1();
    // Other indexes give null, which `fillReward` and `showRewardTips` both accept.
    return nullptr;
}

void GodActiveComponent::update() {
    const NiubilityRecord& record = OthersManager::getInstance()->getNiubilityData();
    starttime_ = record.starttime;
    timelast_ = record.timelast;
    name_ = record.name;
    totaldays_ = record.totaldays;
    daymobai_ = record.daymobai;
    steps_ = record.stepinfo;
    setData();
    // Called apart from `setData` so that the dates are drawn even when the record has no steps.
    setTimeInfo();
}

std::string GodActiveComponent::dateRange(uint32_t start, uint32_t duration) {
    // The end in 64 bits: a start near the top of the 32-bit range never wraps to 1970.
    return eventtexts::fit(dateOf(start) + "~" + dateOf(uint64_t(start) + duration));
}

void GodActiveComponent::setTimeInfo() {
    if (layout_ && layout_->getTxt_timer())
        layout_->getTxt_timer()->setString(dateRange(starttime_, timelast_));
}

void GodActiveComponent::setData() {
    // The check for steps also protects `steps_.back()` below, which must not be called on an
    // empty vector.
    if (!layout_ || steps_.empty()) return;
    for (size_t i = 0; i < steps_.size() && i < size_t(kSlots); ++i) setIcondata(steps_[i], int(i));
    if (layout_->getTxt_name()) layout_->getTxt_name()->setString(eventtexts::fit(name_));
    if (layout_->getMc_moneybar1() && layout_->getMc_moneybar1()->getTxt_day())
        layout_->getMc_moneybar1()->getTxt_day()->setString(
            eventtexts::reminder(kDaysWorshipped, {totaldays_}));
    const bool done = daymobai_ != 0;
    if (UI_active_god_mc_get* get = layout_->getMc_get()) {
        // Both the button and the container around it are switched, and both come back when a new
        // record has `daymobai_` at 0.
        if (get->getBtn_whole()) get->getBtn_whole()->setEnabled(!done);
        get->setTouchable(!done);
    }
    // Days over the last step's day count, not capped; a last step of 0 days leaves the bar.
    const uint32_t lastDays = steps_.back().daynum();
    if (lastDays != 0 && layout_->getMc_moneybar1() && layout_->getMc_moneybar1()->getMc_bar1())
        if (auto* bar = layout_->getMc_moneybar1()->getMc_bar1()->getMc_scorebar1())
            bar->setScaleY(float(totaldays_) / float(lastDays));
    if (layout_->getMc_img_txt_now()) layout_->getMc_img_txt_now()->setVisible(done);
}

void GodActiveComponent::setIcondata(const massive::mobai_reward_step& step, int index) {
    if (!layout_) return;
    // Only the first reward of a step is shown. A step without one still gets its day label below.
    if (step.reward_size() > 0) {
        const msg::comm_item_data& reward = step.reward(0);
        eventtexts::fillReward(slot(index), int(reward.itemtype()), reward.itemid(),
                               int(reward.itemnum()), kIconSize);
    }
    // The day labels are numbered from 1 and the slots from 0: slot 0 pairs with `txt_day_1`, and
    // every other index with `txt_day_2`.
    nak2000::NAK_ImageLabel* day = index == 0 ? layout_->getTxt_day_1() : layout_->getTxt_day_2();
    if (day)
        day->setString(
            eventtexts::fit(std::to_string(step.daynum()) + eventtexts::reminder(kDaysSuffix)));
}

void GodActiveComponent::setIconTips(int index) {
    eventtexts::showRewardTips(slot(index));
}

void GodActiveComponent::clickMobai() {
    massive::ReqMobaiNiubility request;
    // This field is what makes the message a worship; the list screen sends the same message
    // without it when it opens this screen.
    request.set_mobai(1);
    MsgSender::sendMessage(request);
    // Shown right after sending, without waiting for an answer. The day count and the button
    // change when `update` copies a later record.
    ScrollMessageManager::sharedDirector()->showReminder(kWorshipped);
}

void GodActiveComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                             engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        // This screen is removed on closing, whereas the list and the spending screen are hidden
        // by their buttons.
        UIManager::sharedDirector()->remove(kScreenName);
    } else if (name == "btn_whole") {
        if (daymobai_ == 0) clickMobai();
    } else if (name == "mc_item0") {
        setIconTips(0);
    } else if (name == "mc_item1") {
        setIconTips(1);
    }
}
