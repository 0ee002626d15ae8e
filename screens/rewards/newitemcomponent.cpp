/*
 * Reveals a queue of cards one at a time, as an upgrade or as a gain depending on kind_. onShow
 * takes the cards, and update, which must come after it, starts the first reveal.
 * playCardAnimation plays the front effect, showCardAnimation takes the card off the queue and
 * grows its icon, and playCardAnimationEnd shows the banner, after the last card the value panel,
 * and starts the rows' fly-in. closable_ guards the touch, which moves on to the next card or
 * hides the screen. Timers, the front and the shared fly-in manager all call back into this
 * object, so onHide and the destructor must detach them.
 */
#include "screens/rewards/newitemcomponent.h"

#include <initializer_list>
#include <string>

#include "app/bgmmanager.h"
#include "app/soundids.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/upgradefrontnode.h"
#include "config/tablerows.h"
#include "engine/actions/callfunc.h"
#include "engine/actions/scaleto.h"
#include "engine/actions/sequence.h"
#include "engine/animation/animationreader.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "layouts/UI_newitem.h"
#include "manager/cards/itemmanager.h"
#include "manager/cards/propertymanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/common/screenhelpers.h"
#include "screens/items/nodeanimateactionmanager.h"
#include "screens/rewards/showcardblock.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// Its text takes the number of draws left; the next one replaces it when the count made is 3, 13,
// 23 and so on.
constexpr int kGuaranteeReminder = 245;
constexpr int kGuaranteeNowReminder = 522;
constexpr int kLevelReminder = 523;
constexpr int kAttackReminder = 418;
constexpr int kDefenceReminder = 419;
// The guarantee line is written into a buffer of 100 bytes.
constexpr size_t kGuaranteeBufferSize = 100;

// One row of the upgrade panel: its name reminder and the values before and after.
void fillRow(nak2000::NAK_UIContainer* row, int nameReminder, uint32_t before, uint32_t after) {
    if (!row) return;
    setText(row->getChildLabelByName("txt_name"), reminder(nameReminder));
    setText(row->getChildLabelByName("txt_number0"), std::to_string(before));
    setText(row->getChildLabelByName("txt_number1"), std::to_string(after));
    row->setVisible(true);
    // The row is only queued here; playCardAnimationEnd sets the timing and starts the queue once
    // the panel is filled.
    NodeAnimateActionManager::getInstance()->addNode(row);
}

}  // namespace

NewItemComponent::~NewItemComponent() {
    // The manager is shared and outlives this screen, so it must not keep a pointer to it as its
    // delegate.
    NodeAnimateActionManager::getInstance()->forgetDelegate(this);
    forgetFront();
    // These give back the retains taken in readBackground.
    if (upgradeBack_) upgradeBack_->release();
    if (buyBack_) buyBack_->release();
    UI_newitem::disposeUIAssets();
}

void NewItemComponent::onCreationComplete() {
    layout_ = UI_newitem::create();
    if (!layout_) return;
    addChild(layout_);
    iconNode_ = layout_->getMc_hero();
    if (iconNode_) {
        iconNode_->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (layout_->getMc_center()) iconNode_->setPosition(layout_->getMc_center()->getPosition());
        // Drawing order within the layout: backgrounds at 1, the icon, panel and success banner at
        // 2, the front effect at 3 and the touch area at 10, above them.
        iconNode_->setZOrder(2);
    }
    if (layout_->getMc_touch()) layout_->getMc_touch()->setZOrder(10);
    if (layout_->getMc_info()) layout_->getMc_info()->setZOrder(2);
    if (layout_->getMc_success()) layout_->getMc_success()->setZOrder(2);
    playUpgradeBGAnimation();
    playBuyBGAnimation();
    setShown(layout_->getMc_success(), false);
    setShown(layout_->getMc_getsuccess(), false);
    setShown(layout_->getMc_getequipment(), false);
    setShown(layout_->getMc_starok(), false);
    if (UI_newitem_mc_info* info = layout_->getMc_info()) setShown(info->getTxt_info_3(), false);
}

// Hands back a hidden node with a retain that the caller must release, or null. The callers store
// the result and try again only while it is null, so a background is not read twice.
engine::Node* NewItemComponent::readBackground(const char* file) {
    AnimateActionManager* effects = AnimateActionManager::getInstance();
    if (!layout_ || !effects->getLibrary()) return nullptr;
    // The effects' library knows the game's own node types ("CCParticleSystemQuadExt",
    // "CCSpriteExtend") besides the engine's.
    engine::AnimationReader* reader = engine::AnimationReader::create(effects->getLibrary());
    engine::Node* background = reader ? reader->readNodeGraphFromFile(file) : nullptr;
    if (!background) {
        engine::log("[NewItemComponent] the background %s was not read", file);
        return nullptr;
    }
    background->retain();
    background->setAnchorPoint(engine::Point(0.5f, 0.5f));
    if (layout_->getMc_center()) background->setPosition(layout_->getMc_center()->getPosition());
    layout_->addChild(background, 1);
    background->setVisible(false);
    return background;
}

void NewItemComponent::playUpgradeBGAnimation() {
    if (!upgradeBack_) upgradeBack_ = readBackground(kUpgradeBackFile);
}

void NewItemComponent::playBuyBGAnimation() {
    if (!buyBack_) buyBack_ = readBackground(kBuyBackFile);
}

void NewItemComponent::onShow() {
    // While a list is being revealed a further showing keeps it. The mark is dropped after the
    // last card, so a showing then can take a new list even without a hide in between.
    if (!taken_) {
        if (auto para = ShowCardBlock::cardsOf(getComponentParam())) {
            kind_ = para->showType;
            // The guarantee flag comes from the screen's parameter itself, not from the block of
            // cards.
            guarantee_ = getComponentParam()->getIntParam();
            tipsMode_ = para->tipsKind;
            cards_.insert(cards_.end(), para->cards.begin(), para->cards.end());
            taken_ = true;
        }
    }
    // Both backgrounds were made hidden at creation; the kind decides which one appears, and
    // onHide hides both again.
    if (kind_ == kUpgrade) setShown(upgradeBack_, true);
    if (kind_ == kGainWithBanner || kind_ == kGainQuiet) setShown(buyBack_, true);
    itemFlag_ = false;
    if (!layout_) return;
    setShown(layout_->getMc_tips_blue(), tipsMode_ == 1);
    setShown(layout_->getMc_tips_purple(), tipsMode_ == 2);
}

void NewItemComponent::update() {
    if (!layout_) return;
    // These are hidden before the reveal, since showCardAnimation and playCardAnimationEnd bring
    // them back at their own moments.
    setShown(iconNode_, false);
    setShown(layout_->getMc_info(), false);
    setShown(layout_->getTxt_shopinfo(), false);
    showOneCard();
}

void NewItemComponent::showOneCard() {
    if (!cards_.empty()) playCardAnimation();
}

void NewItemComponent::playCardAnimation() {
    if (!layout_) return;
    // The front and timer of the card before must go first, or a late call from them would reveal
    // this card too early.
    forgetFront();
    const engine::Point center =
        layout_->getMc_center() ? layout_->getMc_center()->getPosition() : engine::Point();
    AnimateActionManager* effects = AnimateActionManager::getInstance();
    // For an upgrade the front is mere decoration: nothing waits for it, and the icon starts to
    // grow in the same call.
    if (kind_ == kUpgrade) {
        if (auto* front = effects->createAniNode<UpgradeFrontNode>(kUpgradeFrontFile)) {
            front->setAnchorPoint(engine::Point(0.5f, 0.5f));
            front->setPosition(center);
            layout_->addChild(front, 3);
        }
        showCardAnimation(nullptr);
        return;
    }
    if (kind_ != kGainWithBanner && kind_ != kGainQuiet) {
        // A kind no sender gives has no reveal; the screen must not stay shut.
        engine::log("[NewItemComponent] kind %d has no reveal", kind_);
        cards_.clear();
        closable_ = true;
        return;
    }
    if (auto* front = effects->createAniNode<BuyFrontNode>(kBuyFrontFile)) {
        front->setAnchorPoint(engine::Point(0.5f, 0.5f));
        front->setPosition(center);
        front->setRevealDelegate(this);
        // The retain keeps the front valid for revealAfterDelay even if it has left the layout by
        // then; forgetFront gives it back.
        front->retain();
        buyFront_ = front;
        layout_->addChild(front, 3);
    }
    // The timer is set even when no front could be made, so the card is still revealed and the
    // screen can be closed.
    scheduleOnce(static_cast<engine::SelSchedule>(&NewItemComponent::revealAfterDelay),
                 kBuyRevealDelay);
}

void NewItemComponent::revealAfterDelay(float) {
    if (buyFront_)
        buyFront_->revealCard();
    else
        showCardAnimation(nullptr);
}

// Can be called at any time, also twice, since a null buyFront_ ends it after the timer is
// dropped. Clearing the delegate comes before the release, because the layout may still hold the
// front and its callback would reach this screen.
void NewItemComponent::forgetFront() {
    unschedule(static_cast<engine::SelSchedule>(&NewItemComponent::revealAfterDelay));
    if (!buyFront_) return;
    buyFront_->setRevealDelegate(nullptr);
    buyFront_->release();
    buyFront_ = nullptr;
}

void NewItemComponent::showCardAnimation(BuyFrontNode*) {
    // The timer and the front's "playend" both ask; the first reveals the card.
    if (buyFront_) buyFront_->setRevealDelegate(nullptr);
    unschedule(static_cast<engine::SelSchedule>(&NewItemComponent::revealAfterDelay));
    // An empty queue makes a late or repeated call harmless; without the icon the card is left in
    // the queue.
    if (cards_.empty() || !iconNode_) return;
    // A copy, not a reference: pop_front destroys the element while its fields are still needed
    // below.
    const showCardInfo card = cards_.front();
    cards_.pop_front();
    const auto before = static_cast<uint32_t>(card.oldLevel);
    const auto after = static_cast<uint32_t>(card.newLevel);
    // A level of 0 means the card carries none. The pair is replaced only when both are set, so
    // from 0 and 0 a card without levels leads to no panel.
    if (before != 0 && after != 0) {
        before_ = before;
        after_ = after;
    }
    auto* icon = static_cast<nak2000::NAK_UIContainer*>(layout_->getMc_hero());
    UIDataManager* icons = UIDataManager::getInstance();
    MainCharacter* player = MainCharacter::getInstance();
    if (card.cardType == 1) {
        // The row is kept beyond this call, as fillUpgradePanel looks up attack and defence by it.
        heroRow_ = propertymanager::getInstance()->getbase(card.baseId);
        if (HeroCard* own = card.thisId != 0 ? player->get_cardData(card.thisId) : nullptr) {
            icons->fillHeroContainer(icon, own, heroRow_, IMG_SIZE_WHOLE, false);
        } else {
            // A card the player does not own is shown through a temporary record with its base id,
            // new level and row. The record ends with this block, so it serves just for the length
            // of the fill call.
            HeroCard drawn;
            drawn.info.set_dwbaseid(card.baseId);
            drawn.info.set_level(after);
            drawn.heroInfo = heroRow_;
            icons->fillHeroContainer(icon, &drawn, heroRow_, IMG_SIZE_WHOLE, true);
        }
    } else if (card.cardType == 3 || card.cardType == 4) {
        // Chooses the equipment banner over the general one in playCardAnimationEnd.
        itemFlag_ = true;
        itemRow_ = ItemManager::getInstance()->getbase(card.baseId);
        if (ItemCard* own = card.thisId != 0 ? player->get_itemData(card.thisId) : nullptr) {
            icons->fillItemContainer(icon, own, itemRow_, IMG_SIZE_WHOLE);
        } else {
            ItemCard drawn;
            drawn.info.set_dwbaseid(card.baseId);
            drawn.info.set_level(after);
            drawn.itemInfo = itemRow_;
            icons->fillItemContainer(icon, &drawn, itemRow_, IMG_SIZE_WHOLE);
        }
    }
    // A growth still running is stopped first, or its end callback would fire for the card now
    // being replaced.
    iconNode_->stopAllActions();
    iconNode_->setScale(kGrowFrom);
    iconNode_->setVisible(true);
    // A rise from 3 to 5 plays the sound; 5 to 5, or 0 to 0 for a card without levels, stays
    // silent.
    if (before_ < after_) BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kLevelRose);
    iconNode_->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kGrowSeconds, kGrowTo),
         engine::CallFunc::create(
             this, static_cast<engine::SelCallFunc>(&NewItemComponent::playCardAnimationEnd))}));
}

void NewItemComponent::playCardAnimationEnd() {
    if (!layout_) return;
    // A gain can be closed or moved on from as soon as its icon has grown. An upgrade gets just
    // its banner here and becomes closable in completedNodeAnimate, after the rows have flown in.
    switch (kind_) {
        case kUpgrade:
            setShown(layout_->getMc_success(), true);
            break;
        case kGainWithBanner:
            closable_ = true;
            setShown(itemFlag_ ? static_cast<engine::Node*>(layout_->getMc_getequipment())
                               : static_cast<engine::Node*>(layout_->getMc_getsuccess()),
                     true);
            // The line appears only when the sender set the guarantee flag, and is worked out from
            // the player's present summon count.
            if (guarantee_ != 0 && layout_->getTxt_shopinfo()) {
                layout_->getTxt_shopinfo()->setVisible(true);
                layout_->getTxt_shopinfo()->setString(
                    guaranteeText(MainCharacter::getInstance()->summonCount));
            }
            break;
        case kGainQuiet:
            closable_ = true;
            break;
        default:
            break;
    }
    // The queue was shortened when the icon was filled, so empty here means that the last card has
    // just been shown. The panel therefore comes once, at the end of the list.
    if (cards_.empty()) {
        taken_ = false;
        if (UI_newitem_mc_info* info = layout_->getMc_info()) {
            // An item fills these rows only for values that rose, so rows left visible by an
            // earlier upgrade must be hidden first.
            setShown(info->getTxt_info_1(), false);
            setShown(info->getTxt_info_2(), false);
        }
        if (before_ != 0 && after_ != 0) fillUpgradePanel();
    }
    // The rows the panel listed fly in; with none the fly-in ends at once, so an upgrade
    // without a panel (a card without levels, or one of several) ends closable too.
    NodeAnimateActionManager* flyIn = NodeAnimateActionManager::getInstance();
    // The delegate must be set before startPlaying, because with no rows queued the end is
    // reported at once.
    flyIn->setDelegate(this);
    flyIn->setStepInterval(kRowInterval);
    flyIn->setMoveDuration(kRowMove);
    flyIn->startPlaying();
}

void NewItemComponent::fillUpgradePanel() {
    UI_newitem_mc_info* info = layout_->getMc_info();
    if (!info) return;
    info->setVisible(true);
    fillRow(info->getTxt_info_0(), kLevelReminder, before_, after_);
    // A hero gets both rows whether or not the values changed; the hero row is tested first and
    // the item row only in its absence.
    if (heroRow_) {
        propertymanager* heroes = propertymanager::getInstance();
        const auto key = static_cast<uint32_t>(heroRow_->heroId);
        fillRow(info->getTxt_info_1(), kAttackReminder, heroes->getAttByBaseid(key, before_),
                heroes->getAttByBaseid(key, after_));
        fillRow(info->getTxt_info_2(), kDefenceReminder, heroes->getDefByBaseid(key, before_),
                heroes->getDefByBaseid(key, after_));
    } else if (itemRow_) {
        ItemManager* items = ItemManager::getInstance();
        const auto key = static_cast<uint32_t>(itemRow_->itemId);
        // If attack goes from 100 to 120 and defence stays at 30, only the attack row is filled
        // and queued; the defence row stays hidden as playCardAnimationEnd left it.
        const uint32_t attackBefore = items->getAttByBaseid(key, before_);
        const uint32_t attackAfter = items->getAttByBaseid(key, after_);
        const uint32_t defenceBefore = items->getDefByBaseid(key, before_);
        const uint32_t defenceAfter = items->getDefByBaseid(key, after_);
        // Only a value that rose gets its row.
        if (attackAfter > attackBefore)
            fillRow(info->getTxt_info_1(), kAttackReminder, attackBefore, attackAfter);
        if (defenceAfter > defenceBefore)
            fillRow(info->getTxt_info_2(), kDefenceReminder, defenceBefore, defenceAfter);
    }
}

// Called by the fly-in manager at its end; for an upgrade this is what lets a touch through.
void NewItemComponent::completedNodeAnimate() {
    closable_ = true;
}

std::string NewItemComponent::guaranteeText(uint32_t made) {
    // The test for 4 keeps the unsigned subtraction from wrapping around. From the fourth draw on,
    // r is the place within a round of ten: 4 gives 0, 13 gives 9, 14 gives 0 again.
    const uint32_t r = made >= 4 ? (made - 4) % 10 : 0;
    if (made == 3 || (made > 4 && r == 9)) return reminder(kGuaranteeNowReminder);
    // A count of 0 to 2 gives a fixed 4. After that 4 gives 10, 5 gives 9 and 12 gives 2; 13 has
    // already returned the other text above.
    const int64_t left = made <= 2 ? 4 : 10 - static_cast<int64_t>(r);
    // The text is held to 99 bytes, one less than the buffer size, leaving room for a closing
    // zero.
    return engine::utf8Prefix(ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
                                  kGuaranteeReminder, {left}),
                              kGuaranteeBufferSize - 1);
}

void NewItemComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                           engine::Event*) {
    // A touch before the reveal has ended is dropped, so a card can't be skipped halfway.
    if (!widget || widget->getUIName() != "mc_touch" || !closable_) return;
    if (cards_.empty()) {
        UIManager::sharedDirector()->hide(kScreenName);
        return;
    }
    // The next card of the list: its reveal runs as the first one did.
    closable_ = false;
    if (layout_) {
        setShown(layout_->getMc_getsuccess(), false);
        setShown(layout_->getMc_getequipment(), false);
        setShown(layout_->getMc_success(), false);
        setShown(layout_->getTxt_shopinfo(), false);
    }
    setShown(iconNode_, false);
    playCardAnimation();
}

void NewItemComponent::onHide() {
    // Detached before closable_ is reset, so that a fly-in still running can't set it again on the
    // hidden screen.
    NodeAnimateActionManager::getInstance()->forgetDelegate(this);
    forgetFront();
    if (iconNode_ && iconNode_->isVisible()) {
        // Stopping the growth also drops its end callback, which would otherwise show banners and
        // start the fly-in after the hide.
        iconNode_->stopAllActions();
        iconNode_->setVisible(false);
    }
    cards_.clear();
    closable_ = false;
    // Forgetting the taken mark lets the next showing take its block's cards.
    taken_ = false;
    // The rows are borrowed from the managers' tables, so they are forgotten and not freed. Left
    // set, a hero row would win over the item row in the next showing's panel.
    heroRow_ = nullptr;
    itemRow_ = nullptr;
    // Back to 0, so that levels from this showing can't fill a panel or play the sound for a later
    // card without levels.
    before_ = 0;
    after_ = 0;
    setShown(upgradeBack_, false);
    setShown(buyBack_, false);
    if (!layout_) return;
    setShown(layout_->getMc_success(), false);
    setShown(layout_->getMc_getsuccess(), false);
    setShown(layout_->getMc_getequipment(), false);
}
