// The guild home "ui_gang_home": the header (reminder 232 with the members and the limit,
// "Lv:%d", the experience "%d/%d" and its bar, full at or past the need and for a need of 0,
// the post, reminder 231 without a house); the 25 places (owners, reminder 233 for a free
// place, the places beyond the members keeping what they showed, the tribute marker and the own
// house's count-down with reminders 234 to 236); the house touches (a free place chosen through the
// confirm box's mode 27, reminder 7 on a taken place, the own house's tribute or detail, another
// house's detail, reminder 6); a drag; the requests at showing; the world's gateway answering the
// members and a tribute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ccbext/animateactionmanager.h"
#include "ccbext/animatenode.h"
#include "golddrop_check.h"
#include "guild_rig.h"
#include "layouts/UI_gang_home.h"
#include "layouts/UI_gang_home_cell.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "net/cmdhandler.h"
#include "net/gametime.h"
#include "screens/guild/armyhomecomponent.h"

namespace armyhometest {
namespace {

constexpr const char* kHome = "ui_gang_home";
// The player's guild (guild.json), the player 7001 a deputy.
constexpr const char* kFalcons =
    "id: 19001 name: \"Falcons\" level: 3 master_charid: 19101 joined_num: 6 total_exp: 4500 "
    "deputy_master: 7001 rank: 4";

class ArmyHomeTest : public guildtest::GuildRig {
protected:
    void SetUp() override {
        GuildRig::SetUp();
        MainCharacter::getInstance()->getPlayerBaseInfo().charid = 7001;
        ArmyManager::getInstance()->setArmyInfo(fromText<corps::CorpsInfo>(kFalcons));
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove(kHome);
        UIManager::sharedDirector()->remove("ui_choisebox");
        GuildRig::TearDown();
    }
    static int64_t now() { return int64_t(GameTime::getInstance()->getTimestamp()); }
    // The member list; the player's house index is found again from it.
    static void members(const std::string& text) {
        ArmyManager* army = ArmyManager::getInstance();
        army->setArmyMemberHouseList(fromText<corps::RetCorpsMembers>(text));
        army->myHouseIndex = -1;
    }
    void showHome() {
        showScreen(kHome, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(home(), nullptr);
    }
    ArmyHomeComponent* home() { return screenOf<ArmyHomeComponent>(kHome); }
    UI_gang_home_cell_mc_home1* house(int position) { return home()->houseAt(position); }
    std::string owner(int position) { return house(position)->getTxt_owner()->getString(); }
    bool markerShown(int position) { return house(position)->getMc_discovery()->isVisible(); }
    std::string markerText(int position) {
        return house(position)
            ->getMc_discovery()
            ->getMc_discoverytimer()
            ->getTxt_timer()
            ->getString();
    }
    // The places from `first` on show what the layout itself gives them: the texts and owner
    // of the same places in a map built afresh; each place knows its position from the start.
    void expectLayoutsOwn(int first) {
        UI_gang_home_cell* fresh = UI_gang_home_cell::create();
        ASSERT_NE(fresh, nullptr);
        fresh->retain();
        for (int p = first; p < ArmyHomeComponent::kHouseCount; ++p) {
            SCOPED_TRACE(p);
            auto* own = dynamic_cast<UI_gang_home_cell_mc_home1*>(
                fresh->getChildContainerByName("mc_home" + std::to_string(p + 1)));
            ASSERT_NE(own, nullptr);
            EXPECT_EQ(owner(p), own->getTxt_owner()->getString());
            EXPECT_NE(owner(p), "R233:");
            EXPECT_EQ(house(p)->getUIUInt64Data(), own->getUIUInt64Data());
            EXPECT_EQ(house(p)->getUIIntData(), p);
        }
        fresh->release();
    }
    // A touch on the place's house button as the screen gets it, after a touch began on it.
    void touchHouse(int position) {
        home()->onTouchBeginCompoment(house(position)->getBtn_home(), nullptr, nullptr);
        home()->onTouchEndCompoment(house(position)->getBtn_home(), nullptr, nullptr);
        runFrames(1);
    }
};

TEST_F(ArmyHomeTest, TheCountDownTextsByAge) {
    struct Case {
        int64_t seconds;
        const char* text;
    } cases[] = {
        {3601, "R234 1"}, {3600, "R235 60"}, {7300, "R234 2"},
        {61, "R235 1"},   {60, "R236 60"},   {1, "R236 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(ArmyHomeComponent::countDownText(c.seconds), c.text);
}

TEST_F(ArmyHomeTest, TheHeaderAndThePlacesFromTheGuildAndItsMembers) {
    const int64_t t = now();
    members(
        "list { charid: 19101 playername: \"Ardent\" now_gain_time: 1 } "
        "list { charid: 19102 playername: \"Brisk\" now_gain_time: " +
        std::to_string(t + 100000) +
        " } "
        "list { charid: 7001 playername: \"Kestrel\" now_gain_time: " +
        std::to_string(t + 7300) +
        " } list { charid: 0 } list { charid: 19103 playername: \"Cinder\" }");
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        UIManager::sharedDirector()->remove(kHome);
        runFrames(10);
        useHeight(height);
        takeRequests();
        showHome();
        EXPECT_EQ(takeRequests(), (std::vector<std::string>{"corps.ReqCorpsInfo 1: 0 2: 0",
                                                            "corps.ReqCorpsMembers 1: 19001"}));
        EXPECT_EQ(textAt("ui_gang_home/mc_information/txt_name"), "Falcons");
        EXPECT_EQ(textAt("ui_gang_home/mc_information/txt_member"), "R232 6 30");
        EXPECT_EQ(textAt("ui_gang_home/mc_information/txt_level"), "Lv:3");
        EXPECT_EQ(textAt("ui_gang_home/mc_moneybar/txt_bar"), "4500/6000");
        EXPECT_FLOAT_EQ(home()->getLayout()->getMc_moneybar()->getMc_bar()->getScaleX(), 0.75f);
        EXPECT_EQ(textAt("ui_gang_home/post"), "副军团长");
        EXPECT_FALSE(home()->getLayout()->getMc_alert()->isVisible()) << "the player has a house";

        EXPECT_EQ(owner(0), "Ardent");
        EXPECT_EQ(house(0)->getUIUInt64Data(), 19101u);
        EXPECT_EQ(house(0)->getUIIntData(), 0);
        EXPECT_EQ(house(0)->getUIUInt32Data(), 1u) << "its tribute is due";
        EXPECT_NE(house(0)->getChildByTag(ArmyHomeComponent::kGainTag), nullptr);
        EXPECT_EQ(house(0)->getChildByTag(ArmyHomeComponent::kMineTag), nullptr);
        EXPECT_EQ(house(1)->getUIUInt32Data(), 0u);
        EXPECT_EQ(house(1)->getChildByTag(ArmyHomeComponent::kGainTag), nullptr);
        EXPECT_FALSE(markerShown(1)) << "only the own house counts down";
        EXPECT_EQ(owner(2), "Kestrel");
        EXPECT_NE(house(2)->getChildByTag(ArmyHomeComponent::kMineTag), nullptr);
        EXPECT_TRUE(markerShown(2));
        EXPECT_EQ(markerText(2), "R234 2");
        EXPECT_EQ(owner(3), "R233:");
        EXPECT_EQ(house(3)->getUIUInt64Data(), 0u);
        EXPECT_EQ(owner(4), "Cinder");
        EXPECT_EQ(house(4)->getUIIntData(), 4);
        // Places without a member keep the layout's own contents: a map built afresh shows
        // what they should.
        expectLayoutsOwn(5);
        screenshot("guild_home_640x" + std::to_string(height) + ".png");
    }

    // The refresh every second counts down from the server clock, which runs on while the
    // test waits: the exact boundaries are the table above; here the due times leave room
    // (50 minutes and a half: still "50" after up to 30 s of a loaded machine).
    members(
        "list { charid: 19101 playername: \"Ardent\" } list { charid: 19102 playername: "
        "\"Brisk\" } list { charid: 7001 playername: \"Kestrel\" now_gain_time: " +
        std::to_string(now() + 3030) + " }");
    runSeconds(1.1f);
    EXPECT_EQ(markerText(2), "R235 50");
    EXPECT_EQ(house(0)->getUIUInt32Data(), 0u) << "no longer due";
    EXPECT_EQ(house(0)->getChildByTag(ArmyHomeComponent::kGainTag), nullptr);
    const int64_t due = now() + 45;
    members(
        "list { charid: 19101 playername: \"Ardent\" } list { charid: 19102 playername: "
        "\"Brisk\" } list { charid: 7001 playername: \"Kestrel\" now_gain_time: " +
        std::to_string(due) + " }");
    const int64_t before = due - now();
    home()->update();
    const int64_t after = due - now();
    const std::string seconds = markerText(2);
    EXPECT_TRUE(seconds == "R236 " + std::to_string(before) ||
                seconds == "R236 " + std::to_string(after))
        << seconds;
    // The members shrank to three: the places of the members gone keep what they showed.
    EXPECT_EQ(owner(3), "R233:");
    EXPECT_EQ(house(3)->getUIUInt64Data(), 0u);
    EXPECT_EQ(owner(4), "Cinder");
    EXPECT_EQ(house(4)->getUIUInt64Data(), 19103u);
    EXPECT_EQ(house(4)->getUIIntData(), 4);
    expectLayoutsOwn(5);
}

// A list that shrinks, then grows again over the kept places, and one that empties.
TEST_F(ArmyHomeTest, PlacesWithoutAMemberKeepWhatTheyShowed) {
    members(
        "list { charid: 19101 playername: \"Ardent\" } list { charid: 0 } "
        "list { charid: 19102 playername: \"Brisk\" now_gain_time: 1 } "
        "list { charid: 19103 playername: \"Cinder\" }");
    showHome();
    expectLayoutsOwn(4);
    ASSERT_EQ(house(2)->getUIUInt32Data(), 1u);
    struct Place {
        const char* owner;
        uint64_t charid;
        int position;
    };
    const Place four[] = {
        {"Ardent", 19101, 0}, {"R233:", 0, 1}, {"Brisk", 19102, 2}, {"Cinder", 19103, 3}};
    auto expectPlaces = [&](const char* step, std::initializer_list<Place> expected) {
        int p = 0;
        for (const Place& place : expected) {
            SCOPED_TRACE(std::string(step) + ", place " + std::to_string(p));
            EXPECT_EQ(owner(p), place.owner);
            EXPECT_EQ(house(p)->getUIUInt64Data(), place.charid);
            EXPECT_EQ(house(p)->getUIIntData(), place.position);
            ++p;
        }
    };
    expectPlaces("four", {four[0], four[1], four[2], four[3]});

    // One member: places 2 to 4 keep their owners, and Brisk's tribute marker with its flag.
    members("list { charid: 19104 playername: \"Dune\" }");
    home()->update();
    expectPlaces("one", {{"Dune", 19104, 0}, four[1], four[2], four[3]});
    EXPECT_EQ(house(2)->getUIUInt32Data(), 1u);
    EXPECT_NE(house(2)->getChildByTag(ArmyHomeComponent::kGainTag), nullptr);
    expectLayoutsOwn(4);

    // Two again: the second place is filled anew, the others beyond keep theirs.
    members(
        "list { charid: 19104 playername: \"Dune\" } list { charid: 19105 playername: "
        "\"Ember\" }");
    home()->update();
    expectPlaces("two", {{"Dune", 19104, 0}, {"Ember", 19105, 1}, four[2], four[3]});

    // None: every place keeps what it showed.
    members("");
    home()->update();
    expectPlaces("none", {{"Dune", 19104, 0}, {"Ember", 19105, 1}, four[2], four[3]});
    expectLayoutsOwn(4);
    screenshot("guild_home_kept_places.png");
}

TEST_F(ArmyHomeTest, TheBarIsFullAtAndPastTheNeedAndForANeedOfZero) {
    struct Case {
        const char* guild;
        const char* text;
        float scale;
    } cases[] = {
        {"id: 19001 level: 3 total_exp: 6000", "6000/6000", 1.0f},
        {"id: 19001 level: 3 total_exp: 9000", "9000/6000", 1.0f},
        {"id: 19001 level: 3 total_exp: 0", "0/6000", 0.0f},
        {"id: 19001 level: 5 total_exp: 10", "10/0", 1.0f},
    };
    showHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ArmyManager::getInstance()->setArmyInfo(fromText<corps::CorpsInfo>(c.guild));
        home()->update();
        EXPECT_EQ(textAt("ui_gang_home/mc_moneybar/txt_bar"), c.text);
        EXPECT_FLOAT_EQ(home()->getLayout()->getMc_moneybar()->getMc_bar()->getScaleX(), c.scale);
    }
}

TEST_F(ArmyHomeTest, APlayerWithoutAHouseChoosesAFreePlaceThroughTheBox) {
    members(
        "list { charid: 19101 playername: \"Ardent\" } list { charid: 0 } "
        "list { charid: 19102 playername: \"Brisk\" }");
    showHome();
    EXPECT_TRUE(home()->getLayout()->getMc_alert()->isVisible());
    EXPECT_EQ(textAt("ui_gang_home/mc_alert/message"), "R231:");
    takeRequests();
    toasts();
    touchHouse(0);
    EXPECT_EQ(toasts(), std::vector<std::string>{"R7:"});
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_choisebox"));
    // The sixth place has no member entry: it shows the layout's own contents and is chosen
    // by its own position.
    touchHouse(5);
    runSeconds(1);
    UIManager* screens = UIManager::sharedDirector();
    ASSERT_TRUE(screens->isShow("ui_choisebox"));
    UIComponentPara* block = screens->getUICompomentPtrByName("ui_choisebox")->getComponentParam();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getIntParam(), 27);
    EXPECT_EQ(block->getUInt32Param(), 5u);
    EXPECT_EQ(block->getUInt64Param(), 19001u);
    EXPECT_EQ(ArmyManager::getInstance()->viewedHouseIndex, 5);
    EXPECT_TRUE(takeRequests().empty());
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    runSeconds(1);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqChooseHouse 1: 19001 2: 5"});
}

TEST_F(ArmyHomeTest, TheOwnHouseGivesItsTributeOrItsDetailAndOtherHousesTheirDetail) {
    members(
        "list { charid: 19101 playername: \"Ardent\" } list { charid: 7001 playername: "
        "\"Kestrel\" now_gain_time: 1 } list { charid: 0 }");
    showHome();
    takeRequests();
    touchHouse(1);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqGetTribute 1: 7001"});
    EXPECT_FALSE(ArmyManager::getInstance()->houseDetailRequested);

    // Not due: the own house's detail, asked twice (the house and the player's own).
    members(
        "list { charid: 19101 playername: \"Ardent\" } list { charid: 7001 playername: "
        "\"Kestrel\" now_gain_time: " +
        std::to_string(now() + 500) + " } list { charid: 0 }");
    home()->update();
    touchHouse(1);
    EXPECT_EQ(takeRequests(),
              (std::vector<std::string>{"corps.ReqCorpsMemberDetail 1: 19001 2: 7001",
                                        "corps.ReqCorpsMemberDetail 1: 19001 2: 7001"}));
    EXPECT_TRUE(ArmyManager::getInstance()->houseDetailRequested);
    ArmyManager::getInstance()->houseDetailRequested = false;

    touchHouse(0);
    EXPECT_EQ(takeRequests(),
              (std::vector<std::string>{"corps.ReqCorpsMemberDetail 1: 19001 2: 19101",
                                        "corps.ReqCorpsMemberDetail 1: 19001 2: 7001"}));
    EXPECT_TRUE(ArmyManager::getInstance()->houseDetailRequested);
    EXPECT_EQ(ArmyManager::getInstance()->viewedHouseIndex, 0);

    toasts();
    touchHouse(2);
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{"R6:"});
}

TEST_F(ArmyHomeTest, ADragThatEndsOnAHouseDoesNothing) {
    members(
        "list { charid: 19101 playername: \"Ardent\" } list { charid: 7001 playername: "
        "\"Kestrel\" }");
    showHome();
    takeRequests();
    nak2000::NAK_ScrollView* view = home()->getScrollView();
    ASSERT_NE(view, nullptr);
    home()->onTouchBeginCompoment(house(0)->getBtn_home(), nullptr, nullptr);
    const engine::Point at = view->getContentOffset();
    view->setContentOffset(engine::Point(at.x - 40, at.y), false);
    home()->onTouchEndCompoment(house(0)->getBtn_home(), nullptr, nullptr);
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(ArmyManager::getInstance()->viewedHouseIndex, -1);
}

TEST_F(ArmyHomeTest, TheButtonsOpenTheirScreens) {
    journalRow("ui_gang_join", "list");
    journalRow("ui_armybank", "bank");
    journalRow("ui_army_barracks", "barracks");
    members("list { charid: 7001 playername: \"Kestrel\" }");
    showHome();
    UIManager* screens = UIManager::sharedDirector();
    home()->onTouchEndCompoment(home()->getLayout()->getBtn_armylist(), nullptr, nullptr);
    runFrames(1);
    ASSERT_TRUE(screens->isShow("ui_gang_join"));
    EXPECT_EQ(screens->getUICompomentPtrByName("ui_gang_join")->getComponentParam()->getIntParam(),
              1);
    home()->onTouchEndCompoment(home()->getMap()->getMc_bank(), nullptr, nullptr);
    home()->onTouchEndCompoment(home()->getMap()->getMc_camp(), nullptr, nullptr);
    runFrames(1);
    EXPECT_TRUE(screens->isShow("ui_armybank"));
    EXPECT_TRUE(screens->isShow("ui_army_barracks"));
    takeRequests();
    home()->onTouchEndCompoment(home()->getMap()->getMc_hall()->getBtn_hall(), nullptr, nullptr);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqOpMemberList 1: 19001"});
    home()->onTouchEndCompoment(home()->getLayout()->getMc_close(), nullptr, nullptr);
    runFrames(10);
    EXPECT_EQ(screens->getUICompomentPtrByName(kHome), nullptr);
}

// Against the world's gateway: the members' answer fills the places; the own house's due
// tribute is collected and its answer plays the gold drop and asks for the members again.
TEST_F(ArmyHomeTest, TheWorldsGatewayAnswersTheMembersAndATribute) {
    if (!AnimateActionManager::getInstance()->isReady()) {
        ASSERT_TRUE(AnimateActionManager::getInstance()->init());
    }
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    CmdHandler::getInstance()->setCmdCount(0);
    UIManager::sharedDirector()->hide("ui_loading");
    MainCharacter::getInstance()->getPlayerBaseInfo().charid = 7001;
    ArmyManager::getInstance()->setArmyInfo(fromText<corps::CorpsInfo>(kFalcons));
    showHome();
    for (int frame = 0; frame < 600 && owner(6) != "Ember"; ++frame) runFrames(1);
    EXPECT_EQ(owner(0), "Ardent");
    EXPECT_EQ(owner(2), "Kestrel");
    EXPECT_EQ(owner(3), "R233:");
    EXPECT_EQ(owner(6), "Ember");
    EXPECT_EQ(house(2)->getUIUInt32Data(), 1u);
    toasts();
    touchHouse(2);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 600 && shown.empty(); ++frame) {
        runFrames(1);
        shown = toasts();
    }
    EXPECT_EQ(shown, std::vector<std::string>{"R196 500"}) << world->peers().recordText();
    EXPECT_TRUE(guildtest::hasGoldDrop(home()->getLayout()));
}

}  // namespace
}  // namespace armyhometest
