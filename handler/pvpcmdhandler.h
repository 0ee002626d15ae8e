// The gateway's replies about player-versus-player play: the PvP match list, info, ranking
// and points exchange, the revenge message, the arena lists, exchange and challenge, the camp
// war (camp choice, state, members, match), and two login-day replies. Each reply is read
// whole through the checked reader and written into PVPUserManager, AthleticsManager or
// MainCharacter before a screen is refreshed or opened or a battle starts; a reply too short
// for its layout, or whose embedded record runs past the received bytes or does not parse, is
// logged and changes nothing. Game thread only.
#pragma once

#include <cstddef>

#include "handler/subcmdhandler.h"
#include "net/cmdtypes.h"

namespace msg {
class FuchouHeroInfo;
}

class PvpCmdHandler : public SubCmdHandler {
public:
    // An opponent fought more often than this today cannot be fought again.
    static constexpr uint32_t kMaxPvpTimes = 2;
    // Where the arena replies keep their values in AthleticsManager::counters: the player's
    // rank, the chosen opponent's rank, the exchange points, the battles bought today and the
    // battles left.
    static constexpr size_t kArenaOwnRank = 0;
    static constexpr size_t kArenaOpponentRank = 1;
    static constexpr size_t kArenaPoints = 2;
    static constexpr size_t kArenaBoughtToday = 3;
    static constexpr size_t kArenaBattlesLeft = 4;

    PvpCmdHandler();
    void init() override;

    bool on_stReturnPvpMatchUser(const Cmd::stReturnPvpMatchUser* cmd, unsigned size);
    bool on_stReturnPvpReward(const Cmd::stReturnPvpReward* cmd, unsigned size);
    bool on_stReturnPvpInfo(const Cmd::stReturnPvpInfo* cmd, unsigned size);
    bool on_stReturnRankList(const Cmd::stReturnRankList* cmd, unsigned size);
    bool on_stRetUserLoginDays(const Cmd::stRetUserLoginDays* cmd, unsigned size);
    bool on_stGetLoginGiftInfo(const Cmd::stGetLoginGiftInfo* cmd, unsigned size);
    bool on_stRetBattleFailCmd(const Cmd::stRetBattleFailCmd* cmd, unsigned size);
    bool on_stReturnPvpExhangeInfo(const Cmd::stReturnPvpExhangeInfo* cmd, unsigned size);
    bool on_stRetWarChooseCamp(const Cmd::stRetWarChooseCamp* cmd, unsigned size);
    bool on_stRetWarCampInfo(const Cmd::stRetWarCampInfo* cmd, unsigned size);
    bool on_stRetWarMatchUser(const Cmd::stRetWarMatchUser* cmd, unsigned size);
    bool on_stRetWarCampUser(const Cmd::stRetWarCampUser* cmd, unsigned size);
    bool on_stClickTotalCompete(const Cmd::stClickTotalCompete* cmd, unsigned size);
    // A challenge the gateway refused (flag 0) shows its reminder and starts no battle.
    bool on_stRetCompeteOnePlayer(const Cmd::stRetCompeteOnePlayer* cmd, unsigned size);
    bool on_stClickExchange(const Cmd::stClickExchange* cmd, unsigned size);
    bool on_stRetPvpBegin(const Cmd::stRetPvpBegin* cmd, unsigned size);

    void on_FuchouHeroInfo(const msg::FuchouHeroInfo& message);
};
