/*
 * Deals a list of items as a chain of callbacks driven by one counter, dealt_. setData fills the
 * hidden slots and starts the box timer; createCard then sets a second timer for dealCard, and the
 * card's flight ends by calling removeEffectFromCard and createCard again, until dealt_ reaches
 * the item count. onShow shuts touches and the end of the chain opens them, so setData must follow
 * onShow for a refused list to leave the screen closable. onHide breaks the chain wherever it
 * stands and resets the slots for the next list.
 */
#include "screens/rewards/itemtenthrewardcomponent.h"

#include <string>

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "engine/actions/callfunc.h"
#include "engine/actions/moveto.h"
#include "engine/actions/sequence.h"
#include "engine/base/log.h"
#include "layouts/UI_newitem_tenth.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/common/screenhelpers.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// When the node cannot be made the callers skip just the effect, so the dealing goes on without
// it.
SoulLevelUp* effect(const char* file) {
    SoulLevelUp* node = AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(file);
    if (!node) engine::log("[ItemTenthRewardComponent] the effect %s was not made", file);
    return node;
}

}  // namespace

// The box carries a retain of its own, so it is let go here too, for a screen destroyed without a
// hide.
ItemTenthRewardComponent::~ItemTenthRewardComponent() {
    forgetCardBox();
    UI_newitem_tenth::disposeUIAssets();
}

void ItemTenthRewardComponent::onCreationComplete() {
    layout_ = UI_newitem_tenth::create();
    if (!layout_) return;
    addChild(layout_);
    UI_newitem_tenth_mc_newitem* cards = layout_->getMc_newitem();
    // The homes are read before a card has moved; onHide puts the slots back to them.
    for (int i = 0; i < kSlots; ++i)
        if (engine::Node* container = slot(i)) homes_[i] = container->getPosition();
    UI_newitem_tenth_mc_item_0* first = cards ? cards->getMc_item_0() : nullptr;
    if (first && first->getLoader_icon()) {
        const engine::Node* icon = first->getLoader_icon();
        // Half the icon's size is added to its position: an icon at x 10 and 80 wide gives 50.
        // This point from slot 0 places the fly and land effects in every slot, so the slots are
        // taken to share one inner layout.
        dealPoint_ = engine::Point(icon->getPositionX() + icon->getContentSize().width / 2,
                                   icon->getPositionY() + icon->getContentSize().height / 2);
    }
}

void ItemTenthRewardComponent::onShow() {
    setTouchEnable(false);
}

void ItemTenthRewardComponent::update() {
    if (!layout_) return;
    setShown(layout_->getMc_getsuccess(), false);
    setShown(layout_->getMc_getequipment(), false);
    setShown(layout_->getMc_success(), false);
}

void ItemTenthRewardComponent::setData(const msg::comm_item_list& items) {
    if (items.itemlist_size() < 1 || items.itemlist_size() > kSlots) {
        // Nothing to deal: the screen shows no card and must not stay shut.
        engine::log("[ItemTenthRewardComponent] %d items to deal; 1 to %d are dealt",
                    items.itemlist_size(), kSlots);
        items_.Clear();
        for (int i = 0; i < kSlots; ++i) setShown(slot(i), false);
        setTouchEnable(true);
        return;
    }
    items_.CopyFrom(items);
    setUIData();
}

engine::Node* ItemTenthRewardComponent::slot(int index) const {
    UI_newitem_tenth_mc_newitem* cards = layout_ ? layout_->getMc_newitem() : nullptr;
    return cards ? cards->getChildContainerByName("mc_item_" + std::to_string(index)) : nullptr;
}

void ItemTenthRewardComponent::setUIData() {
    UIDataManager* icons = UIDataManager::getInstance();
    for (int i = 0; i < kSlots; ++i) {
        auto* container = static_cast<nak2000::NAK_UIContainer*>(slot(i));
        if (!container) continue;
        // With 7 items, slots 7 to 9 get no icon; they are hidden like the others and the dealing
        // stops before reaching them.
        if (i < items_.itemlist_size()) {
            const msg::comm_item_data& item = items_.itemlist(i);
            icons->fillLoadContainer(container, item.itemtype() == 1 ? 1 : 4, item.itemid(), 1,
                                     IMG_SIZE_SMALL);
        }
        container->setVisible(false);
    }
    addCardBoxEffect();
}

void ItemTenthRewardComponent::addCardBoxEffect() {
    UI_newitem_tenth_mc_newitem* cards = layout_ ? layout_->getMc_newitem() : nullptr;
    // A box already standing is kept, so a second call adds neither another box nor another
    // retain.
    if (!cardBox_ && cards) {
        if (SoulLevelUp* box = effect(kBoxFile)) {
            if (cards->getMc_center()) box->setPosition(cards->getMc_center()->getPosition());
            box->setAutoRemove(false);
            box->retain();
            cardBox_ = box;
            cards->addChild(box);
        }
    }
    const auto deal =
        static_cast<engine::SelSchedule>(&ItemTenthRewardComponent::OnDelayForDealCardCompleted);
    // Dropping a pending call first makes a repeated request start the full wait again.
    unschedule(deal);
    scheduleOnce(deal, kBoxDelay);
}

void ItemTenthRewardComponent::OnDelayForDealCardCompleted(float) {
    createCard();
}

void ItemTenthRewardComponent::createCard() {
    // dealt_ is both the number of cards sent and the index of the next one. The last flight calls
    // here once more, and this test ends the chain: with 3 items dealt_ is then 3 and no timer is
    // set.
    if (dealt_ >= items_.itemlist_size()) return;
    if (cardBox_) {
        if (SoulLevelUp* flash = effect(kFlashFile)) {
            flash->setAutoRemove(false);
            flash->setTag(kFlashTag);
            cardBox_->addChild(flash);
        }
    }
    const auto deal = static_cast<engine::SelSchedule>(&ItemTenthRewardComponent::dealCard);
    unschedule(deal);
    scheduleOnce(deal, kDealDelay);
}

void ItemTenthRewardComponent::dealCard(float) {
    if (cardBox_) cardBox_->removeChildByTag(kFlashTag);
    engine::Node* container = slot(dealt_);
    if (container) {
        if (SoulLevelUp* fly = effect(kFlyFile)) {
            fly->setAutoRemove(false);
            fly->setTag(kFlyTag);
            fly->setAnchorPoint(engine::Point(0.5f, 0.5f));
            fly->setPosition(dealPoint_);
            container->addChild(fly);
        }
        // This must run before dealt_ goes up, since it reads dealt_ as this card's index. By the
        // landing dealt_ counts the card, which removeEffectFromCard relies on.
        moveCardToEndPosition(container);
    }
    ++dealt_;
    // A slot the layout lacks is passed over, so the dealing still ends.
    if (!container) {
        if (dealt_ >= items_.itemlist_size())
            showRewardComplete();
        else
            createCard();
    }
}

void ItemTenthRewardComponent::moveCardToEndPosition(engine::Node* container) {
    // The slot's present position is taken as the end of the flight, so it must stand at its home
    // when this is called.
    const engine::Point end = container->getPosition();
    // Without a box the card starts where it ends; the flight still takes its time and keeps the
    // chain running.
    if (cardBox_) container->setPosition(cardBox_->getPosition());
    container->setVisible(true);
    // Indexes 0 to 5 fly fast, 6 to 9 slowly. With the 0.2 s flash before each, ten cards take
    // about 1.8 + 6 x 0.4 + 4 x 0.5 = 6.2 s.
    const float flight = dealt_ <= kFastCards ? kFastFlight : kSlowFlight;
    container->runAction(engine::Sequence::create(
        {engine::MoveTo::create(flight, end),
         engine::CallFunc::create(this, static_cast<engine::SelCallFuncN>(
                                            &ItemTenthRewardComponent::removeEffectFromCard)),
         engine::CallFunc::create(
             this, static_cast<engine::SelCallFunc>(&ItemTenthRewardComponent::createCard))}));
}

void ItemTenthRewardComponent::removeEffectFromCard(engine::Node* container) {
    if (!container) return;
    container->removeChildByTag(kFlyTag);
    if (SoulLevelUp* land = effect(kLandFile)) {
        land->setAutoRemove(true);
        land->setAnchorPoint(engine::Point(0.5f, 0.5f));
        land->setPosition(dealPoint_);
        container->addChild(land);
    }
    // dealt_ already includes the card that landed, so equality means the last one; touches open
    // here, before the createCard that ends the chain.
    if (dealt_ >= items_.itemlist_size()) showRewardComplete();
}

void ItemTenthRewardComponent::showRewardComplete() {
    setTouchEnable(true);
}

void ItemTenthRewardComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                   engine::Event*) {
    if (widget && touchEnabled_) UIManager::sharedDirector()->hide(kScreenName);
}

void ItemTenthRewardComponent::forgetCardBox() {
    if (!cardBox_) return;
    cardBox_->removeFromParent();
    cardBox_->release();
    cardBox_ = nullptr;
}

void ItemTenthRewardComponent::onHide() {
    dealt_ = 0;
    forgetCardBox();
    // This stops actions on the screen itself; the flights run on the slots and are stopped in the
    // loop below. A pending timer left alive would deal into the hidden screen.
    stopAllActions();
    unscheduleAllSelectors();
    // The cards' flights belong to their slots; a hidden screen starts afresh.
    for (int i = 0; i < kSlots; ++i) {
        engine::Node* container = slot(i);
        if (!container) continue;
        container->stopAllActions();
        container->removeChildByTag(kFlyTag);
        // A card stopped in mid-flight would otherwise pass its halfway position to
        // moveCardToEndPosition as its end in the next dealing.
        container->setPosition(homes_[i]);
        container->setVisible(false);
    }
    items_.Clear();
}
