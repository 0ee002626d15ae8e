/*
 * Runs the angel event from its own copy of the record in OthersManager: update copies and shows
 * it, and a ticker drives setTime for the count-down and the closing. A summon goes from the
 * button through clickcall, the confirm box and angelAppear to a delayed refreshbackground, which
 * sends the request and opens the popup. `summonAllowed_` is false from the OK until getdata runs,
 * which setTime schedules once the popup has raised `angelScreenFlag`. Price and gold won reach
 * the popup through OthersManager as well.
 */
#include "screens/events/angleactivecomponent.h"

#include <string>

#include "handler/msgsender.h"
#include "layouts/UI_active_angel.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "net/gametime.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "screens/events/eventtexts.h"
#include "screens/events/timedevent.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

AngleActiveComponent::~AngleActiveComponent() {
    UI_active_angel::disposeUIAssets();
}

void AngleActiveComponent::onCreationComplete() {
    layout_ = UI_active_angel::create();
    if (layout_) addChild(layout_);
    // Attached once here, then started and stopped by onShow and onHide, so repeated showings do
    // not add tickers.
    ticker_ = timedevent::SecondTicker::attach(this, [this] { setTime(); });
}

void AngleActiveComponent::onShow() {
    if (ticker_) ticker_->start();
}

void AngleActiveComponent::onHide() {
    if (ticker_) ticker_->stop();
}

void AngleActiveComponent::update() {
    setInfo();
    copyRecord();
}

void AngleActiveComponent::copyRecord() {
    const AngelDiamondRecord& record = OthersManager::getInstance()->getAngleDiamondData();
    starttime_ = record.starttime;
    timelast_ = record.timelast;
    // `curstep` serves as the price of the next summon: it is shown, compared with the player's
    // gold and sent as the needed gold.
    price_ = record.curstep;
    leftnum_ = record.leftnum;
    getgold_ = record.getgold;
    users_ = record.userlist;
}

void AngleActiveComponent::setInfo() {
    copyRecord();
    // A duration of 0 leaves the labels as they are, though the fields have already been copied.
    if (!layout_ || timelast_ == 0) return;
    // Whole days of the event's full length, not of the time left: 200000 seconds give 2.
    setText(layout_->getTxt_time(),
            eventtexts::reminder(kDaysAndSummons, {timelast_ / kDaySeconds, leftnum_}));
    setText(layout_->getTxt_money(), eventtexts::reminder(kPrice, {price_}));
    if (!users_.empty()) {
        setUserInfo(users_);
    } else {
        // With no winners the middle label alone carries the message, so the outer two are hidden.
        setShown(layout_->getTxt_get_1(), false);
        setShown(layout_->getTxt_get_3(), false);
        setText(layout_->getTxt_get_2(), eventtexts::reminder(kNoLuckyPlayer));
    }
    // Has to follow the price above, since it overwrites the same label.
    if (leftnum_ == 0) setText(layout_->getTxt_money(), eventtexts::reminder(kNoSummonLeftText));
}

void AngleActiveComponent::setUserInfo(const std::vector<massive::angel_reward_user>& users) {
    if (!layout_) return;
    nak2000::NAK_Label* const labels[] = {layout_->getTxt_get_1(), layout_->getTxt_get_2(),
                                          layout_->getTxt_get_3()};
    // Hides the labels that have no winner to show; an empty list never gets here from setInfo.
    if (users.size() == 1) {
        setShown(labels[1], false);
        setShown(labels[2], false);
    } else if (users.size() == 2) {
        setShown(labels[2], false);
    }
    // Only the first three entries have a label, so a list of five shows entries 0 to 2.
    for (size_t i = 0; i < users.size() && i < 3; ++i)
        setText(labels[i],
                eventtexts::reminder(kLuckyPlayer, {users[i].username(), users[i].retnum()}));
}

void AngleActiveComponent::setTime(float) {
    if (!layout_) return;
    // A skipped tick or a game in the background never leaves an ended event open, and the
    // count-down never wraps. A record not yet received (duration 0) leaves the screen.
    const timedevent::Window window{starttime_, timelast_};
    // Read once, so that the text shown and the closing below judge the same moment.
    const int64_t now = timedevent::now();
    setText(layout_->getTxt_timer(),
            eventtexts::fit(timedevent::leftText(kTimeLeft, window, now, "")));
    OthersManager* others = OthersManager::getInstance();
    if (others->angelScreenFlag) {
        // The flag is noticed only on a tick, and the delay counts from there, so the wait after
        // closing the popup can exceed one second. Clearing the flag keeps the next tick from
        // scheduling again.
        scheduleOnce(static_cast<engine::SelSchedule>(&AngleActiveComponent::getdata),
                     kNextSummonDelay);
        others->angelScreenFlag = false;
    }
    // Comes last because it may remove the screen.
    if (timelast_ != 0)
        timedevent::closeIfOver(kScreenName, window, now, timedevent::AtEnd::Remove);
}

void AngleActiveComponent::getdata(float) {
    // The only place that opens the gate again after angelAppear has shut it.
    summonAllowed_ = true;
}

void AngleActiveComponent::clickcall() {
    ConfirmAsk(kSummonMode)
        .uint32Value(price_)
        .text(eventtexts::reminder(kSummonQuestion, {price_}))
        .onOk(this, static_cast<engine::SelCallFunc>(&AngleActiveComponent::angelAppear))
        .show();
}

void AngleActiveComponent::angelAppear() {
    // Shut before the delay starts, so pressing the summon button during that second does not open
    // another confirm box.
    summonAllowed_ = false;
    scheduleOnce(static_cast<engine::SelSchedule>(&AngleActiveComponent::refreshbackground),
                 kSummonDelay);
}

void AngleActiveComponent::refreshbackground(float) {
    OthersManager* others = OthersManager::getInstance();
    // Stored before the popup is shown, because the popup reads the gold won as it is created.
    // Taking the pair before the request also keeps it from being replaced by a newer record
    // copied in update.
    others->angelScreenValues = {price_, getgold_};
    massive::ReqSummonAngel request;
    request.set_needgold(price_);
    MsgSender::sendMessage(request);
    unschedule(static_cast<engine::SelSchedule>(&AngleActiveComponent::refreshbackground));
    UIManager::sharedDirector()->show(kPopupName, 0, nullptr, true);
}

void AngleActiveComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                               engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->remove(kScreenName);
    } else if (name == "btn_whole") {
        // The order decides the answer: no summons left comes before too little gold, and a shut
        // gate is passed over silently. Gold equal to the price is enough.
        if (leftnum_ == 0) {
            ScrollMessageManager::sharedDirector()->showReminder(kNoSummonsLeft);
        } else if (MainCharacter::getInstance()->getBaseInfo().getGold() < price_) {
            ScrollMessageManager::sharedDirector()->showReminder(kNotEnoughGold);
        } else if (summonAllowed_) {
            clickcall();
        }
    } else if (name == "btn_option") {
        UIManager::sharedDirector()->show("ui_charge", 0, nullptr, true);
    }
}
