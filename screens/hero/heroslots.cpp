// The hero screen's lower half: the selected hero's six equipment slots or four rune slots,
// the switch between them, and the slots' touches. Everything is rebuilt from the player data
// at every refresh (refreshTips).
#include <string>
#include <vector>

#include "config/celltext.h"
#include "config/table_manager.h"
#include "layouts/UI_hero.h"
#include "manager/cards/itemmanager.h"
#include "manager/features/conditionmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/common/screenhelpers.h"
#include "screens/hero/herocomponent.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// Props of this type are runes.
constexpr int kRuneType = 110;
constexpr const char* kEquipScreen = "ui_equip_new";
constexpr const char* kRuneScreen = "ui_fuwen";
constexpr const char* kRuneChoiceScreen = "ui_fuwenEquipSelect";
constexpr int kSlotScreenZOrder = 299;
// The level gates of the rune slots' touches, by slot.
constexpr int kRuneGateReminders[HeroComponent::kRuneSlots] = {59, 60, 61, 62};
constexpr int kRuneSlotClosedReminder = 63;

void setChildShown(nak2000::NAK_UIContainer* parent, const char* name, bool shown) {
    if (parent) setShown(parent->getUIChildByName(name), shown);
}

// The index in the widget names starts at 0 for both bars, while wornIn and the equipment data
// number the slots from 1, so "mc_wepon0" is equipment slot 1.
nak2000::NAK_UIContainer* slotOf(nak2000::NAK_UIContainer* bar, const char* prefix, int index) {
    return bar ? bar->getChildContainerByName(prefix + std::to_string(index)) : nullptr;
}

uint32_t playerLevel() {
    return MainCharacter::getInstance()->getlevel();
}

// The worn item of equipment slot `slot` (1 to 6) holding item `itemId`: the entry whose level
// names the slot and whose base id is the slot's; 0 when the slot is not filled.
uint64_t wornIn(const msg::heroinfo& hero, uint32_t itemId, uint32_t slot) {
    for (const msg::Equip& equip : hero.equip()) {
        // Both must match: an entry for the right slot whose base id is not the one in the hero's
        // current set does not fill it.
        if (equip.level() == slot && equip.baseid() == itemId) return equip.thisid();
    }
    return 0;
}

// The six item ids of the hero's equipment set (its row's column 9); empty without a row.
std::vector<int> equipmentSet(const msg::heroinfo& hero) {
    const Table_heroInfo* row =
        Table_Manager::sharedDirector()->getTable_heroInfo(static_cast<int>(hero.dwbaseid()));
    return row ? tablecell::CellText::splitInts(row->equipIds, ":") : std::vector<int>();
}

}  // namespace

// --- the mode ---

void HeroComponent::setFuWenState() {
    if (!layout_) return;
    // Each button leads to the other mode, so only the one for the mode not shown is visible.
    setShown(layout_->getBtn_equip(), runeMode_);
    setShown(layout_->getBtn_fuwen(), !runeMode_);
    setShown(layout_->getMc_equip(), !runeMode_);
    setShown(layout_->getMc_fuwenbar(), runeMode_);
    // The locks matter only while the rune bar is visible; switching to it comes through here
    // again and refreshes them.
    if (!runeMode_) return;
    const uint32_t level = playerLevel();
    for (int k = 0; k < kRuneSlots; ++k) {
        // A slot opens at exactly its unlock level, the same comparison onclickForFuWen makes.
        setChildShown(slotOf(layout_->getMc_fuwenbar(), "mc_fuwen", k), "mc_lockimg",
                      level < static_cast<uint32_t>(kRuneUnlockLevels[k]));
    }
}

// --- equipment ---

void HeroComponent::refreshHeroEquips() {
    if (!layout_) return;
    updateEquipRedPoint();
    nak2000::NAK_UIContainer* bar = layout_->getMc_equip();
    UIDataManager* cells = UIDataManager::getInstance();
    // All six slots are emptied first, so that no selected hero, or a set with fewer ids, leaves
    // nothing of the previous hero behind.
    for (int k = 0; k < kEquipSlots; ++k) {
        nak2000::NAK_UIContainer* slot = slotOf(bar, "mc_wepon", k);
        if (!slot) continue;
        cells->clearItemContainer(slot);
        slot->setUIUInt32Data(0);
        slot->setUIIntData(0);
        slot->setUIUInt64Data(0);
    }
    const HeroCard* hero = MainCharacter::getInstance()->get_cardData(selectedHero());
    if (!hero) return;
    const std::vector<int> ids = equipmentSet(hero->info);
    for (size_t k = 1; k <= ids.size(); ++k) {
        nak2000::NAK_UIContainer* slot = slotOf(bar, "mc_wepon", static_cast<int>(k - 1));
        if (!slot) continue;
        const uint32_t itemId = static_cast<uint32_t>(ids[k - 1]);
        const Table_item* row = Table_Manager::sharedDirector()->getTable_item(ids[k - 1]);
        const uint64_t worn = wornIn(hero->info, itemId, static_cast<uint32_t>(k));
        // The widget carries what touchEquipSlot later sends: the slot number from 1, the item id,
        // and the id of the worn item or 0. Changing the meaning of one of these means changing
        // both methods.
        slot->setUIUInt32Data(static_cast<uint32_t>(k));
        slot->setUIIntData(ids[k - 1]);
        slot->setUIUInt64Data(worn);
        // A worn item gets the normal cell; an unfilled slot shows the wanted item in grey
        // instead.
        if (worn != 0)
            cells->fillItemContainer(slot, nullptr, row, IMG_SIZE_SMALL);
        else
            equipGrayHandle(slot, row);
    }
    // The guide effect needs six equipment entries on the hero as well as canUpgradeHero's
    // consent.
    if (hero->info.equip_size() == kEquipSlots && canUpgradeHero(hero->info.qwthisid()))
        playJinhuaGuideEffect();
}

// Only the icon is grey; the bottom still shows the item's quality. Icon 12 of quality 3 loads
// "itemicon/gray12" and "itemicon/img_item_3". Without an item row the slot stays as
// refreshHeroEquips cleared it.
void HeroComponent::equipGrayHandle(nak2000::NAK_UIContainer* slot, const Table_item* row) {
    if (!slot || !row) return;
    if (nak2000::NAK_UILoader* icon = slot->getChildUILoader("loader_icon"))
        icon->loadRGBAJPG("itemicon/gray" + std::to_string(row->iconId));
    if (nak2000::NAK_UILoader* bottom = slot->getChildUILoader("loader_iconbottom"))
        bottom->loadRGBAJPG("itemicon/img_item_" + std::to_string(row->quality));
}

void HeroComponent::updateEquipRedPoint() {
    if (!layout_) return;
    nak2000::NAK_UIContainer* bar = layout_->getMc_equip();
    // Both marks are hidden before anything else is checked, so each early return below leaves
    // them off.
    for (int k = 0; k < kEquipSlots; ++k) {
        nak2000::NAK_UIContainer* slot = slotOf(bar, "mc_wepon", k);
        setChildShown(slot, "mc_redpoint_equip", false);
        setChildShown(slot, "mc_equipable", false);
    }
    const HeroCard* hero = MainCharacter::getInstance()->get_cardData(selectedHero());
    if (!hero) return;
    const std::vector<int> ids = equipmentSet(hero->info);
    // Stricter than refreshHeroEquips, which fills as many slots as the set has ids: here a set of
    // any other size gets no marks.
    if (ids.size() != static_cast<size_t>(kEquipSlots)) return;
    for (int k = 0; k < kEquipSlots; ++k) {
        const uint32_t itemId = static_cast<uint32_t>(ids[k]);
        // Only unfilled slots can be marked. The loop counts from 0, hence k + 1 for the slot
        // number.
        if (wornIn(hero->info, itemId, static_cast<uint32_t>(k + 1)) != 0) continue;
        if (!ItemManager::getInstance()->canGetThisEquip(itemId, 1)) continue;
        nak2000::NAK_UIContainer* slot = slotOf(bar, "mc_wepon", k);
        setChildShown(slot, "mc_redpoint_equip", true);
        setChildShown(slot, "mc_equipable", true);
    }
}

// Relies on the data refreshHeroEquips left on the widget. For slot 3 with item 205 not worn, the
// block holds the hero's id, int 205, false and the string "3".
void HeroComponent::touchEquipSlot(nak2000::NAK_UISprite* widget) {
    const uint64_t hero = selectedHero();
    if (hero == 0 || !widget) return;
    auto* block = new UIComponentPara;
    block->setUInt64Param(hero);
    block->setIntParam(widget->getUIIntData());
    block->setBoolParam(widget->getUIUInt64Data() != 0);
    block->setStringparam(std::to_string(widget->getUIUInt32Data()));
    UIManager::sharedDirector()->show(kEquipScreen, kSlotScreenZOrder, block, false);
}

// --- runes ---

void HeroComponent::refreshHeroFuWens() {
    setFuWenState();
    // Must run before updateFuwenIsEquip, which reads the rune index stored on each slot here to
    // tell empty slots from filled ones.
    setFuWenUIData();
    updateFuwenRedPoint();
    updateFuwenIsEquip();
}

// Turns a slot number into an index of the hero's rune list, which need not be in slot order. With
// runes at positions 2 and 0, slot 0 gives 1, slot 2 gives 0 and slot 1 gives -1. An entry whose
// id is 0 counts as no rune.
int HeroComponent::convertPoxIdxToDataIdx(int slot) {
    const HeroCard* hero = MainCharacter::getInstance()->get_cardData(selectedHero());
    if (!hero) return -1;
    for (int i = 0; i < hero->info.fuwen_size(); ++i) {
        const msg::Fuwen& rune = hero->info.fuwen(i);
        if (rune.pos() == static_cast<uint32_t>(slot) && rune.thisid() != 0) return i;
    }
    return -1;
}

void HeroComponent::setFuWenUIData() {
    if (!layout_) return;
    MainCharacter* player = MainCharacter::getInstance();
    UIDataManager* cells = UIDataManager::getInstance();
    const uint64_t heroId = selectedHero();
    for (int k = 0; k < kRuneSlots; ++k) {
        nak2000::NAK_UIContainer* slot = slotOf(layout_->getMc_fuwenbar(), "mc_fuwen", k);
        if (!slot) continue;
        if (heroId == 0) {
            cells->clearItemContainer(slot);
            slot->setUIIntData(-1);
            continue;
        }
        const int index = convertPoxIdxToDataIdx(k);
        // The stored value is the list index, not the slot number; -1 marks an empty slot for
        // updateFuwenIsEquip and onclickForFuWen.
        slot->setUIIntData(index);
        const HeroCard* hero = player->get_cardData(heroId);
        if (!hero) return;
        if (index == -1) {
            cells->clearItemContainer(slot);
            continue;
        }
        const msg::iteminfo& rune = player->get_prop(hero->info.fuwen(index).thisid());
        const Table_item* row =
            Table_Manager::sharedDirector()->getTable_item(static_cast<int>(rune.dwbaseid()));
        cells->fillItemContainer(slot, nullptr, row, IMG_SIZE_SMALL);
    }
}

void HeroComponent::updateFuwenRedPoint() {
    if (!layout_) return;
    for (int k = 0; k < kRuneSlots; ++k)
        setChildShown(slotOf(layout_->getMc_fuwenbar(), "mc_fuwen", k), "mc_redpoint_equip", false);
}

// Gives each slot the state that onclickForFuWen acts on. Worn runes are counted over the whole
// bag, whichever hero wears them, so the free count is the same for all slots.
void HeroComponent::updateFuwenIsEquip() {
    if (!layout_) return;
    MainCharacter* player = MainCharacter::getInstance();
    uint32_t worn = 0;
    for (const auto& [id, prop] : player->prop_bag()) {
        if (prop.itemInfo && prop.itemInfo->type == kRuneType && prop.info.heroid() != 0) ++worn;
    }
    const uint32_t all = player->get_fuwen_num();
    // The numbers are unsigned, so the comparison keeps a worn count above the total from wrapping
    // round: 10 and 7 leave 3, 2 and 3 leave 0.
    const uint32_t free = all > worn ? all - worn : 0;
    const bool hero = selectedHero() != 0;
    const uint32_t level = playerLevel();
    for (int k = 0; k < kRuneSlots; ++k) {
        nak2000::NAK_UIContainer* slot = slotOf(layout_->getMc_fuwenbar(), "mc_fuwen", k);
        if (!slot) continue;
        // This state covers no hero, a level below the gate and also a filled slot, so a touch has
        // to look at the rune index before the state.
        uint32_t state = kRuneUnavailable;
        if (hero && slot->getUIIntData() == -1 &&
            level >= static_cast<uint32_t>(kRuneUnlockLevels[k]))
            state = free >= 1 ? kRuneFreeToPut : kRuneNoneFree;
        setChildShown(slot, "mc_equipable", state == kRuneFreeToPut);
        slot->setUIUInt32Data(state);
    }
}

// Decides in a fixed order: the level gate, then a filled slot, then an empty one.
void HeroComponent::onclickForFuWen(nak2000::NAK_UISprite* widget) {
    const uint64_t hero = selectedHero();
    if (hero == 0 || !widget) return;
    const std::string& name = widget->getUIName();
    // The last character of the name is the slot, so "mc_fuwen2" gives 2. The name must not be
    // empty, which dispatchSlotsAndEntries ensures by passing only nine-character names.
    const int slot = name.back() - '0';
    if (slot < 0 || slot >= kRuneSlots) return;
    if (playerLevel() < static_cast<uint32_t>(kRuneUnlockLevels[slot])) {
        ScrollMessageManager::sharedDirector()->showReminder(kRuneGateReminders[slot]);
        return;
    }
    // The rune screen receives the hero and the index in its rune list, whereas the choice screen
    // below receives only the slot number.
    if (widget->getUIIntData() != -1) {
        auto* block = new UIComponentPara;
        block->setUInt64Param(hero);
        block->setIntParam(widget->getUIIntData());
        UIManager::sharedDirector()->show(kRuneScreen, kSlotScreenZOrder, block, false);
    } else if (widget->getUIUInt32Data() != kRuneUnavailable) {
        // Opens for an empty slot even when no rune is free, since only kRuneUnavailable is turned
        // away.
        auto* block = new UIComponentPara;
        block->setIntParam(slot);
        UIManager::sharedDirector()->show(kRuneChoiceScreen, kSlotScreenZOrder, block, false);
    } else {
        // The level was checked afresh above but the state dates from the last refresh, so this
        // can be reached when the player has gained the level in between.
        ScrollMessageManager::sharedDirector()->showReminder(kRuneSlotClosedReminder);
    }
}

// --- the touches of the lower half and the growth entries ---

bool HeroComponent::dispatchSlotsAndEntries(const std::string& name,
                                            nak2000::NAK_UISprite* widget) {
    // Matches the text anywhere in the name, while the rune test below wants exactly nine
    // characters, which keeps "mc_fuwenbar" out.
    if (name.find("mc_wepon") != std::string::npos) {
        touchEquipSlot(widget);
    } else if (name.size() == 9 && name.compare(0, 8, "mc_fuwen") == 0) {
        onclickForFuWen(widget);
    } else if (name == "btn_fuwen") {
        // A refused switch still reports the touch as handled, and the mode stays as it was.
        if (!ConditionManager::isCanUseGoldWeapon(true)) return true;
        // Set before setFuWenState, which reads it. The switch only changes what is visible; the
        // slots keep their contents from the last refresh.
        runeMode_ = true;
        setFuWenState();
    } else if (name == "btn_equip") {
        runeMode_ = false;
        setFuWenState();
    } else {
        return dispatchEntry(name);
    }
    return true;
}
