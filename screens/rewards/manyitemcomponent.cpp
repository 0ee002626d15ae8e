/*
 * Lays out a list of reward cards as a grid of icon cells. onShow takes the list from the screen's
 * parameter and sets listTaken_, and update builds the cells from that copy, so it has an effect
 * only after a successful onShow. The cells are children of "mc_touch" and are tracked in cells_
 * so that a new layout or a hide can remove them.
 */
#include "screens/rewards/manyitemcomponent.h"

#include <cmath>
#include <string>

#include "engine/actions/repeatforever.h"
#include "engine/actions/rotateby.h"
#include "layouts/UI_manyitem.h"
#include "layouts/UI_manyitem_cell.h"
#include "manager/cards/itemmanager.h"
#include "manager/cards/propertymanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/rewards/showcardblock.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

ManyItemComponent::~ManyItemComponent() {
    UI_manyitem::disposeUIAssets();
}

void ManyItemComponent::onCreationComplete() {
    layout_ = UI_manyitem::create();
    if (!layout_) return;
    addChild(layout_);
    if (!layout_->getMc_center() || !layout_->getMc_light()) return;
    // With the anchor in the middle the light turns on the spot instead of swinging around a
    // corner.
    layout_->getMc_light()->setAnchorPoint(engine::Point(0.5f, 0.5f));
    layout_->getMc_light()->setPosition(layout_->getMc_center()->getPosition());
    if (layout_->getMc_touch()) playLightAnimation();
}

void ManyItemComponent::playLightAnimation() {
    if (!layout_ || !layout_->getMc_light()) return;
    // One turn of 360 degrees in 15 s, or 24 degrees a second, repeated without end; it is started
    // once, at creation.
    layout_->getMc_light()->runAction(
        engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360)));
}

void ManyItemComponent::onShow() {
    if (listTaken_) return;
    if (auto para = ShowCardBlock::cardsOf(getComponentParam())) {
        cards_ = para->cards;
        listTaken_ = true;
    }
}

void ManyItemComponent::update() {
    if (listTaken_) updateCardlist();
}

void ManyItemComponent::removeCells() {
    // The cells are not retained, so a pointer may be dead once its cell has left the parent; the
    // list is cleared straight after.
    for (engine::Node* cell : cells_) cell->removeFromParent();
    cells_.clear();
}

void ManyItemComponent::updateCardlist() {
    // The old cells go before the checks, so an empty list leaves an empty grid.
    removeCells();
    if (!layout_ || !layout_->getMc_touch() || !layout_->getMc_center() || cards_.empty()) return;
    const int n = static_cast<int>(cards_.size());
    const engine::Point center = layout_->getMc_center()->getPosition();
    const float width = kCellStep * static_cast<float>(n < kPerRow ? n : kPerRow);
    // Rounds up: 3 cards give 1 row, 4 give 2.
    const int rows = (n + kPerRow - 1) / kPerRow;
    UIDataManager* icons = UIDataManager::getInstance();
    MainCharacter* player = MainCharacter::getInstance();
    for (int i = 0; i < n; ++i) {
        UI_manyitem_cell* cell = UI_manyitem_cell::create();
        if (!cell) continue;
        // Five cards make a width of 420, so columns start at -210, -70 and +70 from the centre. A
        // short last row begins at the left column too.
        const float x = center.x - width * 0.5f + kCellStep * static_cast<float>(i % kPerRow);
        // With two rows the first lies at 210 - 140 - 70 = 0 from the centre and the second at
        // -140; a single row lies at -70.
        const float y = center.y + static_cast<float>(rows + 1) * 70 -
                        kCellStep * static_cast<float>(i / kPerRow + 1) - 70;
        cell->setPosition(engine::Point(x, y));
        cell->setUIName(kCellPrefix + std::to_string(i + 1));
        // The cell shows; the touch that closes belongs to "mc_touch" beneath.
        cell->setTouchableChildren(false);
        layout_->getMc_touch()->addChild(cell);
        cells_.push_back(cell);
        auto* icon = static_cast<nak2000::NAK_UIContainer*>(cell->getMc_manyitem());
        if (!icon) continue;
        const showCardInfo& card = cards_[static_cast<size_t>(i)];
        // Type 1 is looked up as a hero, 3 and 4 as items; another type leaves its cell without an
        // icon. A thisId of 0 means no owned record, so the icon is filled from the base row
        // alone.
        if (card.cardType == 1) {
            icons->fillHeroContainer(
                icon, card.thisId != 0 ? player->get_cardData(card.thisId) : nullptr,
                propertymanager::getInstance()->getbase(card.baseId), IMG_SIZE_MIDDLE, true);
        } else if (card.cardType == 3 || card.cardType == 4) {
            icons->fillItemContainer(
                icon, card.thisId != 0 ? player->get_itemData(card.thisId) : nullptr,
                ItemManager::getInstance()->getbase(card.baseId), IMG_SIZE_MIDDLE);
        }
    }
}

void ManyItemComponent::onHide() {
    listTaken_ = false;
    cards_.clear();
    removeCells();
}

void ManyItemComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                            engine::Event*) {
    if (widget && widget->getUIName() == "mc_touch") UIManager::sharedDirector()->hide(kScreenName);
}
