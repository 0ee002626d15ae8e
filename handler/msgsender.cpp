/*
 * Turns calls from screens and managers into fixed-layout gateway requests. A sending method fills
 * one builder from Req in a single chained expression and passes it to the local send() helper,
 * which hands it to GatewaySender; sendAutoBattleCost calls GatewaySender itself. Methods that
 * spend currency then call report(), which goes straight to the analytics SDK and does not depend
 * on the outcome of the send. Prices for those reports come from the caller, from the global
 * settings or from a table row. Nothing is kept between calls, but reqEnterFuben changes the
 * player's status and sendItemCardUse changes the caller's string.
 */
#include "handler/msgsender.h"

#include <algorithm>
#include <limits>

#include "config/configrecords.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "net/layouts.h"
#include "platform/mobclickcpp.h"

namespace {

// A value that goes out in a narrower field than the operation takes: the low bits, and a log
// line when the value did not fit.
template <class Narrow>
Narrow narrow(uint64_t value, const char* what) {
    // The test runs on the full 64-bit value, before the cast. With uint16_t the limit is 65535,
    // so 70000 is logged and goes out as 70000 - 65536 = 4464, while 65535 passes without a log
    // line.
    if (value > std::numeric_limits<Narrow>::max())
        engine::log("MsgSender: %s %llu does not fit %zu bytes; its low bits are sent", what,
                    static_cast<unsigned long long>(value), sizeof(Narrow));
    return static_cast<Narrow>(value);
}

// The request is usually a temporary that dies at the end of the caller's statement, so a caller
// must not hold on to it afterwards.
void send(const CmdWriter& command) {
    GatewaySender::send(command);
}

// `amount` and `price` are passed on separately and are not multiplied here. The pointer from
// c_str() is valid only as long as `item` lives, which for a name built in the argument list is
// the caller's statement.
void report(const std::string& item, int amount, double price) {
    umeng::MobClickCpp::buy(item.c_str(), amount, price);
}

// Lets callers pass null for a missing text: the setter then gets an empty string instead of a
// null pointer. The result points to the caller's own text, so it must stay alive until the
// request is built.
const char* orEmpty(const char* text) {
    return text != nullptr ? text : "";
}

}  // namespace

// --- role, mail, friends ---

void MsgSender::sendCreateNewRole(const char* name) {
    send(Req::stCreateNewRoleUserCmd().set_name(orEmpty(name)));
}

void MsgSender::sendPrivateMail(uint64_t to, uint16_t kind, const char* title, const char* body) {
    send(Req::stSendMail()
             .set_to(to)
             .set_kind(kind)
             .set_title(orEmpty(title))
             .set_body(orEmpty(body)));
}

// `a` and `op` are 16 bits wide here but go out as 8. The plain cast keeps the low byte without a
// log line, unlike narrow(): 257 would be sent as 1.
void MsgSender::sendMailOperationCmd(uint16_t a, uint16_t op, uint32_t mail) {
    send(Req::stReqMailOperationCmd()
             .set_mail(mail)
             .set_a(static_cast<uint8_t>(a))
             .set_op(static_cast<uint8_t>(op)));
}

void MsgSender::sendReqFindFriend(const char* name) {
    send(Req::stFindFriend().set_name(orEmpty(name)));
}

void MsgSender::sendReqFriendInfo() {
    send(Req::stReqFriendInfo());
}

void MsgSender::sendReqChangeName(uint64_t who, const std::string& name) {
    send(Req::stChangeName().set_who(who).set_name(name));
}

void MsgSender::sendChannelChatUserCmd(uint32_t channel, const char* text, uint64_t who) {
    send(Req::stChannelChatUserCmd().set_channel(channel).set_who(who).set_text(orEmpty(text)));
}

// --- dungeons, towers, sweeps ---

void MsgSender::reqEnterFuben(uint32_t level, bool sweep, int count) {
    // The status is set for a sweep as well as for a normal entry, and nothing here takes it back
    // if the request is not accepted.
    MainCharacter::getInstance()->setUserStatus(USER_STATUS_BATTLE);
    send(Req::stReqEnterFuben().set_level(level).set_sweep(sweep ? 1 : 0).set_count(count));
}

void MsgSender::sendReqBuyFubenTime(uint32_t level) {
    send(Req::stReqBuyFubenTime().set_level(level));
    // The price is read from the global settings, because the caller passes only the level.
    report("副本次数", 1, config::globalset().addFubenTimePrice.asDouble());
}

void MsgSender::sendReqStarGift(uint32_t a) {
    send(Req::stReqStarGift().set_a(a));
}

void MsgSender::sendReqBattleFailCmd(uint32_t a, uint32_t b) {
    send(Req::stReqBattleFailCmd().set_a(static_cast<uint8_t>(a)).set_b(b));
}

void MsgSender::sendReqNewFuwenExchange(uint32_t a) {
    send(Req::stNewFuwenExchangeCmd().set_a(a));
}

// `price` is used for the report alone; the request itself carries no fields set here.
void MsgSender::sendReqBuyFubenSaoDCd(uint32_t price) {
    send(Req::stReqBuyFubenSaoDCd());
    report("副本扫荡CD", 1, price);
}

void MsgSender::sendReqFubenSaoDData() {
    send(Req::stReqFubenSaoDData());
}

// Only the level is sent. The price goes to the report, so a wrong price from the caller changes
// the statistics but not the request.
void MsgSender::sendReqDiscoveryDouble(uint32_t level, uint32_t price) {
    send(Req::stReqDiscoveryDouble().set_level(level));
    report("探索双倍", 1, price);
}

void MsgSender::sendReqPveRankList() {
    send(Req::stReqPveRankList());
}

void MsgSender::sendReqNewFubenInfo(uint8_t reset) {
    send(Req::stReqNewFubenInfo().set_reset(reset));
}

void MsgSender::sendReqSelectAttrAdd(uint16_t position) {
    send(Req::stReqSelectAttrAdd().set_position(position));
}

void MsgSender::sendReqNewFuwenRankInfo() {
    send(Req::stReqNewFuwenRankInfo());
}

// --- heroes and items ---

void MsgSender::sendReqHeroTakeItem(uint64_t hero, uint32_t item, uint16_t slot) {
    send(Req::stReqHeroTakeItem().set_hero(hero).set_item(item).set_slot(slot));
}

void MsgSender::sendReqRandomBugHero(uint32_t type, uint32_t count, uint32_t /*c*/) {
    send(Req::stReqRandomBuyHero()
             .set_type(narrow<uint16_t>(type, "draw type"))
             .set_count(narrow<uint16_t>(count, "draw count")));
    // The report gets the full 32-bit values, not the narrowed ones. A count of 65546 would go out
    // as 10, yet recordShopBuyData would see 65546 and report nothing.
    recordShopBuyData(type, count);
}

void MsgSender::sendReqRandomBuyCard(uint32_t a, uint32_t b) {
    send(Req::stReqRandomBuyCard().set_a(a).set_b(b));
    // The row is looked up only for the report; the request has already gone out and does not
    // depend on the table.
    const Table_shopsell* row =
        Table_Manager::getInstance()->getTable_shopsell(static_cast<int>(a));
    // Comparing as 64-bit values confirms that the row really belongs to `a`. An `a` of 4294967295
    // turns into -1 in the int lookup, and a row with id -1 would not equal it, so nothing is
    // reported.
    if (row != nullptr && row->id == static_cast<int64_t>(a))
        report("商城道具_" + std::to_string(row->id), static_cast<int>(b), row->price);
}

void MsgSender::sendReqHeroUpgradeQuality(uint64_t hero, const std::vector<uint64_t>& list) {
    // Positions past the end of the list give 0, so a short or empty list is allowed. A list of
    // {7, 8, 9} sends 8 and 9 as the first two materials and 0 for the other two; index 0 is
    // skipped.
    auto entry = [&list](size_t i) { return i < list.size() ? list[i] : 0; };
    send(Req::stReqHeroUpgradeQuality()
             .set_hero(hero)
             .set_material1(entry(1))
             .set_material2(entry(2))
             .set_material3(entry(3))
             .set_material4(entry(4)));
}

void MsgSender::sendReqComposeEquip(uint32_t a) {
    send(Req::stReqComposeEquipCmd().set_a(a));
}

void MsgSender::sendReqHeroSoulup(uint64_t hero) {
    send(Req::stReqHeroSoulupCmd().set_hero(hero));
}

void MsgSender::sendReqHeroDevelopCmd(uint16_t type, uint64_t hero) {
    send(Req::stReqHeroDevelopCmd().set_hero(hero).set_type(static_cast<uint8_t>(type)));
}

void MsgSender::sendReqHeroRecordInfo() {
    send(Req::stReqHeroRecordInfo());
}

void MsgSender::sendReqHeroUpgradeStar(uint64_t hero, const std::map<uint64_t, int>& materials) {
    // All six slots start at 0, so unused ones go out as 0.
    uint64_t ids[6] = {};
    size_t n = 0;
    // A std::map is walked in ascending key order, which decides both which ids are taken and
    // their slots. Keys 9, 4 and 7 fill the slots as 4, 7, 9, 0, 0, 0; a seventh key and later
    // ones are left out.
    for (auto it = materials.begin(); it != materials.end() && n < 6; ++it) ids[n++] = it->first;
    send(Req::stReqHeroUpgradeStar()
             .set_hero(hero)
             .set_material1(ids[0])
             .set_material2(ids[1])
             .set_material3(ids[2])
             .set_material4(ids[3])
             .set_material5(ids[4])
             .set_material6(ids[5]));
}

void MsgSender::sendItemCardUse(std::string& code) {
    // std::remove only moves the kept characters forward and returns the new end, so erase must
    // cut off the rest. "AB-12-C" becomes "AB12C", and the caller sees the shortened string too.
    code.erase(std::remove(code.begin(), code.end(), '-'), code.end());
    send(Req::stItemCardUseCmd().set_code(code));
}

// --- arena, pvp, camp war ---

void MsgSender::sendReqPvpMatchUser(uint32_t a) {
    send(Req::stReqPvpMatchUser().set_a(static_cast<uint8_t>(a)));
}

void MsgSender::sendReqPvpEnd(uint32_t a, uint32_t b, uint32_t c) {
    send(Req::stReqPvpEnd().set_a(a).set_b(b).set_c(c));
}

void MsgSender::sendReqPvpInfo() {
    send(Req::stReqPvpInfo());
}

void MsgSender::sendReqRankList() {
    send(Req::stReqRankList());
}

void MsgSender::sendReqPvpExchange(uint32_t a) {
    send(Req::stReqPvpExchange().set_a(a));
}

void MsgSender::sendReqPvpBegin(uint32_t a) {
    send(Req::stReqPvpBegin().set_a(a));
}

void MsgSender::sendReqWarChooseCamp(uint32_t a) {
    send(Req::stReqWarChooseCamp().set_a(static_cast<uint8_t>(a)));
}

void MsgSender::sendReqWarCampInfo() {
    send(Req::stReqWarCampInfo());
}

void MsgSender::sendReqWarMatchUser() {
    send(Req::stReqWarMatchUser());
}

void MsgSender::sendReqWarEnd(uint32_t a, uint32_t b) {
    send(Req::stReqWarEnd().set_a(a).set_b(b));
}

void MsgSender::sendReqWarCampUser(uint32_t a) {
    send(Req::stReqWarCampUser().set_a(static_cast<uint8_t>(a)));
}

void MsgSender::sendReqClickTotalCompete(uint32_t a) {
    // Only the low 16 bits are sent, without a log line: 65537 would go out as 1.
    send(Req::stClickTotalCompete().set_a(static_cast<uint16_t>(a)));
}

void MsgSender::sendReqCompeteOnePlayer(uint64_t who, uint32_t b) {
    send(Req::stCompeteOnePlayer().set_who(who).set_b(b));
}

void MsgSender::sendRetCompeteResult(uint32_t result, uint64_t who) {
    send(Req::stRetCompeteResult().set_who(who).set_result(result));
}

void MsgSender::sendReqClickExchange(uint32_t a) {
    send(Req::stClickExchange().set_a(a));
}

void MsgSender::sendReqObserveOtherUserInfo(uint64_t who) {
    send(Req::stReqObserveOtherUserInfo().set_who(who));
}

// The request carries no price; the argument serves the report alone.
void MsgSender::sendReqPvpBuyTimes(uint32_t price) {
    send(Req::stReqPvpBuyTimes());
    report("增加PVP挑战次数", 1, price);
}

// --- shops, activities, events ---

void MsgSender::sendReqRefeshSunShine(uint32_t type, uint32_t refresh, uint32_t price) {
    send(Req::stReqOpenSunShine()
             .set_type(static_cast<uint8_t>(type))
             .set_refresh(static_cast<uint8_t>(refresh)));
    // The item name depends on the full `type`, not on the byte that was sent. Types other than 1
    // and 2 are sent but not reported.
    if (type == 1) report("日曜商店低阶刷新", 1, price);
    if (type == 2) report("日曜商店高阶刷新", 1, price);
}

void MsgSender::sendReqBuySunShineItem(uint32_t a, uint32_t b, uint32_t c) {
    send(Req::stReqBuySunShineItem().set_a(a).set_b(b).set_c(c));
    const Table_sunshine* row =
        Table_Manager::getInstance()->getTable_sunshine(static_cast<int>(a));
    // Only rows with currency 3 are reported, so an item sold for another currency, or one without
    // a row, is still requested but leaves no purchase record. `b` and `c` have no influence on
    // the report.
    if (row != nullptr && row->currency == 3)
        report("日曜商店_" + std::to_string(a), 1, row->price);
}

void MsgSender::sendReqGetChargeReward(uint32_t a) {
    send(Req::stReqGetChargeReward().set_a(a));
}

void MsgSender::sendAutoBattleCost(uint32_t gold) {
    // This request takes the route for commands that get no answer, so it does not pass through
    // the local send() helper.
    GatewaySender::sendWithoutReply(
        Req::stCommRemoveGold().set_gold(narrow<uint16_t>(gold, "auto-battle gold")));
    // The report carries the full amount: for 70000 gold the request holds 4464, but 70000 is
    // reported.
    report("自动战斗", 1, gold);
}

void MsgSender::sendReqEatLunch() {
    // The request behind this method is stReqCharge; look for that name, not the method's, when
    // following the traffic.
    send(Req::stReqCharge());
}

void MsgSender::sendReqFreeCardDrawing() {
    send(Req::stFreeCardDrawing());
}

void MsgSender::sendReqClickCardDrawing() {
    send(Req::stClickCardDrawing());
}

void MsgSender::sendReqClickQuestionMark() {
    send(Req::stClickQuestionMark());
}

void MsgSender::sendReqClickActivityButton() {
    send(Req::stClickActivityButton());
}

void MsgSender::sendReqClickServerOpen() {
    send(Req::stClickServerOpen());
}

void MsgSender::sendReqGainActivityAward(uint16_t type, uint32_t condition) {
    send(Req::stGainActivityAward().set_type(type).set_condition(condition));
}

void MsgSender::sendReqGetDailyTaskReward(uint32_t task) {
    send(Req::stGetDailyTaskReward().set_task(task));
}

void MsgSender::sendReqTaskInfo() {
    send(Req::stReqTaskInfo());
}

void MsgSender::sendGetTaskRewardCmd(uint32_t task) {
    send(Req::stGetTaskRewardCmd().set_task(task));
}

void MsgSender::sendReqBaoZiPuOpen(uint32_t a, uint32_t b, uint32_t price) {
    send(Req::stReqBaoZiPuOpen().set_a(static_cast<uint8_t>(a)).set_b(static_cast<uint8_t>(b)));
    // Reported on every call, a price of 0 included.
    report("刷新包子铺", 1, price);
}

void MsgSender::sendGetNewRoleRewardInfo() {
    send(Req::stGetNewRoleRewardInfo());
}

void MsgSender::sendGainNewRoleReward(uint32_t a) {
    send(Req::stGainNewRoleReward().set_a(a));
}

// --- purchase reports ---

void MsgSender::recordShopBuyData(uint32_t type, uint32_t count) {
    // The pairs exclude each other, so one call makes at most one report. A ten-draw counts as one
    // purchase at its own price: type 3 with count 10 reports amount 1 at pickHeroPrice_ten, not
    // ten single draws.
    const config::globalset_t& set = config::globalset();
    if (type == 3 && count == 1) report("钻石抽取1次", 1, set.pickHeroPrice_one.asDouble());
    if (type == 3 && count == 10) report("钻石10连抽1次", 1, set.pickHeroPrice_ten.asDouble());
    if (type == 4 && count == 1) report("神器抽取1次", 1, set.pickGodEquPrice_one.asDouble());
    if (type == 4 && count == 10) report("神器10连抽1次", 1, set.pickGodEquPrice_ten.asDouble());
}

// Called by sendReqHouseSpeedup after its request. The price depends on the type alone and comes
// from the global settings.
void MsgSender::recordGangHouseSpeedData(uint32_t type) {
    const config::globalset_t& set = config::globalset();
    if (type == 2) report("军团房屋高级加速", 1, set.speedUpArmyHouse.doublePrice.asDouble());
    if (type == 3) report("军团房屋超神加速", 1, set.speedUpArmyHouse.triplePrice.asDouble());
}
