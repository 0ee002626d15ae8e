/*
 * Lets the player set how many of one prop to use and sends that as a single request. onShow takes
 * the prop and the number owned from the block and draws everything once; after that each step
 * button changes quantity_ and calls refreshView, which redraws only the gain and the count. OK
 * sends the request first and hides the dialog second, since onHide clears the values the request
 * is built from.
 */
#include "screens/shop/batchgettingcomponent.h"

#include <algorithm>
#include <string>

#include "config/table_manager.h"
#include "layouts/UI_batchgetting.h"
#include "manager/cards/itemmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kMoneyGain = "获得金币:";
constexpr const char* kGoldGain = "获得钻石:";

bool isMoneyProp(int itemId) {
    return itemId == 810 || itemId == 811;
}

bool isGoldProp(int itemId) {
    return itemId == 815 || itemId == 816;
}

}  // namespace

BatchGettingComponent::~BatchGettingComponent() {
    UI_batchgetting::disposeUIAssets();
}

void BatchGettingComponent::onCreationComplete() {
    layout_ = UI_batchgetting::create();
    if (layout_) addChild(layout_);
}

void BatchGettingComponent::onShow() {
    // quantity_ is not set here: it is 1 from its initializer or from the last onHide.
    if (UIComponentPara* block = getComponentParam()) {
        itemId_ = block->getIntParam();
        // More than one request can use is taken as the most it can.
        owned_ = static_cast<int>(std::min<uint32_t>(block->getUInt32Param(), kMaxQuantity));
    }
    setUIData();
    refreshView();
}

void BatchGettingComponent::onHide() {
    owned_ = 0;
    quantity_ = 1;
    itemId_ = 0;
}

// The icon carries the number owned, not the chosen quantity, so the step buttons need not call
// this again.
void BatchGettingComponent::setUIData() {
    const Table_item* item = Table_Manager::getInstance()->getTable_item(itemId_);
    if (!item || !layout_) return;
    // The icon's kind is the item's type, as the bag hands its props here.
    if (UI_batchgetting_mc_item* icon = layout_->getMc_item())
        UIDataManager::getInstance()->fillLoadContainer(
            icon, item->type, static_cast<uint32_t>(itemId_), owned_, IMG_SIZE_MIDDLE);
    if (nak2000::NAK_Label* label = layout_->getTxt_goodname()) label->setString(item->name);
}

void BatchGettingComponent::refreshView() {
    if (!layout_) return;
    // The product is widened before multiplying: 100000 for each of 65535 props is 6553500000,
    // more than 32 bits hold.
    const int64_t gain = static_cast<int64_t>(ItemManager::getInstance()->getItemProduce(
                             static_cast<uint32_t>(itemId_))) *
                         quantity_;
    // For other props the text stays empty, which also wipes the line of the prop shown before.
    std::string text;
    if (isMoneyProp(itemId_))
        text = kMoneyGain + std::to_string(gain);
    else if (isGoldProp(itemId_))
        text = kGoldGain + std::to_string(gain);
    if (nak2000::NAK_Label* label = layout_->getTxt_price()) label->setString(text);
    if (nak2000::NAK_Label* label = layout_->getTxt_count())
        label->setString(std::to_string(quantity_));
}

void BatchGettingComponent::onConfirmClick() {
    // The clamp keeps the count within 16 bits, so the cast below cannot cut it.
    const int count = std::clamp(quantity_, 0, kMaxQuantity);
    MainCharacter::getInstance()->use_prop(static_cast<uint64_t>(itemId_),
                                           static_cast<uint16_t>(count));
}

void BatchGettingComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close" || name == "btn_cancle") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "btn_ok") {
        onConfirmClick();
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "btn_minus") {
        if (quantity_ >= 2) --quantity_;
    } else if (name == "btn_plus") {
        if (quantity_ < owned_) ++quantity_;
    } else if (name == "btn_minus10") {
        // From 8 this gives max(-2, 1) = 1.
        quantity_ = std::max(quantity_ - 10, 1);
    } else if (name == "btn_plus10") {
        // From 95 with 100 owned this gives 100, not 105.
        quantity_ = std::min(quantity_ + 10, owned_);
    } else {
        // Other widgets change nothing, so the redraw is skipped.
        return;
    }
    refreshView();
}
