#include "net/gatewaylogincommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(GatewayLoginCommands, VersionIs10003WithTheVersionInBytesTenToThirteen) {
    const std::vector<uint8_t> cmd = GatewayLoginCommands::version(0x11223344, 20150629);
    const std::vector<uint8_t> expected = {0x13, 0x27, 0x44, 0x33, 0x22, 0x11, 0,
                                           0,    0,    0,    0x65, 0x79, 0x33, 0x01};
    EXPECT_EQ(cmd, expected);
}

TEST(GatewayLoginCommands, LoginKindZeroSendsTheInstallationIdentifierAndNoAccountId) {
    GatewayLoginCommands::Login login;
    login.loginKind = 0;
    login.sessionId = 4242;
    login.account = "uuid-1";
    login.password = "271828";
    login.zone = 7;
    const std::vector<uint8_t> cmd = GatewayLoginCommands::login(1000, login);
    std::vector<uint8_t> expected(87, 0);
    expected[0] = 0x16;  // 10006
    expected[1] = 0x27;
    expected[2] = 0xE8;  // 1000
    expected[3] = 0x03;
    expected[15] = 0x92;  // 4242
    expected[16] = 0x10;
    const std::string account = "uuid-1", password = "271828";
    std::copy(account.begin(), account.end(), expected.begin() + 19);
    std::copy(password.begin(), password.end(), expected.begin() + 67);
    expected[83] = 7;
    EXPECT_EQ(cmd, expected);
}

TEST(GatewayLoginCommands, LoginKindOneSendsTheAccountIdAndTheTypedValues) {
    GatewayLoginCommands::Login login;
    login.loginKind = 1;
    login.accountId = 0x0807060504030201ull;
    login.account = std::string(48, 'n');
    login.password = std::string(20, 'p');
    const std::vector<uint8_t> cmd = GatewayLoginCommands::login(0, login);
    ASSERT_EQ(cmd.size(), 87u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(cmd[6 + i], i + 1);
    EXPECT_EQ(cmd[14], 1);
    EXPECT_EQ(std::string(cmd.begin() + 19, cmd.begin() + 67), std::string(48, 'n'));
    EXPECT_EQ(std::string(cmd.begin() + 67, cmd.begin() + 83), std::string(16, 'p'));
}
