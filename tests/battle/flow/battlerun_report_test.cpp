// The data report of a whole tower-defence battle through the real connection to the
// loopback gateway (tests/peer): every 10185 command the gateway received is decoded by
// protoc with the schema file, independently of the generated classes. The battle reports
// every 30 s of battle time and once more, with a fight time of 10, when it ends.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "battlerun_fixture.h"
#include "proto/wirebytes.h"
#include "reportpeer_fixture.h"

namespace {

class BattleRunReportTest : public battletest::ReportPeerFixture {
protected:
    void SetUp() override {
        ReportPeerFixture::SetUp();
        run.setUp();
    }
    void TearDown() override {
        run.tearDown();
        ReportPeerFixture::TearDown();
    }
    // The bodies of the 10185 commands the gateway has received, decoded, in arrival order.
    std::vector<std::string> reports() {
        std::vector<std::string> bodies;
        for (const std::string& record : peer->recordsStartingWith("RECV gateway 10185")) {
            std::istringstream line(record);
            std::string recv, role, key, hex;
            size_t length = 0;
            line >> recv >> role >> key >> length >> hex;
            const std::string bytes = wirebytes::fromHex(hex);
            if (bytes.size() < 10) continue;
            const auto at = [&bytes](size_t i) { return static_cast<uint8_t>(bytes[i]); };
            const uint32_t n = at(6) | at(7) << 8 | at(8) << 16 | uint32_t(at(9)) << 24;
            if (bytes.size() < 10u + n) continue;
            bodies.push_back(wirebytes::decodeAs(bytes.substr(10, n), "msg.check_fight_data_list",
                                                 "message.proto"));
        }
        return bodies;
    }

    battlerun::BattleRun run;
};

TEST_F(BattleRunReportTest, TheGatewayReceivesTheBattlesReports) {
    handler->post_connect_to_flserver();
    ASSERT_TRUE(pumpUntil([this] { return inGame(); })) << peer->recordText();

    ASSERT_TRUE(run.startQuest(battlerun::kTDQuest));
    run.pressStart();
    ASSERT_TRUE(run.runToEnd(60 * 120, [this](int) { frame(); })) << run.log();
    ASSERT_TRUE(pumpUntil([this] {
        for (const std::string& body : reports())
            if (body.find("fight_time: 10\n") != std::string::npos) return true;
        return false;
    })) << peer->recordText();

    const std::vector<std::string> bodies = reports();
    ASSERT_FALSE(bodies.empty());
    // The periodic reports: the first 30016 ms (its timer's first run only starts the clock),
    // later ones 30000; the last report is the end's.
    for (size_t i = 0; i + 1 < bodies.size(); ++i) {
        EXPECT_NE(bodies[i].find(i == 0 ? "fight_time: 30016\n" : "fight_time: 30000\n"),
                  std::string::npos)
            << bodies[i];
    }
    const std::string& last = bodies.back();
    EXPECT_NE(last.find("fight_time: 10\n"), std::string::npos) << last;
    // One entry per hero of the line-up, in placement order, with its card and the base
    // attack of its row.
    const std::regex entry(
        "fight_data_list \\{\n  hero_thisid: (\\d+)\n  max_attack: (\\d+)\n"
        "(  attack_times: (\\d+)\n)?\\}");
    std::vector<uint64_t> cards;
    for (auto it = std::sregex_iterator(last.begin(), last.end(), entry);
         it != std::sregex_iterator(); ++it) {
        cards.push_back(std::stoull((*it)[1]));
        EXPECT_EQ(std::stoi((*it)[2]), battlerun::kHeroAttack) << last;
    }
    std::vector<uint64_t> expected;
    for (int i = 0; i < battlerun::kLineUpSize; ++i) expected.push_back(battlerun::kFirstCard + i);
    EXPECT_EQ(cards, expected) << last;
    // Heroes attacked: the monsters were hit.
    EXPECT_NE(last.find("attack_times: "), std::string::npos) << last;
}

}  // namespace
