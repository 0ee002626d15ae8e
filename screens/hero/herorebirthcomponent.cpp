/*
 * Shows what the selected hero's rebirth costs and sends the request for it. A refresh first asks
 * whether the hero can be reborn, and that flag then decides how much is filled and whether the
 * cost panel is visible. Price, material and description come from the table row of the hero's
 * base id, and owned amounts from the player. The OK button does not rely on the values on display
 * but checks again at the moment of the tap.
 */
#include "screens/hero/herorebirthcomponent.h"

#include "config/celltext.h"
#include "config/table_manager.h"
#include "layouts/UI_rebirth.h"
#include "manager/cards/cardbase.h"
#include "manager/cards/heromanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/common/materialslots.h"
#include "screens/hero/growtheffect.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kShortReminder = 72;
constexpr int kHeroScreenZOrder = 0;

const Table_reborn* rebornRow(uint32_t baseId) {
    return Table_Manager::getInstance()->getTable_reborn(static_cast<int>(baseId));
}

// The selected hero's card when the player owns it, else null.
HeroCard* selectedCard() {
    // Id 0 means that no hero is selected. A card whose record has a zero id counts as not owned
    // too, so callers need to test for null only.
    MainCharacter* player = MainCharacter::getInstance();
    const uint64_t id = player->get_select_hero_thisid();
    if (id == 0) return nullptr;
    HeroCard* card = player->get_cardData(id);
    return card != nullptr && card->info.qwthisid() != 0 ? card : nullptr;
}

}  // namespace

// Releases the assets of the layout class; layout_ itself is a child of the screen.
HeroRebirthComponent::~HeroRebirthComponent() {
    UI_rebirth::disposeUIAssets();
}

void HeroRebirthComponent::initUI() {
    layout_ = UI_rebirth::create();
    if (layout_) addChild(layout_);
}

// Both the layout and its working area may be null, so the refresh methods get the panel here and
// stop when there is none.
UI_rebirth_mc_material* HeroRebirthComponent::materialPanel() const {
    if (!layout_ || !layout_->getMc_ui_develop()) return nullptr;
    return layout_->getMc_ui_develop()->getMc_material();
}

// The flag must be set before setUIData, which branches on it and passes through the panel's
// setVisible calls.
void HeroRebirthComponent::update() {
    const uint64_t id = MainCharacter::getInstance()->get_select_hero_thisid();
    canRebirth_ = heromanager::getInstance()->isHeroCanRebirth(id);
    setUIData();
}

void HeroRebirthComponent::setUIData() {
    HeroCard* card = selectedCard();
    if (card == nullptr) return;
    const uint64_t id = card->info.qwthisid();
    if (!canRebirth_) {
        refreshHeroRebirthInfo(id);
        return;
    }
    const uint32_t baseId = card->info.dwbaseid();
    const Table_reborn* row = rebornRow(baseId);
    // A hero without a `reborn` row gets nothing refreshed, not even its cell, and price_ keeps
    // its earlier value.
    if (row == nullptr) return;
    price_ = row->gold;
    refreshHeroRebirthInfo(id);
    refreshHeroRebirthPrice(static_cast<uint32_t>(price_));
    refreshMaterialInfo(row->material);
    refreshHeroRebirthDesc(baseId);
}

// The card's heroInfo is needed besides the card itself, so a card without a table row leaves the
// cell untouched.
void HeroRebirthComponent::refreshHeroRebirthInfo(uint64_t heroId) {
    HeroCard* card = MainCharacter::getInstance()->get_cardData(heroId);
    if (card == nullptr || card->heroInfo == nullptr || !layout_ || !layout_->getMc_ui_develop())
        return;
    nak2000::NAK_UIContainer* cell = layout_->getMc_ui_develop()->getMc_mainhero();
    if (cell == nullptr) return;
    UIDataManager::getInstance()->fillHeroContainer(cell, card, card->heroInfo, IMG_SIZE_WHOLE,
                                                    true);
}

void HeroRebirthComponent::refreshHeroRebirthPrice(uint32_t price) {
    // A price of 0 returns before the panel is touched, so neither its visibility nor the gold
    // text changes here.
    if (price == 0) return;
    UI_rebirth_mc_material* panel = materialPanel();
    if (panel == nullptr) return;
    panel->setVisible(canRebirth_);
    if (panel->getMc_money() == nullptr) return;
    const uint32_t gold = MainCharacter::getInstance()->getPlayerBaseInfo().getGold();
    // Having exactly the price is enough: 500 gold against a price of 500 passes true.
    materialslots::showPrice(panel->getMc_money()->getTxt_gold(), price, gold >= price);
}

// An entry that cannot be parsed leaves the slot and enoughMaterial_ as they were. For "2_301_5"
// with 3 owned, the kind is 2, the id 301, and the counts handed on are 3 owned and 5 needed.
void HeroRebirthComponent::refreshMaterialInfo(const std::string& material) {
    const std::optional<materialslots::Material> entry = materialslots::parseEntry(material);
    if (!entry) return;
    const uint32_t owned = MainCharacter::getInstance()->get_prop_num(entry->id);
    // Set before the panel is looked up, so the flag is current even when there is nothing to draw
    // on.
    enoughMaterial_ = materialslots::isEnough(owned, entry->needed);
    UI_rebirth_mc_material* panel = materialPanel();
    if (panel == nullptr) return;
    panel->setVisible(canRebirth_);
    if (nak2000::NAK_UIContainer* slot = panel->getMc_eathero_0()) {
        UIDataManager::getInstance()->fillLoadContainer(slot, entry->kind, entry->id,
                                                        static_cast<int>(owned), IMG_SIZE_MIDDLE);
        materialslots::showCount(slot, materialslots::countText(owned, entry->needed),
                                 enoughMaterial_, materialslots::Other::Emptied);
    }
    if (panel->getMc_money() && panel->getMc_money()->getLoader_gold())
        panel->getMc_money()->getLoader_gold()->loadRGBAJPG(kGoldIcon);
}

void HeroRebirthComponent::refreshHeroRebirthDesc(uint32_t baseId) {
    const Table_reborn* row = rebornRow(baseId);
    if (row == nullptr || !layout_ || !layout_->getMc_ui_develop()) return;
    UI_rebirth_mc_info* info = layout_->getMc_ui_develop()->getMc_info();
    if (info == nullptr || info->getTxt_rebirth_desc() == nullptr) return;
    // The search text is a backslash followed by the letter n, two characters as typed in the
    // table, and the replacement is one real line break.
    info->getTxt_rebirth_desc()->setString(
        tablecell::CellText::replaceAll(row->description, "\\n", "\n"));
}

// The heromanager is asked afresh for the currently selected hero, without price_ or
// enoughMaterial_, so gold or material spent since the last refresh counts.
void HeroRebirthComponent::onClickHeroRebirth() {
    const uint64_t id = MainCharacter::getInstance()->get_select_hero_thisid();
    if (!heromanager::getInstance()->isHaveItemToRebirth(id)) {
        ScrollMessageManager::sharedDirector()->showReminder(kShortReminder);
        return;
    }
    // Nothing on the screen changes here: the hero, counts and price stay as shown until a later
    // refresh.
    heromanager::getInstance()->sendRequesHeroRebirth(id);
}

void HeroRebirthComponent::onClick(nak2000::NAK_UISprite* widget, engine::Touch*, engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_back") {
        UIManager::sharedDirector()->hide(kScreenName);
        UIManager::sharedDirector()->show("ui_hero", kHeroScreenZOrder, nullptr, false);
    } else if (name == "mc_goldok") {
        onClickHeroRebirth();
    }
}

// The panel is looked up for each call, so the effect goes to the one in the current layout.
void HeroRebirthComponent::addRebirthEffectByType(int) {
    growtheffect::play(materialPanel(), kEffectFile);
}
