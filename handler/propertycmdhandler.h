// The gateway's replies about the player's own property: money, gold, exploit points,
// strength, energy, experience and level, the hero, item and prop bags, the battle line-up,
// the cards gained, the main and daily tasks, another player's heroes opened for a visit, the
// rebirth notice and the server's scrolling notices. Each reply is read whole through the
// checked reader and written through MainCharacter and the feature managers; gains show as
// passing toasts, the screens that show the changed values are refreshed, and named
// notifications make screens recount their red-dot badges. A reply too short for its
// layout, whose id count or body runs past the received bytes, or whose body does not parse,
// is logged and changes nothing. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "handler/subcmdhandler.h"
#include "net/cmdtypes.h"

class PropertyCmdHandler : public SubCmdHandler {
public:
    // The card kinds of the bag commands.
    static constexpr uint32_t kHeroCards = 1;
    static constexpr uint32_t kItemCards = 3;
    static constexpr uint32_t kPropCards = 4;

    PropertyCmdHandler();
    void init() override;

    bool on_stRetuenHeroInfoUserCmd(const Cmd::stRetuenHeroInfoUserCmd* cmd, unsigned size);
    bool on_stReturnBattleMemberUserCmd(const Cmd::stReturnBattleMemberUserCmd* cmd, unsigned size);
    bool on_stAddCardUserCmd(const Cmd::stAddCardUserCmd* cmd, unsigned size);
    bool on_stRemoveHeroCardCmd(const Cmd::stRemoveHeroCardCmd* cmd, unsigned size);
    bool on_stBatchRemoveCardCmd(const Cmd::stBatchRemoveCardCmd* cmd, unsigned size);
    bool on_stRefreshGoldNumCmd(const Cmd::stRefreshGoldNumCmd* cmd, unsigned size);
    bool on_stRefreshMoneyNumCmd(const Cmd::stRefreshMoneyNumCmd* cmd, unsigned size);
    bool on_stRefreshExploitNumCmd(const Cmd::stRefreshExploitNumCmd* cmd, unsigned size);
    bool on_stRefreshExpLevelNumCmd(const Cmd::stRefreshExpLevelNumCmd* cmd, unsigned size);
    bool on_stRefreshStrNumCmd(const Cmd::stRefreshStrNumCmd* cmd, unsigned size);
    bool on_stRefreshEnergyNumCmd(const Cmd::stRefreshEnergyNumCmd* cmd, unsigned size);
    bool on_stRetObserveOtherUserInfo(const Cmd::stRetObserveOtherUserInfo* cmd, unsigned size);
    bool on_stReturnItemInfoUserCmd(const Cmd::stReturnItemInfoUserCmd* cmd, unsigned size);
    bool on_stReturnPropInfoUserCmd(const Cmd::stReturnPropInfoUserCmd* cmd, unsigned size);
    bool on_stRetTaskInfo(const Cmd::stRetTaskInfo* cmd, unsigned size);
    bool on_stRetDailyTaskInfo(const Cmd::stRetDailyTaskInfo* cmd, unsigned size);
    bool on_stCommScrollNotify(const Cmd::stCommScrollNotify* cmd, unsigned size);
    bool on_stNotifyReborn(const Cmd::stNotifyReborn* cmd, unsigned size);

    // The text of reminder n as the toasts use it: a backslash followed by "n" becomes a line
    // break; empty when the reminder is absent.
    static std::string reminderText(int n);
    // The toast of a gain: reminder n, the separator and the gain in decimal.
    static void showGainToast(int reminder, const char* separator, long long gain);
};
