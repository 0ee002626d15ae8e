// The data report through the real connection to the loopback gateway (tests/peer): the
// gateway records the command as it arrived, and its body is decoded by protoc with the
// schema file, independently of the generated classes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "battle/flow/battledatareport.h"
#include "proto/wirebytes.h"
#include "reportpeer_fixture.h"

namespace {

using BattleDataReportPeerTest = battletest::ReportPeerFixture;

TEST_F(BattleDataReportPeerTest, TheGatewayReceivesTheReportAsLaidOut) {
    handler->post_connect_to_flserver();
    ASSERT_TRUE(pumpUntil([this] { return inGame(); })) << peer->recordText();

    // Four heroes, the second without a card (left out); enough that the packet is compressed.
    std::vector<BattleReportHero> heroes = {
        {9007199254740993ull, 3210, 17}, {0, 50, 50}, {77, 4294967295u, 0}, {1234567, 88, 9}};
    auto* report = new BattleDataReport({[] { return 1; }, [heroes] { return heroes; }});
    ASSERT_TRUE(report->checkBattleInfo(30000));
    report->release();

    ASSERT_TRUE(pumpUntil([this] {
        return !peer->recordsStartingWith("RECV gateway 10185").empty();
    })) << peer->recordText();
    // RECV gateway 10185 <len> <hex> conn=1 pad=<p> zlib=<z>
    std::istringstream line(peer->recordsStartingWith("RECV gateway 10185")[0]);
    std::string recv, role, key, hex;
    size_t length = 0;
    line >> recv >> role >> key >> length >> hex;
    const std::string text = wirebytes::fromHex(hex);
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    ASSERT_GE(bytes.size(), 10u);
    EXPECT_EQ(bytes[0] | bytes[1] << 8, 10185);
    // The connection stamped its clock (the server's once the time command has been read).
    const uint32_t stamp = bytes[2] | bytes[3] << 8 | bytes[4] << 16 | uint32_t(bytes[5]) << 24;
    EXPECT_NE(stamp, 0u);
    const uint32_t n = bytes[6] | bytes[7] << 8 | bytes[8] << 16 | uint32_t(bytes[9]) << 24;
    // A plain packet may carry up to 7 pad bytes after the command; the length field says
    // where the command ends.
    ASSERT_GE(bytes.size(), 10u + n);
    EXPECT_LE(bytes.size(), 10u + n + 7);
    const std::string body(bytes.begin() + 10, bytes.begin() + 10 + n);
    EXPECT_EQ(wirebytes::decodeAs(body, "msg.check_fight_data_list", "message.proto"),
              "speedup_times: 1\n"
              "fight_time: 30000\n"
              "fight_data_list {\n  hero_thisid: 9007199254740993\n  max_attack: 3210\n"
              "  attack_times: 17\n}\n"
              "fight_data_list {\n  hero_thisid: 77\n  max_attack: 4294967295\n"
              "  attack_times: 0\n}\n"
              "fight_data_list {\n  hero_thisid: 1234567\n  max_attack: 88\n"
              "  attack_times: 9\n}\n");
}

}  // namespace
