/*
 * Runs a card-picking screen in which optionMode_ decides which bag cards are listed, how they are
 * sorted, what the title and preview say and which request OK sends. onShow takes the mode, item
 * type and target from its block, update builds cardViews_ and the tips, and onDelayUpdate loads
 * the table from that list. Touches on cells, the choose button and the confirm notice change
 * selectedIds_, which the previews and the submit methods then read. Cards are looked up again by
 * id when they are drawn or summed, because the bag can change while the screen is open.
 */
#include "screens/items/equipoptioncomponent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/table_manager.h"
#include "config/tablerows.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/scene/notificationcenter.h"
#include "layouts/UI_equip_option.h"
#include "manager/cards/cardorder.h"
#include "manager/cards/heromanager.h"
#include "manager/cards/itemmanager.h"
#include "manager/cards/propertymanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/features/guidemanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "net/layouts.h"
#include "screens/common/cardselectcomponentpara.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "screens/dialogs/selectnotifydata.h"
#include "screens/hero/selectcell.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// These two values fill CardView::kind and tell currentCard which bag to search: bagcards for
// heroes, item_bag for items.
constexpr uint32_t kHeroKind = 1;
constexpr uint32_t kItemKind = 3;
// The refresh kinds of a cell: everything, the selection mark only.
constexpr int kFillAll = 0;
// Enough when a touch changes one pick. After a re-sort the cells stand for other cards, so
// kFillAll is needed there.
constexpr int kFillMark = 1;

// The confirm box's modes: a valuable card, a hero or an equipment level-up past the
// player's level.
constexpr int kAskValuableCard = 4;
constexpr int kAskHeroLevelUp = 6;
constexpr int kAskEquipLevelUp = 7;
// From this quality on, a touch in the two level-up modes asks first instead of picking. The pick
// then arrives through onComfirmSelectCard.
constexpr int kValuableQuality = 4;
// Mode 4's automatic pick takes heroes below this quality; mode 5 lists heroes from it on.
constexpr int kAutoPickQualityLimit = 3;
constexpr int kResolveMinQuality = 3;
// The item types of the equipment slots.
constexpr int kWeaponType = 1;
// The shop bar: the experience hero it offers, from which player level, the shop's screen.
constexpr uint32_t kShopHero = 9998;
// The comparison is strict: at level 13 the bar stays away, at level 14 it can appear.
constexpr uint32_t kShopBarAboveLevel = 13;
constexpr size_t kShopBarBelowCards = 9;
constexpr int kShopOfferSize = 2;
constexpr int kLackOfMoney = 2;

// Reminders.
constexpr int kEquipAtTop = 39;
constexpr int kNothingPicked = 40;
constexpr int kHeroAtTop = 41;
constexpr int kChangeTitleWeapon = 411;
constexpr int kChangeTitleArmour = 412;
constexpr int kLevelTitleWeapon = 413;
constexpr int kLevelTitleArmour = 414;
constexpr int kHeroLevelTitle = 415;
constexpr int kResolveTitle = 416;
constexpr int kChangeName = 417;
constexpr int kAttack = 418;
constexpr int kDefence = 419;
constexpr int kEquipExp = 420;
constexpr int kEquipLevel = 421;
constexpr int kHeroExp = 422;
constexpr int kHeroLevel = 423;
constexpr int kHeroCost = 424;
constexpr int kResolveFirst = 425;
constexpr int kResolveSecond = 426;
constexpr int kResolveThird = 427;
constexpr int kResolveNothing = 619;
// What the formatted previews keep, never half a character.
constexpr size_t kEquipExpCut = 199;
constexpr size_t kResolveSecondCut = 99;

const engine::Color3B kWhite(255, 255, 255);

ScrollMessageManager* messages() {
    return ScrollMessageManager::sharedDirector();
}

// A null card or one without its table row counts as quality 0, so it falls below every quality
// limit used here.
int heroQuality(const HeroCard* card) {
    return card && card->heroInfo ? card->heroInfo->quality : 0;
}

int itemQuality(const ItemCard* card) {
    return card && card->itemInfo ? card->itemInfo->quality : 0;
}

// The arrow after a total that the change raises or lowers.
std::string arrow(int64_t now, int64_t after) {
    if (after < now) return " ⬇";
    if (after > now) return " ⬆";
    return "";
}

// The whole part of a resolve term, within the range of the totals.
int64_t wholePart(double value) {
    // 9.0e18 lies just below the int64_t maximum of about 9.22e18, so the casts stay defined. The
    // comparisons are written negated so that a NaN, for which any comparison is false, takes the
    // first return instead of reaching the last cast.
    constexpr double kTop = 9.0e18;
    if (!(value < kTop)) return static_cast<int64_t>(kTop);
    if (!(value > -kTop)) return -static_cast<int64_t>(kTop);
    return static_cast<int64_t>(value);
}

}  // namespace

EquipOptionComponent::~EquipOptionComponent() {
    // Every observer of this screen goes with it, so no later post reaches a freed screen.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    UI_equip_option::disposeUIAssets();
}

// The buttons and the tips get z order 1 so that they are drawn above siblings of order 0. If the
// layout can't be created, the method stops before the table exists, which is why the other
// methods test layout_ and tableView_ before use.
void EquipOptionComponent::initUI() {
    layout_ = UI_equip_option::create();
    if (!layout_) return;
    if (layout_->getMc_cancle()) layout_->getMc_cancle()->setZOrder(1);
    if (layout_->getMc_ok()) layout_->getMc_ok()->setZOrder(1);
    if (layout_->getMc_tips()) layout_->getMc_tips()->setZOrder(1);
    tableView_ = createGridTable(layout_->getMc_touch());
    addChild(layout_);
}

// The notice carries the id of a card the player has confirmed. The observer is registered with a
// raw pointer to this screen, so it has to be matched by the removal in the destructor.
void EquipOptionComponent::onCreationComplete() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, static_cast<engine::SelCallFuncO>(&EquipOptionComponent::onComfirmSelectCard),
        kConfirmNotice);
}

// Without a block of the expected type, the mode, item type and target of the showing before stay
// in force, but the picks are dropped in either case. The shop bar is hidden here because only the
// hero level-up tips manage it, and another mode would otherwise inherit it.
void EquipOptionComponent::onShow() {
    if (auto* block = dynamic_cast<CardSelectComponentPara*>(getComponentParam())) {
        optionMode_ = block->optionMode;
        itemType_ = block->itemType;
        // What the id means depends on the mode: a hero for changing equipment and for hero
        // level-up, an item for equipment level-up.
        targetCardId_ = block->targetCardId;
    }
    selectedIds_.clear();
    if (layout_ && layout_->getMc_shopbar()) layout_->getMc_shopbar()->setVisible(false);
    UI_equip_option_button_choose* choose = layout_ ? layout_->getButton_choose() : nullptr;
    if (optionMode_ == kModeHeroLevelUp) {
        // The choose button exists for this mode alone, so its toggle state and label are reset
        // together here.
        autoSelected_ = false;
        if (choose) choose->setVisible(true);
        showChooseLabel(false);
    } else if (choose) {
        choose->setVisible(false);
    }
}

void EquipOptionComponent::onHide() {
    MainCharacter::getInstance()->equipScreenValue = 0;
}

// The table is hidden until onDelayUpdate reloads it, so cells of the old list don't show against
// the new one. cardViews_ must be rebuilt before the tips, since heroLevelUpTips reads its size
// and first card to decide on the shop bar.
void EquipOptionComponent::update() {
    if (tableView_) tableView_->setVisible(false);
    cardViews_ = getCardViewList();
    updateTipsCantainer();
    updateTitle();
}

void EquipOptionComponent::onDelayUpdate() {
    if (!tableView_) return;
    tableView_->setVisible(true);
    tableView_->reloadData();
}

// --- the list ---

bool EquipOptionComponent::isEligible(uint64_t id, const HeroCard& card) const {
    MainCharacter* player = MainCharacter::getInstance();
    // Applies to both hero lists: a card for which is_battlecard holds is offered neither as
    // level-up material nor for resolving.
    if (player->is_battlecard(id)) return false;
    // The hero being levelled up can't be its own material, and heroes out in a discovery are left
    // out as well.
    if (optionMode_ == kModeHeroLevelUp)
        return id != targetCardId_ && !FubenManager::getInstance()->isHeroInDiscovery(id);
    // A card without a table row has quality 0 here and is therefore not listed. The limit of 3
    // matches getResolveTotals, whose lowest rewarded quality is 3.
    return heroQuality(&card) >= kResolveMinQuality;
}

// An item without a table row is dropped, as its type can't be compared. When changing equipment,
// items worn by other heroes stay in the list and show their wearer's name; for a level-up, worn
// items are excluded.
bool EquipOptionComponent::isEligible(const ItemCard& card) const {
    if (!card.itemInfo || card.itemInfo->type != itemType_) return false;
    if (optionMode_ != kModeEquipLevelUp) return true;
    // The equipment levelled up is no material of its own level-up.
    return card.info.heroid() == 0 && card.info.qwthisid() != targetCardId_;
}

// The views point straight at the cards in the player's bags and don't own them. A pointer may
// outlive its card once a reply changes the bag, so later readers go back to the id through
// currentCard.
std::vector<CardView> EquipOptionComponent::getCardViewList() const {
    MainCharacter* player = MainCharacter::getInstance();
    std::vector<CardView> views;
    if (optionMode_ == kModeHeroLevelUp || optionMode_ == kModeResolve) {
        for (auto& [id, card] : player->bagcards())
            if (isEligible(id, card)) views.push_back({id, kHeroKind, &card, false, 0});
    } else {
        for (auto& [id, card] : player->item_bag())
            if (isEligible(card)) views.push_back({id, kItemKind, &card, false, 0});
    }
    // Modes other than these four are left in bag order.
    bool (*order)(const CardView&, const CardView&) = nullptr;
    switch (optionMode_) {
        case kModeChangeEquip:
            order = cmp_card_desc;
            break;
        case kModeEquipLevelUp:
            order = cmp_card_asc_item_upgrade;
            break;
        case kModeHeroLevelUp:
            order = cmp_card_asc_hero_upgrade;
            break;
        case kModeResolve:
            order = cmp_card_asc;
            break;
        default:
            break;
    }
    // The stable sort leaves cards that the order treats as equal in bag order, so rebuilding the
    // list from an unchanged bag gives the same sequence.
    if (order) std::stable_sort(views.begin(), views.end(), order);
    return views;
}

// --- the cells ---

engine::Node* EquipOptionComponent::createSlot() {
    return SelectCell::create();
}

void EquipOptionComponent::fillSlot(engine::Node* slot, size_t index, unsigned int row, int mode) {
    auto* cell = dynamic_cast<SelectCell*>(slot);
    if (!cell) return;
    // The card as the bag holds it now: a reply may have removed it since the list was made.
    CardView view = cardViews_[index];
    view.card = currentCard(view);
    if (view.kind == kHeroKind)
        updateHeroSelectCell(cell, view, row, mode);
    else
        updateItemSelectCell(cell, view, row, mode);
}

// Returns true only when the caller has to fill the rest of the cell, that is for a card still in
// the bag with mode kFillAll. With kFillMark it updates the selection mark and returns false, so
// the costlier container fill is skipped.
bool EquipOptionComponent::fillMarks(SelectCell* cell, const CardView& view, unsigned int row,
                                     int mode) {
    if (!view.card) {
        cell->setVisible(false);
        return false;
    }
    // A cell hidden earlier for a missing card has to be shown again when it is filled for another
    // one.
    cell->setVisible(true);
    if (mode == kFillAll || mode == kFillMark) cell->showSelected(isSelected(view.thisid));
    if (mode != kFillAll) return false;
    // No card is locked here.
    cell->showLocked(false);
    cell->setUIName(SelectCell::rowName(row));
    // onTouchEndCompoment reads this id back from the touched cell, so it has to be set whenever
    // the cell changes to another card.
    cell->setUIUInt64Data(view.thisid);
    return true;
}

void EquipOptionComponent::updateHeroSelectCell(SelectCell* cell, const CardView& view,
                                                unsigned int row, int mode) {
    if (!fillMarks(cell, view, row, mode)) return;
    const auto* card = static_cast<const HeroCard*>(view.card);
    cell->showStatus("", kWhite);
    UIDataManager::getInstance()->fillHeroContainer(cell->getHero_info_0(), card, card->heroInfo,
                                                    IMG_SIZE_MIDDLE, true);
}

void EquipOptionComponent::updateItemSelectCell(SelectCell* cell, const CardView& view,
                                                unsigned int row, int mode) {
    if (!fillMarks(cell, view, row, mode)) return;
    const auto* card = static_cast<const ItemCard*>(view.card);
    // The status names the hero who wears the item.
    std::string wearer;
    // A heroid of 0 means nobody wears the item. The name stays empty too when the wearer's table
    // row isn't found.
    if (card->info.heroid() != 0) {
        const msg::heroinfo& hero = MainCharacter::getInstance()->get_card(card->info.heroid());
        if (const Table_heroInfo* info = propertymanager::getInstance()->getbase(hero.dwbaseid()))
            wearer = info->name;
    }
    // Set even when empty, so that a cell filled again loses the name of the wearer it showed
    // before.
    cell->showStatus(wearer, kWhite);
    UIDataManager::getInstance()->fillItemContainer(cell->getHero_info_0(), card, card->itemInfo,
                                                    IMG_SIZE_MIDDLE);
}

// Call it after selectedIds_ has changed: both the marks and the preview text are worked out from
// the picks as they are now.
void EquipOptionComponent::refreshPicks(int kind) {
    if (tableView_) updateAllTableViewCell(tableView_, kind);
    updateTipsCantainer();
}

// The first text shows while the next touch on the button would pick cards, the second while it
// would clear them, so it has to follow autoSelected_.
void EquipOptionComponent::showChooseLabel(bool autoPicked) {
    UI_equip_option_button_choose* choose = layout_ ? layout_->getButton_choose() : nullptr;
    if (!choose) return;
    if (choose->getTxt_button1()) choose->getTxt_button1()->setVisible(!autoPicked);
    if (choose->getTxt_button2()) choose->getTxt_button2()->setVisible(autoPicked);
}

// --- the picks ---

bool EquipOptionComponent::isSelected(uint64_t id) const {
    return std::find(selectedIds_.begin(), selectedIds_.end(), id) != selectedIds_.end();
}

// An id already picked is ignored, which keeps a card from being counted twice in the sums or sent
// twice. Changing equipment allows one pick, so the new one replaces the old: touching A and then
// B leaves just B.
void EquipOptionComponent::addSelectCardID(uint64_t id) {
    if (isSelected(id)) return;
    if (optionMode_ == kModeChangeEquip) selectedIds_.clear();
    if (optionMode_ == kModeResolve && selectedIds_.size() >= kMaxResolvePicks) {
        engine::log(
            "[EquipOptionComponent::addSelectCardID]card %llu not picked: one resolve "
            "takes at most %zu cards",
            static_cast<unsigned long long>(id), kMaxResolvePicks);
        return;
    }
    selectedIds_.push_back(id);
}

// A second touch on a picked card takes it out again, with no question asked. autoSelected_ isn't
// changed here, so after an automatic pick the choose button still clears the list even if single
// cards were touched in between.
void EquipOptionComponent::touchCard(uint64_t id) {
    if (id == 0) return;
    if (isSelected(id)) {
        selectedIds_.erase(std::find(selectedIds_.begin(), selectedIds_.end(), id));
        refreshPicks(kFillMark);
        return;
    }
    MainCharacter* player = MainCharacter::getInstance();
    if (optionMode_ == kModeHeroLevelUp) {
        const Table_heroInfo* row = propertymanager::getInstance()->getWarriorTableInfo(id);
        // A valuable hero leaves before the level check below. Its experience is weighed with all
        // other picks when OK is pressed, in submitHeroLevelUp.
        if (row && row->quality >= kValuableQuality) {
            ConfirmAsk(kAskValuableCard).uint64Value(id).show();
            return;
        }
        // Tests the picks with this card added. With the player at level 30, a card that would
        // bring the target to 31 is refused, while one that brings it to exactly 30 is accepted.
        if (isExpExceedMasterLevel(id)) {
            toast(kHeroAtTop);
            return;
        }
    } else if (optionMode_ == kModeEquipLevelUp) {
        // Equipment has no level check at the touch; submitEquipUpdate compares the reached level
        // when OK is pressed.
        if (itemQuality(player->get_itemData(id)) >= kValuableQuality) {
            ConfirmAsk(kAskValuableCard).uint64Value(id).show();
            return;
        }
    }
    GuideManager::getInstance()->triggerOptionUISelectAdd(0);
    addSelectCardID(id);
    refreshPicks(kFillMark);
}

// Data of another class or with id 0 is ignored. The pick goes through addSelectCardID, so the
// rules on duplicates and on the number of picks hold here as well.
void EquipOptionComponent::onComfirmSelectCard(engine::Ref* data) {
    auto* notice = dynamic_cast<SelectNotifyData*>(data);
    if (!notice || notice->getId() == 0) return;
    addSelectCardID(notice->getId());
    refreshPicks(kFillAll);
}

// Looks the card up by id in the bag its kind belongs to. Callers treat a null result as a card
// that has left the bag: fillMarks hides the cell, the automatic pick passes over it.
CardBase* EquipOptionComponent::currentCard(const CardView& view) {
    MainCharacter* player = MainCharacter::getInstance();
    if (view.kind == kHeroKind) return player->get_cardData(view.thisid);
    return player->get_itemData(view.thisid);
}

void EquipOptionComponent::onTouchBtnChoose() {
    // The orders read the cards: the ones the bag holds now (none for a card gone since).
    for (CardView& view : cardViews_) view.card = currentCard(view);
    // The button is a toggle: the first touch replaces any picks by an automatic choice, the next
    // one clears them and restores the usual order.
    if (!autoSelected_) {
        selectedIds_.clear();
        std::stable_sort(cardViews_.begin(), cardViews_.end(), cmp_card_auto_hero_upgrade);
        for (const CardView& view : cardViews_) {
            const auto* card = static_cast<const HeroCard*>(view.card);
            // A card a reply has removed since the list was made is passed over.
            if (!card) continue;
            if (card->heroInfo && card->heroInfo->quality >= kAutoPickQualityLimit) continue;
            // The loop ends at the first card that would lift the target past the player's level,
            // without trying later ones. With the player at 20 and cards that would bring the
            // target to 19, 20 and 21 in turn, the first two are picked. Each card must be added
            // before the next test, because the test sums selectedIds_.
            if (isExpExceedMasterLevel(view.thisid)) break;
            addSelectCardID(view.thisid);
        }
        // With nothing picked, autoSelected_ stays false, so the next touch tries again instead of
        // clearing.
        if (selectedIds_.empty()) return;
        autoSelected_ = true;
        GuideManager::getInstance()->triggerOptionUISelectAdd(0);
        // The sort has moved cards to other indexes, so whole cells have to be refilled and not
        // just their marks.
        refreshPicks(kFillAll);
        showChooseLabel(true);
        return;
    }
    autoSelected_ = false;
    selectedIds_.clear();
    // The same order that getCardViewList uses for this mode.
    std::stable_sort(cardViews_.begin(), cardViews_.end(), cmp_card_asc_hero_upgrade);
    refreshPicks(kFillAll);
    showChooseLabel(false);
}

// --- the previews ---

uint64_t EquipOptionComponent::getHeroLevelupExp(uint64_t extraCardId) const {
    // Adds up what the picks are worth as material, plus one card not picked yet; 0 stands for no
    // extra card. The extra id must not be among the picks already, or it would count twice. A
    // card with base 100, 20 per level and level 5 gives 100 + 5 * 20 = 200.
    MainCharacter* player = MainCharacter::getInstance();
    std::vector<uint64_t> ids = selectedIds_;
    if (extraCardId != 0) ids.push_back(extraCardId);
    int64_t total = 0;
    for (uint64_t id : ids) {
        const HeroCard* card = player->get_cardData(id);
        if (!card || !card->heroInfo) continue;
        // The casts come before the multiplication, so the product is worked out in 64 bits.
        total += int64_t(card->heroInfo->feedExpBase) +
                 int64_t(card->info.level()) * card->heroInfo->feedExpPerLevel;
    }
    // A negative sum would turn into a huge number in the unsigned result, so it is returned as 0.
    return total > 0 ? static_cast<uint64_t>(total) : 0;
}

// The levelupMoney columns serve as experience here: the result goes to getLevelUpNum as the
// experience gained. Picks no longer in the bag or without a table row are passed over.
uint64_t EquipOptionComponent::getItemLevelupExp() const {
    MainCharacter* player = MainCharacter::getInstance();
    int64_t total = 0;
    for (uint64_t id : selectedIds_) {
        const ItemCard* card = player->get_itemData(id);
        if (!card || !card->itemInfo) continue;
        total += int64_t(card->itemInfo->levelupMoneyBase) +
                 int64_t(card->info.level()) * card->itemInfo->levelupMoneyPerLevel;
    }
    return total > 0 ? static_cast<uint64_t>(total) : 0;
}

// Reaching exactly the player's level doesn't count as exceeding it. With 0 as the argument, the
// picks alone are tested.
bool EquipOptionComponent::isExpExceedMasterLevel(uint64_t extraCardId) const {
    MainCharacter* player = MainCharacter::getInstance();
    return player->getHeroLevelupNum(targetCardId_, getHeroLevelupExp(extraCardId)) >
           player->getlevel();
}

// The material values of the picks, looked up by quality, are summed first and then multiplied
// once by the factor of the target's quality. Two picks worth 100 and 200 with a factor of 3 cost
// (100 + 200) * 3 = 900. If the target's quality has no row, the plain sum is returned.
uint64_t EquipOptionComponent::getHeroLevelupCost() const {
    MainCharacter* player = MainCharacter::getInstance();
    const HeroCard* target = player->get_cardData(targetCardId_);
    if (!target) return 0;
    const Table_Manager* tables = Table_Manager::getInstance();
    int64_t sum = 0;
    for (uint64_t id : selectedIds_) {
        const HeroCard* card = player->get_cardData(id);
        if (!card || !card->heroInfo) continue;
        if (const Table_qualityInfo* quality =
                tables->getTable_qualityInfo(card->heroInfo->quality))
            sum += quality->materialValue;
    }
    const Table_qualityInfo* own =
        target->heroInfo ? tables->getTable_qualityInfo(target->heroInfo->quality) : nullptr;
    if (own) sum *= own->levelupCostFactor;
    return sum > 0 ? static_cast<uint64_t>(sum) : 0;
}

EquipOptionComponent::ResolveTotals EquipOptionComponent::getResolveTotals() const {
    MainCharacter* player = MainCharacter::getInstance();
    ResolveTotals totals;
    for (uint64_t id : selectedIds_) {
        const HeroCard* card = player->get_cardData(id);
        if (!card || !card->heroInfo) continue;
        // n comes from the hero's name and s from the card itself. For n = 1 and s = 2, quality 3
        // adds 300, 3 and 3 to first, second and third; quality 4 adds 3500, 5 and 6; quality 5
        // adds 7000, 13 and 12.
        const int64_t n = heromanager::getHeroQualityLevel(card->heroInfo->name);
        const int64_t s = card->info.soullevel();
        const double power = static_cast<double>(s);
        switch (card->heroInfo->quality) {
            case 3:
                totals.first += 50 * s + 50 * n + 150;
                totals.third += n + s;
                // The running total is part of the rounding, so fractions are cut after each card
                // and never add up. Two cards with n = 1 and s = 0 give 1.5, kept as 1, and then
                // 2.5, kept as 2.
                totals.second = wholePart(double(totals.second + n) + std::exp2(power - 1));
                break;
            case 4: {
                totals.first += 750 * s + 500 * n + 1500;
                totals.third += 2 * (n + s);
                const int64_t add = wholePart(double(2 * n - 1) + std::exp2(power));
                if (add >= 0) totals.second += add;
                break;
            }
            case 5: {
                totals.first += 1500 * s + 1000 * n + 3000;
                totals.third += 4 * (n + s);
                const int64_t add = wholePart(double(9 * n - 4) + std::exp2(power + 1));
                // With n = 0 and s = 0 the term is -4 + 2 = -2. Such a negative term is left out,
                // so a card can't lower the total.
                if (add >= 0) totals.second += add;
                break;
            }
            // Heroes of other qualities add nothing to any of the totals.
            default:
                break;
        }
    }
    return totals;
}

std::string EquipOptionComponent::equipChangeTips() const {
    if (selectedIds_.size() != 1) return "";
    const ItemCard* card = MainCharacter::getInstance()->get_itemData(selectedIds_.front());
    if (!card || !card->itemInfo) return "";
    ItemManager* items = ItemManager::getInstance();
    const int64_t attack = items->getAttByThisid(card->info.qwthisid());
    const int64_t defence = items->getDefByThisid(card->info.qwthisid());
    std::string text = card->itemInfo->name + reminder(kChangeName);
    if (attack != 0) text += std::to_string(attack) + reminder(kAttack);
    if (defence != 0) text += std::to_string(defence) + reminder(kDefence);
    int64_t attackNow = 0;
    int64_t defenceNow = 0;
    // Without a target hero there is nothing to take off, so both values stay 0 and the item
    // counts in full.
    if (targetCardId_ != 0) {
        const msg::iteminfo worn = itemType_ == kWeaponType ? items->getHeroWeapon(targetCardId_)
                                                            : items->getHeroArmor(targetCardId_);
        attackNow = items->getAttByThisid(worn.qwthisid());
        defenceNow = items->getDefByThisid(worn.qwthisid());
    }
    propertymanager* heroes = propertymanager::getInstance();
    const int64_t totalAttack = heroes->getTotalAtt();
    const int64_t totalDefence = heroes->getTotalDef();
    // The total after the change is the present one plus the new item less the worn one. With a
    // total attack of 500, a new item of 80 and a worn one of 60, it shows 520 with the upward
    // arrow. The arrow compares the two items, not the totals.
    text += "\n" + reminder(kAttack) + std::to_string(totalAttack + attack - attackNow) +
            arrow(attackNow, attack) + "    " + reminder(kDefence) +
            std::to_string(totalDefence + defence - defenceNow) + arrow(defenceNow, defence);
    return text;
}

// Besides building the text, it stores the level before and after in the members, so these follow
// the picks each time the tips are refreshed.
std::string EquipOptionComponent::equipLevelUpTips() {
    const uint64_t exp = getItemLevelupExp();
    const msg::iteminfo& item = MainCharacter::getInstance()->get_item(targetCardId_);
    const uint32_t reached = ItemManager::getInstance()->getLevelUpNum(item, exp);
    levelBefore_ = static_cast<int>(item.level());
    levelAfter_ = static_cast<int>(reached);
    const auto shown = static_cast<unsigned long long>(exp);
    return engine::utf8Prefix(messages()->getReminderStringByIndex(kEquipExp, {shown, shown}),
                              kEquipExpCut) +
           "\n" + reminder(kEquipLevel) + " Lv" + std::to_string(item.level()) + " -> Lv" +
           std::to_string(reached);
}

std::string EquipOptionComponent::heroLevelUpTips() {
    MainCharacter* player = MainCharacter::getInstance();
    // The bar is offered for an empty list, or for up to 8 cards when the first isn't the shop's
    // hero. The empty test has to come first, because front() on an empty vector is undefined.
    if (cardViews_.empty() ||
        (cardViews_.size() < kShopBarBelowCards &&
         player->get_card(cardViews_.front().thisid).dwbaseid() != kShopHero)) {
        showShopBar();
    } else if (layout_ && layout_->getMc_shopbar()) {
        layout_->getMc_shopbar()->setVisible(false);
    }
    const msg::heroinfo& hero = player->get_card(targetCardId_);
    const uint64_t exp = getHeroLevelupExp(0);
    const uint32_t reached = player->getHeroLevelupNum(targetCardId_, exp);
    levelBefore_ = static_cast<int>(hero.level());
    levelAfter_ = static_cast<int>(reached);
    const Table_heroInfo* row = propertymanager::getInstance()->getbase(hero.dwbaseid());
    return (row ? row->name : std::string()) + reminder(kHeroExp) + std::to_string(exp) +
           reminder(kHeroLevel) + std::to_string(reached) + reminder(kHeroCost) +
           std::to_string(getHeroLevelupCost());
}

std::string EquipOptionComponent::resolveTips() const {
    if (selectedIds_.empty()) return reminder(kResolveNothing);
    const ResolveTotals totals = getResolveTotals();
    std::string text = reminder(kResolveFirst) + std::to_string(totals.first);
    // The first total is always written, while the second and third are left out when they are 0.
    if (totals.second != 0)
        text += ", " + engine::utf8Prefix(messages()->getReminderStringByIndex(
                                              kResolveSecond, {(long long)totals.second}),
                                          kResolveSecondCut);
    if (totals.third != 0)
        text +=
            ", " + messages()->getReminderStringByIndex(kResolveThird, {(long long)totals.third});
    return text;
}

void EquipOptionComponent::updateTipsCantainer() {
    nak2000::NAK_Label* label =
        layout_ && layout_->getMc_tips() ? layout_->getMc_tips()->getTxt_detail_0() : nullptr;
    if (!label) return;
    // Cleared first, so a mode without a case below shows no text left over from another mode.
    label->setString("");
    switch (optionMode_) {
        case kModeChangeEquip:
            label->setString(equipChangeTips());
            break;
        case kModeEquipLevelUp:
            label->setString(equipLevelUpTips());
            break;
        case kModeHeroLevelUp:
            label->setString(heroLevelUpTips());
            break;
        case kModeResolve:
            label->setString(resolveTips());
            break;
        default:
            break;
    }
}

void EquipOptionComponent::updateTitle() {
    nak2000::NAK_Label* title = layout_ ? layout_->getTxt_title() : nullptr;
    if (!title) return;
    const bool weapon = itemType_ == kWeaponType;
    switch (optionMode_) {
        case kModeChangeEquip:
            title->setString(reminder(weapon ? kChangeTitleWeapon : kChangeTitleArmour));
            break;
        case kModeEquipLevelUp:
            title->setString(reminder(weapon ? kLevelTitleWeapon : kLevelTitleArmour));
            break;
        case kModeHeroLevelUp:
            title->setString(reminder(kHeroLevelTitle));
            break;
        case kModeResolve:
            title->setString(reminder(kResolveTitle));
            break;
        default:
            break;
    }
}

void EquipOptionComponent::showShopBar() {
    if (MainCharacter::getInstance()->getlevel() <= kShopBarAboveLevel) return;
    UI_equip_option_mc_shopbar* bar = layout_ ? layout_->getMc_shopbar() : nullptr;
    if (!bar) return;
    bar->setVisible(true);
    UIDataManager::getInstance()->fillLoadContainer(bar->getMc_eathero_0(), kHeroKind, kShopHero, 1,
                                                    kShopOfferSize);
}

// --- the touches ---

void EquipOptionComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                                 engine::Event*) {
    // Remembers the start of the touch for the isDrag test in onTouchEndCompoment.
    drag_.touchBegan(tableView_);
}

void EquipOptionComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                               engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_cancle") {
        onTouchBtnEscDownAction();
    } else if (name == "mc_ok") {
        onTouchBtnOkDownAction();
    } else if (name == "button_choose") {
        onTouchBtnChoose();
    } else if (name == "hero_info_0") {
        // A touch that scrolled the table must not pick the card it ends on.
        if (drag_.isDrag(tableView_)) return;
        if (SelectCell* cell = SelectCell::ofTouched(widget)) touchCard(cell->getUIUInt64Data());
    } else if (name == "btn_shop") {
        UIManager* screens = UIManager::sharedDirector();
        auto* block = new UIComponentPara;
        block->setIntParam(1);
        screens->show("ui_shopbuy", 0, block, true);
        screens->hide(kScreenName);
    }
}

void EquipOptionComponent::onTouchBtnEscDownAction() {
    UIManager* screens = UIManager::sharedDirector();
    screens->hide(kScreenName);
    // Cancelling a resolve just closes this screen; the other modes go back to the hero screen.
    if (optionMode_ != kModeResolve) screens->show("ui_hero", 0, nullptr, true);
}

// Goes to the hero screen whatever the mode, unlike cancelling, which leaves it out for a resolve.
void EquipOptionComponent::onSubmitAction() {
    UIManager* screens = UIManager::sharedDirector();
    screens->show("ui_hero", 0, nullptr, true);
    screens->hide(kScreenName);
}

// --- the submits ---

void EquipOptionComponent::onTouchBtnOkDownAction() {
    // The submit methods rely on this test: those for level-ups and resolving don't check for an
    // empty list themselves.
    if (selectedIds_.empty()) {
        toast(kNothingPicked);
        return;
    }
    switch (optionMode_) {
        case kModeChangeEquip:
            submitEquipChange();
            break;
        case kModeEquipLevelUp:
            submitEquipUpdate();
            break;
        case kModeHeroLevelUp:
            submitHeroLevelUp();
            break;
        case kModeResolve:
            submitHeroResolve();
            break;
        default:
            break;
    }
}

void EquipOptionComponent::submitEquipChange() {
    // The request takes a single item for the hero in targetCardId_, so front() is read only when
    // there is exactly one pick.
    if (selectedIds_.size() != 1) return;
    MainCharacter::getInstance()->send_change_item(targetCardId_, selectedIds_.front());
}

namespace {

// The confirm box's question on a level-up past the player's level, with the picks.
void askLevelUp(int mode, uint64_t target, const std::vector<uint64_t>& picks) {
    auto* block = new CardSelectComponentPara;
    block->setIntParam(mode);
    block->optionMode = mode;
    block->targetCardId = target;
    // The picks and the target go along in the block, as this screen sends no request itself when
    // the question is asked.
    block->cardIds = picks;
    ConfirmAsk::showBlock(block);
}

}  // namespace

void EquipOptionComponent::submitEquipUpdate() {
    MainCharacter* player = MainCharacter::getInstance();
    const ItemCard* item = player->get_itemData(targetCardId_);
    if (!item) return;
    const Table_equipment_upgrateExp* row =
        Table_Manager::getInstance()->getTable_equipment_upgrateExp(int(item->info.level()));
    if (!row) {
        engine::log("[EquipOptionComponent::submitEquipUpdate]no experience row for level %u",
                    item->info.level());
        return;
    }
    // At the player's level the item can still fill up its experience bar. With both at level 30
    // and a row of 1000, an item with 999 goes on and one with 1000 is refused.
    if (item->info.level() == player->getlevel() && int64_t(item->info.exp()) >= row->exp) {
        toast(kEquipAtTop);
        return;
    }
    const msg::iteminfo copy = item->info;
    // Only a reached level above the player's leads to the question; an equal one is sent at once.
    if (ItemManager::getInstance()->getLevelUpNum(copy, getItemLevelupExp()) > player->getlevel())
        askLevelUp(kAskEquipLevelUp, targetCardId_, selectedIds_);
    else
        player->send_item_levelup(targetCardId_, selectedIds_);
}

void EquipOptionComponent::submitHeroLevelUp() {
    MainCharacter* player = MainCharacter::getInstance();
    const uint64_t cost = getHeroLevelupCost();
    if (player->getBaseInfo().getMoney() < cost) {
        // The cost is a 64-bit number but is passed on as 32 bits. It is capped at 4294967295,
        // since a plain cast would wrap a larger cost round to a small one.
        UIDataManager::getInstance()->showNeedAlter(
            kLackOfMoney,
            static_cast<uint32_t>(std::min<uint64_t>(cost, std::numeric_limits<uint32_t>::max())));
        return;
    }
    const msg::heroinfo& hero = player->get_card(targetCardId_);
    const Table_upgrateExp* row =
        Table_Manager::getInstance()->getTable_upgrateExp(int(hero.level()));
    if (!row) {
        engine::log("[EquipOptionComponent::submitHeroLevelUp]no experience row for level %u",
                    hero.level());
        return;
    }
    // Refuses a hero that is at or above the player's level with its experience bar already full,
    // since more material could not raise it within that limit.
    if (hero.level() >= player->getlevel() && int64_t(hero.exp()) >= row->exp) {
        toast(kHeroAtTop);
        return;
    }
    // Checked again although touchCard tests single cards, because heroes confirmed as valuable
    // are added without that test.
    if (isExpExceedMasterLevel(0))
        askLevelUp(kAskHeroLevelUp, targetCardId_, selectedIds_);
    else
        player->levelup_card(targetCardId_, selectedIds_);
}

void EquipOptionComponent::submitHeroResolve() {
    // addSelectCardID never takes more than the count byte holds; refuse rather than cut.
    if (selectedIds_.size() > kMaxResolvePicks) {
        engine::log("[EquipOptionComponent::submitHeroResolve]%zu cards: not sent",
                    selectedIds_.size());
        return;
    }
    GatewaySender::send(Req::stBatchSellHeroCardCmd().set_cards(selectedIds_));
}
