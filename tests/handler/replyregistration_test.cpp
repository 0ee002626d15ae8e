// The dungeon, chat, friend and property handlers register every command of their reply
// tables: the ids and names below are those of the tables, written here by hand, so they also
// check the command-name table the ids come from.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "handlerfixture.h"
#include "net/cmdid.h"

namespace {

const std::vector<std::pair<uint16_t, const char*>> kRegistered = {
    // dungeons, rune tower, world boss
    {10085, "stReturnSectionResult"},
    {10087, "stReturnFubenResult"},
    {10089, "stReturnEnterFuben"},
    {10091, "stRetFubenFinish"},
    {10095, "stRetOpenDiscovery"},
    {10097, "stRetDiscoveryReward"},
    {10093, "stRetBuyFubenTime"},
    {10099, "stRetStarGift"},
    {10134, "stRetTowerPveChallengeTime"},
    {10139, "stRetPveRankList"},
    {10156, "stRetNewFuwenInfo"},
    {10158, "stRetAttrAddInfo"},
    {10204, "stRetNewFuwenExchangeInfo"},
    {10160, "stRetNewFuwenRankInfo"},
    {10203, "stRetFubenSaoDangData"},
    {10210, "stRetFubenSaoDData"},
    {10208, "stRetBuyFubenSaoDCd"},
    // chat and notices
    {10180, "stChannelChatUserCmd"},
    {10067, "stMessNotify"},
    {10069, "stRetAnnouncementCmd"},
    // friends
    {10075, "stReturnFriendInfo"},
    {10077, "stReturnAddFriend"},
    {10079, "stReturnAddResult"},
    {10080, "stReturnAddSucceed"},
    {10081, "stDelFriend"},
    {10082, "stLoadFriend"},
    // property and card gains
    {10036, "stRetuenHeroInfoUserCmd"},
    {10038, "stReturnBattleMemberUserCmd"},
    {10039, "stAddCardUserCmd"},
    {10043, "stRemoveHeroCardCmd"},
    {10044, "stBatchRemoveCardCmd"},
    {10046, "stRefreshGoldNumCmd"},
    {10045, "stRefreshMoneyNumCmd"},
    {10047, "stRefreshExploitNumCmd"},
    {10049, "stRefreshExpLevelNumCmd"},
    {10048, "stRefreshStrNumCmd"},
    {10054, "stRefreshEnergyNumCmd"},
    {10198, "stRetObserveOtherUserInfo"},
    {10051, "stReturnItemInfoUserCmd"},
    {10053, "stReturnPropInfoUserCmd"},
    {10183, "stRetTaskInfo"},
    {10195, "stRetDailyTaskInfo"},
    {10202, "stCommScrollNotify"},
    {10216, "stNotifyReborn"},
};

using ReplyRegistration = testsupport::HandlerFixture;

TEST_F(ReplyRegistration, EveryReplyOfTheTablesHasItsCallback) {
    for (const auto& [id, name] : kRegistered) {
        SCOPED_TRACE(name);
        EXPECT_EQ(std::string(Cmd::getCmdName(id)), name);
        EXPECT_NE(handler->cmd_dispatcher()->find(id), nullptr);
    }
}

}  // namespace
