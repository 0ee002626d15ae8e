/*
 * Copies the state of the shared managers into the widgets of one layout and turns touches on
 * those widgets into opened screens. onCreationComplete builds the layout and the orb; until it
 * has succeeded layout_ is null and the public refresh methods return early. From then on each
 * notification runs update, which redraws the values, the shortcuts and the charge buttons, while
 * the badge methods can also be called singly. The shortcuts carry state from one redraw to a
 * later touch: the task id sits in the loader widget and a flag tells whether it counts. The glow
 * nodes in effects_ hold a reference of their own, which removeEffect gives back.
 */
#include "screens/main/playerinfocomponent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "config/table_manager.h"
#include "engine/render/progresstimer.h"
#include "engine/scene/notificationcenter.h"
#include "handler/msgsender.h"
#include "layouts/UI_info.h"
#include "manager/cards/propertymanager.h"
#include "manager/features/conditionmanager.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "manager/social/mailmanager.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "proto/massive.pb.h"
#include "proto/recharge.pb.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kUpdatePlayerInfo = "onUpdatePlayerInfo";
// fillShortcut and clearShortcut know just two cases, 0 and everything else, so a larger count
// would send the extra shortcuts to the second loader.
constexpr int kShortcuts = 2;
// Stacking among the layout's children: the orb's surface is at 1, the level number at 2 and the
// text marks at 5, so the number stays readable over the liquid.
constexpr int kLevelZOrder = 2;
constexpr int kTextMarkZOrder = 5;
constexpr int kSurfaceZOrder = 1;
// From here on the z-orders are those passed to UIManager::show for whole screens, not for
// children of the layout.
constexpr int kSettingsZOrder = 0;
constexpr int kBugReportZOrder = 39;
constexpr int kChatZOrder = 100;
// The recharge channel of the phone-credit event.
constexpr uint32_t kPhoneFareChannel = 2;

// Daily-task types.
constexpr int kCommonActivity = 8;
constexpr int kServerOpen = 11;
constexpr int kAngel = 14;
constexpr int kPhoneFare = 18;

// "value/maximum".
std::string fraction(uint32_t value, uint32_t maximum) {
    // The value is not capped: 150 of 120 reads "150/120", although the bar next to it stops at
    // full length.
    return std::to_string(value) + "/" + std::to_string(maximum);
}

// Shows a screen without a block at z-order 0, remembered as the current one.
void open(const char* name) {
    UIManager::sharedDirector()->show(name, 0, nullptr, true);
}

}  // namespace

// The observer is registered before the layout exists, so a notification may arrive early; the
// null checks on layout_ in the methods behind update cover that time.
PlayerInfoComponent::PlayerInfoComponent() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, static_cast<engine::SelCallFuncO>(&PlayerInfoComponent::onUpdatePlayerInfo),
        kUpdatePlayerInfo);
}

PlayerInfoComponent::~PlayerInfoComponent() {
    // Observers go first, so that no notification can reach an object that is being taken apart.
    // The glow slots must then be emptied by hand, because each holds a retained reference that
    // the layout's own destruction would not release.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    for (int slot = 0; slot < kEffectSlots; ++slot) removeEffect(slot);
    UI_info::disposeUIAssets();
}

// The cast yields null both when no such screen is built and when the screen under this name has
// another type, so callers need a single null test.
PlayerInfoComponent* PlayerInfoComponent::find() {
    return dynamic_cast<PlayerInfoComponent*>(
        UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName));
}

void PlayerInfoComponent::onUpdatePlayerInfo(engine::Ref*) {
    update();
}

void PlayerInfoComponent::onCreationComplete() {
    layout_ = UI_info::create();
    // Without a layout the bar stays an empty screen: layout_ remains null and the later calls do
    // nothing.
    if (!layout_) return;
    addChild(layout_);
    // The widgets take the touches, never the layout's own box.
    layout_->setTouchable(false);

    OthersManager* others = OthersManager::getInstance();
    // These four take their first state from the manager. update leaves them alone; later changes
    // come through updateOthersNum, updateOthersNum1 and showActivityBtn.
    setShown(layout_->getMc_othersnum1(), others->newUserRewardFlag);
    setShown(layout_->getBtn_rewards(), others->newUserRewardFlag);
    setShown(layout_->getMc_othersnum(), others->anyActivityOpen);
    setShown(layout_->getBtn_others(), others->anyActivityOpen);
    // The badge is a plain mark without a number, and it takes no touches itself.
    if (auto* badge = layout_->getMc_othersnum()) {
        setShown(badge->getTxt_num(), false);
        badge->setTouchable(false);
    }

    // The liquid surface stays hidden until the orb has been built further down, so a layout
    // without the orb's picture shows no loose surface.
    setShown(layout_->getMc_exp_mask(), false);
    if (engine::Node* mark = layout_->getMc_txt_strength()) mark->setZOrder(kTextMarkZOrder);
    if (engine::Node* mark = layout_->getMc_txt_energy()) mark->setZOrder(kTextMarkZOrder);

    // The orb: its picture, taken out of the bar, drawn from the bottom up as far as the
    // experience reaches.
    UI_info_mc_exp_bar* bar = layout_->getMc_exp_bar();
    nak2000::NAK_Image* picture = bar ? bar->getMc_exp_bar_defaultName_0() : nullptr;
    if (picture) {
        picture->setPosition(0, 0);
        // Leaving the parent drops the parent's reference, which may be the last one. The extra
        // reference keeps the picture alive until the progress timer has taken its own.
        picture->retain();
        picture->removeFromParent();
        orb_ = engine::ProgressTimer::create(picture);
        picture->release();
    }
    if (orb_) {
        orb_->setType(engine::ProgressTimer::Type::Bar);
        // A midpoint at the lower edge together with a change rate of 0 across and 1 upward makes
        // the fill grow from the bottom at full width.
        orb_->setMidpoint(engine::Point(0.5f, 0));
        orb_->setBarChangeRate(engine::Point(0, 1));
        orb_->setAnchorPoint(engine::Point(0, 0));
        // The orb takes the place of the bar its picture came from. bar cannot be null here, since
        // orb_ is only created from a picture found in it.
        orb_->setPosition(bar->getPosition());
        layout_->addChild(orb_);
        if (engine::Node* surface = layout_->getMc_exp_mask()) {
            // The centred anchor lets updateOrb scale the surface evenly towards its middle. Its x
            // is fixed here, one point left of the orb's centre: an orb at x 20 with a width of
            // 100 puts it at 69. Its height follows the experience and is set in updateOrb.
            surface->setAnchorPoint(engine::Point(0.5f, 0.5f));
            surface->setPositionX(orb_->getPositionX() + orb_->getContentSize().width * 0.5f - 1);
            surface->setVisible(true);
            surface->setZOrder(kSurfaceZOrder);
        }
    }

    setShown(layout_->getBtn_hotbuy(), others->hotBuyState != 0);
}

void PlayerInfoComponent::update() {
    updatePlayInfo();
    setBtnSprite();
    refreshChargeBtnStatus();
}

// ---- values

float PlayerInfoComponent::orbRatio(uint64_t experience, uint64_t need) {
    // This test also catches a need of 0 with some experience, so the division below never sees a
    // zero. For example, 1200 of 1000 gives 1 and 250 of 1000 gives 0.25.
    if (need < experience) return 1.0f;
    // Here experience <= need: a need of 0 means no experience either, an empty orb.
    if (need == 0) return 0.0f;
    return static_cast<float>(experience) / static_cast<float>(need);
}

float PlayerInfoComponent::surfaceScale(float ratio) {
    // This is the chord of a circle of diameter 1 at height r. At r = 0.5 it is 1, the full width;
    // at r = 0.1 it is 2 * sqrt(0.09) = 0.6; at 0 and 1 it is 0. The max keeps a ratio outside 0
    // to 1 from giving sqrt a negative number.
    return 2 * std::sqrt(std::max(0.0f, ratio - ratio * ratio));
}

float PlayerInfoComponent::barRatio(uint32_t value, uint32_t maximum) {
    // A zero maximum is answered before the division. Otherwise 30 of 120 gives 0.25, and 150 of
    // 120 is held at 1 so the bar does not outgrow its frame.
    if (maximum == 0) return value > 0 ? 1.0f : 0.0f;
    return std::min(static_cast<float>(value) / static_cast<float>(maximum), 1.0f);
}

std::string PlayerInfoComponent::moneyText(uint32_t money) {
    // The limit itself is still printed in full: 1000000 stays "1000000", while 1000001 becomes
    // 100 plus the unit text. The division truncates, so 1239999 shows as 123 units.
    if (money <= kMoneyShortAbove) return std::to_string(money);
    return std::to_string(money / kMoneyUnit) +
           ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kMoneyUnitReminder);
}

void PlayerInfoComponent::updatePlayInfo() {
    if (!layout_) return;
    MainCharacter* player = MainCharacter::getInstance();
    const PlayerBaseInfo& info = player->getPlayerBaseInfo();

    if (nak2000::NAK_Label* level = layout_->getTxt_level()) {
        level->setString(std::to_string(info.getLevel()));
        level->setZOrder(kLevelZOrder);
    }
    setText(layout_->getTxt_name(), info.getName());
    setText(layout_->getChildLabelByName("txt_name2"), info.getName());

    updateOrb();

    // The names cross here: the layout's mc_energy group displays the strength value and its
    // mc_strength group displays the energy value. Pairing them by name would swap the two bars.
    if (auto* stamina = layout_->getMc_energy()) {
        setText(stamina->getTxt_energy(), fraction(info.getStrength(), info.getMaxStrength()));
        if (engine::Node* bar = stamina->getMc_energybar())
            bar->setScaleX(barRatio(info.getStrength(), info.getMaxStrength()));
    }
    if (auto* energy = layout_->getMc_strength()) {
        setText(energy->getTxt_strength(), fraction(info.getEnergy(), info.getMaxEnergy()));
        if (engine::Node* bar = energy->getMc_strengthbar())
            bar->setScaleX(barRatio(info.getEnergy(), info.getMaxEnergy()));
    }

    // Only money is shortened; the gold in mc_stone is printed with all its digits.
    if (auto* money = layout_->getMc_gold())
        setText(money->getTxt_goldnum(), moneyText(info.getMoney()));
    if (auto* gold = layout_->getMc_stone())
        setText(gold->getGold_stonenum(), std::to_string(info.getGold()));

    if (auto* vip = layout_->getMc_vip()) {
        const int level = player->getCurrentVipLevel();
        // Level 0 hides the whole VIP mark. Every other level sets the text before the mark is
        // made visible.
        if (level == 0) {
            vip->setVisible(false);
        } else {
            setText(vip->getTxt_vip(), "VIP" + std::to_string(level));
            vip->setVisible(true);
        }
    }

    updateFightValue();
    updateMailNum();
}

void PlayerInfoComponent::updateOrb() {
    const PlayerBaseInfo& info = MainCharacter::getInstance()->getPlayerBaseInfo();
    const Table_roleExp* row = Table_Manager::getInstance()->getTable_roleExp(info.getLevel());
    // A level without a table row, or with a row whose level is 0, leaves the orb as it was last
    // drawn. The check on orb_ also covers the layout, since the orb exists only inside one.
    if (!row || row->level == 0 || !orb_) return;
    // The table's experience is signed. A negative entry counts as a need of 0, because a plain
    // cast would turn it into a huge number and the orb would look empty for good.
    const uint64_t need = row->exp < 0 ? 0 : static_cast<uint64_t>(row->exp);
    const float ratio = orbRatio(info.getExp(), need);
    orb_->setPercentage(ratio * 100);
    if (engine::Node* surface = layout_->getMc_exp_mask()) {
        // Fill and surface use the same ratio and have to change together. With a ratio of 0.25
        // and a width of 100 the fill is 25 percent, the surface lies 25 above the orb's lower
        // edge and its scale is about 0.87.
        surface->setScale(surfaceScale(ratio));
        surface->setPositionY(orb_->getPositionY() + ratio * orb_->getContentSize().width);
    }
}

void PlayerInfoComponent::updateFightValue() {
    if (!layout_) return;
    propertymanager* properties = propertymanager::getInstance();
    // Summed wide: two 32-bit totals may not fit one.
    const uint64_t power =
        uint64_t{properties->getTotalAtt()} + uint64_t{properties->getTotalDef()};
    setText(layout_->getTxt_battlepoint(), std::to_string(power));
}

void PlayerInfoComponent::updateMailNum() {
    if (!layout_) return;
    auto* badge = layout_->getMc_mailnum();
    if (!badge) return;
    const int unread = MailManager::getInstance()->getTotalNewMailNum();
    // At 0 the badge is only hidden and keeps its old text, which the next showing rewrites.
    if (unread == 0) {
        badge->setVisible(false);
        return;
    }
    badge->setVisible(true);
    setText(badge->getTxt_num(), std::to_string(unread));
}

void PlayerInfoComponent::updateOthersNum(int count) {
    if (!layout_) return;
    auto* badge = layout_->getMc_othersnum();
    if (!badge) return;
    // The count decides nothing but visibility: 1 and 7 look the same, since the badge's text is
    // emptied.
    if (count < 1) {
        badge->setVisible(false);
        return;
    }
    badge->setVisible(true);
    setText(badge->getTxt_num(), "");
}

void PlayerInfoComponent::updateOthersNum1(int count) {
    if (!layout_) return;
    // The button appears whatever the count is; a count of 0 only takes the badge away. Touching
    // the button still depends on newUserRewardFlag.
    setShown(layout_->getBtn_rewards(), true);
    setShown(layout_->getMc_othersnum1(), count > 0);
}

void PlayerInfoComponent::updateHotBuy(uint8_t state) {
    if (layout_) setShown(layout_->getBtn_hotbuy(), state != 0);
}

void PlayerInfoComponent::showActivityBtn() {
    // This only reveals the button and never hides it. Its touch handler asks anyActivityOpen
    // again before it opens the list.
    if (layout_) setShown(layout_->getBtn_others(), true);
}

void PlayerInfoComponent::refreshChargeBtnStatus() {
    if (!layout_) return;
    const bool charged = MainCharacter::getInstance()->isHaveCharged();
    // One flag drives both buttons in opposite senses, so exactly one of them is shown: btn_charge
    // after a first charge, btn_one before it.
    setShown(layout_->getBtn_charge(), charged);
    setShown(layout_->getBtn_one(), !charged);
}

// ---- daily-task shortcuts

bool PlayerInfoComponent::isShortcutType(int type) {
    // These four types are the ones clickBtnShowUi has a case for. A type added only here would
    // get a shortcut whose touch does nothing.
    return type == kCommonActivity || type == kServerOpen || type == kAngel || type == kPhoneFare;
}

bool PlayerInfoComponent::needsDailyTaskLevel(int type) {
    // Of the four shortcut types, 8 and 14 fall under this rule, while 11 and 18 open without the
    // level check.
    return type == 7 || type == 8 || (type >= 13 && type <= 17) || type == 22;
}

engine::Node* PlayerInfoComponent::getEffect(int slot) const {
    return slot >= 0 && slot < kEffectSlots ? effects_[static_cast<size_t>(slot)] : nullptr;
}

void PlayerInfoComponent::setBtnSprite() {
    if (!layout_) return;
    // The order of the shown list decides who gets a place. Types 9, 11, 8 and 18 in that order
    // put 11 on the first shortcut and 8 on the second; 18 is left out. Tasks without a table row
    // are passed over.
    std::vector<const dailyTaskData*> picked;
    for (const dailyTaskData* task : OthersManager::getInstance()->getShowDailyTaskList()) {
        if (task->row && isShortcutType(task->row->type)) picked.push_back(task);
        if (picked.size() == kShortcuts) break;
    }
    for (int shortcut = 0; shortcut < kShortcuts; ++shortcut) {
        if (static_cast<size_t>(shortcut) < picked.size()) {
            const dailyTaskData* task = picked[static_cast<size_t>(shortcut)];
            fillShortcut(shortcut, static_cast<int>(task->taskId), task->row->icon);
        } else {
            // A shortcut whose task no longer qualifies keeps nothing of it: no picture, no
            // task for a touch, no glow.
            clearShortcut(shortcut);
        }
    }
}

void PlayerInfoComponent::fillShortcut(int shortcut, int taskId, const std::string& icon) {
    nak2000::NAK_UILoader* loader =
        shortcut == 0 ? layout_->getMc_img_active_loader1() : layout_->getMc_img_active_loader2();
    if (loader) {
        loader->setVisible(true);
        // The loader carries the task id until a touch reads it back in onTouchEndCompoment, so
        // picture and id must be replaced together.
        loader->setUIIntData(taskId);
        loader->loadRGBAJPG("itemicon/" + icon);
    }
    if (shortcut == 0) {
        // This runs on every update, so a glow is created only for an empty slot; calling
        // ActiveBtnEffect each time would replace the running animation with a new one.
        if (!effects_[0]) ActiveBtnEffect(0);
        if (!effects_[1]) ActiveBtnEffect(1);
        firstShortcutSet_ = true;
    } else {
        if (!effects_[2]) ActiveBtnEffect(2);
        secondShortcutSet_ = true;
    }
}

void PlayerInfoComponent::clearShortcut(int shortcut) {
    nak2000::NAK_UILoader* loader =
        shortcut == 0 ? layout_->getMc_img_active_loader1() : layout_->getMc_img_active_loader2();
    if (loader) {
        loader->setVisible(false);
        loader->setUIIntData(0);
        loader->loadRGBAJPG("");
    }
    if (shortcut == 0) {
        // The first shortcut owns two glow slots and the second owns one. removeEffect skips empty
        // slots, so a shortcut that was never filled can pass through here on every update.
        removeEffect(0);
        removeEffect(1);
        firstShortcutSet_ = false;
    } else {
        removeEffect(2);
        secondShortcutSet_ = false;
    }
}

void PlayerInfoComponent::removeEffect(int slot) {
    // The reference lets the last line reset the array entry itself. There is no range check, so
    // the caller must pass a slot from 0 to kEffectSlots - 1.
    engine::Node*& effect = effects_[static_cast<size_t>(slot)];
    if (!effect) return;
    // The slot's own reference keeps the node alive while it leaves the layout; only then is it
    // released, and the null stops a second release.
    effect->removeFromParent();
    effect->release();
    effect = nullptr;
}

void PlayerInfoComponent::ActiveBtnEffect(int slot) {
    if (!layout_ || slot < 0 || slot >= kEffectSlots) return;
    SoulLevelUp* effect =
        AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kEffectFile);
    if (!effect) return;
    engine::Node* marker = nullptr;
    // Each slot has a marker node in the layout that gives the position of its glow.
    if (slot == 0) marker = layout_->getMc_gravityPoint1();
    if (slot == 1) marker = layout_->getMc_gravityPoint2();
    if (slot == 2) marker = layout_->getMc_gravityPoint3();
    if (!marker) return;
    // The old glow goes only after the new node and its marker are both there, so a failure above
    // leaves the slot unchanged.
    removeEffect(slot);
    effect->setZOrder(kEffectZOrder);
    effect->setAnchorPoint(engine::Point(0.5f, 0.5f));
    effect->setPosition(marker->getPosition());
    // The glow stays for as long as its shortcut; its timeline's end must not take it away.
    effect->setAutoRemove(false);
    layout_->addChild(effect);
    // This reference belongs to the slot and is returned in removeEffect; without it effects_
    // could point to a node the layout has already let go.
    effect->retain();
    effects_[static_cast<size_t>(slot)] = effect;
}

void PlayerInfoComponent::clickBtnShowUi(int taskId) {
    const Table_dailytask* row = OthersManager::getInstance()->getDailyTaskBase(taskId);
    if (!row) return;
    // The level check comes before any request, so a player who may not use the task sends nothing
    // and sees no screen.
    if (needsDailyTaskLevel(row->type) && !ConditionManager::isCanUseDailyTask(true)) return;
    MsgSender* sender = MsgSender::getInstance();
    switch (row->type) {
        case kCommonActivity:
            sender->sendReqClickActivityButton();
            open("ui_commonactive");
            break;
        case kServerOpen:
            sender->sendReqClickServerOpen();
            open("ui_serveropen");
            break;
        case kAngel:
            MsgSender::sendMessage(massive::ReqAngelDiamondInfo());
            open("ui_active_angel");
            break;
        // The braces give the request a scope of its own; without them the jump to the default
        // label would cross its initialisation and not compile.
        case kPhoneFare: {
            recharge::ReqChargeRetMsg request;
            request.set_channel(kPhoneFareChannel);
            MsgSender::sendMessage(request);
            open("ui_active_huafei");
            break;
        }
        default:
            break;
    }
}

// ---- touches

void PlayerInfoComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                              engine::Event*) {
    if (!widget || !layout_) return;
    const std::string& name = widget->getUIName();
    UIManager* manager = UIManager::sharedDirector();
    OthersManager* others = OthersManager::getInstance();
    // Widgets are told apart by their layout name alone, so renaming one in the layout silently
    // disconnects it here. Names not listed have no effect.
    if (name == "btn_mail" || name == "mc_mailnum") {
        open("ui_mail");
    } else if (name == "btn_vip") {
        open("ui_vip");
    } else if (name == "mc_touch_settings") {
        // The same spot opens and closes the settings, depending on whether they are showing now.
        if (manager->isShow("ui_settings"))
            manager->hide("ui_settings");
        else
            manager->show("ui_settings", kSettingsZOrder, nullptr, true);
    } else if (name == "btn_others") {
        // The button's visibility is not enough, since showActivityBtn can reveal it without
        // looking at this flag.
        if (others->anyActivityOpen) open("ui_otherlist2");
    } else if (name == "btn_charge") {
        open("ui_charge");
    } else if (name == "btn_one") {
        open("ui_chargebenifht");
    } else if (name == "btn_rewards") {
        if (others->newUserRewardFlag) open("ui_newuser_reward");
    } else if (name == "btn_bug") {
        // The block is filled before the call and handed to show; it is not deleted here.
        auto* block = new UIComponentPara;
        block->setStringparam(kBugReportText);
        manager->show("ui_mail_sendmail", kBugReportZOrder, block, true);
    } else if (name == "btn_communicationopen") {
        // Unlike the screens opened through open, the chat is not remembered as the current
        // screen.
        manager->show("ui_chat", kChatZOrder, nullptr, false);
    } else if (name == "btn_active_1") {
        // The flag keeps a touch on an emptied shortcut from looking up task id 0.
        if (firstShortcutSet_) {
            if (auto* loader = layout_->getMc_img_active_loader1())
                clickBtnShowUi(loader->getUIIntData());
        }
    } else if (name == "btn_active_2") {
        if (secondShortcutSet_) {
            if (auto* loader = layout_->getMc_img_active_loader2())
                clickBtnShowUi(loader->getUIIntData());
        }
    } else if (name == "btn_activites_splendid") {
        open("ui_announcement_net_version");
    } else if (name == "btn_hotbuy") {
        open("ui_hot_buy");
    }
}
