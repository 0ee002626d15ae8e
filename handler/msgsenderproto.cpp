// The requests that travel as protobuf messages in the carrier 10001. A field an operation
// does not name stays unset, so it is not serialised.
#include <vector>

#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "manager/player/gatewaysender.h"
#include "net/protocarrier.h"
#include "platform/mobclickcpp.h"
#include "proto/boss.pb.h"
#include "proto/corps.pb.h"
#include "proto/massive.pb.h"

// The common exit of the protobuf requests below. The message is packed into a local byte buffer
// and sent as raw bytes, so the caller's message is only read and may be a temporary.
void MsgSender::sendMessage(const google::protobuf::Message& message) {
    std::vector<uint8_t> carrier;
    // A failed build is only logged. The caller gets no result, so code that follows the call,
    // such as a purchase report, still runs.
    if (!ProtoCarrier::build(message, carrier)) {
        engine::log("MsgSender: %s does not fit a carrier; not sent",
                    message.GetTypeName().c_str());
        return;
    }
    // The buffer belongs to this function and is freed on return, so the pointer is good only
    // during the call.
    GatewaySender::get().sendcmd(carrier.data(), static_cast<uint32_t>(carrier.size()));
}

// --- guild ---

void MsgSender::sendReqCorpsInfo(uint32_t page, uint32_t list) {
    corps::ReqCorpsInfo m;
    m.set_page(page);
    m.set_list(list);
    sendMessage(m);
}

void MsgSender::sendReqCorpsGoodList() {
    // No field is filled in; the message type alone is the request.
    sendMessage(corps::ReqCorpsGoodList());
}

void MsgSender::sendReqCorpsMembers(uint64_t id) {
    corps::ReqCorpsMembers m;
    m.set_id(id);
    sendMessage(m);
}

void MsgSender::sendReqCorpsMemberDetail(uint64_t id, uint64_t charid) {
    corps::ReqCorpsMemberDetail m;
    m.set_id(id);
    // The message takes a 32-bit character id, so only the low half of the argument is sent:
    // 4294967301 would go out as 5. The guild id keeps its full width.
    m.set_charid(static_cast<uint32_t>(charid));
    sendMessage(m);
}

void MsgSender::sendReqOpMemberList(uint64_t corpsid) {
    corps::ReqOpMemberList m;
    m.set_corpsid(corpsid);
    sendMessage(m);
}

void MsgSender::sendReqOpMember(uint64_t corpsid, uint32_t charid, corps::CORPS_OP_TYPE op) {
    corps::ReqOpMember m;
    m.set_corpsid(corpsid);
    m.set_charid(charid);
    // The operation travels as its plain number, so the enum values must agree with those the
    // gateway uses.
    m.set_op_type(static_cast<uint32_t>(op));
    sendMessage(m);
}

void MsgSender::sendReqGetTribute(uint64_t charid) {
    corps::ReqGetTribute m;
    m.set_charid(static_cast<uint32_t>(charid));
    sendMessage(m);
}

void MsgSender::sendReqHouseHarry(uint64_t charid) {
    corps::ReqHouseHarry m;
    m.set_charid(static_cast<uint32_t>(charid));
    sendMessage(m);
}

void MsgSender::sendReqHouseSpeedup(uint32_t type, uint32_t charid) {
    corps::ReqHouseSpeedup m;
    m.set_charid(charid);
    m.set_type(type);
    sendMessage(m);
    // Runs after the send and regardless of its outcome; the character id plays no part in the
    // report.
    recordGangHouseSpeedData(type);
}

void MsgSender::sendReqHouseUpgrade() {
    sendMessage(corps::ReqHouseUpgrade());
}

void MsgSender::sendReqBankInfo() {
    sendMessage(corps::ReqBankInfo());
}

void MsgSender::sendReqBankDepositOp() {
    sendMessage(corps::ReqBankDepositOp());
}

void MsgSender::sendReqBankDepositList() {
    sendMessage(corps::ReqBankDepositList());
}

void MsgSender::sendReqBankDraw(uint64_t sno) {
    corps::ReqBankDraw m;
    m.set_sno(sno);
    sendMessage(m);
}

void MsgSender::sendReqBankTask(uint32_t taskid) {
    corps::ReqBankTask m;
    m.set_taskid(taskid);
    sendMessage(m);
}

void MsgSender::sendReqCreateCorps(const std::string& name) {
    corps::ReqCreateCorps m;
    m.set_name(name);
    sendMessage(m);
}

void MsgSender::sendReqJoinCorps(uint64_t id, uint32_t type) {
    corps::ReqJoinCorps m;
    m.set_id(id);
    m.set_type(type);
    sendMessage(m);
}

void MsgSender::sendReqSetDefenceHero(uint64_t heroid) {
    corps::ReqSetDefenceHero m;
    m.set_heroid(heroid);
    sendMessage(m);
}

void MsgSender::sendReqCorpDefenceHeros(uint64_t corpid) {
    corps::ReqCorpHero m;
    // For 0 the field is left out of the message altogether, so the receiver can tell "no guild
    // named" from a guild id.
    if (corpid != 0) m.set_corpid(corpid);
    sendMessage(m);
}

void MsgSender::sendReqSetFightList(const std::vector<uint64_t>& list) {
    // Returning here means that an empty list cannot be used to clear a fight list already set.
    if (list.empty()) return;
    corps::ReqSetFightList m;
    // Ids are added in the caller's order, and duplicates are kept.
    for (uint64_t id : list) m.add_fightlist(id);
    sendMessage(m);
}

void MsgSender::sendReqFightCorp(uint64_t corpsid) {
    corps::ReqFightCorp m;
    m.set_corpsid(corpsid);
    sendMessage(m);
}

void MsgSender::sendReqSendFightResult(uint32_t result, uint64_t corpid) {
    corps::ReqSendFightResult m;
    m.set_result(result);
    m.set_corpid(corpid);
    sendMessage(m);
}

// --- world boss and activities ---

void MsgSender::sendReqWorldBossInfo() {
    sendMessage(boss::ReqWorldBossInfo());
}

void MsgSender::sendReqWorldBossBegin() {
    sendMessage(boss::ReqWorldBossBegin());
}

void MsgSender::sendReqTuiJianInfo() {
    sendMessage(massive::ReqTuiJianInfo());
}

void MsgSender::sendReqBuyFengBao(uint32_t price) {
    sendMessage(massive::ReqBuyFengBao());
    // The price is not part of the request, and a price of 0 is reported as well, unlike in the
    // two box draws below.
    umeng::MobClickCpp::buy("购买风暴之怒", 1, price);
}

void MsgSender::sendReqGetMagicBoxReward(uint32_t step, uint32_t price) {
    massive::ReqGetMagicBoxReward m;
    m.set_step(step);
    sendMessage(m);
    // The step is requested whatever the price is. The price itself is not sent, so it decides
    // only whether a purchase is recorded.
    if (price != 0) umeng::MobClickCpp::buy("魔盒抽取", 1, price);
}

void MsgSender::sendReqNewBoxInfo() {
    sendMessage(massive::ReqNewBoxInfo());
}

void MsgSender::sendReqGetNewBoxReward(uint32_t step, uint32_t price) {
    massive::ReqGetNewBoxReward m;
    m.set_step(step);
    sendMessage(m);
    // Follows the same rule as sendReqGetMagicBoxReward but under another item name, which keeps
    // the two boxes apart in the statistics.
    if (price != 0) umeng::MobClickCpp::buy("新魔盒神器普通抽取", 1, price);
}
