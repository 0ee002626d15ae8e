/*
 * Draws a boss fight from the manager's current records and keeps little state itself: the phase,
 * a dirty flag for the ranking and the timer id. update() redraws everything from those records,
 * while the timer handler derives the phase from the server clock and calls setUIData only when it
 * changes. Each method reads the records afresh, so nothing has to be synchronised when one is
 * replaced. The fight button tests the clock and the records again at the moment of the tap and
 * does not rely on the stored phase.
 */
#include "screens/events/corporatebosscomponent.h"

#include <algorithm>
#include <string>

#include "config/reminderformat.h"
#include "config/table_manager.h"
#include "handler/msgsender.h"
#include "layouts/UI_corporate_boss.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/gametime.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kOutsideFight = 138;
constexpr int kNoPurchasesLeft = 139;
constexpr int kChatZOrder = 100;
constexpr const char* kTimeLeft = "剩余:%s";
constexpr const char* kComing = "异兽即将来袭!请各位英雄及时备战!";
constexpr const char* kKilledBy = "异兽已被%s击杀!新的异兽将于%s到来";
constexpr const char* kNextAt = "新的异兽将于%s到来";
constexpr const char* kKilled = "Boss已被击杀！";

const boss::RetWorldBossInfo& bossInfo() {
    return FubenManager::getInstance()->get_corporateBossInfo();
}
const boss::UserInfo& userInfo() {
    return FubenManager::getInstance()->get_corporateBossUserInfo();
}
uint64_t now() {
    return GameTime::getInstance()->getTimestamp();
}
// The parameter type matches %llu, so narrower values are widened at the call before they reach
// the format.
std::string number(unsigned long long value) {
    return ReminderFormat::format("%llu", {value});
}

}  // namespace

CorporateBossComponent::~CorporateBossComponent() {
    // An id of 0 means no timer was made, as when the layout could not be created. Otherwise it
    // must be removed, because its handler is bound to this object.
    if (timerId_) nak2000::NAK_Timer::removeTimerByID(timerId_);
    UI_corporate_boss::disposeUIAssets();
}

void CorporateBossComponent::onCreationComplete() {
    layout_ = UI_corporate_boss::create();
    if (!layout_) return;
    addChild(layout_);
    if (nak2000::NAK_UILoader* back = layout_->getMc_back_loader()) back->loadJPG("mapSource/1006");
    setHideToDisposeUILoaders(false);
    setShown(layout_->getMc_touchhero(), false);
    setShown(layout_->getBtn_start(), false);
    if (nak2000::NAK_UILoader* hero = layout_->getLoader_hero())
        hero->loadRGBAJPG("itemicon/20111");
    // phase_ starts as kWaiting, so a first tick that also finds kWaiting draws nothing; the
    // waiting text then comes from update().
    nak2000::NAK_Timer* timer = nak2000::NAK_Timer::createTimer(1, 0);
    timerId_ = timer->getTimerID();
    timer->setOnTimerHandle(
        this, static_cast<nak2000::SEL_TimerHandler>(&CorporateBossComponent::setTimeLeft));
    timer->start();
}

void CorporateBossComponent::update() {
    // Must be set before setRank, which returns at once while the flag is clear.
    rankDirty_ = true;
    setEnergy();
    setRank();
    setHealth(true);
    // Comes after setHealth because both write the same red label: the plain current health
    // replaces the "current/total" text.
    setUIData();
}

// Both ends count: for 1000 to 1600, the fight is on at 1000 and still at 1600.
bool CorporateBossComponent::isWorldBossBegin(uint64_t start, uint64_t end) {
    const uint64_t t = now();
    return start <= t && t <= end;
}

bool CorporateBossComponent::isWorldBossPrepare(uint64_t start) {
    const uint64_t t = now();
    // The first test keeps the unsigned subtraction from wrapping once start has passed. With
    // start at 10000, the result is true from 6401 to 9999; at 6400 the distance is exactly 3600
    // and does not count.
    return t < start && start - t < uint64_t(kPrepareSeconds);
}

bool CorporateBossComponent::corporateBossIsAble() {
    return bossInfo().bosscurhp() != 0;
}

uint32_t CorporateBossComponent::energyPrice(uint32_t bought) {
    // The price rises by 40 with each purchase until the cap: 40 for the first, 280 after six, and
    // 300 instead of 320 after seven. The 64-bit product keeps a large count from wrapping to a
    // low price.
    const uint64_t price = uint64_t(kEnergyPriceStep) * (uint64_t(bought) + 1);
    return static_cast<uint32_t>(std::min<uint64_t>(price, kEnergyPriceCap));
}

void CorporateBossComponent::setTimeLeft(uint64_t) {
    const boss::RetWorldBossInfo& info = bossInfo();
    // Stays in force when neither test below holds, which includes the time after the fight has
    // ended.
    int32_t phase = kWaiting;
    if (isWorldBossBegin(info.nexttime(), info.endtime())) {
        // Written on every tick, since the phase does not change during the fight and setUIData is
        // therefore not called.
        if (layout_)
            setText(layout_->getTxt_timer(),
                    ReminderFormat::format(
                        kTimeLeft, {GameTime::getTimeCountDownString(info.endtime() - now())}));
        phase = kRunning;
    } else if (isWorldBossPrepare(info.nexttime())) {
        phase = kPreparing;
    }
    if (phase != phase_) {
        // Stored before the redraw, because setUIData chooses its texts by phase_.
        phase_ = phase;
        setUIData();
    }
}

void CorporateBossComponent::setUIData() {
    if (!layout_) return;
    const boss::RetWorldBossInfo& info = bossInfo();
    nak2000::NAK_Label* tip = layout_->getTxt_tip();
    const std::string when = GameTime::getFormatedTimeString(info.nexttime());
    switch (phase_) {
        case kRunning:
            setShown(tip, false);
            setShown(layout_->getMc_time_limit(), false);
            break;
        case kPreparing:
            setShown(tip, true);
            setText(tip, kComing);
            setShown(layout_->getMc_time_limit(), false);
            break;
        default:
            setShown(tip, true);
            // The killer's name is optional in the record: with it the text gives the name and the
            // next time, without it only the time.
            setText(tip, info.has_killname()
                             ? ReminderFormat::format(kKilledBy, {info.killname(), when})
                             : ReminderFormat::format(kNextAt, {when}));
            setShown(layout_->getMc_time_limit(), true);
            break;
    }
    // Outside the switch, so the health text is refreshed in every phase.
    if (UI_corporate_boss_mc_red_bar* bar = layout_->getMc_red_bar())
        setText(bar->getTxt_red(), number(info.bosscurhp()));
}

void CorporateBossComponent::setRank() {
    // Without a layout the flag stays set, so the list is still drawn by a later call.
    if (!rankDirty_ || !layout_) return;
    const boss::RetWorldBossInfo& info = bossInfo();
    if (UI_corporate_boss_mc_name* names = layout_->getMc_name()) {
        nak2000::NAK_Label* labels[kDamageRows] = {names->getTxt_name_0(), names->getTxt_name_1(),
                                                   names->getTxt_name_2(), names->getTxt_name_3(),
                                                   names->getTxt_name_4()};
        // Walks the labels rather than the entries, so that rows left over from a longer list are
        // hidden: with three entries, labels 3 and 4 disappear. Entries keep the record's order,
        // and the printed rank is the position plus one.
        for (int i = 0; i < kDamageRows; ++i) {
            const bool shown = i < info.hurtsort_size();
            setShown(labels[i], shown);
            if (shown)
                setText(labels[i], ReminderFormat::format(
                                       "%u %s-%u", {unsigned(i + 1), info.hurtsort(i).username(),
                                                    info.hurtsort(i).num()}));
        }
    }
    rankDirty_ = false;
}

void CorporateBossComponent::setHealth(bool fromRecord) {
    if (!layout_) return;
    UI_corporate_boss_mc_red_bar* bar = layout_->getMc_red_bar();
    if (!bar) return;
    const boss::RetWorldBossInfo& info = bossInfo();
    // These defaults are what a call without the flag shows. From the record, 250 of 1000 gives a
    // scale of 0.25, and a current value above the total is held at 1.
    float scale = 1;
    std::string text = "100/100";
    if (fromRecord) {
        // A total of 0 from the server is an empty bar, never a division by it.
        scale = info.bosstotalhp() == 0
                    ? 0.0f
                    : std::min(1.0f, float(info.bosscurhp()) / float(info.bosstotalhp()));
        text = ReminderFormat::format("%llu/%llu", {(unsigned long long)info.bosscurhp(),
                                                    (unsigned long long)info.bosstotalhp()});
    }
    if (engine::Node* red = bar->getMc_img_red_bar()) red->setScaleX(scale);
    setText(bar->getTxt_red(), text);
}

void CorporateBossComponent::setEnergy() {
    if (!layout_) return;
    const uint32_t energy = userInfo().enegy();
    setText(layout_->getTxt_blue(), ReminderFormat::format("%d/%d", {int(energy), 100}));
    // Only the bar is limited: an energy of 120 fills it completely while the text reads
    // "120/100".
    if (engine::Node* blue = layout_->getMc_img_bluebar())
        blue->setScaleX(std::min(1.0f, float(energy) / float(kFullEnergy)));
}

void CorporateBossComponent::buyEnergy() {
    const Table_vip* vip = Table_Manager::getInstance()->getTable_vip(
        MainCharacter::getInstance()->getCurrentVipLevel());
    if (!vip) return;
    const uint32_t bought = userInfo().buynum();
    // Subtracted as signed 64-bit values: an allowance of 2 with 3 already bought gives -1 and is
    // refused, where an unsigned result would wrap to a huge number.
    if (int64_t(vip->bossEnergyBuys) - int64_t(bought) < 1)
        return ScrollMessageManager::sharedDirector()->showReminder(kNoPurchasesLeft);
    const uint32_t price = energyPrice(bought);
    if (MainCharacter::getInstance()->getPlayerBaseInfo().getGold() < price)
        return UIDataManager::getInstance()->showNeedAlter(3, price);
    // Opens the box with the price just computed; this method sends no request itself.
    ConfirmAsk(kBuyEnergyMode).uint32Value(price).show();
}

void CorporateBossComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                 engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "btn_back") {
        // The screen is taken away here, so neither its members nor name are read afterwards.
        screens->remove(kScreenName);
    } else if (name == "btn_communicationopen") {
        screens->show("ui_chat", kChatZOrder, nullptr, false);
    } else if (name == "btn_fight") {
        const boss::RetWorldBossInfo& info = bossInfo();
        // The checks run in the order time, energy, boss health, and the first that fails decides
        // the answer. The request goes out only when all three pass; an energy of exactly 10 is
        // enough.
        if (!isWorldBossBegin(info.nexttime(), info.endtime()))
            return ScrollMessageManager::sharedDirector()->showReminder(kOutsideFight);
        if (userInfo().enegy() < kFightEnergy) return buyEnergy();
        if (!corporateBossIsAble()) return ScrollMessageManager::sharedDirector()->show(kKilled);
        MsgSender::getInstance()->reqEnterFuben(info.mapid(), false, 0);
        screens->remove(kScreenName);
    } else if (name == "btn_tips") {
        // The box opens even when the notice row is missing, just without a text being set.
        auto* block = new UIComponentPara;
        if (const Table_armynotice* notice =
                Table_Manager::getInstance()->getTable_armynotice(kRulesRow))
            block->setStringparam(notice->text);
        screens->show("ui_tips", 0, block, true);
    }
}
