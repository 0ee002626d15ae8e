/*
 * Builds the activities grid and opens the screen behind a touched entry. update() checks the
 * "others" table against OthersManager's visibility map, places a cell for each open row and
 * stores the row's target on the cell's entry container. That stored number then drives both
 * setTipNum(), which picks the badge text by it, and the touch handler, which passes it to
 * showOtherListInfo(). update() also starts the badge timer, and onHide() stops it.
 */
#include "screens/dialogs/othercomponent.h"

#include <map>
#include <vector>

#include "config/table_manager.h"
#include "handler/msgsender.h"
#include "layouts/UI_otherslist.h"
#include "layouts/UI_otherslist_cell.h"
#include "manager/features/othersmanager.h"
#include "manager/features/rewardmanager.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "ui/uimanager.h"

namespace {

constexpr float kTop = 20;
constexpr float kGap = 15;
constexpr float kLeft = 10;
constexpr float kColumnStep = 145;
constexpr int kPerRow = 4;

// schedule() and unschedule() must name the same member function, so both take it from here.
// setTipNum has a float parameter because a scheduled step receives the elapsed time.
engine::SelSchedule badgeStep() {
    return static_cast<engine::SelSchedule>(&OtherComponent::setTipNum);
}

void open(const char* name, int zOrder = 0) {
    UIManager::sharedDirector()->show(name, zOrder, nullptr, true);
}

// The badge's text for the entry type, or empty when it stays hidden.
std::string badgeText(int type) {
    OthersManager* others = OthersManager::getInstance();
    switch (type) {
        case OtherComponent::kLunch:
            // Both conditions are needed: the meal not yet eaten and timeIsAble() true. If either
            // fails, the badge is hidden.
            return !others->eatenThisMeal && others->timeIsAble() ? "1" : "";
        case OtherComponent::kCommonActivity: {
            const int ready = RewardManager::getInstance()->getcangetnum();
            return ready > 0 ? std::to_string(ready) : "";
        }
        case OtherComponent::kDailySignIn:
            return others->dailySignGet ? "1" : "";
        default:
            return "";
    }
}

}  // namespace

OtherComponent::~OtherComponent() {
    UI_otherslist::disposeUIAssets();
}

void OtherComponent::onCreationComplete() {
    layout_ = UI_otherslist::create();
    if (!layout_) return;
    addChild(layout_);
    list_.create(layout_->getMc_touch());
}

// 0 stands for no type: a node that is no list cell, or a cell without its entry part, gives it,
// and badgeText() answers it with an empty text.
int OtherComponent::entryType(engine::Node* entry) {
    auto* cell = dynamic_cast<UI_otherslist_cell*>(entry);
    if (!cell || !cell->getMc_otherslist()) return 0;
    return cell->getMc_otherslist()->getUIIntData();
}

void OtherComponent::update() {
    list_.clear();
    const std::vector<const Table_others*> rows =
        Table_Manager::getInstance()->getTable_othersList();
    const int n = int(rows.size());
    std::map<int, bool>& visible = OthersManager::getInstance()->othersListVisible;
    float x = 0, y = kTop, height = 0;
    int placed = 0;
    for (int i = 0; i < n; ++i) {
        const Table_others* row = rows[size_t(i)];
        // i still advances over a null row, so the places of later rows, counted from 1, do not
        // shift.
        if (!row) continue;
        // A place the map does not know is closed.
        if (!visible.emplace(i + 1, false).first->second) continue;
        UI_otherslist_cell* cell = UI_otherslist_cell::create();
        if (!cell) break;
        list_.addRow(cell);
        const float h = cell->getContentSize().height;
        if (placed == 0) {
            // Set at the first placed cell because it needs a cell's height; with nothing placed
            // it stays 0. With h = 100 and 10 table rows it is 15 + 115 * (10 / 4 + 1) = 360.
            height = kGap + (h + kGap) * float(n / kPerRow + 1);
            y += h + kGap;
            x = kLeft;
        } else if (placed % kPerRow != 0) {
            // The columns lie at x = 10, 155, 300 and 445; the fifth cell (placed = 4) starts a
            // new line at 10.
            x += kColumnStep;
        } else {
            y += h + kGap;
            x = kLeft;
        }
        // y grows downwards from the top, while node positions grow upwards, hence the
        // subtraction. With height 360 and h = 100 the first line lies at 360 - 135 = 225 and the
        // second at 360 - 250 = 110.
        cell->setPosition(engine::Point(x, height - y));
        if (UI_otherslist_cell_mc_otherslist* entry = cell->getMc_otherslist()) {
            if (nak2000::NAK_Label* name = entry->getTxt_name()) name->setString(row->name);
            if (nak2000::NAK_UILoader* picture = entry->getLoader_img())
                picture->loadRGBAJPG("itemicon/" + row->icon);
            entry->setUIIntData(row->target);
        }
        ++placed;
    }
    list_.setContentHeight(height);
    // The timer is removed before it is set again, since update() can run repeatedly within one
    // showing. The direct call fills the badges without waiting a second for the first tick.
    unschedule(badgeStep());
    setTipNum();
    schedule(badgeStep(), kBadgeSeconds);
}

void OtherComponent::setTipNum(float) {
    for (engine::Node* entry : list_.getRows()) {
        auto* cell = dynamic_cast<UI_otherslist_cell*>(entry);
        if (!cell || !cell->getMc_otherslist()) continue;
        UI_otherslist_cell_mc_listnum* badge = cell->getMc_otherslist()->getMc_listnum();
        if (!badge) continue;
        const std::string text = badgeText(entryType(cell));
        // The visibility is set on every pass, so a badge disappears at the next tick once its
        // reason is gone.
        badge->setVisible(!text.empty());
        if (!text.empty() && badge->getTxt_num()) badge->getTxt_num()->setString(text);
    }
}

void OtherComponent::onHide() {
    unschedule(badgeStep());
}

// Neither argument is read: the grid comes from othersListVisible, so the new state has to be in
// that map before this call.
void OtherComponent::setActivityVisible(int, bool) {
    update();
}

// The list closes for any type, also for one the switch does not know, which then opens nothing.
void OtherComponent::showOtherListInfo(int type) {
    UIManager* screens = UIManager::sharedDirector();
    screens->hide(kScreenName);
    MsgSender* sender = MsgSender::getInstance();
    switch (type) {
        case kLevelUpGift:
            open("ui_levelupgift");
            break;
        case kLoginGift:
            open("ui_logingift");
            break;
        case kAnnouncement:
            // Opened at z-order 1000, above the other entries' screens, which open at 0.
            open("ui_announcement_net_version", 1000);
            break;
        case kCharge:
            open("ui_charge");
            break;
        case kVip:
            open("ui_vip");
            break;
        case kLunch:
            open("ui_lunch");
            break;
        case kCardDrawing:
            open("ui_cardactive");
            sender->sendReqClickCardDrawing();
            break;
        case kCommonActivity:
            open("ui_commonactive");
            sender->sendReqClickActivityButton();
            break;
        case kGiftCode:
            open("ui_giftexchange");
            break;
        case kDailySignIn:
            open("ui_dailysignin");
            screens->hide(kScreenName);
            break;
        case kServerOpen:
            open("ui_serveropen");
            sender->sendReqClickServerOpen();
            break;
        default:
            break;
    }
}

void OtherComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) {
    if (list_.getScrollView()) touchBeganOffset_ = list_.getScrollView()->getContentOffset();
}

void OtherComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                         engine::Event*) {
    if (!widget) return;
    if (widget->getUIName() == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
        return;
    }
    // An entry's container carries its type; the touch reaches it after the widget inside.
    if (widget->getUIIntData() != 0) showOtherListInfo(widget->getUIIntData());
}
