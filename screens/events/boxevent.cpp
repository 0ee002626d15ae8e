/*
 * Provides what two prize-roll events share: helpers that fill cells and build texts, and the base
 * screen that runs the roll. A cell carries its prize's kind and row key as UI data, written by
 * setItemUIdata and read back by showTips. startRoll needs `target_` set beforehand; the timer
 * then calls doRolling, which moves the highlight and calls claim on the final step. While a roll
 * runs, isIdle holds back closing and tab changes, so the box cannot change through a tab before
 * its prize is claimed.
 */
#include "screens/events/boxevent.h"

#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/gametime.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace boxevent {

namespace {

constexpr int kHeroKind = 1;
constexpr int kItemKind = 2;

std::string dateOf(uint64_t seconds) {
    stGameDateTime date;
    timeGetTimeData(date, seconds);
    // The month counts from 0 here, so January's 0 is passed on as 1.
    return engine::utf8Prefix(
        ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
            kDateReminder, {int(date.month + 1), int(date.day), int(date.hour), int(date.minute)}),
        kDateBuffer - 1);
}

}  // namespace

void setItemUIdata(nak2000::NAK_UIContainer* cell, int type, int id) {
    if (!cell) return;
    const Table_Manager* tables = Table_Manager::getInstance();
    const bool hero = type == 1;
    const bool found =
        hero ? tables->getTable_heroInfo(id) != nullptr : tables->getTable_item(id) != nullptr;
    // Leaving before anything is written means that only a key found in its table gets into a
    // cell.
    if (!found) return;
    cell->setUIIntData(hero ? kHeroKind : kItemKind);
    cell->setUIUInt32Data(uint32_t(id));
}

void fillPrizes(const Cells& cells, const prizeroll::Prizes& prizes) {
    for (size_t n = 0; n < cells.size(); ++n) {
        const prizeroll::Prize& prize = prizes[n];
        if (!cells[n]) continue;
        // Type 0 or id 0 marks an empty prize, for which no icon is loaded.
        if (prize.type != 0 && prize.id != 0)
            UIDataManager::getInstance()->fillLoadContainer(
                cells[n], prize.type, uint32_t(prize.id), prize.count, kIconSize);
        setItemUIdata(cells[n], prize.type, prize.id);
    }
}

bool showTips(nak2000::NAK_UISprite* cell) {
    if (!cell) return false;
    const int kind = cell->getUIIntData();
    // Both parts are needed: a kind of 1 or 2 and a key other than 0.
    if ((kind != kHeroKind && kind != kItemKind) || cell->getUIUInt32Data() == 0) return false;
    UIDataManager::getInstance()->showIconTips(kind, static_cast<int>(cell->getUIUInt32Data()));
    return true;
}

std::string dateRange(uint32_t start, uint32_t duration) {
    // Widened to 64 bits before adding: 4294967000 + 1000 would wrap to 704 in 32 bits.
    return dateOf(start) + "~" + dateOf(uint64_t(start) + duration);
}

std::string priceText(int reminder, uint32_t amount) {
    return ScrollMessageManager::sharedDirector()->getReminderStringByIndex(reminder) +
           std::to_string(amount);
}

void selectTab(const std::array<nak2000::NAK_Button*, kBoxes>& buttons, int box) {
    // Clearing all buttons first leaves one selected at most; a box outside 0 to 2 leaves none.
    for (nak2000::NAK_Button* button : buttons)
        if (button) button->setSelected(false);
    if (box >= 0 && box < kBoxes && buttons[size_t(box)]) buttons[size_t(box)]->setSelected(true);
}

int boxOfTab(const std::string& name) {
    if (name == "mc_bronze") return 0;
    if (name == "mc_silver") return 1;
    if (name == "mc_gold") return 2;
    return -1;
}

int cellOfName(const std::string& name) {
    static const std::string prefix = "mc_item_";
    // Exactly one character may follow the prefix, so "mc_item_12" is refused and back() below has
    // a character to read.
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
    const char digit = name.back();
    // "mc_item_7" gives 7, while "mc_item_8" is past the eight cells and gives −1.
    return digit >= '0' && digit < '0' + prizeroll::kCells ? digit - '0' : -1;
}

BoxRollComponent::~BoxRollComponent() {
    // The timer calls back into this object, so it must not outlive it.
    roll_.stop();
}

void BoxRollComponent::startRoll() {
    if (!isIdle()) return;
    if (target_ == 0) {
        engine::log("%s: the reward of box %d is none of its prizes; claimed without a roll",
                    screenName(), box_);
        // No cell won, so a highlight left by an earlier roll is hidden before the claim.
        refresh();
        claim();
        return;
    }
    if (engine::Node* node = highlight()) node->setVisible(true);
    // The extra moves are 0 to 2, so the length varies from roll to roll.
    const int total = kBaseMoves + prizeroll::extraMoves(kExtraMoves);
    roll_.start(target_, total, this,
                static_cast<nak2000::SEL_TimerHandler>(&BoxRollComponent::doRolling));
}

void BoxRollComponent::doRolling(uint64_t) {
    const prizeroll::PrizeRoll::Step step = roll_.tick();
    // A negative cell means no move on this tick. The highlight is moved before the claim, so it
    // already stands on the last cell when the reward is requested.
    if (step.cell >= 0) showCurRoll(step.cell);
    if (step.finished) claim();
}

void BoxRollComponent::showCurRoll(int cell) {
    showSelected(cell);
}

void BoxRollComponent::showSelected(int cell) {
    // The range is checked before the cast, as −1 would become a huge index.
    if (cell < 0 || cell >= prizeroll::kCells) return;
    prizeroll::placeHighlight(highlight(), touchAreas_[size_t(cell)]);
}

void BoxRollComponent::refresh() {
    if (engine::Node* node = highlight()) node->setVisible(false);
}

void BoxRollComponent::setIconTips(int cell) {
    if (cell >= 0 && cell < prizeroll::kCells) showTips(cells_[size_t(cell)]);
}

bool BoxRollComponent::touchShared(const std::string& name) {
    if (name == "mc_return") {
        if (isIdle())
            UIManager::sharedDirector()->remove(screenName());
        else
            ScrollMessageManager::sharedDirector()->showReminder(kRollingReminder);
    } else if (const int box = boxOfTab(name); box >= 0) {
        // True although nothing happens: the name is known, so the caller need not look at it
        // further.
        if (!isIdle()) return true;
        // Set before update, so that the refreshed screen is that of the new box; the highlight
        // left on the old box's cell is then hidden.
        box_ = box;
        update();
        refresh();
    } else if (name == "btn_buy") {
        // Not held back during a roll here; startRoll itself ignores a second start.
        buy();
    } else if (const int cell = cellOfName(name); cell >= 0) {
        setIconTips(cell);
    } else {
        // Tells the calling screen that the name is left for it to handle.
        return false;
    }
    return true;
}

}  // namespace boxevent
