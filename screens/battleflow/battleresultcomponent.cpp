/*
 * Shows how a battle ended and closes it. onShow copies the block's result into members, hides the
 * parts and starts one of three openings (won, lost, or the guild boss's neutral one); each is a
 * chain of one-shot timers that ends when touches are opened. Rewards are filled into the slots
 * early and placed later, and a quest battle with new stars flies them to the star-gift bar. The
 * first accepted touch reports the result, ends the battle, hides the screen and opens the screens
 * that follow; onHide stops what still runs.
 */
#include "screens/battleflow/battleresultcomponent.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/bgmmanager.h"
#include "app/soundids.h"
#include "battle/flow/battlemodule.h"
#include "battle/flow/battlescene.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "config/table_manager.h"
#include "engine/actions/easeaction.h"
#include "engine/actions/moveby.h"
#include "engine/actions/repeatforever.h"
#include "engine/actions/rotateby.h"
#include "engine/actions/scaleby.h"
#include "engine/audio/soundengine.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "handler/msgsender.h"
#include "handler/pvpcmdhandler.h"
#include "layouts/UI_battle_result.h"
#include "manager/dungeon/battletypes.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/features/othersmanager.h"
#include "manager/features/rewardmanager.h"
#include "manager/features/taskmanager.h"
#include "manager/player/maincharacter.h"
#include "manager/social/athleticsmanager.h"
#include "manager/social/pvpusermanager.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/common/bezierrun.h"
#include "screens/common/centeranchor.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kGuildBossSectionKind = 12;
constexpr int kEquipmentHuntSectionKind = 11;
constexpr int kHeroKind = 1;
constexpr int kTutorialHero = 1001;
constexpr int kFragmentKindA = 100;
constexpr int kFragmentKindB = 101;
constexpr int kWearableKindBelow = 10;
constexpr int kBattleFailKind = 1;

// Reminders.
constexpr int kLostTitle = 306;
constexpr int kLostAdvice = 307;
constexpr int kBossDamage = 308;
constexpr int kWearable = 309;
constexpr int kCampWarReward = 310;
constexpr int kNewTowerReward = 311;
constexpr int kArenaKept = 312;
constexpr int kArenaRise = 313;
constexpr int kArenaShare = 632;
constexpr int kPlunderShare = 633;

// The opening's times, in seconds.
constexpr float kBannerDelay = 0.5f;
constexpr float kBannerGrowSeconds = 0.3f;
constexpr float kBannerStartScale = 0.1f;
// The start scale of 0.1 times 10 lands on the banner's natural scale of 1, so the two must change
// together.
constexpr float kBannerGrowFactor = 10;
constexpr float kLostPanelDelay = 0.5f;
constexpr float kExitTextDelay = 0.5f;
// Counted from the moment the banner appears, as are the reward delays below, which leave 1.0 s
// after the last star: a single star comes at 0.8 s and its rewards at 1.8 s.
constexpr float kStarDelays[3] = {0.8f, 1.2f, 1.6f};
constexpr float kRewardDelays[3] = {1.8f, 2.2f, 2.6f};
constexpr float kRewardLayoutDelay = 0.5f;
// Longer than the regular opening of a win: three new stars take 0.5 + 2.6 + 0.5 + 1.0 = 4.6 s
// until touches open.
constexpr float kTouchAlwaysSeconds = 8.0f;
constexpr float kTouchSoon = 0.1f;
constexpr float kTouchAfterReward = 1.0f;
constexpr float kTouchAfterFlight = 1.0f;
constexpr float kLightTurnSeconds = 5;
constexpr float kPvpDrop = 500;
constexpr float kPvpDropSeconds = 0.8f;

// The reward row: slot i of n entries stands at 320 + (i − n / 2) × 140 + 6.
constexpr float kSlotCentre = 320;
constexpr float kSlotStep = 140;
constexpr float kSlotShift = 6;
constexpr float kTutorialSlotShift = 9;

// The star flight.
constexpr float kFlightSeconds = 1.0f;
constexpr float kFlightLift = 20;
constexpr float kFlightSwing = 180;
constexpr float kGlowShiftX = -4;
constexpr float kGlowShiftY = 2;
constexpr float kArrivedX = 17;
constexpr float kArrivedY = 23;

constexpr const char* kStarAppearFile = "ccb/xingxingchuxian.ccbi";
constexpr const char* kStarFlightFile = "ccb/xingxingfei_a.ccbi";
constexpr const char* kStarArrivedFile = "ccb/xingxingdaoda_a.ccbi";
constexpr const char* kGoldDropFile = "ccb/jinbidiaoluo02.ccbi";
constexpr const char* kGlowFolder = "sceneObject";
constexpr const char* kGlowFile = "comic_starbackgrand.xml";
constexpr const char* kGlowName = "comic_starbackgrand";

// The text of a label or image label among the container's children.
void setText(nak2000::NAK_UIContainer* container, const char* name, const std::string& text) {
    // A plain label of that name is preferred to an image label; without either, or without a
    // container, the text is dropped.
    if (!container) return;
    if (nak2000::NAK_Label* label = container->getChildLabelByName(name))
        label->setString(text);
    else if (nak2000::NAK_ImageLabel* image = container->getChildImageLabelByName(name))
        image->setString(text);
}

nak2000::NAK_UIContainer* child(nak2000::NAK_UIContainer* container, const std::string& name) {
    return container ? container->getChildContainerByName(name) : nullptr;
}

// The battle types whose stars may fly to the star-gift bar and after which the level list may be
// opened again.
bool isQuestFight(int type) {
    return type == kConfiguredPKBattle || type == kDungeonBattle || type == kMoveStepBattle;
}

bool isPlayerFight(int type) {
    return type == kPlayerDuelBattle || type == kCampWarBattle || type == kArenaBattle;
}

template <class Selector>
engine::SelSchedule step(Selector selector) {
    // A member function of the derived class does not convert to the base's selector type by
    // itself, so the cast is needed; the result may only be called on a BattleResultComponent.
    // Scheduling and unscheduling pass the same value and so mean the same timer.
    return static_cast<engine::SelSchedule>(selector);
}

}  // namespace

BattleResultComponent::~BattleResultComponent() {
    // Both are references held by the component: starFlight_ from its creation, starGlow_ from the
    // retain in addAllStarEffect. The glow is kept over a hide, so it has to be given back here.
    if (starFlight_) starFlight_->release();
    if (starGlow_) starGlow_->release();
    UI_battle_result::disposeUIAssets();
}

BattleResultComponentParam* BattleResultComponent::block() const {
    // Null when the screen was shown without a block or with another kind of block, so the callers
    // check it.
    return dynamic_cast<BattleResultComponentParam*>(getComponentParam());
}

void BattleResultComponent::onCreationComplete() {
    layout_ = UI_battle_result::create();
    if (layout_) addChild(layout_);
}

void BattleResultComponent::initUI() {
    if (!layout_) return;
    // Banners grow and lights turn about their anchor, so it has to be the middle for them to stay
    // in place. The star animations copy both position and anchor from the star groups.
    for (engine::Node* node : {static_cast<engine::Node*>(layout_->getMc_win()),
                               static_cast<engine::Node*>(layout_->getMc_win_light()),
                               static_cast<engine::Node*>(layout_->getMc_lost()),
                               static_cast<engine::Node*>(layout_->getMc_lost_light()),
                               static_cast<engine::Node*>(layout_->getMc_finish()),
                               static_cast<engine::Node*>(layout_->getMc_stargroup_0()),
                               static_cast<engine::Node*>(layout_->getMc_stargroup_1()),
                               static_cast<engine::Node*>(layout_->getMc_stargroup_2())})
        centeranchor::centerUIAnchorPoint(node);
    // Remembered while the panel stands at its place. showPVPWinGold starts a drop from this
    // height and not from the current one, so that repeated drops do not add up.
    if (layout_->getMc_pvp()) pvpHomeY_ = layout_->getMc_pvp()->getPosition().y;
}

nak2000::NAK_UIContainer* BattleResultComponent::starGroup(int index) const {
    return child(layout_, "mc_stargroup_" + std::to_string(index));
}

nak2000::NAK_UIContainer* BattleResultComponent::rewardSlot(int index) const {
    if (!layout_) return nullptr;
    return child(layout_->getMc_rewardbar(), "loader_item_" + std::to_string(index));
}

// --- the opening ---

void BattleResultComponent::onShow() {
    shareTitle_.clear();
    shareText_.clear();
    reported_ = false;
    // The order matters: the members are set first because the reward filling reads the type, the
    // stars and the skip flag, and the hiding comes next because it also clears texts and marks
    // that the filling sets.
    setComponentParam();
    setComponentsVisable();
    if (!layout_) return;
    if (battleType_ == kGuildBossBattle) {
        startShowNormalUI();
        updateBattleReward();
        startRotationLight(layout_->getMc_win_light());
    } else if (win_) {
        // The slots and rewardCount_ have to be ready when setRewardPosition runs at the end of
        // the chain. A lost battle skips this, and its reward bar stays hidden.
        updateBattleReward();
        startShowWinUI();
        startRotationLight(layout_->getMc_win_light());
        // A fallback beside the chain: it opens touches even when a step of the chain does not get
        // that far.
        scheduleOnce(step(&BattleResultComponent::setTouchEnableAlwaysAfterTimes),
                     kTouchAlwaysSeconds);
    } else {
        startShowLoseUI();
        startRotationLight(layout_->getMc_lost_light());
    }
    // Comes last, because setComponentsVisable hides the button and the answer depends on the
    // plunder worked out in setComponentParam.
    setShown(layout_->getBtn_show(), isNeedShare());
}

void BattleResultComponent::setComponentParam() {
    BattleResultComponentParam* param = block();
    if (!param) return;
    battleType_ = param->battleType;
    questId_ = param->questId;
    win_ = param->win != 0;
    opponentId_ = param->opponentCharId;
    stars_ = param->starLevel;
    skipped_ = param->skipped != 0;
    if (opponentId_ == 0 && param->robotId == 0) return;
    const BaseUser* opponent = PVPUserManager::sharedDirector()->getUser(opponentId_);
    if (!opponent || !win_) return;
    // The plunder is a twentieth of the opponent's gold with the fraction dropped, and at most
    // kPlunderCap: 1990 gold give 99.5 and so 99.
    const float share = static_cast<float>(opponent->gold) * 0.05f;
    const uint32_t gold = share > 0 ? static_cast<uint32_t>(share) : 0;
    plunderGold_ = std::min(gold, kPlunderCap);
}

void BattleResultComponent::setComponentsVisable() {
    if (!layout_) return;
    // Touches stay closed through the opening, until onTouchEnableTimerComplete opens them.
    layout_->setTouchableChildren(false);
    nak2000::NAK_UIContainer* bar = layout_->getMc_rewardbar();
    for (engine::Node* node : {static_cast<engine::Node*>(layout_->getMc_win_light()),
                               static_cast<engine::Node*>(layout_->getMc_lost_light()),
                               static_cast<engine::Node*>(layout_->getMc_win()),
                               static_cast<engine::Node*>(layout_->getMc_lost()),
                               static_cast<engine::Node*>(layout_->getMc_finish()),
                               static_cast<engine::Node*>(layout_->getMc_stargroup_0()),
                               static_cast<engine::Node*>(layout_->getMc_stargroup_1()),
                               static_cast<engine::Node*>(layout_->getMc_stargroup_2()),
                               static_cast<engine::Node*>(layout_->getMc_mvp()),
                               static_cast<engine::Node*>(bar),
                               static_cast<engine::Node*>(child(bar, "mc_minute")),
                               static_cast<engine::Node*>(layout_->getMc_exit()),
                               static_cast<engine::Node*>(layout_->getMc_pvp()),
                               static_cast<engine::Node*>(layout_->getMc_fail()),
                               static_cast<engine::Node*>(layout_->getMc_reward_back()),
                               static_cast<engine::Node*>(layout_->getMc_stargift_button()),
                               static_cast<engine::Node*>(child(bar, "mc_icon_gold")),
                               static_cast<engine::Node*>(child(bar, "mc_icon_exp")),
                               static_cast<engine::Node*>(layout_->getBtn_show()),
                               static_cast<engine::Node*>(layout_->getMc_mc_army_account()),
                               static_cast<engine::Node*>(layout_->getMc_hurt())})
        setShown(node, false);
    for (const char* name : {"txt_reward", "txt_gold", "txt_exp"}) setText(bar, name, "");
    // The touch area lies over everything else ordered here except the share button, which stands
    // one higher so that it can get touches of its own.
    const std::pair<engine::Node*, int> orders[] = {
        {layout_->getMc_back(), -5},      {layout_->getMc_lost_light(), -4},
        {layout_->getMc_win_light(), -4}, {layout_->getMc_reward_back(), -3},
        {layout_->getMc_touch(), 1000},   {layout_->getBtn_show(), 1001}};
    for (const auto& [node, order] : orders)
        if (node) node->setZOrder(order);
}

void BattleResultComponent::growBanner(engine::Node* banner) {
    if (!banner) return;
    banner->setVisible(true);
    banner->setScale(kBannerStartScale);
    // ScaleBy multiplies the scale it finds, so the scale set just before is part of the result.
    // Without it a second showing would grow the banner from 1 to 10.
    banner->runAction(engine::ScaleBy::create(kBannerGrowSeconds, kBannerGrowFactor));
}

void BattleResultComponent::startShowWinUI() {
    BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kBattleWin);
    scheduleOnce(step(&BattleResultComponent::onWinBannerTime), kBannerDelay);
}

void BattleResultComponent::onWinBannerTime(float) {
    unschedule(step(&BattleResultComponent::onWinBannerTime));
    if (layout_) growBanner(layout_->getMc_win());
    engine::log("show win");
    showWinStar();
}

void BattleResultComponent::showWinStar() {
    const int stars = block() ? block()->starLevel : stars_;
    // The conditions add up and do not exclude each other: two stars schedule the first at 0.8 s
    // and the second at 1.2 s.
    if (stars >= 1)
        scheduleOnce(step(&BattleResultComponent::startShowFirstWinStar), kStarDelays[0]);
    if (stars >= 2)
        scheduleOnce(step(&BattleResultComponent::startShowSecondWinStar), kStarDelays[1]);
    if (stars >= 3)
        scheduleOnce(step(&BattleResultComponent::startShowThirdWinStar), kStarDelays[2]);
    // The index is the star count less one, held to the three known delays: 2 stars give 2.2 s,
    // and a count of 5 would give 2.6 s like 3. Without stars there is nothing to wait for.
    const float rewardDelay = stars <= 0 ? 0 : kRewardDelays[std::min(stars, 3) - 1];
    scheduleOnce(step(&BattleResultComponent::showWinReward), rewardDelay);
}

void BattleResultComponent::startShowFirstWinStar(float) {
    unschedule(step(&BattleResultComponent::startShowFirstWinStar));
    showFirstWinStar();
}

void BattleResultComponent::startShowSecondWinStar(float) {
    unschedule(step(&BattleResultComponent::startShowSecondWinStar));
    showSecondWinStar();
}

void BattleResultComponent::startShowThirdWinStar(float) {
    unschedule(step(&BattleResultComponent::startShowThirdWinStar));
    showThirdWinStar();
}

void BattleResultComponent::showFirstWinStar() {
    BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kStar);
    flayStar(1);
}

void BattleResultComponent::showSecondWinStar() {
    BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kStar);
    flayStar(2);
}

void BattleResultComponent::showThirdWinStar() {
    BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kStar);
    flayStar(3);
}

void BattleResultComponent::flayStar(int n) {
    nak2000::NAK_UIContainer* group = starGroup(n - 1);
    if (!layout_ || !group) return;
    engine::Node* node =
        AnimateActionManager::getInstance()->createAniNode(kStarAppearFile, AnimateNode::kTypeName);
    auto* appear = dynamic_cast<AnimateNode*>(node);
    if (!appear) {
        // Without its animation the star still has to show.
        engine::log("BattleResultComponent: %s gives no animation; star %d shows at once",
                    kStarAppearFile, n);
        group->setVisible(true);
        return;
    }
    appear->setPosition(group->getPosition());
    appear->setAnchorPoint(group->getAnchorPoint());
    // The tag carries the star number to completedAnimationSequenceNamed, which shows the matching
    // star group when the animation ends; until then only the animation stands at the group's
    // place.
    appear->setTag(n);
    appear->setAniDelegate(this);
    layout_->addChild(appear);
}

void BattleResultComponent::completedAnimationSequenceNamed(AnimateNode* node, const char*, bool,
                                                            bool) {
    if (!node) return;
    setShown(starGroup(node->getTag() - 1), true);
}

void BattleResultComponent::startShowLoseUI() {
    BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kBattleLose);
    scheduleOnce(step(&BattleResultComponent::onLoseBannerTime), kBannerDelay);
}

void BattleResultComponent::onLoseBannerTime(float) {
    unschedule(step(&BattleResultComponent::onLoseBannerTime));
    if (layout_) growBanner(layout_->getMc_lost());
    engine::log("show lose");
    // The panel follows the banner by 0.5 s, the exit text by another 0.5 s and touches by 0.1 s,
    // so a lost battle can be left about 1.6 s after it is shown.
    scheduleOnce(step(&BattleResultComponent::showLostUIAffterScale), kLostPanelDelay);
}

void BattleResultComponent::startShowNormalUI() {
    scheduleOnce(step(&BattleResultComponent::onFinishBannerTime), kBannerDelay);
}

void BattleResultComponent::onFinishBannerTime(float) {
    unschedule(step(&BattleResultComponent::onFinishBannerTime));
    if (layout_) growBanner(layout_->getMc_finish());
    // The neutral opening brings the rewards with the banner, without waiting for stars, and the
    // panel of the lost opening 0.5 s later; that later step has the last word on the reward
    // backdrop.
    showWinReward();
    scheduleOnce(step(&BattleResultComponent::showLostUIAffterScale), kLostPanelDelay);
}

void BattleResultComponent::showLostUIAffterScale(float) {
    unschedule(step(&BattleResultComponent::showLostUIAffterScale));
    if (!layout_) return;
    nak2000::NAK_UIContainer* fail = layout_->getMc_fail();
    setText(fail, "txt_fail", reminder(kLostTitle));
    setText(fail, "txt_fail2", reminder(kLostAdvice));
    setShown(fail, true);
    setShown(layout_->getMc_reward_back(), false);
    FubenManager* fuben = FubenManager::getInstance();
    const FubenInfo* level = fuben->getFubenInfo(questId_);
    const SectionInfo* section = level ? fuben->getSectionInfo(level->sectionId) : nullptr;
    // A guild boss is told from a plain loss by the section its level belongs to, not by the
    // battle type. The damage panel then replaces the advice, and the reward backdrop hidden above
    // is shown again.
    if (section && section->kind() == kGuildBossSectionKind) {
        nak2000::NAK_UIContainer* hurt = layout_->getMc_hurt();
        const uint64_t damage = fuben->get_corporateBossUserInfo().hurtvalue();
        setText(hurt, "txt_fail",
                ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
                    kBossDamage, {static_cast<unsigned long long>(damage)}));
        setText(hurt, "txt_fail2", "");
        setShown(hurt, true);
        setShown(fail, false);
        setShown(layout_->getMc_reward_back(), true);
    }
    scheduleOnce(step(&BattleResultComponent::startShowExitText), kExitTextDelay);
}

void BattleResultComponent::startShowExitText(float) {
    unschedule(step(&BattleResultComponent::startShowExitText));
    if (layout_) setShown(layout_->getMc_exit(), true);
    setTouchEnable(kTouchSoon);
}

void BattleResultComponent::startRotationLight(engine::Node* light) {
    if (!light) return;
    light->setVisible(true);
    // Takes away a turn left from an earlier showing, so that one turn at a time moves the light.
    // A full circle ends where it began, so the repeats join without a jump.
    light->stopAllActions();
    light->runAction(
        engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360)));
}

void BattleResultComponent::showWinReward(float) {
    unschedule(step(&BattleResultComponent::showWinReward));
    // Duels and guild robberies have panels of their own in place of the reward bar. They return
    // before the bar is laid out, so setRewardPosition and startsAnimation do not run and touches
    // have to be opened from here, after 1.0 s.
    if (battleType_ == kPlayerDuelBattle) {
        showPVPWinGold();
        setTouchEnable(kTouchAfterReward);
        BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kReward);
        return;
    }
    if (battleType_ == kGuildRobberyBattle) {
        showArmyRobReward();
        setTouchEnable(kTouchAfterReward);
        BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kReward);
        return;
    }
    if (!layout_) return;
    setShown(layout_->getMc_reward_back(), true);
    setShown(layout_->getMc_rewardbar(), true);
    // Hidden until setRewardPosition has placed them, so that entries are not seen at the places
    // of the showing before.
    for (int i = 0; i < rewardSlots_; ++i) setShown(rewardSlot(i), false);
    scheduleOnce(step(&BattleResultComponent::setRewardPosition), kRewardLayoutDelay);
}

void BattleResultComponent::showPVPWinGold() {
    if (!layout_) return;
    nak2000::NAK_UIContainer* pvp = layout_->getMc_pvp();
    if (pvp) {
        setText(pvp, "txt_gold", std::to_string(plunderGold_));
        // Lifted by 500 and moved down by the same 500, the panel ends at pvpHomeY_. The easing
        // makes it fall fast at first and settle slowly.
        pvp->setPosition(engine::Point(pvp->getPosition().x, pvpHomeY_ + kPvpDrop));
        pvp->setVisible(true);
        pvp->runAction(engine::EaseAction::create(
            engine::MoveBy::create(kPvpDropSeconds, engine::Point(0, -kPvpDrop)),
            engine::EaseAction::Curve::ExponentialOut));
    }
    if (battleType_ != kPlayerDuelBattle || !win_) return;
    if (auto* drop =
            AnimateActionManager::getInstance()->createAniNode<GoldDropNode>(kGoldDropFile)) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        drop->setPosition(engine::Point(window.width / 2, window.height));
        addChild(drop);
    }
}

void BattleResultComponent::showArmyRobReward() {
    if (!layout_) return;
    const corps::RetCorpFightMoney& reward = RewardManager::sharedDirector()->get_armyRobReward();
    nak2000::NAK_UIContainer* account = layout_->getMc_mc_army_account();
    if (!account) return;
    const std::pair<const char*, uint32_t> amounts[] = {
        {"txt_army_number", reward.corp()},
        {"txt_personage_number", reward.me()},
        {"txt_contribution_number", reward.contri()}};
    for (const auto& [name, amount] : amounts) {
        if (nak2000::NAK_Label* label = account->getChildLabelByName(name)) {
            label->setString("+" + std::to_string(amount));
            label->setHorizontalAlignment(engine::TextAlignment::Center);
        }
    }
    account->setVisible(true);
}

bool BattleResultComponent::fillSlot(int slot, Entry entry, bool hero, uint32_t id) {
    nak2000::NAK_UIContainer* holder = rewardSlot(slot);
    const Table_Manager* tables = Table_Manager::getInstance();
    int icon = 0;
    int quality = 0;
    int itemKind = 0;
    if (hero) {
        const Table_heroInfo* row = tables->getTable_heroInfo(static_cast<int>(id));
        // An id without a table row returns false, so the caller's counter stays where it is and
        // the next entry takes this slot; the row gets no gap.
        if (!row) return false;
        icon = row->midIconId;
        quality = row->quality;
    } else {
        const Table_item* row = tables->getTable_item(static_cast<int>(id));
        if (!row) return false;
        icon = row->midIconId;
        quality = row->quality;
        itemKind = row->type;
    }
    // An entry beyond the slots of the layout still counts, since its table row exists; there is
    // just nothing to draw it in.
    if (!holder) return true;
    // Slots are used again from showing to showing, so the wearer's mark and the fragment picture
    // of an earlier entry are taken off before new ones are set.
    setShown(child(holder, "mc_lord"), false);
    if (nak2000::NAK_UILoader* loader = holder->getChildUILoader("loader_itemicon"))
        loader->loadRGBAJPG("itemicon/" + std::to_string(icon));
    if (nak2000::NAK_UILoader* loader = holder->getChildUILoader("loader_itembottom"))
        loader->loadRGBAJPG("itemicon/img_miditem_" + std::to_string(quality));
    nak2000::NAK_UILoader* piece = holder->getChildUILoader("loader_piece");
    if (piece) piece->unLoad();
    if (hero) return true;
    const bool fragment = itemKind == kFragmentKindA || itemKind == kFragmentKindB;
    if ((entry == Entry::Material || entry == Entry::Bonus) && fragment && piece)
        piece->loadRGBAJPG("itemicon/img_itempiece_128");
    // Equipment is tested for a wearer whatever its kind. The bonus can be another sort of item,
    // so there only kinds below 10 are tested. The mark shows when the player has a hero who can
    // wear the piece.
    if (entry == Entry::Equipment || (entry == Entry::Bonus && itemKind < kWearableKindBelow)) {
        std::string wearer;
        if (MainCharacter::getInstance()->getCanEquipHeroByItem(id, wearer) != 0) {
            nak2000::NAK_UIContainer* lord = child(holder, "mc_lord");
            setShown(lord, true);
            setText(lord, "txt_lord", reminder(kWearable));
        }
    }
    return true;
}

void BattleResultComponent::updateBattleReward() {
    for (int i = 0; i < rewardSlots_; ++i) setShown(child(rewardSlot(i), "mc_minutes"), false);
    FubenManager* fuben = FubenManager::getInstance();
    const msg::reward_data& reward = isPlayerFight(battleType_)
                                         ? PVPUserManager::sharedDirector()->getPVPRewardData()
                                         : fuben->getRewardData();
    nak2000::NAK_UIContainer* bar = layout_ ? layout_->getMc_rewardbar() : nullptr;
    int counter = 0;
    // The bonus needs all of these: an entry in the list, race time left, a battle that was not
    // skipped and three stars. It takes slot 0 and the counter then starts at 1, so the other
    // rewards stand to its right.
    if (reward.comm_list_size() > 0 && fuben->raceTimeLeft != 0 && !skipped_ && stars_ >= 3) {
        const msg::comm_item_data& bonus = reward.comm_list(0);
        if (bonus.itemid() != 0) {
            setShown(child(bar, "mc_minute"), true);
            setShown(child(rewardSlot(0), "mc_minutes"), true);
            fillSlot(0, Entry::Bonus, bonus.itemtype() == kHeroKind, bonus.itemid());
            counter = 1;
        }
    }
    // Heroes, materials, equipment and extras fill the slots in this order. The counter is the
    // next free slot and moves on only when fillSlot has accepted the entry.
    for (const msg::reward_hero& hero : reward.hero_list())
        if (fillSlot(counter, Entry::Hero, true, hero.baseid())) ++counter;
    for (const msg::reward_material& material : reward.material_list())
        if (fillSlot(counter, Entry::Material, false, material.baseid())) ++counter;
    for (const msg::reward_equip& equip : reward.equip_list())
        if (fillSlot(counter, Entry::Equipment, false, equip.baseid())) ++counter;
    for (const msg::comm_item_data& extra : fuben->getExtraRewardData())
        if (fillSlot(counter, Entry::Extra, extra.itemtype() == kHeroKind, extra.itemid()))
            ++counter;

    ScrollMessageManager* reminders = ScrollMessageManager::sharedDirector();
    if (battleType_ == kCampWarBattle) {
        setText(bar, "txt_reward", reminder(kCampWarReward));
    } else if (battleType_ == kNewTowerBattle) {
        // The number is 7 for each star, with three stars at most: 2 stars add 14 to the text.
        setText(bar, "txt_reward",
                reminder(kNewTowerReward) + std::to_string(7 * std::min(stars_, 3)));
    } else if (battleType_ == kGuildRobberyBattle) {
        showArmyRobReward();
    } else if (battleType_ == kArenaBattle) {
        const AthleticsManager* arena = AthleticsManager::getInstance();
        const uint64_t own = arena->counters[PvpCmdHandler::kArenaOwnRank];
        const uint64_t opponent = arena->counters[PvpCmdHandler::kArenaOpponentRank];
        // The values are subtracted as signed numbers because an unsigned difference would wrap:
        // 40 - 50 has to be -10 and not a huge number. With own 50 and opponent 40 the rise text
        // names both; with equal values, or the other way round, the text for a kept place shows.
        if (static_cast<int64_t>(own) - static_cast<int64_t>(opponent) >= 1)
            setText(bar, "txt_reward",
                    reminders->getReminderStringByIndex(
                        kArenaRise, {static_cast<unsigned long long>(own),
                                     static_cast<unsigned long long>(opponent)}));
        else
            setText(bar, "txt_reward", reminder(kArenaKept));
    } else {
        const uint32_t gold = fuben->getRewardGold();
        const uint32_t exp = fuben->getRewardExp();
        // Both amounts show as soon as one of them is not 0, so a reward of gold alone reads " +
        // 0" for the experience.
        if (gold != 0 || exp != 0) {
            setText(bar, "txt_gold", " + " + std::to_string(gold));
            setText(bar, "txt_exp", " + " + std::to_string(exp));
            setShown(child(bar, "mc_icon_gold"), true);
            setShown(child(bar, "mc_icon_exp"), true);
        }
    }
    rewardCount_ = counter;
}

void BattleResultComponent::setRewardPosition(float) {
    unschedule(step(&BattleResultComponent::setRewardPosition));
    nak2000::NAK_UIContainer* bar = layout_ ? layout_->getMc_rewardbar() : nullptr;
    // The first battle shows a fixed reward in place of the filled one: one hero in slot 1, 100
    // gold and 100 experience. It returns before startsAnimation, so no stars fly and touches open
    // after 0.1 s.
    if (questId_ == kFirstBattleQuestId) {
        if (nak2000::NAK_UIContainer* slot = rewardSlot(1)) {
            const Table_heroInfo* hero =
                Table_Manager::getInstance()->getTable_heroInfo(kTutorialHero);
            if (hero) {
                if (nak2000::NAK_UILoader* loader = slot->getChildUILoader("loader_itemicon"))
                    loader->loadRGBAJPG("itemicon/" + std::to_string(hero->midIconId));
                if (nak2000::NAK_UILoader* loader = slot->getChildUILoader("loader_itembottom"))
                    loader->loadRGBAJPG("itemicon/img_miditem_" + std::to_string(hero->quality));
                if (nak2000::NAK_UILoader* loader = slot->getChildUILoader("loader_piece"))
                    loader->unLoad();
            }
            setShown(child(slot, "mc_lord"), false);
            const float width = bar ? bar->getContentSize().width : 0;
            // With a bar 640 wide the slot stands at x = 311. Only x is set; the height stays as
            // the layout has it.
            slot->setPosition(
                engine::Point(width * 0.5f - kTutorialSlotShift, slot->getPosition().y));
            slot->setVisible(true);
        }
        setShown(child(bar, "mc_icon_exp"), true);
        setShown(child(bar, "mc_icon_gold"), true);
        setText(bar, "txt_exp", " + 100");
        setText(bar, "txt_gold", " + 100");
        setTouchEnable(kTouchSoon);
        return;
    }
    // Halved as a float, so that odd counts are centred too: three entries stand at 116, 256 and
    // 396, a single one at 256. Halving whole numbers would put the single one at 326.
    const float half = static_cast<float>(rewardCount_) / 2;
    for (int i = 0; i < rewardSlots_; ++i) {
        nak2000::NAK_UIContainer* slot = rewardSlot(i);
        if (!slot) continue;
        if (i < rewardCount_) {
            slot->setPosition(
                engine::Point(kSlotCentre + (static_cast<float>(i) - half) * kSlotStep + kSlotShift,
                              slot->getPosition().y));
            slot->setVisible(true);
        } else {
            slot->setVisible(false);
        }
    }
    startsAnimation();
}

bool BattleResultComponent::isNeedShare() {
    ScrollMessageManager* reminders = ScrollMessageManager::sharedDirector();
    if (battleType_ == kArenaBattle && win_) {
        const AthleticsManager* arena = AthleticsManager::getInstance();
        const uint32_t own = arena->counters[PvpCmdHandler::kArenaOwnRank];
        const uint32_t opponent = arena->counters[PvpCmdHandler::kArenaOpponentRank];
        // The same test as the one that picks the rise text in updateBattleReward, so sharing is
        // offered just when that text is chosen.
        if (static_cast<int64_t>(own) - static_cast<int64_t>(opponent) > 0) {
            shareTitle_ = kArenaShareTitle;
            shareText_ = reminders->getReminderStringByIndex(kArenaShare, {opponent});
            return true;
        }
    }
    if (battleType_ == kPlayerDuelBattle && win_ && plunderGold_ > kShareablePlunder) {
        shareTitle_ = kPlunderShareTitle;
        shareText_ = reminders->getReminderStringByIndex(kPlunderShare, {plunderGold_});
        return true;
    }
    return false;
}

void BattleResultComponent::setTouchEnable(float delay) {
    scheduleOnce(step(&BattleResultComponent::onTouchEnableTimerComplete), delay);
}

void BattleResultComponent::setTouchEnableAlwaysAfterTimes(float) {
    // Goes through the same step as the regular timer, so the check for a reported showing holds
    // here too. Whichever of the two comes first opens the touches, and the other changes nothing.
    unschedule(step(&BattleResultComponent::setTouchEnableAlwaysAfterTimes));
    onTouchEnableTimerComplete();
}

void BattleResultComponent::onTouchEnableTimerComplete(float) {
    unschedule(step(&BattleResultComponent::onTouchEnableTimerComplete));
    // A showing that has reported takes no more touches.
    if (reported_) return;
    // Both are needed: the flag is what the touch handler and finishBattleStatus check, and the
    // layout call undoes the closing done in setComponentsVisable.
    touchEnabled_ = true;
    if (layout_) layout_->setTouchableChildren(true);
}

// --- the star flight and the star-gift bar ---

void BattleResultComponent::startsAnimation() {
    nak2000::NAK_UIContainer* button = layout_ ? layout_->getMc_stargift_button() : nullptr;
    if (!isQuestFight(battleType_) || TaskManager::getInstance()->checkTaskFubenID(questId_)) {
        setTouchEnable(kTouchSoon);
        setShown(button, false);
        return;
    }
    // The stars the level had before are set against those of this battle. The bar is brought up
    // only when there are more now: 1 before and 3 now show it, 3 before and 3 now do not.
    const int old = FubenManager::getInstance()->getFubenStatus(questId_);
    if (old < stars_) setShown(button, true);
    // This first pass draws the bar without the new stars; passTime makes the second pass, which
    // adds them once the flight is over.
    updateStarButton(false);
    // No flight for a player without a role, without new stars, or with three stars already, where
    // nothing is left to gain.
    if (MainCharacter::getInstance()->noRole || old >= stars_ || old > 2) {
        setTouchEnable(kTouchSoon);
        return;
    }
    if (starFlight_) starFlight_->release();
    starFlight_ = new BattleEndStarAniComponentParam();
    starFlight_->oldStars = old;
    starFlight_->newStars = stars_;
    for (int i = 0; i < 3; ++i)
        if (nak2000::NAK_UIContainer* group = starGroup(i))
            starFlight_->groupPositions[static_cast<size_t>(i)] = group->getPosition();
    if (button) starFlight_->target = button->getPosition();
    setTouchEnable(kTouchAfterFlight);
    addFlayStarToBottom();
}

void BattleResultComponent::addFlayStarToBottom() {
    if (!starFlight_) return;
    starFlight_->newStars = std::min(starFlight_->newStars, 3);
    // Only stars not held before fly: from 1 to 3 these are stars 2 and 3, from 0 to 2 stars 1 and
    // 2.
    for (int star = 1; star <= 3; ++star)
        if (starFlight_->oldStars < star && star <= starFlight_->newStars) starFlyByBezier(star);
    // Set to the flight's own duration, so that the bar counts up as the stars arrive. It is
    // scheduled even when an animation could not be made, so the bar is brought up to date all the
    // same.
    scheduleOnce(step(&BattleResultComponent::passTime), kFlightSeconds);
}

void BattleResultComponent::starFlyByBezier(int star) {
    if (!layout_ || !starFlight_ || star < 1 || star > 3) return;
    engine::Node* node =
        AnimateActionManager::getInstance()->createAniNode(kStarFlightFile, AnimateNode::kTypeName);
    if (!node) {
        engine::log("BattleResultComponent: %s gives no animation; star %d does not fly",
                    kStarFlightFile, star);
        return;
    }
    node->setAnchorPoint(engine::Point(0.5f, 0.5f));
    node->setTag(star);
    node->setPosition(starFlight_->groupPositions[static_cast<size_t>(star - 1)]);
    layout_->addChild(node);
    nodeRunBezierTo(node, kFlightSeconds,
                    engine::Point(starFlight_->target.x, starFlight_->target.y + kFlightLift));
}

void BattleResultComponent::nodeRunBezierTo(engine::Node* node, float duration,
                                            const engine::Point& target) {
    if (!node) return;
    const engine::Point start = node->getPosition();
    engine::Point middle((start.x + target.x) / 2, (start.y + target.y) / 2);
    // Star 1 keeps to the straight line. From (100, 600) to (300, 200) the middle is (200, 400);
    // star 2 moves it to x = 20 and star 3 to x = 380, so the stars take separate ways to one
    // target.
    if (node->getTag() == 2) middle.x -= kFlightSwing;
    if (node->getTag() == 3) middle.x += kFlightSwing;
    bezierrun::nodeRunBezierTo(node, duration, start, middle, target);
}

void BattleResultComponent::passTime(float) {
    unschedule(step(&BattleResultComponent::passTime));
    if (starBarUpdated_) return;
    starBarUpdated_ = true;
    updateStarButton(true);
}

void BattleResultComponent::updateStarButton(bool withFlight) {
    nak2000::NAK_UIContainer* button = layout_ ? layout_->getMc_stargift_button() : nullptr;
    const Table_Manager* tables = Table_Manager::getInstance();
    const std::vector<const Table_stargift*> gifts = tables->getTable_stargiftList();
    const int claimed = static_cast<int>(MainCharacter::getInstance()->starGift);
    int target = 0;
    bool found = false;
    // The next gift is the first row whose id is above the claimed one, which relies on the list
    // being in ascending order of id.
    for (const Table_stargift* row : gifts) {
        if (row && row->id > claimed) {
            found = row->stars != 0;
            if (found) target = row->stars;
            break;
        }
    }
    if (!found && !gifts.empty() && gifts.back()) target = gifts.back()->stars;
    const Table_stargift* baseRow = claimed != 0 ? tables->getTable_stargift(claimed) : nullptr;
    const int base = baseRow ? baseRow->stars : 0;
    // Counted only in the pass after the flight: the new stars, three at most, less the old ones,
    // so 3 - 1 = 2.
    const int added = withFlight && starFlight_ ? std::min(stars_, 3) - starFlight_->oldStars : 0;
    const int total = FubenManager::getInstance()->getTotalStar();
    // The bar counts from the last claimed gift and not from zero. With that gift at 30 stars, the
    // next at 60 and 40 in total it reads "10 / 30" and is a third full; two flown stars make it
    // "12 / 30".
    const int have = total + added - base;
    const int need = target - base;
    // Every gift claimed leaves nothing to count towards (need 0 or less): the bar is full.
    const float fill =
        need > 0 ? std::min(1.0f, static_cast<float>(have) / static_cast<float>(need)) : 1.0f;
    if (button) {
        // The bar is held to its full width while the text keeps the true numbers: 35 of 30 gives
        // a full bar beside "35 / 30".
        if (engine::Node* bar = button->getUIChildByName("mc_starbar_bar")) bar->setScaleX(fill);
        setText(button, "txt_starnum", std::to_string(have) + " / " + std::to_string(need));
    }
    if (!withFlight) return;
    addAllStarEffect(added, target);
    addStarArrived();
}

void BattleResultComponent::addAllStarEffect(int added, int target) {
    nak2000::NAK_UIContainer* button = layout_ ? layout_->getMc_stargift_button() : nullptr;
    if (!button) return;
    // Both sides count from zero here, without the base that updateStarButton takes off. The glow
    // appears when the new stars bring the total to the next gift.
    if (added + FubenManager::getInstance()->getTotalStar() >= target) {
        if (!starGlow_) {
            nak2000::NAK_AnimationAssets* assets =
                nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
                    kGlowFolder, kGlowFile, kGlowName);
            starGlow_ = nak2000::NAK_Animation::createWithAssets(assets);
            if (!starGlow_) return;
            // The component's own reference keeps the pointer valid whether or not the glow has a
            // parent, so that later showings can use it again.
            starGlow_->retain();
        }
        // A glow used again may still be the button's child, and a node can have only one parent
        // at a time.
        if (!starGlow_->getParent()) button->addChild(starGlow_);
        const engine::Size size = button->getContentSize();
        starGlow_->setPosition(
            engine::Point(size.width * 0.5f + kGlowShiftX, size.height * 0.5f + kGlowShiftY));
        starGlow_->setLoop(0);
        starGlow_->setVisible(true);
        starGlow_->stop();
        starGlow_->play();
        return;
    }
    if (starGlow_) {
        // The total is below the target, so a glow left from before goes: it leaves the tree
        // before the component's reference is given back, and the null lets a later call create a
        // new one.
        starGlow_->stop();
        starGlow_->removeFromParentAndCleanup(true);
        starGlow_->release();
        starGlow_ = nullptr;
    }
}

void BattleResultComponent::addStarArrived() {
    nak2000::NAK_UIContainer* button = layout_ ? layout_->getMc_stargift_button() : nullptr;
    if (!button) return;
    if (auto* arrived =
            AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kStarArrivedFile)) {
        arrived->setAnchorPoint(engine::Point(0, 0));
        arrived->setPosition(engine::Point(kArrivedX, kArrivedY));
        button->addChild(arrived);
    }
}

// --- the end ---

void BattleResultComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                engine::Event*) {
    // A touch on whatever widget closes the screen, the share button included; that button only
    // adds the share dialog, whose title and text stay set until the next showing.
    if (!widget || !touchEnabled_ || reported_) return;
    finishBattleStatus();
    if (widget->getUIName() == "btn_show")
        OthersManager::getInstance()->showShareSDK(shareTitle_.c_str(), shareText_.c_str());
}

void BattleResultComponent::finishBattleStatus() {
    if (!touchEnabled_ || reported_) return;
    // Reported once per showing: the flag and the closed touches hold until the next show,
    // whatever touch or timer comes before the hide has ended.
    reported_ = true;
    touchEnabled_ = false;
    if (layout_) layout_->setTouchableChildren(false);
    unschedule(step(&BattleResultComponent::onTouchEnableTimerComplete));
    unschedule(step(&BattleResultComponent::setTouchEnableAlwaysAfterTimes));

    // The report comes first: it reads the result from the block before the battle is ended and
    // the screens change.
    sendBattleResultToServer();
    BattleModule::endBattle();
    UIManager* screens = UIManager::sharedDirector();
    screens->hide(kScreenName);
    MainCharacter* player = MainCharacter::getInstance();
    // A player without a role leaves here: the main screens, the level list and the battle mark
    // below are all passed over.
    if (player->noRole) {
        player->firstExitBattle();
        player->setUserStatus(USER_STATUS_NORMAL);
        return;
    }
    screens->show("ui_mainUI", -100, nullptr, true);
    screens->show("ui_mainbutton", 99, nullptr, true);
    screens->show("ui_playerInfo", 0, nullptr, true);
    screens->show("ui_stargift_button", 0, nullptr, true);

    FubenManager* fuben = FubenManager::getInstance();
    const SectionInfo* section = fuben->currentSection;
    if (UICompoment* list = screens->getUICompomentPtrByName("ui_fuben_normal")) {
        // The level list opens again only when its screen exists, an equipment id is current, the
        // section has a row of another kind than 11 and a quest battle was fought. The new block
        // takes over the number of the list's last one, or 0 when it had none.
        if (fuben->getCurEquipID() != 0 && section && section->row &&
            section->kind() != kEquipmentHuntSectionKind && isQuestFight(battleType_) &&
            !fuben->isRetHeroComponent()) {
            auto* again = new UIComponentPara();
            const UIComponentPara* last = list->getComponentParam();
            again->setIntParam(last ? last->getIntParam() : 0);
            screens->show("ui_fuben_normal", 0, again, true);
        }
    }

    const BattleResultComponentParam* param = block();
    if (param && (battleType_ == kConfiguredPKBattle || battleType_ == kDungeonBattle)) {
        const uint32_t quest = static_cast<uint32_t>(questId_);
        if (win_) {
            fuben->showBattleEndDailog(questId_);
            // The mark holds the quest lost last. Winning another quest leaves it standing; only a
            // win in the marked one clears it.
            if (player->lastBattleMark == quest) player->lastBattleMark = 0;
        } else {
            player->lastBattleMark = quest;
            MsgSender::getInstance()->sendReqBattleFailCmd(kBattleFailKind, quest);
        }
    }

    switch (battleType_) {
        case kPlayerDuelBattle:
            screens->show("ui_pvp", 0, nullptr, true);
            break;
        case kNewTowerBattle:
            screens->show("ui_newTowerSection", 0, nullptr, true);
            break;
        case kArenaBattle:
            screens->show("ui_athletics", 0, nullptr, true);
            break;
        case kGuildBossBattle:
            screens->show("ui_corporate_boss", 0, nullptr, true);
            break;
        case kGuildRobberyBattle: {
            auto* guilds = new UIComponentPara();
            guilds->setIntParam(1);
            screens->show("ui_gang_join", 0, guilds, true);
            break;
        }
        default:
            break;
    }
    player->setUserStatus(USER_STATUS_NORMAL);
}

void BattleResultComponent::sendBattleResultToServer() {
    const BattleResultComponentParam* param = block();
    // Neither a showing without a block nor the first battle is reported.
    if (!param || param->questId == kFirstBattleQuestId) return;
    MsgSender* sender = MsgSender::getInstance();
    FubenManager* fuben = FubenManager::getInstance();
    const uint32_t stars = static_cast<uint32_t>(param->starLevel);
    switch (param->battleType) {
        case kPlayerDuelBattle:
            sender->sendReqPvpEnd(param->opponentCharId, stars,
                                  static_cast<uint32_t>(param->robotId));
            break;
        case kCampWarBattle:
            sender->sendReqWarEnd(param->opponentCharId, stars);
            sender->sendReqWarCampInfo();
            break;
        case kArenaBattle:
            sender->sendRetCompeteResult(
                stars, MainCharacter::getInstance()->getPlayerBaseInfo().getCharid());
            break;
        case kGuildRobberyBattle:
            break;
        case kRuneDungeonBattle:
        case kNewTowerBattle:
        case kGuildBossBattle:
            // These three types pass false for the level result and the skip flag, whatever the
            // block says, and leave raceTimeLeft alone. The types under default pass the block's
            // values and set the time to 0, which also rules out the bonus in updateBattleReward
            // until it is set again.
            fuben->fubenEnd(param->battleType, param->questId, param->starLevel, false, false,
                            true);
            break;
        default:
            fuben->fubenEnd(param->battleType, param->questId, param->starLevel,
                            param->levelResult != 0, param->skipped != 0, true);
            fuben->raceTimeLeft = 0;
            break;
    }
}

void BattleResultComponent::onHide() {
    if (starFlight_) starFlight_->release();
    starFlight_ = nullptr;
    stopAllActions();
    // Steps of an opening cut short would otherwise run on behind the hidden screen and open its
    // touches again.
    unscheduleAllSelectors();
    engine::SoundEngine::getInstance()->stopAllEffects();
    FubenEndUIManager::getInstance()->showNextComponent();
    // Cleared for the next showing, whose passTime would otherwise return at once and leave the
    // bar without the new stars.
    starBarUpdated_ = false;
    touchEnabled_ = false;
}
