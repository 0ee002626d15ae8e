/*
 * Draws one rune of a hero and leads on to the screens that change it or star it up. onShow takes
 * the hero and the index from the block and update draws. Drawing and touches both look the rune
 * up anew through shownRune, so no rune pointer is kept between calls. After onHide the index is
 * -1, shownRune gives null, and a touch does nothing.
 */
#include "screens/items/fuwencomponent.h"

#include "config/tablerows.h"
#include "layouts/UI_fuwen.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/common/starbar.h"
#include "screens/items/runestats.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

FuWenComponent::~FuWenComponent() {
    UI_fuwen::disposeUIAssets();
}

void FuWenComponent::onCreationComplete() {
    layout_ = UI_fuwen::create();
    if (layout_) addChild(layout_);
}

void FuWenComponent::onShow() {
    if (const UIComponentPara* block = getComponentParam()) {
        heroCardId_ = block->getUInt64Param();
        runeIndex_ = block->getIntParam();
    }
}

void FuWenComponent::onHide() {
    runeIndex_ = -1;
    heroCardId_ = 0;
}

void FuWenComponent::update() {
    setUIData();
}

const msg::Fuwen* FuWenComponent::shownRune() const {
    const HeroCard* hero = MainCharacter::getInstance()->get_cardData(heroCardId_);
    // The index is checked against the hero's present list on each call: with three runes, 0 to 2
    // give an entry, while 3 and -1 give null.
    if (!hero || runeIndex_ < 0 || runeIndex_ >= hero->info.fuwen_size()) return nullptr;
    return &hero->info.fuwen(runeIndex_);
}

void FuWenComponent::setUIData() {
    const msg::Fuwen* rune = shownRune();
    if (!rune || !layout_) return;
    // The hero's entry only supplies the id here; the star and the item row come from the rune's
    // prop record.
    const PropCard* prop = MainCharacter::getInstance()->get_propData(rune->thisid());
    const Table_item* row = prop ? prop->itemInfo : nullptr;
    if (!row) return;
    UI_fuwen_mc_equip* panel = layout_->getMc_equip();
    if (!panel) return;
    UIDataManager::getInstance()->fillItemContainer(panel->getItem(), nullptr, row,
                                                    IMG_SIZE_MIDDLE);
    setStars(static_cast<int>(prop->info.star()));
    if (panel->getTxt_name()) panel->getTxt_name()->setString(row->name);
    if (panel->getTxt_tips())
        panel->getTxt_tips()->setString(runestats::detailText(*row, prop->info.star()));
}

void FuWenComponent::setStars(int star) {
    UI_fuwen_mc_equip* panel = layout_ ? layout_->getMc_equip() : nullptr;
    if (panel) starbar::show(panel->getMc_starbar(), star);
}

void FuWenComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                         engine::Event*) {
    if (!widget) return;
    const msg::Fuwen* rune = shownRune();
    if (!rune) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "btn_close") {
        screens->hide(kScreenName);
    } else if (name == "mc_change") {
        auto* block = new UIComponentPara;
        // The slot passed on is the rune's own pos, not runeIndex_, which is merely its place in
        // the hero's list.
        block->setIntParam(static_cast<int>(rune->pos()));
        block->setUInt64Param(rune->thisid());
        screens->hide(kScreenName);
        screens->show("ui_fuwenEquipSelect", 299, block, true);
    } else if (name == "mc_ok") {
        auto* block = new UIComponentPara;
        block->setUInt64Param(rune->thisid());
        screens->hide(kScreenName);
        screens->hide("ui_hero");
        screens->show("ui_fuwenstarup", 300, block, true);
    }
}
