/*
 * Lists the offers of the exchange table as rows and turns a press on a row's button into a
 * request the player has confirmed. update() reloads the rows and the title, and each row is
 * filled by its table position but carries the offer's own key. A press reads that key back, looks
 * the offer up afresh, checks currency and limit, and keeps the key in chosenExchangeId_ while the
 * box asks. The box's callback then sends that member, so it must be set before the box opens.
 * Nothing is deducted or counted here: the amounts shown are read from MainCharacter.
 */
#include "screens/tower/newtowerexchangecomponent.h"

#include <string>
#include <vector>

#include "config/reminderformat.h"
#include "config/table_manager.h"
#include "handler/msgsender.h"
#include "handler/socialcmdhandler.h"
#include "layouts/UI_newtower_exchange.h"
#include "layouts/UI_towernew_exchangecell.h"
#include "manager/cards/itemmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "screens/common/confirmask.h"
#include "screens/common/rewardicon.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// Reminders: the currency in the title, a row's name with the times left, the question; the
// refusals for too little currency and for the limit reached.
constexpr int kCurrencyTitle = 524;
constexpr int kNameAndLeft = 525;
constexpr int kQuestion = 526;
constexpr int kRefusedCurrency = 91;
constexpr int kRefusedLimit = 92;
// Goods of this kind take their name and info text from the hero table; kinds 2 and 3 take them
// from the item table.
constexpr int kHeroKind = 1;

std::vector<const Table_towerNewExchange*> offers() {
    return Table_Manager::getInstance()->getTable_towerNewExchangeList();
}
// The offer at the table position, or null.
const Table_towerNewExchange* offerAt(unsigned int row) {
    // Held in a local so that the bound check and the index work on the same list. With 5 offers,
    // position 4 is the last and position 5 gives null.
    const std::vector<const Table_towerNewExchange*> rows = offers();
    return row < rows.size() ? rows[row] : nullptr;
}
uint32_t currencyOwned() {
    return MainCharacter::getInstance()->get_prop_num(NewTowerExchangeComponent::kCurrencyProp);
}

}  // namespace

NewTowerExchangeComponent::~NewTowerExchangeComponent() {
    UI_towernew_exchangecell::disposeUIAssets();
    UI_newtower_exchange::disposeUIAssets();
}

void NewTowerExchangeComponent::onCreationComplete() {
    layout_ = UI_newtower_exchange::create();
    if (!layout_) return;
    addChild(layout_);
    if (!table_) table_ = createTableView(layout_->getMc_touch());
}

void NewTowerExchangeComponent::onHide() {
    UIManager::sharedDirector()->remove(kScreenName);
}

void NewTowerExchangeComponent::update() {
    reloadKeepingOffset(table_);
    if (layout_)
        setText(
            layout_->getTxt_title(),
            SocialCmdHandler::fitBuffer(reminder(kCurrencyTitle, {currencyOwned()}), kTitleBuffer));
}

unsigned int NewTowerExchangeComponent::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned int>(offers().size());
}

engine::Size NewTowerExchangeComponent::tableCellSizeForIndex(engine::TableView*,
                                                              unsigned int idx) {
    // The first row is 20 higher than the others, so 3 offers make 200 + 180 + 180 = 560.
    return engine::Size(kCellWidth, idx == 0 ? kFirstCellHeight : kCellHeight);
}

engine::Node* NewTowerExchangeComponent::createRow(unsigned int) {
    UI_towernew_exchangecell* row = UI_towernew_exchangecell::create();
    if (row) row->setPositionX(kRowX);
    return row;
}

void NewTowerExchangeComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    // The cast gives null for a node of another type, and setCellData() returns on null.
    setCellData(dynamic_cast<UI_towernew_exchangecell*>(row), idx);
}

uint32_t NewTowerExchangeComponent::timesLeft(const Table_towerNewExchange& offer) {
    const uint32_t done =
        MainCharacter::getInstance()->getNewFuwenExchangeTime(uint32_t(offer.goodsId));
    // The limit is compared before subtracting because both numbers are unsigned: limit 5 with 3
    // done leaves 2, while limit 5 with 6 done gives 0 instead of wrapping to a huge count. The
    // sign is tested before the cast for the same reason, so a limit of 0 or below leaves no
    // exchange at all.
    return offer.exchangeLimit > 0 && uint32_t(offer.exchangeLimit) > done
               ? uint32_t(offer.exchangeLimit) - done
               : 0;
}

void NewTowerExchangeComponent::setCellData(UI_towernew_exchangecell* cell, unsigned int row) {
    const Table_towerNewExchange* offer = offerAt(row);
    if (!cell || !offer) return;
    const uint32_t id = static_cast<uint32_t>(offer->goodsId);
    const int left = static_cast<int>(timesLeft(*offer));
    if (offer->goodsKind == kHeroKind) {
        if (const Table_heroInfo* hero =
                Table_Manager::getInstance()->getTable_heroInfo(static_cast<int>(id))) {
            setText(cell->getTxt_name(), reminder(kNameAndLeft, {hero->name, left}));
            setText(cell->getTxt_info(), hero->tips);
        }
    } else if (offer->goodsKind == 2 || offer->goodsKind == 3) {
        if (const Table_item* item = ItemManager::getInstance()->getbase(id)) {
            setText(cell->getTxt_name(), reminder(kNameAndLeft, {item->name, left}));
            setText(cell->getTxt_info(), item->tips);
        }
    }
    if (UI_towernew_exchangecell_button_exchange* button = cell->getButton_exchange())
        setText(button->getTxt_money(), ReminderFormat::format("%d", {offer->price}));
    // The row keeps its position and the offer's own key: a table whose keys have a gap must
    // still exchange the offer the row shows.
    cell->setUIIntData(static_cast<int32_t>(row));
    cell->setUIUInt32Data(static_cast<uint32_t>(offer->id));
    UIDataManager::getInstance()->fillLoadContainer(cell->getMc_item(), offer->goodsKind, id,
                                                    offer->goodsCount, IMG_SIZE_MIDDLE);
}

void NewTowerExchangeComponent::onClickExchange(nak2000::NAK_UISprite* button) {
    nak2000::NAK_UISprite* row = rowkey::rowOf(button);
    if (!row) return;
    // Looked up by the key stored in the row, not by the row's position; a key without an offer
    // ends the press silently.
    const Table_towerNewExchange* offer =
        Table_Manager::getInstance()->getTable_towerNewExchange(int(row->getUIUInt32Data()));
    if (!offer) return;
    ScrollMessageManager* messages = ScrollMessageManager::sharedDirector();
    // Widening to 64 bits keeps every unsigned amount exact and positive, so 3000000000 held still
    // covers a price of 100. Holding exactly the price is enough. This check comes first, so a
    // player short of both currency and exchanges is told only about the currency.
    if (int64_t(currencyOwned()) < offer->price) return messages->showReminder(kRefusedCurrency);
    if (timesLeft(*offer) == 0) return messages->showReminder(kRefusedLimit);
    const std::string name =
        rewardicon::name(offer->goodsKind, static_cast<uint32_t>(offer->goodsId));
    const std::string question =
        name.empty() ? std::string()
                     : SocialCmdHandler::fitBuffer(reminder(kQuestion, {offer->price, name}),
                                                   kQuestionBuffer);
    // Stored before the box is shown because the callback captures nothing. Asking about another
    // offer overwrites it, so OK sends the key of the latest question.
    chosenExchangeId_ = static_cast<uint32_t>(offer->id);
    // The box's mode 21 has no OK action of its own: its callback finds the screen again.
    ConfirmAsk(kExchangeMode).text(question).show([] {
        if (auto* screen = dynamic_cast<NewTowerExchangeComponent*>(
                UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName)))
            screen->onConfirmFuwenExchange();
    });
}

// Relies on onClickExchange() having stored the key; until the first question it is 0.
void NewTowerExchangeComponent::onConfirmFuwenExchange() {
    MsgSender::getInstance()->sendReqNewFuwenExchange(chosenExchangeId_);
}

void NewTowerExchangeComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                    engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_back") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "button_exchange") {
        onClickExchange(widget);
    }
}
