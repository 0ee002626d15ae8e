#include "screens/events/sunshinecomponent.h"

#include "config/configrecords.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "handler/msgsender.h"
#include "layouts/UI_sunshine.h"
#include "layouts/UI_sunshine_cell.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/gametime.h"
#include "screens/common/cardselectcomponentpara.h"
#include "screens/common/confirmask.h"
#include "screens/common/countdowntext.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr float kCountDownSeconds = 1.0f;

ScrollMessageManager* texts() {
    return ScrollMessageManager::sharedDirector();
}

uint32_t serverNow() {
    return GameTime::getInstance()->getTimestamp();
}

uint32_t owned(uint32_t item) {
    return MainCharacter::getInstance()->get_prop_num(item);
}

// The high shop's entry, purchases and refreshes: while the server time is before the high
// period's end (at the end second the period no longer opens the shop).
bool highPeriodRunning() {
    return serverNow() < OthersManager::getInstance()->sunshineEndTime;
}

// The high period's texts (reminders 495 and 499): while its end is not before the server
// time, so the end second itself shows the count-down at 00:00:00.
bool highPeriodShown() {
    return serverNow() <= OthersManager::getInstance()->sunshineEndTime;
}

std::string highPeriodLeft() {
    return countdown::text(int64_t(OthersManager::getInstance()->sunshineEndTime),
                           int64_t(serverNow()));
}

const Table_sunshine* sunshineRow(uint32_t id) {
    return Table_Manager::sharedDirector()->getTable_sunshine(int(id));
}

// The name of the offer's hero or item; "" without its row.
std::string offerName(const Table_sunshine& row) {
    Table_Manager* tables = Table_Manager::sharedDirector();
    if (row.value2 == 1) {
        const Table_heroInfo* hero = tables->getTable_heroInfo(row.itemId);
        return hero ? hero->name : "";
    }
    const Table_item* item = tables->getTable_item(row.itemId);
    return item ? item->name : "";
}

}  // namespace

SunShineComponent::~SunShineComponent() {
    UI_sunshine::disposeUIAssets();
    UI_sunshine_cell::disposeUIAssets();
}

void SunShineComponent::onCreationComplete() {
    layout_ = UI_sunshine::create();
    if (layout_) {
        addChild(layout_);
        list_.create(layout_->getMc_touch());
    }
    mode_ = kNormalMode;
}

void SunShineComponent::onShow() {
    if (UIComponentPara* block = getComponentParam()) mode_ = block->getIntParam();
    schedule(static_cast<engine::SelSchedule>(&SunShineComponent::countDown), kCountDownSeconds);
    MsgSender::getInstance()->sendReqRefeshSunShine(0, 0, 0);
}

void SunShineComponent::onHide() {
    unschedule(static_cast<engine::SelSchedule>(&SunShineComponent::countDown));
    chosenId_ = 0;
    chosenIndex_ = 0;
}

void SunShineComponent::update() {
    list_.clear();
    getCurItemList();
    updateTips();
    updateItemList();
    updateSelectState();
}

void SunShineComponent::getCurItemList() {
    offers_.clear();
    for (const SunShineSlot& slot : OthersManager::getInstance()->getSunShineSlots())
        if (int(slot.type) == mode_) offers_.push_back(slot);
}

bool SunShineComponent::highShopOpen() {
    const PlayerBaseInfo& player = MainCharacter::getInstance()->getPlayerBaseInfo();
    const bool privileged = player.getLevel() > kHighLevelAbove &&
                            MainCharacter::getInstance()->getCurrentVipLevel() > kHighVipAbove;
    return privileged || highPeriodRunning();
}

void SunShineComponent::updateTips() {
    if (!layout_) return;
    setText(layout_->getTxt_sunshinenum(), reminder(kTokens) + std::to_string(owned(kTokenItem)));
    countDown();
    if (mode_ == kNormalMode) {
        setText(layout_->getTxt_price(), reminder(kNormalPrice));
        setText(layout_->getTxt_refresh_stone(),
                reminder(kStones) + std::to_string(owned(kStoneItem)) + reminder(kStonesAfter));
    } else if (mode_ == kHighMode) {
        setText(layout_->getTxt_price(), reminder(kHighPrice));
        const PlayerBaseInfo& player = MainCharacter::getInstance()->getPlayerBaseInfo();
        if (player.getLevel() > kHighLevelAbove &&
            MainCharacter::getInstance()->getCurrentVipLevel() > kHighVipAbove) {
            setText(layout_->getTxt_refresh_stone(), reminder(kHighPrivileged));
        } else if (highPeriodShown()) {
            setText(layout_->getTxt_refresh_stone(),
                    texts()->getReminderStringByIndex(kHighPeriod, {highPeriodLeft()}));
        }
    }
}

void SunShineComponent::countDown(float) {
    if (!layout_) return;
    const uint32_t refresh = OthersManager::getInstance()->baoZiPuValues[3];
    setText(layout_->getTxt_time(),
            reminder(kNextRefresh) + countdown::text(int64_t(refresh), int64_t(serverNow())));
    if (mode_ == kHighMode && highPeriodShown())
        setText(layout_->getTxt_refresh_stone(),
                texts()->getReminderStringByIndex(kHighPeriodTick, {highPeriodLeft()}));
}

void SunShineComponent::updateItemList() {
    contentHeight_ = kCellHeight * int(offers_.size()) + kContentMargin;
    for (size_t i = 0; i < offers_.size(); ++i) {
        UI_sunshine_cell* cell = UI_sunshine_cell::create();
        if (!cell) continue;
        list_.addRow(cell);
        cell->setUIUInt32Data(offers_[i].sunshine_id);
        cell->setUIIntData(int32_t(i));
        fillCellData(cell, sunshineRow(offers_[i].sunshine_id), int(i));
    }
    list_.setContentHeight(float(contentHeight_));
    nak2000::NAK_ScrollView* view = list_.getScrollView();
    if (view) {
        const float top = list_.getViewSize().height - float(contentHeight_);
        if (scrollToTop_) {
            scrollToTop_ = false;
            view->setContentOffset(engine::Point(0, top), false);
        } else if (contentHeight_ == previousHeight_) {
            view->setContentOffset(drag_.beganOffset(), false);
        } else {
            view->setContentOffset(engine::Point(0, top), false);
        }
    }
    previousHeight_ = contentHeight_;
}

void SunShineComponent::fillCellData(UI_sunshine_cell* cell, const Table_sunshine* row, int index) {
    if (!cell || !row) return;
    if (size_t(index) < offers_.size() && offers_[size_t(index)].is_buy > 0)
        if (UI_sunshine_cell_mc_get* get = cell->getMc_get())
            if (get->getBtn_get()) get->getBtn_get()->setEnabled(false);
    cell->setPosition(cell->getPositionX() + kCellLeft, cellY(contentHeight_, index));
    Table_Manager* tables = Table_Manager::sharedDirector();
    UIDataManager* icons = UIDataManager::getInstance();
    std::string name;
    if (UI_sunshine_cell_mc_item* icon = cell->getMc_item()) {
        uint64_t key = 0;
        if (row->value2 == 1) {
            const Table_heroInfo* hero = tables->getTable_heroInfo(row->itemId);
            icons->fillHeroContainer(icon, nullptr, hero, kIconSize, false);
            if (hero) key = uint64_t(hero->heroId);
        } else {
            const Table_item* item = tables->getTable_item(row->itemId);
            icons->fillItemContainer(icon, nullptr, item, kIconSize);
            if (item) key = uint64_t(item->itemId);
        }
        icon->setUIIntData(row->value2);
        icon->setUIUInt64Data(key);
        setText(icon->getTxt_level(), std::to_string(row->count));
    }
    setText(cell->getTxt_name(), offerName(*row) + " * " + std::to_string(row->count));
    engine::Node* marks[] = {cell->getMc_stone(), cell->getMc_gold(), cell->getMc_sunshine()};
    for (engine::Node* mark : marks)
        if (mark) mark->setVisible(false);
    std::string price;
    engine::Node* shown = nullptr;
    if (row->currency == 1) {
        price = reminder(kTokenPrice);
        shown = cell->getMc_sunshine();
    } else if (row->currency == 2) {
        price = reminder(kMoneyPrice);
        shown = cell->getMc_gold();
    } else if (row->currency == 3) {
        price = reminder(kGoldPrice);
        shown = cell->getMc_stone();
    }
    if (shown) shown->setVisible(true);
    setText(cell->getTxt_cost(), price + ":" + std::to_string(row->price));
}

void SunShineComponent::updateSelectState() {
    if (!layout_) return;
    nak2000::NAK_Button* hero =
        layout_->getMc_hero() ? layout_->getMc_hero()->getBtn_hero() : nullptr;
    nak2000::NAK_Button* equip =
        layout_->getMc_equip() ? layout_->getMc_equip()->getBtn_equip() : nullptr;
    if (hero) hero->setSelected(false);
    if (equip) equip->setSelected(false);
    if (mode_ == kNormalMode && hero) hero->setSelected(true);
    if (mode_ == kHighMode && equip) equip->setSelected(true);
}

void SunShineComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                              engine::Event*) {
    drag_.touchBegan(list_.getScrollView());
}

void SunShineComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                            engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "mc_close") {
        screens->hide(kScreenName);
        return;
    }
    if (drag_.isDrag(list_.getScrollView())) return;
    if (name == "btn_hero") {
        mode_ = kNormalMode;
        update();
    } else if (name == "btn_equip") {
        if (highShopOpen()) {
            mode_ = kHighMode;
            update();
        } else {
            texts()->showReminder(kHighClosed);
        }
    } else if (name == "mc_sale") {
        screens->hide(kScreenName);
        auto* block = new CardSelectComponentPara;
        block->optionMode = kSaleMode;
        screens->show(kSaleScreen, 0, block, true);
    } else if (name == "mc_refresh") {
        refresh();
    } else if (name == "mc_get") {
        if (mode_ == kHighMode && !highShopOpen()) return;
        onClickExchange(widget);
    } else if (name == "mc_item") {
        if (widget->getUIUInt64Data() == 0) return;
        auto* block = new UIComponentPara;
        block->setIntParam(widget->getUIIntData());
        block->setUInt64Param(widget->getUIUInt64Data());
        screens->show(kTipsScreen, kTipsZ, block, true);
    }
}

void SunShineComponent::refresh() {
    if (mode_ == kHighMode) {
        if (highShopOpen()) askRefresh();
        return;
    }
    if (mode_ != kNormalMode) return;
    if (owned(kStoneItem) >= 1) {
        MsgSender::getInstance()->sendReqRefeshSunShine(1, 1, 0);
        scrollToTop_ = true;
    } else {
        askRefresh();
    }
}

void SunShineComponent::askRefresh() {
    ConfirmAsk(kRefreshMode).uint32Value(uint32_t(mode_)).show([this] { onConfirmRefresh(); });
}

void SunShineComponent::onConfirmRefresh() {
    config::globalset_t::sunShineShop_t& prices = config::globalset().sunShineShop;
    uint32_t price = 0;
    if (mode_ == kNormalMode)
        price = prices.lowRefreshPrice.asUInt32();
    else if (mode_ == kHighMode)
        price = prices.highRefreshPrice.asUInt32();
    else
        return;
    if (price > MainCharacter::getInstance()->getPlayerBaseInfo().getGold()) {
        texts()->showReminder(kNoGold);
        return;
    }
    MsgSender::getInstance()->sendReqRefeshSunShine(uint32_t(mode_), 1, price);
}

void SunShineComponent::onClickExchange(nak2000::NAK_UISprite* button) {
    nak2000::NAK_UISprite* cell = rowkey::rowOf(button);
    if (!cell) return;
    const int index = cell->getUIIntData();
    const Table_sunshine* row = sunshineRow(cell->getUIUInt32Data());
    if (!row || index < 0 || size_t(index) >= offers_.size()) {
        engine::log("[SunShineComponent] a buy touch outside an offer's cell");
        return;
    }
    if (offers_[size_t(index)].is_buy > 0) {
        texts()->showReminder(kBought);
        return;
    }
    const PlayerBaseInfo& player = MainCharacter::getInstance()->getPlayerBaseInfo();
    const uint32_t price = uint32_t(row->price);
    int format = 0;
    if (row->currency == 1) {
        if (price > owned(kTokenItem)) return texts()->showReminder(kNoTokens);
        format = kBuyTokens;
    } else if (row->currency == 2) {
        if (price > player.getMoney()) return texts()->showReminder(kNoMoney);
        format = kBuyMoney;
    } else if (row->currency == 3) {
        if (price > player.getGold()) return texts()->showReminder(kNoGold);
        format = kBuyGold;
    }
    const std::string question =
        format == 0 ? std::string()
                    : engine::utf8Prefix(
                          texts()->getReminderStringByIndex(format, {row->price, offerName(*row)}),
                          kBuyTextBuffer - 1);
    chosenId_ = uint32_t(row->id);
    chosenIndex_ = uint32_t(index);
    ConfirmAsk(kBuyMode)
        .uint64Value(uint64_t(row->id))
        .uint32Value(uint32_t(index))
        .text(question)
        .flag(mode_ != kNormalMode)
        .show([this] { onConfirmExchange(); });
}

void SunShineComponent::onConfirmExchange() {
    MsgSender::getInstance()->sendReqBuySunShineItem(chosenId_, uint32_t(mode_), chosenIndex_);
}
