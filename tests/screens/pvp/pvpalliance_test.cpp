// The camp war "ui_pvpAllianceBattle" and its member list "ui_pvpAllianceCheck": without a
// camp ("???" scores, a half bar, the choose-camp hint on both points, mode 10 with camp 1 and
// reminder 600 or camp 2 and 601, "选择阵营后才可查看噢~"), with a camp (the scores, the score
// bar summed in 64 bits: 0/0 a half, 7/0 a full, 1/3 a quarter bar; the weekday's texts 538 to
// 540 from the local calendar; the attack marker on the enemy's point; the winner's marks; the
// members, reminder 542 and "?????"; the attack's checks and mode 12), and the member list
// (two to a row, (n + 1) / 2 rows of 133 then 113, "等级%d", no hero icon from a charid,
// reminders 543 and 544, the rows shown half a second after an update). Requests are compared
// as bytes with pvp_requests.py.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "layouts/UI_pvpalliance_check.h"
#include "layouts/UI_pvpalliance_checkcell.h"
#include "layouts/UI_pvpalliancebattle.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/gametime.h"
#include "pvp_rig.h"
#include "screens/pvp/pvpalliancebattlecomponent.h"
#include "screens/pvp/pvpalliancecheckcomponent.h"

namespace pvpalliancetest {
namespace {

// Both names serve twice: as keys for showing, hiding and removing a screen, and spelled out again
// as the first part of widget paths such as "ui_pvpAllianceCheck/btn_close".
constexpr const char* kBattle = "ui_pvpAllianceBattle";
constexpr const char* kCheck = "ui_pvpAllianceCheck";
// Noon (UTC) of three days of December 2026.
constexpr uint32_t kSaturday = 1798286400;
// The three clocks lie exactly 86400 seconds apart, so they fall on consecutive days at the same
// hour.
constexpr uint32_t kSunday = 1798372800;
constexpr uint32_t kMonday = 1798459200;

// Three members of camp 1, six of camp 2 and one of camp 3 cover a list shorter than five labels,
// one longer, and a member who belongs on neither side. Within a camp the values already fall in
// descending order, so a change in how the screen orders members may go unnoticed with this data.
constexpr const char* kMembers =
    "user_list { charid: 25031 playername: \"Orin Ash\" campid: 1 value: 40 } "
    "user_list { charid: 25032 playername: \"Orin Bay\" campid: 1 value: 35 } "
    "user_list { charid: 25033 playername: \"Orin Cay\" campid: 1 value: 30 } "
    "user_list { charid: 25041 playername: \"Telmu Ada\" campid: 2 value: 44 } "
    "user_list { charid: 25042 playername: \"Telmu Bo\" campid: 2 value: 42 } "
    "user_list { charid: 25043 playername: \"Telmu Cy\" campid: 2 value: 41 } "
    "user_list { charid: 25044 playername: \"Telmu Di\" campid: 2 value: 39 } "
    "user_list { charid: 25045 playername: \"Telmu Ed\" campid: 2 value: 38 } "
    "user_list { charid: 25046 playername: \"Telmu Fay\" campid: 2 value: 37 } "
    "user_list { charid: 25099 playername: \"Nomad\" campid: 3 value: 1 }";

// Tests set the camp, the war data and the clock first and open the screen afterwards, because the
// checks look at a screen opened with that state. The helpers return widgets of the screen now
// open, so fetch them again after showBattle.
class AllianceTest : public pvptest::PvpRig {
protected:
    // The old TZ value is copied into a string before setenv runs, since the pointer from getenv
    // may no longer be valid afterwards. Every test starts on Monday's clock unless it sets
    // another.
    void SetUp() override {
        PvpRig::SetUp();
        const char* zone = std::getenv("TZ");
        hadZone_ = zone != nullptr;
        if (zone) oldZone_ = zone;
        // The weekday is read from the local calendar: the tests fix it to UTC.
        setenv("TZ", "UTC0", 1);
        // Makes the C library take up the changed TZ, so that local calendar conversions give UTC
        // weekdays.
        tzset();
        setServerClock(kMonday);
    }
    // Puts the time zone back as it was, removing TZ if it had not been set, so that other tests
    // in the same process don't inherit UTC.
    void TearDown() override {
        if (hadZone_)
            setenv("TZ", oldZone_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        PvpRig::TearDown();
    }
    // Feeds the clock through setGameTime as a ten-byte command: six zero bytes, then the four
    // bytes of the time in the host's byte order, filling offsets 6 to 9. The assertion ends just
    // this helper when it fails; the calling test goes on.
    static void setServerClock(uint32_t server) {
        std::vector<uint8_t> cmd(10, 0);
        std::memcpy(&cmd[6], &server, 4);
        ASSERT_TRUE(GameTime::getInstance()->setGameTime(cmd.data(), uint32_t(cmd.size())));
    }
    static void setCamp(uint32_t camp) {
        MainCharacter::getInstance()->getPlayerBaseInfo().campID = camp;
    }
    // The camp-war reply's data: the scores, the chances and the members by camp.
    void setWar(uint32_t s1, uint32_t s2, uint32_t chances) {
        // Parses the same member text on each call, so the calls differ in scores and chances
        // alone.
        PVPUserManager::getInstance()->setWarCampInfo(fromText<msg::camp_info_user_list>(kMembers),
                                                      s1, s2, chances);
    }
    // The phase goes in the int parameter: 1 while fighting, 2 for the result. The 2 and the "4"
    // reappear in the expected texts: "R538 2 4 5" is reminder 538 with these two and then the
    // chances.
    static UIComponentPara* warBlock(int phase) {
        auto* block = new UIComponentPara;
        block->setIntParam(phase);
        block->setUInt64Param(2);
        block->setStringparam("4");
        return block;
    }
    // Removes the screen and lets ten frames pass before showing it, so that the checks see one
    // built from the current camp, scores and clock and not one left from an earlier case. A
    // failed assertion leaves this helper but not the test that called it.
    void showBattle(int phase) {
        UIManager::sharedDirector()->remove(kBattle);
        runFrames(10);
        showScreen(kBattle, 100, warBlock(phase));
        ASSERT_NE(battle(), nullptr);
    }
    PVPAllianceBattleComponent* battle() { return screenOf<PVPAllianceBattleComponent>(kBattle); }
    PVPAllIanceCheckComponent* check() { return screenOf<PVPAllIanceCheckComponent>(kCheck); }
    UI_pvpalliancebattle* layout() { return battle()->getLayout(); }
    // Takes camp numbers, which start at 1, while the widgets count from 0: camp 1 is mc_go_0, and
    // any other value gives mc_go_1. Tests look under the returned node for tag 100, the attack
    // marker, and tag 101, the choose-camp hint.
    engine::Node* point(int camp) {
        if (camp == 1) return layout()->getMc_go_0()->getMc_gravityPoint();
        return layout()->getMc_go_1()->getMc_gravityPoint();
    }
    // The score's bitmap-font text, as the dump reads it.
    static std::string score(int camp) {
        // Unlike point(), this takes the widget's index: score(0) reads camp 1's score and
        // score(1) camp 2's.
        return textAt(camp == 0 ? "ui_pvpAllianceBattle/mc_alliance_0/txt_score_0"
                                : "ui_pvpAllianceBattle/mc_alliance_1/txt_score_1");
    }
    // The horizontal scale equals camp 1's share of both scores, so scores of 1 and 3 give 0.25.
    float bar() { return layout()->getMc_scorebar1()->getScaleX(); }
    // Returns the five texts in label order, so comparing the vectors checks the members' order
    // and the filler labels along with the names. List 0 is camp 1's.
    std::vector<std::string> labels(int list) {
        std::vector<nak2000::NAK_Label*> all;
        if (list == 0) {
            auto* l = layout()->getMc_herolist_0();
            all = {l->getTxt_hero_0(), l->getTxt_hero_1(), l->getTxt_hero_2(), l->getTxt_hero_3(),
                   l->getTxt_hero_4()};
        } else {
            auto* l = layout()->getMc_herolist_1();
            all = {l->getTxt_hero_0(), l->getTxt_hero_1(), l->getTxt_hero_2(), l->getTxt_hero_3(),
                   l->getTxt_hero_4()};
        }
        std::vector<std::string> out;
        for (auto* label : all) out.push_back(label->getString());
        return out;
    }
    // A touch's end handed to the screen with the widget, as the framework reports it (the
    // sample layouts lay the points' containers over each other).
    void touch(nak2000::NAK_UISprite* widget) {
        battle()->onTouchEndCompoment(widget, nullptr, nullptr);
        // Gives dialogs, toasts and screens opened by the touch time to appear before the test
        // looks for them.
        runSeconds(1);
    }

private:
    // Tells a TZ that was unset from one set to an empty string, which oldZone_ alone could not.
    bool hadZone_ = false;
    std::string oldZone_;
};

// The last two cases break if the sum is made in 32 bits: 4294967295 twice would wrap to
// 4294967294 and give a share near 1 instead of 0.5, and 4294967295 plus 1 would wrap to 0 and
// look like the zero total. That final expected share rounds to 1 as a float.
TEST_F(AllianceTest, TheScoreBarSumsInSixtyFourBitsAndGuardsAZeroTotal) {
    struct Case {
        uint64_t s1, s2;
        float share;
    } cases[] = {{0, 0, 0.5f},
                 {7, 0, 1.0f},
                 {1, 3, 0.25f},
                 {0, 5, 0.0f},
                 {4294967295u, 4294967295u, 0.5f},
                 {4294967295u, 1, float(4294967295.0 / 4294967296.0)}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PVPAllianceBattleComponent::scoreShare(c.s1, c.s2), c.share)
            << c.s1 << " " << c.s2;
    // And on the screen of a player with a camp.
    setCamp(1);
    // The camp set above matters here, since without one the bar stays at a half whatever the
    // scores. These three cases give a half, a full and a quarter bar, so a bar that ignored the
    // scores would fail.
    for (const Case& c : {cases[0], cases[1], cases[2]}) {
        setWar(uint32_t(c.s1), uint32_t(c.s2), 5);
        showBattle(1);
        EXPECT_FLOAT_EQ(bar(), c.share);
    }
}

TEST_F(AllianceTest, WithoutACampTheScoresAreUnknownAndBothPointsInvite) {
    setCamp(0);
    setWar(1, 3, 5);
    for (int height : {960, 1136}) {
        for (int phase : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "phase " << phase << " at 640x" << height);
            // The old screen goes before the height changes, so that the next one is laid out for
            // the new height.
            UIManager::sharedDirector()->remove(kBattle);
            runFrames(10);
            useHeight(height);
            showBattle(phase);
            // The tips depend on the phase even without a camp; the other checks in this loop
            // expect the same in both phases.
            EXPECT_EQ(layout()->getTxt_tips()->isVisible(), phase == 2);
            EXPECT_FALSE(layout()->getTxt_me()->isVisible());
            EXPECT_FALSE(layout()->getMc_ping()->isVisible());
            EXPECT_FALSE(layout()->getMc_alliance_0()->getMc_win()->isVisible());
            EXPECT_FALSE(layout()->getMc_alliance_1()->getMc_win()->isVisible());
            EXPECT_FALSE(layout()->getMc_alliance_0()->getMc_me()->isVisible());
            EXPECT_FALSE(layout()->getMc_alliance_1()->getMc_me()->isVisible());
            EXPECT_EQ(score(0), "???");
            EXPECT_EQ(score(1), "???");
            EXPECT_FLOAT_EQ(bar(), 0.5f);
            EXPECT_TRUE(layout()->getMc_addinfo()->isVisible());
            EXPECT_FALSE(layout()->getMc_herolist_0()->isVisible());
            EXPECT_FALSE(layout()->getMc_herolist_1()->isVisible());
            for (int camp : {1, 2}) {
                EXPECT_NE(point(camp)->getChildByTag(101), nullptr) << camp;
                EXPECT_EQ(point(camp)->getChildByTag(100), nullptr) << camp;
            }
            // One picture per height is enough, and the file name carries no phase, so a second
            // one would have the same name.
            if (phase == 1)
                screenshot("pvp_alliance_nocamp_640x" + std::to_string(height) + ".png");
        }
    }
}

// Choosing a camp takes two steps: the touch opens a dialog that carries the camp number, and the
// request leaves after the confirmation.
TEST_F(AllianceTest, WithoutACampAPointAsksToChooseItsCamp) {
    setCamp(0);
    setWar(1, 3, 5);
    showBattle(1);
    // Drops whatever opening the screen sent, so that the later comparisons see requests caused by
    // the touches alone.
    takeRequests();
    struct Case {
        const char* widget;
        int camp;
        const char* text;
        const char* request;
    } cases[] = {{"mc_go_0", 1, "R600:", "choose_camp_1"},
                 {"mc_go_1", 2, "R601:", "choose_camp_2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        // The two getters return different widget types, so one branch is cast to the common base
        // to give the conditional expression a single type.
        touch(c.widget == std::string("mc_go_0")
                  ? static_cast<nak2000::NAK_UISprite*>(layout()->getMc_go_0())
                  : layout()->getMc_go_1());
        EXPECT_EQ(confirmMode(), 10);
        EXPECT_EQ(confirmBlock()->getUInt64Param(), uint64_t(c.camp));
        EXPECT_EQ(confirmBlock()->getStringParam(), c.text);
        // The touch alone must not send anything; the choice goes out after confirm().
        EXPECT_TRUE(takeRequests().empty());
        confirm();
        EXPECT_EQ(takeRequests(), expected({c.request}));
        // Without this, the next pass could find the first camp's dialog still open and read its
        // mode and parameters.
        closeConfirm();
    }
    // The member lists are for players with a camp.
    toasts();
    touch(layout()->getBtn_check1());
    EXPECT_EQ(toasts(), std::vector<std::string>{"选择阵营后才可查看噢~"});
    // The refusal is purely local: a toast, with no request for members and no list screen.
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kCheck));
}

// The text depends on weekday and phase together. On Monday in the fight it carries all three
// values, on Saturday the chances drop out, and on Sunday it is empty until the result phase
// brings reminder 540. Where no text applies, the label stays visible with an empty string.
TEST_F(AllianceTest, WithACampTheWeekdayTellsHowTheWarStands) {
    setCamp(1);
    setWar(1, 3, 5);
    struct Case {
        const char* what;
        uint32_t clock;
        int phase;
        const char* me;
    } cases[] = {
        {"Monday, fighting", kMonday, 1, "R538 2 4 5"},
        {"Saturday, fighting", kSaturday, 1, "R539 2 4"},
        {"Sunday, fighting", kSunday, 1, ""},
        {"Sunday, the result", kSunday, 2, "R540 4"},
        {"Monday, the result", kMonday, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock has to change before the show, because the text is checked on the newly opened
        // screen.
        setServerClock(c.clock);
        showBattle(c.phase);
        EXPECT_EQ(layout()->getTxt_me()->getString(), c.me);
        EXPECT_TRUE(layout()->getTxt_me()->isVisible());
        EXPECT_EQ(layout()->getTxt_tips()->isVisible(), c.phase == 2);
        EXPECT_EQ(score(0), "1");
        EXPECT_EQ(score(1), "3");
        EXPECT_TRUE(layout()->getMc_alliance_0()->getMc_me()->isVisible());
        EXPECT_FALSE(layout()->getMc_alliance_1()->getMc_me()->isVisible());
        EXPECT_FALSE(layout()->getMc_addinfo()->isVisible());
        // Fighting: the sword on the enemy's point (camp 2's for a camp-1 player); the result
        // empties both points and marks the winner.
        EXPECT_EQ(point(2)->getChildByTag(100) != nullptr, c.phase == 1);
        EXPECT_EQ(point(1)->getChildByTag(100), nullptr);
        EXPECT_EQ(point(1)->getChildByTag(101), nullptr);
        EXPECT_FALSE(layout()->getMc_alliance_0()->getMc_win()->isVisible());
        // Camp 2 leads 3 to 1 in every case, yet its mark appears in the result phase alone.
        EXPECT_EQ(layout()->getMc_alliance_1()->getMc_win()->isVisible(), c.phase == 2);
        EXPECT_FALSE(layout()->getMc_ping()->isVisible());
    }
    // A tie in the result shows the draw mark; a camp-2 player's sword goes on camp 1's point.
    setWar(3, 3, 5);
    // The clock is still Monday's from the last case, and the scores stay 3 to 3 for the camp-2
    // check further down.
    showBattle(2);
    EXPECT_TRUE(layout()->getMc_ping()->isVisible());
    EXPECT_FALSE(layout()->getMc_alliance_0()->getMc_win()->isVisible());
    EXPECT_FALSE(layout()->getMc_alliance_1()->getMc_win()->isVisible());
    setCamp(2);
    showBattle(1);
    EXPECT_NE(point(1)->getChildByTag(100), nullptr);
    EXPECT_EQ(point(2)->getChildByTag(100), nullptr);
    EXPECT_TRUE(layout()->getMc_alliance_1()->getMc_me()->isVisible());
    EXPECT_FALSE(layout()->getMc_alliance_0()->getMc_me()->isVisible());
}

TEST_F(AllianceTest, TheListedMembersFillFiveLabelsPerCamp) {
    setCamp(1);
    setWar(1, 3, 5);
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        UIManager::sharedDirector()->remove(kBattle);
        runFrames(10);
        useHeight(height);
        showBattle(1);
        EXPECT_TRUE(layout()->getMc_herolist_0()->isVisible());
        EXPECT_TRUE(layout()->getMc_herolist_1()->isVisible());
        EXPECT_EQ(labels(0), (std::vector<std::string>{"R542 Orin Ash 40", "R542 Orin Bay 35",
                                                       "R542 Orin Cay 30", "?????", "?????"}));
        // Six of camp 2 listed, five labels; camp 3's member is in neither list.
        EXPECT_EQ(labels(1), (std::vector<std::string>{"R542 Telmu Ada 44", "R542 Telmu Bo 42",
                                                       "R542 Telmu Cy 41", "R542 Telmu Di 39",
                                                       "R542 Telmu Ed 38"}));
        screenshot("pvp_alliance_camp_640x" + std::to_string(height) + ".png");
    }
}

// Each refusing case has one obstacle and otherwise fits an attack, so a failure points at a
// single check. Energy 9 opens "ui_needalter" and energy 10 opens the dialog, which puts the limit
// at 10.
TEST_F(AllianceTest, AnAttackChecksPhaseChancesEnergyAndThePoint) {
    setCamp(1);
    struct Case {
        const char* what;
        int phase;
        uint32_t chances;
        uint32_t energy;
        bool enemyPoint;
        // The mode expected from confirmMode(), with -1 where no dialog may open.
        int mode;
        std::vector<std::string> toasts;
        bool needAlert;
    } cases[] = {
        {"the own camp's point: nothing at all", 1, 5, 20, false, -1, {}, false},
        {"the result phase", 2, 5, 20, true, -1, {}, false},
        {"no chances left", 1, 0, 20, true, -1, {"R50:"}, false},
        {"energy 9", 1, 5, 9, true, -1, {}, true},
        {"the enemy's point", 1, 5, 10, true, 12, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setWar(1, 3, c.chances);
        MainCharacter::getInstance()->getPlayerBaseInfo().energy = c.energy;
        showBattle(c.phase);
        // Opening the screen may leave requests or toasts behind; both are emptied here so that
        // the checks below count the touch's effects alone.
        takeRequests();
        toasts();
        touch(c.enemyPoint ? static_cast<nak2000::NAK_UISprite*>(layout()->getMc_go_1())
                           : layout()->getMc_go_0());
        EXPECT_EQ(confirmMode(), c.mode);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(UIManager::sharedDirector()->isShow("ui_needalter"), c.needAlert);
        // Holds for the accepted attack too: its match request waits for the confirmation.
        EXPECT_TRUE(takeRequests().empty());
        if (c.mode == 12) {
            confirm();
            EXPECT_EQ(takeRequests(), expected({"war_match"}));
        }
        // Both windows are cleared whichever case ran, since the next one checks that they are
        // absent.
        closeConfirm();
        UIManager::sharedDirector()->remove("ui_needalter");
        runFrames(10);
    }
}

// The request goes out on the touch itself, without a dialog, and the camp number reaches the list
// through its int parameter.
TEST_F(AllianceTest, ACheckButtonAsksForItsCampsMembersAndOpensTheList) {
    setCamp(1);
    setWar(1, 3, 5);
    showBattle(1);
    takeRequests();
    struct Case {
        // The button pointers are taken once, after showBattle. They stay usable because the loop
        // hides the list and leaves the battle screen in place.
        nak2000::NAK_UISprite* button;
        const char* request;
        int camp;
    } cases[] = {{layout()->getBtn_check1(), "camp_user_1", 1},
                 {layout()->getBtn_check2(), "camp_user_2", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camp);
        // Hides the list opened by the previous pass, so that isShow below proves this button
        // opened it.
        UIManager::sharedDirector()->hide(kCheck);
        runFrames(10);
        touch(c.button);
        EXPECT_EQ(takeRequests(), expected({c.request}));
        ASSERT_TRUE(UIManager::sharedDirector()->isShow(kCheck));
        ASSERT_NE(check(), nullptr);
        EXPECT_EQ(check()->getComponentParam()->getIntParam(), c.camp);
    }
}

// The list data is written straight into the manager, without a reply. Five members make (5 + 1) /
// 2 = 3 rows, the last one half filled.
TEST_F(AllianceTest, TheMemberListShowsTwoToARowAfterHalfASecond) {
    PVPUserManager* war = PVPUserManager::getInstance();
    war->getCampInfoList().CopyFrom(fromText<msg::camp_info_user_list>(
        "user_list { charid: 25041 playername: \"Telmu Ada\" campid: 2 value: 44 } "
        "user_list { charid: 25042 playername: \"Telmu Bo\" campid: 2 value: 42 } "
        "user_list { charid: 25043 playername: \"Telmu Cy\" campid: 2 value: 41 } "
        "user_list { charid: 25044 playername: \"Telmu Di\" campid: 2 value: 39 } "
        "user_list { charid: 25045 playername: \"Telmu Ed\" campid: 2 value: 38 }"));
    // The number shown after the reminder in the title, as in "R544 5". It is set apart from the
    // list and merely happens to equal the member count here.
    war->warCampUserValue = 5;
    for (int height : {960, 1136}) {
        // Both camps show the same five members, all of camp 2: the screen lists what the manager
        // holds without filtering by camp, and the parameter picks the title's reminder.
        for (int camp : {2, 1}) {
            SCOPED_TRACE(testing::Message() << "camp " << camp << " at 640x" << height);
            UIManager::sharedDirector()->remove(kCheck);
            runFrames(10);
            useHeight(height);
            auto* block = new UIComponentPara;
            block->setIntParam(camp);
            UIManager::sharedDirector()->show(kCheck, 1000, block, true);
            // A single frame builds the table while staying well short of the half second, so the
            // hidden state can still be seen. The full second run afterwards passes the delay.
            runFrames(1);
            ASSERT_NE(check(), nullptr);
            nak2000::NAK_TableView* table = check()->getTableView();
            ASSERT_NE(table, nullptr);
            EXPECT_FALSE(table->getContainer()->isVisible());
            runSeconds(1);
            EXPECT_TRUE(table->getContainer()->isVisible());
            EXPECT_EQ(check()->getLayout()->getTxt_num()->getString(),
                      camp == 1 ? "R543 5" : "R544 5");
            ASSERT_EQ(check()->numberOfCellsInTableView(table), 3u);
            // The first row is 20 taller than the second. The width of 240 equals the distance
            // between the two members of a row, placed at 10 and 250.
            EXPECT_FLOAT_EQ(check()->tableCellSizeForIndex(table, 0).height, 133);
            EXPECT_FLOAT_EQ(check()->tableCellSizeForIndex(table, 1).height, 113);
            EXPECT_FLOAT_EQ(check()->tableCellSizeForIndex(table, 2).width, 240);
            const char* names[] = {"Telmu Ada", "Telmu Bo", "Telmu Cy", "Telmu Di", "Telmu Ed"};
            const char* levels[] = {"等级44", "等级42", "等级41", "等级39", "等级38"};
            for (unsigned row = 0; row < 3; ++row) {
                engine::TableViewCell* cell = table->cellAtIndex(row);
                ASSERT_NE(cell, nullptr) << row;
                // A row's cell keeps its members under one tagged child, where tags 0 and 1 are
                // the left and right slots.
                engine::Node* holder = cell->getChildByTag(TableListComponent::kRowTag);
                ASSERT_NE(holder, nullptr);
                for (int slot = 0; slot < 2; ++slot) {
                    auto* member =
                        dynamic_cast<UI_pvpalliance_checkcell*>(holder->getChildByTag(slot));
                    ASSERT_NE(member, nullptr);
                    EXPECT_FLOAT_EQ(member->getPositionX(), slot == 0 ? 10 : 250);
                    // Members fill row by row: row 1, slot 1 gives 3, "Telmu Di", while row 2,
                    // slot 1 gives 5, past the last index of 4. That slot still has a widget, but
                    // hidden, and its texts are not compared.
                    const unsigned index = row * 2 + unsigned(slot);
                    if (index >= 5) {
                        EXPECT_FALSE(member->isVisible());  // the third row's second cell
                        continue;
                    }
                    EXPECT_TRUE(member->isVisible());
                    EXPECT_EQ(member->getMc_checkcell()->getTxt_name()->getString(), names[index]);
                    EXPECT_EQ(
                        member->getMc_checkcell()->getMc_checkcell_defaultName_3()->getString(),
                        levels[index]);
                    EXPECT_FALSE(member->getMc_checkcell()->getLoader_item()->isVisible());
                }
            }
            if (camp == 2) screenshot("pvp_alliance_check_640x" + std::to_string(height) + ".png");
        }
    }
    // Closes the last list shown, camp 1's at the greater height, through its own button and not
    // through the manager.
    ASSERT_TRUE(tap("ui_pvpAllianceCheck/btn_close"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kCheck));
}

}  // namespace
}  // namespace pvpalliancetest
