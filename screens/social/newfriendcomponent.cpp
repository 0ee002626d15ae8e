/*
 * Drives a tabbed screen whose current tab decides which of NewFriendManager's lists the table
 * draws and which panels are shown. It keeps no copy of the players: shownList hands out the
 * manager's own vector, and update sorts the list, reloads the table and refills the panels and
 * reward cells. setCellData, setUIData and setDataForCell store ids, amounts and states on the
 * widgets, and the touch handler reads them back to build a request. Sending a request changes
 * nothing on the screen; new counts and states appear when update next runs over the manager's
 * data.
 */
#include "screens/social/newfriendcomponent.h"

#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/scene/director.h"
#include "handler/msgsender.h"
#include "layouts/UI_friend.h"
#include "layouts/UI_friend_activecell.h"
#include "layouts/UI_friend_cell.h"
#include "manager/player/maincharacter.h"
#include "manager/social/newfriendmanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_textinput.h"
#include "net/gametime.h"
#include "proto/massive.pb.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "screens/social/mailcomponent.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// Counters are formatted into buffers of this size.
constexpr size_t kTextBuffer = 100;
// Reminder numbers. 594, 641, 595, 597 and 596 take a number or two through formatted(); 598, 599
// and 178 are read as plain text by reminder(); 145 and 49 are popped up by showReminder.
constexpr int kGivenToday = 594;
constexpr int kCollectedToday = 641;
constexpr int kFriendCount = 595;
constexpr int kOnline = 598;
constexpr int kLastOnline = 599;
constexpr int kInvited = 597;
constexpr int kRewardTimes = 596;
constexpr int kRewardCount = 178;
constexpr int kRewardNotYet = 145;
constexpr int kRewardTaken = 49;
// The request row's search bar and the first friend row take more room.
constexpr float kFirstFriendExtra = 15;
// Added to row 0 alone: with a row height of 117 the first request row is 252 high, the first
// friend row 132 and every later row 122.
constexpr float kFirstRequestExtra = 135;
constexpr float kRowExtra = 5;
// Invitation reward cells: two a row.
constexpr float kRewardLeftX = 10;
constexpr float kRewardRightX = 300;
constexpr float kRewardRowHeight = 120;
constexpr float kRewardTop = 115;
constexpr float kTallWindowLift = 140;

NewFriendManager* friends() {
    return NewFriendManager::getInstance();
}
// Cuts the finished text to 99 bytes, which leaves one byte of the 100 for a terminator; the cut
// falls on a character's start, so a long translation loses whole characters.
std::string formatted(int number, std::initializer_list<ReminderArg> args) {
    std::string text =
        ScrollMessageManager::sharedDirector()->getReminderStringByIndex(number, args);
    return engine::utf8Prefix(text, kTextBuffer - 1);
}
// A container made touchable or not, its button selected when it is not.
template <class Container, class Button>
void setActive(Container* container, Button* button, bool active) {
    // Either pointer may be null, as the layout getters can return nothing. The selected state
    // here marks the inactive button, the reverse of the tab buttons, where it marks the current
    // tab.
    if (container) container->setTouchable(active);
    if (button) button->setSelected(!active);
}

}  // namespace

// The layout and the table are not deleted here because they are children in the node tree.
// disposeUIAssets is called on the class, so it does not need layout_ and also runs when the
// layout could not be created.
NewFriendComponent::~NewFriendComponent() {
    UI_friend::disposeUIAssets();
}

// Yields null when the component found under the name is of another type, so a caller has to test
// the result.
NewFriendComponent* NewFriendComponent::find() {
    return dynamic_cast<NewFriendComponent*>(
        UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName));
}

void NewFriendComponent::onCreationComplete() {
    layout_ = UI_friend::create();
    if (!layout_) return;
    // The table is built inside the layout's "mc_touch", so the layout has to exist first. Without
    // a layout both pointers stay null, which the other methods test for.
    if (!table_) table_ = createTableView(layout_->getMc_touch());
    addChild(layout_);
}

// Picks the rows for the current tab. The row count, the filling of a row and thus the index of a
// touched row all go through here, so they agree on one list. The reference points into the
// manager and should not be kept across a reply that may change the list.
const std::vector<msg::relation_data_cell>& NewFriendComponent::shownList() const {
    // Static because a reference to it is returned; it gives the invitation tab a table of zero
    // rows.
    static const std::vector<msg::relation_data_cell> none;
    if (tab_ == kFriends) return friends()->getFriends();
    // searchShown_ outlives a change of tab: after a successful search the found player is still
    // listed on coming back, until a blank search or an empty result clears the flag.
    if (tab_ == kRequests)
        return searchShown_ ? friends()->getSearchResults() : friends()->getCandidates();
    return none;
}

// Redraws everything for the current tab and may be called at any time, as each step tests its own
// widgets.
void NewFriendComponent::update() {
    updateSelectState();
    if (layout_) {
        setShown(layout_->getMc_searchbar(), tab_ == kRequests);
        setShown(layout_->getMc_friend(), tab_ == kFriends);
        setShown(layout_->getMc_active(), false);
    }
    // Sorting has to come before reloadData: rows are filled by index, so sorting afterwards would
    // leave names on the screen that no longer match their place in the list.
    if (tab_ == kFriends) {
        setUIData();
        friends()->sortListByType(NewFriendManager::Friends);
    } else if (tab_ == kRequests) {
        friends()->sortListByType(NewFriendManager::Requests);
    }
    if (table_) table_->reloadData();
    setInviteData();
    setDataForCell();
}

// Marks the current tab by the selected state of its button. Every level of the layout is tested
// before use, since a panel or its button may be missing.
void NewFriendComponent::updateSelectState() {
    if (!layout_) return;
    UI_friend_mc_invite* invite = layout_->getMc_invite();
    if (invite) {
        setShown(invite->getBtn_invite(), false);
        setShown(invite->getTxt_button(), false);
        if (invite->getBtn_invite()) invite->getBtn_invite()->setSelected(tab_ == kInvitation);
    }
    if (layout_->getMc_friendlist() && layout_->getMc_friendlist()->getBtn_friendlist())
        layout_->getMc_friendlist()->getBtn_friendlist()->setSelected(tab_ == kFriends);
    if (layout_->getMc_addfriend() && layout_->getMc_addfriend()->getBtn_addfriend())
        layout_->getMc_addfriend()->getBtn_addfriend()->setSelected(tab_ == kRequests);
}

// Fills the counters above the friend list from the manager's totals of the day, the VIP table and
// the strength waiting to be collected.
void NewFriendComponent::setUIData() {
    UI_friend_mc_friend* panel = layout_ ? layout_->getMc_friend() : nullptr;
    if (!panel) return;
    const massive::RetGiveStrTimes& times = friends()->getStrTimes();
    setText(panel->getTxt_today_give(),
            formatted(kGivenToday, {static_cast<int>(times.givenum())}));
    setText(panel->getTxt_today_given(),
            formatted(kCollectedToday, {static_cast<int>(times.getnum())}));
    // A VIP level without a table row gives null; the friend limit is then shown as 0 and the
    // count of friends still appears.
    const Table_vip* vip = Table_Manager::getInstance()->getTable_vip(
        MainCharacter::getInstance()->getCurrentVipLevel());
    setText(panel->getTxt_friends(),
            formatted(kFriendCount, {static_cast<int>(friends()->getFriends().size()),
                                     vip ? static_cast<int>(vip->friendLimit) : 0}));
    const int amount = friends()->getCanGetStrength();
    if (UI_friend_mc_done* done = panel->getMc_done()) {
        // The amount travels on the widget: a touch on "mc_done" hands it to onClickGetAllBtn.
        // With 0 waiting, the container is not touchable, so no empty collection is sent.
        done->setUIIntData(amount);
        setActive(done, done->getBtn_done(), amount > 0);
    }
}

unsigned int NewFriendComponent::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned int>(shownList().size());
}

// Only the height depends on the index and the tab; the width is the same for all rows. The tab is
// read at the time of the call, so the table has to be reloaded after a change of tab, as
// switchTab does through update.
engine::Size NewFriendComponent::tableCellSizeForIndex(engine::TableView*, unsigned int idx) {
    if (idx == 0 && tab_ == kFriends)
        return engine::Size(rowWidth_, rowHeight_ + kFirstFriendExtra);
    if (idx == 0 && tab_ == kRequests)
        return engine::Size(rowWidth_, rowHeight_ + kFirstRequestExtra);
    return engine::Size(rowWidth_, rowHeight_ + kRowExtra);
}

engine::Node* NewFriendComponent::createRow(unsigned int) {
    return UI_friend_cell::create();
}

// A row of another type becomes null in the cast, and setCellData returns at once on null.
void NewFriendComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    setCellData(dynamic_cast<UI_friend_cell*>(row), idx);
}

// The value 0xFFFFFFFF means online now and is tested first, so it never reaches ageText as if it
// were a time.
std::string NewFriendComponent::getOnlineStr(uint32_t onlineTime, uint32_t now) {
    if (onlineTime == kOnlineNow) return reminder(kOnline);
    return reminder(kLastOnline) + MailComponent::ageText(onlineTime, now);
}

// Fills one row and leaves on its widgets what the touch handler needs: id and name on the name
// button, the id on the give and collect containers.
void NewFriendComponent::setCellData(UI_friend_cell* cell, unsigned int idx) {
    const std::vector<msg::relation_data_cell>& list = shownList();
    // An index past the end of the list is ignored, in case the list is shorter than the table
    // expects.
    if (!cell || idx >= list.size()) return;
    const msg::relation_data_cell& player = list[idx];
    cell->setPositionX(kRowX);
    if (nak2000::NAK_Button* name = cell->getBtn_friend()) {
        name->setUIIntData(static_cast<int32_t>(player.friendid()));
        name->setUIStringData(player.friendname());
    }
    setText(cell->getTxt_level(), "Lv" + std::to_string(player.level()));
    setText(cell->getTxt_name(), player.friendname());
    setText(cell->getTxt_upline(),
            getOnlineStr(player.online_time(), GameTime::getInstance()->getTimestamp()));
    // The first card is the portrait. The size is tested because friend_card(0) may not be read on
    // an empty list; a hero id without a table row leaves the picture unfilled.
    if (player.friend_card_size() > 0) {
        const Table_heroInfo* hero = Table_Manager::getInstance()->getTable_heroInfo(
            static_cast<int>(player.friend_card(0)));
        if (hero)
            UIDataManager::getInstance()->fillHeroContainer(cell->getLoader_item_0(), nullptr, hero,
                                                            3, true);
    }
    const bool friendRow = tab_ == kFriends;
    setShown(cell->getMc_option(), friendRow);
    setShown(cell->getMc_whole(), friendRow);
    // Requests and search results have no strength to give or collect, so their hidden containers
    // get no id.
    if (!friendRow) return;
    if (UI_friend_cell_mc_option* give = cell->getMc_option()) {
        give->setUIUInt32Data(player.friendid());
        // A give time of 0 switches the give button off, just as a collect time of 0 switches off
        // the collect button below.
        setActive(give, give->getBtn_option(), player.givetime() != 0);
    }
    if (UI_friend_cell_mc_whole* collect = cell->getMc_whole()) {
        collect->setUIUInt32Data(player.friendid());
        setActive(collect, collect->getBtn_whole(), player.gettime() != 0);
    }
}

// Tests the day's limit before the player's strength, so a player at both limits sees reminder
// 149. With 29 gifts given the 30th is still sent; with 30 it is refused. A gift needs at least 2
// strength.
void NewFriendComponent::onClickGiveBtn(uint32_t friendId) {
    if (static_cast<int>(friends()->getStrTimes().givenum()) >= dailyLimit_) {
        ScrollMessageManager::sharedDirector()->showReminder(kGivenEnough);
        return;
    }
    if (static_cast<int>(MainCharacter::getInstance()->getPlayerBaseInfo().getStrength()) <
        strengthPerGift_) {
        UIDataManager::getInstance()->showNeedAlter(1, 0);
        return;
    }
    massive::ReqGiveFriendStr request;
    request.set_userid(friendId);
    MsgSender::sendMessage(request);
}

// Shared by a single collection and collect-all. The day's counter is tested as it stands, and
// amount counts only towards the strength limit. With a limit of 100 and a strength of 98,
// collecting 2 passes because 100 is not below 100; at 99 it is refused with reminder 151.
bool NewFriendComponent::mayCollect(int amount) const {
    if (static_cast<int>(friends()->getStrTimes().getnum()) >= dailyLimit_) {
        ScrollMessageManager::sharedDirector()->showReminder(kCollectedEnough);
        return false;
    }
    MainCharacter* player = MainCharacter::getInstance();
    // Widened to 64 bits so that adding the amount cannot overflow.
    const int64_t strength = int64_t(player->getPlayerBaseInfo().getStrength());
    if (int64_t(player->getStrLimit()) < strength + amount) {
        ScrollMessageManager::sharedDirector()->showReminder(kStrengthFull);
        return false;
    }
    return true;
}

void NewFriendComponent::onClickGetBtn(uint32_t friendId) {
    if (!mayCollect(strengthPerGift_)) return;
    massive::ReqGetFriendStr request;
    request.set_userid(friendId);
    MsgSender::sendMessage(request);
}

void NewFriendComponent::onClickGetAllBtn(int amount) {
    if (!mayCollect(amount)) return;
    massive::ReqGetFriendStr request;
    // User id 0 asks for the strength of all friends at once, where onClickGetBtn sends one
    // friend's id.
    request.set_userid(0);
    MsgSender::sendMessage(request);
}

void NewFriendComponent::onClickFriendBtn(nak2000::NAK_UISprite* button) {
    // The numbers are MailSecondComponent's modes and have to stay equal to them: 4 a friend, 5 a
    // player who asked, 6 a player found by name. The popup chooses its buttons by this number.
    int mode = 4;
    if (tab_ == kRequests) mode = searchShown_ ? 6 : 5;
    auto* block = new UIComponentPara;
    block->setIntParam(mode);
    block->setUInt64Param(static_cast<uint64_t>(static_cast<int64_t>(button->getUIIntData())));
    block->setStringparam(button->getUIStringData());
    // The block is handed over to the popup with show and is not deleted here.
    UIManager::sharedDirector()->show(kActions, kActionsZOrder, block, false);
}

// A blank text goes back to the list of requests without asking the server. Any other text leaves
// the list as it is until showSearchResult is called. A name of eleven three-byte characters has
// 33 bytes and is sent as its first ten, 30 bytes.
void NewFriendComponent::onClickSearchBtn() {
    UI_friend_mc_searchbar* bar = layout_ ? layout_->getMc_searchbar() : nullptr;
    const std::string text = bar && bar->getTxt_input() ? bar->getTxt_input()->getText() : "";
    if (text.empty()) {
        searchShown_ = false;
        update();
        return;
    }
    // The request's name field holds 32 bytes: the name is cut on a character's start.
    MsgSender::getInstance()->sendReqFindFriend(engine::utf8Prefix(text, 32).c_str());
}

// Reads the result from the manager, so the reply has to be stored there before this call. The
// flag is set before update, because update's reload already asks shownList which list to draw.
void NewFriendComponent::showSearchResult() {
    if (friends()->getSearchResults().empty()) {
        searchShown_ = false;
        ScrollMessageManager::sharedDirector()->showReminder(kNobodyFound);
        return;
    }
    searchShown_ = true;
    update();
}

void NewFriendComponent::setInviteData() {
    UI_friend_mc_active* panel = layout_ ? layout_->getMc_active() : nullptr;
    if (!panel) return;
    const NewFriendManager::TuijianData& data = friends()->getTuijianData();
    setText(panel->getTxt_activenum(), formatted(kInvited, {static_cast<int>(data.mytimes)}));
    setText(panel->getTxt_activecode(), data.mycode);
    // State 1 lets the player enter a code; in any other state both the text field and its button
    // are shut.
    const bool open = data.state == 1;
    if (UI_friend_mc_activebar* bar = panel->getMc_activebar()) {
        if (bar->getTxt_input()) bar->getTxt_input()->setTouchable(open);
        if (UI_friend_mc_activebtn* button = bar->getMc_activebtn()) {
            button->setTouchable(open);
            if (button->getBtn_active()) button->getBtn_active()->setEnabled(open);
        }
    }
}

void NewFriendComponent::onClickActivateBtn() {
    UI_friend_mc_active* panel = layout_ ? layout_->getMc_active() : nullptr;
    UI_friend_mc_activebar* bar = panel ? panel->getMc_activebar() : nullptr;
    const std::string code = bar && bar->getTxt_input() ? bar->getTxt_input()->getText() : "";
    // With no code typed there is nothing to send, so the screen is just redrawn.
    if (code.empty()) {
        update();
        return;
    }
    massive::ReqUserTunJian request;
    request.set_info(code);
    MsgSender::sendMessage(request);
}

// Rebuilds the reward cells from the manager's list, two to a row. The old cells are taken off
// their parent and the pointers cleared before the panel is tested, so rewardCells_ keeps no
// pointer to a removed cell.
void NewFriendComponent::createActiveCell() {
    UI_friend_mc_active* panel = layout_ ? layout_->getMc_active() : nullptr;
    for (UI_friend_activecell* cell : rewardCells_) cell->removeFromParent();
    rewardCells_.clear();
    if (!panel) return;
    const size_t count = friends()->getTuijianData().awardinfo.size();
    // Rounds up, so an odd last reward gets its own row: five rewards make three rows, and the
    // inner loop stops before a sixth cell.
    const size_t rows = (count + 1) / 2;
    const bool tall = engine::Director::getInstance()->getWinSize().height >= 1136;
    for (size_t row = 0; row < rows; ++row) {
        for (size_t column = 0; column < 2; ++column) {
            if (row * 2 + column >= count) break;
            UI_friend_activecell* cell = UI_friend_activecell::create();
            if (!cell) continue;
            // Positions count upwards, so the first row is the highest: with three rows the
            // heights are 245, 125 and 5. A window at least 1136 high adds 140 to each.
            float y = kRewardRowHeight * float(rows) - kRewardTop - kRewardRowHeight * float(row);
            if (tall) y += kTallWindowLift;
            cell->setPosition(column == 0 ? kRewardLeftX : kRewardRightX, y);
            panel->addChild(cell);
            // Cells are stored in the order of the rewards, because setDataForCell pairs them by
            // index.
            rewardCells_.push_back(cell);
        }
    }
    setDataForCell();
}

void NewFriendComponent::setDataForCell() {
    const std::vector<massive::tjaward>& rewards = friends()->getTuijianData().awardinfo;
    // Stops at the shorter of the two lists, since update can run after the reward list has
    // changed its length and before createActiveCell has rebuilt the cells.
    for (size_t i = 0; i < rewardCells_.size() && i < rewards.size(); ++i) {
        UI_friend_activecell* cell = rewardCells_[i];
        const massive::tjaward& reward = rewards[i];
        if (UI_friend_activecell_mc_chargecell* body = cell->getMc_chargecell()) {
            setText(body->getTxt_name(),
                    formatted(kRewardTimes, {static_cast<int>(reward.times())}));
            setText(body->getTxt_detail(),
                    reminder(kRewardCount) + " X" + std::to_string(reward.num()));
            UIDataManager::getInstance()->fillLoadContainer(
                body->getMc_item_1(), static_cast<int>(reward.type()), reward.id(),
                static_cast<int>(reward.num()), 2);
        }
        // getTuijianReward reads the number and the state back from the cell, so a touch acts on
        // the state that was drawn.
        cell->setUIIntData(static_cast<int32_t>(reward.times()));
        cell->setUIUInt32Data(reward.num());
        cell->setUIUInt64Data(reward.state());
        setShown(cell->getMc_get(), reward.state() == 1);
        setShown(cell->getMc_ed(), reward.state() == 2);
    }
}

void NewFriendComponent::getTuijianReward(UI_friend_activecell* cell) {
    if (!cell) return;
    // Of the states, 1 may be taken and sends the request, 0 is not reached yet and 2 is already
    // taken; the last two only show a reminder, and any other value does nothing.
    switch (cell->getUIUInt64Data()) {
        case 1: {
            massive::ReqGetTuiJianReward request;
            request.set_num(cell->getUIUInt32Data());
            MsgSender::sendMessage(request);
            break;
        }
        case 0:
            ScrollMessageManager::sharedDirector()->showReminder(kRewardNotYet);
            break;
        case 2:
            ScrollMessageManager::sharedDirector()->showReminder(kRewardTaken);
            break;
        default:
            break;
    }
}

// tab_ has to change before update, which reads it for the buttons, the panels and the rows.
// Touching the current tab again makes the previous tab equal to it.
void NewFriendComponent::switchTab(int tab) {
    previousTab_ = tab_;
    tab_ = tab;
    update();
}

void NewFriendComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                               engine::Event*) {
    // Notes the start of the touch for isTap at its end, so that scrolling the table does not
    // count as pressing a button in a row.
    drag_.touchBegan(table_);
}

void NewFriendComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                             engine::Event*) {
    if (!widget) return;
    // Dispatches on the widget's name from the layout. Buttons inside table rows also have to pass
    // isTap; those outside the table act at once.
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        // The friend-list reply shows this screen while the flag is set, so a reply arriving after
        // the close would open it again if the flag stayed.
        friends()->openOnLoad = 0;
        UIManager::sharedDirector()->remove(kScreenName);
    } else if (name == "btn_friendlist") {
        switchTab(kFriends);
    } else if (name == "btn_addfriend") {
        switchTab(kRequests);
    } else if (name == "btn_invite") {
        switchTab(kInvitation);
        // Comes after switchTab: the cells are built when the tab is opened, and later updates
        // only refill them.
        createActiveCell();
    } else if (name == "mc_option") {
        if (drag_.isTap(table_)) onClickGiveBtn(widget->getUIUInt32Data());
    } else if (name == "mc_whole") {
        if (drag_.isTap(table_)) onClickGetBtn(widget->getUIUInt32Data());
    } else if (name == "mc_done") {
        onClickGetAllBtn(widget->getUIIntData());
    } else if (name == "btn_friend") {
        if (drag_.isTap(table_)) onClickFriendBtn(widget);
    } else if (name == "btn_search") {
        onClickSearchBtn();
    } else if (name == "btn_active") {
        onClickActivateBtn();
    } else if (name == "mc_chargecell") {
        // The touched widget is a part of the cell, while the data sits on the cell itself, so
        // rowOf is used to get from one to the other. A failed cast gives null, which
        // getTuijianReward ignores.
        getTuijianReward(dynamic_cast<UI_friend_activecell*>(rowkey::rowOf(widget)));
    }
}
