// The guild entrance "ui_army_entrance": the own guild's card (post, name, "Lv: %u"), the
// rank card ("我的军团排名: %u") and the guild wars' text (reminder 43), filled only for a
// player in a guild; the request for the own guild at each showing; the four touches. The
// screens it opens are borrowed journal rows; the real gateway's answer fills it at the end.
#include <gtest/gtest.h>

#include <string>

#include "guild_rig.h"
#include "screens/guild/armyentrancecomponent.h"

namespace armyentrancetest {
namespace {

constexpr const char* kEntrance = "ui_army_entrance";

// The player's guild as the world's gateway describes it, the player (7001) its deputy.
constexpr const char* kFalcons =
    "id: 19001 name: \"Falcons\" level: 3 master_charid: 19101 deputy_master: 7001 rank: 4";

class ArmyEntranceTest : public guildtest::GuildRig {
protected:
    void SetUp() override {
        GuildRig::SetUp();
        MainCharacter::getInstance()->getPlayerBaseInfo().charid = 7001;
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove(kEntrance);
        GuildRig::TearDown();
    }
    static std::string text(const std::string& path) {
        return textAt(std::string(kEntrance) + "/" + path);
    }
};

TEST_F(ArmyEntranceTest, AGuildMemberSeesTheOwnGuildAndEachShowingAsksForIt) {
    struct Case {
        const char* guild;  // the own guild, empty for none
        uint32_t player;
        const char* post;
        const char* name;
        const char* level;
        const char* rank;
        const char* wars;
    } cases[] = {
        // The layout's own texts stay while the player is in no guild.
        {"", 7001, "txt_info_post", "txt_info_armyname", "txt_info_lv", "txt_info_ranking",
         "txt_info_condtion"},
        {kFalcons, 7001, "副军团长", "Falcons", "Lv: 3", "我的军团排名: 4", "R43:"},
        {"id: 19001 name: \"Falcons\" level: 12 master_charid: 7001 rank: 1", 7001, "军团长",
         "Falcons", "Lv: 12", "我的军团排名: 1", "R43:"},
        {kFalcons, 7005, "军团成员", "Falcons", "Lv: 3", "我的军团排名: 4", "R43:"},
    };
    for (int height : {960, 1136}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " for " << c.player << " at " << height);
            UIManager::sharedDirector()->remove(kEntrance);
            runFrames(10);
            useHeight(height);
            ArmyManager::getInstance()->clear_data();
            if (*c.guild)
                ArmyManager::getInstance()->setArmyInfo(fromText<corps::CorpsInfo>(c.guild));
            MainCharacter::getInstance()->getPlayerBaseInfo().charid = c.player;
            takeRequests();
            showScreen(kEntrance, 0, nullptr, UIManager::kComponentLayer, true);
            ASSERT_NE(screenOf<ArmyEntranceComponent>(kEntrance), nullptr);
            EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqCorpsInfo 1: 0 2: 0"});
            EXPECT_EQ(text("mc_army_my/txt_info_post"), c.post);
            EXPECT_EQ(text("mc_army_my/txt_info_armyname"), c.name);
            EXPECT_EQ(text("mc_army_my/txt_info_lv"), c.level);
            EXPECT_EQ(text("mc_accept_ranking/txt_info_ranking"), c.rank);
            EXPECT_EQ(text("mc_accept_wars/txt_info_condtion"), c.wars);
        }
        screenshot("guild_entrance_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(ArmyEntranceTest, TheCardsOpenTheHomeMapAndTheRankingListAndTheWarsCardOnlyTells) {
    journalRow("ui_gang_home", "home");
    journalRow("ui_gang_join", "list");
    ArmyManager::getInstance()->setArmyInfo(fromText<corps::CorpsInfo>(kFalcons));
    UIManager* screens = UIManager::sharedDirector();

    showScreen(kEntrance, 0);
    ASSERT_TRUE(tap(std::string(kEntrance) + "/mc_accept_wars"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"R43:"});
    EXPECT_TRUE(screens->isShow(kEntrance));

    ASSERT_TRUE(tap(std::string(kEntrance) + "/mc_army_my"));
    runFrames(10);
    EXPECT_TRUE(screens->isShow("ui_gang_home"));
    EXPECT_EQ(screens->getUICompomentPtrByName(kEntrance), nullptr);
    EXPECT_EQ(screens->getUICompomentPtrByName("ui_gang_home")->getComponentParam(), nullptr);

    showScreen(kEntrance, 0);
    ASSERT_TRUE(tap(std::string(kEntrance) + "/mc_accept_ranking"));
    runFrames(10);
    ASSERT_TRUE(screens->isShow("ui_gang_join"));
    EXPECT_EQ(screens->getUICompomentPtrByName(kEntrance), nullptr);
    UIComponentPara* block = screens->getUICompomentPtrByName("ui_gang_join")->getComponentParam();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getIntParam(), 1);

    showScreen(kEntrance, 0);
    ASSERT_TRUE(tap(std::string(kEntrance) + "/mc_close"));
    runFrames(10);
    EXPECT_EQ(screens->getUICompomentPtrByName(kEntrance), nullptr);
}

// The world's gateway answers the request with the own guild, whose reply refreshes the
// entrance.
TEST_F(ArmyEntranceTest, TheGatewaysAnswerFillsTheCards) {
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    ASSERT_EQ(ArmyManager::getInstance()->get_armyID(), 0u) << "the base world's player";
    showScreen(kEntrance, 0, nullptr, UIManager::kComponentLayer, true);
    for (int frame = 0; frame < 600 && text("mc_army_my/txt_info_armyname") != "Falcons"; ++frame)
        runFrames(1);
    EXPECT_EQ(ArmyManager::getInstance()->get_armyID(), 19001u);
    EXPECT_EQ(text("mc_army_my/txt_info_post"), "副军团长");
    EXPECT_EQ(text("mc_army_my/txt_info_armyname"), "Falcons");
    EXPECT_EQ(text("mc_army_my/txt_info_lv"), "Lv: 3");
    EXPECT_EQ(text("mc_accept_ranking/txt_info_ranking"), "我的军团排名: 4");
}

}  // namespace
}  // namespace armyentrancetest
