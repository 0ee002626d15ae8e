// Forgetting the logged-in player: the session's player flags, the connection phase, the
// battle and the player's values all go back to their start.
#include <gtest/gtest.h>

#include "app/bridgeimpl.h"
#include "app/globlesession.h"
#include "manager/player/maincharacter.h"
#include "net/battlehooks.h"
#include "net/gamestate.h"
#include "ui/uimanager.h"

namespace {

class RecordingBattle : public BattleHooks {
public:
    void endBattle() override { ++ended; }
    int ended = 0;
};

TEST(ClearAllData, ResetsThePlayerFlagsConnectionAndBattle) {
    RecordingBattle battle;
    BattleHooks::install(&battle);
    GlobleSession* s = GlobleSession::instance();
    s->canAutoLogin = true;
    s->isTablesLoaded = true;
    s->isLoginGameOKSent = true;
    s->set_isHaveLogined(true);
    s->set_openPayViewLock(true);
    s->sentStat11 = true;
    GameState::getInstance()->setState(GameState::InGame);
    MainCharacter::getInstance()->getPlayerBaseInfo().setName("leaving");

    clearAllData();

    EXPECT_FALSE(s->canAutoLogin);
    EXPECT_FALSE(s->isTablesLoaded);
    EXPECT_FALSE(s->isLoginGameOKSent);
    EXPECT_FALSE(s->get_isHaveLogined());
    EXPECT_FALSE(s->get_openPayViewLock());
    EXPECT_TRUE(s->sentStat11);  // once per run, not per player
    EXPECT_EQ(GameState::getInstance()->getState(), GameState::Idle);
    EXPECT_EQ(battle.ended, 1);
    EXPECT_EQ(MainCharacter::getInstance()->getPlayerBaseInfo().getName(), "");
    BattleHooks::install(nullptr);
    s->sentStat11 = false;
}

// The platform account logged out or switched: the player is forgotten as above and the
// login screen is asked for once, recorded as the current screen.
TEST(ResetGame, ForgetsThePlayerAndAsksForTheLoginScreen) {
    GlobleSession* s = GlobleSession::instance();
    s->canAutoLogin = true;
    s->set_isHaveLogined(true);
    GameState::getInstance()->setState(GameState::InGame);
    UIManager* ui = UIManager::sharedDirector();
    ui->show("ui_mainUI", -100, nullptr, true);

    resetKESRAGame();

    EXPECT_FALSE(s->canAutoLogin);
    EXPECT_FALSE(s->get_isHaveLogined());
    EXPECT_EQ(GameState::getInstance()->getState(), GameState::Idle);
    EXPECT_EQ(ui->getCurrentComponentName(), "ui_login");
    EXPECT_EQ(ui->getPreviousComponentName(), "ui_mainUI");
}

}  // namespace
