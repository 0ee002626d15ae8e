/*
 * Copies the festival record into the screen, draws one table row per offer and turns a touch on a
 * row into an exchange request. update refreshes the copy, the title and the rows, while the
 * ticker repeats setTitleInfo between updates. Each filled row carries its item id and an exchange
 * mark as user data, and the touch handler reads these back without looking into offers_. After a
 * request nothing changes here until the next update.
 */
#include "screens/events/holidaycomponent.h"

#include <string>

#include "handler/msgsender.h"
#include "layouts/UI_active_holliday.h"
#include "layouts/UI_active_hollidaycell.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/common/rowkey.h"
#include "screens/events/eventtexts.h"
#include "screens/events/timedevent.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kBanner = "itemicon/img_active_holiday";
constexpr float kBannerAnchorX = 0.16f;
constexpr float kBannerScaleX = 1.45f;
constexpr const char* kNameGap = "    ";

}  // namespace

HolidayComponent::~HolidayComponent() {
    UI_active_hollidaycell::disposeUIAssets();
    UI_active_holliday::disposeUIAssets();
}

void HolidayComponent::onCreationComplete() {
    layout_ = UI_active_holliday::create();
    if (!layout_) return;
    addChild(layout_);
    // Table and ticker exist only when the layout could be made, which is why the other methods
    // test them for null. The tests here keep a repeated call from adding a second one.
    if (!table_) table_ = createTableView(layout_->getMc_touch_gift());
    if (!ticker_) ticker_ = timedevent::SecondTicker::attach(this, [this] { setTitleInfo(); });
}

void HolidayComponent::onShow() {
    // Ticks run from show to hide, so a hidden screen neither redraws its title nor tests for the
    // festival's end.
    if (ticker_) ticker_->start();
}

void HolidayComponent::onHide() {
    if (ticker_) ticker_->stop();
}

void HolidayComponent::update() {
    const HolidayRewardRecord& record = OthersManager::getInstance()->getHolidayRewardData();
    // The copies are taken before the empty test, so numberOfCellsInTableView follows an empty
    // record too, while the title and table are then left as drawn.
    starttime_ = record.starttime;
    timelast_ = record.timelast;
    offers_ = record.data;
    if (offers_.empty()) return;
    setTitleInfo();
    if (table_) table_->reloadData();
}

void HolidayComponent::setTitleInfo() {
    if (!layout_) return;
    if (nak2000::NAK_UILoader* banner = layout_->getLoader_img_active()) {
        banner->loadRGBAJPG(kBanner);
        banner->setAnchorPoint(engine::Point(kBannerAnchorX, 0));
        banner->setScaleX(kBannerScaleX);
    }
    // Hidden once fewer than 1 second is left: a festival whose end has passed, also while the
    // game was in the background, hides at the next tick.
    const timedevent::Window window{starttime_, timelast_};
    // The time is read once, so the closing test and the text below speak of the same second.
    const int64_t now = timedevent::now();
    timedevent::closeIfOver(kScreenName, window, now, timedevent::AtEnd::Hide);
    if (nak2000::NAK_ImageLabel* left = layout_->getTxt_lefttime())
        left->setString(eventtexts::fit(timedevent::leftText(kTimeLeft, window, now, "")));
}

unsigned int HolidayComponent::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned int>(offers_.size());
}

engine::Size HolidayComponent::tableCellSizeForIndex(engine::TableView*, unsigned int) {
    return engine::Size(kCellWidth, kCellHeight);
}

engine::Node* HolidayComponent::createRow(unsigned int) {
    return UI_active_hollidaycell::create();
}

void HolidayComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    if (!row) return;
    // Set at each fill, as the table may hand in a row that was used before. A row of another
    // class becomes null in the cast and setCellData ignores it.
    row->setPositionX(kRowX);
    setCellData(dynamic_cast<UI_active_hollidaycell*>(row), idx);
}

void HolidayComponent::setCellData(UI_active_hollidaycell* cell, unsigned int index) {
    if (!cell || index >= offers_.size()) return;
    const msg::FestivalAwardExchangeData& offer = offers_[index];
    bool found = false;
    const std::string reward = eventtexts::rewardName(int(offer.type()), offer.id(), &found);
    if (found) {
        if (cell->getTxt_item())
            cell->getTxt_item()->setString(eventtexts::fit(
                reward + kNameGap + eventtexts::reminder(kExchangesLeft, {offer.remain_num()})));
        eventtexts::fillReward(cell->getMc_item(), int(offer.type()), offer.id(), 1, kIconSize);
    }
    // The touch handler takes the id from here. An id above 2147483647 turns negative and comes
    // back unchanged when cast again: 3000000000 is kept as -1294967296.
    cell->setUIIntData(int32_t(offer.item_id()));
    const std::string price =
        eventtexts::rewardName(int(offer.need_type()), offer.need_id(), &found);
    if (found && cell->getTxt_price())
        cell->getTxt_price()->setString(eventtexts::reminder(kPrice, {price, offer.need_num()}));
    if (cell->getMc_get() && cell->getMc_get()->getBtn_get())
        cell->getMc_get()->getBtn_get()->setEnabled(offer.can_exchange());
    // Touches are matched on "mc_get", the button's parent, so disabling the button does not by
    // itself settle whether a request is sent. This mark does: the handler goes on for 1 and stops
    // for 2.
    cell->setUIUInt32Data(offer.can_exchange() ? kCanExchange : kCannotExchange);
}

void HolidayComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                           engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_back") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "mc_get") {
        // The row under the finger says what to send, so no index has to be matched with an
        // offers_ list that may have been replaced since the row was filled.
        nak2000::NAK_UISprite* row = rowkey::rowOf(widget);
        if (!row || row->getUIUInt32Data() != kCanExchange) return;
        msg::ReqFestivalAwardExchangeDo request;
        request.set_item_id(uint32_t(row->getUIIntData()));
        MsgSender::sendMessage(request);
    }
}
