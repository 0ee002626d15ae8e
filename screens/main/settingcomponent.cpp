/*
 * Fills the panel's texts from the player's data on each showing and runs a repeating timer that
 * adds regenerated points and redraws their count-downs. The timer starts in onCreationComplete
 * and stops only in the destructor, so regeneration goes on while the panel is hidden. Both values
 * go through regenerate, which changes the shared player data through references and rewrites the
 * same labels that onShow fills. The account switch runs in stages: a touch opens the confirm box,
 * its answer starts a short one-time timer, and that timer calls the Android activity. Both timers
 * point at this object, so the destructor has to stop them.
 */
#include "screens/main/settingcomponent.h"

#include "app/bgmmanager.h"
#include "app/globlesession.h"
#include "config/orvconfig.h"
#include "config/table_manager.h"
#include "engine/base/utf8.h"
#include "engine/io/userdefault.h"
#include "layouts/UI_settings.h"
#include "manager/cards/propertymanager.h"
#include "manager/player/maincharacter.h"
#include "manager/social/facebookmanager.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/gametime.h"
#include "platform/androidbridge.h"
#include "screens/common/confirmask.h"
#include "screens/common/oncetimer.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kLevelText = 556;
constexpr int kForceText = 557;
constexpr int kExperienceText = 558;
// This id also tells regenerate which field to read back, so it must stay different from
// kEnergyText.
constexpr int kStrengthText = 559;
constexpr int kEnergyText = 560;
constexpr int kCountDownText = 561;

// One regenerated point of a value below its maximum: the point is added when its time has
// come (`next` at or before `now`), otherwise the count-down shows the seconds left.
struct Regeneration {
    // These two references write straight into the player data; value further down is a copy taken
    // before the step.
    uint32_t& lastPoint;
    uint32_t& elapsed;
    // It is called with the complete new value, value + 1, not with an increment of 1.
    void (PlayerBaseInfo::*add)(uint32_t);
    uint32_t value;
    nak2000::NAK_Label* countDown;
    nak2000::NAK_Label* valueLabel;
    int valueText;
    uint32_t maximum;
};

void regenerate(PlayerBaseInfo& info, const Regeneration& step, uint32_t now) {
    // The point is due 300 seconds after the last one, less the time already credited in elapsed.
    // With a last point at 1000 and 100 credited it is due at 1200: at 1150 the count-down shows
    // 50 seconds, at 1200 the point is added. The 64-bit sum cannot wrap, and a credit larger than
    // the sum makes the point due at once.
    const uint64_t next = uint64_t(step.lastPoint) + SettingComponent::kPointSeconds;
    const uint64_t due = next > step.elapsed ? next - step.elapsed : 0;
    if (due <= now) {
        // The credit counts for one point only; the next one takes the full 300 seconds.
        step.elapsed = 0;
        (info.*step.add)(step.value + 1);
        // The interval starts again from now, not from the due time. A call that comes 800 seconds
        // late still adds one point, and the next is due 300 seconds after that call.
        step.lastPoint = now;
        setShown(step.countDown, false);
        // The value is read back from the player data because step.value still holds the number
        // from before the point.
        const uint32_t value = step.valueText == kStrengthText ? info.strength : info.energy;
        setText(step.valueLabel,
                SettingComponent::panelText(step.valueText, {value, step.maximum}));
        return;
    }
    setShown(step.countDown, true);
    setText(step.countDown, SettingComponent::panelText(
                                kCountDownText, {GameTime::getTimeCountDownString(due - now)}));
}

}  // namespace

SettingComponent::~SettingComponent() {
    UI_settings::disposeUIAssets();
    // The id may be 0 or belong to a timer that is already gone, so it is checked before removal.
    if (nak2000::NAK_Timer::checkTimer(countDownTimerId_))
        nak2000::NAK_Timer::removeTimerByID(countDownTimerId_);
    oncetimer::stop(resetTimerId_);
}

std::string SettingComponent::panelText(int reminder, std::initializer_list<ReminderArg> values) {
    return engine::utf8Prefix(
        ScrollMessageManager::sharedDirector()->getReminderStringByIndex(reminder, values),
        kMaxTextBytes);
}

void SettingComponent::onCreationComplete() {
    layout_ = UI_settings::create();
    if (!layout_) return;
    addChild(layout_);
    setShown(layout_->getTxt_strengthtime(), false);
    setShown(layout_->getTxt_energytime(), false);
    showSoundButtons(engine::UserDefault::getInstance()->getBool(kSoundSetting, true));
    // The check keeps a repeated creation from starting a second timer beside the first.
    if (!nak2000::NAK_Timer::checkTimer(countDownTimerId_)) {
        nak2000::NAK_Timer* timer = nak2000::NAK_Timer::createTimer(60, 0);
        if (timer) {
            countDownTimerId_ = timer->getTimerID();
            timer->setOnTimerHandle(
                this, static_cast<nak2000::SEL_TimerHandler>(&SettingComponent::onCountDownTimer));
            timer->start();
        }
    }
    // The first step runs at once, so the count-downs are right before the timer has fired; it may
    // already add a due point.
    onCountDownTimer();
}

void SettingComponent::onShow() {
    if (!layout_) return;
    MainCharacter* player = MainCharacter::getInstance();
    const PlayerBaseInfo& info = player->getPlayerBaseInfo();
    setText(layout_->getTxt_name(), info.name);
    setText(layout_->getTxt_level(), panelText(kLevelText, {info.level}));
    propertymanager* heroes = propertymanager::getInstance();
    setText(layout_->getTxt_force(),
            panelText(kForceText, {heroes->getTotalAtt() + heroes->getTotalDef()}));
    const Table_roleExp* row = Table_Manager::getInstance()->getTable_roleExp(int(info.level));
    // Without a usable table row the experience text keeps its previous content.
    if (row && row->level != 0)
        setText(layout_->getTxt_experence(),
                panelText(kExperienceText, {(long long)info.exp, (long long)row->exp}));
    setText(layout_->getTxt_strength(),
            panelText(kStrengthText, {info.strength, info.maxStrength}));
    setText(layout_->getTxt_energy(), panelText(kEnergyText, {info.energy, info.maxEnergy}));
}

void SettingComponent::update() {
    if (!layout_) return;
    setShown(layout_->getMc_user(), false);
    // Both entries depend on switches kept outside the panel, so their visibility is worked out
    // again on every update.
    setShown(layout_->getMc_quitgame(), GlobleSession::instance()->hasSwitchAccountVandor.load());
    setShown(layout_->getMc_giftbagexchange2(),
             ORVConfig::instance()->getQarConfigData().pcard != 0);
}

void SettingComponent::onCountDownTimer(uint64_t) {
    if (!layout_) return;
    PlayerBaseInfo& info = MainCharacter::getInstance()->getPlayerBaseInfo();
    const uint32_t now = GameTime::getInstance()->getTimestamp();
    if (info.strength < info.maxStrength) {
        // The braces fill Regeneration in the order of its fields. The two leading references have
        // the same type, so swapping them would compile and mix up the time stamp with the credit.
        regenerate(info,
                   {info.updateStamp1, info.elapse, &PlayerBaseInfo::modifyStrength, info.strength,
                    layout_->getTxt_strengthtime(), layout_->getTxt_strength(), kStrengthText,
                    info.maxStrength},
                   now);
    } else {
        setShown(layout_->getTxt_strengthtime(), false);
    }
    // Strength and energy are handled independently. The early return is possible only because
    // energy comes last; a step added below it would be skipped at full energy.
    if (info.energy >= info.maxEnergy) {
        setShown(layout_->getTxt_energytime(), false);
        return;
    }
    regenerate(
        info,
        {info.updateStamp2, info.deergyElapse, &PlayerBaseInfo::modifyEnergy, info.energy,
         layout_->getTxt_energytime(), layout_->getTxt_energy(), kEnergyText, info.maxEnergy},
        now);
}

void SettingComponent::showSoundButtons(bool soundOn) {
    if (!layout_) return;
    // Exactly one of the two buttons is visible, and it stands for the current state:
    // btn_voiceopen while the sound is on.
    setShown(layout_->getBtn_voiceopen(), soundOn);
    setShown(layout_->getBtn_voiceclose(), !soundOn);
}

void SettingComponent::toggleSound() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The default of true must match the one in onCreationComplete, or the first toggle on a new
    // installation would disagree with the button shown.
    const bool wasOn = settings->getBool(kSoundSetting, true);
    settings->setBool(kSoundSetting, !wasOn);
    settings->flush();
    if (wasOn) {
        BGMManager::silenceAll();
    } else {
        BGMManager* music = BGMManager::getInstance();
        // Switching on starts the music of the scene the manager currently holds, since the panel
        // itself keeps no scene id.
        music->playBackgroundMusicInScence(music->getSceneId());
    }
    showSoundButtons(!wasOn);
}

void SettingComponent::onConfirmResetGame() {
    // The switch runs from a timer of its own, kResetDelayTicks later, and not inside the confirm
    // box's callback.
    oncetimer::restart(resetTimerId_, this, kResetDelayTicks,
                       static_cast<nak2000::SEL_TimerHandler>(&SettingComponent::onDelayResetGame));
}

void SettingComponent::onDelayResetGame(uint64_t timerId) {
    // The stored id is cleared only when it belongs to the timer that fired; the call below is
    // made in either case.
    if (timerId == resetTimerId_) oncetimer::stop(resetTimerId_);
    // Nothing happens when the Android side has no such method.
    platform::AndroidBridge::shared().callVoid(kActivityClass, "switchAccountVandor", "()V");
}

void SettingComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                           engine::Event*) {
    if (!widget) return;
    UIManager* screens = UIManager::sharedDirector();
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        screens->hide(kScreenName);
    } else if (name == "mc_giftbagexchange2") {
        // The panel hides itself before the next screen is shown; the announcement entry below
        // keeps the same order.
        screens->hide(kScreenName);
        screens->show("ui_giftexchange", 0, nullptr, true);
    } else if (name == "mc_announcement") {
        screens->hide(kScreenName);
        screens->show("ui_announcement_net_version", 0, nullptr, true);
    } else if (name == "mc_quitgame") {
        FacebookManager::getInstance()->Logout();
        ConfirmAsk(kResetConfirmMode).show([this] { onConfirmResetGame(); });
    } else if (name == "btn_voiceopen" || name == "btn_voiceclose") {
        // Either button flips the stored setting. The new state comes from that setting, not from
        // which button was touched.
        toggleSound();
    }
}
