/*
 * Fills the hero detail screen and routes its buttons. The hero id and mode come from the
 * parameter block, and a refresh then copies that hero's record out of the player's bag. The card,
 * name and skills are drawn from that copy and its table row, while attack, defence and union
 * skills are looked up by the card id. The drawing methods therefore need a refresh to have run
 * first. The growth buttons leave this screen and pass the hero id on in a new block.
 */
#include "screens/hero/herodetailcomponent.h"

#include <string>

#include "app/bgmmanager.h"
#include "config/table_manager.h"
#include "handler/msgsender.h"
#include "layouts/UI_herodetail.h"
#include "manager/cards/cardbase.h"
#include "manager/cards/heromanager.h"
#include "manager/cards/propertymanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/layout/nak_uiobject.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/common/cardselectcomponentpara.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kCloseZOrder = 101;
constexpr int kOtherScreenZOrder = 0;
constexpr int kCompendiumZOrder = 12;

// The equipment option screen's mode for a hero's level-up, with hero cards listed.
constexpr int kLevelUpOption = 4;
constexpr int kHeroItemType = 0;
// MainCharacter::checkHeroOrEquipLevel's kind for a hero.
constexpr int kHeroLevelKind = 0;
// Soul-up opens from this player level on.
constexpr uint32_t kSoulupLevel = 20;
constexpr int kSoulupReminder = 55;

}  // namespace

// The call is static, so it concerns the layout class's assets; the layout node itself is a child
// of the screen.
HeroDetailComponent::~HeroDetailComponent() {
    UI_herodetail::disposeUIAssets();
}

// If the layout cannot be created, layout_ stays null and update and updateInfo return early on
// it.
void HeroDetailComponent::initUI() {
    layout_ = UI_herodetail::create();
    if (!layout_) return;
    // The raised order draws the close button over siblings with a lower one.
    if (nak2000::NAK_Button* close = layout_->getBtn_close())
        layout_->reorderChild(close, kCloseZOrder);
    // The position is recorded once, before anything can move the button, so that update can put
    // it back on each refresh.
    if (nak2000::NAK_Button* levelup = layout_->getBtn_levelup())
        levelupHome_ = levelup->getPosition();
    skills_.create(layout_);
    addChild(layout_);
}

// Without a block the id and mode of the previous showing stay in force. On a first showing that
// means mode 0, and update then stops after emptying the skill list.
void HeroDetailComponent::onShow() {
    if (UIComponentPara* block = getComponentParam()) {
        heroId_ = block->getUInt64Param();
        mode_ = block->getIntParam();
    }
}

void HeroDetailComponent::update() {
    if (!layout_) return;
    if (nak2000::NAK_ControlButton* overlay = layout_->getMc_touch()) {
        overlay->setVisible(false);
        overlay->setTouchable(false);
    }
    // The old skills go before the mode and record checks below, so an early return does not leave
    // the previous hero's skills on the screen.
    skills_.clear();
    if (engine::Node* area = layout_->getMc_skilldetail()) area->removeAllChildren();

    if (mode_ != kHeroMode) return;
    // This is a copy: later changes to the card in the bag reach hero_ at the next update. A zero
    // card id or base id in it means there is no usable record, and the labels then keep their
    // earlier text.
    hero_.CopyFrom(MainCharacter::getInstance()->get_card(heroId_));
    if (hero_.qwthisid() == 0 || hero_.dwbaseid() == 0) return;
    setShown(layout_->getMc_equip_hero(), false);
    if (nak2000::NAK_Button* levelup = layout_->getBtn_levelup())
        levelup->setPosition(levelupHome_);
    setShown(layout_->getBtn_upgrate(), true);
    // The sound belongs to the refresh, not to the opening, so another update in hero mode plays
    // it again.
    BGMManager::getInstance()->playGoToBattleEffect(static_cast<int>(hero_.dwbaseid()));
    updateInfo();
    updateAllSkill();
}

const Table_heroInfo* HeroDetailComponent::heroRow() const {
    return propertymanager::getInstance()->getbase(hero_.dwbaseid());
}

void HeroDetailComponent::updateInfo() {
    const Table_heroInfo* row = heroRow();
    if (!row || !layout_) return;
    // fillHeroContainer takes a card as well as a row, so a local card joins the copied record to
    // its row. It lives only until this method ends.
    HeroCard card;
    card.info = hero_;
    card.heroInfo = row;
    UIDataManager::getInstance()->fillHeroContainer(layout_->getMc_hero_head(), &card, row,
                                                    IMG_SIZE_WHOLE, true);
    propertymanager* values = propertymanager::getInstance();
    // Attack and defence are asked for by card id, whereas the name line uses the copied record: a
    // hero at level 12 reads as its name followed by " Lv12".
    setText(layout_->getTxt_attack(), std::to_string(values->getAttByThisid(heroId_)));
    setText(layout_->getTxt_defence(), std::to_string(values->getDefByThisid(heroId_)));
    setText(layout_->getTxt_hero_name(), row->name + " Lv" + std::to_string(hero_.level()));
    setText(layout_->getTxt_deteil(), row->tips);
}

int HeroDetailComponent::getCellContainerHeight() const {
    return skills_.getCellContainerHeight(heroRow());
}

void HeroDetailComponent::updateAllSkill() {
    const Table_heroInfo* row = heroRow();
    if (!row) return;
    const propertymanager* values = propertymanager::getInstance();
    // The callback answers, for a skill id, whether that union skill is active for this card. It
    // reads heroId_ through this at the moment it is called.
    skills_.updateAllSkill(*row, static_cast<int>(hero_.dwbaseid()), [this, values](int id) {
        return values->isUnionSkillActivity(heroId_, id);
    });
}

bool HeroDetailComponent::isSpecialHero() const {
    return heromanager::getInstance()->isSpecialExpHero(heroId_);
}

void HeroDetailComponent::onClick(nak2000::NAK_UISprite* widget, engine::Touch*, engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "btn_close") {
        screens->hide(kScreenName);
    } else if (name == "btn_levelup") {
        // Returning here, before any hide, keeps the detail screen open. The other growth buttons
        // follow the same pattern.
        if (isSpecialHero()) return;
        // A failed level check also leaves the screen open. In any mode but hero mode the button
        // just closes this screen and the bag.
        if (mode_ == kHeroMode) {
            if (!MainCharacter::getInstance()->checkHeroOrEquipLevel(heroId_, kHeroLevelKind))
                return;
            auto* block = new CardSelectComponentPara;
            block->optionMode = kLevelUpOption;
            block->itemType = kHeroItemType;
            block->targetCardId = heroId_;
            screens->show("ui_equip_option", kOtherScreenZOrder, block, false);
        }
        screens->hide(kScreenName);
        screens->hide("ui_bag");
    } else if (name == "btn_upgrate") {
        if (isSpecialHero()) return;
        screens->hide(kScreenName);
        screens->hide("ui_bag");
        auto* block = new UIComponentPara;
        // heroId_ is still valid after the hide above, because the screen manager keeps this
        // object between showings.
        block->setUInt64Param(heroId_);
        screens->show("ui_upgrade", kOtherScreenZOrder, block, false);
    } else if (name == "btn_change") {
        screens->hide(kScreenName);
        auto* block = new UIComponentPara;
        block->setIntParam(1);
        block->setUInt64Param(heroId_);
        screens->show("ui_select", kOtherScreenZOrder, block, false);
    } else if (name == "btn_soulup") {
        if (isSpecialHero()) return;
        // The growth screens gate on heroPeiYang_limit; this button keeps its fixed level.
        if (MainCharacter::getInstance()->getPlayerBaseInfo().getLevel() < kSoulupLevel) {
            // Level 19 ends here with the reminder and the screen still open; level 20 goes on.
            ScrollMessageManager::sharedDirector()->showReminder(kSoulupReminder);
            return;
        }
        screens->hide(kScreenName);
        auto* block = new UIComponentPara;
        block->setUInt32Param(1);
        block->setUInt64Param(heroId_);
        screens->show("ui_soulup", kOtherScreenZOrder, block, false);
    } else if (name == "btn_herolist") {
        // The reply to this request fills the got list by which the compendium marks heroes, so it
        // is sent before that screen is shown.
        MsgSender::getInstance()->sendReqHeroRecordInfo();
        screens->hide("ui_hero");
        screens->hide(kScreenName);
        screens->show("ui_heroList", kCompendiumZOrder, nullptr, false);
    } else if (name == "mc_touch") {
        // A tap on the overlay dismisses it, undoing both its visibility and its touch handling so
        // that it cannot go on catching taps.
        if (nak2000::NAK_ControlButton* overlay = layout_ ? layout_->getMc_touch() : nullptr) {
            overlay->setVisible(false);
            overlay->setTouchable(false);
        }
    }
}
