// The battle result's report and return: one table over the battle types 2 to 11 and the
// tutorial quest, the requests' bytes against battle_reports.py (laid out with
// tests/peer/request_layouts.py's own cmd), the screens shown after, the user status back to
// 0; the lost level's advice request and the remembered quest; the share button; and the
// report sent once per battle whatever touches or timers follow. Then the same road against
// the world's loopback gateway: the report 10090 answered by 10091, the advice request 10124
// answered by 10125.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "battleflow/battleresult_rig.h"
#include "handler/guildscreenhooks.h"
#include "manager/dungeon/battletypes.h"
#include "nak2000/python_table.h"
#include "platform/desktop/calllog.h"
#include "ui/uiprobe.h"

namespace battleresulttest {
namespace {

constexpr uint32_t kOpponent = 7002;
constexpr int kRobot = 5;
constexpr int kRaceLeft = 30;

std::string toHex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

class BattleReport : public BattleResultRig {
protected:
    void SetUp() override {
        BattleResultRig::SetUp();
        auto* user = new BaseUser();
        user->charId = kOpponent;
        user->gold = 30000;
        PVPUserManager::sharedDirector()->addUser(user);
    }

    // The block of a case: won with 3 stars, the win marker and the skip flag set.
    static BattleResultComponentParam* caseBlock(int type, int quest = kLevel) {
        BattleResultComponentParam* block = result(type, true, 3, quest);
        block->skipped = 1;
        if (type == 2 || type == 7 || type == 9) block->opponentCharId = kOpponent;
        if (type == 2) block->robotId = kRobot;
        return block;
    }

    // Shows the result, lets its opening run out and touches it.
    void showAndTouch(BattleResultComponentParam* block, const std::string& widgetName) {
        MainCharacter::getInstance()->setUserStatus(USER_STATUS_BATTLE);
        showResult(block, 5);
        ASSERT_TRUE(screen()->isTouchEnabled());
        sender.sent.clear();
        journal.clear();
        ASSERT_TRUE(tap(path(widgetName)));
        runFrames(2);
    }
    std::vector<std::string> sentHex() const {
        std::vector<std::string> out;
        for (const auto& bytes : sender.sent) out.push_back(toHex(bytes));
        return out;
    }
};

TEST_F(BattleReport, EachBattleTypeReportsInItsFormAndReturnsToItsScreens) {
    std::map<std::string, std::vector<std::string>> expected;
    for (const auto& row : naktest::pythonTableIn("screens/battleflow", "battle_reports.py"))
        expected[row[0]] = std::vector<std::string>(row.begin() + 1, row.end());
    ASSERT_EQ(expected.size(), 12u) << "battle_reports.py did not run";

    const std::vector<std::string> main = {"ui_mainUI", "ui_mainbutton", "ui_playerInfo",
                                           "ui_stargift_button"};
    struct Case {
        std::string name;
        int type;
        int quest;
        std::vector<std::string> modeScreens;
    } cases[] = {
        {"type2", 2, 10000, {"ui_pvp"}},
        {"type3", 3, kLevel, {}},
        {"type4", 4, kLevel, {}},
        {"type5", 5, kLevel, {}},
        {"type6", 6, kLevel, {}},
        {"type7", 7, 10000, {}},
        {"type8", 8, kLevel, {"ui_newTowerSection"}},
        {"type9", 9, 10000, {"ui_athletics"}},
        {"type10", 10, kLevel, {"ui_corporate_boss"}},
        {"type11", 11, 10000, {"ui_gang_join"}},
        {"tutorial", 4, kFirstBattleQuestId, {"ui_firstExitBattle"}},
    };
    MainCharacter* player = MainCharacter::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool tutorial = c.quest == kFirstBattleQuestId;
        player->noRole = tutorial;
        FubenManager::getInstance()->raceTimeLeft = kRaceLeft;
        showAndTouch(caseBlock(c.type, c.quest), "mc_touch");
        EXPECT_EQ(sentHex(), expected[c.name]);
        std::vector<std::string> screens = tutorial ? std::vector<std::string>{} : main;
        screens.insert(screens.end(), c.modeScreens.begin(), c.modeScreens.end());
        EXPECT_EQ(screensShown(), screens);
        EXPECT_EQ(player->getUserStatus(), USER_STATUS_NORMAL);
        EXPECT_FALSE(UIManager::sharedDirector()->isShow(kResult));
        // The dungeon levels of types 3, 4 and 6 end their race; the others keep it.
        const bool raceEnds = c.type == 3 || c.type == 4 || c.type == 6;
        if (!tutorial) {
            EXPECT_EQ(FubenManager::getInstance()->raceTimeLeft, raceEnds ? 0 : kRaceLeft);
        }
        if (c.type == 11) {
            UICompoment* guilds =
                UIManager::sharedDirector()->getUICompomentPtrByName("ui_gang_join");
            ASSERT_TRUE(guilds && guilds->getComponentParam());
            EXPECT_EQ(guilds->getComponentParam()->getIntParam(), 1);
        }
        for (const std::string& name : kReturnScreens) UIManager::sharedDirector()->hide(name);
        runSeconds(1);
    }
    player->noRole = false;
}

TEST_F(BattleReport, ALostLevelAsksForAdviceAndIsRememberedUntilItIsWon) {
    std::map<std::string, std::vector<std::string>> expected;
    for (const auto& row : naktest::pythonTableIn("screens/battleflow", "battle_reports.py"))
        expected[row[0]] = std::vector<std::string>(row.begin() + 1, row.end());
    MainCharacter* player = MainCharacter::getInstance();
    BattleResultComponentParam* lost = result(4, false, 0);
    showAndTouch(lost, "mc_touch");
    EXPECT_EQ(sentHex(), expected["lost_type4"]);
    EXPECT_EQ(player->lastBattleMark, static_cast<uint32_t>(kLevel));
    runSeconds(1);
    // Winning another level keeps it.
    showAndTouch(result(4, true, 3, kTaskLevel), "mc_touch");
    EXPECT_EQ(player->lastBattleMark, static_cast<uint32_t>(kLevel));
    runSeconds(1);
    // Winning it forgets it.
    showAndTouch(result(4, true, 3), "mc_touch");
    EXPECT_EQ(player->lastBattleMark, 0u);
}

TEST_F(BattleReport, TheShareButtonReportsThenOpensTheShareMenu) {
    platform::desktop::CallLog::sharing().clear();
    BattleResultComponentParam* block = caseBlock(2, 10000);
    showAndTouch(block, "btn_show");
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0][0] | sender.sent[0][1] << 8, 10115);
    const auto calls = platform::desktop::CallLog::sharing().records();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, "showShareMenu");
    const auto& arguments = calls[0].arguments;
    auto has = [&](const std::string& text) {
        return std::find(arguments.begin(), arguments.end(), text) != arguments.end();
    };
    EXPECT_TRUE(has("title=掠夺战胜利"));
    EXPECT_TRUE(has("content=R633 1500"));
}

TEST_F(BattleReport, NothingIsReportedBeforeTheOpeningHasRun) {
    showResult(caseBlock(4), 1);
    ASSERT_FALSE(screen()->isTouchEnabled());
    sender.sent.clear();
    tap(path("mc_touch"));
    screen()->finishBattleStatus();
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kResult));
}

TEST_F(BattleReport, TheResultIsReportedOncePerBattle) {
    // A second touch while the screen hides, two touches in one frame, and a touch after the
    // end even when an enabling timer fires before the hide has ended.
    for (const char* way : {"second touch", "same frame", "after the end"}) {
        SCOPED_TRACE(way);
        showResult(caseBlock(4), 5);
        ASSERT_TRUE(screen()->isTouchEnabled());
        sender.sent.clear();
        const std::string touch = path("mc_touch");
        ASSERT_TRUE(uiprobe::tapWidget(touch));
        if (std::string(way) == "same frame") {
            uiprobe::tapWidget(touch);
        } else if (std::string(way) == "second touch") {
            runFrames(1);
            tap(touch);
        } else {
            screen()->onTouchEnableTimerComplete();
            screen()->setTouchEnableAlwaysAfterTimes();
            EXPECT_FALSE(screen()->isTouchEnabled());
            screen()->finishBattleStatus();
            tap(touch);
        }
        runSeconds(1);
        EXPECT_EQ(sender.sent.size(), 1u);
        EXPECT_TRUE(screen()->hasReported());
        runSeconds(8);
        EXPECT_EQ(sender.sent.size(), 1u);
    }
}

TEST_F(BattleReport, AnEquipmentHuntGoesBackToTheDungeonList) {
    // The dungeon list shown before the battle, scrolled to its section 5; the player came for
    // item 2201, which this battle did not yield.
    FubenManager* fuben = FubenManager::getInstance();
    fuben->currentSection = fuben->getSectionInfo(1901);
    ASSERT_NE(fuben->currentSection, nullptr);
    fuben->setCurEquipID(2201);
    auto* before = new UIComponentPara();
    before->setIntParam(5);
    UIManager::sharedDirector()->show("ui_fuben_normal", 0, before, true);
    runFrames(2);
    UIManager::sharedDirector()->hide("ui_fuben_normal");
    runSeconds(1);
    showAndTouch(caseBlock(4), "mc_touch");
    const std::vector<std::string> shownAfter = screensShown();
    EXPECT_NE(std::find(shownAfter.begin(), shownAfter.end(), "ui_fuben_normal"), shownAfter.end());
    UICompoment* list = UIManager::sharedDirector()->getUICompomentPtrByName("ui_fuben_normal");
    ASSERT_TRUE(list && list->getComponentParam());
    EXPECT_EQ(list->getComponentParam()->getIntParam(), 5);
    // Without a hunt the list stays where it is.
    UIManager::sharedDirector()->hide("ui_fuben_normal");
    runSeconds(1);
    fuben->setCurEquipID(0);
    showAndTouch(caseBlock(4), "mc_touch");
    const std::vector<std::string> plain = screensShown();
    EXPECT_EQ(std::find(plain.begin(), plain.end(), "ui_fuben_normal"), plain.end());
}

TEST_F(BattleReport, TheRobberysRewardReplyShowsTheResultRemembered) {
    GuildScreenHooks::get().showBattleResult(11, true);
    runSeconds(2);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow(kResult));
    EXPECT_EQ(screen()->getBattleType(), 11);
    EXPECT_TRUE(screen()->isWin());
    EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), kResult);
    EXPECT_TRUE(shown("mc_mc_army_account"));
}

// --- against the world's gateway ---

class BattleReportGateway : public BattleResultRig {
protected:
    bool waitFor(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // The first `size` bytes of the request as the gateway read it, the time stamp (bytes 2
    // to 5) zeroed.
    std::string received(int id, size_t size) {
        const auto lines =
            world->peers().recordsStartingWith("RECV gateway " + std::to_string(id) + " ");
        if (lines.empty()) return "";
        std::istringstream fields(lines.back());
        std::string word, hex;
        for (int i = 0; i < 5 && fields >> word; ++i) hex = word;
        // A plain command of a size the peer does not know ends with the batch's pad.
        hex = hex.substr(0, 2 * size);
        if (hex.size() >= 12) hex.replace(4, 8, "00000000");
        return hex;
    }
};

TEST_F(BattleReportGateway, TheReportIsAnsweredWithTheLevelsAndTheLossWithAdvice) {
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    FubenManager* fuben = FubenManager::getInstance();
    // The world's gateway answers any report with level 1011 passed with three stars. The
    // new item of a level's first clear is read from its row's column 18 (rewardPreview):
    // this test gives level 1011 one.
    FubenInfo* level = fuben->getFubenInfo(1011);
    ASSERT_TRUE(level && level->row);
    const_cast<Table_questMapConfig*>(level->row)->rewardPreview = "1_1101_1";
    journalRow("ui_newitem_shine");
    BattleResultComponentParam* block = result(4, true, 3, 1011);
    showResult(block, 5);
    ASSERT_TRUE(screen()->isTouchEnabled());
    ASSERT_TRUE(tap(path("mc_touch")));
    ASSERT_TRUE(waitFor([&] { return fuben->getFubenStatus(1011) == 3; }))
        << world->peers().recordText();
    EXPECT_EQ(fuben->getFubenCanEnter(1011), 9999);
    // 10090: level 1011 at 6, won 1, the win marker 1, 3 stars, no skip and no race: bonus 0.
    EXPECT_EQ(received(10090, 17),
              "6a27"
              "00000000"
              "f3030000"
              "01"
              "01"
              "03000000"
              "00");
    EXPECT_TRUE(world->peers().waitForRecord("SEND gateway 10091"));
    // The first clear queued the new item, shown at once at 399 with the row's text.
    UICompoment* shine = UIManager::sharedDirector()->getUICompomentPtrByName("ui_newitem_shine");
    ASSERT_TRUE(shine && shine->getComponentParam()) << world->peers().recordText();
    EXPECT_EQ(shine->getComponentParam()->getStringParam(), "1_1101_1");
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_newitem_shine"));
    UIManager::sharedDirector()->hide("ui_newitem_shine");

    runSeconds(1);
    showResult(result(4, false, 0, 1011), 3);
    ASSERT_TRUE(screen()->isTouchEnabled());
    ASSERT_TRUE(tap(path("mc_touch")));
    ASSERT_TRUE(waitFor([&] {
        return !world->peers().recordsStartingWith("SEND gateway 10125").empty();
    })) << world->peers().recordText();
    // 10124: kind 1 at 6, quest 1011 at 7.
    EXPECT_EQ(received(10124, 11),
              "8c27"
              "00000000"
              "01"
              "f3030000");
    EXPECT_EQ(MainCharacter::getInstance()->lastBattleMark, 1011u);
}

}  // namespace
}  // namespace battleresulttest
