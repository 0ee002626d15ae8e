// The social platform's client side as this build has it: the two sync requests, the friend
// name lookup, the operation result's message box, and the local notification that
// schedules nothing.
#include "manager/social/facebookmanager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "featurefakes.h"
#include "manager/features/ccnotificationmanager.h"
#include "manager/player/gatewaysender.h"
#include "net/nullcmd.h"
#include "net/recordingsender.h"

namespace {

// The type name and the parsed body of one sent carrier.
template <class Message>
std::string carried(const std::vector<uint8_t>& cmd, Message& message) {
    // The name and the size are read at fixed offsets below, so a buffer shorter than the header
    // has to be turned away first. Failures give an empty name, which then fails the caller's
    // comparison.
    if (cmd.size() < Cmd::stProtoMessage::kBodyAt) return "";
    std::string name(reinterpret_cast<const char*>(cmd.data()) + Cmd::stProtoMessage::kNameAt,
                     Cmd::stProtoMessage::kNameSize);
    // The name field has a fixed size; going through c_str cuts the string at its first zero byte
    // so that it compares equal to the plain type name.
    name = name.c_str();
    uint32_t size = 0;
    // Copied instead of read through a cast pointer, since the offset need not be aligned for a
    // 32-bit value.
    std::memcpy(&size, cmd.data() + Cmd::stProtoMessage::kSizeAt, sizeof size);
    // The body has to end exactly where the command ends, so both missing and surplus bytes count
    // as a failure.
    if (Cmd::stProtoMessage::kBodyAt + size != cmd.size()) return "";
    if (!message.ParseFromArray(cmd.data() + Cmd::stProtoMessage::kBodyAt, static_cast<int>(size)))
        return "";
    return name;
}

// The sender is installed globally while the fixture owns it. TearDown has to take it out again,
// or the global pointer would still point at it after the fixture is destroyed.
class FacebookManagerTest : public ::testing::Test {
protected:
    void SetUp() override { GatewaySender::install(&sender); }
    void TearDown() override { GatewaySender::install(nullptr); }
    testsupport::RecordingSender sender;
    FacebookManager manager;
};

}  // namespace

// An empty friend list still sends a request, so the server hears of it.
TEST_F(FacebookManagerTest, TheFriendsSyncWithNoFriendsSendsTypeOneAndNoIds) {
    manager.sendFirendsInfoToServer();
    ASSERT_EQ(sender.sent.size(), 1u);
    massive::ReqSyncFriendsList request;
    EXPECT_EQ(carried(sender.sent[0], request), "massive.ReqSyncFriendsList");
    EXPECT_EQ(request.type(), 1u);
    EXPECT_EQ(request.userid_size(), 0);
}

TEST_F(FacebookManagerTest, TheFriendsSyncListsTheIdsInOrder) {
    // The ids are deliberately out of alphabetical order, which shows that the request keeps the
    // list's order.
    manager.friends() = {{"b7", "Bo"}, {"a1", "Al"}};
    manager.sendFirendsInfoToServer();
    ASSERT_EQ(sender.sent.size(), 1u);
    massive::ReqSyncFriendsList request;
    ASSERT_EQ(carried(sender.sent[0], request), "massive.ReqSyncFriendsList");
    ASSERT_EQ(request.userid_size(), 2);
    EXPECT_EQ(request.userid(0), "b7");
    EXPECT_EQ(request.userid(1), "a1");
}

// The own id travels as a separate message type, although its type field is 1 as well.
TEST_F(FacebookManagerTest, TheLoginInfoCarriesTheOwnId) {
    manager.ownUserId() = "me42";
    manager.sendLoginInfoToServer();
    ASSERT_EQ(sender.sent.size(), 1u);
    massive::ReqSetSelfQdInfo request;
    EXPECT_EQ(carried(sender.sent[0], request), "massive.ReqSetSelfQdInfo");
    EXPECT_EQ(request.type(), 1u);
    EXPECT_EQ(request.userid(), "me42");
}

// The longer id comes first, so a lookup by prefix or substring would answer Ann for 123. An
// unknown id and an empty one both give an empty name.
TEST_F(FacebookManagerTest, ANameIsFoundOnlyByTheWholeId) {
    manager.friends() = {{"12345", "Ann"}, {"123", "Ben"}};
    EXPECT_EQ(manager.getUserNameByID("123"), "Ben");
    EXPECT_EQ(manager.getUserNameByID("1234"), "");
    EXPECT_EQ(manager.getUserNameByID(""), "");
}

TEST(FacebookManagerScreenTest, TheOperationResultShowsTheMessageBox) {
    managertest::FeatureFakes fakes;
    FacebookManager manager;
    manager.showOperatorResult("done");
    // The recorded entry ends with the text that was passed in, so this checks the message as well
    // as the box.
    EXPECT_EQ(fakes.ui.shown, std::vector<std::string>{"ui_messagebox@1000:done"});
}

// Repeated calls return the same shared object. The remaining calls have no result to compare, so
// the test passes when they simply return.
TEST(CCNotificationManagerTest, ANotificationReturnsWithoutEffect) {
    CCNotificationManager* shared = CCNotificationManager::getNotificationManager();
    ASSERT_EQ(shared, CCNotificationManager::getNotificationManager());
    shared->notification("text", 60, 1, "key");
    java_removePush();
}
