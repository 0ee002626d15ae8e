// Every request of MsgSender against the layouts written independently in
// tests/peer/request_layouts.py (fixed layouts) and against protoc --decode_raw (protobuf
// requests), and the purchase reports each request makes.
#include "handler/msgsender.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/configrecords.h"
#include "config/table_manager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "net/recordingsender.h"
#include "platform/desktop/calllog.h"
#include "proto/wirebytes.h"

namespace {

using Args = std::vector<std::string>;

// Consecutive separators give empty parts, so "a||b" becomes "a", "", "b", but std::getline yields
// nothing after a final separator, so "a|" becomes just "a". Empty text gives no parts at all,
// which is how an operation without arguments ends up with an empty Args.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, sep)) out.push_back(part);
    return out;
}

// Base 0 lets the prefix choose the radix: "0x10" is 16, "10" is 10 and "010" is octal 8. Text
// that doesn't start with a number, or a value beyond 64 bits, makes std::stoull throw.
uint64_t num(const std::string& text) {
    return std::stoull(text, nullptr, 0);
}
// Parses at full 64-bit width and then keeps the low 32 bits, so "0x100000009" comes out as 9
// instead of failing.
uint32_t u32(const std::string& text) {
    return static_cast<uint32_t>(num(text));
}

// Turns "7,9" into {7, 9}, keeping the order and any duplicates; empty text gives an empty list.
std::vector<uint64_t> ids(const std::string& text) {
    std::vector<uint64_t> out;
    for (const auto& id : split(text, ',')) out.push_back(num(id));
    return out;
}

// Reads "id:count" pairs, so "5001:2,5002:1" becomes {5001: 2, 5002: 1}. The map sorts by id
// whatever the order in the text, and a repeated id keeps its last count.
std::map<uint64_t, int> materials(const std::string& text) {
    std::map<uint64_t, int> out;
    for (const auto& entry : split(text, ',')) {
        auto colon = entry.find(':');
        out[num(entry.substr(0, colon))] = static_cast<int>(num(entry.substr(colon + 1)));
    }
    return out;
}

// Each fixed-layout operation, called with the arguments of a case of request_layouts.py.
const std::map<std::string, std::function<void(MsgSender&, const Args&)>>& operations() {
    // The table is a function-local static, built on the first call and shared afterwards, so
    // iterators from separate operations() calls belong to the same map and can be compared. The
    // lambdas index their arguments without a size check, so a case has to supply as many as its
    // operation reads. A new entry also needs a case in the Python script, or the coverage loop of
    // the first test fails.
    static const std::map<std::string, std::function<void(MsgSender&, const Args&)>> table = {
        {"sendCreateNewRole",
         [](MsgSender& s, const Args& a) { s.sendCreateNewRole(a[0].c_str()); }},
        {"sendPrivateMail",
         [](MsgSender& s, const Args& a) {
             // Arguments arrive as text and pass through a 64-bit parse; the cast keeps the low 16
             // bits, so 65537 would be sent as 1.
             s.sendPrivateMail(num(a[0]), static_cast<uint16_t>(num(a[1])), a[2].c_str(),
                               a[3].c_str());
         }},
        {"sendMailOperationCmd",
         [](MsgSender& s, const Args& a) {
             s.sendMailOperationCmd(static_cast<uint16_t>(num(a[0])),
                                    static_cast<uint16_t>(num(a[1])), u32(a[2]));
         }},
        {"sendReqFindFriend",
         [](MsgSender& s, const Args& a) { s.sendReqFindFriend(a[0].c_str()); }},
        {"sendReqFriendInfo", [](MsgSender& s, const Args&) { s.sendReqFriendInfo(); }},
        {"sendReqChangeName",
         [](MsgSender& s, const Args& a) { s.sendReqChangeName(num(a[0]), a[1]); }},
        {"sendChannelChatUserCmd",
         [](MsgSender& s, const Args& a) {
             s.sendChannelChatUserCmd(u32(a[0]), a[1].c_str(), num(a[2]));
         }},
        {"reqEnterFuben",
         [](MsgSender& s, const Args& a) {
             // The flag is written as a number in the case text: "0" is false and another number
             // is true. A word such as "true" would make num() throw.
             s.reqEnterFuben(u32(a[0]), num(a[1]) != 0, static_cast<int>(num(a[2])));
         }},
        {"sendReqBuyFubenTime",
         [](MsgSender& s, const Args& a) { s.sendReqBuyFubenTime(u32(a[0])); }},
        {"sendReqStarGift", [](MsgSender& s, const Args& a) { s.sendReqStarGift(u32(a[0])); }},
        {"sendReqBattleFailCmd",
         [](MsgSender& s, const Args& a) { s.sendReqBattleFailCmd(u32(a[0]), u32(a[1])); }},
        {"sendReqNewFuwenExchange",
         [](MsgSender& s, const Args& a) { s.sendReqNewFuwenExchange(u32(a[0])); }},
        {"sendReqBuyFubenSaoDCd",
         [](MsgSender& s, const Args& a) { s.sendReqBuyFubenSaoDCd(u32(a[0])); }},
        {"sendReqFubenSaoDData", [](MsgSender& s, const Args&) { s.sendReqFubenSaoDData(); }},
        {"sendReqDiscoveryDouble",
         [](MsgSender& s, const Args& a) { s.sendReqDiscoveryDouble(u32(a[0]), u32(a[1])); }},
        {"sendReqPveRankList", [](MsgSender& s, const Args&) { s.sendReqPveRankList(); }},
        {"sendReqNewFubenInfo",
         [](MsgSender& s, const Args& a) {
             s.sendReqNewFubenInfo(static_cast<uint8_t>(num(a[0])));
         }},
        {"sendReqSelectAttrAdd",
         [](MsgSender& s, const Args& a) {
             s.sendReqSelectAttrAdd(static_cast<uint16_t>(num(a[0])));
         }},
        {"sendReqNewFuwenRankInfo", [](MsgSender& s, const Args&) { s.sendReqNewFuwenRankInfo(); }},
        {"sendReqHeroTakeItem",
         [](MsgSender& s, const Args& a) {
             s.sendReqHeroTakeItem(num(a[0]), u32(a[1]), static_cast<uint16_t>(num(a[2])));
         }},
        {"sendReqRandomBugHero",
         [](MsgSender& s, const Args& a) {
             s.sendReqRandomBugHero(u32(a[0]), u32(a[1]), u32(a[2]));
         }},
        {"sendReqRandomBuyCard",
         [](MsgSender& s, const Args& a) { s.sendReqRandomBuyCard(u32(a[0]), u32(a[1])); }},
        {"sendReqHeroUpgradeQuality",
         [](MsgSender& s, const Args& a) { s.sendReqHeroUpgradeQuality(num(a[0]), ids(a[1])); }},
        {"sendReqComposeEquip",
         [](MsgSender& s, const Args& a) { s.sendReqComposeEquip(u32(a[0])); }},
        {"sendReqHeroSoulup", [](MsgSender& s, const Args& a) { s.sendReqHeroSoulup(num(a[0])); }},
        {"sendReqHeroDevelopCmd",
         [](MsgSender& s, const Args& a) {
             s.sendReqHeroDevelopCmd(static_cast<uint16_t>(num(a[0])), num(a[1]));
         }},
        {"sendReqHeroRecordInfo", [](MsgSender& s, const Args&) { s.sendReqHeroRecordInfo(); }},
        {"sendReqHeroUpgradeStar",
         [](MsgSender& s, const Args& a) { s.sendReqHeroUpgradeStar(num(a[0]), materials(a[1])); }},
        {"sendItemCardUse",
         [](MsgSender& s, const Args& a) {
             // The call edits the string it is given, and the case arguments are const, so it
             // works on a named copy.
             std::string code = a[0];
             s.sendItemCardUse(code);
         }},
        {"sendReqPvpMatchUser",
         [](MsgSender& s, const Args& a) { s.sendReqPvpMatchUser(u32(a[0])); }},
        {"sendReqPvpEnd",
         [](MsgSender& s, const Args& a) { s.sendReqPvpEnd(u32(a[0]), u32(a[1]), u32(a[2])); }},
        {"sendReqPvpInfo", [](MsgSender& s, const Args&) { s.sendReqPvpInfo(); }},
        {"sendReqRankList", [](MsgSender& s, const Args&) { s.sendReqRankList(); }},
        {"sendReqPvpExchange",
         [](MsgSender& s, const Args& a) { s.sendReqPvpExchange(u32(a[0])); }},
        {"sendReqPvpBegin", [](MsgSender& s, const Args& a) { s.sendReqPvpBegin(u32(a[0])); }},
        {"sendReqWarChooseCamp",
         [](MsgSender& s, const Args& a) { s.sendReqWarChooseCamp(u32(a[0])); }},
        {"sendReqWarCampInfo", [](MsgSender& s, const Args&) { s.sendReqWarCampInfo(); }},
        {"sendReqWarMatchUser", [](MsgSender& s, const Args&) { s.sendReqWarMatchUser(); }},
        {"sendReqWarEnd",
         [](MsgSender& s, const Args& a) { s.sendReqWarEnd(u32(a[0]), u32(a[1])); }},
        {"sendReqWarCampUser",
         [](MsgSender& s, const Args& a) { s.sendReqWarCampUser(u32(a[0])); }},
        {"sendReqClickTotalCompete",
         [](MsgSender& s, const Args& a) { s.sendReqClickTotalCompete(u32(a[0])); }},
        {"sendReqCompeteOnePlayer",
         [](MsgSender& s, const Args& a) { s.sendReqCompeteOnePlayer(num(a[0]), u32(a[1])); }},
        {"sendRetCompeteResult",
         [](MsgSender& s, const Args& a) { s.sendRetCompeteResult(u32(a[0]), num(a[1])); }},
        {"sendReqClickExchange",
         [](MsgSender& s, const Args& a) { s.sendReqClickExchange(u32(a[0])); }},
        {"sendReqObserveOtherUserInfo",
         [](MsgSender& s, const Args& a) { s.sendReqObserveOtherUserInfo(num(a[0])); }},
        {"sendReqPvpBuyTimes",
         [](MsgSender& s, const Args& a) { s.sendReqPvpBuyTimes(u32(a[0])); }},
        {"sendReqRefeshSunShine",
         [](MsgSender& s, const Args& a) {
             s.sendReqRefeshSunShine(u32(a[0]), u32(a[1]), u32(a[2]));
         }},
        {"sendReqBuySunShineItem",
         [](MsgSender& s, const Args& a) {
             s.sendReqBuySunShineItem(u32(a[0]), u32(a[1]), u32(a[2]));
         }},
        {"sendReqGetChargeReward",
         [](MsgSender& s, const Args& a) { s.sendReqGetChargeReward(u32(a[0])); }},
        {"sendAutoBattleCost",
         [](MsgSender& s, const Args& a) { s.sendAutoBattleCost(u32(a[0])); }},
        {"sendReqEatLunch", [](MsgSender& s, const Args&) { s.sendReqEatLunch(); }},
        {"sendReqFreeCardDrawing", [](MsgSender& s, const Args&) { s.sendReqFreeCardDrawing(); }},
        {"sendReqClickCardDrawing", [](MsgSender& s, const Args&) { s.sendReqClickCardDrawing(); }},
        {"sendReqClickQuestionMark",
         [](MsgSender& s, const Args&) { s.sendReqClickQuestionMark(); }},
        {"sendReqClickActivityButton",
         [](MsgSender& s, const Args&) { s.sendReqClickActivityButton(); }},
        {"sendReqClickServerOpen", [](MsgSender& s, const Args&) { s.sendReqClickServerOpen(); }},
        {"sendReqGainActivityAward",
         [](MsgSender& s,
            const Args&
                a) { s.sendReqGainActivityAward(static_cast<uint16_t>(num(a[0])), u32(a[1])); }},
        {"sendReqTaskInfo", [](MsgSender& s, const Args&) { s.sendReqTaskInfo(); }},
        {"sendGetTaskRewardCmd",
         [](MsgSender& s, const Args& a) { s.sendGetTaskRewardCmd(u32(a[0])); }},
        {"sendReqGetDailyTaskReward",
         [](MsgSender& s, const Args& a) { s.sendReqGetDailyTaskReward(u32(a[0])); }},
        {"sendReqBaoZiPuOpen",
         [](MsgSender& s,
            const Args& a) { s.sendReqBaoZiPuOpen(u32(a[0]), u32(a[1]), u32(a[2])); }},
        {"sendGetNewRoleRewardInfo",
         [](MsgSender& s, const Args&) { s.sendGetNewRoleRewardInfo(); }},
        {"sendGainNewRoleReward",
         [](MsgSender& s, const Args& a) { s.sendGainNewRoleReward(u32(a[0])); }},
    };
    return table;
}

// One output line of the script: the operation name, its arguments still as text, and the expected
// bytes as hex digits.
struct LayoutCase {
    std::string op;
    Args args;
    std::string hex;
};

// Runs the script through the shell and parses its standard output, one case per line with
// tab-separated fields. Failing to start and a non-zero exit both return an empty list, which the
// caller treats as a test failure, so a broken script can't pass for a script with nothing to
// check.
std::vector<LayoutCase> pythonCases() {
    std::vector<LayoutCase> cases;
    // The -B option stops Python from writing bytecode cache files into the source tree.
    std::string command =
        std::string(KESRA_PYTHON) + " -B " + KESRA_SOURCE_DIR + "/tests/peer/request_layouts.py";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return cases;
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    // pclose waits for the script and returns its status. Output already read from a script that
    // then failed is thrown away, so a partial set of cases is not used.
    if (pclose(pipe) != 0) return {};
    for (const auto& line : split(out, '\n')) {
        auto fields = split(line, '\t');
        // An operation without arguments may be written as just name and hex. An empty argument
        // field is put in the middle, giving the same three fields as a line with two tabs in a
        // row.
        if (fields.size() == 2) fields.insert(fields.begin() + 1, "");
        // Lines of another shape are skipped without a message; an operation left with no case
        // because of this shows up in the coverage loop.
        if (fields.size() != 3) continue;
        // Arguments are separated by '|', which leaves ',' and ':' free for the lists that ids()
        // and materials() take apart within one argument.
        cases.push_back({fields[0], split(fields[1], '|'), fields[2]});
    }
    return cases;
}

// Writes two lowercase digits per byte, high half first, so 0x0A becomes "0a". The result is
// compared as text, so the script has to use lowercase too.
std::string hex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

// Renders the logged "buy" calls in order as "name x count @ price", for example "副本次数 x1 @15",
// and ignores other analytics operations. It covers what was logged since the last clear(), so
// callers clear the log first.
std::vector<std::string> buys() {
    std::vector<std::string> out;
    for (const auto& record : platform::desktop::CallLog::analytics().records())
        if (record.operation == "buy")
            out.push_back(record.arguments[0] + " x" + record.arguments[1] + " @" +
                          record.arguments[2]);
    return out;
}

// Puts a recording sender in place of the gateway, so a test can inspect the bytes of a request
// and the order of sender calls. GoogleTest builds a new fixture for each test, so the recorder
// starts fresh, while MsgSender, the analytics log, MainCharacter and the config tables are
// reached through static accessors and outlive the fixture.
class MsgSenderTest : public ::testing::Test {
protected:
    // The analytics log is shared across tests, so reports left by an earlier one are dropped
    // here.
    void SetUp() override {
        GatewaySender::install(&sender);
        platform::desktop::CallLog::analytics().clear();
    }
    // The recorder is a member and dies with the fixture, so its address must be withdrawn before
    // that happens.
    void TearDown() override { GatewaySender::install(nullptr); }
    testsupport::RecordingSender sender;
    MsgSender& msg = *MsgSender::getInstance();
};

TEST_F(MsgSenderTest, EveryFixedRequestIsByteForByteTheIndependentLayout) {
    const auto cases = pythonCases();
    // Stops with one clear message; going on would instead report every operation of the table as
    // uncovered.
    ASSERT_FALSE(cases.empty()) << "request_layouts.py gave no cases";
    std::set<std::string> covered;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        // The lookup must succeed before op->second is used below, as dereferencing end() is
        // undefined. An unknown name in the script therefore ends the test.
        auto op = operations().find(c.op);
        ASSERT_NE(op, operations().end()) << "no such operation";
        // The recorder collects across calls, so it is emptied to make the count below belong to
        // this case alone.
        sender.sent.clear();
        op->second(msg, c.args);
        // This has to be an ASSERT, because the next line reads sent[0].
        ASSERT_EQ(sender.sent.size(), 1u);
        EXPECT_EQ(hex(sender.sent[0]), c.hex);
        covered.insert(c.op);
    }
    // Every operation of the table has at least one case in the Python layouts.
    for (const auto& [name, call] : operations()) EXPECT_TRUE(covered.count(name)) << name;
}

TEST_F(MsgSenderTest, SideStepsOfFixedRequests) {
    // The status is set to normal first, so that finding the battle status afterwards proves the
    // request changed it.
    MainCharacter::getInstance()->setUserStatus(USER_STATUS_NORMAL);
    msg.reqEnterFuben(1, false, 0);
    EXPECT_EQ(MainCharacter::getInstance()->getUserStatus(), USER_STATUS_BATTLE);
    // MainCharacter is shared, so the battle status is taken back for whatever runs next.
    MainCharacter::getInstance()->setUserStatus(USER_STATUS_NORMAL);

    // Has both a single and a double hyphen, to show that each hyphen is removed and not just the
    // first of a run. The caller's own string is changed.
    std::string code = "AB-CD--EF";
    msg.sendItemCardUse(code);
    EXPECT_EQ(code, "ABCDEF");

    // No reply comes for the auto-battle cost: the awaited count is taken back at once.
    sender.journal.clear();
    msg.sendAutoBattleCost(5);
    // The vector comparison checks order as well as content: the send comes before the reduce, and
    // nothing else is journalled. The extra parentheses keep the comma inside the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(sender.journal, (std::vector<std::string>{"send", "reduce"}));
}

TEST_F(MsgSenderTest, PurchaseReports) {
    // A reference, so the assignments below reach the shared configuration that the requests take
    // their prices from. The seven prices differ from one another, so a report built from the
    // wrong field shows up.
    config::globalset_t& set = config::globalset();
    set.addFubenTimePrice = Qar::VarType("15");
    // For sendReqRandomBugHero the first argument picks the price pair, 3 for pickHero and 4 for
    // pickGodEqu, and the second picks the single or the ten-draw price. So (3, 10, 0) reports one
    // purchase at 2520, not ten at 280.
    set.pickHeroPrice_one = Qar::VarType("280");
    set.pickHeroPrice_ten = Qar::VarType("2520");
    set.pickGodEquPrice_one = Qar::VarType("300");
    set.pickGodEquPrice_ten = Qar::VarType("2700");
    // sendReqHouseSpeedup reports this price for a first argument of 2 and the triple price for 3;
    // 1 reports nothing. The second argument, 77 in the cases, does not appear in the report.
    set.speedUpArmyHouse.doublePrice = Qar::VarType("20");
    set.speedUpArmyHouse.triplePrice = Qar::VarType("50");
    // shop rows: id, kind, item, value4, currency, price; sun-shop rows: ..., currency, price
    Table_Manager* tables = Table_Manager::getInstance();
    // The three "h" lines fill the place of the table's header lines, and the tab-separated data
    // starts after them. Row 8701 has currency 2 and price 12, so buying three reports "x3 @12":
    // the unit price, not the total of 36.
    tables->parseTXTData("shopsell.txt", "h\nh\nh\n8701\t1\t5001\t0\t2\t12\t1\t\t0\t0\n");
    tables->parseTXTData("sunshine.txt",
                         "h\nh\nh\n8801\t0\t5\t1\t0\t3\t40\t0\t0\n8802\t0\t5\t1\t0\t2\t40\t0\t0\n");

    // A call paired with the exact reports it should leave. An empty list means the request is
    // sent but no purchase is logged.
    struct Case {
        std::function<void()> call;
        std::vector<std::string> reports;
    };
    // The empty lists mark the limits of reporting. A sun-shop row in currency 3 (8801) is
    // reported, while the same price in currency 2 (8802) is not. Ids without a row (8899, 8799)
    // give no report, nor does a box reward with price 0, nor a sun-shop refresh whose first
    // argument is 0, even with a price of 20.
    const std::vector<Case> cases = {
        {[&] { msg.sendReqBuyFubenTime(4); }, {"副本次数 x1 @15"}},
        {[&] { msg.sendReqBuyFubenSaoDCd(60); }, {"副本扫荡CD x1 @60"}},
        {[&] { msg.sendReqRefeshSunShine(1, 1, 10); }, {"日曜商店低阶刷新 x1 @10"}},
        {[&] { msg.sendReqRefeshSunShine(2, 1, 20); }, {"日曜商店高阶刷新 x1 @20"}},
        {[&] { msg.sendReqRefeshSunShine(0, 0, 20); }, {}},
        {[&] { msg.sendReqBuySunShineItem(8801, 0, 0); }, {"日曜商店_8801 x1 @40"}},
        {[&] { msg.sendReqBuySunShineItem(8802, 0, 0); }, {}},
        {[&] { msg.sendReqBuySunShineItem(8899, 0, 0); }, {}},
        {[&] { msg.sendReqRandomBuyCard(8701, 3); }, {"商城道具_8701 x3 @12"}},
        {[&] { msg.sendReqRandomBuyCard(8799, 3); }, {}},
        {[&] { msg.sendReqPvpBuyTimes(30); }, {"增加PVP挑战次数 x1 @30"}},
        {[&] { msg.sendReqBaoZiPuOpen(1, 0, 8); }, {"刷新包子铺 x1 @8"}},
        {[&] { msg.sendReqDiscoveryDouble(3001, 200); }, {"探索双倍 x1 @200"}},
        {[&] { msg.sendAutoBattleCost(70000); }, {"自动战斗 x1 @70000"}},
        {[&] { msg.sendReqRandomBugHero(3, 1, 0); }, {"钻石抽取1次 x1 @280"}},
        {[&] { msg.sendReqRandomBugHero(3, 10, 0); }, {"钻石10连抽1次 x1 @2520"}},
        {[&] { msg.sendReqRandomBugHero(4, 1, 0); }, {"神器抽取1次 x1 @300"}},
        {[&] { msg.sendReqRandomBugHero(4, 10, 0); }, {"神器10连抽1次 x1 @2700"}},
        {[&] { msg.sendReqHouseSpeedup(2, 77); }, {"军团房屋高级加速 x1 @20"}},
        {[&] { msg.sendReqHouseSpeedup(3, 77); }, {"军团房屋超神加速 x1 @50"}},
        {[&] { msg.sendReqHouseSpeedup(1, 77); }, {}},
        {[&] { msg.sendReqBuyFengBao(90); }, {"购买风暴之怒 x1 @90"}},
        {[&] { msg.sendReqGetMagicBoxReward(2, 100); }, {"魔盒抽取 x1 @100"}},
        {[&] { msg.sendReqGetMagicBoxReward(2, 0); }, {}},
        {[&] { msg.sendReqGetNewBoxReward(1, 120); }, {"新魔盒神器普通抽取 x1 @120"}},
        {[&] { msg.sendReqGetNewBoxReward(1, 0); }, {}},
        {[&] { msg.sendReqPvpInfo(); }, {}},
    };
    // Cleared so that the check two lines down sees just the direct recordShopBuyData call, which
    // must log no purchase for these arguments.
    platform::desktop::CallLog::analytics().clear();
    msg.recordShopBuyData(3, 5);
    EXPECT_TRUE(buys().empty());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Both logs are emptied before each call, so a report or request can't be credited to the
        // wrong case.
        platform::desktop::CallLog::analytics().clear();
        sender.sent.clear();
        cases[i].call();
        EXPECT_EQ(sender.sent.size(), 1u) << "the request goes out as well";
        // Compares the whole list, so a purchase reported twice fails as surely as a missing one.
        EXPECT_EQ(buys(), cases[i].reports);
    }
}

// The carrier 10001: type name at 6 (32 bytes), its body length at 39 and the body at 43.
struct Carried {
    // The name without its padding, cut at the first zero byte of the 32-byte slot.
    std::string type;
    // The serialized message, taken by its length because protobuf bytes may contain zeros. It is
    // empty for a message with no fields set.
    std::string body;
};
Carried carried(const std::vector<uint8_t>& cmd) {
    Carried out;
    // 43 bytes is the fixed head before the body; with less than that the length field can't be
    // read, so both members stay empty.
    if (cmd.size() < 43) return out;
    out.type.assign(reinterpret_cast<const char*>(cmd.data()) + 6, 32);
    // A name that fills the slot has no terminator, and then all 32 characters are kept.
    out.type.resize(out.type.find('\0') == std::string::npos ? 32 : out.type.find('\0'));
    // Little-endian: bytes 04 01 00 00 give 4 + 256 = 260. The top byte is cast first because a
    // uint8_t is promoted to signed int, and shifting a value of 128 or more by 24 would reach the
    // sign bit.
    uint32_t length = cmd[39] | cmd[40] << 8 | cmd[41] << 16 | static_cast<uint32_t>(cmd[42]) << 24;
    if (43 + length <= cmd.size())
        out.body.assign(reinterpret_cast<const char*>(cmd.data()) + 43, length);
    return out;
}

TEST_F(MsgSenderTest, ProtobufRequestsCarryTheirFieldsAsProtocDecodesThem) {
    // Field numbers from the schema files (corps.proto, boss.proto, massive.proto).
    struct Case {
        // Runs one request through the shared sender; the other two members describe what must
        // come out of it.
        std::function<void()> call;
        std::string type;
        // The raw decoding as text, one "number: value" line per field and empty when no field is
        // present. It contains field numbers, not names, so renumbering a field breaks the match
        // while renaming one doesn't.
        std::string decoded;
    };
    // The oversized ids pin down field widths: sendReqCorpsMembers carries 0x100000001 whole as
    // 4294967297, while the second argument of sendReqCorpsMemberDetail, 0x100000009, arrives as
    // its low 32 bits, 9. Argument order and field order can differ: sendReqHouseSpeedup(2, 77)
    // puts 77 in field 1 and 2 in field 2. sendReqCorpDefenceHeros(0) leaves its field out, and
    // the 90 given to sendReqBuyFengBao goes to the purchase report, not into the message.
    const std::vector<Case> cases = {
        {[&] { msg.sendReqCorpsInfo(2, 7); }, "corps.ReqCorpsInfo", "1: 2\n2: 7\n"},
        {[&] { msg.sendReqCorpsGoodList(); }, "corps.ReqCorpsGoodList", ""},
        {[&] { msg.sendReqCorpsMembers(0x100000001ull); }, "corps.ReqCorpsMembers",
         "1: 4294967297\n"},
        {[&] { msg.sendReqCorpsMemberDetail(5, 0x100000009ull); }, "corps.ReqCorpsMemberDetail",
         "1: 5\n2: 9\n"},
        {[&] { msg.sendReqOpMemberList(12); }, "corps.ReqOpMemberList", "1: 12\n"},
        {[&] { msg.sendReqOpMember(12, 34, corps::CORPS_OP_DISMISS); }, "corps.ReqOpMember",
         "1: 12\n2: 34\n3: 4\n"},
        {[&] { msg.sendReqGetTribute(0x200000003ull); }, "corps.ReqGetTribute", "1: 3\n"},
        {[&] { msg.sendReqHouseHarry(0x200000004ull); }, "corps.ReqHouseHarry", "1: 4\n"},
        {[&] { msg.sendReqHouseSpeedup(2, 77); }, "corps.ReqHouseSpeedup", "1: 77\n2: 2\n"},
        {[&] { msg.sendReqHouseUpgrade(); }, "corps.ReqHouseUpgrade", ""},
        {[&] { msg.sendReqBankInfo(); }, "corps.ReqBankInfo", ""},
        {[&] { msg.sendReqBankDepositOp(); }, "corps.ReqBankDepositOp", ""},
        {[&] { msg.sendReqBankDepositList(); }, "corps.ReqBankDepositList", ""},
        {[&] { msg.sendReqBankDraw(99); }, "corps.ReqBankDraw", "1: 99\n"},
        {[&] { msg.sendReqBankTask(17); }, "corps.ReqBankTask", "1: 17\n"},
        {[&] { msg.sendReqCreateCorps("guild"); }, "corps.ReqCreateCorps", "1: \"guild\"\n"},
        {[&] { msg.sendReqJoinCorps(8, 1); }, "corps.ReqJoinCorps", "1: 8\n2: 1\n"},
        {[&] { msg.sendReqSetDefenceHero(4001); }, "corps.ReqSetDefenceHero", "1: 4001\n"},
        {[&] { msg.sendReqCorpDefenceHeros(0); }, "corps.ReqCorpHero", ""},
        {[&] { msg.sendReqCorpDefenceHeros(6); }, "corps.ReqCorpHero", "1: 6\n"},
        {[&] {
             // Deliberately unsorted ids: the order of the list must survive, with one entry of
             // field 1 per id.
             msg.sendReqSetFightList({30, 10, 20});
         },
         "corps.ReqSetFightList", "1: 30\n1: 10\n1: 20\n"},
        {[&] { msg.sendReqFightCorp(44); }, "corps.ReqFightCorp", "1: 44\n"},
        {[&] { msg.sendReqSendFightResult(1, 44); }, "corps.ReqSendFightResult", "1: 1\n2: 44\n"},
        {[&] { msg.sendReqWorldBossInfo(); }, "boss.ReqWorldBossInfo", ""},
        {[&] { msg.sendReqWorldBossBegin(); }, "boss.ReqWorldBossBegin", ""},
        {[&] { msg.sendReqTuiJianInfo(); }, "massive.ReqTuiJianInfo", ""},
        {[&] { msg.sendReqBuyFengBao(90); }, "massive.ReqBuyFengBao", ""},
        {[&] { msg.sendReqGetMagicBoxReward(3, 0); }, "massive.ReqGetMagicBoxReward", "1: 3\n"},
        {[&] { msg.sendReqNewBoxInfo(); }, "massive.ReqNewBoxInfo", ""},
        {[&] { msg.sendReqGetNewBoxReward(2, 0); }, "massive.ReqGetNewBoxReward", "1: 2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        sender.sent.clear();
        c.call();
        // Guards the sent[0] reads that follow.
        ASSERT_EQ(sender.sent.size(), 1u);
        // The first two bytes hold the command number, low byte first: 10001 is 0x2711, so they
        // are 0x11 and 0x27. This is checked before carried() applies the carrier's offsets, which
        // mean nothing for another command.
        ASSERT_EQ(sender.sent[0][0] | sender.sent[0][1] << 8, 10001);
        const Carried got = carried(sender.sent[0]);
        EXPECT_EQ(got.type, c.type);
        EXPECT_EQ(wirebytes::decodeRaw(got.body), c.decoded);
    }
}

// The one request here that may hold back: with no ids it returns without sending. The fixture's
// recorder is new for this test, so it needs no clearing first.
TEST_F(MsgSenderTest, AnEmptyFightListSendsNothing) {
    msg.sendReqSetFightList({});
    EXPECT_TRUE(sender.sent.empty());
}

}  // namespace
