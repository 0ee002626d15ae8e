// The hero screen's red points, entry locks, growth entries, and the storm, rebirth and
// upgrade-guide effects. Recomputed at every showing and every update; only the storm effect
// node is kept between refreshes.
#include <string>

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "config/configrecords.h"
#include "engine/base/log.h"
#include "layouts/UI_hero.h"
#include "layouts/UI_hero_cell.h"
#include "manager/cards/itemmanager.h"
#include "manager/features/conditionmanager.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/common/cardselectcomponentpara.h"
#include "screens/common/screenhelpers.h"
#include "screens/hero/herocomponent.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kStormEffect = "ccb/ui02-1.ccbi";
constexpr const char* kRebirthEffect = "ccb/ui02-2.ccbi";
constexpr const char* kJinhuaEffect = "ccb/jinhua002.ccbi";
constexpr const char* kEffectType = "AnimateNode";
constexpr const char* kStormScreen = "ui_hero_storm";
constexpr const char* kBagScreen = "ui_bag";
// Red points of the growth entries show from this player level on.
constexpr uint32_t kEvolveTipLevel = 7;
constexpr int kNoHeroReminder = 40;
constexpr int kSoulUpLevelReminder = 55;
// The card option screen's level-up of a hero: its two integers and its mode.
constexpr uint32_t kOptionHeroLevelUp = 4;
constexpr int kOptionModeLevelUp = 4;

// A node of the file that stays after its timeline ends; null when the file gives none.
engine::Node* lastingEffect(const char* file) {
    engine::Node* node = AnimateActionManager::getInstance()->createAniNode(file, kEffectType);
    // The cast fails for null and for any other node type, and such a node is returned as it came.
    if (auto* animate = dynamic_cast<AnimateNode*>(node)) animate->setAutoRemove(false);
    return node;
}

}  // namespace

// The order matters: refreshHeroTip hides all the points again before setting the strip's, so it
// has to run before the refreshes that switch single points on. At player level 6 the level-up and
// upgrade points stay hidden; from level 7 they are worked out for the selected hero.
void HeroComponent::refreshTips() {
    setAllRedPointUnvisable();
    refreshHeroTip();
    refreshHeroEquips();
    refreshHeroFuWens();
    if (MainCharacter::getInstance()->getlevel() >= kEvolveTipLevel) {
        refreshLevelUpTip();
        refreshEvolveTip();
    }
}

// Puts the points into a known hidden state, so that the refreshes after it need to touch only the
// points they decide on.
void HeroComponent::setAllRedPointUnvisable() {
    if (!layout_) return;
    for (int p = 0; p < kStripCells; ++p) {
        UI_hero_cell* holder = stripCell(p);
        if (holder && holder->getMc_hero_cell())
            setShown(holder->getMc_hero_cell()->getMc_redpoint_hero(), false);
    }
    setShown(layout_->getMc_redpoint_levelup(), false);
    setShown(layout_->getMc_redpoint_bag(), false);
    setShown(layout_->getMc_redpoint_upgrate(), false);
}

void HeroComponent::refreshHeroTip() {
    setAllRedPointUnvisable();
    if (!layout_) return;
    const std::vector<HeroCard*> heroes = MainCharacter::getInstance()->getBattleCardsData();
    // Hero k of the battle cards belongs to strip cell k, and the loop ends at the shorter of the
    // two. With three heroes only cells 0 to 2 are decided; the others keep the hidden state set
    // above.
    for (size_t k = 0; k < heroes.size() && k < static_cast<size_t>(kStripCells); ++k) {
        UI_hero_cell* holder = stripCell(static_cast<int>(k));
        if (!holder || !holder->getMc_hero_cell() || !heroes[k]) continue;
        // One point stands for two reasons: the hero can put on some equipment, or it can be
        // upgraded.
        const bool point = ItemManager::getInstance()->isHeroHaveCanWearEquip(heroes[k]->info) ||
                           canUpgradeHero(heroes[k]->info.qwthisid());
        setShown(holder->getMc_hero_cell()->getMc_redpoint_hero(), point);
    }
}

void HeroComponent::refreshEvolveTip() {
    // The level is tested here as well as in refreshTips, so a direct call below level 7 leaves
    // the point untouched.
    if (!layout_ || MainCharacter::getInstance()->getlevel() < kEvolveTipLevel) return;
    const uint64_t hero = selectedHero();
    setShown(layout_->getMc_redpoint_upgrate(), hero != 0 && canUpgradeHero(hero));
}

void HeroComponent::freshLockInfo() {
    if (!layout_) return;
    // A lock is shown while its condition fails. A touch on a lock asks the same condition again
    // with true, in dispatchEntry.
    setShown(layout_->getMc_lock_2(), !ConditionManager::isCanUseGoldWeapon(false));
    setShown(layout_->getMc_lock_1(), false);
    setShown(layout_->getMc_lock_0(), !ConditionManager::isCanUsePeiyangUI(false));
}

// --- the storm entry ---

void HeroComponent::refreshStormEntry() {
    if (!layout_) return;
    const FengBaoState& storm = OthersManager::getInstance()->getFengBaoState();
    // With a price of 0 the entry is neither shown nor hidden; it stays as it was.
    if (storm.price == 0) return;
    // Any state other than 0 ends the entry: its effect, the entry itself and a storm screen that
    // may still be open all go together.
    if (storm.state != 0) {
        removeStormEffect();
        setShown(layout_->getMc_storm(), false);
        UIManager::sharedDirector()->hide(kStormScreen);
        return;
    }
    setShown(layout_->getMc_storm(), true);
    // The effect outlives a refresh, so it is made only when none is held.
    if (!stormEffect_) BuyFengBaoEffect();
}

void HeroComponent::BuyFengBaoEffect() {
    UI_hero_mc_storm* entry = layout_ ? layout_->getMc_storm() : nullptr;
    if (!entry || stormEffect_) return;
    engine::Node* point = entry->getUIChildByName("mc_gravityPoint");
    // Without its point the effect would never be seen: no node is made, and none is kept.
    if (!point) {
        engine::log("[HeroComponent::BuyFengBaoEffect] the storm entry has no mc_gravityPoint");
        return;
    }
    engine::Node* effect = lastingEffect(kStormEffect);
    if (!effect) return;
    effect->setAnchorPoint(engine::Point(0.5f, 0.5f));
    effect->setPosition(point->getPosition());
    // The negative z-order draws the effect behind the entry's children of order 0 and above.
    entry->addChild(effect, -1);
    // This reference is the component's own, besides the one the entry holds as parent. It keeps
    // stormEffect_ valid even if the entry drops its children, and removeStormEffect gives it
    // back.
    effect->retain();
    stormEffect_ = effect;
}

// Detaches first and releases last, since the release may free the node. The null pointer then
// lets a later refresh build a new effect and makes a second call harmless.
void HeroComponent::removeStormEffect() {
    if (!stormEffect_) return;
    stormEffect_->removeFromParentAndCleanup(true);
    stormEffect_->release();
    stormEffect_ = nullptr;
}

// --- rebirth and the upgrade guide ---

void HeroComponent::refreshRebornBtnState(uint64_t) {
    if (!layout_) return;
    // The global setting opens rebirth for any value above 0; 0 or less hides the entry and
    // removes its effect.
    const bool open = config::globalset().hereborn_open.asInt32() > 0;
    setShown(layout_->getMc_rebirth(), open);
    refreshRebornBtnEffect(open);
}

// Unlike the storm effect, this one is held by its parent alone and found again by tag, so there
// is no member to retain, release or reset.
void HeroComponent::refreshRebornBtnEffect(bool on) {
    UI_hero_mc_rebirth* entry = layout_ ? layout_->getMc_rebirth() : nullptr;
    if (!entry) return;
    if (!on) {
        entry->removeChildByTag(kRebirthEffectTag);
        return;
    }
    // A refresh while the effect is already there must not stack a second one on top.
    if (entry->getChildByTag(kRebirthEffectTag)) return;
    engine::Node* point = entry->getUIChildByName("mc_gravityPoint");
    if (!point) return;
    engine::Node* effect = lastingEffect(kRebirthEffect);
    if (!effect) return;
    effect->setPosition(point->getPosition());
    entry->addChild(effect, -1, kRebirthEffectTag);
}

void HeroComponent::playJinhuaGuideEffect() {
    nak2000::NAK_Button* button = layout_ ? layout_->getBtn_upgrate() : nullptr;
    if (!button) return;
    // One effect at a time: while it plays it is found again by its tag and not added again.
    if (button->getChildByTag(kJinhuaEffectTag)) return;
    auto* effect =
        AnimateActionManager::getInstance()->createAniNode<JinhuaEffectNode>(kJinhuaEffect);
    if (!effect) return;
    effect->setAnchorPoint(engine::Point(0, 0));
    const engine::Size size = button->getContentSize();
    // Half the button's size is its middle in the button's own coordinates: a 200 by 80 button
    // puts the effect at (100, 40).
    effect->setPosition(size.width / 2, size.height / 2);
    button->addChild(effect, 0, kJinhuaEffectTag);
}

// --- the growth entries ---

bool HeroComponent::missingHero() const {
    // Both tests are needed: a cell may be selected and still hold no hero. The reminder is shown
    // from here, so callers just stop when this returns true.
    if (selected_ != -1 && selectedHero() != 0) return false;
    toast(kNoHeroReminder);
    return true;
}

// Returns true when the name is one of these entries, even if the action was refused with a
// reminder, and false when the name is not handled here. The three growth entries hide the hero
// screen before opening the next one; storm and rebirth open without hiding it.
bool HeroComponent::dispatchEntry(const std::string& name) {
    UIManager* screens = UIManager::sharedDirector();
    MainCharacter* player = MainCharacter::getInstance();
    if (name == "btn_levelup") {
        // missingHero comes first so that the level check is not asked about hero id 0.
        if (missingHero() || !player->checkHeroOrEquipLevel(selectedHero(), 0)) return true;
        screens->hide(kScreenName);
        screens->hide(kBagScreen);
        // Both marks and the block are filled in before show, so that they are in place when the
        // option screen opens.
        player->heroScreenMark1 = 0;
        player->heroScreenMark2 = kOptionHeroLevelUp;
        auto* block = new CardSelectComponentPara;
        block->optionMode = kOptionModeLevelUp;
        block->itemType = 0;
        block->targetCardId = selectedHero();
        screens->show("ui_equip_option", 0, block, false);
    } else if (name == "btn_bag") {
        if (missingHero()) return true;
        // The configured level itself is enough: with a limit of 20, level 19 gets the reminder
        // and level 20 goes on. The hero test runs earlier, so a player who fails both sees only
        // the missing-hero reminder.
        if (player->getlevel() < config::globalset().heroPeiYang_limit.level.asUInt32()) {
            toast(kSoulUpLevelReminder);
            return true;
        }
        screens->hide(kScreenName);
        auto* block = new UIComponentPara;
        block->setUInt32Param(1);
        block->setUInt64Param(selectedHero());
        screens->show("ui_soulup", 0, block, false);
    } else if (name == "btn_upgrate") {
        if (selectedHero() == 0) {
            toast(kNoHeroReminder);
            return true;
        }
        screens->hide(kScreenName);
        screens->hide(kBagScreen);
        auto* block = new UIComponentPara;
        block->setUInt64Param(selectedHero());
        screens->show("ui_upgrade", 0, block, false);
    } else if (name == "mc_storm") {
        screens->show(kStormScreen, 0, nullptr, false);
    } else if (name == "mc_rebirth") {
        screens->show("ui_rebirth", 0, nullptr, false);
    } else if (name == "mc_lock_0") {
        ConditionManager::isCanUsePeiyangUI(true);
    } else if (name == "mc_lock_2") {
        ConditionManager::isCanUseGoldWeapon(true);
    } else {
        return false;
    }
    return true;
}
