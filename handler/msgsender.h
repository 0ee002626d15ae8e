// The one place where screens, managers and the battle turn a player's action into a gateway
// request: one operation per request, no state of its own. Fixed-layout requests are laid out
// by the builders of net/layouts.def; protobuf requests travel in the carrier 10001. Both
// go out through GatewaySender (the connection unless a test installs another sender), which
// keeps a request for later while the link is down. Requests that spend the premium
// currency are also reported to the analytics SDK, at once, whether or not the request went
// out. Arguments are not checked: a text longer than its field is cut. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "proto/corps.pb.h"
#include "qar/base/singleton.h"

namespace google::protobuf {
class Message;
}

class MsgSender : public Qar::Singleton<MsgSender> {
public:
    // --- role, mail, friends ---
    void sendCreateNewRole(const char* name);
    void sendPrivateMail(uint64_t to, uint16_t kind, const char* title, const char* body);
    void sendMailOperationCmd(uint16_t a, uint16_t op, uint32_t mail);
    void sendReqFindFriend(const char* name);
    void sendReqFriendInfo();
    void sendReqChangeName(uint64_t who, const std::string& name);
    void sendChannelChatUserCmd(uint32_t channel, const char* text, uint64_t who);

    // --- dungeons, towers, sweeps ---
    // Marks the player as in battle first.
    void reqEnterFuben(uint32_t level, bool sweep, int count);
    void sendReqBuyFubenTime(uint32_t level);
    void sendReqStarGift(uint32_t a);
    void sendReqBattleFailCmd(uint32_t a, uint32_t b);
    void sendReqNewFuwenExchange(uint32_t a);
    void sendReqBuyFubenSaoDCd(uint32_t price);
    void sendReqFubenSaoDData();
    void sendReqDiscoveryDouble(uint32_t level, uint32_t price);
    void sendReqPveRankList();
    // `reset` 0 when the tower is opened, 1 to reset it.
    void sendReqNewFubenInfo(uint8_t reset);
    // The chosen bonus offer, 1 to 3.
    void sendReqSelectAttrAdd(uint16_t position);
    void sendReqNewFuwenRankInfo();

    // --- heroes and items ---
    void sendReqHeroTakeItem(uint64_t hero, uint32_t item, uint16_t slot);
    // The draw type and count go out as 16 bits (a larger value is logged and cut); `c` is
    // not sent.
    void sendReqRandomBugHero(uint32_t type, uint32_t count, uint32_t c);
    void sendReqRandomBuyCard(uint32_t a, uint32_t b);
    // Sends entries 2 to 5 of `list` (entry 1 is not sent).
    void sendReqHeroUpgradeQuality(uint64_t hero, const std::vector<uint64_t>& list);
    void sendReqComposeEquip(uint32_t a);
    void sendReqHeroSoulup(uint64_t hero);
    void sendReqHeroDevelopCmd(uint16_t type, uint64_t hero);
    void sendReqHeroRecordInfo();
    // Sends the six smallest material ids (the counts are not sent).
    void sendReqHeroUpgradeStar(uint64_t hero, const std::map<uint64_t, int>& materials);
    // Removes every "-" from `code` (the caller's string) before sending it.
    void sendItemCardUse(std::string& code);

    // --- arena, pvp, camp war ---
    void sendReqPvpMatchUser(uint32_t a);
    void sendReqPvpEnd(uint32_t a, uint32_t b, uint32_t c);
    void sendReqPvpInfo();
    void sendReqRankList();
    void sendReqPvpExchange(uint32_t a);
    void sendReqPvpBegin(uint32_t a);
    void sendReqWarChooseCamp(uint32_t a);
    void sendReqWarCampInfo();
    void sendReqWarMatchUser();
    void sendReqWarEnd(uint32_t a, uint32_t b);
    void sendReqWarCampUser(uint32_t a);
    void sendReqClickTotalCompete(uint32_t a);
    void sendReqCompeteOnePlayer(uint64_t who, uint32_t b);
    void sendRetCompeteResult(uint32_t result, uint64_t who);
    void sendReqClickExchange(uint32_t a);
    void sendReqObserveOtherUserInfo(uint64_t who);
    void sendReqPvpBuyTimes(uint32_t price);

    // --- shops, activities, events ---
    void sendReqRefeshSunShine(uint32_t type, uint32_t refresh, uint32_t price);
    void sendReqBuySunShineItem(uint32_t a, uint32_t b, uint32_t c);
    void sendReqGetChargeReward(uint32_t a);
    // The gold goes out as 16 bits (a larger value is logged and cut); no reply comes.
    void sendAutoBattleCost(uint32_t gold);
    void sendReqEatLunch();
    void sendReqFreeCardDrawing();
    void sendReqClickCardDrawing();
    void sendReqClickQuestionMark();
    void sendReqClickActivityButton();
    void sendReqClickServerOpen();
    void sendReqGainActivityAward(uint16_t type, uint32_t condition);
    // 10196: the reward of a finished daily task.
    void sendReqGetDailyTaskReward(uint32_t task);
    void sendReqTaskInfo();
    void sendGetTaskRewardCmd(uint32_t task);
    void sendReqBaoZiPuOpen(uint32_t a, uint32_t b, uint32_t price);
    void sendGetNewRoleRewardInfo();
    void sendGainNewRoleReward(uint32_t a);

    // --- guild (protobuf) ---
    void sendReqCorpsInfo(uint32_t page, uint32_t list);
    void sendReqCorpsGoodList();
    void sendReqCorpsMembers(uint64_t id);
    void sendReqCorpsMemberDetail(uint64_t id, uint64_t charid);
    void sendReqOpMemberList(uint64_t corpsid);
    void sendReqOpMember(uint64_t corpsid, uint32_t charid, corps::CORPS_OP_TYPE op);
    void sendReqGetTribute(uint64_t charid);
    void sendReqHouseHarry(uint64_t charid);
    void sendReqHouseSpeedup(uint32_t type, uint32_t charid);
    void sendReqHouseUpgrade();
    void sendReqBankInfo();
    void sendReqBankDepositOp();
    void sendReqBankDepositList();
    void sendReqBankDraw(uint64_t sno);
    void sendReqBankTask(uint32_t taskid);
    void sendReqCreateCorps(const std::string& name);
    void sendReqJoinCorps(uint64_t id, uint32_t type);
    void sendReqSetDefenceHero(uint64_t heroid);
    // The guild id is set only when not 0.
    void sendReqCorpDefenceHeros(uint64_t corpid);
    // An empty list sends nothing.
    void sendReqSetFightList(const std::vector<uint64_t>& list);
    void sendReqFightCorp(uint64_t corpsid);
    void sendReqSendFightResult(uint32_t result, uint64_t corpid);

    // --- world boss and activities (protobuf) ---
    void sendReqWorldBossInfo();
    void sendReqWorldBossBegin();
    void sendReqTuiJianInfo();
    void sendReqBuyFengBao(uint32_t price);
    // A price of 0 is not reported.
    void sendReqGetMagicBoxReward(uint32_t step, uint32_t price);
    void sendReqNewBoxInfo();
    void sendReqGetNewBoxReward(uint32_t step, uint32_t price);

    // --- purchase reports ---
    // A hero draw (type 3) or artefact draw (type 4) of 1 or 10; any other pair reports
    // nothing.
    void recordShopBuyData(uint32_t type, uint32_t count);
    // A paid guild-house speed-up of type 2 or 3; any other type reports nothing.
    void recordGangHouseSpeedData(uint32_t type);

    // Any protobuf request in the carrier 10001, for the callers that fill a message of their
    // own (the confirm box); not sent, with a log line, when it does not fit a carrier.
    static void sendMessage(const google::protobuf::Message& message);
};
