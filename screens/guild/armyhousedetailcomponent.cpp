/*
 * Shows one guild house, the player's own with its upgrade offer or running speed-ups, or another
 * member's with the collect and help buttons. Every refresh picks the record in ArmyManager that
 * matches the viewed place and redraws the panels from it, so all later steps rely on that choice
 * having been made. Clicks check counts, money and materials locally before anything is sent, and
 * speed-ups pass through a confirm box first. An upgrade whose time has run out makes the screen
 * ask the server again, at growing intervals, until the record changes.
 */
#include "screens/guild/armyhousedetailcomponent.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "config/configrecords.h"
#include "config/reminderformat.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_gang_information.h"
#include "layouts/UI_gang_information_cell.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/gametime.h"
#include "screens/common/confirmask.h"
#include "screens/common/countdowntext.h"
#include "screens/common/screenhelpers.h"
#include "screens/guild/golddrop.h"
#include "screens/guild/guildmaterials.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// The two screens a touched material can open, chosen in showMaterialDetail; the tips go above the
// equipment screen.
constexpr const char* kItemTips = "ui_itemtips";
constexpr const char* kGangEquip = "ui_equip_new_gang";
constexpr int kItemTipsZOrder = 499;
constexpr int kGangEquipZOrder = 299;
// Reminders: the title, the house's value line, the count-down and the running upgrade, the
// event ages (hours, minutes, seconds, just now) and the own house's separator, the counts
// left, the refusals and the questions of the speed-ups.
constexpr int kTitle = 279;
constexpr int kTimer = 280;
constexpr int kTimeLeft = 281;
constexpr int kUpgrading = 282;
constexpr int kHoursAgo = 283;
constexpr int kMinutesAgo = 284;
constexpr int kSecondsAgo = 285;
constexpr int kJustNow = 286;
constexpr int kOwnSeparator = 287;
constexpr int kCountLeft = 223;
constexpr int kNoHarryLeft = 8;
constexpr int kNotHarriable = 9;
constexpr int kNoSpeedUpLeft = 10;
constexpr int kNoHelpLeft = 11;
constexpr int kMaterialsShort = 12;
constexpr int kAskMoney = 275;
constexpr int kAskDouble = 276;
constexpr int kAskTriple = 277;
constexpr int kAskHelp = 278;
// The lack-of-money prompt's kinds.
constexpr int kNeedMoney = 2;
constexpr int kNeedGold = 3;
// The kind, stored on a material widget, that leads to the item tips; other kinds open the
// equipment screen.
constexpr int kHeroKind = 1;

// Indexed directly by the day's luck, so the order of the entries is their meaning: luck 3 reads
// "普普通通" and 5, the last, "神女降临".
const char* const kLuckNames[] = {"", "凶神附体", "不宜行走", "普普通通", "圣光保佑", "神女降临"};

ArmyManager& army() {
    return *ArmyManager::getInstance();
}
PlayerBaseInfo& player() {
    return MainCharacter::getInstance()->getPlayerBaseInfo();
}
int64_t serverNow() {
    return int64_t(GameTime::getInstance()->getTimestamp());
}
// A speed-up or harry button: drawn normally and touchable, or greyed (selected) and not.
void setOffered(nak2000::NAK_UIContainer* holder, nak2000::NAK_Button* button, bool offered) {
    if (button) button->setSelected(!offered);
    // The holder is what has to be switched off, because the touch handler recognises the holders'
    // names, such as "mc_speedup_1", and not those of the buttons inside.
    if (holder) holder->setTouchable(offered);
}
// Gives one part more than there are separators and keeps empty parts: "a_b" gives two, "a" one
// and "a__b" three with an empty middle. Callers can therefore test for exactly one separator by
// asking for two parts.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return parts;
}

}  // namespace

ArmyHouseDetailComponent::~ArmyHouseDetailComponent() {
    UI_gang_information_cell::disposeUIAssets();
    UI_gang_information::disposeUIAssets();
}

void ArmyHouseDetailComponent::onCreationComplete() {
    layout_ = UI_gang_information::create();
    if (!layout_) return;
    addChild(layout_);
    nak2000::NAK_ControlButton* area = layout_->getMc_touch_all();
    UI_gang_information_mc_all* content = layout_->getMc_all();
    if (!area || !content) return;
    scrollView_ = nak2000::NAK_ScrollView::create(area->getContentSize());
    if (!scrollView_) return;
    // The content leaves the layout and scrolls inside the area, its top shown first.
    content->retain();
    content->removeFromParent();
    content->setPosition(0, 0);
    scrollView_->setContainer(content);
    content->release();
    scrollView_->setDirection(engine::ScrollView::Direction::Vertical);
    scrollView_->setTouchEnabled(true);
    scrollView_->setContentSize(content->getContentSize());
    // The offset counts from the bottom edge, so the top shows when the content is moved down by
    // the hidden height: a view of 400 and a content of 1000 give -600.
    topOffset_ =
        engine::Point(0, scrollView_->getViewSize().height - scrollView_->getContentSize().height);
    area->addChild(scrollView_);
}

// Starts each showing at the top and with a fresh event list. The events are built when marked
// dirty and not on every tick, so their ages stay as they were at that moment.
void ArmyHouseDetailComponent::onShow() {
    if (scrollView_) scrollView_->setContentOffset(topOffset_, false);
    eventsDirty_ = true;
    const auto tick = static_cast<engine::SelSchedule>(&ArmyHouseDetailComponent::refresh);
    unschedule(tick);
    schedule(tick, kRefreshSeconds);
}

// Hiding also removes the screen, so it does not linger in the background. The request flag that
// the guild home set when it opened a house is cleared here.
void ArmyHouseDetailComponent::onHide() {
    unschedule(static_cast<engine::SelSchedule>(&ArmyHouseDetailComponent::refresh));
    army().houseDetailRequested = false;
    UIManager::sharedDirector()->remove(kScreenName);
}

void ArmyHouseDetailComponent::refresh(float) {
    // The tick count is the clock for repeated requests in askForFinishedHouse. It moves with the
    // timer and not inside update, so an extra update from elsewhere does not shorten the wait.
    ++ticks_;
    update();
}

void ArmyHouseDetailComponent::update() {
    setUIData();
}

// Chooses the record before anything is drawn; the two drawing methods and the helpers below them
// use the chosen record without a null check of their own.
void ArmyHouseDetailComponent::setUIData() {
    if (!layout_) return;
    ArmyManager& guild = army();
    // The viewed position was stored by the touch on the guild home. When it equals the player's
    // own house index, the own record and the upgrade controls are used, otherwise the other
    // member's record.
    ownHouse_ = guild.viewedHouseIndex == guild.getHouseIndex();
    detail_ = ownHouse_ ? &guild.getMyHouseInfo() : &guild.getOherHouseInfo();
    const Table_ganghouse* row =
        Table_Manager::getInstance()->getTable_ganghouse(static_cast<int>(detail_->house_level()));
    if (ownHouse_) {
        setSelfHouseData(row);
    } else {
        setOtherHouseData(row);
    }
}

void ArmyHouseDetailComponent::setSelfHouseData(const Table_ganghouse* row) {
    UI_gang_information_mc_all* all = layout_->getMc_all();
    if (!all) return;
    UI_gang_information_mc_upgrade_1* offer = all->getMc_upgrade_1();
    UI_gang_information_mc_upgrade_2* running = all->getMc_upgrade_2();
    UI_gang_information_mc_upgrade_3* other = all->getMc_upgrade_3();
    // A level without a table row leaves nothing to fill the labels with, so the method ends here
    // before the row is used.
    if (!row) {
        setShown(offer, false);
        setShown(other, false);
        setShown(running, true);
        return;
    }
    const corps::CorpsMemberDetail& house = *detail_;
    setText(layout_->getTxt_title(), reminder(kTitle, {}));
    setText(all->getTxt_name(),
            ReminderFormat::format("Lv: %d", {static_cast<int>(house.house_level())}));
    setText(all->getTxt_timer(), reminder(kTimer, {row->infoValue}));
    if (running) setText(running->getTxt_contribution_2(), row->contributionText);
    if (offer) setText(offer->getTxt_contribution_1(), row->contributionText);
    setInfoBar();
    // A finish time other than 0 is the sign of a running upgrade, and it stays set until a new
    // record arrives, even after the time has passed. The offer and the running panel exclude each
    // other on this test.
    if (house.upgrade_finish_time() != 0) {
        setShown(offer, false);
        setShown(running, true);
        setShown(other, false);
        setShown(all->getMc_personal(), true);
        if (running) {
            // The three speed-ups draw on one common count, so they are offered or greyed
            // together.
            const bool left = house.remian_speedpup_count() != 0;
            setOffered(running->getMc_speedup_1(),
                       running->getMc_speedup_1() ? running->getMc_speedup_1()->getBtn_speedup_1()
                                                  : nullptr,
                       left);
            setOffered(running->getMc_speedup_2(),
                       running->getMc_speedup_2() ? running->getMc_speedup_2()->getBtn_speedup_2()
                                                  : nullptr,
                       left);
            setOffered(running->getMc_speedup_3(),
                       running->getMc_speedup_3() ? running->getMc_speedup_3()->getBtn_speedup_3()
                                                  : nullptr,
                       left);
            // The table holds minutes and the bar works in seconds: 90 minutes become 5400.
            // Widening before the multiplication keeps the product out of 32-bit range limits.
            setProgressBar(running->getMc_moneybar1(), house.upgrade_finish_time(),
                           int64_t(row->upgradeMinutes) * 60);
        }
    } else {
        setShown(offer, true);
        setShown(running, false);
        setShown(other, false);
        setShown(all->getMc_personal(), true);
        if (UI_gang_information_button_exchange* button =
                offer ? offer->getButton_exchange() : nullptr) {
            setText(button->getTxt_money(), ReminderFormat::format("%d", {row->upgradeMoney}));
            // The price and the toast value are left on the button, and onClickStarUpgrade reads
            // them from there, so a click charges against the price the player saw.
            button->setUIIntData(row->upgradeMoney);
            button->setUIUInt32Data(static_cast<uint32_t>(row->upgradeToastValue));
        }
        // Also decides whether the upgrade click is accepted, so it has to run whenever the offer
        // is shown.
        setMaterialBar(*row);
    }
    setPersonInfoBar(house.today_luck(), house.total_tribute(), house.exchange_tribute(), true);
}

// Draws another member's house. The panels are switched before the row is checked, so even a level
// without a table row shows the visitor's panel and not the upgrade controls.
void ArmyHouseDetailComponent::setOtherHouseData(const Table_ganghouse* row) {
    UI_gang_information_mc_all* all = layout_->getMc_all();
    if (!all) return;
    UI_gang_information_mc_upgrade_3* other = all->getMc_upgrade_3();
    setShown(all->getMc_upgrade_1(), false);
    setShown(all->getMc_upgrade_2(), false);
    setShown(other, true);
    setShown(all->getMc_personal(), true);
    if (!row) return;
    const corps::CorpsMemberDetail& house = *detail_;
    // The viewed record supplies the house's state, the player's own record supplies how many
    // collections and helps the player still has. Mixing them up would show the other member's
    // counts.
    const corps::CorpsMemberDetail& mine = army().getMyHouseInfo();
    setText(layout_->getTxt_title(), house.playername());
    setText(all->getTxt_name(),
            ReminderFormat::format("Lv: %d", {static_cast<int>(house.house_level())}));
    setText(all->getTxt_timer(), reminder(kTimer, {row->infoValue}));
    if (other) setText(other->getTxt_contribution_2(), row->contributionText);
    setInfoBar();
    if (other) {
        UI_gang_information_mc_go1* harry = other->getMc_go1();
        UI_gang_information_mc_go2* help = other->getMc_go2();
        // Collecting is offered from the second the tribute is due, and helping only while an
        // upgrade runs. Counts are not tested here; a click with none left is answered with a
        // reminder.
        setOffered(harry, harry ? harry->getBtn_go1() : nullptr,
                   serverNow() >= int64_t(house.now_gain_time()));
        setOffered(help, help ? help->getBtn_go2() : nullptr, house.upgrade_finish_time() != 0);
        if (harry)
            setText(harry->getTxt_time1(),
                    reminder(kCountLeft, {static_cast<unsigned>(mine.remian_gain_count())}));
        if (help)
            setText(
                help->getTxt_time2(),
                reminder(kCountLeft, {static_cast<unsigned>(mine.remian_help_speedpup_count())}));
        setProgressBar(other->getMc_moneybar1(), house.upgrade_finish_time(),
                       int64_t(row->upgradeMinutes) * 60);
    }
    setPersonInfoBar(house.today_luck(), house.total_tribute(), house.exchange_tribute(), false);
}

// Luck values from 0 to 5 are looked up; the size check keeps a larger value from the server from
// reading past the array.
std::string ArmyHouseDetailComponent::luckName(uint32_t luck) {
    return luck < std::size(kLuckNames) ? kLuckNames[luck] : "";
}

// Fills the personal figures for both kinds of house. The exchange figure and its title are hidden
// for another member's house, where only the total is shown.
void ArmyHouseDetailComponent::setPersonInfoBar(uint32_t luck, uint64_t total, uint64_t exchange,
                                                bool showExchange) {
    UI_gang_information_mc_all* all = layout_->getMc_all();
    UI_gang_information_mc_personal* personal = all ? all->getMc_personal() : nullptr;
    if (!personal) return;
    setText(personal->getTxt_lucky(), luckName(luck));
    setText(personal->getTxt_accumulate(), std::to_string(total));
    setText(personal->getTxt_exchange(), std::to_string(exchange));
    setShown(personal->getTxt_exchange(), showExchange);
    setShown(personal->getTxt_exchange_title(), showExchange);
}

// The share already done, between 0 and 1: 150 seconds left of 600 give 0.75. A remaining time at
// or above the duration gives 0, which also catches a duration of 0 with time left before it could
// become a divisor.
float ArmyHouseDetailComponent::progressShare(int64_t remaining, int64_t duration) {
    if (remaining >= duration) return 0.0f;
    return std::min(1.0f, float(duration - remaining) / float(duration));
}

// A template because the own and the visitor's panel each bring a bar, and the same steps serve
// whatever type offers these getters.
template <class Bar>
void ArmyHouseDetailComponent::setProgressBar(Bar* bar, uint32_t finishTime, int64_t duration) {
    if (!bar) return;
    if (finishTime == 0) {
        bar->setVisible(false);
        return;
    }
    bar->setVisible(true);
    const int64_t remaining = int64_t(finishTime) - serverNow();
    // Less than one second left counts as done, including times long past. The bar is shown full
    // and a new record is requested, since this one still names the old finish time.
    if (remaining < 1) {
        setText(bar->getTxt_ing2(), kUpgradeDone);
        setText(bar->getTxt_bar1(), kUpgradeDone);
        if (bar->getMc_bar1()) bar->getMc_bar1()->setScaleX(1.0f);
        askForFinishedHouse();
        return;
    }
    setText(bar->getTxt_bar1(), reminder(kTimeLeft, {countdown::text(finishTime, serverNow())}));
    setText(bar->getTxt_ing2(), reminder(kUpgrading, {}));
    if (bar->getMc_bar1()) bar->getMc_bar1()->setScaleX(progressShare(remaining, duration));
}

// Called on every refresh while the shown upgrade is over, so it has to space out its own
// requests. It knows a finished upgrade by owner and finish time together; a change in either
// counts as a new one and is asked about at once.
void ArmyHouseDetailComponent::askForFinishedHouse() {
    const uint32_t charid = detail_->charid();
    const uint32_t finish = detail_->upgrade_finish_time();
    const bool fresh = charid != askedCharid_ || finish != askedFinish_;
    if (!fresh && ticks_ < nextAskTick_) return;
    if (fresh) {
        askedCharid_ = charid;
        askedFinish_ = finish;
        backOff_ = kFirstBackOff;
    } else {
        // Each unanswered request doubles the wait up to the maximum. If the first goes out at
        // tick 10 with a first wait of w, the next follows at 10 + w and the one after at 10 + 3w,
        // as long as the cap is not reached.
        backOff_ = std::min(backOff_ * 2, kMaxBackOff);
    }
    nextAskTick_ = ticks_ + backOff_;
    MsgSender::getInstance()->sendReqCorpsMemberDetail(army().get_armyID(), charid);
}

// Draws the required materials and remembers whether they suffice; onClickStarUpgrade relies on
// that remembered answer and does not count again.
void ArmyHouseDetailComponent::setMaterialBar(const Table_ganghouse& row) {
    UI_gang_information_mc_all* all = layout_ ? layout_->getMc_all() : nullptr;
    UI_gang_information_mc_upgrade_1* offer = all ? all->getMc_upgrade_1() : nullptr;
    materialsEnough_ = guildmaterials::fill(offer ? offer->getMc_item_3() : nullptr, row.materials);
}

void ArmyHouseDetailComponent::setInfoBar() {
    // The redraw every second passes here too; without this check the rows would be destroyed and
    // rebuilt each time.
    if (!eventsDirty_) return;
    UI_gang_information_mc_all* all = layout_->getMc_all();
    nak2000::NAK_ControlButton* area = all ? all->getMc_touch_1() : nullptr;
    if (!area) return;
    area->removeAllChildren();
    const float height = area->getContentSize().height;
    const int64_t now = serverNow();
    const auto& messages = detail_->recent_message();
    float y = 0;
    // Goes through the messages from the last to the first and stops when the next row would no
    // longer fit whole. With room for three rows and ten messages, the last three are shown, the
    // very last at y 0.
    for (int i = messages.size() - 1; i >= 0 && y + kEventRowHeight <= height; --i) {
        UI_gang_information_cell* row = UI_gang_information_cell::create();
        if (!row) break;
        setText(row->getTxt_detail(),
                formatInfoString(messages.Get(i), now, ownHouse_, detail_->playername()));
        row->setAnchorPoint(engine::Point(0, 0));
        row->setPosition(0, y);
        area->addChild(row);
        y += kEventRowHeight;
    }
    // Cleared only after the rows were built, so a pass that returned early for lack of the area
    // tries again on the next refresh.
    eventsDirty_ = false;
}

// Turns a stored "<seconds>_<text>" into "[age]text" and puts a name in place of a single colon.
// With now at 8200, "1000_a:b" is 7200 seconds old and becomes "[2", the hours reminder, "]a", the
// name and "b". Any number of underscores other than one gives an empty line.
std::string ArmyHouseDetailComponent::formatInfoString(const std::string& message, int64_t now,
                                                       bool ownHouse,
                                                       const std::string& ownerName) {
    const std::vector<std::string> parts = split(message, '_');
    if (parts.size() != 2) return std::string();
    char* end = nullptr;
    const long long stamp = std::strtoll(parts[0].c_str(), &end, 10);
    const int64_t age = now - int64_t(stamp);
    std::string text = "[";
    // The limits are exclusive, as in the guild home's count-down: 3600 reads as 60 minutes and 60
    // as 60 seconds. An age of 0, or a negative one from a stamp ahead of the server clock, falls
    // through to the last case.
    if (age > 3600) {
        text += std::to_string(age / 3600) + reminder(kHoursAgo, {});
    } else if (age > 60) {
        text += std::to_string(age / 60) + reminder(kMinutesAgo, {});
    } else if (age >= 1) {
        text += std::to_string(age) + reminder(kSecondsAgo, {});
    } else {
        text += reminder(kJustNow, {});
    }
    text += "]" + parts[1];
    // The split sees the whole line, age included, and replaces the colon only when there is
    // exactly one. With none or several the text is returned unchanged.
    const std::vector<std::string> halves = split(text, ':');
    if (halves.size() == 2)
        text = halves[0] + (ownHouse ? reminder(kOwnSeparator, {}) : ownerName) + halves[1];
    return text;
}

// Checks materials first and money second, and sends the request only when both suffice. The
// materials answer is the one from the last drawing of the offer.
void ArmyHouseDetailComponent::onClickStarUpgrade() {
    if (!materialsEnough_) {
        toast(kMaterialsShort);
        return;
    }
    UI_gang_information_mc_all* all = layout_ ? layout_->getMc_all() : nullptr;
    UI_gang_information_mc_upgrade_1* offer = all ? all->getMc_upgrade_1() : nullptr;
    UI_gang_information_button_exchange* button = offer ? offer->getButton_exchange() : nullptr;
    if (!button) return;
    // The stored price is signed; a negative one is raised to 0, because cast directly, -5 would
    // become 4294967291 and no purse would cover it.
    const uint32_t price = static_cast<uint32_t>(std::max(0, button->getUIIntData()));
    if (player().getMoney() < price) {
        UIDataManager::getInstance()->showNeedAlter(kNeedMoney, price);
        return;
    }
    MsgSender::getInstance()->sendReqHouseUpgrade();
    // Keeps the toast value that setSelfHouseData put on the button in ArmyManager, where it
    // outlives this screen.
    army().chosenUpgradeValue = button->getUIUInt32Data();
}

// Checks the player's own record even when another house is shown, as the counts belong to the one
// who acts. Each type first tests its count, then the price where there is one, and a refusal ends
// the method before the box opens.
void ArmyHouseDetailComponent::onClickSpeedUp(uint32_t type) {
    const corps::CorpsMemberDetail& mine = army().getMyHouseInfo();
    const auto& prices = config::globalset().speedUpArmyHouse;
    int question = 0;
    switch (type) {
        case kMoneySpeedUp:
            if (mine.remian_speedpup_count() == 0) return toast(kNoSpeedUpLeft);
            if (player().getMoney() < kSpeedUpMoney)
                return UIDataManager::getInstance()->showNeedAlter(kNeedMoney, kSpeedUpMoney);
            question = kAskMoney;
            break;
        case kDoubleSpeedUp:
        // The two gold speed-ups differ only in price and question. The price comes from the
        // global settings, unlike the fixed sum of the money speed-up.
        case kTripleSpeedUp: {
            if (mine.remian_speedpup_count() == 0) return toast(kNoSpeedUpLeft);
            const uint32_t price = type == kDoubleSpeedUp ? prices.doublePrice.asUInt32()
                                                          : prices.triplePrice.asUInt32();
            if (player().getGold() < price)
                return UIDataManager::getInstance()->showNeedAlter(kNeedGold, price);
            question = type == kDoubleSpeedUp ? kAskDouble : kAskTriple;
            break;
        }
        // Helping costs nothing here and has a count of its own, separate from the one for the
        // player's own speed-ups.
        case kHelp:
            if (mine.remian_help_speedpup_count() == 0) return toast(kNoHelpLeft);
            question = kAskHelp;
            break;
        default:
            engine::log("[ArmyHouseDetailComponent] unknown speed-up %u", type);
            return;
    }
    // Type and owner are fixed before the box opens because the OK handler captures nothing and
    // reads them from the screen. The owner stays the one asked about even if the shown record
    // changes while the box is open.
    speedUpType_ = type;
    speedUpOwner_ = detail_ ? detail_->charid() : 0;
    ConfirmAsk(kSpeedUpMode)
        .uint32Value(speedUpType_)
        .uint64Value(speedUpOwner_)
        .text(reminder(question, {}))
        .show([] {
            // The box's mode has no OK of its own; the screen is found again by name, so a
            // box outliving the screen sends nothing.
            if (auto* screen = dynamic_cast<ArmyHouseDetailComponent*>(
                    UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName)))
                screen->onConfirmSpeedUp();
        });
}

void ArmyHouseDetailComponent::onConfirmSpeedUp() {
    MsgSender::getInstance()->sendReqHouseSpeedup(speedUpType_,
                                                  static_cast<uint32_t>(speedUpOwner_));
}

// Needs two allowances: the player must have collections left and the house must still be open to
// being collected from. Each has its own reminder, and the player's is tested first.
void ArmyHouseDetailComponent::onClickHouseHarry() {
    if (!detail_) return;
    if (army().getMyHouseInfo().remian_gain_count() == 0) return toast(kNoHarryLeft);
    if (detail_->remian_be_gain_count() == 0) return toast(kNotHarriable);
    MsgSender::getInstance()->sendReqHouseHarry(detail_->charid());
}

// Takes what the touched material widget carries. A hero kind passes its full 64-bit id to the
// item tips; for others the id is narrowed to 32 bits, noted in ArmyManager as the chosen material
// and passed on with the needed amount.
void ArmyHouseDetailComponent::showMaterialDetail(int kind, uint64_t id, uint32_t needed) {
    auto* block = new UIComponentPara;
    if (kind == kHeroKind) {
        block->setIntParam(1);
        block->setUInt64Param(id);
        UIManager::sharedDirector()->show(kItemTips, kItemTipsZOrder, block, true);
        return;
    }
    army().chosenMaterial = static_cast<uint32_t>(id);
    block->setIntParam(static_cast<int>(id));
    block->setUInt32Param(needed);
    UIManager::sharedDirector()->show(kGangEquip, kGangEquipZOrder, block, true);
}

void ArmyHouseDetailComponent::playGainAnimation() {
    golddrop::play(layout_, "ArmyHouseDetailComponent::playGainAnimation");
}

// Maps widget names to actions. The speed-ups and the visitor's buttons arrive under their
// holders' names, so a greyed one, whose holder takes no touches, does not get this far.
void ArmyHouseDetailComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                   engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->remove(kScreenName);
    } else if (name == "button_exchange") {
        onClickStarUpgrade();
    } else if (name == "mc_speedup_1") {
        onClickSpeedUp(kMoneySpeedUp);
    } else if (name == "mc_speedup_2") {
        onClickSpeedUp(kDoubleSpeedUp);
    } else if (name == "mc_speedup_3") {
        onClickSpeedUp(kTripleSpeedUp);
    } else if (name == "mc_go2") {
        onClickSpeedUp(kHelp);
    } else if (name == "mc_go1") {
        onClickHouseHarry();
    } else if (name == "mc_item1" || name == "mc_item2" || name == "mc_item3") {
        // The kind, id and needed amount are read from the widget, so the three slots need no
        // separate handling.
        showMaterialDetail(widget->getUIIntData(), widget->getUIUInt64Data(),
                           widget->getUIUInt32Data());
    }
}
