/*
 * Plays the effect around an upgraded hero and holds the hero and its skill back until the first
 * phase is over. onShow fills the hidden container and starts phase 1 with this screen as its
 * delegate; the end callback adds the two later phases, reveals the result and schedules
 * enableTouch. onHide takes back the timer, the touch flag and the later effects, so the next
 * showing begins from the same state. The layout is made once in onCreationComplete, and the other
 * methods do nothing without it.
 */
#include "screens/hero/heroupgradeeffectcomponent.h"

#include <string>

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "config/table_manager.h"
#include "layouts/UI_newitem_upgrate.h"
#include "manager/cards/cardbase.h"
#include "manager/cards/heromanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uisprite.h"
#include "screens/common/screenhelpers.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kFirstEffect = "ccb/jinhuatexiao_55_1.ccbi";
constexpr const char* kSecondEffect = "ccb/jinhuatexiao_55_2.ccbi";
constexpr const char* kThirdEffect = "ccb/jinhuatexiao_55_3.ccbi";
// Phase 2 draws at 4, behind the hero at 5, while phases 1 and 3 draw at 6, in front of it. The
// touch area at 10 stays above them.
constexpr int kFirstZOrder = 6;
constexpr int kSecondZOrder = 4;
constexpr int kThirdZOrder = 6;
constexpr int kHeroZOrder = 5;
constexpr int kTouchZOrder = 10;

}  // namespace

HeroUpgradeEffectComponent::~HeroUpgradeEffectComponent() {
    unscheduleAllSelectors();
    // The phase-1 node may outlive a showing's end only inside the layout, which goes with
    // the screen; it must not tell a destroyed screen that it ended.
    if (layout_) {
        if (auto* first = dynamic_cast<AnimateNode*>(layout_->getChildByTag(kFirstTag)))
            first->setAniDelegate(nullptr);
    }
    UI_newitem_upgrate::disposeUIAssets();
}

void HeroUpgradeEffectComponent::onCreationComplete() {
    layout_ = UI_newitem_upgrate::create();
    if (!layout_) return;
    // Only the z-order of these two layout children changes, so that effects added later can go
    // behind or in front of the hero.
    if (engine::Node* hero = layout_->getMc_hero()) layout_->reorderChild(hero, kHeroZOrder);
    if (engine::Node* touch = layout_->getMc_touch()) layout_->reorderChild(touch, kTouchZOrder);
    addChild(layout_);
}

void HeroUpgradeEffectComponent::onShow() {
    if (!layout_) return;
    setShown(layout_->getMc_info(), false);
    setShown(layout_->getMc_hero(), false);
    touchEnabled_ = false;
    // Filled while still hidden, so the end of phase 1 has only to make it visible.
    setUIData();
    playFirstEffect();
}

void HeroUpgradeEffectComponent::setUIData() {
    const uint64_t id = heromanager::getInstance()->getUpgradedHero();
    HeroCard* card = MainCharacter::getInstance()->get_cardData(id);
    const Table_Manager* tables = Table_Manager::getInstance();
    const Table_heroInfo* row =
        card ? tables->getTable_heroInfo(static_cast<int>(card->info.dwbaseid())) : nullptr;
    if (!card || !row || !layout_) return;
    UIDataManager::getInstance()->fillHeroContainer(layout_->getMc_hero(), card, row,
                                                    IMG_SIZE_WHOLE, false);
    if (const Table_heroupgrate* upgrade = tables->getTable_heroupgrate(row->heroId))
        setUpgradeInfo(upgrade->nextHeroId);
}

// Takes the first skill row whose heroId matches; with no match the label keeps its text.
void HeroUpgradeEffectComponent::setUpgradeInfo(int baseId) {
    auto* info = layout_ ? layout_->getMc_info() : nullptr;
    auto* line = info ? info->getTxt_info_0() : nullptr;
    if (!line) return;
    for (const Table_upgrateskill* skill :
         Table_Manager::getInstance()->getTable_upgrateskillList()) {
        if (skill->heroId != baseId) continue;
        if (nak2000::NAK_Label* name = line->getTxt_name()) name->setString(skill->description);
        return;
    }
}

AnimateNode* HeroUpgradeEffectComponent::addEffect(const char* file, int tag, int zOrder) {
    engine::Node* centre = layout_ ? layout_->getMc_center() : nullptr;
    if (!centre) return nullptr;
    // Removing the old holder first keeps one effect per tag, so a replay does not stack a second
    // node on a leftover one.
    if (engine::Node* old = layout_->getChildByTag(tag)) old->removeFromParentAndCleanup(true);
    auto* effect = AnimateActionManager::getInstance()->createAniNode<JinhuaEffectTwoNode>(file);
    if (!effect) return nullptr;
    effect->setPosition(centre->getPosition());
    // The effect becomes a child of the layout, not of the centre node, because its z-order has to
    // compete with the hero's.
    layout_->addChild(effect, zOrder, tag);
    return effect;
}

void HeroUpgradeEffectComponent::playFirstEffect() {
    if (AnimateNode* first = addEffect(kFirstEffect, kFirstTag, kFirstZOrder))
        first->setAniDelegate(this);
}

void HeroUpgradeEffectComponent::completedAnimationSequenceNamed(AnimateNode* node, const char*,
                                                                 bool, bool) {
    if (!node || node->getTag() != kFirstTag || !layout_) return;
    // Cleared before the next phases are added, so this node cannot report a second end and start
    // them again.
    node->setAniDelegate(nullptr);
    // Phases 2 and 3 stay after their timelines, until the screen hides.
    if (AnimateNode* second = addEffect(kSecondEffect, kSecondTag, kSecondZOrder))
        second->setAutoRemove(false);
    if (AnimateNode* third = addEffect(kThirdEffect, kThirdTag, kThirdZOrder))
        third->setAutoRemove(false);
    setShown(layout_->getMc_info(), true);
    setShown(layout_->getMc_hero(), true);
    const auto enable = static_cast<engine::SelSchedule>(&HeroUpgradeEffectComponent::enableTouch);
    // Dropping an earlier timer first leaves one pending call, and the delay counts from this
    // moment.
    unschedule(enable);
    scheduleOnce(enable, kTouchDelay);
}

void HeroUpgradeEffectComponent::enableTouch(float) {
    touchEnabled_ = true;
}

void HeroUpgradeEffectComponent::onHide() {
    // A timer left running could fire in the next showing and turn touches on while phase 1 still
    // plays.
    unschedule(static_cast<engine::SelSchedule>(&HeroUpgradeEffectComponent::enableTouch));
    touchEnabled_ = false;
    if (!layout_) return;
    for (int tag : {kSecondTag, kThirdTag})
        if (engine::Node* effect = layout_->getChildByTag(tag))
            effect->removeFromParentAndCleanup(true);
}

void HeroUpgradeEffectComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                     engine::Event*) {
    if (widget && touchEnabled_ && widget->getUIName() == "mc_touch")
        UIManager::sharedDirector()->hide(kScreenName);
}
