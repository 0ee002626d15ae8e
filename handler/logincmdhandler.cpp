/*
 * Handles the end of a gateway login and the two refusals of a new role. The user data reply
 * drives the main path: it loads the guide's save, marks the session in game, applies the player's
 * values or notes that there is no role, and then enters the game or deals with the queued
 * commands. Whether this is a reconnect is read once near the start and steers both the data
 * requests and the ending. Much of the order matters, as several stored values are compared before
 * being overwritten.
 */
#include "handler/logincmdhandler.h"

#include <functional>

#include "config/orvconfig.h"
#include "engine/base/log.h"
#include "handler/loginhooks.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/features/guidemanager.h"
#include "manager/features/othersmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "net/cmdhandler.h"
#include "net/gamestate.h"
#include "net/layouts.h"
#include "net/uihooks.h"

using namespace std::placeholders;

namespace {

constexpr int kReminderRoleExists = 76;
constexpr int kReminderRoleNameRefused = 77;
constexpr int kReminderRoleNameWrong = 148;
constexpr int kStatFirstGatewayLogin = 11;
// enterGame hides this same screen by a literal name, so a rename has to reach both places.
constexpr const char* kCreateRoleScreen = "ui_3to1";
}  // namespace

void LoginCmdHandler::init() {
    cmd_dispatcher()->func_reg<Cmd::stCreateNewRoleFailedUserCmd>(
        std::bind(&LoginCmdHandler::on_stCreateNewRoleFailedUserCmd, this, _1, _2));
    cmd_dispatcher()->func_reg<Cmd::stReturnUserInfoUserCmd>(
        std::bind(&LoginCmdHandler::on_stReturnUserInfoUserCmd, this, _1, _2));
    cmd_dispatcher()->func_reg<Cmd::stRetRoleNameWrong>(
        std::bind(&LoginCmdHandler::on_stRetRoleNameWrong, this, _1, _2));
}

bool LoginCmdHandler::on_stCreateNewRoleFailedUserCmd(const Cmd::stCreateNewRoleFailedUserCmd* cmd,
                                                      unsigned size) {
    Ret::stCreateNewRoleFailedUserCmd reply;
    if (!reply.read(cmd, size)) return true;
    // Other reasons show no reminder, but the screen update below still runs, so the player can
    // try again in every case.
    if (reply.reason == 1) UiHooks::get().showReminder(kReminderRoleExists);
    if (reply.reason == 2) UiHooks::get().showReminder(kReminderRoleNameRefused);
    // The create-role screen takes its OK touch again for another try.
    UiHooks::get().update(kCreateRoleScreen);
    return true;
}

bool LoginCmdHandler::on_stRetRoleNameWrong(const Cmd::stRetRoleNameWrong*, unsigned) {
    UiHooks::get().showReminder(kReminderRoleNameWrong);
    UiHooks::get().update(kCreateRoleScreen);
    return true;
}

bool LoginCmdHandler::on_stReturnUserInfoUserCmd(const Cmd::stReturnUserInfoUserCmd* cmd,
                                                 unsigned size) {
    Ret::stReturnUserInfoUserCmd reply;
    if (!reply.read(cmd, size)) return true;  // the reader logged it; nothing is applied
    engine::log("网关登陆成功");

    MainCharacter& player = *MainCharacter::getInstance();
    GuideManager& guide = *GuideManager::getInstance();
    CmdHandler& connection = *CmdHandler::getInstance();
    GameState& state = *GameState::getInstance();
    LoginHooks& shell = LoginHooks::get();

    // The key is the typed user name for a non-zero last user type, otherwise the uuid. It must be
    // built before the branch without a role changes the last user type.
    const std::string accountKey =
        player.getLastUserType() != 0 ? player.get_input_username() : player.get_uuid();
    guide.loadSaveData(accountKey, ORVConfig::instance()->getzone());

    state.setTimeout(false);
    state.setState(GameState::InGame);
    const bool reconnecting = state.getInGameDrop();

    shell.resumeTimerCounter();
    // The flag is set before the post, so later logins skip it as long as the installed hooks keep
    // the flag.
    if (!shell.sentStat11()) {
        shell.setSentStat11(true);
        shell.sendStatisticsHttpPost(kStatFirstGatewayLogin, "");
    }

    const bool hasRole = !reply.name.empty();
    if (hasRole) {
        // Sends the hero chosen at role creation, then zeroes it so that a reconnect doesn't send
        // it again.
        if (player.roleCreationHero != 0) {
            GatewaySender::sendWithoutReply(
                Req::stReqSelectHero().set_hero(player.roleCreationHero));
            player.roleCreationHero = 0;
        }
        // Skipped only on a reconnect after a dungeon result has arrived. A first login, or a
        // connection lost before that result, clears the dungeon data, loads it again and repeats
        // the requests.
        if (!(reconnecting && player.dungeonResultSeen)) {
            FubenManager::getInstance()->clearMemData();
            FubenManager::getInstance()->loadData();
            // Each check takes back its own awaited reply.
            player.check_heroinfo_crc();
            player.check_iteminfo_crc();
            player.check_propinfo_crc();
            GatewaySender::send(Req::stReqBattleMemberUserCmd());
            GatewaySender::send(Req::stReqSectionResult());
            GatewaySender::send(Req::stReqFubenResult());
        }
        OthersManager::getInstance()->setIsEatedByTime(reply.eattime);
        // The numbers are passed by position, so a swapped pair could compile unnoticed; keep the
        // order in step with the declaration.
        player.modifyPlayerBaseInfo(reply.charid, reply.level, reply.exp, reply.money, reply.gold,
                                    reply.honour, reply.strength, reply.maxstrength, reply.elapse,
                                    reply.energy, reply.maxenergy, reply.energyelapse, reply.state,
                                    reply.exploit, reply.camp, reply.name);
        ArmyManager::getInstance()->set_armyID(reply.armyid);
        ArmyManager::getInstance()->setMyHouseIndex(reply.houseindex);
        // noRole still holds the value from before this reply. It must be tested before being
        // cleared, or the guide would never hear of the new role.
        if (player.noRole) guide.triggerUserCreate();
        player.noRole = false;
    } else {
        player.noRole = true;
        // Resets the guide for a different account, or for one no further than guide 1. The
        // comparison needs the previous user name, so it precedes setLastUserName below.
        if (accountKey != player.getLastUserName() || guide.getCurrentGuideId() <= 1) {
            guide.flushGuideData(0);
            player.firstEnterGame();
        }
        const int kind = connection.getLoginKind();
        player.setLastUserType(kind);
        player.setLastUserName(kind != 0 ? player.get_input_username() : player.get_uuid());
    }

    // A first login ends here: with a role the game is entered, without one the queued commands
    // are dropped.
    if (!reconnecting) {
        if (hasRole)
            enterGame();
        else
            connection.getCmdQueue().clear();
        return true;
    }
    // On a reconnect with the login screen showing, a player with a role enters the game and the
    // cached commands are not sent from here. In the other cases the current screen stays and they
    // are sent.
    if (UiHooks::get().isShow("ui_login") && hasRole)
        enterGame();
    else
        connection.send_cache_cmd();
    // Cleared on both reconnect paths, so the next login counts as a first one unless the
    // connection drops again.
    state.setInGameDrop(false);
    return true;
}

void LoginCmdHandler::enterGame() {
    LoginHooks& shell = LoginHooks::get();
    // The flag is cleared on use, so a new role sees the exit battle once and later calls go to
    // the main scene. The early return also skips the announcement request.
    if (shell.isRoleJustCreated()) {
        shell.sendCreateRoleVandorInfoToPlantform();
        shell.setRoleJustCreated(false);
        UiHooks::get().hide("ui_3to1");
        // The first exit's second visit is the current screen.
        UiHooks::get().showRecorded("ui_firstExitBattle", 0, nullptr);
        return;
    }
    shell.enterGameMainScene();
    GatewaySender::send(Req::stCheckAnnounceShowCmd());
}
