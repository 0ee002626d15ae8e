// The battle module over the real preload, display and screen manager: a quest battle from its
// start to its removal 0.1 s after the end (no second battle meanwhile), the refused starts, a
// quest whose map cannot be read ending before a scene exists, the display's buttons by
// name, and the lower layers' calls reaching the module once the battle has installed them.
#include "battle/flow/battlemodule.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "battle/flow/battlepreload.h"
#include "battle/flow/battlescene.h"
#include "battle/flow/battlestartup.h"
#include "battle/units/scenespritemanager.h"
#include "battlefield.h"
#include "battleflow_fixture.h"
#include "config/table_manager.h"
#include "engine/font_fixture.h"
#include "engine/scene/director.h"
#include "engine/scene/notificationcenter.h"
#include "engine/scene/scene.h"
#include "engine/scene/touch.h"
#include "engine/text/labelttf.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/dungeon/questbattlehooks.h"
#include "manager/player/maincharacter.h"
#include "manager/social/arenabattlehooks.h"
#include "net/battlehooks.h"
#include "scene_fixture.h"
#include "support/temp_folder.h"
#include "ui/uimanager.h"

namespace {

using battletest::tableRow;
using battletest::tableText;

constexpr int kQuest = 7401;         // tower defence, its map readable
constexpr int kQuestNoMap = 7402;    // a row naming a map file that is not there
constexpr int kQuestUnknown = 7499;  // neither a row nor a level record

std::string questRow(int id, const std::string& map) {
    return tableRow(27, {{0, std::to_string(id)}, {1, "q"}, {2, "1"}, {11, map}, {22, "0"}});
}

class BattleModuleTest : public battletest::BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        engine::LabelTTF::setDefaultFontFile(enginetest::kCJKFont);
        ASSERT_TRUE(folder.ok());
        mkdir((folder.path() + "mapDatas").c_str(), 0755);
        battletest::writeFile(folder.path() + "mapDatas/bm_field.mt", "<map/>");
        auto* files = engine::FileUtils::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        paths.insert(paths.begin(), folder.path());
        files->setSearchPaths(paths);

        Table_Manager* tables = Table_Manager::getInstance();
        tables->parseTXTData(
            "questMapConfig.txt",
            tableText({questRow(kQuest, "bm_field"), questRow(kQuestNoMap, "bm_missing")}));
        tables->parseTXTData(
            "questSectionConfig.txt",
            tableText({tableRow(
                7,
                {{0, "74"}, {1, "s"}, {2, "1"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "7401:7402"}})}));
        FubenManager::getInstance()->clearMemData();
        FubenManager::getInstance()->loadData();
        MainCharacter::getInstance()->set_level(5);
        MainCharacter::getInstance()->setUserStatus(USER_STATUS_NORMAL);

        battletest::useHeight(960);
        root = battletest::runScreenRoot();
    }
    void TearDown() override {
        battletest::endModuleBattle();
        uninstallBattleHooks();
        FubenManager::getInstance()->clearMemData();
        BattleField::TearDown();
        engine::LabelTTF::setDefaultFontFile("");
    }
    BattleScene* startedQuest() { return battletest::startedQuest(kQuest); }

    testsupport::TempFolder folder;
    engine::Scene* root = nullptr;
};

TEST_F(BattleModuleTest, AQuestBattleFromItsStartToItsRemoval) {
    ASSERT_TRUE(BattleModule::canBattle());
    BattleModule::startBattle(kQuest);
    BattleModule* module = BattleModule::getBattleModule();
    ASSERT_NE(module, nullptr);
    EXPECT_FALSE(BattleModule::canBattle());
    EXPECT_EQ(module->getBattleType(), kDungeonBattle);
    EXPECT_EQ(module->getQuestId(), kQuest);
    // The map was read before the first frame: the scene exists, hidden, under the preload.
    ASSERT_NE(module->getScene(), nullptr);
    EXPECT_FALSE(module->getScene()->isVisible());
    EXPECT_NE(module->getPreload(), nullptr);
    EXPECT_EQ(MainCharacter::getInstance()->getUserStatus(), USER_STATUS_BATTLE);

    frames(BattlePreload::kStepTotal + 5);
    EXPECT_EQ(module->getPreload(), nullptr);
    EXPECT_TRUE(module->getScene()->isVisible());
    EXPECT_TRUE(module->getScene()->movesEnabled);

    // The result screen is up while the module lives on: still no second battle.
    module->onWidgetTouchEnd("btn_skip");
    EXPECT_TRUE(module->getScene()->isBattleEnd());
    EXPECT_FALSE(BattleModule::canBattle());
    BattleModule::endBattle();
    EXPECT_TRUE(module->isEnding());
    BattleModule::endBattle();  // during the delay: the same module, still ending
    EXPECT_EQ(BattleModule::getBattleModule(), module);
    EXPECT_FALSE(BattleModule::canBattle());
    frames(3);
    EXPECT_FALSE(BattleModule::canBattle());
    frames(8);  // past 0.1 s
    EXPECT_TRUE(BattleModule::canBattle());
    EXPECT_EQ(BattleModule::getBattleModule(), nullptr);
    EXPECT_EQ(SceneSpriteManager::sharedDirector()->getAboveObjectContainer(), nullptr);
}

TEST_F(BattleModuleTest, StartsRefusedAndIgnored) {
    BattleModule::startBattle(kQuestUnknown);
    EXPECT_TRUE(BattleModule::canBattle());
    BattleModule::startBattle(kOpponentQuestId, nullptr, kArenaBattle);
    EXPECT_TRUE(BattleModule::canBattle());

    BattleModule::startBattle(kQuest);
    BattleModule* module = BattleModule::getBattleModule();
    ASSERT_NE(module, nullptr);
    BattleModule::startBattle(kQuest);
    BattleModule::startBattle(kOpponentQuestId, std::make_shared<BaseUser>(), kArenaBattle);
    EXPECT_EQ(BattleModule::getBattleModule(), module);
    EXPECT_EQ(module->getBattleType(), kDungeonBattle);
}

TEST_F(BattleModuleTest, AQuestWhoseMapCannotBeReadEndsBeforeAnyScene) {
    BattleModule::startBattle(kQuestNoMap);
    BattleModule* module = BattleModule::getBattleModule();
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->isEnding());
    EXPECT_EQ(module->getScene(), nullptr);
    EXPECT_EQ(MainCharacter::getInstance()->getUserStatus(), USER_STATUS_NORMAL);
    // Touches and buttons before a scene exists are ignored.
    engine::Touch touch;
    touch.setTouchInfo(1, 100, 100);
    module->onTouchBeginCompoment(&touch, nullptr);
    module->onTouchEndCompoment(&touch, nullptr);
    module->onWidgetTouchEnd("btn_start");
    frames(BattlePreload::kStepTotal + 5);
    EXPECT_TRUE(BattleModule::canBattle());
}

TEST_F(BattleModuleTest, TheDisplaysButtonsReachTheScene) {
    BattleScene* scene = startedQuest();
    ASSERT_NE(scene, nullptr);
    BattleModule* module = BattleModule::getBattleModule();

    module->onWidgetTouchEnd("btn_start");
    EXPECT_EQ(scene->battleState, BattleScene::kStateFighting);

    // "btn_x2" and "btn_x3" select level 1; "btn_x1" level 2 (refused without a VIP level).
    for (const char* name : {"btn_x2", "btn_x3"}) {
        scene->speedLevel = 0;
        module->onWidgetTouchEnd(name);
        EXPECT_EQ(scene->speedLevel, 1) << name;
    }
    ASSERT_LE(MainCharacter::getInstance()->getCurrentVipLevel(), 0);
    module->onWidgetTouchEnd("btn_x1");
    EXPECT_EQ(scene->speedLevel, 1);

    // Pause needs player level 2.
    MainCharacter::getInstance()->set_level(1);
    module->onWidgetTouchEnd("btn_stop");
    EXPECT_FALSE(scene->isBattlePaused());
    MainCharacter::getInstance()->set_level(2);
    module->onWidgetTouchEnd("btn_stop");
    EXPECT_TRUE(scene->isBattlePaused());
    module->onWidgetTouchEnd("btn_go");
    EXPECT_FALSE(scene->isBattlePaused());
    module->onWidgetTouchEnd("btn_stop");
    module->onWidgetTouchEnd("mc_return");
    EXPECT_FALSE(scene->isBattlePaused());

    // Exit: refused below level 2, else the battle ends.
    MainCharacter::getInstance()->set_level(1);
    module->onWidgetTouchEnd("mc_exit");
    EXPECT_FALSE(module->isEnding());
    MainCharacter::getInstance()->set_level(2);
    module->onWidgetTouchEnd("mc_exit");
    EXPECT_TRUE(module->isEnding());
    EXPECT_TRUE(scene->isBattleEnd());
}

TEST_F(BattleModuleTest, TheLowerLayersCallsReachTheModuleOnceInstalled) {
    // Installed when the library loaded; a test before may have put the logging objects back.
    installBattleHooks();
    EXPECT_TRUE(ArenaBattleHooks::get().canBattle());
    QuestBattleHooks::get().startBattle(kQuest);
    EXPECT_FALSE(ArenaBattleHooks::get().canBattle());
    BattleModule* module = BattleModule::getBattleModule();
    ASSERT_NE(module, nullptr);
    BattleHooks::get().endBattle();
    EXPECT_TRUE(module->isEnding());
    frames(12);
    EXPECT_TRUE(ArenaBattleHooks::get().canBattle());

    // A type that is no battle type is refused.
    for (int type : {0, 1, 12, -3}) {
        ArenaBattleHooks::get().startBattle(kOpponentQuestId, std::make_shared<BaseUser>(), type);
        EXPECT_TRUE(ArenaBattleHooks::get().canBattle()) << type;
    }
    ArenaBattleHooks::get().startBattle(kOpponentQuestId, std::make_shared<BaseUser>(),
                                        kArenaBattle);
    ASSERT_NE(BattleModule::getBattleModule(), nullptr);
    EXPECT_EQ(BattleModule::getBattleModule()->getBattleType(), kArenaBattle);
}

// A node of the scene that notes, as it leaves the tree, what the battle still shows.
class LeaveProbe : public engine::Node {
public:
    void onExit() override {
        exited = true;
        moduleGone = BattleModule::getBattleModule() == nullptr;
        layersGone = SceneSpriteManager::sharedDirector()->getAboveObjectContainer() == nullptr;
        Node::onExit();
    }
    bool exited = false;
    bool moduleGone = false;
    bool layersGone = false;
};

TEST_F(BattleModuleTest, TheModuleGoesLastWhenTheBattleEnds) {
    BattleScene* scene = startedQuest();
    ASSERT_NE(scene, nullptr);
    auto* probe = new LeaveProbe();  // the test's reference, to read it afterwards
    probe->init();
    scene->addChild(probe);
    BattleModule::endBattle();
    frames(12);
    EXPECT_TRUE(probe->exited);
    EXPECT_TRUE(probe->moduleGone);
    EXPECT_TRUE(probe->layersGone);
    probe->release();
}

}  // namespace
