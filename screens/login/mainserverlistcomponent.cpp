/*
 * Lists the zones the player may choose, with the recently used ones first, and writes the chosen
 * one to ORVConfig. update() builds the rows from the allowed zones and the stored recent list,
 * and sets contentHeight_ before fillCellData places the rows by it. fillCellData leaves the zone
 * number on the row, and the touch handler reads it back from there. The login screen is then told
 * to update, since it takes the zone from the configuration.
 */
#include "screens/login/mainserverlistcomponent.h"

#include <set>

#include "config/orvconfig.h"
#include "engine/base/log.h"
#include "engine/io/userdefault.h"
#include "layouts/UI_login_server.h"
#include "layouts/UI_login_server_cell.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"
#include "ui/uiutils.h"

namespace {

constexpr const char* kSelectedZoneKey = "selectedzone";
constexpr const char* kLoginScreen = "ui_login";
constexpr const char* kMaintainFlag = "maintain";
constexpr const char* kNewFlag = "new";
constexpr int kReminderMaintain = 517;
constexpr int kReminderRecent = 518;
constexpr int kReminderNew = 519;
constexpr int kReminderOpen = 520;

}  // namespace

MainServerListComponent::~MainServerListComponent() {
    UI_login_server::disposeUIAssets();
}

// With 5, 2, 8 and 2 allowed and "8:9:5" stored, the rows are 5 and 8 as recent, then 2. The
// stored 9 is not allowed and drops out, and the second 2 is skipped. The set sorts the recent
// zones by number, so the order in which they were used does not show; the rest keep the order of
// the allowed list.
std::vector<MainServerListComponent::ZoneRow> MainServerListComponent::zoneRows(
    const std::vector<int>& allowed, const std::string& selectedZones) {
    const std::set<int> allowedSet(allowed.begin(), allowed.end());
    std::vector<int> stored;
    splitStr(selectedZones, ":", stored);
    std::set<int> recent;
    for (int zone : stored)
        if (allowedSet.count(zone)) recent.insert(zone);

    std::vector<ZoneRow> rows;
    for (int zone : recent) rows.push_back({zone, true});
    // Starts with the recent zones, so that the insertion below fails both for these and for a
    // number that appears twice in the allowed list.
    std::set<int> listed(recent);
    for (int zone : allowed)
        if (listed.insert(zone).second) rows.push_back({zone, false});
    return rows;
}

void MainServerListComponent::onCreationComplete() {
    layout_ = UI_login_server::create();
    if (!layout_) return;
    addChild(layout_);
    list_.create(layout_->getMc_touch());
}

void MainServerListComponent::update() {
    // The rows of the previous showing go first: the list is built anew each time.
    list_.clear();
    ORVConfig* config = ORVConfig::instance();
    const std::vector<int32_t> allowed =
        config->getServerIdList(config->getChannelId() + "_" + config->getSystemVersionlId());
    // Counted from the allowed zones and not from the rows made, so a zone without an entry still
    // adds its kRowPitch to the height, as spare room below the last row.
    contentHeight_ = kRowPitch * static_cast<int>(allowed.size()) + kContentMargin;

    const std::vector<ZoneRow> rows =
        zoneRows(std::vector<int>(allowed.begin(), allowed.end()),
                 engine::UserDefault::getInstance()->getString(kSelectedZoneKey));
    const ZoneListData& zones = config->getZoneListData();
    int index = 0;
    for (const ZoneRow& row : rows) {
        const ZoneData* zone = zones.getZoneDataByID(row.zone);
        if (!zone) continue;  // no entry: no row, and the index stays
        UI_login_server_cell* cell = UI_login_server_cell::create();
        if (!cell) continue;
        list_.addRow(cell);
        fillCellData(cell, zone, index++, row.recent);
    }
    list_.setContentHeight(static_cast<float>(contentHeight_));
}

void MainServerListComponent::fillCellData(UI_login_server_cell* row, const ZoneData* zone,
                                           int index, bool recent) {
    if (!row || !zone) return;
    // The row's key is its zone number; the tap reads it back from the touched background.
    row->setUIIntData(zone->disc);
    // The row keeps its own x, moved by kRowShift, while its y is replaced. Index 0 lies
    // kFirstRowDrop below the top of the content, and each further index lies one kRowPitch lower.
    const engine::Point at = row->getPosition();
    row->setPosition(engine::Point(
        at.x + kRowShift, static_cast<float>(contentHeight_ - kRowPitch * index - kFirstRowDrop)));
    engine::log("[server_list]%d,%s", zone->disc, zone->name.c_str());
    if (nak2000::NAK_Label* label = row->getTxt_server_id())
        label->setString(std::to_string(zone->disc));
    if (nak2000::NAK_Label* label = row->getTxt_server_name()) label->setString(zone->name);

    // Everything that may vary is hidden first, so that one background and one badge remain after
    // the choice below.
    setShown(row->getMc_server_cell(), false);
    setShown(row->getMc_server_cell2(), false);
    setShown(row->getMc_type_new(), false);
    setShown(row->getMc_type_hot(), false);
    setShown(row->getMc_type_now(), false);

    // Being recent decides the background and the badge, and maintenance decides the text. A
    // recent zone under maintenance gets the second background, the "now" badge and the
    // maintenance text. A recent zone flagged "new" is shown as recent; the "new" badge and text
    // are for zones not used lately. Any other zone gets the "hot" badge.
    const bool maintain = zone->flag == kMaintainFlag;
    engine::Node* background = row->getMc_server_cell();
    engine::Node* badge = row->getMc_type_hot();
    int reminder = maintain ? kReminderMaintain : kReminderOpen;
    if (recent) {
        background = row->getMc_server_cell2();
        badge = row->getMc_type_now();
        reminder = maintain ? kReminderMaintain : kReminderRecent;
    } else if (zone->flag == kNewFlag) {
        badge = row->getMc_type_new();
        reminder = kReminderNew;
    }
    setShown(background, true);
    setShown(badge, true);
    if (nak2000::NAK_Label* label = row->getTxt_server_type())
        label->setString(
            ScrollMessageManager::sharedDirector()->getReminderStringByIndex(reminder));
}

// The drag check needs the start of the touch; without it, onTouchEndCompoment could not tell a
// scroll that ends on a row from a tap.
void MainServerListComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                                    engine::Event*) {
    drag_.touchBegan(list_.getScrollView());
}

void MainServerListComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                  engine::Event*) {
    if (!widget || drag_.isDrag(list_.getScrollView())) return;
    const std::string& name = widget->getUIName();
    // The two names are the two backgrounds, of which fillCellData shows one per row; both lead to
    // the same choice.
    if (name == "mc_server_cell" || name == "mc_server_cell2") {
        const std::optional<int32_t> zone = rowkey::intKey(widget);
        // A widget without a key, or with zone 0, chooses nothing and leaves the list open.
        if (!zone || *zone == 0) return;
        // The zone is set before the login screen updates, because its refresh reads the number
        // from the configuration.
        ORVConfig::instance()->setzone(*zone);
        UIManager* screens = UIManager::sharedDirector();
        screens->hide(kScreenName);
        if (UICompoment* login = screens->findComponentByName(kLoginScreen)) login->update();
    } else if (name == "mc_close") {
        // Closing this way leaves the chosen zone as it was, so the login screen needs no update.
        UIManager::sharedDirector()->hide(kScreenName);
    }
}
