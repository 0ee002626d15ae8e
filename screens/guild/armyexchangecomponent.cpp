/*
 * Lists the guild shop's offers and checks a tap on a row's buy button before asking for
 * confirmation. Rows join two sources by position: the offer comes from the gangExchange table and
 * the stock from the server's goods list held by ArmyManager. setCellData works out each offer's
 * state and stores it in the cell, and onClickExchange later acts on that stored state. The
 * tribute is left out of the state and is compared at the click. update has to run after new goods
 * data arrives, or the cells keep the earlier stock and state.
 */
#include "screens/guild/armyexchangecomponent.h"

#include <string>

#include "config/reminderformat.h"
#include "config/table_manager.h"
#include "handler/msgsender.h"
#include "handler/socialcmdhandler.h"
#include "layouts/UI_gang_exchange.h"
#include "layouts/UI_gang_exchangecell.h"
#include "manager/cards/itemmanager.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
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

// Reminders: the tribute in the title, the gates' texts, the buy question; the refusals of
// the gates, the stock and the tribute.
constexpr int kTribute = 584;
constexpr int kNeedGuildLevel = 585;
constexpr int kNeedHouseLevel = 586;
constexpr int kNeedVipLevel = 591;
constexpr int kBuyQuestion = 587;
constexpr int kRefusedGuildLevel = 140;
constexpr int kRefusedHouseLevel = 141;
constexpr int kRefusedSoldOut = 4;
constexpr int kRefusedVipLevel = 399;
constexpr int kRefusedTribute = 3;
constexpr int kHeroKind = 1;
constexpr const char* kStockLeft = "剩余%d个";

ArmyManager& army() {
    return *ArmyManager::getInstance();
}
// The offer at the table position (key position + 1), or null.
const Table_gangExchange* offerAt(unsigned int row) {
    // Row 0 reads key 1 and row 4 reads key 5. This relies on the table's keys running from 1
    // without gaps: a missing key gives null, and its row stays blank.
    return Table_Manager::getInstance()->getTable_gangExchange(static_cast<int>(row) + 1);
}

}  // namespace

ArmyExchangeComponent::~ArmyExchangeComponent() {
    UI_gang_exchangecell::disposeUIAssets();
    UI_gang_exchange::disposeUIAssets();
}

void ArmyExchangeComponent::onCreationComplete() {
    layout_ = UI_gang_exchange::create();
    if (!layout_) return;
    addChild(layout_);
    // The test keeps an existing table, so a repeated call does not create a second one.
    if (!table_) table_ = createTableView(layout_->getMc_touch());
}

void ArmyExchangeComponent::onShow() {
    MsgSender::getInstance()->sendReqCorpsGoodList();
}

void ArmyExchangeComponent::onHide() {
    UIManager::sharedDirector()->remove(kScreenName);
}

void ArmyExchangeComponent::update() {
    reloadKeepingOffset(table_);
    if (layout_)
        setText(
            layout_->getTxt_title(),
            reminder(kTribute, {static_cast<unsigned>(army().getExchangeData().remain_tribute())}));
}

unsigned int ArmyExchangeComponent::numberOfCellsInTableView(engine::TableView*) {
    // The count comes from the config table and not from the goods list. Until the goods arrive
    // there are already that many rows, and setCellData hides those without stock data.
    return static_cast<unsigned int>(
        Table_Manager::getInstance()->getTable_gangExchangeList().size());
}

engine::Size ArmyExchangeComponent::tableCellSizeForIndex(engine::TableView*, unsigned int idx) {
    // The first row is 20 higher than the others, 205 against 185. A change to the cell layout has
    // to keep both heights in step.
    return engine::Size(kCellWidth, idx == 0 ? kFirstCellHeight : kCellHeight);
}

engine::Node* ArmyExchangeComponent::createRow(unsigned int) {
    UI_gang_exchangecell* row = UI_gang_exchangecell::create();
    if (row) row->setPositionX(kRowX);
    return row;
}

void ArmyExchangeComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    // The cast gives null for a node of another type, and setCellData returns at once on null.
    setCellData(dynamic_cast<UI_gang_exchangecell*>(row), idx);
}

ArmyExchangeComponent::Availability ArmyExchangeComponent::getAvailableDetail(
    const Table_gangExchange& offer, uint32_t stock) {
    // The first failed gate decides both status and text. With a guild level of 3 against a needed
    // 5, the row shows the guild level text even if its stock is 0, so being sold out is reported
    // after the level gates pass. The casts to int64_t keep the comparisons signed and wide enough
    // for either operand.
    ArmyManager& guild = army();
    if (int64_t(guild.getArmyInfo().level()) < offer.needGuildLevel)
        return {kGuildLevelLow, reminder(kNeedGuildLevel, {offer.needGuildLevel})};
    if (int64_t(guild.getMyHouseInfo().house_level()) < offer.needHouseLevel)
        return {kHouseLevelLow, reminder(kNeedHouseLevel, {offer.needHouseLevel})};
    if (MainCharacter::getInstance()->getCurrentVipLevel() < offer.needVipLevel)
        return {kVipLevelLow, reminder(kNeedVipLevel, {offer.needVipLevel})};
    // Both outcomes share the stock text: a stock of 7 gives "剩余7个" with kOnSale, and 0 gives
    // "剩余0个" with kSoldOut.
    return {stock > 0 ? kOnSale : kSoldOut,
            ReminderFormat::format(kStockLeft, {static_cast<int>(stock)})};
}

void ArmyExchangeComponent::setCellData(UI_gang_exchangecell* cell, unsigned int row) {
    if (!cell) return;
    const corps::RetCorpsGoodList& goods = army().getExchangeData();
    const Table_gangExchange* offer = offerAt(row);
    // A row without its offer or its stock stays blank (and acts on nothing), also in a cell
    // that showed another offer before.
    const bool filled = offer && row < static_cast<unsigned int>(goods.list_size());
    cell->setVisible(filled);
    if (!filled) {
        // The -1 makes onClickExchange return before it looks for an offer. The status 0 below
        // matches no Status value, so it would be ignored by the switch as well.
        cell->setUIIntData(-1);
        cell->setUIUInt32Data(0);
        cell->setUIUInt64Data(0);
        return;
    }
    const uint32_t stock = goods.list(static_cast<int>(row)).remain_count();
    const Availability state = getAvailableDetail(*offer, stock);
    const uint32_t id = static_cast<uint32_t>(offer->rewardId);
    // The reward type selects the table that rewardId points into: type 1 is a hero, types 2 and 3
    // are items. The same id can mean different things under different types.
    if (offer->rewardType == kHeroKind) {
        if (const Table_heroInfo* hero =
                Table_Manager::getInstance()->getTable_heroInfo(static_cast<int>(id))) {
            // The name label also carries the state text, either the unmet requirement or the
            // stock left, so the player sees why an offer is closed without tapping it.
            setText(cell->getTxt_name(), hero->name + " " + state.text);
            setText(cell->getTxt_info(), hero->tips);
        }
    } else if (offer->rewardType == 2 || offer->rewardType == 3) {
        if (const Table_item* item = ItemManager::getInstance()->getbase(id)) {
            setText(cell->getTxt_name(), item->name + " " + state.text);
            setText(cell->getTxt_info(), item->tips);
        }
    } else {
        setText(cell->getTxt_name(), "");
    }
    if (UI_gang_exchangecell_button_exchange* button = cell->getButton_exchange())
        setText(button->getTxt_money(), ReminderFormat::format("%d", {offer->price}));
    // The cell's three data fields hold the row, the stock and the status. onClickExchange reads
    // the row and the status back, so the types and meanings used here must match there.
    cell->setUIIntData(static_cast<int32_t>(row));
    cell->setUIUInt32Data(stock);
    cell->setUIUInt64Data(state.status);
    UIDataManager::getInstance()->fillLoadContainer(cell->getMc_item(), offer->rewardType, id,
                                                    offer->rewardCount, IMG_SIZE_MIDDLE);
}

void ArmyExchangeComponent::onClickExchange(UI_gang_exchangecell* cell) {
    if (!cell || cell->getUIIntData() < 0) return;
    const Table_gangExchange* offer = offerAt(static_cast<unsigned int>(cell->getUIIntData()));
    if (!offer) return;
    ScrollMessageManager* messages = ScrollMessageManager::sharedDirector();
    // The status dates from the last time the cell was filled. Each refusal shows its own reminder
    // and ends the click; kOnSale alone goes on to the price check.
    switch (cell->getUIUInt64Data()) {
        case kGuildLevelLow:
            return messages->showReminder(kRefusedGuildLevel);
        case kHouseLevelLow:
            return messages->showReminder(kRefusedHouseLevel);
        case kSoldOut:
            return messages->showReminder(kRefusedSoldOut);
        case kVipLevelLow:
            return messages->showReminder(kRefusedVipLevel);
        case kOnSale:
            break;
        default:
            return;
    }
    // The tribute is read fresh here, so points spent since the row was drawn count. A price of
    // 100 is refused with 99 points and accepted with exactly 100.
    if (int64_t(army().getExchangeData().remain_tribute()) < offer->price)
        return messages->showReminder(kRefusedTribute);
    const std::string name =
        rewardicon::name(offer->rewardType, static_cast<uint32_t>(offer->rewardId));
    const std::string question =
        name.empty() ? std::string()
                     : SocialCmdHandler::fitBuffer(reminder(kBuyQuestion, {offer->price, name}),
                                                   kQuestionBuffer);
    // The box carries the offer's id and not the row, so the purchase does not depend on the row's
    // position.
    ConfirmAsk(kBuyMode).uint64Value(static_cast<uint64_t>(offer->id)).text(question).show();
}

void ArmyExchangeComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->remove(kScreenName);
    } else if (name == "button_exchange") {
        // The tap arrives on the button, while the row data sits on the enclosing cell, so rowOf
        // is used to get from one to the other.
        onClickExchange(dynamic_cast<UI_gang_exchangecell*>(rowkey::rowOf(widget)));
    }
}
