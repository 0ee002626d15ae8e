// A command that ends in a protobuf message: the message after the fixed part with its length,
// and a command that would pass the largest size refused with nothing changed.
#include "net/cmdwriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "proto/message.pb.h"

namespace {

TEST(CmdWriterMessage, TheMessageFollowsTheBlockAndItsLengthIsWritten) {
    msg::check_fight_data_list list;
    list.set_speedup_times(1);  // 08 01
    list.set_fight_time(300);   // 10 AC 02
    CmdWriter four(10);
    four.u16(0, 10185);
    ASSERT_TRUE(four.message(6, 4, list));
    EXPECT_EQ(four.bytes(), (std::vector<uint8_t>{0xC9, 0x27, 0, 0, 0, 0, 5, 0, 0, 0, 0x08, 0x01,
                                                  0x10, 0xAC, 0x02}));
    CmdWriter two(8);
    ASSERT_TRUE(two.message(6, 2, list));
    EXPECT_EQ(two.bytes(),
              (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 5, 0, 0x08, 0x01, 0x10, 0xAC, 0x02}));
    // An empty message adds nothing and writes a length of 0.
    CmdWriter empty(10);
    empty.u32(6, 99);
    ASSERT_TRUE(empty.message(6, 4, msg::check_fight_data_list()));
    EXPECT_EQ(empty.bytes(), std::vector<uint8_t>(10, 0));
}

TEST(CmdWriterMessage, ACommandPastTheLargestSizeOrABadLengthFieldIsRefusedUnchanged) {
    msg::check_fight_data_list list;
    // 65521 bytes fit after a block of 10. Each entry {hero_thisid: 1} takes 4 bytes (1A 02
    // 08 01).
    for (int i = 0; i < 16380; ++i) list.add_fight_data_list()->set_hero_thisid(1);
    list.set_speedup_times(0);  // 2 bytes: 16380 * 4 + 2 = 65522, one past the room
    ASSERT_EQ(list.ByteSizeLong(), 65522u);
    CmdWriter command(10);
    command.u16(0, 10185);
    const std::vector<uint8_t> before = command.bytes();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(command.message(6, 4, list));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("msg.check_fight_data_list of 65522 bytes does not fit"), std::string::npos)
        << log;
    EXPECT_EQ(command.bytes(), before);

    list.clear_speedup_times();  // 65520 bytes: 65530 in all
    ASSERT_TRUE(command.message(6, 4, list));
    EXPECT_EQ(command.bytes().size(), 65530u);

    CmdWriter narrow(10);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(narrow.message(6, 3, msg::check_fight_data_list()));  // not 2 or 4 bytes
    EXPECT_FALSE(narrow.message(8, 4, msg::check_fight_data_list()));  // past the block
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(narrow.bytes(), std::vector<uint8_t>(10, 0));
}

}  // namespace
