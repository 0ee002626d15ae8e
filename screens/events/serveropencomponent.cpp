#include "screens/events/serveropencomponent.h"

#include "layouts/UI_serveropen.h"
#include "layouts/UI_serveropen_cell.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/gametime.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kActivityList = "ui_otherlist2";
constexpr const char* kCharge = "ui_charge";
constexpr uint32_t kDay = 86400;
// The event's values: start, duration, amount, today's paid flag, the current day.
constexpr size_t kStart = 0;
constexpr size_t kDuration = 1;
constexpr size_t kAmount = 2;
constexpr size_t kPaidToday = 3;
constexpr size_t kToday = 4;

}  // namespace

ServerOpenComponent::~ServerOpenComponent() {
    UI_serveropen::disposeUIAssets();
    UI_serveropen_cell::disposeUIAssets();
}

void ServerOpenComponent::onCreationComplete() {
    layout_ = UI_serveropen::create();
    if (!layout_) return;
    addChild(layout_);
    if (!table_) table_ = createTableView(layout_->getMc_touch_day());
    if (!table_) return;
    table_->reloadData();
    table_->setPositionX(kTableX);
}

int ServerOpenComponent::daysOf(uint32_t duration) {
    return int(duration / kDay) + (duration % kDay != 0 ? 1 : 0);
}

int ServerOpenComponent::getcellnum() const {
    return daysOf(OthersManager::getInstance()->serverOpenValues[kDuration]);
}

unsigned int ServerOpenComponent::rowsFor(int days) {
    if (days / kDaysPerRow == 0) return 1;
    return unsigned((days + kDaysPerRow - 1) / kDaysPerRow);
}

unsigned int ServerOpenComponent::numberOfCellsInTableView(engine::TableView*) {
    return rowsFor(getcellnum());
}

engine::Size ServerOpenComponent::tableCellSizeForIndex(engine::TableView*, unsigned int idx) {
    return engine::Size(float(kCellSize), idx == 0 ? kFirstRowHeight : float(kCellSize));
}

engine::Node* ServerOpenComponent::createRow(unsigned int) {
    nak2000::NAK_UIContainer* row = nak2000::NAK_UIContainer::create();
    if (!row) return nullptr;
    for (int k = 0; k < kDaysPerRow; ++k) {
        UI_serveropen_cell* day = UI_serveropen_cell::create();
        if (!day) continue;
        day->setPosition(engine::Point(kDayX * float(k), kDayY));
        day->setTag(k);
        row->addChild(day);
    }
    return row;
}

void ServerOpenComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    if (!row) return;
    const int days = getcellnum();
    for (int k = 0; k < kDaysPerRow; ++k) {
        auto* day = dynamic_cast<UI_serveropen_cell*>(row->getChildByTag(k));
        if (!day) continue;
        const int index = int(idx) * kDaysPerRow + k;
        if (index < days) {
            day->setVisible(true);
            setCelldate(day, unsigned(index));
        } else if (days != 0) {
            day->setVisible(false);
        }
    }
}

void ServerOpenComponent::setCelldate(UI_serveropen_cell* cell, unsigned int index) {
    const msg::server_open_charge& list = OthersManager::getInstance()->getServerOpenCharge();
    if (!cell || list.chargedata_size() == 0) return;
    if (index < unsigned(list.chargedata_size()))
        setCelldate(cell, list.chargedata(int(index)), index);
}

void ServerOpenComponent::setCelldate(UI_serveropen_cell* cell, const msg::server_open_data& entry,
                                      unsigned int index) {
    if (!cell) return;
    const auto& values = OthersManager::getInstance()->serverOpenValues;
    const uint32_t n = index + 1;
    const uint32_t today = values[kToday];
    bool red = false;
    bool grey = false;
    uint32_t amount = 0;
    if (n == today) {
        red = values[kPaidToday] != 0;
        amount = red ? entry.money() : 0;
    } else if (n < today) {
        red = entry.money() != 0;
        grey = !red;
        amount = entry.money();
    }
    setShown(cell->getMc_img_packetred(), red);
    setShown(cell->getMc_img_packetgrey(), grey);
    setShown(cell->getMc_img_packetyellow(), !red && !grey);
    if (cell->getTxt_packetday()) cell->getTxt_packetday()->setString(reminder(kDayText, {n}));
    if (cell->getTxt_packetmoney())
        cell->getTxt_packetmoney()->setString(reminder(kAmountText, {amount}));
}

ServerOpenComponent::MonthDay ServerOpenComponent::endDateOf(uint32_t start,
                                                             const stGameDateTime& end) {
    MonthDay shown{end.month + 1, end.day};
    if ((start % 24) * 3600 == 0 && end.day != 1) shown.day = end.day - 1;
    return shown;
}

ServerOpenComponent::MonthDay ServerOpenComponent::payoutDateOf(const stGameDateTime& end,
                                                                uint32_t day) {
    const uint32_t m = end.month;
    uint32_t limit = 29;
    if (m == 1 || m == 3 || m == 5 || m == 7 || m == 8 || m == 10 || m == 12)
        limit = 30;
    else if (m == 2)
        limit = end.year % 400 == 0 ? 28 : 27;
    if (day <= limit) return MonthDay{m + 1, day};
    return MonthDay{m + 2, 1};
}

void ServerOpenComponent::setTitleInfo() {
    if (!layout_) return;
    const auto& values = OthersManager::getInstance()->serverOpenValues;
    const uint32_t start = values[kStart];
    stGameDateTime begin;
    timeGetTimeData(begin, start);
    stGameDateTime end;
    timeGetTimeData(end, uint64_t(start) + values[kDuration]);
    const MonthDay over = endDateOf(start, end);
    const MonthDay payout = payoutDateOf(end, over.day);
    if (auto* label = layout_->getTxt_start())
        label->setString(reminder(kDateText, {begin.month + 1, begin.day}) + "~");
    if (auto* label = layout_->getTxt_over())
        label->setString(reminder(kDateText, {over.month, over.day}));
    if (auto* label = layout_->getTxt_money())
        label->setString(reminder(kDateText, {payout.month, payout.day}) +
                         reminder(kPayoutText, {uint64_t(values[kAmount]) * 10}));
    if (auto* label = layout_->getTxt_day()) label->setString(" " + std::to_string(values[kToday]));
}

void ServerOpenComponent::update() {
    days_ = OthersManager::getInstance()->getServerOpenCharge();
    if (table_) table_->reloadData();
    setTitleInfo();
}

void ServerOpenComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                              engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* ui = UIManager::sharedDirector();
    if (name == "btn_back") {
        ui->remove(kScreenName);
        ui->show(kActivityList, 0, nullptr, false);
    } else if (name == "mc_money") {
        ui->hide(kScreenName);
        ui->show(kCharge, 0, nullptr, false);
    }
}
