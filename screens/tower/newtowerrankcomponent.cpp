/*
 * Shows one ranking list, held by FubenManager, in two parts split at podiumCount(): the entries
 * before it fill the podium in row 0, those after it fill the rows from index 1. The two parts use
 * different layouts, so createRow(), rowFits() and fillRow() all branch on index 0 and must agree.
 * The fill methods read the list again on each call and keep no copy, so update() only has to
 * reload the table and rewrite the player's own places. A row stores its player's id, which the
 * visit button reads back.
 */
#include "screens/tower/newtowerrankcomponent.h"

#include <string>

#include "config/reminderformat.h"
#include "handler/msgsender.h"
#include "handler/socialcmdhandler.h"
#include "layouts/UI_newtower_rank.h"
#include "layouts/UI_newtower_rankcell.h"
#include "layouts/UI_pvp_rank_yesterday.h"
#include "manager/dungeon/fubenmanager.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace {

// Reminders: today's and yesterday's place, yesterday unranked; a row's place and score.
constexpr int kToday = 528;
constexpr int kYesterday = 529;
constexpr int kUnranked = 530;
constexpr int kPlace = 259;
constexpr int kScore = 527;
// The largest 32-bit value stands for no place, so it has to be told apart before a place is
// written as a number.
constexpr uint32_t kNotRanked = 0xFFFFFFFFu;
constexpr uint32_t kLastPlace = 1000;
constexpr const char* kEmptyPlace = "?????";
constexpr const char* kFloorAndStars = "%d层  %d星";

const msg::tower_rank_list& ranking() {
    return FubenManager::getInstance()->getNewFuWenRankData();
}
unsigned int podiumCount() {
    return FubenManager::getInstance()->towerRankValue;
}
// A packed score: the floor in the thousands, the stars below.
int floorOf(uint32_t score) {
    // A score of 12034 is floor 12 with 34 stars.
    return static_cast<int>(score / 1000);
}
int starsOf(uint32_t score) {
    return static_cast<int>(score % 1000);
}

}  // namespace

NewTowerRankComponent::~NewTowerRankComponent() {
    UI_newtower_rankcell::disposeUIAssets();
    UI_pvp_rank_yesterday::disposeUIAssets();
    UI_newtower_rank::disposeUIAssets();
}

void NewTowerRankComponent::onCreationComplete() {
    layout_ = UI_newtower_rank::create();
    if (!layout_) return;
    addChild(layout_);
    if (!table_) table_ = createTableView(layout_->getMc_touch());
}

void NewTowerRankComponent::onHide() {
    UIManager::sharedDirector()->remove(kScreenName);
}

void NewTowerRankComponent::update() {
    if (table_) table_->reloadData();
    setPlayRankInfo();
}

unsigned int NewTowerRankComponent::numberOfCellsInTableView(engine::TableView*) {
    // The podium, then the entries after it; a count beyond the list leaves the podium alone
    // rather than a count that wraps.
    const unsigned int size = static_cast<unsigned int>(ranking().user_list_size());
    const unsigned int k = podiumCount();
    // With 13 entries and a podium of 3 this gives 11 cells: the podium and 10 rows. An empty list
    // still gives 1.
    return (size > k ? size - k : 0) + 1;
}

engine::Size NewTowerRankComponent::tableCellSizeForIndex(engine::TableView*, unsigned int idx) {
    return idx == 0 ? engine::Size(kPodiumWidth, kPodiumHeight)
                    : engine::Size(kRowWidth, kRowHeight);
}

// createRow() is told only the index, so the flag tells it that the row is being made inside an
// update of an existing cell. A podium made then stands at x 5 instead of 19. The flag must be
// cleared afterwards, or later new podiums would take the wrong position.
void NewTowerRankComponent::updateCellAt(engine::TableViewCell* cell, unsigned int idx, int mode) {
    replacing_ = true;
    TableListComponent::updateCellAt(cell, idx, mode);
    replacing_ = false;
}

engine::Node* NewTowerRankComponent::createRow(unsigned int idx) {
    if (idx == 0) {
        UI_pvp_rank_yesterday* podium = UI_pvp_rank_yesterday::create();
        if (podium) podium->setPositionX(replacing_ ? kReplacedPodiumX : kPodiumX);
        return podium;
    }
    UI_newtower_rankcell* row = UI_newtower_rankcell::create();
    if (row) row->setPositionX(kRowX);
    return row;
}

// A node of the other layout does not fit, nor does a null one. Both fill methods cast to their
// own layout and do nothing on a mismatch, so a podium kept for a player row would never be
// filled.
bool NewTowerRankComponent::rowFits(engine::Node* row, unsigned int idx) const {
    return idx == 0 ? dynamic_cast<UI_pvp_rank_yesterday*>(row) != nullptr
                    : dynamic_cast<UI_newtower_rankcell*>(row) != nullptr;
}

void NewTowerRankComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    if (idx == 0)
        setYestdayCellData(dynamic_cast<UI_pvp_rank_yesterday*>(row));
    else
        setCellData(dynamic_cast<UI_newtower_rankcell*>(row), idx);
}

std::string NewTowerRankComponent::placeText(uint32_t place) {
    return place > kLastPlace ? std::string("1000+") : std::to_string(place);
}

void NewTowerRankComponent::setPlayRankInfo() {
    if (!layout_) return;
    const msg::tower_rank_list& list = ranking();
    const uint32_t yesterday = list.yestodayrank();
    // The unranked mark is tested before placeText(), which would write it as "1000+". Today's
    // place goes through placeText() alone.
    const std::string yesterdayText =
        yesterday == kNotRanked ? reminder(kUnranked, {}) : placeText(yesterday);
    setText(layout_->getTxt_me(), reminder(kToday, {}) + placeText(list.todayrank()) + "   " +
                                      reminder(kYesterday, {}) + yesterdayText);
}

void NewTowerRankComponent::setYestdayCellData(UI_pvp_rank_yesterday* podium) {
    const msg::tower_rank_list& list = ranking();
    const unsigned int k = podiumCount();
    // There are three slots, so a count above 3, or one larger than the list, leaves the podium as
    // it is. A count of 0 passes and marks all three places empty.
    if (!podium || k > 3 || static_cast<unsigned int>(list.user_list_size()) < k) return;
    struct Place {
        nak2000::NAK_Label* name;
        nak2000::NAK_Label* score;
    };
    // A missing part of the podium layout yields null labels here instead of being dereferenced.
    const Place places[3] = {
        {podium->getMc_first() ? podium->getMc_first()->getTxt_name() : nullptr,
         podium->getMc_first() ? podium->getMc_first()->getTxt_gold() : nullptr},
        {podium->getMc_second() ? podium->getMc_second()->getTxt_name() : nullptr,
         podium->getMc_second() ? podium->getMc_second()->getTxt_gold() : nullptr},
        {podium->getMc_third() ? podium->getMc_third()->getTxt_name() : nullptr,
         podium->getMc_third() ? podium->getMc_third()->getTxt_gold() : nullptr},
    };
    for (unsigned int p = 0; p < 3; ++p) {
        // With a count of 2, the first two slots show entries 0 and 1 and the third shows the
        // empty mark. Writing the mark also clears what a reused podium showed before.
        if (p < k) {
            const msg::tower_rank_data& entry = list.user_list(static_cast<int>(p));
            setText(places[p].name, entry.name());
            setText(places[p].score,
                    SocialCmdHandler::fitBuffer(
                        ReminderFormat::format(kFloorAndStars, {floorOf(entry.fuwenstar()),
                                                                starsOf(entry.fuwenstar())}),
                        kScoreBuffer));
        } else {
            setText(places[p].name, kEmptyPlace);
            setText(places[p].score, kEmptyPlace);
        }
    }
}

void NewTowerRankComponent::setCellData(UI_newtower_rankcell* cell, unsigned int idx) {
    const msg::tower_rank_list& list = ranking();
    // Index 0 is the podium, and taking 1 from it below would wrap.
    if (!cell || idx == 0) return;
    const unsigned int r = idx - 1;
    // Entries of the podium are skipped: with a podium of 3, table index 1 gives r = 0 and entry
    // 3, the first of today's ranking.
    const unsigned int e = podiumCount() + r;
    if (e >= static_cast<unsigned int>(list.user_list_size())) return;
    const msg::tower_rank_data& entry = list.user_list(static_cast<int>(e));
    cell->setUIIntData(static_cast<int32_t>(r));
    // The key that onClickAccess() reads back when the visit button is pressed.
    cell->setUIUInt64Data(entry.charid());
    // The place shown is the table index, not the position in the list, because the list also
    // holds the podium's entries.
    setText(cell->getTxt_rank(), reminder(kPlace, {static_cast<int>(idx)}));
    setText(cell->getTxt_name(), entry.name());
    setText(cell->getTxt_score(),
            SocialCmdHandler::fitBuffer(
                reminder(kScore, {floorOf(entry.fuwenstar()), starsOf(entry.fuwenstar())}),
                kScoreBuffer));
    // r below 10 means places 1 to 10. Visibility is set both ways, so a reused cell gets its
    // button back when it moves to a row that may be visited.
    if (engine::Node* show = cell->getMc_show())
        show->setVisible(r < kVisitRows && entry.charid() < kFirstRobotId);
}

void NewTowerRankComponent::onClickAccess(nak2000::NAK_UISprite* button) {
    const std::optional<uint64_t> id = rowkey::uint64Key(button);
    // A button without a key sends nothing. The id range is tested again here, independently of
    // whether the button was shown.
    if (id && *id < kFirstRobotId) MsgSender::getInstance()->sendReqObserveOtherUserInfo(*id);
}

void NewTowerRankComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_back") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "mc_show") {
        onClickAccess(widget);
    }
}
