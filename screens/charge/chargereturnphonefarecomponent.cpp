/*
 * Shows the days of one rebate tier as a grid and lets the player switch tiers or open a day.
 * update() is the centre: it copies the event's record, has the table reload through the table
 * callbacks, then repaints the tabs and the titles. Row count, cell contents and tags depend on
 * selectedTab_ and data_, so a tab change stores the index first and calls update() after it.
 * updateCellAt() leaves the day's index on the cell as a tag, and openDay() reads it back to pass
 * the selection on.
 */
#include "screens/charge/chargereturnphonefarecomponent.h"

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "layouts/UI_active_huafei.h"
#include "layouts/UI_huafei_cell.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/gametime.h"
#include "screens/charge/rebateday.h"
#include "screens/common/tablelistcomponent.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// The dates are written into a buffer of 256 bytes.
constexpr size_t kDateBuffer = 256;
constexpr int64_t kDaySeconds = 86400;

// The month comes counted from 0, hence the + 1, while the day is passed as it stands: month 0,
// day 5 is formatted from 1 and 5. The text is cut to 255 bytes, one below the buffer's size.
std::string dateOf(uint32_t timestamp) {
    stGameDateTime date;
    timeGetTimeData(date, timestamp);
    return engine::utf8Prefix(
        ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
            ChargeReturnPhoneFareComponent::kDate, {int(date.month + 1), int(date.day)}),
        kDateBuffer - 1);
}

// The four tab containers' buttons and captions, in the tiers' order.
struct Tab {
    // Null for a tab the layout lacks, so both pointers are tested before use.
    nak2000::NAK_Button* button = nullptr;
    nak2000::NAK_ImageLabel* caption = nullptr;
};

// Without a layout four empty tabs come back; a missing container leaves just its own slot empty.
// Slot order must stay the tier order, since updateSelectState() and setTitleInfo() index the
// result with a tier number.
std::array<Tab, ChargeReturnPhoneFareComponent::kTabs> tabsOf(UI_active_huafei* layout) {
    std::array<Tab, ChargeReturnPhoneFareComponent::kTabs> tabs{};
    if (!layout) return tabs;
    if (auto* tab = layout->getMc_reward_30()) tabs[0] = {tab->getBtn_hero(), tab->getTxt_button()};
    if (auto* tab = layout->getMc_reward_128())
        tabs[1] = {tab->getBtn_equip(), tab->getTxt_button()};
    if (auto* tab = layout->getMc_reward_328())
        tabs[2] = {tab->getBtn_item(), tab->getTxt_button()};
    if (auto* tab = layout->getMc_reward_648())
        tabs[3] = {tab->getBtn_item(), tab->getTxt_button()};
    return tabs;
}

}  // namespace

// The cell layout is disposed of here too, because createCellAt() creates its instances for this
// screen's grid.
ChargeReturnPhoneFareComponent::~ChargeReturnPhoneFareComponent() {
    UI_active_huafei::disposeUIAssets();
    UI_huafei_cell::disposeUIAssets();
}

void ChargeReturnPhoneFareComponent::onCreationComplete() {
    layout_ = UI_active_huafei::create();
    if (!layout_) return;
    addChild(layout_);
    // The table is made once and placed in a container of the layout, so the layout has to exist
    // first.
    if (!table_)
        table_ = TableListComponent::createTableViewFor(this, layout_->getMc_touch(),
                                                        engine::Point(kTableX, 0));
}

// Resets the index only; the tabs and the grid follow at the next update().
void ChargeReturnPhoneFareComponent::onShow() {
    selectedTab_ = 0;
}

void ChargeReturnPhoneFareComponent::update() {
    data_ = rebateday::currentData();
    // An empty record leaves the last painted grid, tabs and dates untouched.
    if (data_.infolist.empty()) return;
    if (table_) table_->reloadData();
    updateSelectState();
    setTitleInfo();
}

int ChargeReturnPhoneFareComponent::selectedDays() const {
    const recharge::chargeRetInfo* tier = rebateday::tierAt(data_, uint32_t(selectedTab_));
    return tier ? tier->dayinfo_size() : 0;
}

// The early return also covers 0 days, so the caller must deal with an empty record itself.
// Otherwise the division is rounded up: 4 days give 1 row, 5 give 2, and 15 give 3 + 1 = 4.
unsigned int ChargeReturnPhoneFareComponent::rowsFor(int days) {
    if (days <= 3) return 1;
    return unsigned(days / kCellsPerRow + (days % kCellsPerRow != 0 ? 1 : 0));
}

unsigned int ChargeReturnPhoneFareComponent::numberOfCellsInTableView(engine::TableView*) {
    // Copied again because the table may ask for its rows outside update(); the count then matches
    // the data the cells are filled from. If the record has tiers but not the selected one,
    // selectedDays() is 0 and one row of hidden cells results.
    data_ = rebateday::currentData();
    if (data_.infolist.empty()) return 0;
    return rowsFor(selectedDays());
}

engine::Size ChargeReturnPhoneFareComponent::tableCellSizeForIndex(engine::TableView*,
                                                                   unsigned int) {
    return engine::Size(float(cellSize_), float(cellSize_));
}

engine::TableViewCell* ChargeReturnPhoneFareComponent::createCellAt(engine::TableView*,
                                                                    unsigned int) {
    nak2000::NAK_TableViewCell* row = nak2000::NAK_TableViewCell::create();
    if (!row) return nullptr;
    for (int j = 0; j < kCellsPerRow; ++j) {
        UI_huafei_cell* cell = UI_huafei_cell::create();
        if (!cell) continue;
        cell->setPosition(kCellStep * float(j), 0);
        row->addChild(cell);
    }
    return row;
}

// Fills a new or reused row. Children that are not day cells are skipped without advancing j, so
// they do not shift the numbering. With 10 days, row 2 gets indices 8 to 11: 8 and 9 are shown, 10
// and 11 hidden.
void ChargeReturnPhoneFareComponent::updateCellAt(engine::TableViewCell* row, unsigned int idx,
                                                  int) {
    if (!row) return;
    const int days = selectedDays();
    int j = 0;
    for (engine::Node* child : row->getChildren()) {
        auto* cell = dynamic_cast<UI_huafei_cell*>(child);
        if (!cell || j == kCellsPerRow) continue;
        const int index = int(idx) * kCellsPerRow + j++;
        // openDay() takes the touched day from this tag, so it must be renewed whenever a row is
        // reused for another index.
        cell->setTag(index);
        cell->setVisible(index < days);
        if (index < days) setCellData(cell, index);
    }
}

void ChargeReturnPhoneFareComponent::setCellData(UI_huafei_cell* cell, int index) {
    const recharge::chargeDayConfig* day =
        rebateday::dayAt(data_, uint32_t(selectedTab_), uint32_t(index));
    UI_huafei_cell_mc_huafei_item* item = cell ? cell->getMc_huafei_item() : nullptr;
    if (!day || !item) return;
    // The grid has room for one icon per day, so just the first reward is drawn; the day screen
    // draws the others.
    const rebateday::Reward first = rebateday::rewardsOf(day->items())[0];
    UIDataManager::getInstance()->fillLoadContainer(item->getMc_item(), first.type,
                                                    uint32_t(first.id), first.count, kIconSize);
    if (item->getMc_get()) item->getMc_get()->setVisible(day->status() == rebateday::kClaimable);
    if (item->getMc_got()) item->getMc_got()->setVisible(day->status() == rebateday::kClaimed);
    nak2000::NAK_UIContainer* marks = item->getMc_day();
    if (!marks) return;
    // Each mark is set on or off, which clears the one a reused cell showed before. Index 0 shows
    // the first name's mark alone; an index of 15 or more shows none.
    for (int m = 0; m < kDayMarks; ++m) {
        if (engine::Node* mark = marks->getUIChildByName(kDayMarkNames[size_t(m)]))
            mark->setVisible(m == index);
    }
}

// Clears the four buttons before selecting one, so the former tab does not stay lit. The range
// test comes before the cast to size_t, which would turn a negative index into a huge one.
void ChargeReturnPhoneFareComponent::updateSelectState() {
    const auto tabs = tabsOf(layout_);
    for (const Tab& tab : tabs)
        if (tab.button) tab.button->setSelected(false);
    if (selectedTab_ >= 0 && selectedTab_ < kTabs && tabs[size_t(selectedTab_)].button)
        tabs[size_t(selectedTab_)].button->setSelected(true);
}

std::string ChargeReturnPhoneFareComponent::dateText(uint32_t start, uint32_t length,
                                                     uint32_t now) {
    // In 64 bits: an end beyond 2^32 seconds stays in the future.
    const int64_t end = int64_t(start) + int64_t(length);
    // The end second itself counts as over, so an event of length 0 is over from its start on.
    if (int64_t(now) >= end)
        return ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kEventOver);
    stGameDateTime date;
    timeGetTimeData(date, start);
    // Seconds from the start to the next midnight. A start at 10:00:00 leaves 86400 - 36000 =
    // 50400: a length of 50400 or less prints one date, 50401 prints two.
    const int64_t leftInStartDay =
        kDaySeconds - (int64_t(date.hour) * 3600 + int64_t(date.minute) * 60 + date.second);
    if (leftInStartDay >= int64_t(length)) return dateOf(start);
    return dateOf(start) + "~" + dateOf(uint32_t(end));
}

void ChargeReturnPhoneFareComponent::setTitleInfo() {
    if (!layout_) return;
    if (nak2000::NAK_Label* time = layout_->getTxt_time())
        time->setString(
            dateText(data_.starttime, data_.timelast, GameTime::getInstance()->getTimestamp()));
    const auto tabs = tabsOf(layout_);
    for (size_t t = 0; t < tabs.size(); ++t) {
        // A tab without a matching tier keeps its caption.
        const recharge::chargeRetInfo* tier = rebateday::tierAt(data_, uint32_t(t));
        if (tier && tabs[t].caption)
            tabs[t].caption->setString(rebateday::amountText(tier->consume(), kAmountAfter));
    }
    if (layout_->getMc_title_huafei()) layout_->getMc_title_huafei()->setVisible(false);
}

void ChargeReturnPhoneFareComponent::selectTab(int tab) {
    selectedTab_ = tab;
    update();
}

// The touched widget sits two levels below the day cell, so the grandparent carries the tag.
// Changing the nesting of the cell layout breaks this lookup.
void ChargeReturnPhoneFareComponent::openDay(nak2000::NAK_UISprite* touched) {
    auto* node = dynamic_cast<engine::Node*>(touched);
    engine::Node* cell = node && node->getParent() ? node->getParent()->getParent() : nullptr;
    if (!cell || cell->getTag() < 0) {
        engine::log("[ChargeReturnPhoneFareComponent] a day touch outside a day cell");
        return;
    }
    OthersManager* others = OthersManager::getInstance();
    // Both indices count from 0 and must be stored before the day screen is shown, because that
    // screen finds its tier and its day through them.
    others->chargeRewardListIndex = uint32_t(selectedTab_);
    others->chargeRewardDayIndex = uint32_t(cell->getTag());
    UIManager::sharedDirector()->show(kDayScreen, 0, nullptr, true);
}

void ChargeReturnPhoneFareComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget,
                                                         engine::Touch*, engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_return") {
        UIManager::sharedDirector()->remove(kScreenName);
    } else if (name == "btn_hero") {
        selectTab(0);
    } else if (name == "btn_equip") {
        selectTab(1);
    } else if (name == "btn_item") {
        selectTab(2);
    } else if (name == "mc_reward_648") {
        selectTab(3);
    } else if (name == "mc_touch1") {
        openDay(widget);
    }
}
