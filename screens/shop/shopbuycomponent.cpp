/*
 * Builds a scrolling list of cards from the shop-sell table and passes a press on a price button
 * on to the next screen. update arms a one-shot timer, delayUpdate clears the list and calls
 * updateShopBuy, and the notice reaches updateShopBuy directly. That method creates new cards and
 * hands each to fillCard, which gets its texts from limitText and nameText and its price area from
 * showPrice. The row id and goods id stored on a card are what a later press reads back for
 * buyCard. onCreationComplete has to run before a build can happen.
 */
#include "screens/shop/shopbuycomponent.h"

#include <vector>

#include "config/table_manager.h"
#include "engine/base/utf8.h"
#include "engine/scene/notificationcenter.h"
#include "layouts/UI_buy.h"
#include "layouts/UI_shopsell_cell.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/common/confirmask.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "screens/shop/shopgoods.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kUpdateNotice = "onUpdateShopBuy";
using shopgoods::kPaidInGold;
using shopgoods::kPaidInMoney;
constexpr int kConfirmOpenVip = 9;
constexpr int kLimitReminder = 248;
constexpr int kVipNeededReminder = 249;
// The limit text is formatted into a buffer of 100 bytes.
constexpr size_t kTextBufferSize = 100;
constexpr const char* kTimes = "  × ";

// Takes the layout getters' results unchecked; a node the layout lacks is skipped.
void hideNode(engine::Node* node) {
    if (node) node->setVisible(false);
}

}  // namespace

ShopBuyComponent::ShopBuyComponent() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, static_cast<engine::SelCallFuncO>(&ShopBuyComponent::updateShopBuy), kUpdateNotice);
}

ShopBuyComponent::~ShopBuyComponent() {
    // The observer was registered with a bare this, so it has to go before the object does;
    // otherwise a later notice would call a destroyed screen.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    UI_buy::disposeUIAssets();
}

void ShopBuyComponent::onCreationComplete() {
    layout_ = UI_buy::create();
    if (!layout_) return;
    addChild(layout_);
    list_.create(layout_->getMc_touch());
}

void ShopBuyComponent::update() {
    // From the second build on, updateShopBuy reads the offset and puts it back, so the position
    // set here carries over into the rebuild.
    if (nak2000::NAK_ScrollView* view = list_.getScrollView())
        view->setContentOffset(engine::Point(0, 0));
    schedule(static_cast<engine::SelSchedule>(&ShopBuyComponent::delayUpdate), kRebuildDelay);
}

void ShopBuyComponent::delayUpdate(float) {
    // A schedule without a repeat count fires at each interval until stopped; unscheduling first
    // makes this a single run per update.
    unschedule(static_cast<engine::SelSchedule>(&ShopBuyComponent::delayUpdate));
    if (nak2000::NAK_UIContainer* container = list_.getContainer()) container->removeAllChildren();
    updateShopBuy();
}

// The pair's first value picks the text and its second is read only for the VIP case: {3, 0} gives
// reminder 248 with 3, {-20, 5} gives reminder 249 with 5, and {-1, 0} passes both tests by and
// leaves the text empty.
std::string ShopBuyComponent::limitText(int rowId) {
    const std::pair<int, int> allowance = OthersManager::getInstance()->getAvailableBuyTimes(rowId);
    ScrollMessageManager* reminders = ScrollMessageManager::sharedDirector();
    std::string text;
    if (allowance.first >= 0)
        text = reminders->getReminderStringByIndex(kLimitReminder, {allowance.first});
    else if (allowance.first == shopgoods::kNotAtThisVip)
        text = reminders->getReminderStringByIndex(kVipNeededReminder, {allowance.second});
    // No limit: no text.
    return engine::utf8Prefix(text, kTextBufferSize - 1);
}

std::string ShopBuyComponent::nameText(const std::string& name, int pieces,
                                       const std::string& limit) {
    // "Gem" with 10 pieces becomes "Gem  × 10", with 1 piece it stays "Gem". Nothing is put
    // between this and the limit, so a space there has to come from the reminder text.
    std::string text = name;
    if (pieces > 1) text += kTimes + std::to_string(pieces);
    return text + limit;
}

void ShopBuyComponent::updateShopBuy(engine::Ref*) {
    nak2000::NAK_UIContainer* container = list_.getContainer();
    nak2000::NAK_ScrollView* view = list_.getScrollView();
    if (!container || !view) return;
    // delayUpdate has already emptied the container, but the notice comes here without it; the old
    // cards would otherwise stay beneath the new ones.
    container->removeAllChildren();
    const std::vector<const Table_shopsell*> rows =
        Table_Manager::getInstance()->getTable_shopsellList();
    float height = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        UI_shopsell_cell* card = UI_shopsell_cell::create();
        if (!card) continue;
        list_.addRow(card);
        const float cardHeight = card->getContentSize().height;
        // The first card's height stands for all, and y grows upwards. Three cards 100 high give
        // 13 + 3 * 113 = 352, and the cards sit at y 239, 126 and 13: the first ends 13 below the
        // top, the last starts 13 above the bottom. With no rows the height stays 0.
        if (i == 0) height = kCardGap + static_cast<float>(rows.size()) * (cardHeight + kCardGap);
        card->setPosition(kCardX, height - static_cast<float>(i + 1) * (cardHeight + kCardGap));
        fillCard(card, *rows[i]);
    }
    // The content takes the list's height; only the first build shows its top, a rebuild
    // keeps the offset where it is.
    const engine::Point offset = view->getContentOffset();
    list_.setContentHeight(height);
    if (firstBuild_)
        firstBuild_ = false;
    else
        view->setContentOffset(offset);
}

void ShopBuyComponent::fillCard(UI_shopsell_cell* card, const Table_shopsell& row) {
    const Table_Manager* tables = Table_Manager::getInstance();
    const std::string limit = limitText(row.id);
    int quality = 0;
    int icon = 0;
    if (row.goodsKind == shopgoods::kHero) {
        const Table_heroInfo* hero = tables->getTable_heroInfo(row.itemId);
        if (!hero) return;  // the layout's defaults, no purchase data
        quality = hero->quality;
        icon = hero->midIconId;
        setText(card->getTxt_itemname(), nameText(hero->name, row.pieces, limit));
        setText(card->getTxt_itemdetail(), hero->tips);
    } else if (shopgoods::isItem(row.goodsKind)) {
        const Table_item* item = tables->getTable_item(row.itemId);
        if (!item) return;
        quality = item->quality;
        icon = item->midIconId;
        setText(card->getTxt_itemname(), nameText(item->name, row.pieces, limit));
        setText(card->getTxt_itemdetail(), item->tips);
    }
    // Quality 4 and icon 1203 load "itemicon/img_miditem_4" and "itemicon/1203".
    if (nak2000::NAK_UILoader* frame = card->getLoader_iconbottom())
        frame->loadRGBAJPG("itemicon/img_miditem_" + std::to_string(quality));
    if (nak2000::NAK_UILoader* picture = card->getLoader_icon())
        picture->loadRGBAJPG("itemicon/" + std::to_string(icon));
    // Only 1 to 3 name a seal picture; with another value the loader keeps what the layout gave
    // it.
    if (row.value4 >= 1 && row.value4 <= 3) {
        if (nak2000::NAK_UILoader* seal = card->getLoader_seal())
            seal->loadRGBAJPG("itemicon/img_itemseal_" + std::to_string(row.value4));
    }
    showPrice(card, row);
    card->setUIIntData(row.id);
    card->setUIUInt32Data(static_cast<uint32_t>(row.itemId));
}

// The unit price is widened to 64 bits before the multiplication, so a large bundle cannot
// overflow 32 bits: 300 each for 10 pieces gives 3000. Nodes are only ever hidden here, never
// shown again, which works because every build makes new cards.
void ShopBuyComponent::showPrice(UI_shopsell_cell* card, const Table_shopsell& row) {
    OthersManager* others = OthersManager::getInstance();
    UI_shopsell_cell_mc_shopsell_buy* button = card->getMc_shopsell_buy();
    // The price of one purchase, the bundle included.
    const int64_t price = static_cast<int64_t>(others->getShopTotalPricce(row.id, 1)) * row.pieces;
    if (!others->discountOpen || !others->isDiscount(row.itemId)) {
        if (button) {
            setText(button->getTxt_money(), std::to_string(price));
            // The mark of the other currency is the one hidden; a currency that is neither leaves
            // both visible.
            if (row.currency == kPaidInMoney) hideNode(button->getMc_crystal());
            if (row.currency == kPaidInGold) hideNode(button->getMc_gold());
        }
        hideNode(card->getMc_img_discount());
        hideNode(card->getMc_img_discount1());
        hideNode(card->getMc_img_price_now());
        hideNode(card->getTxt_price_now());
        hideNode(card->getMc_crystal1());
        hideNode(card->getMc_gold1());
        return;
    }
    if (row.currency != kPaidInMoney && row.currency != kPaidInGold) return;
    // The discount map's percentage of the price (100 for goods without an entry).
    const int64_t now = others->discountedPrice(row.itemId, price);
    if (button) {
        hideNode(row.currency == kPaidInMoney ? static_cast<engine::Node*>(button->getMc_crystal())
                                              : static_cast<engine::Node*>(button->getMc_gold()));
        // The button keeps the full price and the separate label takes the reduced one: at 80
        // percent, 3000 stays on the button and 2400 goes beside it.
        setText(button->getTxt_money(), std::to_string(price));
    }
    setText(card->getTxt_price_now(), std::to_string(now));
    hideNode(row.currency == kPaidInMoney ? static_cast<engine::Node*>(card->getMc_crystal1())
                                          : static_cast<engine::Node*>(card->getMc_gold1()));
}

void ShopBuyComponent::onTouchBeginCompoment(engine::Touch*, engine::Event*) {
    drag_.touchBegan(list_.getScrollView());
}

void ShopBuyComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                           engine::Event*) {
    if (!widget || drag_.isDrag(list_.getScrollView())) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->remove(kScreenName);
    } else if (name == "mc_shopsell_buy") {
        // The widget pressed is the button, while the ids are on the card around it; if no card is
        // found, the press is dropped.
        auto* card = dynamic_cast<UI_shopsell_cell*>(rowkey::rowOf(widget));
        if (!card) return;
        buyCard(card->getUIIntData(), card->getUIUInt32Data());
    }
}

void ShopBuyComponent::buyCard(int rowId, uint32_t goodsId) {
    // The allowance is asked for again at the press, not taken from the card's text, so a change
    // since the last build counts. 3, -1 and -10 open the quantity dialog; 0 and -20 lead to the
    // VIP question.
    const int allowance = OthersManager::getInstance()->getAvailableBuyTimes(rowId).first;
    if (allowance != shopgoods::kNotAtThisVip && allowance != 0) {
        auto* block = new UIComponentPara;
        block->setIntParam(rowId);
        block->setUInt32Param(goodsId);
        UIManager::sharedDirector()->show(kBatchScreen, kBatchZOrder, block, true);
        return;
    }
    ConfirmAsk(kConfirmOpenVip).show();
}
