/*
 * Shows the player's heroes, equipment and props as a grid with a detail panel, one tab at a time.
 * getBagInfoList turns the current tab's cards into records, rebuildList indexes them by card id,
 * and the cells, the panel and the option handlers work from those records. A tab change runs
 * update, which rebuilds the records, repairs the selection, then reloads the table and the panel,
 * in that order. Choosing a card redraws the cells without a rebuild. The option button opens a
 * screen for a hero or a piece of equipment and runs use_item for a prop.
 */
#include "screens/items/bagcomponent.h"

#include <algorithm>
#include <string>

#include "config/celltext.h"
#include "config/table_manager.h"
#include "config/tablerows.h"
#include "engine/base/log.h"
#include "layouts/UI_bag.h"
#include "layouts/UI_fuwenselect_cell.h"
#include "manager/cards/cardorder.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "screens/rewards/superstonecomponentparam.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// The hero and equipment values equal the literals 1 and 3 that getBagInfoList writes into its
// sort views.
constexpr int kHeroKind = 1;
constexpr int kEquipmentKind = 3;
constexpr int kPropKind = 4;

// Item types and use kinds that drive the prop rules.
constexpr int kStrengthPotion = 11;
constexpr int kEnergyPotion = 12;
constexpr int kStoneChest = 21;
constexpr int kRenameCard = 30;
constexpr int kHeroPieces = 100;
constexpr int kEquipmentPieces = 101;
constexpr int kRuneType = 110;
// This value and the next are compared with a row's useKind, while the item types above are
// compared with its type.
constexpr int kNotUsableHere = 2;
constexpr int kUsedInBatch = 3;
// Item base ids with a rule of their own: the summon ticket opens the summon, the other is
// never used from the bag.
constexpr uint32_t kSummonTicket = 852;
constexpr uint32_t kNeverUsed = 444;
// A fragment's red point shows above this player level.
constexpr uint32_t kRedPointAboveLevel = 6;

// The option button's int data: what the option does, by tab.
constexpr int kOptionUse = 1;
constexpr int kOptionBlocked = 2;
constexpr int kOptionOpen = 3;

// Reminders.
constexpr int kStrengthFull = 17;
constexpr int kEnergyFull = 18;
constexpr int kOpenCaption = 251;
constexpr int kUseCaption = 252;
constexpr int kBatchCaption = 634;

// The screens the bag opens and their z-orders.
constexpr int kHeroDetailZ = 10;
constexpr int kComposeZ = 299;
constexpr int kBatchZ = 300;

// Without a table row the record still carries its ids, count and level; name, description, icon
// and quality keep their defaults.
BagDisplayInfo heroRecord(const HeroCard& card) {
    BagDisplayInfo record;
    record.kind = kHeroKind;
    record.cardId = card.info.qwthisid();
    record.baseId = card.info.dwbaseid();
    record.count = 1;
    record.level = static_cast<int>(card.info.level());
    record.heroRow =
        Table_Manager::getInstance()->getTable_heroInfo(static_cast<int>(record.baseId));
    if (const Table_heroInfo* row = record.heroRow) {
        record.name = row->name;
        record.description = row->tips;
        record.extraValue = row->midIconId;
        record.quality = row->quality;
    }
    return record;
}

BagDisplayInfo itemRecord(const ItemBase& card, int kind) {
    BagDisplayInfo record;
    record.kind = kind;
    record.cardId = card.info.qwthisid();
    record.baseId = card.info.dwbaseid();
    record.count = static_cast<int>(card.info.num());
    // A prop's level is its stack size: a stack of 25 gives count 25 and level 25. Equipment keeps
    // its own level.
    record.level = static_cast<int>(kind == kPropKind ? card.info.num() : card.info.level());
    record.itemRow = Table_Manager::getInstance()->getTable_item(static_cast<int>(record.baseId));
    if (const Table_item* row = record.itemRow) {
        record.name = row->name;
        record.description = row->tips;
        record.extraValue = row->midIconId;
        record.quality = row->quality;
    }
    return record;
}

// A null row counts as no fragment, so the result of a table lookup can be passed in unchecked.
bool isFragment(const Table_item* row) {
    return row && (row->type == kHeroPieces || row->type == kEquipmentPieces);
}

}  // namespace

bool BagComponent::canCompound() {
    Table_Manager* tables = Table_Manager::getInstance();
    for (const auto& [id, prop] : MainCharacter::getInstance()->prop_bag()) {
        const Table_item* row = tables->getTable_item(static_cast<int>(prop.info.dwbaseid()));
        if (!isFragment(row)) continue;
        // useValue is signed, so it is raised to at least 0 before the cast; -1 cast directly
        // would become 4294967295, a count no stack could be expected to reach.
        if (prop.info.num() >= static_cast<uint32_t>(std::max(row->useValue, 0))) return true;
    }
    return false;
}

// Heroes and equipment are sorted through light views first and turned into records afterwards, so
// the sort moves small views and not whole records. An unknown tab gives an empty list.
std::vector<BagDisplayInfo> BagComponent::getBagInfoList(int tab) {
    std::vector<BagDisplayInfo> list;
    MainCharacter* player = MainCharacter::getInstance();
    if (tab == kHeroTab || tab == kEquipmentTab) {
        std::vector<CardView> views;
        if (tab == kHeroTab) {
            for (auto& [id, card] : player->bagcards()) views.push_back({id, 1, &card});
        } else {
            // A piece whose heroid is not 0 belongs to a hero and is left out of the list.
            for (auto& [id, card] : player->item_bag())
                if (card.info.heroid() == 0) views.push_back({id, 3, &card});
        }
        // The stable sort leaves cards that compare equal in the bag's own order, so they do not
        // swap places from one refresh to the next.
        std::stable_sort(views.begin(), views.end(), cmp_card_desc);
        list.reserve(views.size());
        for (const CardView& view : views) {
            if (!view.card) continue;
            // A view holds just a base pointer; the cast is right because the same tab value chose
            // the bag that filled the views.
            if (tab == kHeroTab)
                list.push_back(heroRecord(*static_cast<const HeroCard*>(view.card)));
            else
                list.push_back(
                    itemRecord(*static_cast<const ItemCard*>(view.card), kEquipmentKind));
        }
    } else if (tab == kPropTab) {
        list.reserve(player->prop_bag_size());
        // Props are not sorted and appear in the order in which the bag yields them.
        for (const auto& [id, card] : player->prop_bag())
            list.push_back(itemRecord(card, kPropKind));
    }
    return list;
}

BagComponent::~BagComponent() {
    UI_bag::disposeUIAssets();
}

void BagComponent::onCreationComplete() {
    // The list is built by the refresh that follows every showing; the table starts empty.
    tab_ = kPropTab;
    layout_ = UI_bag::create();
    if (!layout_) return;
    addChild(layout_);
    if (!tableView_) tableView_ = createGridTable(layout_->getMc_touch());
    if (tableView_) tableView_->reloadData();
}

void BagComponent::onShow() {
    tab_ = kPropTab;
    // With no card selected, the next update falls back to the first prop in the list.
    selectedCardId_ = 0;
}

void BagComponent::rebuildList() {
    displayList_ = getBagInfoList(tab_);
    displayByCard_.clear();
    displayByCard_.reserve(displayList_.size());
    // The map stores positions in displayList_, so the two must be rebuilt together; a position
    // from an older list would lead to another card.
    for (size_t i = 0; i < displayList_.size(); ++i) displayByCard_[displayList_[i].cardId] = i;
}

// The pointer leads into displayList_ and is good only until the next rebuildList. Code that may
// cause a refresh while it holds the record has to copy it first.
const BagDisplayInfo* BagComponent::recordOf(uint64_t cardId) const {
    auto it = displayByCard_.find(cardId);
    return it == displayByCard_.end() ? nullptr : &displayList_[it->second];
}

void BagComponent::update() {
    // Hidden up front because updateItemDetailInfo can switch this button on but does not switch
    // it off.
    showBatchButton(false);
    rebuildList();
    // The selection stays on a card still listed; otherwise the first card is selected, and
    // with nothing listed there is no selection (a used-up card is never kept selected).
    if (!recordOf(selectedCardId_))
        selectedCardId_ = displayList_.empty() ? 0 : displayList_.front().cardId;
    if (tableView_) tableView_->reloadData();
    updateItemDetailInfo();
    updateItemTypeSelectState();
}

engine::Node* BagComponent::createSlot() {
    return UI_fuwenselect_cell::create();
}

// The index refers to the current displayList_, so the table has to be reloaded after each
// rebuild.
void BagComponent::fillSlot(engine::Node* slot, size_t index, unsigned int, int) {
    if (auto* cell = dynamic_cast<UI_fuwenselect_cell*>(slot))
        updateSelectCell(cell, displayList_[index]);
}

void BagComponent::updateSelectCell(UI_fuwenselect_cell* cell, const BagDisplayInfo& record) {
    cell->setVisible(true);
    UI_fuwenselect_cell_hero_info_0* face = cell->getHero_info_0();
    if (!face) return;
    // The cell may have shown another card before, so its marks are cleared before the new card
    // sets its own.
    setShown(face->getMc_redpoint(), false);
    setShown(face->getMc_equipstate(), false);
    setShown(face->getMc_select(), false);
    setShown(face->getMc_lock(), false);
    setShown(face->getMc_starbar(), false);
    if (face->getLoader_piece()) face->getLoader_piece()->unLoad();
    UI_fuwenselect_cell_mc_starbar2* stars = face->getMc_starbar2();
    // Zero stars hide the bar and leave its text alone.
    auto showStars = [stars](uint32_t star) {
        if (!stars) return;
        stars->setVisible(star != 0);
        if (star != 0 && stars->getTxt_star())
            stars->getTxt_star()->setString(std::to_string(star));
    };

    MainCharacter* player = MainCharacter::getInstance();
    UIDataManager* icons = UIDataManager::getInstance();
    if (record.kind == kHeroKind) {
        // The card is fetched again by id, not kept in the record; if the player no longer has it,
        // the star count falls back to 0.
        const HeroCard* hero = player->get_cardData(record.cardId);
        icons->fillHeroContainer(face, hero, record.heroRow, IMG_SIZE_MIDDLE, true);
        showStars(hero ? hero->info.star() : 0);
    } else if (record.kind == kEquipmentKind) {
        icons->fillItemContainer(face, player->get_itemData(record.cardId), record.itemRow,
                                 IMG_SIZE_MIDDLE);
        showStars(0);
    } else if (record.kind == kPropKind) {
        // A prop without its row keeps its cleared marks and nothing more.
        if (!record.itemRow) return;
        const PropCard* prop = player->get_propData(record.cardId);
        icons->fillItemContainer(face, prop, record.itemRow, IMG_SIZE_MIDDLE);
        showStars(0);
        // Among props, runes alone show stars; for the others the bar stays hidden by the call
        // above.
        if (record.itemRow->type == kRuneType && prop) showStars(prop->info.star());
        // Both conditions must hold: with a useValue of 30, a stack of 30 shows the point at
        // player level 7 but not at level 6.
        if (isFragment(record.itemRow))
            setShown(face->getMc_redpoint(), record.count >= record.itemRow->useValue &&
                                                 player->getlevel() > kRedPointAboveLevel);
    }
    // This label carries the count and not the level, so a hero shows 1. It is written after the
    // container is filled, so the count is what remains.
    if (face->getTxt_level()) face->getTxt_level()->setString(std::to_string(record.count));
    // The touch handler reads the card id back from here when the cell is tapped.
    cell->setUIUInt64Data(record.cardId);
    setShown(face->getMc_select(), record.cardId == selectedCardId_);
}

void BagComponent::updateItemDetailInfo() {
    if (!layout_) return;
    nak2000::NAK_Label* detail = layout_->getTxt_detail();
    UI_bag_mc_option* option = layout_->getMc_option();
    // A selected id that is no longer listed is treated like no selection: the text is emptied and
    // the option button goes away.
    const BagDisplayInfo* record = recordOf(selectedCardId_);
    if (selectedCardId_ == 0 || !record) {
        if (detail) detail->setString("");
        setShown(detail, false);
        setShown(option, false);
        return;
    }
    setShown(detail, true);
    // Shown again before the kind is looked at, because a previous prop may have hidden it.
    setShown(option, true);
    if (detail) detail->setString(record->description);
    if (!option) return;
    nak2000::NAK_ImageLabel* caption = option->getTxt_option();
    if (record->kind == kPropKind) {
        if (caption) caption->setString(reminder(kUseCaption));
        // touchOption reads this number back on the prop tab before it uses the item.
        option->setUIIntData(kOptionUse);
        if (const Table_item* row = record->itemRow) {
            if (row->useKind == kUsedInBatch) showBatchButton(true);
            // Hides the option button alone; a prop with the batch use kind keeps its batch
            // button, even when it is a rune.
            if (row->useKind == kNotUsableHere || row->type == kRuneType) option->setVisible(false);
        }
    } else {
        if (caption) caption->setString(reminder(kOpenCaption));
        option->setUIIntData(kOptionOpen);
    }
}

void BagComponent::showBatchButton(bool shown) {
    UI_bag_mc_whole* whole = layout_ ? layout_->getMc_whole() : nullptr;
    if (!whole) return;
    whole->setVisible(shown);
    if (shown && whole->getTxt_button()) whole->getTxt_button()->setString(reminder(kBatchCaption));
}

void BagComponent::updateItemTypeSelectState() {
    if (!layout_) return;
    nak2000::NAK_Button* hero =
        layout_->getMc_hero() ? layout_->getMc_hero()->getBtn_hero() : nullptr;
    nak2000::NAK_Button* equipment =
        layout_->getMc_equip() ? layout_->getMc_equip()->getBtn_equip() : nullptr;
    nak2000::NAK_Button* props =
        layout_->getMc_item() ? layout_->getMc_item()->getBtn_item() : nullptr;
    // The three buttons are cleared first, so at most one ends up selected. A tab value outside
    // the three leaves them all clear.
    for (nak2000::NAK_Button* button : {hero, equipment, props})
        if (button) button->setSelected(false);
    nak2000::NAK_Button* current = tab_ == kHeroTab        ? hero
                                   : tab_ == kEquipmentTab ? equipment
                                   : tab_ == kPropTab      ? props
                                                           : nullptr;
    if (current) current->setSelected(true);
}

void BagComponent::selectTab(int tab) {
    // Touching the tab that is already open changes nothing, so the selected card stays selected.
    if (tab == tab_) return;
    tab_ = tab;
    // The old id belongs to the other tab's list; clearing it lets update choose the first card of
    // the new one.
    selectedCardId_ = 0;
    update();
}

void BagComponent::selectCard(uint64_t cardId) {
    selectedCardId_ = cardId;
    // The records are unchanged, so refilling the cells is enough to move the selection mark.
    if (tableView_) updateAllTableViewCell(tableView_, 0);
    updateItemDetailInfo();
    // The button may still be showing for the card chosen before, so it is hidden here and brought
    // back only if the new card's row asks for batch use. Heroes have no item row and leave it
    // hidden.
    showBatchButton(false);
    const BagDisplayInfo* record = recordOf(cardId);
    if (record && record->itemRow && record->itemRow->useKind == kUsedInBatch)
        showBatchButton(true);
}

// The batch screen receives the item's base id and its stack size, not the card id.
void BagComponent::openBatch() {
    const BagDisplayInfo* record = recordOf(selectedCardId_);
    if (!record) return;
    auto* block = new UIComponentPara;
    block->setIntParam(static_cast<int>(record->baseId));
    block->setUInt32Param(static_cast<uint32_t>(record->count));
    UIManager::sharedDirector()->show("ui_batch_getting", kBatchZ, block, true);
}

// The open tab decides what the button does. A hero is passed on by card id, a piece of equipment
// by its base id, and a prop goes to use_item.
void BagComponent::touchOption() {
    const BagDisplayInfo* record = recordOf(selectedCardId_);
    if (selectedCardId_ == 0 || !record) return;
    UIManager* screens = UIManager::sharedDirector();
    if (tab_ == kHeroTab) {
        auto* block = new UIComponentPara;
        block->setIntParam(1);
        block->setUInt64Param(record->cardId);
        screens->show("ui_hero_detail", kHeroDetailZ, block, false);
    } else if (tab_ == kEquipmentTab) {
        auto* block = new UIComponentPara;
        block->setBoolParam(true);
        block->setIntParam(static_cast<int>(record->baseId));
        screens->show("ui_equip_new", kComposeZ, block, true);
    } else if (tab_ == kPropTab) {
        UI_bag_mc_option* option = layout_ ? layout_->getMc_option() : nullptr;
        if (option && option->getUIIntData() == kOptionBlocked) return;
        use_item();
    }
}

// Sorts out the props that have a rule of their own and asks the player object to use the rest.
// The checks run from top to bottom and each one that applies returns, so a prop that reaches the
// last line matched none of them.
void BagComponent::use_item() {
    const BagDisplayInfo* found = recordOf(selectedCardId_);
    if (!found || !found->itemRow) return;
    // A copy: the screens shown below may refresh the bag and rebuild its list.
    const BagDisplayInfo record = *found;
    // The row comes from the table manager and not from displayList_, so a rebuild of the list
    // does not affect this reference.
    const Table_item& row = *record.itemRow;
    MainCharacter* player = MainCharacter::getInstance();
    UIManager* screens = UIManager::sharedDirector();
    // Checked before the use request, so a potion is not spent while strength is already full; the
    // energy check below does the same.
    if (row.type == kStrengthPotion && player->checkStrFull()) {
        ScrollMessageManager::sharedDirector()->showReminder(kStrengthFull);
        return;
    }
    if (row.type == kEnergyPotion && player->checkEnergyFull()) {
        ScrollMessageManager::sharedDirector()->showReminder(kEnergyFull);
        return;
    }
    if (record.baseId == kSummonTicket) {
        // The bag is hidden before the summon opens, and the ticket is not used here. The rename
        // card below follows the same order.
        screens->hide(kScreenName);
        auto* block = new UIComponentPara;
        block->setIntParam(0);
        screens->show("ui_summon", 0, block, true);
        return;
    }
    if (row.type == kRenameCard) {
        screens->hide(kScreenName);
        auto* block = new UIComponentPara;
        // Passes on the card id, since the card is not used here.
        block->setUInt64Param(record.cardId);
        screens->show("ui_change_name", 0, block, true);
        return;
    }
    if (record.baseId == kNeverUsed) return;
    if (row.type == kStoneChest) {
        showSuperStone(record);
        return;
    }
    // Uses one unit of the stack; larger amounts go through openBatch.
    player->use_prop(record.cardId, 1);
}

// The record must have an item row, which use_item has checked before it calls this.
void BagComponent::showSuperStone(const BagDisplayInfo& record) {
    auto* block = new SuperStoneComponentParam;
    block->setIntParam(static_cast<int>(record.baseId));
    // The prop bag is keyed by card id, which the stone's use request needs.
    block->setUInt64Param(record.cardId);
    for (const std::vector<std::string>& entry :
         tablecell::CellText::splitEntries(record.itemRow->sources, ":", "_")) {
        // An entry must have exactly two parts: "4" and "501" become an offer of type 4 and id 501
        // with count 1, while an entry of one or three parts is skipped.
        if (entry.size() != 2) continue;
        BattleDropItem offer;
        offer.type = static_cast<uint32_t>(tablecell::CellText::toInt(entry[0]));
        offer.id = static_cast<uint32_t>(tablecell::CellText::toInt(entry[1]));
        offer.count = 1;
        block->addItem(offer);
    }
    UIManager::sharedDirector()->show("ui_superstone", 0, block, true);
}

void BagComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) {
    // Notes the table's state at the start of the touch, so that its end can tell a scroll from a
    // tap.
    drag_.touchBegan(tableView_);
}

void BagComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                       engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "hero_info_0") {
        // A touch that scrolled the grid must not select the card it happens to end on. The
        // buttons outside the grid need no such test.
        if (drag_.isDrag(tableView_)) return;
        // The touch lands on the card face, but the card id is stored on the cell that holds it.
        auto* cell = dynamic_cast<nak2000::NAK_UISprite*>(rowkey::rowOf(widget));
        if (cell) selectCard(cell->getUIUInt64Data());
    } else if (name == "mc_hero") {
        selectTab(kHeroTab);
    } else if (name == "mc_equip") {
        selectTab(kEquipmentTab);
    } else if (name == "mc_item") {
        selectTab(kPropTab);
    } else if (name == "mc_return") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "mc_option") {
        touchOption();
    } else if (name == "mc_whole") {
        openBatch();
    }
}
