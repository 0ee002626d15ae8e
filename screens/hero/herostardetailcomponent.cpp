/*
 * Draws a read-only card for a hero kind that the player need not own. The base id arrives in the
 * screen's parameter block, is kept from onShow to onHide, and is the key for each table lookup in
 * between. A redraw empties the skill list, plays the hero's voice, fills the portrait and texts,
 * and then builds the skills through the shared list helper. The layout is made once at creation
 * and reused, so each redraw has to clear what the previous hero left.
 */
#include "screens/hero/herostardetailcomponent.h"

#include <string>

#include "app/bgmmanager.h"
#include "config/table_manager.h"
#include "layouts/UI_herodetail.h"
#include "manager/cards/propertymanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uisprite.h"
#include "screens/common/screenhelpers.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kCloseZOrder = 101;
constexpr uint32_t kShownLevel = 1;

void hideWidget(engine::Node* node) {
    if (node) node->setVisible(false);
}

}  // namespace

HeroStarDetailComponent::~HeroStarDetailComponent() {
    // The layout instance goes with the screen as its child; this static call lets go of the
    // assets behind the layout class.
    UI_herodetail::disposeUIAssets();
}

void HeroStarDetailComponent::onCreationComplete() {
    layout_ = UI_herodetail::create();
    if (!layout_) return;
    // Z-order 101 keeps the close button above siblings of a lower order.
    if (nak2000::NAK_Button* close = layout_->getBtn_close())
        layout_->reorderChild(close, kCloseZOrder);
    skills_.create(layout_);
    // A kind, not an owned card: nothing to change, level, upgrade or soul up.
    hideWidget(layout_->getBtn_change());
    hideWidget(layout_->getBtn_herolist());
    hideWidget(layout_->getBtn_levelup());
    hideWidget(layout_->getBtn_upgrate());
    hideWidget(layout_->getBtn_soulup());
    addChild(layout_);
}

void HeroStarDetailComponent::onShow() {
    // Without a block the id stays as it is, which after onHide is 0.
    if (UIComponentPara* block = getComponentParam()) baseId_ = block->getUInt32Param();
}

void HeroStarDetailComponent::onHide() {
    baseId_ = 0;
}

const Table_heroInfo* HeroStarDetailComponent::heroRow() const {
    return Table_Manager::getInstance()->getTable_heroInfo(static_cast<int>(baseId_));
}

void HeroStarDetailComponent::update() {
    if (!layout_) return;
    // The old rows go before the new ones are built, because the same layout serves one hero after
    // another.
    skills_.clear();
    if (engine::Node* area = layout_->getMc_skilldetail()) area->removeAllChildren();
    // The card layout has no equipment option panels; only the equipment hero's panel hides.
    hideWidget(layout_->getMc_equip_hero());
    BGMManager::getInstance()->playGoToBattleEffect(static_cast<int>(baseId_));
    updateInfo();
    updateAllSkill();
}

void HeroStarDetailComponent::updateInfo() {
    const Table_heroInfo* row = heroRow();
    if (!row || !layout_) return;
    // The card argument is null because nobody owns this hero; the portrait comes from the table
    // row alone.
    UIDataManager::getInstance()->fillHeroContainer(layout_->getMc_hero_head(), nullptr, row,
                                                    IMG_SIZE_WHOLE, true);
    const propertymanager* values = propertymanager::getInstance();
    setText(layout_->getTxt_attack(), std::to_string(values->getAttByBaseid(baseId_, kShownLevel)));
    setText(layout_->getTxt_defence(),
            std::to_string(values->getDefByBaseid(baseId_, kShownLevel)));
    setText(layout_->getTxt_hero_name(), row->name);
    setText(layout_->getTxt_deteil(), row->tips);
}

int HeroStarDetailComponent::getCellContainerHeight() const {
    return skills_.getCellContainerHeight(heroRow());
}

void HeroStarDetailComponent::updateAllSkill() {
    const Table_heroInfo* row = heroRow();
    if (!row) return;
    // A kind has no union partners: no union skill is lit.
    skills_.updateAllSkill(*row, static_cast<int>(baseId_), nullptr);
}

void HeroStarDetailComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                  engine::Event*) {
    // Only the close button acts; hiding then resets the base id through onHide.
    if (widget && widget->getUIName() == "btn_close")
        UIManager::sharedDirector()->hide(kScreenName);
}
