/*
 * Lets the player choose how many times to buy one shop row and sends the purchase. onShow only
 * stores the row and goods ids; the drawing comes from update, through setUIData and then
 * setBatchShopData. Each step button tests quantity_ against the allowance, changes it or shows a
 * toast, and has the price line redrawn. clickOkButton works out the same price once more with
 * curItemPrice, so the check and the display follow one rule.
 */
#include "screens/shop/batchshopcomponent.h"

#include <string>

#include "config/table_manager.h"
#include "handler/msgsender.h"
#include "layouts/UI_batchshopping.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/common/screenhelpers.h"
#include "screens/shop/shopgoods.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

using shopgoods::kPaidInGold;
using shopgoods::kPaidInMoney;
// The lack-of-money prompt's kinds.
constexpr int kLackMoney = 2;
constexpr int kLackGold = 3;
constexpr int kAtLeastOneReminder = 19;
constexpr int kNoMoreReminder = 20;
constexpr int kMoneyReminder = 177;
constexpr int kGoldReminder = 178;

// Takes only the first of the two values getAvailableBuyTimes returns; test it with isUnlimited
// before treating it as a number of purchases.
int allowanceOf(int rowId) {
    return OthersManager::getInstance()->getAvailableBuyTimes(rowId).first;
}

}  // namespace

BatchShopComponent::~BatchShopComponent() {
    UI_batchshopping::disposeUIAssets();
}

void BatchShopComponent::onCreationComplete() {
    layout_ = UI_batchshopping::create();
    if (layout_) addChild(layout_);
}

void BatchShopComponent::onShow() {
    if (UIComponentPara* block = getComponentParam()) {
        rowId_ = block->getIntParam();
        goodsId_ = block->getUInt32Param();
    }
}

void BatchShopComponent::onHide() {
    // A row id of 0 marks the closed dialog. goodsId_ is left as it is, since the next block
    // overwrites it together with the row.
    rowId_ = 0;
    quantity_ = 1;
}

void BatchShopComponent::update() {
    setUIData();
}

void BatchShopComponent::setUIData() {
    const Table_Manager* tables = Table_Manager::getInstance();
    const Table_shopsell* row = tables->getTable_shopsell(rowId_);
    // Without a row the labels keep what they showed before.
    if (!row || !layout_) return;
    if (UI_batchshopping_mc_item* icon = layout_->getMc_item())
        UIDataManager::getInstance()->fillLoadContainer(
            icon, row->goodsKind, static_cast<uint32_t>(row->itemId), 0, IMG_SIZE_MIDDLE);
    // A goods kind that is neither a hero nor an item keeps an empty name but still gets its price
    // line.
    std::string name;
    if (row->goodsKind == shopgoods::kHero) {
        const Table_heroInfo* hero = tables->getTable_heroInfo(row->itemId);
        // A missing hero or item row ends the drawing here, so neither the name nor the price and
        // quantity are refreshed.
        if (!hero) return;
        name = hero->name;
    } else if (shopgoods::isItem(row->goodsKind)) {
        const Table_item* item = tables->getTable_item(row->itemId);
        if (!item) return;
        name = item->name;
    }
    if (nak2000::NAK_Label* label = layout_->getTxt_goodname()) label->setString(name);
    setBatchShopData();
}

int64_t BatchShopComponent::curItemPrice() const {
    OthersManager* others = OthersManager::getInstance();
    // The total already covers all quantity_ purchases, and the discount is applied once to that
    // sum, not to each purchase.
    const int64_t total = others->getShopTotalPricce(rowId_, quantity_);
    // The discount is the goods', not the row's.
    return others->discountedPrice(static_cast<int>(goodsId_), total);
}

void BatchShopComponent::setBatchShopData() {
    const Table_shopsell* row = Table_Manager::getInstance()->getTable_shopsell(rowId_);
    if (!layout_) return;
    // For any other currency the prefix stays empty and the line is the bare number.
    std::string price;
    if (row && row->currency == kPaidInMoney)
        price =
            ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kMoneyReminder) + ": ";
    else if (row && row->currency == kPaidInGold)
        price =
            ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kGoldReminder) + ": ";
    price += std::to_string(curItemPrice());
    if (nak2000::NAK_Label* label = layout_->getTxt_price()) label->setString(price);
    if (nak2000::NAK_Label* label = layout_->getTxt_count())
        label->setString(std::to_string(quantity_));
}

void BatchShopComponent::minus() {
    if (quantity_ < 2)
        toast(kAtLeastOneReminder);
    else
        --quantity_;
}

void BatchShopComponent::plus() {
    const int allowance = allowanceOf(rowId_);
    // An unlimited allowance is tested on its own, so its value need not compare greater than the
    // quantity.
    if (allowance > quantity_ || shopgoods::isUnlimited(allowance))
        ++quantity_;
    else
        toast(kNoMoreReminder);
}

void BatchShopComponent::minus10() {
    // 25 becomes 15, and 2 to 10 become 1. Only a quantity already at 1 gets the toast.
    if (quantity_ > 10)
        quantity_ -= 10;
    else if (quantity_ < 2)
        toast(kAtLeastOneReminder);
    else
        quantity_ = 1;
}

void BatchShopComponent::plus10() {
    const int allowance = allowanceOf(rowId_);
    // The test is allowance >= quantity_ + 10 written with 9. From 3, an allowance of 13 gives 13
    // by the full step; an allowance of 12 fails the test and gives 12 through the last branch.
    if (shopgoods::isUnlimited(allowance) || allowance > quantity_ + 9)
        quantity_ += 10;
    else if (allowance <= quantity_)
        toast(kNoMoreReminder);
    else
        quantity_ = allowance;
}

void BatchShopComponent::clickOkButton() {
    const Table_shopsell* row = Table_Manager::getInstance()->getTable_shopsell(rowId_);
    if (!row) return;
    const int64_t price = curItemPrice();
    const PlayerBaseInfo& player = MainCharacter::getInstance()->getBaseInfo();
    // The prompt takes an unsigned amount, so a negative price is passed as 0 instead of wrapping
    // to a huge one.
    const uint32_t amount = price < 0 ? 0 : static_cast<uint32_t>(price);
    // When funds are short the method returns without hiding, so the player comes back to the
    // dialog with the quantity kept.
    if (row->currency == kPaidInMoney && player.getMoney() < price) {
        UIDataManager::getInstance()->showNeedAlter(kLackMoney, amount);
        return;
    }
    if (row->currency == kPaidInGold && player.getGold() < price) {
        UIDataManager::getInstance()->showNeedAlter(kLackGold, amount);
        return;
    }
    // The request has to go out before the dialog is hidden, because onHide sets quantity_ back to
    // 1.
    MsgSender::getInstance()->sendReqRandomBuyCard(static_cast<uint32_t>(row->id),
                                                   static_cast<uint32_t>(quantity_));
    UIManager::sharedDirector()->hide(kScreenName);
}

void BatchShopComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                             engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close" || name == "btn_cancle") {
        UIManager::sharedDirector()->hide(kScreenName);
        return;
    }
    if (name == "btn_ok") {
        clickOkButton();
        return;
    }
    if (name == "btn_minus")
        minus();
    else if (name == "btn_plus")
        plus();
    else if (name == "btn_minus10")
        minus10();
    else if (name == "btn_plus10")
        plus10();
    else
        return;
    // Reached only by the four step buttons, also when the step ended in a toast.
    setBatchShopData();
}
