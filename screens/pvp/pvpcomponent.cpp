/*
 * Runs the three tabs of the robbing screen from counters held here and lists held by the
 * managers. setShowType sends requests when the tab really changes, then applyTab derives button
 * states, list visibility and the tip line from currentTab_. Opponent and ranking rows are thrown
 * away and rebuilt by update, while exchange rows are built once and only have their name lines
 * rewritten by updateExchange. Rows carry an id that the touch handler uses to start a fight, an
 * exchange or a visit. List heights must be computed before rows are placed, because rows are
 * positioned downwards from the top.
 */
#include "screens/pvp/pvpcomponent.h"

#include <string>
#include <vector>

#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "handler/msgsender.h"
#include "layouts/UI_pvp.h"
#include "layouts/UI_pvp_cell.h"
#include "layouts/UI_pvp_exchangecell.h"
#include "layouts/UI_pvp_rank_yesterday.h"
#include "layouts/UI_pvp_rankcell.h"
#include "manager/cards/itemmanager.h"
#include "manager/cards/propertymanager.h"
#include "manager/player/maincharacter.h"
#include "manager/social/arenabattlehooks.h"
#include "manager/social/baseuser.h"
#include "manager/social/pvpusermanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/common/confirmask.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "screens/pvp/pvprankpodium.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// The bytes each formatted text may take (what its fixed buffer held, less the final zero).
constexpr size_t kUserTipBytes = 299;
// Also limits the rank text in the ranking cells.
constexpr size_t kRankTipBytes = 199;
// Shared by the two suffixes updateExchange can append, times left and VIP level needed.
constexpr size_t kTimesLeftBytes = 99;
constexpr size_t kQuestionBytes = 99;

// The limit counts bytes, not characters: at three UTF-8 bytes for a common Chinese character, 99
// bytes hold 33 of them. Only the reminder with its arguments is cut, so text a caller puts in
// front, such as an item name, does not count.
std::string formatted(int number, std::initializer_list<ReminderArg> args, size_t bytes) {
    return engine::utf8Prefix(
        ScrollMessageManager::sharedDirector()->getReminderStringByIndex(number, args), bytes);
}

// Takes null so that callers can pass on a button whose parent is absent from the layout.
void select(nak2000::NAK_Button* button, bool selected) {
    if (button) button->setSelected(selected);
}

PVPUserManager& opponents() {
    return *PVPUserManager::getInstance();
}

// Linear search by row id, not by item id. Null means the id is not in the table, and both callers
// then leave the cell alone.
const Table_pvpExchange* exchangeRow(int id) {
    for (const Table_pvpExchange* row : Table_Manager::getInstance()->getTable_pvpExchangeList())
        if (row && row->id == id) return row;
    return nullptr;
}

}  // namespace

PVPComponent::~PVPComponent() {
    UI_pvp::disposeUIAssets();
}

void PVPComponent::onCreationComplete() {
    setHideToDisposeUILoaders(false);
    layout_ = UI_pvp::create();
    if (!layout_) return;
    addChild(layout_);
    for (VerticalScrollList* list : {&users_, &ranks_, &exchanges_}) {
        if (!list->create(layout_->getMc_touch())) continue;
        list->getScrollView()->setVisible(false);
    }
    // As currentTab_ starts at NONE, this counts as a change of tab and sends the first requests.
    // It must follow the loop, which hides all three lists, or the opponent list would end up
    // hidden.
    setShowType(PVP_UI_TYPE_USER);
    buildExchange();
}

void PVPComponent::onShow() {
    UIComponentPara* block = getComponentParam();
    if (!block) return;
    // Storing the tab first makes the comparison in setShowType come out equal, and that is what
    // keeps requests from being sent. The previous list is still hidden, because applyTab sets the
    // visibility of all three.
    currentTab_ = block->getIntParam();
    if (currentTab_ != PVP_UI_TYPE_NONE) setShowType(currentTab_);
}

void PVPComponent::update() {
    rebuildUsers();
    rebuildRanks();
}

// Null for NONE and for unknown numbers, which showList turns into no action; leaving the initial
// NONE state therefore needs no special case.
VerticalScrollList* PVPComponent::listOf(int tab) {
    switch (tab) {
        case PVP_UI_TYPE_USER:
            return &users_;
        case PVP_UI_TYPE_RANK:
            return &ranks_;
        case PVP_UI_TYPE_EXCHANGE:
            return &exchanges_;
        default:
            return nullptr;
    }
}

void PVPComponent::showList(int tab, bool visible) {
    VerticalScrollList* list = listOf(tab);
    if (list) setShown(list->getScrollView(), visible);
}

// Calling this with the current tab is allowed and only refreshes the display; setUserInfoData and
// onShow rely on that.
void PVPComponent::setShowType(int type) {
    if (type != currentTab_) {
        if (type == PVP_UI_TYPE_USER) {
            MsgSender::getInstance()->sendReqPvpInfo();
            if (opponents().get_lueduoUserVec().empty())
                MsgSender::getInstance()->sendReqPvpMatchUser(0);
        }
        if (layout_) {
            select(layout_->getMc_battle() ? layout_->getMc_battle()->getBtn_hero() : nullptr,
                   false);
            select(layout_->getMc_rank() ? layout_->getMc_rank()->getBtn_equip() : nullptr, false);
            select(layout_->getMc_exchange() ? layout_->getMc_exchange()->getBtn_item() : nullptr,
                   false);
        }
        // Needs the old value of currentTab_, so it has to run before the assignment below.
        showList(currentTab_, false);
    }
    currentTab_ = type;
    applyTab();
}

void PVPComponent::applyTab() {
    if (!layout_) return;
    select(layout_->getMc_battle() ? layout_->getMc_battle()->getBtn_hero() : nullptr,
           currentTab_ == PVP_UI_TYPE_USER);
    select(layout_->getMc_rank() ? layout_->getMc_rank()->getBtn_equip() : nullptr,
           currentTab_ == PVP_UI_TYPE_RANK);
    select(layout_->getMc_exchange() ? layout_->getMc_exchange()->getBtn_item() : nullptr,
           currentTab_ == PVP_UI_TYPE_EXCHANGE);
    for (int tab : {PVP_UI_TYPE_USER, PVP_UI_TYPE_RANK, PVP_UI_TYPE_EXCHANGE})
        showList(tab, tab == currentTab_);
    setShown(layout_->getMc_refresh(), currentTab_ == PVP_UI_TYPE_USER);
    // Must come before the switch: on tab 1 setUserTip may hide this counter again, and a later
    // setShown would undo that.
    setShown(layout_->getMc_refresh_num(), currentTab_ == PVP_UI_TYPE_USER);
    switch (currentTab_) {
        case PVP_UI_TYPE_USER:
            setUserTip();
            break;
        case PVP_UI_TYPE_RANK:
            setRankTip();
            break;
        case PVP_UI_TYPE_EXCHANGE:
            setExchangeTip();
            break;
        default:
            break;
    }
}

void PVPComponent::setUserTip() {
    if (!layout_) return;
    setText(layout_->getTxt_info(),
            formatted(kUserTip, {info_[0], info_[1], info_[2]}, kUserTipBytes));
    if (UI_pvp_mc_refresh_num* counter = layout_->getMc_refresh_num()) {
        setText(counter->getTxt_num(), std::to_string(info_[5]));
        // The visibility doubles as state: the touch handler reads it to tell a counted refresh
        // from an uncounted one. With info_[4] at 0 and info_[5] at 3 the counter shows 3; with
        // any other info_[4] it is hidden and a refresh is sent without a question.
        counter->setVisible(info_[4] == 0);
    }
}

// Reads the same info_ array as tab 1. Since setUserInfoData takes values only while tab 1 is
// current, this tip shows the numbers of the last reply taken there, or zeros before the first.
void PVPComponent::setRankTip() {
    if (!layout_ || currentTab_ != PVP_UI_TYPE_RANK) return;
    setText(layout_->getTxt_info(),
            formatted(kRankTip, {info_[0], info_[2], info_[3]}, kRankTipBytes));
}

void PVPComponent::setExchangeTip() {
    // The three tabs share txt_info, so a call while another tab is open must not overwrite that
    // tab's tip.
    if (!layout_ || currentTab_ != PVP_UI_TYPE_EXCHANGE) return;
    setText(layout_->getTxt_info(),
            reminder(kExchangeTip) +
                std::to_string(MainCharacter::getInstance()->getPlayerBaseInfo().getExploit()));
}

void PVPComponent::setUserInfoData(const std::array<uint32_t, 6>& values) {
    if (currentTab_ != PVP_UI_TYPE_USER) return;
    for (size_t i = 0; i < values.size(); ++i) info_[i] = static_cast<int32_t>(values[i]);
    // The tab is already the current one, so this redraws the tip and counter without sending a
    // new request; otherwise each reply would trigger the next.
    setShowType(PVP_UI_TYPE_USER);
}

void PVPComponent::rebuildUsers() {
    if (!users_.getContainer()) return;
    const std::vector<uint32_t>& ids = opponents().get_lueduoUserVec();
    users_.clear();
    // An empty list leaves no old row behind: a row of an earlier match is not fought again.
    userHeight_ = float(ids.size()) * kUserRowHeight + kListMargin;
    if (ids.empty()) {
        users_.setContentHeight(0);
        return;
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        BaseUser* user = opponents().getUser(ids[i]);
        // A skipped opponent keeps its slot, as positions follow i, so a gap stays in the list.
        if (!user) continue;
        UI_pvp_cell* cell = UI_pvp_cell::create();
        if (!cell) break;
        fillTypeUserCellData(cell, user);
        // Rows are placed from the top down. With two opponents the height is 2 * 153 + 20 = 326,
        // so row 0 sits at 173 and row 1 at 20, which leaves the margin below the last row.
        cell->setPosition(cell->getPositionX() + 15, userHeight_ - kUserRowHeight * float(i + 1));
        users_.addRow(cell);
    }
    users_.setContentHeight(userHeight_);
}

void PVPComponent::fillTypeUserCellData(UI_pvp_cell* cell, const BaseUser* user) {
    if (!cell || !user) return;
    cell->setUIUInt32Data(user->charId);
    setText(cell->getTxt_info(), user->name + " Lv" + std::to_string(user->level));
    // Rank 0 is treated like a rank beyond the limit: 0 and 1001 both give "1000+", while 1000 is
    // printed as it is.
    const bool unranked = user->rank == 0 || user->rank > 1000;
    setText(cell->getTxt_rank(),
            reminder(kRankPrefix) + (unranked ? std::string("1000+") : std::to_string(user->rank)));
    fillLoaderMoney(cell->getLoader_money(), user->gold);
    const std::vector<const msg::pvp_hero_info*> heroes = user->getBattleCardsData();
    // The holders are in reverse order: the first hero goes into loader_item_1 and the second into
    // loader_item_0. With fewer than two heroes the remaining holder is not touched.
    nak2000::NAK_UIContainer* holders[2] = {cell->getLoader_item_1(), cell->getLoader_item_0()};
    for (size_t i = 0; i < 2 && i < heroes.size(); ++i) {
        const Table_heroInfo* row = propertymanager::getInstance()->getbase(heroes[i]->dwbaseid());
        if (holders[i] && row)
            UIDataManager::getInstance()->fillHeroContainer(holders[i], nullptr, row,
                                                            IMG_SIZE_SMALL, true);
    }
}

// Each lower bound belongs to the higher picture: 49999 gives 1, 50000 gives 2, 200000 gives 3,
// 1000000 gives 4 and 5000000 gives 5. Negative amounts give 1.
int PVPComponent::moneyImage(int64_t money) {
    if (money < 50000) return 1;
    if (money < 200000) return 2;
    if (money < 1000000) return 3;
    if (money > 4999999) return 5;
    return 4;
}

void PVPComponent::fillLoaderMoney(nak2000::NAK_UILoader* holder, int64_t money) {
    if (holder) holder->loadRGBAJPG("itemicon/img_pvp_money" + std::to_string(moneyImage(money)));
}

void PVPComponent::rebuildRanks() {
    if (!ranks_.getContainer()) return;
    const std::vector<msg::pvp_user_info>& ranking = opponents().get_lueduoRankList();
    ranks_.clear();
    const float count = float(ranking.size());
    // The offset makes the last row end at a fixed height. With ten entries this is 10 * 125 - 155
    // = 1095, and fillTypeRankCellData puts index 9 at 1095 - 1125 + 50 = 20. Three entries or
    // fewer need room for the podium only, whose position becomes 220 - 200 = 20.
    rankHeight_ = ranking.size() <= kPodiumPlaces ? kShortRankHeight : count * kRankRowHeight - 155;
    // As with the opponents, an empty ranking leaves no old row behind.
    if (ranking.empty()) {
        ranks_.setContentHeight(0);
        return;
    }
    if (UI_pvp_rank_yesterday* podium = UI_pvp_rank_yesterday::create()) {
        podium->setPosition(podium->getPositionX() + 28, rankHeight_ - 200);
        pvprankpodium::fill(podium, ranking);
        ranks_.addRow(podium);
    }
    // The first three entries belong to the podium, so rows start at index 3 of the same vector.
    for (size_t i = kPodiumPlaces; i < ranking.size(); ++i) {
        UI_pvp_rankcell* cell = UI_pvp_rankcell::create();
        if (!cell) break;
        ranks_.addRow(cell);
        fillTypeRankCellData(cell, ranking[i], int(i));
    }
    ranks_.setContentHeight(rankHeight_);
}

// Reads rankHeight_, so rebuildRanks must have set it for the current ranking. The index counts
// from the start of the vector, podium entries included.
void PVPComponent::fillTypeRankCellData(UI_pvp_rankcell* cell, const msg::pvp_user_info& entry,
                                        int index) {
    if (!cell) return;
    cell->setPosition(cell->getPositionX() + 27, rankHeight_ - kRankRowHeight * float(index) + 50);
    cell->setUIName("rankcell_" + std::to_string(index - kPodiumPlaces));
    cell->setUIUInt32Data(entry.charid());
    setText(cell->getTxt_name(), entry.playername());
    // Numbering restarts below the podium: index 3 shows rank 1, and index 9 shows rank 7.
    setText(cell->getTxt_rank(), formatted(kTodayRank, {index - 2}, kRankTipBytes));
    setText(cell->getTxt_score(), std::to_string(entry.wingold()) + reminder(kGoldUnit));
    // A charid with its top bit set becomes negative here and gets no visit control; the
    // "btn_show" branch repeats this test before sending.
    const bool player = static_cast<int32_t>(entry.charid()) >= 0;
    setShown(cell->getMc_show(), index <= kLastVisitRow && player);
}

void PVPComponent::buildExchange() {
    if (!exchanges_.getContainer()) return;
    const std::vector<const Table_pvpExchange*> rows =
        Table_Manager::getInstance()->getTable_pvpExchangeList();
    // Counts table rows, not cells actually added, because updateExchange walks the tags from
    // kExchangeTagBase up to this count and skips the missing ones.
    exchangeCount_ = int(rows.size());
    exchangeHeight_ = float(rows.size()) * kExchangeRowHeight + kListMargin;
    for (size_t i = 0; i < rows.size(); ++i) {
        UI_pvp_exchangecell* cell = UI_pvp_exchangecell::create();
        if (!cell) break;
        cell->setTag(kExchangeTagBase + int(i));
        fillTypeExchangeCellData(cell, rows[i], int(i));
    }
    exchanges_.setContentHeight(exchangeHeight_);
}

void PVPComponent::fillTypeExchangeCellData(UI_pvp_exchangecell* cell, const Table_pvpExchange* row,
                                            int index) {
    if (!cell || !row) return;
    const Table_item* item = ItemManager::getInstance()->getbase(uint32_t(row->itemId));
    // Returning before addRow keeps a good without an item record out of the list; its slot stays
    // empty, as positions follow the table index. With two goods the height is 2 * 178 + 20 = 376,
    // placing them at 198 and 20.
    if (!item) return;
    cell->setPosition(cell->getPositionX() + 22,
                      exchangeHeight_ - kExchangeRowHeight * float(index + 1));
    // The key by which updateExchange and beginExchange find the table row again.
    cell->setUIIntData(row->id);
    if (UI_pvp_exchangecell_mc_item* icon = cell->getMc_item()) {
        UIDataManager::getInstance()->fillItemContainer(icon, nullptr, item, IMG_SIZE_MIDDLE);
        if (icon->getTxt_level()) icon->getTxt_level()->setString(std::to_string(row->count));
    }
    setText(cell->getTxt_info(), item->tips);
    setText(cell->getTxt_name(), item->name);
    if (UI_pvp_exchangecell_button_exchange* button = cell->getButton_exchange())
        setText(button->getTxt_money(), std::to_string(row->price) + reminder(kExploitUnit));
    exchanges_.addRow(cell);
}

int PVPComponent::getLimitLevel(const Table_pvpExchange* row) {
    if (!row) return 0;
    for (const Table_pvpExchange* other : Table_Manager::getInstance()->getTable_pvpExchangeList())
        if (other && other->itemId == row->itemId) return other->needVipLevel;
    return 0;
}

void PVPComponent::setExchangeTime(uint32_t itemId, uint32_t times) {
    // Replaces the stored count instead of adding to it. The key is the item id, so goods
    // exchanging the same item share one count.
    exchangeTimes_[int(itemId)] = int(times);
}

void PVPComponent::updateExchange() {
    nak2000::NAK_UIContainer* container = exchanges_.getContainer();
    if (!container) return;
    const int vip = MainCharacter::getInstance()->getCurrentVipLevel();
    for (int i = 0; i < exchangeCount_; ++i) {
        auto* cell =
            dynamic_cast<UI_pvp_exchangecell*>(container->getChildByTag(kExchangeTagBase + i));
        if (!cell) continue;
        const Table_pvpExchange* row = exchangeRow(cell->getUIIntData());
        const Table_item* item =
            row ? ItemManager::getInstance()->getbase(uint32_t(row->itemId)) : nullptr;
        if (!item) continue;
        const int limit = getLimitLevel(row);
        // Starts from the plain item name each time, so repeated updates do not pile up suffixes.
        std::string line = item->name;
        if (limit != 0 && vip < limit) {
            line += formatted(kVipNeeded, {limit}, kTimesLeftBytes);
        } else {
            const auto used = exchangeTimes_.find(row->itemId);
            // An item without an entry counts as never exchanged: a daily limit of 5 leaves 5, and
            // after a stored count of 2 it leaves 3.
            const int left = row->dailyLimit - (used == exchangeTimes_.end() ? 0 : used->second);
            line += formatted(kTimesLeft, {left}, kTimesLeftBytes);
        }
        setText(cell->getTxt_name(), line);
    }
}

// Checks run in the order VIP level, daily count, exploit, and the first one that fails decides
// which message the player sees. Nothing is sent until the question is confirmed.
void PVPComponent::beginExchange(UI_pvp_exchangecell* cell) {
    if (!cell) return;
    const Table_pvpExchange* row = exchangeRow(cell->getUIIntData());
    if (!row) return;
    const int limit = getLimitLevel(row);
    if (MainCharacter::getInstance()->getCurrentVipLevel() < limit && limit > 0) {
        ConfirmAsk(kVipMode).show();
        return;
    }
    const auto used = exchangeTimes_.find(row->itemId);
    if (used != exchangeTimes_.end() && used->second == row->dailyLimit) {
        ScrollMessageManager::sharedDirector()->showReminder(kExchangedAll);
        return;
    }
    // A negative price is raised to 0 before the unsigned conversion; -1 would otherwise turn into
    // 4294967295 and refuse everyone but a player holding that much.
    if (MainCharacter::getInstance()->getExploit() < uint32_t(std::max(0, row->price))) {
        ScrollMessageManager::sharedDirector()->showReminder(kExploitShort);
        return;
    }
    const Table_item* item = ItemManager::getInstance()->getbase(uint32_t(row->itemId));
    // Stored before the box opens, because onConfirmPvpExchange takes no argument and reads the
    // row id from here.
    pendingExchange_ = row->id;
    ConfirmAsk(kExchangeMode)
        .uint64Value(uint64_t(uint32_t(row->id)))
        .text(formatted(kExchangeQuestion, {row->price, item ? item->name : std::string()},
                        kQuestionBytes))
        .show([this] { onConfirmPvpExchange(); });
}

void PVPComponent::onConfirmPvpExchange() {
    MsgSender::getInstance()->sendReqPvpExchange(uint32_t(pendingExchange_));
}

void PVPComponent::onConfirmRefreshUser() {
    MsgSender::getInstance()->sendReqPvpMatchUser(1);
}

// Refusals come before the request: the battle hook, then energy, then an opponent the manager
// does not know, which is dropped silently.
void PVPComponent::start_battle(uint32_t opponentId) {
    if (!ArenaBattleHooks::get().canBattle()) return;
    if (MainCharacter::getInstance()->getPlayerBaseInfo().getEnergy() < uint32_t(kMinEnergy)) {
        UIDataManager::getInstance()->showNeedAlter(kEnergyKind, 0);
        return;
    }
    const BaseUser* user = opponents().getUser(opponentId);
    if (!user) return;
    // The bound itself still passes: pvpTimes of 2 may be fought, 3 is refused.
    if (user->pvpTimes > kMaxRobbedToday) {
        ScrollMessageManager::sharedDirector()->showReminder(kRobbedTooOften);
        return;
    }
    MsgSender::getInstance()->sendReqPvpBegin(opponentId);
}

void PVPComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) {
    drag_.touchBegan(users_.getScrollView());
}

void PVPComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                       engine::Event*) {
    if (!widget) return;
    // A release that ends a drag of the opponent list is not a tap. This stands before the name
    // checks, so it covers every control handled below.
    if (users_.getScrollView() && drag_.isDrag(users_.getScrollView())) return;
    const std::string& name = widget->getUIName();
    MsgSender* sender = MsgSender::getInstance();
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "mc_go") {
        if (const std::optional<uint32_t> id = rowkey::uint32Key(widget)) start_battle(*id);
    } else if (name == "mc_refresh") {
        UI_pvp_mc_refresh_num* counter = layout_ ? layout_->getMc_refresh_num() : nullptr;
        const bool counted = counter && counter->isVisible();
        if (!counted) {
            sender->sendReqPvpMatchUser(1);
        } else if (info_[5] > 0) {
            // Only the question depends on the remaining count; confirming sends the same request,
            // with argument 1, as the uncounted branch above.
            ConfirmAsk(kRefreshMode).show([this] { onConfirmRefreshUser(); });
        } else {
            ScrollMessageManager::sharedDirector()->showReminder(kNoRefreshLeft);
        }
    } else if (name == "mc_battle") {
        // Sent here too because setShowType asks for nothing when tab 1 is already open, so
        // tapping the tab again still fetches the counters.
        sender->sendReqPvpInfo();
        setShowType(PVP_UI_TYPE_USER);
    } else if (name == "mc_rank") {
        sender->sendReqRankList();
        setShowType(PVP_UI_TYPE_RANK);
    } else if (name == "mc_exchange") {
        setShowType(PVP_UI_TYPE_EXCHANGE);
    } else if (name == "button_exchange") {
        beginExchange(dynamic_cast<UI_pvp_exchangecell*>(rowkey::rowOf(widget)));
    } else if (name == "btn_show") {
        // The button stands in mc_show, which stands in the ranking row.
        nak2000::NAK_UISprite* row = rowkey::rowOf(rowkey::rowOf(widget));
        if (!row) return;
        const uint32_t id = row->getUIUInt32Data();
        if (static_cast<int32_t>(id) >= 0) sender->sendReqObserveOtherUserInfo(id);
    }
}
