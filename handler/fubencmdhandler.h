// The gateway's replies about dungeons (sections and levels, entering and finishing a level,
// discovery expeditions, sweeps, the star gift), the rune tower (state, exchange list and
// rankings, the PvE rank list) and the world boss. Each reply is read whole through the
// checked reader and written into FubenManager, FubenEndUIManager and MainCharacter before
// the screens that show it are refreshed or opened; a reply too short for its layout, or
// whose embedded record runs past the received bytes or does not parse, is logged and
// changes nothing. Game thread only.
#pragma once

#include <cstdint>

#include "handler/subcmdhandler.h"
#include "net/cmdtypes.h"

namespace boss {
class RetWorldBossInfo;
class RetUserInfo;
}  // namespace boss
namespace msg {
class extra_item;
class fuben_data;
}  // namespace msg

class FubenCmdHandler : public SubCmdHandler {
public:
    FubenCmdHandler();
    void init() override;

    bool on_stReturnSectionResult(const Cmd::stReturnSectionResult* cmd, unsigned size);
    bool on_stReturnFubenResult(const Cmd::stReturnFubenResult* cmd, unsigned size);
    bool on_stReturnEnterFuben(const Cmd::stReturnEnterFuben* cmd, unsigned size);
    bool on_stRetFubenFinish(const Cmd::stRetFubenFinish* cmd, unsigned size);
    bool on_stRetOpenDiscovery(const Cmd::stRetOpenDiscovery* cmd, unsigned size);
    bool on_stRetDiscoveryReward(const Cmd::stRetDiscoveryReward* cmd, unsigned size);
    bool on_stRetBuyFubenTime(const Cmd::stRetBuyFubenTime* cmd, unsigned size);
    bool on_stRetStarGift(const Cmd::stRetStarGift* cmd, unsigned size);
    bool on_stRetTowerPveChallengeTime(const Cmd::stRetTowerPveChallengeTime* cmd, unsigned size);
    bool on_stRetPveRankList(const Cmd::stRetPveRankList* cmd, unsigned size);
    bool on_stRetNewFuwenInfo(const Cmd::stRetNewFuwenInfo* cmd, unsigned size);
    bool on_stRetAttrAddInfo(const Cmd::stRetAttrAddInfo* cmd, unsigned size);
    bool on_stRetNewFuwenExchangeInfo(const Cmd::stRetNewFuwenExchangeInfo* cmd, unsigned size);
    bool on_stRetNewFuwenRankInfo(const Cmd::stRetNewFuwenRankInfo* cmd, unsigned size);
    bool on_stRetFubenSaoDangData(const Cmd::stRetFubenSaoDangData* cmd, unsigned size);
    bool on_stRetFubenSaoDData(const Cmd::stRetFubenSaoDData* cmd, unsigned size);
    bool on_stRetBuyFubenSaoDCd(const Cmd::stRetBuyFubenSaoDCd* cmd, unsigned size);

    void on_RetWorldBossInfo(const boss::RetWorldBossInfo& message);
    void on_RetUserInfo(const boss::RetUserInfo& message);
    void on_extra_item(const msg::extra_item& message);

    // The screens queued after a level, by their order key.
    static constexpr int kNewItemKey = 10;
    static constexpr int kDiscoveryOpenKey = 30;
    static constexpr int kDailySignInKey = 40;
    // The section whose opening queues the daily sign-in.
    static constexpr int kSignInSection = 5;
    // The section kind whose levels count up to 20 instead of stars.
    static constexpr int kCountingSectionKind = 8;

private:
    // The level statuses and can-enter values of a level list, with the guide told of every
    // status that changed.
    static void applyLevelList(const msg::fuben_data& data);
};
