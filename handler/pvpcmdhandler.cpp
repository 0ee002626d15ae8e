#include "handler/pvpcmdhandler.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "handler/pvpscreenhooks.h"
#include "handler/screenrefresh.h"
#include "manager/dungeon/battletypes.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/player/maincharacter.h"
#include "manager/player/remindertext.h"
#include "manager/social/arenabattlehooks.h"
#include "manager/social/athleticsmanager.h"
#include "manager/social/baseuser.h"
#include "manager/social/pvpusermanager.h"
#include "net/layouts.h"
#include "net/screenparams.h"
#include "net/uihooks.h"
#include "proto/message.pb.h"

using namespace std::placeholders;

namespace {

constexpr const char* kPvpScreen = "ui_pvp";
constexpr const char* kArenaScreen = "ui_athletics";

// Reminders: the login gift, no camp-war opponent, a refused arena challenge, an opponent
// fought too often today, a battle already running, and the two camp-choice texts.
constexpr int kLoginGiftReminder = 97;
constexpr int kNoCampOpponentReminder = 98;
constexpr int kChallengeRefusedReminder = 99;
constexpr int kTooManyPvpReminder = 100;
constexpr int kBattleRunningReminder = 15;
constexpr int kCampFullReminder = 205;
constexpr int kCampOtherReminder = 206;

PVPUserManager& pvp() {
    return *PVPUserManager::getInstance();
}
AthleticsManager& arena() {
    return *AthleticsManager::getInstance();
}

// A screen opened on the framework's layers, recorded as the current one.
void showRecorded(const std::string& name, int zOrder, const ScreenParams* params) {
    OverlayHooks::get().showScreen(name, zOrder, params, true);
}

// Every screen hidden, then the battle against the opponent, whom the battle holds until it
// ends.
void startBattle(const BaseUserPtr& opponent, int battleType) {
    OverlayHooks::get().hideAllComponent();
    pvp().holdBattleUser(opponent);
    ArenaBattleHooks::get().startBattle(kOpponentQuestId, opponent, battleType);
}

}  // namespace

PvpCmdHandler::PvpCmdHandler() = default;

void PvpCmdHandler::init() {
    auto* commands = cmd_dispatcher();
    commands->func_reg<Cmd::stReturnPvpMatchUser>(
        std::bind(&PvpCmdHandler::on_stReturnPvpMatchUser, this, _1, _2));
    commands->func_reg<Cmd::stReturnPvpReward>(
        std::bind(&PvpCmdHandler::on_stReturnPvpReward, this, _1, _2));
    commands->func_reg<Cmd::stReturnPvpInfo>(
        std::bind(&PvpCmdHandler::on_stReturnPvpInfo, this, _1, _2));
    commands->func_reg<Cmd::stReturnRankList>(
        std::bind(&PvpCmdHandler::on_stReturnRankList, this, _1, _2));
    commands->func_reg<Cmd::stRetUserLoginDays>(
        std::bind(&PvpCmdHandler::on_stRetUserLoginDays, this, _1, _2));
    commands->func_reg<Cmd::stGetLoginGiftInfo>(
        std::bind(&PvpCmdHandler::on_stGetLoginGiftInfo, this, _1, _2));
    commands->func_reg<Cmd::stRetBattleFailCmd>(
        std::bind(&PvpCmdHandler::on_stRetBattleFailCmd, this, _1, _2));
    commands->func_reg<Cmd::stReturnPvpExhangeInfo>(
        std::bind(&PvpCmdHandler::on_stReturnPvpExhangeInfo, this, _1, _2));
    commands->func_reg<Cmd::stRetWarChooseCamp>(
        std::bind(&PvpCmdHandler::on_stRetWarChooseCamp, this, _1, _2));
    commands->func_reg<Cmd::stRetWarCampInfo>(
        std::bind(&PvpCmdHandler::on_stRetWarCampInfo, this, _1, _2));
    commands->func_reg<Cmd::stRetWarMatchUser>(
        std::bind(&PvpCmdHandler::on_stRetWarMatchUser, this, _1, _2));
    commands->func_reg<Cmd::stRetWarCampUser>(
        std::bind(&PvpCmdHandler::on_stRetWarCampUser, this, _1, _2));
    commands->func_reg<Cmd::stClickTotalCompete>(
        std::bind(&PvpCmdHandler::on_stClickTotalCompete, this, _1, _2));
    commands->func_reg<Cmd::stRetCompeteOnePlayer>(
        std::bind(&PvpCmdHandler::on_stRetCompeteOnePlayer, this, _1, _2));
    commands->func_reg<Cmd::stClickExchange>(
        std::bind(&PvpCmdHandler::on_stClickExchange, this, _1, _2));
    commands->func_reg<Cmd::stRetPvpBegin>(
        std::bind(&PvpCmdHandler::on_stRetPvpBegin, this, _1, _2));
    msg_dispatcher()->func_reg<msg::FuchouHeroInfo>(
        std::bind(&PvpCmdHandler::on_FuchouHeroInfo, this, _1));
}

// ---- PvP

bool PvpCmdHandler::on_stReturnPvpMatchUser(const Cmd::stReturnPvpMatchUser* cmd, unsigned size) {
    Ret::stReturnPvpMatchUser reply;
    if (!reply.read(cmd, size)) return false;
    pvp().setPvpMatchUsers(reply.list);
    return true;
}

bool PvpCmdHandler::on_stReturnPvpReward(const Cmd::stReturnPvpReward*, unsigned) {
    return true;
}

bool PvpCmdHandler::on_stReturnPvpInfo(const Cmd::stReturnPvpInfo* cmd, unsigned size) {
    Ret::stReturnPvpInfo reply;
    if (!reply.read(cmd, size)) return false;
    if (UiHooks::get().exists(kPvpScreen)) PvpScreenHooks::get().setUserInfoData(reply.values);
    updateScreenDelayedIfShown(kPvpScreen);
    return true;
}

bool PvpCmdHandler::on_stReturnRankList(const Cmd::stReturnRankList* cmd, unsigned size) {
    Ret::stReturnRankList reply;
    if (!reply.read(cmd, size)) return false;
    pvp().clear_lueduoRankList();
    for (const msg::pvp_user_info& user : reply.ranking.rank_list()) pvp().addLueduoRankUser(user);
    updateScreenDelayedIfShown(kPvpScreen);
    return true;
}

bool PvpCmdHandler::on_stRetUserLoginDays(const Cmd::stRetUserLoginDays*, unsigned) {
    return true;
}

bool PvpCmdHandler::on_stGetLoginGiftInfo(const Cmd::stGetLoginGiftInfo*, unsigned) {
    UiHooks::get().showReminder(kLoginGiftReminder);
    return true;
}

bool PvpCmdHandler::on_stRetBattleFailCmd(const Cmd::stRetBattleFailCmd* cmd, unsigned size) {
    Ret::stRetBattleFailCmd reply;
    if (!reply.read(cmd, size)) return false;
    ScreenParams params;
    params.intParam = reply.advice;
    showRecorded("ui_failhandle", 101, &params);
    return true;
}

bool PvpCmdHandler::on_stRetPvpBegin(const Cmd::stRetPvpBegin* cmd, unsigned size) {
    Ret::stRetPvpBegin reply;
    if (!reply.read(cmd, size)) return false;
    BaseUserPtr opponent = pvp().getSharedUser(reply.opponent);
    if (!opponent) return false;
    if (opponent->pvpTimes > kMaxPvpTimes) {
        UiHooks::get().showReminder(kTooManyPvpReminder);
        return false;
    }
    startBattle(opponent, kPlayerDuelBattle);
    return true;
}

bool PvpCmdHandler::on_stReturnPvpExhangeInfo(const Cmd::stReturnPvpExhangeInfo* cmd,
                                              unsigned size) {
    if (!UiHooks::get().exists(kPvpScreen)) return false;
    Ret::stReturnPvpExhangeInfo reply;
    if (!reply.read(cmd, size)) return false;
    PvpScreenHooks& screen = PvpScreenHooks::get();
    for (const msg::pvp_exchange& exchange : reply.exchanges.data_list())
        screen.setExchangeTime(exchange.baseid(), exchange.time());
    screen.updateExchange();
    return true;
}

void PvpCmdHandler::on_FuchouHeroInfo(const msg::FuchouHeroInfo& message) {
    auto opponent = std::make_shared<BaseUser>();
    // Revenge names the opponent by a 64-bit id; opponents are kept by its low 32 bits.
    opponent->charId = static_cast<uint32_t>(message.charid());
    opponent->name = message.name();
    opponent->level = static_cast<int>(message.level());
    opponent->gold = static_cast<int>(message.money());
    arena().counters[kArenaOwnRank] = message.myrank();
    arena().counters[kArenaOpponentRank] = message.hisrank();
    std::vector<uint64_t> lineUp;
    for (const msg::pvp_hero_info& hero : message.heroinfos()) {
        opponent->add_card(hero);
        lineUp.push_back(hero.qwthisid());
    }
    opponent->set_battlecards(lineUp);
    pvp().clearUserMap();
    pvp().addUser(opponent);
    OverlayHooks::get().hideAllComponent();
    int battleType = 0;
    if (message.type() == 1) {
        battleType = kArenaBattle;
    } else if (message.type() == 0) {
        battleType = kPlayerDuelBattle;
    } else {
        engine::log("[PvpCmdHandler::on_FuchouHeroInfo]revenge type %u starts no battle",
                    message.type());
        return;
    }
    pvp().holdBattleUser(opponent);
    ArenaBattleHooks::get().startBattle(kOpponentQuestId, opponent, battleType);
}

// ---- camp war

bool PvpCmdHandler::on_stRetWarChooseCamp(const Cmd::stRetWarChooseCamp* cmd, unsigned size) {
    Ret::stRetWarChooseCamp reply;
    if (!reply.read(cmd, size)) return false;
    const uint8_t result = reply.result;
    const uint8_t value = reply.value;
    if (result == 1) {
        ScreenParams params;
        params.stringParam = remindertext::get(value == 1 ? kCampFullReminder : kCampOtherReminder);
        showRecorded("ui_messagebox", 101, &params);
    } else if (result == 0) {
        MainCharacter::getInstance()->set_campID(value);
        MsgSender::getInstance()->sendReqWarCampInfo();
    }
    return true;
}

bool PvpCmdHandler::on_stRetWarCampInfo(const Cmd::stRetWarCampInfo* cmd, unsigned size) {
    Ret::stRetWarCampInfo reply;
    if (!reply.read(cmd, size)) return false;
    pvp().setWarCampInfo(reply.users, reply.score1, reply.score2, reply.warvalue);
    MainCharacter::getInstance()->set_campID(reply.campid);
    ScreenParams params;
    params.intParam = reply.mode;
    params.uint64Param = reply.widevalue;
    params.stringParam = std::to_string(reply.textvalue);
    showRecorded("ui_pvpAllianceBattle", 100, &params);
    UiHooks::get().hide("ui_pvpWhole");
    return true;
}

bool PvpCmdHandler::on_stRetWarMatchUser(const Cmd::stRetWarMatchUser* cmd, unsigned size) {
    Ret::stRetWarMatchUser reply;
    if (!reply.read(cmd, size)) return false;
    const msg::camp_match_user_list& users = reply.users;
    if (users.user_list().empty()) {
        UiHooks::get().showReminder(kNoCampOpponentReminder);
        return false;
    }
    if (!ArenaBattleHooks::get().canBattle()) {
        UiHooks::get().showReminder(kBattleRunningReminder);
        return false;
    }
    // The camp war fights the first user of the list only.
    const msg::camp_match_user& first = users.user_list(0);
    auto opponent = std::make_shared<BaseUser>();
    opponent->charId = first.charid();
    opponent->name = first.playername();
    opponent->level = static_cast<int>(first.level());
    opponent->setLineUpFrom(first.hero_list());
    startBattle(opponent, kCampWarBattle);
    return true;
}

bool PvpCmdHandler::on_stRetWarCampUser(const Cmd::stRetWarCampUser* cmd, unsigned size) {
    Ret::stRetWarCampUser reply;
    if (!reply.read(cmd, size)) return false;
    pvp().getCampInfoList().Swap(&reply.users);
    pvp().warCampUserValue = reply.count;
    updateScreenDelayed("ui_pvpAllianceCheck");
    return true;
}

// ---- arena

bool PvpCmdHandler::on_stClickTotalCompete(const Cmd::stClickTotalCompete* cmd, unsigned size) {
    Ret::stClickTotalCompete reply;
    if (!reply.read(cmd, size)) return false;
    const uint16_t kind = reply.kind;
    // Kinds 1 to 3 carry a list; the numbers of any other kind come alone.
    msg::CompeterPlayerInfo list;
    const bool listed = kind >= 1 && kind <= 3;
    if (listed && !reply.parse_list(list)) return false;
    arena().counters[kArenaOwnRank] = reply.rank;
    arena().counters[kArenaBattlesLeft] = reply.left;
    arena().counters[kArenaBoughtToday] = reply.bought;
    if (kind == 1 || kind == 2) {
        arena().getAthleticPlayerInfoList().Swap(&list);
    } else if (kind == 3) {
        arena().getRankPlayerInfoList().Swap(&list);
    }
    updateScreenDelayedIfShown(kArenaScreen);
    return true;
}

bool PvpCmdHandler::on_stRetCompeteOnePlayer(const Cmd::stRetCompeteOnePlayer* cmd, unsigned size) {
    // A refused challenge may end with its flag; an accepted one carries the opponent.
    Ret::stRetCompeteOnePlayer reply;
    if (!reply.read(cmd, size)) return false;
    if (reply.valid == 0) {
        UiHooks::get().showReminder(kChallengeRefusedReminder);
        return true;
    }
    msg::CompeterHeroInfo opponent;
    if (!reply.parse_opponent(opponent)) return false;
    arena().getPalerHeroInfoList().Swap(&opponent);
    arena().startAthleticBattle();
    return true;
}

bool PvpCmdHandler::on_stClickExchange(const Cmd::stClickExchange* cmd, unsigned size) {
    // The exchange record is the 9 bytes at 6 to 14, kept at the same offsets.
    Ret::stClickExchange reply;
    if (!reply.read(cmd, size)) return false;
    std::copy(reply.record.begin(), reply.record.end(), arena().getExchangeInfo().begin() + 6);
    arena().counters[kArenaPoints] = reply.points;
    updateScreenDelayedIfShown(kArenaScreen);
    return true;
}
