// The battle's data report: the command 10185 laid out around its protobuf body (decoded by
// protoc --decode_raw, independently of the generated classes), the report timer's battle
// time, the heroes left out, and a report too large for one command refused.
#include "battle/flow/battledatareport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/player/gatewaysender.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/timers/nak_timermanager.h"
#include "net/cmdwriter.h"
#include "net/recordingsender.h"
#include "proto/wirebytes.h"

namespace {

using nak2000::NAK_TimerManager;

// What `protoc --decode_raw` prints for the bytes.
std::string decodeRaw(const std::vector<uint8_t>& bytes) {
    return wirebytes::decodeRaw(std::string(bytes.begin(), bytes.end()));
}

uint32_t u32At(const std::vector<uint8_t>& bytes, size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

// The command's id, its length field and the body the length names.
struct Sent {
    unsigned id = 0;
    uint32_t length = 0;
    std::vector<uint8_t> body;
};

Sent split(const std::vector<uint8_t>& command) {
    Sent sent;
    if (command.size() < 10) return sent;
    sent.id = unsigned(command[0]) | unsigned(command[1]) << 8;
    sent.length = u32At(command, 6);
    sent.body.assign(command.begin() + 10, command.end());
    return sent;
}

class BattleDataReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        NAK_TimerManager::initTimer(60);
        NAK_TimerManager::removeAllTimer();
        for (int type = 1; type <= 3; ++type) NAK_TimerManager::setPause(type, false);
        GatewaySender::install(&sender);
    }
    void TearDown() override {
        GatewaySender::install(nullptr);
        NAK_TimerManager::removeAllTimer();
    }
    BattleDataReport* report(std::vector<BattleReportHero> heroes, int speedLevel = 0) {
        heroes_ = std::move(heroes);
        speedLevel_ = speedLevel;
        report_ =
            new BattleDataReport({[this] { return speedLevel_; }, [this] { return heroes_; }});
        return report_;
    }
    static void ticks(int count) {
        for (int i = 0; i < count; ++i) NAK_TimerManager::getInstance()->update();
    }

    testsupport::RecordingSender sender;
    std::vector<BattleReportHero> heroes_;
    int speedLevel_ = 0;
    BattleDataReport* report_ = nullptr;
};

TEST_F(BattleDataReportTest, TheCommandHoldsItsIdTheBodysLengthAndTheBody) {
    BattleDataReport* r = report({{81985529216486895ull, 1200, 7}, {0, 99, 99}, {42, 0, 3}}, 2);
    ASSERT_TRUE(r->checkBattleInfo(BattleDataReport::kFinalFightTime));
    ASSERT_EQ(sender.sent.size(), 1u);
    // Sent without a reply: the awaited-reply count is taken back right after.
    EXPECT_EQ(sender.journal, (std::vector<std::string>{"send", "reduce"}));
    const Sent sent = split(sender.sent[0]);
    EXPECT_EQ(sent.id, 10185u);
    EXPECT_EQ(sent.length, sent.body.size());
    EXPECT_EQ(sender.sent[0].size(), sent.length + 10);
    // The timestamp is the connection's to write.
    EXPECT_EQ(u32At(sender.sent[0], 2), 0u);
    EXPECT_EQ(decodeRaw(sent.body),
              "1: 2\n2: 10\n3 {\n  1: 81985529216486895\n  2: 1200\n  3: 7\n}\n"
              "3 {\n  1: 42\n  2: 0\n  3: 3\n}\n");
    r->release();
}

TEST_F(BattleDataReportTest, NoHeroFromACardSendsNothing) {
    BattleDataReport* r = report({{0, 500, 4}});
    EXPECT_FALSE(r->checkBattleInfo(10));
    r->release();
    r = report({});
    EXPECT_FALSE(r->checkBattleInfo(10));
    r->release();
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(BattleDataReportTest, TheTimerReportsTheBattleTimeSinceTheLastReport) {
    BattleDataReport* r = report({{5, 10, 1}});
    r->startCheckBattleInfoTimer();
    const uint64_t timer = r->getReportTimerId();
    ASSERT_NE(timer, 0u);
    // A second start keeps the running timer.
    r->startCheckBattleInfoTimer();
    EXPECT_EQ(r->getReportTimerId(), timer);
    // The timer's first run only starts its clock: an interval of 1800 first fires on its
    // run 1801, then on every 1800th run (runs 3601, 5401). At 60 ticks a second the battle
    // time is 1000 * 1801 / 60 = 30016 ms (truncated), then 1000 * 1800 / 60 = 30000 ms.
    ticks(1800);
    EXPECT_TRUE(sender.sent.empty());
    ticks(1);
    ticks(3600);
    ASSERT_EQ(sender.sent.size(), 3u);
    const char* expected[] = {"2: 30016\n", "2: 30000\n", "2: 30000\n"};
    for (size_t i = 0; i < 3; ++i) {
        const std::string decoded = decodeRaw(split(sender.sent[i]).body);
        EXPECT_NE(decoded.find(expected[i]), std::string::npos) << i << ": " << decoded;
    }
    EXPECT_EQ(r->getLastReportTick(), 5401);
    // Paused battle timers count nothing.
    NAK_TimerManager::setPause(2, true);
    ticks(4000);
    EXPECT_EQ(sender.sent.size(), 3u);
    NAK_TimerManager::setPause(2, false);

    r->stopCheckBattleInfoTimer();
    EXPECT_FALSE(nak2000::NAK_Timer::checkTimer(timer));
    ticks(2000);
    EXPECT_EQ(sender.sent.size(), 3u);
    r->release();
}

TEST_F(BattleDataReportTest, ABattleEndingBeforeTheFirstFiringSendsOnlyTheFinalReport) {
    BattleDataReport* r = report({{5, 10, 1}}, 1);
    r->startCheckBattleInfoTimer();
    ticks(900);
    r->checkBattleInfo(BattleDataReport::kFinalFightTime);
    r->stopCheckBattleInfoTimer();
    ticks(3000);
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(decodeRaw(split(sender.sent[0]).body),
              "1: 1\n2: 10\n3 {\n  1: 5\n  2: 10\n  3: 1\n}\n");
    r->release();
}

TEST_F(BattleDataReportTest, AReportLargerThanOneCommandIsRefused) {
    // Each entry takes 2 + (1 + 10) + (1 + 5) + (1 + 5) = 25 bytes with the largest values;
    // with the speed and the time (2 bytes each), 2700 entries make 67504 bytes, more than the
    // 65521 bytes after the fixed part.
    std::vector<BattleReportHero> many(2700, {~0ull, ~0u, ~0u});
    CmdWriter command(0);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(BattleDataReport::buildCheckFightDataCmd(0, 10, many, command));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("does not fit one command"), std::string::npos) << log;

    BattleDataReport* r = report(many);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(r->checkBattleInfo(10));
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(sender.sent.empty());
    r->release();

    // 2620 entries (a body of 65504 bytes) still fit: 65514 bytes in all.
    many.resize(2620);
    ASSERT_TRUE(BattleDataReport::buildCheckFightDataCmd(0, 10, many, command));
    EXPECT_EQ(command.bytes().size(), 65514u);
    EXPECT_EQ(u32At(command.bytes(), 6) + 10, command.bytes().size());
}

}  // namespace
