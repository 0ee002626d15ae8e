/*
 * Server replies replace the stored record and its two deadlines, a repeating timer turns these
 * into count-down texts, button state and flags on OthersManager, and touches mostly send requests
 * or open other screens. The ranking table keeps no copy of the entries: its callbacks read data_,
 * so data_ has to be replaced before the table is refreshed. Each count-down pairs a counter with
 * an absolute server time, and a tick keeps the smaller result. Rewards and the rules text come
 * from a separate reply, which is passed along as a parameter and not stored.
 */
#include "screens/events/cardactive.h"

#include <algorithm>
#include <vector>

#include "config/reminderformat.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_cardactive.h"
#include "layouts/UI_cardactive_cell.h"
#include "layouts/UI_cardactive_tips.h"
#include "manager/cards/cardbase.h"
#include "manager/features/conditionmanager.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "net/gametime.h"
#include "screens/common/confirmask.h"
#include "screens/common/countdowntext.h"
#include "screens/common/screenhelpers.h"
#include "screens/events/eventtexts.h"
#include "screens/events/timedevent.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kActivityList = "ui_otherlist2";
constexpr const char* kHeroDetail = "ui_heroStarDetail";
constexpr const char* kTips = "ui_tips";
constexpr int kHeroIconSize = 6;
// The type and the count go both to the confirm box and into the request sent after it, so the two
// always describe the same draw.
constexpr int kPaidDrawType = 3;
constexpr int kPaidDrawCount = 1;
constexpr int kPaidDrawKind = 7;
// The first reward index taken from the reply's own item list.
constexpr int kOwnItemsFrom = 4;

// Searches two lists: an index inside scoregift picks that gift's first item, a higher one moves
// on to the reply's own items, shifted by 4. With two gifts, index 1 is gift 1, index 3 gives own
// = -1 and so null, and index 5 is own item 1. The pointer refers into data and must not outlive
// that message.
const msg::comm_item_data* rewardAt(int index, const msg::retClickQuestionMark& data) {
    if (index < 0) return nullptr;
    if (index < data.scoregift_size()) {
        const msg::RankScoreGift& gift = data.scoregift(index);
        // A gift without items ends the search with null; its index is not tried against the
        // reply's own items.
        return gift.item_size() > 0 ? &gift.item(0) : nullptr;
    }
    const int own = index - kOwnItemsFrom;
    return own >= 0 && own < data.item_size() ? &data.item(own) : nullptr;
}

// The conversions of a printf text in order, as their conversion letters; false for a text
// that holds one that could write, take arguments out of order or is unknown.
bool conversionsOf(const std::string& text, std::string& letters) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        // A single % at the very end has no conversion letter, so the whole text is refused.
        if (++i >= text.size()) return false;
        // "%%" prints a percent sign and consumes no argument, so it adds no letter.
        if (text[i] == '%') continue;
        while (i < text.size() && std::string("-+ #0").find(text[i]) != std::string::npos) ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        if (i < text.size() && text[i] == '.') {
            ++i;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        }
        while (i < text.size() && std::string("hlqjzt").find(text[i]) != std::string::npos) ++i;
        // The text ended inside a conversion, as in "%5".
        if (i >= text.size()) return false;
        const char letter = text[i];
        // Positional arguments fail here too: in "%1$s" the digit is skipped as a width and the $
        // stands where the letter is expected. A * width is refused the same way, because it would
        // consume an extra argument.
        if (std::string("sdiu").find(letter) == std::string::npos) return false;
        letters += letter;
    }
    return true;
}

}  // namespace

CardActive::~CardActive() {
    // The timer's handler is this screen: it goes with it.
    nak2000::NAK_Timer::removeTimerByID(timerId_);
    UI_cardactive::disposeUIAssets();
    UI_cardactive_tips::disposeUIAssets();
    UI_cardactive_cell::disposeUIAssets();
}

int64_t CardActive::now() const {
    return timedevent::now();
}

void CardActive::onCreationComplete() {
    // A second call while the timer still runs must not start another one, or each counter would
    // drop twice a second.
    if (!nak2000::NAK_Timer::checkTimer(timerId_)) {
        if (nak2000::NAK_Timer* timer = nak2000::NAK_Timer::createTimer(kTimerTicks, 0)) {
            timerId_ = timer->getTimerID();
            timer->setOnTimerHandle(
                this, static_cast<nak2000::SEL_TimerHandler>(&CardActive::onCountDownTimer));
            timer->start();
        }
    }
    // The timer already runs at this point, so ticks can arrive with layout_ still null if create
    // fails; the tick handler checks for that.
    layout_ = UI_cardactive::create();
    if (!layout_) return;
    addChild(layout_);
    if (UI_cardactive_mc_hero_head* head = layout_->getMc_hero_head())
        if (head->getMc_starlevel()) head->getMc_starlevel()->setVisible(false);
    table_ = createTableView(layout_->getMc_touch());
    // The table view's own fill order: row 0 at the bottom (setCellData reads the list
    // backwards, so the first entry is the top row).
    if (table_) table_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::BottomUp);
    // Asked for last, because the reply also writes the reward labels inside layout_. Without a
    // layout the request is not sent.
    MsgSender::getInstance()->sendReqClickQuestionMark();
}

unsigned int CardActive::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned int>(data_.rankdata_size());
}

engine::Size CardActive::tableCellSizeForIndex(engine::TableView*, unsigned int) {
    return engine::Size(kCellWidth, kCellHeight);
}

// Sets only what is the same for every row; the texts depend on the index and are left to fillRow.
engine::Node* CardActive::createRow(unsigned int) {
    UI_cardactive_cell* cell = UI_cardactive_cell::create();
    if (!cell) return nullptr;
    for (nak2000::NAK_Label* label :
         {cell->getTxt_rank(), cell->getTxt_name(), cell->getTxt_score()})
        if (label) label->setTouchable(false);
    if (cell->getMc_backsquare()) cell->getMc_backsquare()->setVisible(false);
    return cell;
}

void CardActive::fillRow(engine::Node* row, unsigned int idx, int) {
    // A node of another type turns into null in the cast, and setCellData returns on null.
    setCellData(dynamic_cast<UI_cardactive_cell*>(row), idx);
}

void CardActive::setCellData(UI_cardactive_cell* cell, unsigned int row) {
    const unsigned int count = static_cast<unsigned int>(data_.rankdata_size());
    // This guard also protects the subtraction below: with no entries no row passes, so count - 1
    // - row cannot wrap around. With 10 entries, row 9 shows entry 0 and row 0 shows entry 9.
    if (!cell || row >= count) return;
    const msg::RankDataCardDrawing& entry = data_.rankdata(int(count - 1 - row));
    setText(cell->getTxt_rank(), eventtexts::reminder(kRank, {entry.rank()}));
    setText(cell->getTxt_name(), eventtexts::fit(entry.name()));
    setText(cell->getTxt_score(), eventtexts::reminder(kScore, {entry.score()}));
}

void CardActive::setFreeDrawEnabled(bool enabled) {
    if (layout_ && layout_->getMc_freebuy() && layout_->getMc_freebuy()->getBtn_random_stonebuy1())
        layout_->getMc_freebuy()->getBtn_random_stonebuy1()->setEnabled(enabled);
}

void CardActive::setActivityData(const msg::retCardDrawing& data) {
    // Has to be compared before data_ is overwritten; afterwards the two sizes would always match.
    const bool sameSize = data.rankdata_size() == data_.rankdata_size();
    data_ = data;
    if (table_) {
        // With an unchanged number of rows the cells are only refilled; a different number needs a
        // full reload, so that the table asks for its cell count again.
        if (sameSize)
            updateAllTableViewCell(table_, 0);
        else
            table_->reloadData();
    }
    // One clock reading serves both count-downs and the button, so they agree with each other.
    const int64_t current = now();
    haveEvent_ = true;
    haveFree_ = true;
    // In 64 bits: the end of an event given near the top of the 32-bit range does not wrap,
    // and one that is over when the reply comes counts no further (0).
    window_ = timedevent::Window{data.startime(), data.timelast()};
    freeAt_ = int64_t(data.freestartime());
    // The counters hold 32 bits, so a longer remaining time is capped at INT32_MAX instead of
    // wrapping to a negative number.
    eventSeconds_ = int32_t(std::min<uint64_t>(window_.secondsLeft(current), uint64_t(INT32_MAX)));
    freeSeconds_ =
        int32_t(std::min<uint64_t>(countdown::secondsLeft(freeAt_, current), uint64_t(INT32_MAX)));
    // Sets the button at once instead of waiting for the next tick. With freeAt_ at 1000, a clock
    // of 999 leaves it disabled and 1000 enables it.
    setFreeDrawEnabled(freeAt_ - current < 1);
    if (!layout_) return;
    setText(layout_->getTxt_myscore(), eventtexts::reminder(kMyScore, {data.myscore()}));
    // The kind is checked first because itemid is looked up in the hero table; an id of another
    // kind could hit an unrelated row.
    if (data.has_item() && data.item().itemtype() == uint32_t(eventtexts::kHeroKind)) {
        const Table_heroInfo* row =
            Table_Manager::getInstance()->getTable_heroInfo(int(data.item().itemid()));
        if (row && layout_->getMc_hero_head()) {
            // One empty card for the whole process: the icon shows the row's own values.
            static HeroCard* const emptyCard = new HeroCard();
            UIDataManager::getInstance()->fillHeroContainer(layout_->getMc_hero_head(), emptyCard,
                                                            row, kHeroIconSize, true);
        }
    }
}

// Changes only the stored values; the button and its caption follow on the next tick.
void CardActive::setFreeStartTime(int32_t time) {
    haveFree_ = true;
    freeAt_ = time;
    freeSeconds_ =
        int32_t(std::min<uint64_t>(countdown::secondsLeft(freeAt_, now()), uint64_t(INT32_MAX)));
}

void CardActive::onCountDownTimer(uint64_t) {
    OthersManager* others = OthersManager::getInstance();
    const int64_t current = now();
    // The event is over once the clock has reached its end, also when ticks were missed while
    // the game was in the background.
    if (haveEvent_ && window_.isOver(current)) eventSeconds_ = 0;
    // The counter drops by one and is then capped by the clock: with 50 stored but only 30 seconds
    // really left after a pause, 49 becomes 30. Until a reply has set haveEvent_, it simply counts
    // down from its initial value.
    if (eventSeconds_ != 0) {
        int64_t left = eventSeconds_ - 1;
        if (haveEvent_) left = std::min<int64_t>(left, int64_t(window_.secondsLeft(current)));
        eventSeconds_ = int32_t(std::max<int64_t>(left, 0));
        if (layout_)
            setText(layout_->getTxt_timeleft(),
                    GameTime::getTimeCountDownString(uint64_t(eventSeconds_)));
        others->cardDrawRunning = true;
    } else {
        if (layout_) setText(layout_->getTxt_timeleft(), eventtexts::reminder(kEventOver));
        others->cardDrawRunning = false;
    }
    nak2000::NAK_ImageLabel* caption =
        layout_ && layout_->getMc_freebuy() ? layout_->getMc_freebuy()->getTxt_button() : nullptr;
    // The tick that brings this counter to 0 still shows the count-down and keeps the button
    // disabled; the next one finds 0 and switches to the ready state.
    if (freeSeconds_ != 0) {
        int64_t left = freeSeconds_ - 1;
        if (haveFree_)
            left = std::min<int64_t>(left, int64_t(countdown::secondsLeft(freeAt_, current)));
        freeSeconds_ = int32_t(std::max<int64_t>(left, 0));
        setFreeDrawEnabled(false);
        if (caption) caption->setString(GameTime::getTimeCountDownString(uint64_t(freeSeconds_)));
    } else {
        setFreeDrawEnabled(true);
        if (caption) caption->setString(eventtexts::reminder(kFreeDrawReady));
        others->cardDrawFree = true;
    }
}

void CardActive::onClickPickByDiamond() {
    // No request leaves from here. The draw is sent by onConfirmPick, which runs only from the
    // box's callback.
    ConfirmAsk(kPaidDrawMode)
        .uint32Value(kPaidDrawType)
        .uint64Value(kPaidDrawCount)
        .text(eventtexts::reminder(kPaidDrawQuestion))
        .show([] {
            // Found again by name: a box outliving the screen draws nothing.
            if (auto* screen = dynamic_cast<CardActive*>(
                    UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName)))
                screen->onConfirmPick();
        });
}

void CardActive::onConfirmPick() {
    MsgSender::getInstance()->sendReqRandomBugHero(kPaidDrawType, kPaidDrawCount, kPaidDrawKind);
}

std::string CardActive::getRewardName(int index, const msg::retClickQuestionMark& data) {
    const msg::comm_item_data* reward = rewardAt(index, data);
    if (!reward) return "";
    // Names are looked up for heroes and items only. Another kind gives an empty name, while
    // getRewardNum still returns its count.
    if (reward->itemtype() != uint32_t(eventtexts::kHeroKind) &&
        reward->itemtype() != uint32_t(eventtexts::kItemKind))
        return "";
    return eventtexts::rewardName(int(reward->itemtype()), reward->itemid());
}

uint32_t CardActive::getRewardNum(int index, const msg::retClickQuestionMark& data) {
    const msg::comm_item_data* reward = rewardAt(index, data);
    return reward ? reward->itemnum() : 0;
}

// The text serves as a printf format, so its conversions are checked against the arguments before
// it is formatted. It needs twelve letters, names at the even places and numbers at the odd ones.
std::string CardActive::rulesText(const std::string& text, const msg::retClickQuestionMark& data) {
    std::string letters;
    bool fits = conversionsOf(text, letters) && letters.size() == size_t(2 * kRewards);
    // Both sides must agree: an even place needs an s, an odd one anything but s. A d at place 0
    // compares true with false, which ends the loop and rejects the text.
    for (size_t i = 0; fits && i < letters.size(); ++i) fits = (i % 2 == 0) == (letters[i] == 's');
    if (!fits) {
        engine::log(
            "[CardActive] the rules text does not take six names and counts; shown as it "
            "stands");
        return eventtexts::fit(text);
    }
    // Must keep the order checked above, name before count. A missing reward still adds its pair,
    // "" and 0, so there are always twelve arguments.
    std::vector<ReminderArg> args;
    for (int k = 0; k < kRewards; ++k) {
        args.emplace_back(getRewardName(k, data));
        args.emplace_back(getRewardNum(k, data));
    }
    return eventtexts::fit(ReminderFormat::format(text, args));
}

// Runs for the request made at creation as well as for the one from "btn_tips", so the tips box
// opens in both cases.
void CardActive::updateTipsContent(const msg::retClickQuestionMark& data) {
    const Table_armynotice* notice = Table_Manager::getInstance()->getTable_armynotice(kRulesRow);
    auto* block = new UIComponentPara;
    // A missing notice row becomes an empty text; it has no conversions, so rulesText returns it
    // through its fallback.
    block->setStringparam(rulesText(notice ? notice->text : std::string(), data));
    UIManager::sharedDirector()->show(kTips, 0, block, true);
    // The box above does not depend on the layout; only the reward labels below do.
    if (!layout_ || !layout_->getMc_rewardbox()) return;
    setText(layout_->getMc_rewardbox()->getTxt_reward1(),
            eventtexts::fit(ReminderFormat::format(kFirstReward, {getRewardName(0, data)})));
    setText(layout_->getMc_rewardbox()->getTxt_reward2(),
            eventtexts::fit(ReminderFormat::format(kSecondReward, {getRewardName(1, data)})));
}

void CardActive::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                     engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "btn_back") {
        screens->hide(kScreenName);
        screens->show(kActivityList, 0, nullptr, true);
    } else if (name == "btn_tips") {
        // Only asks the server; the box opens once the reply reaches updateTipsContent.
        MsgSender::getInstance()->sendReqClickQuestionMark();
    } else if (name == "mc_hero_head") {
        // Before the first reply data_ has no item, so a tap on the hero does nothing.
        if (!data_.has_item() || data_.item().itemtype() != uint32_t(eventtexts::kHeroKind)) return;
        auto* block = new UIComponentPara;
        block->setUInt32Param(data_.item().itemid());
        screens->show(kHeroDetail, kHeroDetailZOrder, block, true);
    } else if (name == "mc_freebuy") {
        // While the local counter still runs, the player gets a message and no request is sent.
        if (freeSeconds_ > 0)
            ScrollMessageManager::sharedDirector()->show(kFreeDrawNotYet);
        else if (ConditionManager::isCanFreePickCard(true))
            MsgSender::getInstance()->sendReqFreeCardDrawing();
    } else if (name == "mc_stonebuy") {
        MainCharacter* player = MainCharacter::getInstance();
        // Level 4 without VIP is turned away here, whereas level 5, or level 4 with VIP 1, goes on
        // to the gold check. Exactly 300 gold is enough there.
        if (player->getlevel() <= kLowLevelLimit && player->getCurrentVipLevel() == 0)
            ScrollMessageManager::sharedDirector()->showReminder(kLowLevel);
        else if (player->getBaseInfo().getGold() >= kPaidDrawPrice)
            onClickPickByDiamond();
        else
            ScrollMessageManager::sharedDirector()->showReminder(kNotEnoughGold);
    }
}
