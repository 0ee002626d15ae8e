/*
 * Lists the sign-in rewards by day and sends the claims. onShow() only asks; updateSignStateData()
 * builds the rows from the reply, stores which days can be claimed and starts the timer when a day
 * is locked. The flags in claimable_ outlive the drawing: isHaveReward() reads them whenever the
 * player bar's marker is set, after a reply and again on hiding. The list is created in
 * onCreationComplete(), which therefore has to come before any reply.
 */
#include "screens/gifts/newuserrewardcomponent.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_newuser_rewards.h"
#include "layouts/UI_newuser_rewards_cell.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/gametime.h"
#include "proto/message.pb.h"
#include "screens/common/countdowntext.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "screens/gifts/giftholder.h"
#include "screens/main/playerinfocomponent.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kEndlessRepeats = 0;

void setClaimButton(UI_newuser_rewards_cell* row, bool on) {
    if (!row->getMc_show() || !row->getMc_show()->getBtn_show()) return;
    nak2000::NAK_Button* button = row->getMc_show()->getBtn_show();
    button->setEnabled(on);
    button->setTouchable(on);
}

}  // namespace

NewUserRewardComponent::~NewUserRewardComponent() {
    // The timer holds this object as its handler, so it must be gone before the object is;
    // otherwise the next tick would call into a destroyed component.
    if (timerId_ != 0) nak2000::NAK_Timer::removeTimerByID(timerId_);
    UI_newuser_rewards::disposeUIAssets();
    UI_newuser_rewards_cell::disposeUIAssets();
}

void NewUserRewardComponent::onCreationComplete() {
    layout_ = UI_newuser_rewards::create();
    if (!layout_) return;
    addChild(layout_);
    list_.create(layout_->getMc_touch());
}

void NewUserRewardComponent::onShow() {
    MsgSender::getInstance()->sendGetNewRoleRewardInfo();
}

void NewUserRewardComponent::onHide() {
    // Done before the removal, which may end this component's life.
    setMainInfoFlag();
    UIManager::sharedDirector()->remove(kScreenName);
}

void NewUserRewardComponent::updateSignStateData(int32_t,
                                                 const msg::new_sign_award_data_list& list) {
    list_.clear();
    const int count = list.itemlist_size();
    // Capped at 255 to fit the uint8_t; the loop below still runs over the full count.
    // isHaveReward() uses this number as its upper day.
    days_ = uint8_t(std::min(count, 255));
    float rowHeight = 0;
    // This row is made only to measure its height and is never added to the list.
    if (UI_newuser_rewards_cell* probe = UI_newuser_rewards_cell::create())
        rowHeight = probe->getContentSize().height;
    const float step = rowHeight + kRowGap;
    // One gap more than there are rows, so both ends keep a margin. With rows 100 high and three
    // days, step is 120 and the height 380; the rows then get y 260, 140 and 20, the first day
    // having the largest y.
    listHeight_ = kRowGap + step * float(count);

    ScrollMessageManager* texts = ScrollMessageManager::sharedDirector();
    bool anyLocked = false;
    for (int i = 0; i < count; ++i) {
        const msg::new_award_data& entry = list.itemlist(i);
        UI_newuser_rewards_cell* row = UI_newuser_rewards_cell::create();
        // The height was already computed for all days, so stopping here leaves the space of the
        // remaining rows empty.
        if (!row) break;
        list_.addRow(row);
        row->setPosition(kRowX, listHeight_ - float(i + 1) * step);
        if (row->getTxt_number_available())
            row->getTxt_number_available()->setString(
                texts->getReminderStringByIndex(kDayText, {entry.day()}));
        // The day becomes the row's key, which a touch on the claim button reads back to know what
        // to claim.
        row->setUIIntData(int32_t(entry.day()));
        // The call has to run for every row because it also draws it; putting it behind anyLocked
        // in one condition would skip rows after the first locked one.
        if (setRewardItemInfo(entry, row)) anyLocked = true;
    }
    if (anyLocked) {
        // A further reply may arrive while the timer runs; the test keeps one timer instead of
        // starting another.
        if (!nak2000::NAK_Timer::checkTimer(timerId_)) {
            nak2000::NAK_Timer* timer =
                nak2000::NAK_Timer::createTimer(kTimerInterval, kEndlessRepeats);
            if (timer) {
                timer->setOnTimerHandle(this, static_cast<nak2000::SEL_TimerHandler>(
                                                  &NewUserRewardComponent::onCountDownTimer));
                timerId_ = timer->getTimerID();
                timer->start();
            }
        }
    } else if (layout_ && layout_->getText_rewards()) {
        layout_->getText_rewards()->setString(texts->getReminderStringByIndex(kAllClaimed));
    }
    list_.setContentHeight(listHeight_);
    // Comes after the loop, since the marker is worked out from the flags the rows have just set.
    setMainInfoFlag();
}

bool NewUserRewardComponent::setRewardItemInfo(const msg::new_award_data& entry,
                                               UI_newuser_rewards_cell* row) {
    if (!row) return false;
    nak2000::NAK_UIContainer* holders = row->getMc_item_3();
    // Hidden first, so that holders without a reward stay hidden: two rewards show mc_item1 and
    // mc_item2 only.
    for (int k = 1; k <= kRewardHolders; ++k)
        if (holders)
            setShown(holders->getChildContainerByName("mc_item" + std::to_string(k)), false);

    bool locked = false;
    switch (entry.state()) {
        case kLocked:
            setShown(row->getMc_done(), false);
            setShown(row->getMc_done1(), false);
            setClaimButton(row, false);
            setRewardFlag(entry.day(), false);
            locked = true;
            break;
        case kClaimable:
            setShown(row->getMc_done(), true);
            setShown(row->getMc_done1(), false);
            setClaimButton(row, true);
            setRewardFlag(entry.day(), true);
            break;
        case kClaimed:
            setShown(row->getMc_done1(), true);
            setShown(row->getMc_done(), false);
            setClaimButton(row, false);
            setRewardFlag(entry.day(), false);
            break;
        // An unknown state leaves the marks, the button and the day's flag as they were, and does
        // not count as locked.
        default:
            break;
    }
    // The state is handled before this test, so a row without holders still updates its flag and
    // reports whether it is locked.
    if (!holders) return locked;
    // Rewards beyond the fourth are not drawn, as there is no holder for them.
    const int shown = std::min(entry.reward_size(), kRewardHolders);
    for (int k = 0; k < shown; ++k) {
        const msg::comm_item_data& reward = entry.reward(k);
        nak2000::NAK_UIContainer* holder =
            holders->getChildContainerByName("mc_item" + std::to_string(k + 1));
        if (!holder) continue;
        const giftholder::Look look =
            giftholder::lookOf(int(reward.itemtype()), reward.itemid(), giftholder::Size::Small);
        giftholder::remember(holder, look, look.rowKind);
        giftholder::draw(holder, look, int(reward.itemnum()), giftholder::Size::Small, "txt_num");
        holder->setVisible(true);
    }
    return locked;
}

// Works in the local time zone of the process. At 23:58:50 the result is 69, and at 23:59:59 it is
// 0, as it is when a time conversion fails.
uint64_t NewUserRewardComponent::secondsToDayEnd(uint32_t now) {
    const std::time_t stamp = std::time_t(now);
    std::tm local{};
    if (!localtime_r(&stamp, &local)) return 0;
    local.tm_hour = 23;
    local.tm_min = 59;
    local.tm_sec = 59;
    // Lets mktime decide whether summer time holds at the day's end, which can differ from `now`
    // on a day when the clocks change.
    local.tm_isdst = -1;
    const std::time_t end = std::mktime(&local);
    if (end == std::time_t(-1)) return 0;
    return countdown::secondsLeft(int64_t(end), int64_t(now));
}

void NewUserRewardComponent::onCountDownTimer(uint64_t) {
    const uint64_t left = secondsToDayEnd(GameTime::getInstance()->getTimestamp());
    // With nothing left the previous text stays. The handler changes only this text; it neither
    // asks for new day states nor touches the rows.
    if (left == 0 || !layout_ || !layout_->getText_rewards()) return;
    layout_->getText_rewards()->setString(
        ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
            kCountDown, {GameTime::getTimeCountDownString(left)}));
}

bool NewUserRewardComponent::isHaveReward() const {
    // Days are taken to be numbered from 1 up to the count of the reply. A list of 31 days is
    // searched to 29, the last index of the array.
    const int last = std::min<int>(days_, kLastFlaggedDay);
    for (int day = 1; day <= last; ++day)
        if (claimable_[size_t(day)]) return true;
    return false;
}

void NewUserRewardComponent::setRewardFlag(uint32_t day, bool flag) {
    // The day comes from the server and is used as an index: the array has the entries 0 to 29, so
    // day 30 would write past its end.
    if (day < 1 || day > uint32_t(kLastFlaggedDay)) return;
    claimable_[day] = flag;
}

void NewUserRewardComponent::setMainInfoFlag() {
    if (isHaveReward()) {
        showMainInfoFlag();
    } else {
        clearMainInfoFlag();
    }
}

void NewUserRewardComponent::showMainInfoFlag() {
    if (PlayerInfoComponent* bar = PlayerInfoComponent::find()) bar->updateOthersNum1(1);
}

void NewUserRewardComponent::clearMainInfoFlag() {
    if (PlayerInfoComponent* bar = PlayerInfoComponent::find()) bar->updateOthersNum1(0);
}

void NewUserRewardComponent::NotifyGainResult(uint8_t ok, uint32_t day) {
    if (ok) {
        // Cleared before hiding because onHide() sets the player bar's marker from the flags; the
        // other order would count the claimed day once more.
        setRewardFlag(day, false);
        UIManager::sharedDirector()->hide(kScreenName);
    } else {
        ScrollMessageManager::sharedDirector()->showReminder(kClaimFailed);
    }
}

void NewUserRewardComponent::setIconTips(nak2000::NAK_UISprite* holder) {
    giftholder::showTips(holder);
}

void NewUserRewardComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                                   engine::Event*) {
    // Notes the start of the touch, so that its end can tell a tap from a scroll of the list.
    // Without it, letting go after a scroll could claim a reward.
    drag_.touchBegan(list_.getScrollView());
}

void NewUserRewardComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                 engine::Event*) {
    if (!widget || drag_.isDrag(list_.getScrollView())) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_item1" || name == "mc_item2" || name == "mc_item3" || name == "mc_item4") {
        setIconTips(widget);
    } else if (name == "btn_show") {
        // The button's container is "mc_show"; the row holds the day.
        if (const std::optional<int32_t> day = rowkey::intKey(rowkey::rowOf(widget)))
            MsgSender::getInstance()->sendGainNewRoleReward(uint32_t(*day));
        else
            engine::log("[NewUserRewardComponent] a claim button outside a row; nothing sent");
    } else if (name == "itemtips") {
        if (auto* node = dynamic_cast<engine::Node*>(widget)) node->setVisible(false);
    } else if (name == "mc_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    }
}
