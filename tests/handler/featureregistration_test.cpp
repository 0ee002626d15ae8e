// The activity, PvP and guild handlers register every command and message of their reply
// tables: the ids, names and message types below are those of the tables, written here by
// hand, so they also check the command-name table the ids come from.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "featureworld.h"
#include "net/cmdid.h"

namespace {

const std::vector<std::pair<uint16_t, const char*>> kCommands = {
    // activities and events
    {10167, "stCardDrawingStart"},
    {10168, "stClickCardDrawing"},
    {10169, "stClickQuestionMark"},
    {10170, "stFreeCardDrawing"},
    {10191, "stRetItemCardUserCmd"},
    {10175, "stNotifySignAward"},
    {10176, "stClickSignAwardButton"},
    {10177, "stGainSignAward"},
    {10172, "stNotifyAwardCanGain"},
    {10173, "stClickActivityButton"},
    {10174, "stGainActivityAward"},
    {10171, "stGeneralActivityOnOff"},
    {10178, "stNotifyServerOpen"},
    {10179, "stClickServerOpen"},
    {10199, "stReqBaoZiPuOpen"},
    {10200, "stRetBaoZiPuData"},
    {10201, "stReqBaoZiPuExchange"},
    {10205, "stCheckAnnounceShowCmd"},
    {10220, "stNotifyNewRoleRewardInfo"},
    {10222, "stNotifyNewGainResult"},
    {10218, "stNotifyNewRoleReward"},
    {10225, "stNotifyHotBuyInfo"},
    // player versus player
    {10113, "stReturnPvpMatchUser"},
    {10114, "stReturnPvpReward"},
    {10117, "stReturnPvpInfo"},
    {10119, "stReturnRankList"},
    {10013, "stRetUserLoginDays"},
    {10014, "stGetLoginGiftInfo"},
    {10125, "stRetBattleFailCmd"},
    {10128, "stReturnPvpExhangeInfo"},
    {10141, "stRetWarChooseCamp"},
    {10143, "stRetWarCampInfo"},
    {10145, "stRetWarMatchUser"},
    {10148, "stRetWarCampUser"},
    {10162, "stClickTotalCompete"},
    {10164, "stRetCompeteOnePlayer"},
    {10166, "stClickExchange"},
    {10127, "stRetPvpBegin"},
};

const std::vector<const char*> kMessages = {
    // activities, recharge, lucky dial
    "massive.RetAngelDiamondInfo",
    "massive.ReqSummonAngel",
    "massive.RetChargeLuckyDialInfo",
    "massive.RetDiamondConsumeInfo",
    "massive.RetMagicBoxInfo",
    "massive.RetNiubilityInfo",
    "msg.RetSuShineHighTime",
    "recharge.RetChargeRetMsg",
    "recharge.RetJDcardInfo",
    "massive.RetDiscountInfo",
    "massive.RetBuyFengBaoState",
    "msg.RetFestivalAwardExchange",
    "massive.RetNewBoxInfo",
    // revenge
    "msg.FuchouHeroInfo",
    // the guild
    "corps.RetCorpsList",
    "corps.RetJoinCorps",
    "corps.RetCreateCorps",
    "corps.RetCorpsMembers",
    "corps.RetCorpsMemberDetail",
    "corps.RetChooseHouse",
    "corps.RetHouseUpgrade",
    "corps.RetHouseSpeedup",
    "corps.RetHouseHarry",
    "corps.RetGetTribute",
    "corps.RetCorpsGoodList",
    "corps.RetGetCorpsGood",
    "corps.RetOpMemberList",
    "corps.RetJoinCheckList",
    "corps.RetOpJoiningUser",
    "corps.RetOpMember",
    "corps.RetBankInfo",
    "corps.RetBankDeposit",
    "corps.RetBankDepositList",
    "corps.RetBankDraw",
    "corps.RetBankTask",
    "corps.RetSetDefenceHeroResult",
    "corps.RetFightHero",
    "corps.RetCorpHero",
    "corps.ReturnSetFightList",
    "corps.RetCorpFightMoney",
    "corps.RetFightCorpResult",
};

using FeatureRegistration = featuretest::FeatureWorld;

TEST_F(FeatureRegistration, EveryCommandOfTheTablesHasItsCallback) {
    for (const auto& [id, name] : kCommands) {
        SCOPED_TRACE(name);
        EXPECT_EQ(std::string(Cmd::getCmdName(id)), name);
        EXPECT_NE(handler->cmd_dispatcher()->find(id), nullptr);
    }
}

// A message reaches a callback when the dispatcher takes it; each runs once with its fields
// unset (the one required field of the fight-list reply set).
TEST_F(FeatureRegistration, EveryMessageOfTheTablesHasItsCallback) {
    for (const char* name : kMessages) {
        SCOPED_TRACE(name);
        const std::string bytes = std::string(name) == "corps.ReturnSetFightList" ? "\x08\x04" : "";
        EXPECT_TRUE(handler->msg_dispatcher()->dispatch(name, bytes.data(), uint32_t(bytes.size()),
                                                        nullptr));
    }
}

}  // namespace
