/*
 * Runs the hero chooser in two modes: picking the battle line-up, where several heroes toggle on
 * and off, and picking the single hero to upgrade. Showing the screen seeds the selection, a
 * refresh builds the card list from it, and the delayed refresh then loads the visible table, so
 * these must run in that order. Taps change the selection and the marks but not the list, so rows
 * keep their places until the next refresh. Confirming hands the selection to the player's line-up
 * or to the upgrade screen.
 */
#include "screens/hero/heroselectcomponent.h"

#include <algorithm>
#include <string>

#include "app/bgmmanager.h"
#include "config/tablerows.h"
#include "layouts/UI_select.h"
#include "manager/cards/cardorder.h"
#include "manager/cards/propertymanager.h"
#include "manager/features/guidemanager.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "screens/common/screenhelpers.h"
#include "screens/hero/herocomponent.h"
#include "screens/hero/selectcell.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr uint32_t kHeroKind = 1;
// The refresh kinds of a cell: 0 everything, kFillMark the selection mark only, above it the
// visibility only.
constexpr int kFillMark = 1;

// Reminders of the chooser.
constexpr int kCounterText = 451;
constexpr int kUpgradable = 452;
constexpr int kLockedUpgrade = 64;
constexpr int kLastChosen = 65;
constexpr int kSameHero = 66;
constexpr int kLocked = 67;
constexpr int kLineUpFull = 68;

const engine::Color3B kGreen(0, 255, 0);

const Table_heroInfo* rowOf(const HeroCard* card) {
    return card ? card->heroInfo : nullptr;
}

}  // namespace

HeroSelectComponent::~HeroSelectComponent() {
    UI_select::disposeUIAssets();
}

void HeroSelectComponent::initUI() {
    layout_ = UI_select::create();
    if (!layout_) return;
    // The higher order keeps both buttons above siblings left at 0.
    if (layout_->getButton_cancel()) layout_->getButton_cancel()->setZOrder(1);
    if (layout_->getButton_ok()) layout_->getButton_ok()->setZOrder(1);
    table_ = createGridTable(layout_->getMc_touch());
    addChild(layout_);
}

// The table stays hidden until onDelayUpdate has loaded the new list, so rows of the last showing
// are not seen. Without a block the mode is left as it was, which after a cancel is 0.
void HeroSelectComponent::onShow() {
    if (table_) table_->setVisible(false);
    selection_.clear();
    uint64_t shown = 0;
    if (const UIComponentPara* block = getComponentParam()) {
        mode_ = block->getIntParam();
        shown = block->getUInt64Param();
    }
    if (mode_ == kModeLineUp) {
        // Empty places in the line-up hold id 0 and are left out, so the size of selection_ is the
        // number of heroes actually placed.
        for (uint64_t id : MainCharacter::getInstance()->battlecards())
            if (id != 0) selection_.push_back(id);
    } else if (mode_ == kModeUpgrade) {
        selection_.push_back(shown);
    }
}

// cards_ is a snapshot taken against the present selection, and fillSlot reads rows from it, so it
// has to be rebuilt before the table is reloaded.
void HeroSelectComponent::update() {
    cards_ = getCardDataList();
    updateSelectHeroCardNumUI(static_cast<unsigned int>(selection_.size()), getMaxSelectNum());
}

void HeroSelectComponent::onDelayUpdate() {
    if (!table_) return;
    table_->setVisible(true);
    table_->reloadData();
}

unsigned int HeroSelectComponent::getMaxSelectNum() const {
    if (mode_ == kModeLineUp) {
        const int allowed =
            propertymanager::getInstance()->getBattleNum(MainCharacter::getInstance()->getlevel());
        // The test comes before the cast because a negative number would turn into a huge unsigned
        // limit. A limit of 0 makes addSelectHeroID refuse new heroes.
        return allowed > 0 ? static_cast<unsigned int>(allowed) : 0;
    }
    return mode_ == kModeUpgrade ? 1 : 0;
}

// Both ends of the range are locked, and a null record counts as not locked.
bool HeroSelectComponent::heroCardIsLocked(const msg::heroinfo* card) {
    return card && card->dwbaseid() >= kFirstLocked && card->dwbaseid() <= kLastLocked;
}

bool HeroSelectComponent::isSelected(uint64_t id) const {
    return std::find(selection_.begin(), selection_.end(), id) != selection_.end();
}

// Two cards clash when they have the same base id, or different base ids whose rows share a union
// id. A card that is itself in the selection also matches, so addSelectHeroID deals with chosen
// cards before asking.
bool HeroSelectComponent::isSameSelectCard(uint64_t id) const {
    MainCharacter* player = MainCharacter::getInstance();
    propertymanager* heroes = propertymanager::getInstance();
    const uint32_t base = player->get_card(id).dwbaseid();
    const Table_heroInfo* row = heroes->getbase(base);
    for (uint64_t chosen : selection_) {
        const uint32_t chosenBase = player->get_card(chosen).dwbaseid();
        // Base id 0 stands for a missing record, and two missing records must not count as the
        // same hero.
        if (base != 0 && base == chosenBase) return true;
        const Table_heroInfo* chosenRow = heroes->getbase(chosenBase);
        if (row && chosenRow && row->unionId == chosenRow->unionId) return true;
    }
    return false;
}

// Despite its name this also removes: in line-up mode a tap on a chosen hero takes it out. Ids
// that are 0 or have no card are ignored without a reminder.
void HeroSelectComponent::addSelectHeroID(uint64_t id) {
    MainCharacter* player = MainCharacter::getInstance();
    const HeroCard* card = id == 0 ? nullptr : player->get_cardData(id);
    if (!card) return;
    if (mode_ == kModeUpgrade) {
        if (heroCardIsLocked(&card->info)) {
            toast(kLockedUpgrade);
            return;
        }
        // The new hero replaces the old one, so the selection stays at one entry, and tapping the
        // chosen hero again leaves it chosen.
        selection_.assign(1, id);
        return;
    }
    const auto chosen = std::find(selection_.begin(), selection_.end(), id);
    if (chosen != selection_.end()) {
        // Removal needs at least two chosen heroes, which keeps the line-up from becoming empty by
        // taps.
        if (selection_.size() >= 2)
            selection_.erase(chosen);
        else
            toast(kLastChosen);
        return;
    }
    // The first matching refusal wins: with a limit of 5 and 5 chosen, a duplicate hero gets the
    // full line-up reminder, not the one for the same hero.
    if (selection_.size() >= getMaxSelectNum()) {
        toast(kLineUpFull);
    } else if (isSameSelectCard(id)) {
        toast(kSameHero);
    } else if (heroCardIsLocked(&card->info)) {
        toast(kLocked);
    } else {
        selection_.push_back(id);
        BGMManager::getInstance()->playGoToBattleEffect(static_cast<int>(card->info.dwbaseid()));
    }
}

CardView HeroSelectComponent::viewOf(uint64_t id) const {
    CardView view;
    view.thisid = id;
    view.kind = kHeroKind;
    // The view holds a pointer to the card, not a copy, so the list is to be rebuilt by update
    // when the player's cards change.
    view.card = MainCharacter::getInstance()->get_cardData(id);
    // The upgrade check runs in upgrade mode alone; updateSelectCell turns the flag into the
    // status text.
    view.flag = mode_ == kModeUpgrade && HeroComponent::canUpgradeHero(id);
    return view;
}

std::vector<CardView> HeroSelectComponent::getCardDataList() const {
    MainCharacter* player = MainCharacter::getInstance();
    ArmyManager* guild = ArmyManager::getInstance();
    std::vector<CardView> list;
    for (const auto& [id, card] : player->bagcards()) {
        // Selected heroes are skipped here because they are put at the front below; listing them
        // here as well would show them twice.
        if (!card.heroInfo || isSelected(id) || guild->isInAvailableFightList(id)) continue;
        list.push_back(viewOf(id));
    }
    if (mode_ == kModeUpgrade)
        std::sort(list.begin(), list.end(), cmp_card_upquality_desc);
    else if (mode_ == kModeLineUp)
        std::sort(list.begin(), list.end(), cmp_card_desc);
    // Done after the sort so that chosen heroes stay on top whatever their rank. Each goes in at
    // the very front, which reverses their order: a selection of A, B gives B, A and then the
    // sorted rest. Ids without a card are dropped.
    for (uint64_t id : selection_) {
        if (id == 0 || !player->get_cardData(id)) continue;
        list.insert(list.begin(), viewOf(id));
    }
    return list;
}

void HeroSelectComponent::updateSelectHeroCardNumUI(unsigned int count, unsigned int max) {
    nak2000::NAK_Label* counter = layout_ ? layout_->getMc_infobar() : nullptr;
    if (!counter) return;
    // A max of 0 means that the limit is looked up here. Three chosen of five gives the reminder
    // text followed by "3/5".
    if (max == 0) max = getMaxSelectNum();
    counter->setString(
        ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kCounterText) +
        std::to_string(count) + "/" + std::to_string(max));
}

engine::Node* HeroSelectComponent::createSlot() {
    return SelectCell::create();
}

// index must lie within cards_, as it is used without a bounds check; row and mode are passed on
// unchanged.
void HeroSelectComponent::fillSlot(engine::Node* slot, size_t index, unsigned int row, int mode) {
    updateSelectCell(dynamic_cast<SelectCell*>(slot), &cards_[index], row, mode);
}

void HeroSelectComponent::updateSelectCell(SelectCell* cell, const CardView* view, unsigned int row,
                                           int mode) {
    if (!cell) return;
    const auto* card = view ? static_cast<const HeroCard*>(view->card) : nullptr;
    // A slot without a card or table row is hidden, which also clears away whatever a reused cell
    // showed before.
    if (!card || !rowOf(card)) {
        cell->setVisible(false);
        return;
    }
    cell->setVisible(true);
    if (mode > kFillMark) return;
    cell->showSelected(isSelected(view->thisid));
    if (mode == kFillMark) return;
    // The status is emptied first because it is set below only for upgradable heroes, and a reused
    // cell would otherwise keep the text of another hero.
    cell->showStatus("", kGreen);
    cell->showLocked(heroCardIsLocked(&card->info));
    cell->setUIName(SelectCell::rowName(row));
    // The touch handler reads this id back to know which hero was tapped.
    cell->setUIUInt64Data(view->thisid);
    UIDataManager::getInstance()->fillHeroContainer(cell->getHero_info_0(), card, rowOf(card),
                                                    IMG_SIZE_MIDDLE, true);
    if (view->flag)
        cell->showStatus(
            ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kUpgradable), kGreen);
}

void HeroSelectComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                                engine::Event*) {
    // Records the start of the touch, against which isTap later tells a tap from a scroll.
    drag_.touchBegan(table_);
}

void HeroSelectComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                              engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "button_ok") {
        onTouchBtnOkDownAction();
    } else if (name == "button_cancel") {
        onTouchBtnCloseDownAction();
    } else if (name == "hero_info_0" && table_ && drag_.isTap(table_)) {
        // The touched widget is the hero picture inside the cell, so the cell that carries the id
        // has to be found from it.
        SelectCell* cell = SelectCell::ofTouched(widget);
        if (!cell) return;
        GuideManager::getInstance()->triggerSelectUISelectAdd(0);
        const uint64_t id = cell->getUIUInt64Data();
        addSelectHeroID(id);
        // In upgrade mode the choice moves from one cell to another, so the marks of both must
        // change and the cells are refreshed for the mark alone. In line-up mode a tap affects
        // just its own hero. Asking isSelected again shows the true state even when the tap was
        // refused.
        if (mode_ == kModeUpgrade)
            updateAllTableViewCell(table_, kFillMark);
        else
            cell->showSelected(isSelected(id));
        updateSelectHeroCardNumUI(static_cast<unsigned int>(selection_.size()), getMaxSelectNum());
    }
}

void HeroSelectComponent::onTouchBtnOkDownAction() {
    if (mode_ == kModeLineUp)
        submitHeroSelect();
    else if (mode_ == kModeUpgrade)
        submitHeroUpgradeQuality();
}

// The ids go over in selection order: the heroes already in the line-up first, newly tapped ones
// after them. The screen is not closed here.
void HeroSelectComponent::submitHeroSelect() {
    MainCharacter::getInstance()->change_battlemembers(selection_);
}

void HeroSelectComponent::submitHeroUpgradeQuality() {
    if (selection_.empty()) return;
    UIManager* screens = UIManager::sharedDirector();
    screens->hide(kScreenName);
    auto* block = new UIComponentPara;
    // Upgrade mode keeps a single entry, so the front one is the choice. It is read after the
    // hide, which leaves selection_ alone until the next onShow.
    block->setUInt64Param(selection_.front());
    screens->show("ui_upgrade", 0, block, true);
}

// Cancelling returns to the screen that belongs to the mode, with no block, so the selection is
// not passed on.
void HeroSelectComponent::onTouchBtnCloseDownAction() {
    UIManager* screens = UIManager::sharedDirector();
    screens->hide(kScreenName);
    if (mode_ == kModeLineUp)
        screens->show("ui_hero", 0, nullptr, true);
    else if (mode_ == kModeUpgrade)
        screens->show("ui_upgrade", 0, nullptr, true);
    // Reset last, since the branches above still need the mode.
    mode_ = 0;
}
