/*
 * Shows the month's sign-in rewards as a table of day cells and sends the requests that collect
 * today's reward. Showing the screen sends a request; updateSignStateData then stores the list,
 * the signed days and today's day, and reloads the table, which fills its cells from the stored
 * list. A filled cell carries its day in its string data, and dayCell and touchDay read it back
 * from there, so a reused row still answers for the day it displays. A touch on today's cell can
 * end in collect, and updateSignState repaints that cell once a part is gained.
 */
#include "screens/gifts/dailysignincomponent.h"

#include <cstdio>
#include <string>

#include "engine/base/log.h"
#include "layouts/UI_sign.h"
#include "layouts/UI_sign_explain.h"
#include "layouts/UI_sign_gift_cell.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/features/othersmanager.h"
#include "manager/player/gatewaysender.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/gametime.h"
#include "net/layouts.h"
#include "screens/common/confirmask.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "screens/common/tablelistcomponent.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kMaxVipMark = 10;

// The day and VIP level written into a day cell's string data.
struct CellData {
    int day = 0;
    int vip = 0;
};

// Parses what updateCellAt wrote with the same format constant, so a change to kCellData reaches
// both sides. "3-2-2_1001_5" gives day 3 and VIP level 2. All five numbers must be read for true;
// after false, `data` may hold the first ones and must not be used.
bool readCellData(const UI_sign_gift_cell* cell, CellData& data) {
    if (!cell) return false;
    int type = 0;
    int id = 0;
    int count = 0;
    return std::sscanf(cell->getUIStringData().c_str(), DailySigninComponent::kCellData, &data.day,
                       &data.vip, &type, &id, &count) == 5;
}

}  // namespace

DailySigninComponent::DailySigninComponent() {
    setHideToDisposeUILoaders(false);
}

DailySigninComponent::~DailySigninComponent() {
    // Gives back the reference that createCellAt took on each cell. Until here the array's
    // pointers stay valid, even if the table has dropped the row that held the cell.
    for (UI_sign_gift_cell* cell : dayCells_) cell->release();
    UI_sign::disposeUIAssets();
    UI_sign_explain::disposeUIAssets();
    UI_sign_gift_cell::disposeUIAssets();
}

void DailySigninComponent::onCreationComplete() {
    layout_ = UI_sign::create();
    // Without the layout, table_ and rules_ stay null as well, and the later methods test for that
    // before they use them.
    if (!layout_) return;
    addChild(layout_);
    table_ = TableListComponent::createTableViewFor(this, layout_->getMc_touch_signgift(),
                                                    engine::Point());
    // The month text stays hidden until updateSignStateData has a month to write into it.
    setShown(layout_->getTxt_month(), false);
    rules_ = UI_sign_explain::create();
    if (rules_) {
        addChild(rules_);
        // Built once and kept hidden: a touch on "mc_rule" shows it, and a touch on a widget whose
        // name contains "UI_sign_explain" hides it again.
        rules_->setVisible(false);
    }
}

void DailySigninComponent::onShow() {
    GatewaySender::send(Req::stClickSignAwardButton());
}

void DailySigninComponent::onHide() {
    UIManager::sharedDirector()->remove(kScreenName);
}

unsigned int DailySigninComponent::numberOfCellsInTableView(engine::TableView*) {
    // Integer division plus one: 31 records give 7 + 1 = 8 rows. 28 records give 8 rows too, the
    // last with its cells hidden by updateCellAt, and an empty list still has one row.
    return unsigned(signList_.itemlist_size() / kColumns + 1);
}

engine::Size DailySigninComponent::tableCellSizeForIndex(engine::TableView*, unsigned int) {
    return engine::Size(kRowWidth, kRowHeight);
}

engine::TableViewCell* DailySigninComponent::createCellAt(engine::TableView*, unsigned int idx) {
    nak2000::NAK_TableViewCell* row = nak2000::NAK_TableViewCell::create();
    if (!row) return nullptr;
    for (int i = 0; i < kColumns; ++i) {
        // The sum is the 0-based index of the day, so no cell is made past day 31: row 7 gets the
        // indexes 28, 29 and 30 and stops at 31 with three cells.
        if (int64_t(idx) * kColumns + i > kMaxDays - 1) break;
        UI_sign_gift_cell* cell = UI_sign_gift_cell::create();
        if (!cell) {
            engine::log("[DailySigninComponent] no day cell for row %u column %d", idx, i);
            break;
        }
        cell->retain();
        dayCells_.push_back(cell);
        row->addChild(cell);
        cell->setPosition(kCellWidth * float(i), 0);
        cell->setTouchable(false);
        // Stays hidden until updateCellAt has written a record into it; dayCell passes over hidden
        // cells, so an unfilled one is not found.
        cell->setVisible(false);
        cell->setUIName(kCellName);
    }
    return row;
}

void DailySigninComponent::updateCellAt(engine::TableViewCell* cell, unsigned int idx, int) {
    if (!cell) return;
    int j = 0;
    for (engine::Node* child : cell->getChildren()) {
        auto* day = dynamic_cast<UI_sign_gift_cell*>(child);
        if (!day) continue;
        // `j` counts day cells only, so another kind of child in the row does not use up a day.
        // The children must come in creation order for this to match the columns: the third cell
        // of row 2 gets 2 * 4 + 2 = 10, which is day 11.
        const int a = int(idx) * kColumns + j++;
        if (a >= signList_.itemlist_size()) {
            // The cell keeps the string of its last fill, so being hidden is what marks that day
            // as no longer valid.
            day->setVisible(false);
            continue;
        }
        const msg::sign_award_data& record = signList_.itemlist(a);
        const msg::comm_item_data& reward = record.reward();
        UIDataManager::getInstance()->fillLoadContainer(day->getMc_item(), int(reward.itemtype()),
                                                        reward.itemid(), int(reward.itemnum()),
                                                        IMG_SIZE_SMALL);
        setCellVipLevel(day, int(record.vip()));
        // A 32-bit number prints as at most 11 characters, so five numbers, four separators and
        // the terminator need at most 60 bytes.
        char data[96];
        std::snprintf(data, sizeof data, kCellData, a + 1, int(record.vip()),
                      int(reward.itemtype()), int(reward.itemid()), int(reward.itemnum()));
        day->setUIStringData(data);
        updateSignCellByData(a, day, record);
        day->setVisible(true);
    }
}

// Hides all five pictures first, because a reused cell still shows those of its former day. A
// state outside the enum therefore leaves none shown, which cellState reports as -1.
void DailySigninComponent::setCellBGType(UI_sign_gift_cell* cell, int state) {
    if (!cell) return;
    setShown(cell->getMc_img_backpurple(), false);
    setShown(cell->getMc_img_backgrey(), false);
    setShown(cell->getMc_img_get(), false);
    setShown(cell->getMc_img_backred(), false);
    setShown(cell->getMc_img_backyellow(), false);
    switch (state) {
        case kTodayOpen:
            setShown(cell->getMc_img_backpurple(), true);
            break;
        case kDone:
            setShown(cell->getMc_img_backgrey(), true);
            setShown(cell->getMc_img_get(), true);
            break;
        case kTodayHalf:
            setShown(cell->getMc_img_backred(), true);
            break;
        case kToCome:
            setShown(cell->getMc_img_backyellow(), true);
            break;
        default:
            break;
    }
}

// Reads the state back from the backgrounds, as it is stored nowhere else. The visibility of the
// cell itself is not tested, so a hidden cell still reports its last look.
int DailySigninComponent::cellState(const UI_sign_gift_cell* cell) {
    if (!cell) return -1;
    auto shown = [](const engine::Node* node) { return node && node->isVisible(); };
    if (shown(cell->getMc_img_backpurple())) return kTodayOpen;
    if (shown(cell->getMc_img_backgrey())) return kDone;
    if (shown(cell->getMc_img_backred())) return kTodayHalf;
    if (shown(cell->getMc_img_backyellow())) return kToCome;
    return -1;
}

// Shows the one mark whose number equals the level and hides the others. Level 0, or one above
// kMaxVipMark, matches none, so the cell then has no mark.
void DailySigninComponent::setCellVipLevel(UI_sign_gift_cell* cell, int level) {
    if (!cell || !cell->getMc_img_viplevel()) return;
    nak2000::NAK_UIContainer* marks = cell->getMc_img_viplevel();
    for (int n = 1; n <= kMaxVipMark; ++n)
        setShown(marks->getChildContainerByName("mc_img_vip" + std::to_string(n)), n == level);
}

void DailySigninComponent::updateSignCellByData(int index, UI_sign_gift_cell* cell,
                                                const msg::sign_award_data& record) {
    // Turns the 1-based day into an index; on day 5, indexes 0 to 3 are past and 4 is today.
    // Before the first reply today_ is 0, which gives -1 and makes every index a day to come.
    const int64_t today = int64_t(today_) - 1;
    int state = kToCome;
    if (index < today) {
        // A past day gets this look whether or not its reward was collected; the record's flags
        // count only for today.
        state = kDone;
    } else if (index == today) {
        // The general part is tested first, so today stays open until it is taken, even when the
        // VIP part already is.
        if (!record.isget_general()) {
            state = kTodayOpen;
        } else if (!record.isget_vip() && record.vip() != 0) {
            // Needs a VIP part that exists and is still open. With VIP level 2 and only the
            // general part taken, the cell is half done; with level 0 it is done at once.
            state = kTodayHalf;
        } else {
            state = kDone;
        }
    }
    setCellBGType(cell, state);
}

void DailySigninComponent::updateSignStateData(int32_t signedDays, int32_t today,
                                               const msg::sign_award_data_list& list) {
    // Stored before anything is drawn, because the day label and the table callbacks behind
    // reloadData read these members. The copy also frees the caller to drop its list.
    signList_.CopyFrom(list);
    signedDays_ = signedDays;
    today_ = today;
    ScrollMessageManager* texts = ScrollMessageManager::sharedDirector();
    if (layout_) {
        if (nak2000::NAK_ImageLabel* month = layout_->getTxt_month()) {
            stGameDateTime date;
            timeGetTimeData(date, GameTime::getInstance()->getTimestamp());
            // The month comes from the game clock, not from the arguments. date.month counts from
            // 0, so January, 0, is written as 1.
            month->setString(texts->getReminderStringByIndex(kMonthText, {date.month + 1}));
            month->setVisible(true);
        }
        if (layout_->getTxt_day())
            layout_->getTxt_day()->setString(
                texts->getReminderStringByIndex(kDaysText, {signedDays_}));
    }
    if (table_) table_->reloadData();
}

UI_sign_gift_cell* DailySigninComponent::dayCell(int day) const {
    // Table rows may be reused in another order than made, so the cell is found by the day
    // it shows rather than by its place in the array.
    for (UI_sign_gift_cell* cell : dayCells_) {
        CellData data;
        if (cell->isVisible() && readCellData(cell, data) && data.day == day) return cell;
    }
    return nullptr;
}

void DailySigninComponent::updateSignState(int32_t day, bool generalGained, bool vipGained) {
    if (day < 1 || day > kMaxDays || day > int32_t(dayCells_.size())) return;
    if (day > signList_.itemlist_size()) return;
    UI_sign_gift_cell* cell = dayCell(day);
    if (!cell) return;
    const msg::sign_award_data& record = signList_.itemlist(day - 1);
    // Either part may have been taken before this confirmation, so its flags are joined with the
    // record's: general taken earlier and VIP gained now make both taken, hence kDone.
    const bool generalTaken = record.isget_general() || generalGained;
    const bool vipTaken = record.isget_vip() || vipGained;
    int state = kTodayOpen;
    if ((generalGained && vipGained) || (generalTaken && vipTaken)) {
        state = kDone;
    } else if (generalTaken) {
        // The same rule as in updateSignCellByData: VIP level 0 means there is no second part to
        // wait for. If only the VIP part is taken, the state stays kTodayOpen.
        state = record.vip() != 0 ? kTodayHalf : kDone;
    }
    setCellBGType(cell, state);
}

void DailySigninComponent::showSignGift(int day) {
    // Bounded by the records rather than by kMaxDays, because itemlist(day - 1) needs an entry
    // that exists.
    if (day < 1 || day > signList_.itemlist_size()) return;
    const msg::comm_item_data& reward = signList_.itemlist(day - 1).reward();
    auto* block = new UIComponentPara;
    block->setIntParam(int(reward.itemtype()));
    block->setUInt64Param(reward.itemid());
    UIManager::sharedDirector()->show("ui_itemtips", kTipsZOrder, block, true);
}

// Only sends the request; the cell keeps its look until updateSignState or a new list repaints it.
void DailySigninComponent::collect(bool vip, bool general) const {
    GatewaySender::send(
        Req::stGainSignAward().set_day(today_).set_vip(vip ? 1 : 0).set_general(general ? 1 : 0));
}

void DailySigninComponent::touchDay(UI_sign_gift_cell* cell) {
    CellData data;
    // Also ends the call for a null cell, which the touch handler passes when the touched widget
    // belongs to no day cell.
    if (!readCellData(cell, data)) return;
    if (data.day < 1 || data.day > signList_.itemlist_size()) return;
    // Days before and after today end here with their tips, so collect, which sends today_, is
    // reached for today's cell alone.
    if (data.day != today_) {
        showSignGift(data.day);
        return;
    }
    // While dailySigned is set and the section has status 0, a touch on today brings the reminder
    // only, with neither tips nor a request.
    if (OthersManager::getInstance()->dailySigned != 0 &&
        FubenManager::getInstance()->getSectionStatus(kFirstDaySection) == 0) {
        ScrollMessageManager::sharedDirector()->showReminder(kFirstDayLocked);
        return;
    }
    const msg::sign_award_data& record = signList_.itemlist(data.day - 1);
    // With the general part taken, only the VIP part is left: it is collected if allowed, else the
    // player is asked with the VIP level from the record, and with level 0 the tips are shown.
    if (record.isget_general()) {
        if (record.isget_vip()) {
            showSignGift(data.day);
        } else if (record.canget_vip()) {
            collect(true, false);
        } else if (record.vip() != 0) {
            ConfirmAsk(kVipMode).uint64Value(record.vip()).show();
        } else {
            showSignGift(data.day);
        }
    } else if (!record.isget_vip()) {
        // One request takes both parts when both are allowed, so this test must come before those
        // for a single part.
        if (record.canget_general() && record.canget_vip()) {
            collect(true, true);
        } else if (record.canget_general()) {
            collect(false, true);
        } else if (record.canget_vip()) {
            collect(true, false);
        } else {
            showSignGift(data.day);
        }
    }
}

void DailySigninComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                               engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    // Stands apart from the chain below, so the same touch can close the rules and still be
    // matched against the other names.
    if (name.find("UI_sign_explain") != std::string::npos && rules_) rules_->setVisible(false);
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "mc_rule") {
        if (rules_) rules_->setVisible(true);
    } else if (name.find("mc_img_viplevel") != std::string::npos) {
        touchDay(dynamic_cast<UI_sign_gift_cell*>(rowkey::rowOf(widget)));
    }
}
