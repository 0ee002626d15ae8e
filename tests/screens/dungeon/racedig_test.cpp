// The race dialog "ui_minutes" and the treasure dig "ui_randomfuben" on the fixture world's
// levels of world.d/dialogs/racetask.json: 1041 a race of base time 300 s and threshold level 30,
// 1043 a race whose threshold is the base player's level 12 (240 s), 1042 a gold dig. The race
// times against race_times.py beside this file (the rule in single precision, and the seed
// whose first lrand48 draw ends in a given digit); the texts typed from the reminder markers
// and the world's rows (reminders 428 to 431 plain, item 2002 "Potion").
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fubennormal_rig.h"
#include "layouts/UI_minutes.h"
#include "layouts/UI_randomfuben.h"
#include "manager/dungeon/questbattlehooks.h"
#include "nak2000/animation/nak_actionanimation.h"
#include "nak2000/python_table.h"
#include "nak2000/richtext/cclabelttfextend.h"
#include "nak2000/richtext/ccmediaparagraph.h"
#include "nak2000/richtext/ccmediatext.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/dungeon/fubenminutescomponent.h"
#include "screens/dungeon/treasurefubencomponent.h"
#include "screens/rewards/rewardboxparam.h"

namespace racedigtest {
namespace {

constexpr const char* kRace = "ui_minutes";
constexpr const char* kDig = "ui_randomfuben";

class BattleStandIn : public QuestBattleHooks {
public:
    void startBattle(uint32_t questId) override { started.push_back(questId); }
    std::vector<uint32_t> started;
};

// The seed whose first lrand48 draw after srand48 ends in `digit`, by race_times.py.
long seedEndingIn(int digit) {
    for (const auto& row : naktest::pythonTableIn("screens/dungeon", "race_times.py",
                                                  "seed " + std::to_string(digit)))
        if (row.size() == 2) return std::atol(row[0].c_str());
    return -1;
}

std::string yellow(const std::string& text) {
    return std::string("<text color=\"255,254,156,2\" style=\"0\">") + text + "</text>";
}
std::string white(const std::string& text) {
    return std::string("<text color=\"255,255,255,255\" style=\"0\">") + text + "</text>";
}

class RaceDigTest : public screenstest::FubenListRig {
protected:
    void SetUp() override {
        FubenListRig::SetUp();
        QuestBattleHooks::install(&battle);
    }
    void TearDown() override {
        for (const char* name : {kRace, kDig}) UIManager::sharedDirector()->remove(name);
        runFrames(10);
        QuestBattleHooks::install(nullptr);
        MainCharacter::getInstance()->setUserStatus(USER_STATUS_NORMAL);
        FubenListRig::TearDown();
    }

    // The race dialog's block: level, race text and a reward with these common items.
    static RewardBoxParam* raceBlock(int level, const std::string& text,
                                     std::vector<std::vector<uint32_t>> common) {
        auto* block = new RewardBoxParam;
        block->setIntParam(level);
        block->setStringparam(text);
        msg::reward_data reward;
        reward.set_gold(50);
        for (const auto& item : common) {
            msg::comm_item_data* entry = reward.add_comm_list();
            entry->set_itemtype(item[0]);
            entry->set_itemid(item[1]);
            entry->set_itemnum(item[2]);
        }
        block->set_reward_data(reward);
        return block;
    }
    // A showing of a fresh dialog at that height, or (height 0) of the one kept.
    void showRace(UIComponentPara* block, int height = 960) {
        if (height != 0) {
            UIManager::sharedDirector()->remove(kRace);
            runFrames(10);
            useHeight(height);
        } else {
            UIManager::sharedDirector()->hide(kRace);
            runSeconds(1);
        }
        showScreen(kRace, 29, block);
        ASSERT_NE(race(), nullptr);
    }
    FubenMinutesComponent* race() { return screenOf<FubenMinutesComponent>(kRace); }
    TreasureFubenComponent* dig() { return screenOf<TreasureFubenComponent>(kDig); }

    // The rich text as shown: the text runs of every paragraph joined.
    std::string shownText() {
        std::string text;
        for (CCMediaParagraph* paragraph : race()->getTextNode()->getParagraphs()) {
            for (engine::Node* child : paragraph->getChildren())
                if (auto* label = dynamic_cast<CCLabelTTFExtend*>(child))
                    text += label->getString();
        }
        return text;
    }

    // A touch on a widget of that name through the screen's touch hooks.
    static void touch(UICompoment* screen, const std::string& name) {
        nak2000::NAK_UIContainer* widget = nak2000::NAK_UIContainer::create();
        widget->setUIName(name);
        screen->onTouchEndCompoment(widget, nullptr, nullptr);
    }

    // The entry reply 10089 as the dungeon manager reads it: level, success 1, gold and
    // experience 0, the hold flag, the race text (33 bytes), the reward's length and the
    // reward.
    static void receiveEntry(uint32_t level, const std::string& race,
                             const msg::reward_data& reward, bool hold) {
        const std::string body = reward.SerializeAsString();
        std::vector<uint8_t> cmd(57 + body.size(), 0);
        cmd[0] = uint8_t(10089 & 0xff);
        cmd[1] = uint8_t(10089 >> 8);
        const uint32_t length = uint32_t(body.size());
        std::memcpy(&cmd[6], &level, 4);
        cmd[10] = 1;
        cmd[19] = hold ? 1 : 0;
        std::memcpy(&cmd[20], race.data(), race.size());
        std::memcpy(&cmd[53], &length, 4);
        std::memcpy(&cmd[57], body.data(), body.size());
        FubenManager::getInstance()->retrunEnterFuben(
            reinterpret_cast<const Cmd::stReturnEnterFuben*>(cmd.data()), uint32_t(cmd.size()));
    }

    BattleStandIn battle;
};

// ---- the race time -------------------------------------------------------------------------

TEST_F(RaceDigTest, TheRaceTimeFollowsTheRuleInSinglePrecision) {
    const auto cases = naktest::pythonTableIn("screens/dungeon", "race_times.py", "cases");
    ASSERT_FALSE(cases.empty()) << "race_times.py did not run";
    for (const auto& row : cases) {
        ASSERT_EQ(row.size(), 5u);
        SCOPED_TRACE(row[0] + " " + row[1] + " " + row[2] + " " + row[3]);
        FubenMinutesComponent::RaceSettings settings;
        settings.baseTime = std::atoi(row[0].c_str());
        settings.levelThreshold = std::atoi(row[1].c_str());
        EXPECT_EQ(FubenMinutesComponent::raceTime(settings, uint16_t(std::atoi(row[2].c_str())),
                                                  std::atol(row[3].c_str())),
                  uint32_t(std::atol(row[4].c_str())));
    }
    // By hand: 300 x (5 / 10 + 1) x ((4 + 96) / 100) = 300 x 1.5 x 1.0 = 450; at the threshold
    // the base exactly.
    FubenMinutesComponent::RaceSettings race;
    race.baseTime = 300;
    race.levelThreshold = 30;
    EXPECT_EQ(FubenMinutesComponent::raceTime(race, 25, 4), 450u);
    EXPECT_EQ(FubenMinutesComponent::raceTime(race, 30, 4), 300u);
}

TEST_F(RaceDigTest, OnlyFiveNumbersAreRaceSettings) {
    struct Case {
        const char* text;
        bool read;
        int base, threshold;
    } cases[] = {
        {"1:0:300:30:0", true, 300, 30}, {"9:8:45:-2:7", true, 45, -2}, {"1:0:300:30", false, 0, 0},
        {"1:0:300:30:0:5", false, 0, 0}, {"1:0:3x0:30:0", false, 0, 0}, {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FubenMinutesComponent::RaceSettings settings;
        EXPECT_EQ(FubenMinutesComponent::readRaceSettings(c.text, settings), c.read);
        if (c.read) {
            EXPECT_EQ(settings.baseTime, c.base);
            EXPECT_EQ(settings.levelThreshold, c.threshold);
        }
    }
}

// ---- the race dialog -----------------------------------------------------------------------

TEST_F(RaceDigTest, TheDialogStatesTheTimeForALevel25PlayerAndThePrize) {
    // Level 25 against the threshold 30, and a draw ending in 4: 450 s.
    const long seed = seedEndingIn(4);
    ASSERT_GT(seed, 0) << "race_times.py did not run";
    setPlayer(25, 500, 40);
    srand48(seed);
    showRace(raceBlock(1041, "Race on!", {{3, 2002, 2}}));
    EXPECT_EQ(race()->getLevelId(), 1041);
    EXPECT_EQ(race()->getPrize().itemid(), 2002u);
    EXPECT_EQ(FubenManager::getInstance()->raceTimeLeft, 450);
    EXPECT_EQ(race()->getScript(), yellow("Race on!") + white("R429:") + yellow("450") +
                                       white("R430:") + yellow("Potion×2") + white(", R431:"));
    EXPECT_EQ(shownText(), "Race on!R429:450R430:Potion×2, R431:");

    // The rich text replaces txt_itemtips, in its place and size, in the font of reminder 428.
    CCMediaText* text = race()->getTextNode();
    nak2000::NAK_Label* tips = race()->getLayout()->getTxt_itemtips();
    EXPECT_EQ(text->getParent(), race()->getLayout());
    EXPECT_FALSE(tips->isVisible());
    EXPECT_EQ(text->getPosition().x, tips->getPosition().x);
    EXPECT_EQ(text->getPosition().y, tips->getPosition().y);
    EXPECT_EQ(text->getContentSize().width, tips->getContentSize().width);
    EXPECT_EQ(text->getDefaultFontName(), "R428:");
    EXPECT_EQ(text->getDefaultFontSize(), 24);
    EXPECT_EQ(text->getDefaultColor(), 0xFFFFFFFFu);
    screenshot("dungeon_race_640x960.png");
    showRace(raceBlock(1041, "Race on!", {{3, 2002, 2}}), 1136);
    screenshot("dungeon_race_640x1136.png");
}

TEST_F(RaceDigTest, AtTheThresholdLevelTheTimeIsTheBaseAndNoNumberIsDrawn) {
    // The world's player is level 12, level 1043's threshold: 240 s, and the generator's next
    // draw is still the seed's first.
    const long seed = seedEndingIn(4);
    ASSERT_GT(seed, 0);
    srand48(seed);
    showRace(raceBlock(1043, "Sprint", {{1, 1101, 1}}));
    EXPECT_EQ(FubenManager::getInstance()->raceTimeLeft, 240);
    EXPECT_EQ(lrand48() % 10, 4);
    // A hero prize is named by its hero row.
    EXPECT_EQ(shownText(), "SprintR429:240R430:Archer×1, R431:");
}

TEST_F(RaceDigTest, AReplyWithoutASingleCommonItemKeepsThePreviousPrize) {
    showRace(raceBlock(1043, "First", {{3, 2002, 2}}));
    // Two common items: the prize of the previous race stays (as the dialog always did).
    showRace(raceBlock(1043, "Second", {{3, 2003, 1}, {1, 1101, 1}}), 0);
    EXPECT_EQ(race()->getRaceText(), "Second");
    EXPECT_EQ(race()->getPrize().itemid(), 2002u);
    EXPECT_EQ(race()->getPrize().itemnum(), 2u);
    EXPECT_EQ(shownText(), "SecondR429:240R430:Potion×2, R431:");
    // None: the same.
    showRace(raceBlock(1043, "Third", {}), 0);
    EXPECT_EQ(race()->getPrize().itemid(), 2002u);
    // A showing without a block changes nothing.
    UIManager::sharedDirector()->hide(kRace);
    runSeconds(1);
    showScreen(kRace, 29, nullptr);
    EXPECT_EQ(race()->getLevelId(), 1043);
    EXPECT_EQ(race()->getRaceText(), "Third");
}

TEST_F(RaceDigTest, ALevelWithoutFiveRaceNumbersDrawsNothing) {
    showRace(raceBlock(1043, "Drawn", {{3, 2002, 2}}));
    const std::string before = race()->getScript();
    FubenManager::getInstance()->raceTimeLeft = 77;
    // Level 1011 has no race settings: the text and the race time stay.
    showRace(raceBlock(1011, "Not drawn", {{3, 2002, 2}}), 0);
    EXPECT_EQ(FubenManager::getInstance()->raceTimeLeft, 77);
    EXPECT_EQ(race()->getScript(), before);
}

TEST_F(RaceDigTest, TheTextsPiecesAreShownAsTheyAreNeverAsMarkup) {
    showRace(raceBlock(1043, "<b>Fast & far</b>", {{3, 2002, 2}}));
    EXPECT_EQ(shownText(), "<b>Fast & far</b>R429:240R430:Potion×2, R431:");
}

TEST_F(RaceDigTest, OkStartsTheLevelsBattle) {
    showRace(raceBlock(1041, "Race on!", {{3, 2002, 2}}));
    ASSERT_TRUE(tap("ui_minutes/mc_ok/btn_ok"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kRace));
    EXPECT_EQ(battle.started, (std::vector<uint32_t>{1041}));
    // Level 0: nothing to start.
    showRace(raceBlock(0, "None", {}));
    touch(race(), "btn_ok");
    runSeconds(1);
    EXPECT_EQ(battle.started, (std::vector<uint32_t>{1041}));
}

TEST_F(RaceDigTest, CloseStartsNoBattleTellsTheServerNothingAndLeavesThePlayerIdle) {
    // The accepted entry marked the player in a level.
    MainCharacter::getInstance()->setUserStatus(USER_STATUS_BATTLE);
    showRace(raceBlock(1041, "Race on!", {{3, 2002, 2}}));
    takeRequests();
    ASSERT_TRUE(tap("ui_minutes/btn_close"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kRace));
    EXPECT_TRUE(battle.started.empty());
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(MainCharacter::getInstance()->getUserStatus(), USER_STATUS_NORMAL);
}

TEST_F(RaceDigTest, AnAcceptedRaceEntryFromTheListShowsTheDialogAndOkFightsIt) {
    // The entry reply 10089 of level 1041 with a race text and one common item, as the list's
    // manager reads it: the dialog at 29 with the text, its prize and its time.
    showList();
    msg::reward_data reward;
    msg::comm_item_data* item = reward.add_comm_list();
    item->set_itemtype(3);
    item->set_itemid(2002);
    item->set_itemnum(3);
    receiveEntry(1043, "Beat the clock", reward, false);
    runSeconds(1);
    ASSERT_NE(race(), nullptr);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow(kRace));
    EXPECT_EQ(shownText(), "Beat the clockR429:240R430:Potion×3, R431:");
    EXPECT_TRUE(battle.started.empty());
    ASSERT_TRUE(tap("ui_minutes/mc_ok/btn_ok"));
    runSeconds(1);
    EXPECT_EQ(battle.started, (std::vector<uint32_t>{1043}));
    EXPECT_EQ(FubenManager::getInstance()->raceTimeLeft, 240);
}

// ---- the treasure dig ----------------------------------------------------------------------

class TreasureDigTest : public RaceDigTest {
protected:
    void showDig(int height = 960) {
        UIManager::sharedDirector()->remove(kDig);
        runFrames(10);
        useHeight(height);
        UIManager::sharedDirector()->show(kDig, 0, nullptr, false);
        runFrames(1);
        ASSERT_NE(dig(), nullptr);
    }
    // Frames until the dig may be closed; false when it never comes within 5 s.
    bool runUntilClosable() {
        for (int frame = 0; frame < 300; ++frame) {
            if (dig()->isClosable()) return true;
            runFrames(1);
        }
        return dig()->isClosable();
    }
    void keepReward() {
        msg::reward_data reward;
        reward.set_gold(120);
        msg::reward_material* potion = reward.add_material_list();
        potion->set_baseid(2002);
        potion->set_num(1);
        // Held: the dungeon manager keeps the rewards and shows nothing.
        receiveEntry(1042, "", reward, true);
    }
};

TEST_F(TreasureDigTest, TheDigStandsAt64Minus76OnA960WindowAndMinus176On1136) {
    struct Case {
        int height;
        float y;
        const char* picture;
    } cases[] = {{960, -76, "dungeon_dig_640x960.png"}, {1136, -176, "dungeon_dig_640x1136.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        showDig(c.height);
        nak2000::NAK_ActionAnimation* animation = dig()->getAnimation();
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->getParent(), dig()->getLayout());
        EXPECT_EQ(animation->getPosition().x, 64);
        EXPECT_EQ(animation->getPosition().y, c.y);
        EXPECT_EQ(animation->getLoop(), 1);
        EXPECT_TRUE(animation->isPlayEndRemove());
        EXPECT_TRUE(animation->isPlaying());
        ASSERT_TRUE(runUntilClosable());
        screenshot(c.picture);
    }
}

TEST_F(TreasureDigTest, FromFrame16TheRewardsShowAndTheDigMayCloseAtItsEndThePlayerIsIdle) {
    keepReward();
    MainCharacter::getInstance()->setUserStatus(USER_STATUS_BATTLE);
    takeToasts();
    showDig();
    // Before frame 16 a touch on "mc_touch" does not close it, and no tip shows.
    runFrames(5);
    ASSERT_LT(dig()->getAnimation()->getFrameIndex(), 16);
    touch(dig(), "mc_touch");
    runFrames(1);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kDig));
    EXPECT_TRUE(takeToasts().empty());
    ASSERT_TRUE(runUntilClosable());
    // Frame 16 was the last applied: the next one is due.
    EXPECT_EQ(dig()->getAnimation()->getFrameIndex(), 17);
    // The rewards kept by the dungeon manager, one tip a second: the first at once.
    runFrames(1);
    std::vector<std::string> tips = takeToasts();
    runSeconds(1.5f);
    for (const std::string& tip : takeToasts()) tips.push_back(tip);
    EXPECT_EQ(tips, (std::vector<std::string>{"Potion × 1", "金币 + 120"}));
    // The end: idle, hidden, the animation gone.
    for (int frame = 0; frame < 300 && dig()->getAnimation() != nullptr; ++frame) runFrames(1);
    EXPECT_EQ(dig()->getAnimation(), nullptr);
    EXPECT_EQ(MainCharacter::getInstance()->getUserStatus(), USER_STATUS_NORMAL);
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kDig));
    // Hidden, it may not be closed, and the next showing digs again.
    EXPECT_FALSE(dig()->isClosable());
    UIManager::sharedDirector()->show(kDig, 0, nullptr, false);
    runFrames(1);
    EXPECT_NE(dig()->getAnimation(), nullptr);
}

TEST_F(TreasureDigTest, ATouchOnceClosableHidesTheDig) {
    showDig();
    ASSERT_TRUE(runUntilClosable());
    touch(dig(), "mc_touch");
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kDig));
    // Another widget's touch never closes it.
    showDig();
    ASSERT_TRUE(runUntilClosable());
    touch(dig(), "mc_gravityPoint");
    runFrames(2);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kDig));
}

TEST_F(TreasureDigTest, TheLevelListBeforeTheDigIsRebuiltAtFrame16) {
    showList();
    // The list remembered as the screen before the current one.
    UIManager::sharedDirector()->show("ui_moveback", 0, nullptr, true);
    runFrames(2);
    ASSERT_EQ(UIManager::sharedDirector()->getPreviousComponentName(), kList);
    ASSERT_EQ(shownIds(), (std::vector<int>{1015, 1014, 1013, 1012, 1011}));
    // Levels 1014 and 1015 reset meanwhile: 1015, which follows 1014, is no longer listed.
    setLevels({{1014, 0, 9999}, {1015, 0, 2}});
    showDig();
    ASSERT_TRUE(runUntilClosable());
    EXPECT_EQ(shownIds(), (std::vector<int>{1014, 1013, 1012, 1011}));
    UIManager::sharedDirector()->remove("ui_moveback");
}

TEST_F(TreasureDigTest, WithoutItsAnimationTheDigEndsAtOnceWithItsRewards) {
    keepReward();
    MainCharacter::getInstance()->setUserStatus(USER_STATUS_BATTLE);
    // The layout samples alone: no world pack, so no "animiAssets/treasureMap.xml".
    engine::FileUtils::getInstance()->setSearchPaths({screenstest::kSamples});
    takeToasts();
    UIManager::sharedDirector()->show(kDig, 0, nullptr, false);
    runSeconds(1);
    EXPECT_EQ(dig()->getAnimation(), nullptr);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kDig));
    EXPECT_EQ(MainCharacter::getInstance()->getUserStatus(), USER_STATUS_NORMAL);
    EXPECT_FALSE(takeToasts().empty());
}

}  // namespace
}  // namespace racedigtest
