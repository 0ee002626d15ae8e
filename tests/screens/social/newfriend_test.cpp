// The friends screen "ui_new_friend" on the sample layouts with the world's reminders: the
// friends online first, the rows and counters, the give and collect limits (the cases typed
// from the daily limit of 30 and the 2 strength of a gift), collect-all, the search, the action
// popup's modes, the invitation's reward cells and claims, and the world's friend list through
// the open-on-load flag. Requests are read as protoc --decode_raw prints the carried fields
// (massive.proto: ReqGiveFriendStr and ReqGetFriendStr userid 1, ReqGetTuiJianReward num 1).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handler/msgsender.h"
#include "handler/replyscreenhooks.h"
#include "layouts/UI_friend.h"
#include "layouts/UI_friend_activecell.h"
#include "layouts/UI_friend_cell.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_textinput.h"
#include "net/gametime.h"
#include "screens/social/mailsecondcomponent.h"
#include "screens/social/newfriendcomponent.h"
#include "social_rig.h"

namespace newfriendtest {
namespace {

constexpr const char* kFriends = "ui_new_friend";

// Each test fills the NewFriendManager and the player's base info, shows the screen, then calls
// its table and touch handlers directly and compares the requests and toasts that come out. The
// rig installs a recording sender in SetUp, so nothing is answered unless a test takes that sender
// away, as the last one does.
class NewFriendTest : public socialtest::SocialRig {
protected:
    // The player's base info belongs to a singleton and the tests write strength and maxStrength
    // into it. The rig's own TearDown clears the managers and the prop bag but not this block, so
    // it is reset here to keep the values from reaching later tests.
    void TearDown() override {
        MainCharacter::getInstance()->getPlayerBaseInfo() = PlayerBaseInfo();
        SocialRig::TearDown();
    }
    static uint32_t now() { return GameTime::getInstance()->getTimestamp(); }
    // Bob online now, Old-Fox an hour and a half ago, Mira two days ago; Ann asks.
    static void theFriends() {
        // 5400 seconds are 1.5 hours, which the row must cut down to 1 rather than round to 2.
        const std::string fox = std::to_string(now() - 5400);
        // The minute beyond two full days keeps the difference clear of the day boundary, so the
        // row's count of days stays at 2 if the clock reads slightly differently when it is drawn.
        const std::string mira = std::to_string(now() - 2 * 86400 - 60);
        // The entries are deliberately not in display order: Mira, Old-Fox, Bob must come out as
        // Bob, Old-Fox, Mira. Bob's online_time is the largest uint32 value, which the screen
        // treats as online now instead of as a time. Mira's givetime of 0 is what makes her give
        // button untouchable, and Ann's state 1 makes her a request, so she counts as no friend.
        loadFriends(
            "relation_list { friendid: 26102 friendname: \"Mira\" level: 13 state: 2 "
            "online_time: " +
            mira +
            " givetime: 0 gettime: 1 } "
            "relation_list { friendid: 26103 friendname: \"Old-Fox\" level: 16 state: 2 "
            "online_time: " +
            fox +
            " givetime: 1 gettime: 1 } "
            "relation_list { friendid: 26101 friendname: \"Bob\" level: 14 state: 2 "
            "online_time: 4294967295 friend_card: 3001 givetime: 1 gettime: 1 } "
            "relation_list { friendid: 26104 friendname: \"Ann\" level: 9 state: 1 "
            "online_time: " +
            mira + " }");
    }
    // Load the friends and set the counters before calling this, so that the first drawing already
    // shows them. It returns void because ASSERT_NE leaves the function with a plain return.
    void showFriends() {
        showScreen(kFriends, 0);
        ASSERT_NE(screen(), nullptr);
    }
    // Looked up by name on each call instead of being stored, because the world test removes the
    // screen and has a new one opened for each height.
    NewFriendComponent* screen() { return screenOf<NewFriendComponent>(kFriends); }
    // Scrolls the row into view before asking for it, since the table may have no cell for a row
    // out of sight. View height minus content height is the offset that shows the top, and the
    // heights of the rows before idx are added to it. With a view of 200 and a content of 376, row
    // 0 gives -176 and row 1 gives -176 + 132 = -44; row 2 would give 78 and is held at 0, the end
    // of the list. Fetch the row again after any further scrolling, as cells can be reused.
    UI_friend_cell* rowAt(unsigned int idx) {
        nak2000::NAK_TableView* table = screen()->getTableView();
        table->setContentOffset(engine::Point(0, 0), false);
        float offset = table->getViewSize().height - table->getContentSize().height;
        for (unsigned int i = 0; i < idx; ++i)
            offset += screen()->tableCellSizeForIndex(table, i).height;
        table->setContentOffset(engine::Point(0, offset > 0 ? 0 : offset), false);
        // The table gets a frame to lay out its cells at the new offset before one is asked for.
        runFrames(1);
        engine::TableViewCell* cell = table->cellAtIndex(idx);
        return cell
                   ? dynamic_cast<UI_friend_cell*>(cell->getChildByTag(TableListComponent::kRowTag))
                   : nullptr;
    }
    // Calls the screen's begin and end handlers itself with no touch or event object, so neither
    // the widget's position nor its touchable flag is consulted. That is how the limit cases reach
    // the handler's own checks whatever state the button is in.
    void touch(nak2000::NAK_UISprite* widget) {
        ASSERT_NE(widget, nullptr);
        screen()->onTouchBeginCompoment(widget, nullptr, nullptr);
        screen()->onTouchEndCompoment(widget, nullptr, nullptr);
        runFrames(1);
    }
    // A missing label reads as "-", so the comparison fails with a message instead of crashing the
    // run.
    static std::string text(nak2000::NAK_Label* label) { return label ? label->getString() : "-"; }
    static PlayerBaseInfo& base() { return MainCharacter::getInstance()->getPlayerBaseInfo(); }
    // Writes the day's totals straight into the manager. The give handler sees a new value at the
    // next touch without an update of the screen, as the step from 30 to 29 gifts shows.
    static void counts(uint32_t given, uint32_t collected) {
        NewFriendManager::getInstance()->getStrTimes().set_givenum(given);
        NewFriendManager::getInstance()->getStrTimes().set_getnum(collected);
    }
};

TEST_F(NewFriendTest, FriendsOnlineFirstWithTheirRowsAndCounters) {
    theFriends();
    counts(4, 7);
    showFriends();
    EXPECT_EQ(screen()->getTab(), 1);
    ASSERT_EQ(screen()->numberOfCellsInTableView(screen()->getTableView()), 3u);
    nak2000::NAK_TableView* table = screen()->getTableView();
    // The first row is 10 taller than the second: 132 against 122.
    EXPECT_EQ(screen()->tableCellSizeForIndex(table, 0).height, 117 + 15);
    EXPECT_EQ(screen()->tableCellSizeForIndex(table, 1).height, 117 + 5);
    EXPECT_EQ(screen()->tableCellSizeForIndex(table, 1).width, 571);
    // Expected values in display order. Fixture reminders read as R, the number and a colon, or
    // the number followed by its arguments, so "R599:1R283:" is reminder 599, the count 1 and
    // reminder 283 as the unit; Mira's 172860 seconds give 2 with the unit of reminder 505.
    struct Row {
        const char* name;
        const char* level;
        const char* online;
        uint32_t id;
        bool give;
        bool collect;
    } rows[] = {
        {"Bob", "Lv14", "R598:", 26101, true, true},
        {"Old-Fox", "Lv16", "R599:1R283:", 26103, true, true},  // an hour and a half: one hour
        {"Mira", "Lv13", "R599:2R505:", 26102, false, true},
    };
    for (unsigned int i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.name);
        UI_friend_cell* row = rowAt(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getPositionX(), 20);
        EXPECT_EQ(text(row->getTxt_name()), r.name);
        EXPECT_EQ(text(row->getTxt_level()), r.level);
        EXPECT_EQ(text(row->getTxt_upline()), r.online);
        EXPECT_EQ(row->getBtn_friend()->getUIIntData(), int32_t(r.id));
        EXPECT_EQ(row->getBtn_friend()->getUIStringData(), r.name);
        EXPECT_TRUE(row->getMc_option()->isVisible());
        EXPECT_TRUE(row->getMc_whole()->isVisible());
        EXPECT_EQ(row->getMc_option()->getUIUInt32Data(), r.id);
        EXPECT_EQ(row->getMc_option()->isTouchable(), r.give);
        // The button is drawn selected exactly when it cannot be used, so both flags are checked
        // against the same expectation.
        EXPECT_EQ(row->getMc_option()->getBtn_option()->isSelected(), !r.give);
        EXPECT_EQ(row->getMc_whole()->isTouchable(), r.collect);
    }
    UI_friend_mc_friend* panel = screen()->getLayout()->getMc_friend();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(screen()->getLayout()->getMc_searchbar()->isVisible());
    EXPECT_EQ(text(panel->getTxt_today_give()), "R594 4");
    EXPECT_EQ(text(panel->getTxt_today_given()), "R641 7");
    // The friend limit is the vip row's column 10, which the world's rows leave empty (0).
    EXPECT_EQ(text(panel->getTxt_friends()), "R595 3 0");
    // Three friends to collect from: 6 strength.
    EXPECT_EQ(panel->getMc_done()->getUIIntData(), 6);
    EXPECT_TRUE(panel->getMc_done()->isTouchable());
    EXPECT_FALSE(panel->getMc_done()->getBtn_done()->isSelected());
    // The invitation tab's button stays hidden.
    EXPECT_FALSE(screen()->getLayout()->getMc_invite()->getBtn_invite()->isVisible());
    screenshot("social_friends_640x960.png");
}

TEST_F(NewFriendTest, GivingWithinTheDailyLimitAndTheStrength) {
    theFriends();
    // Well above the cost of a gift, so that the first two touches are decided by the daily count
    // alone.
    base().strength = 10;
    showFriends();
    // Drops whatever showing the screen has sent, so the later comparisons see just the gifts.
    takeCarried();
    // 30 given today: reminder 149, even on an enabled button.
    counts(30, 0);
    touch(rowAt(0)->getMc_option());
    EXPECT_TRUE(takeCarried().empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{"R149:"});
    // 29: the gift goes to Bob.
    counts(29, 0);
    touch(rowAt(0)->getMc_option());
    EXPECT_EQ(takeCarried(), std::vector<std::string>{"massive.ReqGiveFriendStr 1: 26101"});
    // Below the 2 strength a gift costs: the lack-of-strength prompt.
    base().strength = 1;
    touch(rowAt(0)->getMc_option());
    runFrames(10);
    EXPECT_TRUE(takeCarried().empty());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_needalter"));
}

TEST_F(NewFriendTest, CollectingWithinTheStrengthLimit) {
    theFriends();
    showFriends();
    base().maxStrength = 60;
    // Asked from the character after maxStrength is set instead of typed, so the cases below are
    // distances from the limit and hold whatever it is.
    const uint32_t limit = MainCharacter::getInstance()->getStrLimit();
    // The strengths are unsigned: with a limit below 6, limit - 6 would wrap to a huge number.
    ASSERT_GE(limit, 6u);
    takeCarried();
    struct Case {
        uint32_t strength;
        uint32_t collected;
        bool all;
        const char* sent;   // null: nothing
        const char* toast;  // null: none
    } cases[] = {
        {limit - 2, 0, false, "massive.ReqGetFriendStr 1: 26101", nullptr},
        {limit - 1, 0, false, nullptr, "R151:"},
        {limit - 6, 0, true, "massive.ReqGetFriendStr 1: 0", nullptr},  // three friends: 6
        {limit - 5, 0, true, nullptr, "R151:"},
        {0, 30, false, nullptr, "R150:"},
        {0, 30, true, nullptr, "R150:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strength << (c.all ? " all" : " one"));
        base().strength = c.strength;
        counts(0, c.collected);
        // Redraws the rows and the collect-all button from the values just written, as the screen
        // was shown before them.
        screen()->update();
        runFrames(1);
        if (c.all)
            touch(screen()->getLayout()->getMc_friend()->getMc_done());
        else
            touch(rowAt(0)->getMc_whole());
        EXPECT_EQ(takeCarried(),
                  c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{});
        EXPECT_EQ(toasts(),
                  c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
    }
}

TEST_F(NewFriendTest, RequestsSearchAndTheActionPopup) {
    theFriends();
    showFriends();
    // Tab 1's names open the popup on a friend.
    touch(rowAt(0)->getBtn_friend());
    // The pointer is used again after the popup is hidden and reopened. That works because hide
    // keeps the component; with remove it would have to be looked up anew.
    auto* popup = screenOf<MailSecondComponent>("ui_mail_secondcommond");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMode(), 4);
    EXPECT_EQ(popup->getKey(), 26101u);
    UIManager::sharedDirector()->hide("ui_mail_secondcommond");
    runFrames(5);

    touch(screen()->getLayout()->getMc_addfriend()->getBtn_addfriend());
    EXPECT_EQ(screen()->getTab(), 2);
    EXPECT_EQ(screen()->getPreviousTab(), 1);
    EXPECT_TRUE(screen()->getLayout()->getMc_searchbar()->isVisible());
    EXPECT_FALSE(screen()->getLayout()->getMc_friend()->isVisible());
    ASSERT_EQ(screen()->numberOfCellsInTableView(screen()->getTableView()), 1u);
    // On this tab the first row is 252 high, 120 more than the first row of the friends tab.
    EXPECT_EQ(screen()->tableCellSizeForIndex(screen()->getTableView(), 0).height, 117 + 135);
    UI_friend_cell* ann = rowAt(0);
    EXPECT_EQ(text(ann->getTxt_name()), "Ann");
    EXPECT_FALSE(ann->getMc_option()->isVisible());
    EXPECT_FALSE(ann->getMc_whole()->isVisible());
    touch(ann->getBtn_friend());
    // The same name button opens the popup in mode 5 for a request, where a friend gave mode 4.
    EXPECT_EQ(popup->getMode(), 5);
    EXPECT_EQ(popup->getKey(), 26104u);
    EXPECT_EQ(popup->getPlayer().friendname(), "Ann");
    UIManager::sharedDirector()->hide("ui_mail_secondcommond");
    runFrames(5);

    // An empty search text: back to the requests, nothing sent.
    nak2000::NAK_TextInput* input = screen()->getLayout()->getMc_searchbar()->getTxt_input();
    input->setText("");
    takeRequests();
    touch(screen()->getLayout()->getMc_searchbar()->getMc_search()->getBtn_search());
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_FALSE(screen()->isSearchShown());
    // A search that finds nobody: reminder 44, the requests kept.
    input->setText("Nobody");
    touch(screen()->getLayout()->getMc_searchbar()->getMc_search()->getBtn_search());
    EXPECT_EQ(takeRequests().size(), 1u);
    // The recording sender never answers, so the reply is played by calling the hook directly
    // while no found player has been stored.
    ReplyScreenHooks::get().showSearchResult();
    EXPECT_EQ(toasts(), std::vector<std::string>{"R44:"});
    EXPECT_FALSE(screen()->isSearchShown());
    EXPECT_EQ(text(rowAt(0)->getTxt_name()), "Ann");
}

TEST_F(NewFriendTest, TheInvitationsRewardCells) {
    NewFriendManager::TuijianData& data = NewFriendManager::getInstance()->getTuijianData();
    data.state = 1;
    data.mycode = "KES-2600";
    data.mytimes = 2;
    // The states run 2, 1, 0 so that each cell differs: the first gets times 5 and num 3, the
    // second 3 and 2, the third 1 and 1. State 2 shows the mark for a reward already taken, state
    // 1 the one for a reward ready to claim, and state 0 neither.
    for (uint32_t state : {2u, 1u, 0u}) {
        massive::tjaward reward;
        reward.set_times(state * 2 + 1);
        reward.set_state(state);
        reward.set_type(2);
        reward.set_id(2002);
        reward.set_num(state + 1);
        data.awardinfo.push_back(reward);
    }
    showFriends();
    UI_friend_mc_active* active = screen()->getLayout()->getMc_active();
    EXPECT_EQ(text(active->getTxt_activenum()), "R597 2");
    EXPECT_EQ(text(active->getTxt_activecode()), "KES-2600");
    EXPECT_TRUE(active->getMc_activebar()->getMc_activebtn()->isTouchable());
    // The tab's button is hidden: the tab is reached only by its name here.
    screen()->onTouchEndCompoment(screen()->getLayout()->getMc_invite()->getBtn_invite(), nullptr,
                                  nullptr);
    EXPECT_EQ(screen()->getTab(), 3);
    EXPECT_FALSE(active->isVisible());
    const auto& cells = screen()->getRewardCells();
    ASSERT_EQ(cells.size(), 3u);
    // Two rows: y = 120 x 2 - 115 - 120 x row.
    EXPECT_EQ(cells[0]->getPositionX(), 10);
    EXPECT_EQ(cells[0]->getPositionY(), 125);
    // Cells fill two columns from the left, so index 1 moves to x 300 on the same row and index 2
    // returns to x 10 one row lower.
    EXPECT_EQ(cells[1]->getPositionX(), 300);
    EXPECT_EQ(cells[1]->getPositionY(), 125);
    EXPECT_EQ(cells[2]->getPositionX(), 10);
    EXPECT_EQ(cells[2]->getPositionY(), 5);
    EXPECT_EQ(text(cells[0]->getMc_chargecell()->getTxt_name()), "R596 5");
    EXPECT_EQ(text(cells[0]->getMc_chargecell()->getTxt_detail()), "R178: X3");
    EXPECT_TRUE(cells[0]->getMc_ed()->isVisible());
    EXPECT_FALSE(cells[0]->getMc_get()->isVisible());
    EXPECT_TRUE(cells[1]->getMc_get()->isVisible());
    EXPECT_FALSE(cells[2]->getMc_get()->isVisible());
    EXPECT_FALSE(cells[2]->getMc_ed()->isVisible());
    takeCarried();
    // All three cells are touched in turn, yet just the one in state 1 may send a claim; the
    // touches also leave two reminders.
    for (UI_friend_activecell* cell : cells) touch(cell->getMc_chargecell());
    EXPECT_EQ(takeCarried(), std::vector<std::string>{"massive.ReqGetTuiJianReward 1: 2"});
    EXPECT_EQ(toasts(), (std::vector<std::string>{"R49:", "R145:"}));
    // Closing clears the open-on-load flag and removes the screen.
    NewFriendManager::getInstance()->openOnLoad = 1;
    touch(screen()->getLayout()->getBtn_close());
    runFrames(10);
    EXPECT_EQ(NewFriendManager::getInstance()->openOnLoad, 0);
    // A null lookup proves the screen is removed, not merely hidden.
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kFriends), nullptr);
}

TEST_F(NewFriendTest, TheWorldsFriendListOpensTheScreen) {
    logInToWorld();
    hideMainMenu();
    // Takes the rig's recorder out, so that requests travel to the world's gateway and real
    // replies come back.
    GatewaySender::install(nullptr);
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        // Without this the second pass would find the screen of the first still shown, and the
        // wait below would end at once without testing the reply or the new height.
        UIManager::sharedDirector()->remove(kFriends);
        runFrames(10);
        useHeight(height);
        // Must be set before the request: the arriving friend list opens the screen when it finds
        // this flag.
        NewFriendManager::getInstance()->openOnLoad = 1;
        MsgSender::getInstance()->sendReqFriendInfo();
        // The reply takes an unknown number of frames, so the loop stops as soon as the screen is
        // up and gives up after 600, leaving the assertion below to fail instead of hanging.
        for (int frame = 0; frame < 600 && !UIManager::sharedDirector()->isShow(kFriends); ++frame)
            runFrames(1);
        ASSERT_TRUE(UIManager::sharedDirector()->isShow(kFriends));
        runFrames(5);
        ASSERT_EQ(screen()->numberOfCellsInTableView(screen()->getTableView()), 3u);
        EXPECT_EQ(text(rowAt(0)->getTxt_name()), "Bob");
        EXPECT_EQ(text(rowAt(0)->getTxt_upline()), "R598:");
        screenshot("social_friends_world_640x" + std::to_string(height) + ".png");
    }
    // A search the world's gateway answers.
    touch(screen()->getLayout()->getMc_addfriend()->getBtn_addfriend());
    screen()->getLayout()->getMc_searchbar()->getTxt_input()->setText("Zed");
    touch(screen()->getLayout()->getMc_searchbar()->getMc_search()->getBtn_search());
    for (int frame = 0; frame < 600 && !screen()->isSearchShown(); ++frame) runFrames(1);
    ASSERT_TRUE(screen()->isSearchShown());
    EXPECT_EQ(text(rowAt(0)->getTxt_name()), "Zed");
    // The flag lives in the manager, not the screen, so it is put back by hand to keep a later
    // friend list from opening the screen.
    NewFriendManager::getInstance()->openOnLoad = 0;
}

}  // namespace
}  // namespace newfriendtest
