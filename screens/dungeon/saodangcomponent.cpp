/*
 * Runs the sweep dialog of one level. onShow() takes the level id from FubenManager, and update()
 * then reads the cooldown's end from the stored reply and fills the panel, so it needs the id
 * first. setButton() ends each fill: it either starts the one-second tick or works out the sweep
 * count that a touch will send. When the tick finds the cooldown over, it calls update() again,
 * which brings the button to its ready state. The touch handlers only send requests, ask for
 * confirmation or hide the panel; new state arrives through FubenManager.
 */
#include "screens/dungeon/saodangcomponent.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "config/configrecords.h"
#include "config/tablerows.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "handler/msgsender.h"
#include "layouts/UI_fuben_info.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "net/gametime.h"
#include "net/layouts.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"
#include "ui/uiutils.h"

namespace {

constexpr int kReminderManySweepLocked = 147;
constexpr int kReminderUnlimitedTries = 575;
constexpr int kReminderTries = 576;
constexpr int kReminderSweepCount = 577;
// The tries text is made in a buffer of this size (its last byte the terminating zero).
constexpr size_t kTipsBufferSize = 60;
constexpr int kNeedGold = 3;
constexpr int kRewardIconSize = 3;
constexpr float kTickSeconds = 1.0f;

// The last sweep state the dungeon manager kept: its copy of the whole command 10210.
Ret::stRetFubenSaoDData sweepState() {
    // The reply is decoded afresh on each call, so the cooldown and the purchases are those of the
    // latest one. The size check at compile time keeps the manager's buffer and the message layout
    // in step.
    const auto& bytes = FubenManager::getInstance()->saoDangCommand;
    static_assert(sizeof bytes == Ret::stRetFubenSaoDData::kFixedSize);
    Ret::stRetFubenSaoDData state;
    state.read(bytes.data(), uint32_t(bytes.size()));
    return state;
}

uint32_t serverNow() {
    return GameTime::getInstance()->getTimestamp();
}

// schedule() and unschedule() must be given the same selector, so both take it from here.
engine::SelSchedule tick() {
    return static_cast<engine::SelSchedule>(&SaoDangComponent::updateCDTimer);
}

}  // namespace

SaoDangComponent::~SaoDangComponent() {
    UI_fuben_info::disposeUIAssets();
}

// Null when no such screen is registered under the name or it is of another class; callers must
// test it.
SaoDangComponent* SaoDangComponent::shown() {
    return dynamic_cast<SaoDangComponent*>(
        UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName));
}

uint32_t SaoDangComponent::cooldownEnd() {
    return sweepState().cooldown;
}

uint32_t SaoDangComponent::cooldownsBought() {
    return sweepState().purchases;
}

// The price grows by one step with each purchase until the cap. With a step of 10 and a cap of 50,
// 2 earlier purchases give 30, and 7 give 80, cut to 50.
uint32_t SaoDangComponent::buyOffPrice(uint32_t bought) {
    const auto& setting = config::globalset().clearSaoDangCDPrice;
    const uint64_t step = setting.price.asUInt32();
    const uint64_t cap = setting.maxPrice.asUInt32();
    // In 64 bits: many purchases of a large step never wrap below the cap.
    return uint32_t(std::min((uint64_t(bought) + 1) * step, cap));
}

// ----- showing -----

void SaoDangComponent::initUI() {
    layout_ = UI_fuben_info::create();
    if (layout_ == nullptr) return;
    addChild(layout_);
    if (layout_->getMc_ok2() != nullptr) layout_->getMc_ok2()->setVisible(false);
}

void SaoDangComponent::onShow() {
    levelId_ = FubenManager::getInstance()->saoDangLevelId;
}

// The tick must stop with the panel, or it would go on refreshing a hidden screen. The level id
// and the sweep count are lost here, so a request that needs them has to be sent before hiding.
void SaoDangComponent::onHide() {
    levelId_ = 0;
    sweepCount_ = 0;
    cdEndTime_ = 0;
    cdPrice_ = 0;
    stopTimer();
}

// The old tick is stopped before the new end is read; setButton() starts it again if the cooldown
// still runs. A refresh in the middle of a count-down thus never leaves two ticks.
void SaoDangComponent::update() {
    stopTimer();
    cdEndTime_ = cooldownEnd();
    setUIData();
}

void SaoDangComponent::stopTimer() {
    unschedule(tick());
    counting_ = false;
}

void SaoDangComponent::setUIData() {
    if (layout_ == nullptr) return;
    FubenInfo* level = FubenManager::getInstance()->getFubenInfo(levelId_);
    nak2000::NAK_Label* name = layout_->getTxt_itemname();
    nak2000::NAK_Label* tips = layout_->getTxt_itemtips();
    if (level == nullptr || level->row == nullptr) {
        // No record to show: no earlier level's name or tries stay on the panel.
        engine::log("[SaoDangComponent] level %d has no dungeon record", levelId_);
        if (name != nullptr) name->setString("");
        if (tips != nullptr) tips->setString("");
        setButton();
        return;
    }
    const Table_questMapConfig* row = level->row;
    if (name != nullptr) name->setString(row->name);
    const int32_t cost = row->strength;
    std::string text = level->canEnter == kUnlimitedTries
                           ? reminder(kReminderUnlimitedTries, {cost})
                           : reminder(kReminderTries, {int32_t(level->canEnter), cost});
    if (tips != nullptr) tips->setString(engine::utf8Prefix(text, kTipsBufferSize - 1));
    setButton();

    std::vector<std::string> parts;
    splitStr(row->rewardPreview, ":", parts);
    // The icon is filled only when the text splits into exactly two parts: "3:1200" gives kind 3
    // and id 1200.
    if (parts.size() == 2 && layout_->getItem() != nullptr)
        UIDataManager::getInstance()->fillLoadContainer(
            layout_->getItem(), atoi(parts[0].c_str()),
            uint32_t(strtoul(parts[1].c_str(), nullptr, 10)), 0, kRewardIconSize);
}

// The state written into the button's int data is what manySweeps() reads later to choose between
// buying off and sweeping.
void SaoDangComponent::setButton() {
    if (layout_ == nullptr || layout_->getMc_sao10() == nullptr) return;
    UI_fuben_info_mc_sao10* button = layout_->getMc_sao10();
    // At the very second of the end the cooldown counts as over, here and in updateCDTimer()
    // alike.
    if (serverNow() < cdEndTime_) {
        stopTimer();
        button->setUIIntData(kCoolingDown);
        // Called once by hand, as the first scheduled tick comes only a second later and the old
        // text would stay until then.
        updateCDTimer();
        counting_ = true;
        schedule(tick(), kTickSeconds);
        return;
    }
    // getSaoTimes() also stores its result, so the number on the button is the one manySweeps()
    // sends.
    const int count = getSaoTimes();
    if (button->getTxt_button() != nullptr)
        button->getTxt_button()->setString(reminder(kReminderSweepCount, {count}));
    button->setUIIntData(kReady);
}

// The time left is taken from the server clock on every tick and not counted down, so a late tick
// causes no drift. With 125 seconds left the text is "02:05".
void SaoDangComponent::updateCDTimer(float) {
    const uint32_t now = serverNow();
    if (now < cdEndTime_) {
        const uint32_t left = cdEndTime_ - now;
        // Minutes are not folded into hours: 75 minutes read "75:00".
        char text[32];
        std::snprintf(text, sizeof text, "%.2d:%.2d", int(left / 60), int(left % 60));
        if (layout_ != nullptr && layout_->getMc_sao10() != nullptr &&
            layout_->getMc_sao10()->getTxt_button() != nullptr)
            layout_->getMc_sao10()->getTxt_button()->setString(text);
        return;
    }
    // update() reaches setButton() again, which now finds the cooldown over and takes the ready
    // branch, so the two do not call each other endlessly.
    stopTimer();
    update();
}

// The smallest of three limits. With 7 tries, 50 strength and a cost of 6, the strength pays for 8
// and the result is 7; with 9999 tries it is 8. A negative result becomes 0.
int SaoDangComponent::getSaoTimes() {
    FubenManager* dungeons = FubenManager::getInstance();
    FubenInfo* level = dungeons->getFubenInfo(levelId_);
    if (level == nullptr || level->row == nullptr || dungeons->currentSection == nullptr)
        return sweepCount_;
    const int64_t tries = level->canEnter;
    const int64_t cost = level->row->strength;
    const int64_t strength = MainCharacter::getInstance()->getPlayerBaseInfo().getStrength();
    // A level that costs no strength is limited by its tries alone, never divided by zero.
    const int64_t paid = cost > 0 ? strength / cost : tries;
    const int64_t count = std::min<int64_t>(std::min(tries, paid), kMaxSweeps);
    sweepCount_ = int(std::max<int64_t>(count, 0));
    return sweepCount_;
}

// ----- touches -----

void SaoDangComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                           engine::Event*) {
    if (widget == nullptr) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "btn_close") {
        // Only closing clears the manager's level id. The other ways out leave it set, because the
        // sweep list reads it to sweep the same level again.
        FubenManager::getInstance()->saoDangLevelId = 0;
        screens->hide(kScreenName);
    } else if (name == "mc_sao") {
        // Sent before hiding, since onHide() sets levelId_ to 0. The flag asks for a sweep and the
        // last number is how many; the fight below passes false and 0.
        MsgSender::getInstance()->reqEnterFuben(uint32_t(levelId_), true, 1);
        screens->hide(kScreenName);
    } else if (name == "mc_ok") {
        MsgSender::getInstance()->reqEnterFuben(uint32_t(levelId_), false, 0);
        screens->hide(kScreenName);
    } else if (name == "mc_sao10") {
        manySweeps();
    }
}

void SaoDangComponent::manySweeps() {
    MainCharacter* player = MainCharacter::getInstance();
    // Either condition is enough: level 40 without VIP passes, and so does level 12 with VIP 2,
    // while level 39 with VIP 1 gets the reminder.
    if (player->getlevel() < kManySweepLevel && player->getCurrentVipLevel() < kManySweepVip) {
        ScrollMessageManager::sharedDirector()->showReminder(kReminderManySweepLocked);
        return;
    }
    UI_fuben_info_mc_sao10* button = layout_ != nullptr ? layout_->getMc_sao10() : nullptr;
    if (button != nullptr && button->getUIIntData() < kReady) {
        // The price is stored so that the confirmation checks and sends the very amount the box
        // showed.
        cdPrice_ = buyOffPrice(cooldownsBought());
        // The answer may come after the panel is gone, so the callback looks the panel up again
        // and captures no pointer.
        ConfirmAsk(kConfirmMode).uint32Value(cdPrice_).show([] {
            if (SaoDangComponent* panel = shown()) panel->onConfirmBuySaoDangCD();
        });
        return;
    }
    MsgSender::getInstance()->reqEnterFuben(uint32_t(levelId_), true, sweepCount_);
    UIManager::sharedDirector()->hide(kScreenName);
}

// Gold equal to the price is enough. After sending, nothing changes here: the count-down goes on
// until update() reads a new end from the manager.
void SaoDangComponent::onConfirmBuySaoDangCD() {
    if (MainCharacter::getInstance()->getPlayerBaseInfo().getGold() < cdPrice_) {
        UIDataManager::getInstance()->showNeedAlter(kNeedGold, cdPrice_);
        return;
    }
    MsgSender::getInstance()->sendReqBuyFubenSaoDCd(cdPrice_);
}
