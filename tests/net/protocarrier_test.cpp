// The carrier command 10001 through both dispatchers as the connection wires them: the command
// dispatcher's callback for 10001 hands the carrier to the message dispatcher, which finds the
// message by its full type name. And the carrier bytes built for a message sent.
#include "net/protocarrier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "net/cmddispatch.h"
#include "net/dispatcher.h"
#include "net/nullcmd.h"
#include "net/protodispatcher.h"
#include "proto/corps.pb.h"

namespace {

// A carrier as the gateway sends it, written field by field: `name` is copied into the
// 32-byte field (at most 32 bytes), `length` stands at 39 whatever the body's real size.
std::vector<uint8_t> carrier(const std::string& name, uint32_t length, const std::string& body,
                             uint8_t byte38 = 0) {
    // The layout in bytes: command number at 0 and 1, type name from 6 to 37, one byte at 38, body
    // length from 39 to 42, body from 43. A guildList() body of 22 bytes gives a command of 65.
    std::vector<uint8_t> bytes(43 + body.size(), 0);
    // 0x2711 is 10001 with the low byte first; the log prints the two bytes apart, as cmd:17 and
    // para:39.
    bytes[0] = 0x11;
    bytes[1] = 0x27;
    // A shorter name leaves zeros behind it, while one of 32 characters fills the field with no
    // terminator.
    std::memcpy(&bytes[6], name.data(), std::min<size_t>(name.size(), 32));
    bytes[38] = byte38;
    for (int i = 0; i < 4; ++i) bytes[39 + i] = uint8_t(length >> (8 * i));
    std::copy(body.begin(), body.end(), bytes.begin() + 43);
    return bytes;
}

std::vector<uint8_t> carrier(const std::string& name, const std::string& body) {
    return carrier(name, uint32_t(body.size()), body);
}

std::string guildList() {
    corps::RetCorpsList list;
    list.set_count(2);
    list.add_list()->set_name("Wolves");
    list.add_list()->set_name("Ravens");
    return list.SerializeAsString();
}

// Joins the two dispatchers: a command goes through commands into messages, and the callbacks
// leave what they saw in received, which stays empty when a carrier is refused.
class Carrier : public testing::Test {
protected:
    Carrier() {
        commands.func_reg<Cmd::stProtoMessage>(
            [this](const Cmd::stProtoMessage* cmd, unsigned size) {
                // This value comes back as the result of CmdDispatch::dispatch: 1 for a delivered
                // message, 0 for a refused one.
                return ProtoCarrier::receive(messages, cmd, size);
            });
        messages.func_reg<corps::RetCorpsList>([this](const corps::RetCorpsList& list) {
            for (const corps::CorpsInfo& guild : list.list()) received.push_back(guild.name());
        });
        messages.func_reg<corps::ReqHouseUpgrade>(
            [this](const corps::ReqHouseUpgrade&) { received.push_back("empty"); });
    }

    // Dispatches as the connection does and returns the log.
    std::string receive(const std::vector<uint8_t>& bytes) {
        testing::internal::CaptureStderr();
        result = CmdDispatch::dispatch(commands, bytes.data(), uint32_t(bytes.size()));
        return testing::internal::GetCapturedStderr();
    }

    Qar::Dispatcher<Qar::NullType> commands{"cmd_handler"};
    Qar::ProtoDispatcher<Qar::NullType> messages{"protomsg_handler"};
    std::vector<std::string> received;
    // Neither 0 nor 1, so a result left unset cannot pass for either outcome.
    int result = -1;
};

TEST_F(Carrier, MessageReachesItsCallbackParsedAndTheLogNamesItsType) {
    const std::string log = receive(carrier("corps.RetCorpsList", guildList()));
    EXPECT_EQ(received, (std::vector<std::string>{"Wolves", "Ravens"}));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(log,
              "kesra: end msgParese: : server message: 10001,corps.RetCorpsList cmd:17,para:39\n");
}

TEST_F(Carrier, PaddingAfterTheBodyIsNotParsed) {
    std::vector<uint8_t> bytes = carrier("corps.RetCorpsList", guildList());
    // The length field still says 22, so parsing must stop there. Read as part of the body, the
    // five 0xFF bytes would be an unfinished tag and fail the parse.
    bytes.insert(bytes.end(), 5, 0xFF);
    receive(bytes);
    EXPECT_EQ(received, (std::vector<std::string>{"Wolves", "Ravens"}));
}

TEST_F(Carrier, EmptyBodyIsAWholeMessage) {
    // Protobuf accepts zero bytes as a message with its fields unset, so a length of 0 must still
    // reach the callback; the command is exactly 43 bytes.
    receive(carrier("corps.ReqHouseUpgrade", ""));
    EXPECT_EQ(received, std::vector<std::string>{"empty"});
}

struct Refused {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* logged;  // besides the "can not find" line; null for none
};

TEST_F(Carrier, RefusedCarriersReachNoCallback) {
    const std::string body = guildList();
    std::vector<uint8_t> cut = carrier("corps.RetCorpsList", body);
    // Forty bytes hold the whole name field but only the first byte of the length.
    cut.resize(40);
    // The body that does not parse announces 127 bytes and holds one. The claimed length of 23 is
    // one more than the body has. With 0xFFFFFFFF, 43 + length wraps to 42 in 32 bits, so a bounds
    // check made on that sum would accept it.
    const Refused cases[] = {
        {"unknown type", carrier("corps.NoSuchReply", body), nullptr},
        {"type without a callback", carrier("corps.RetJoinCorps", body), nullptr},
        {"body that does not parse", carrier("corps.RetCorpsList", "\x0A\x7F\x01"), nullptr},
        {"body length past the end", carrier("corps.RetCorpsList", uint32_t(body.size() + 1), body),
         "body at 43 (23 bytes) runs past the end"},
        {"huge body length", carrier("corps.RetCorpsList", 0xFFFFFFFFu, body),
         "body at 43 (4294967295 bytes) runs past the end"},
        {"shorter than the carrier layout", cut, "shorter than its 43-byte layout"},
    };
    for (const Refused& c : cases) {
        const std::string log = receive(c.bytes);
        EXPECT_TRUE(received.empty()) << c.what;
        EXPECT_EQ(result, 0) << c.what;
        EXPECT_NE(log.find("can not find msgParese: : server message: 10001,"), std::string::npos)
            << c.what << ": " << log;
        if (c.logged)
            EXPECT_NE(log.find(c.logged), std::string::npos) << c.what << ": " << log;
        else
            EXPECT_EQ(log.find("refused"), std::string::npos) << c.what << ": " << log;
    }
}

TEST_F(Carrier, NameFieldOfExactly32CharactersIsReadNoFurther) {
    const std::string name32(32, 'n');
    // The x at 38 follows the name directly, so a read that ran on to a terminator would log 33
    // characters. The tail never gets into the carrier, because the helper copies 32 characters at
    // most.
    const std::string log = receive(carrier(name32 + "tail", 0, "", 'x'));
    EXPECT_NE(log.find("server message: 10001," + name32 + " cmd:17"), std::string::npos) << log;
    EXPECT_TRUE(received.empty());
}

TEST_F(Carrier, LaterRegistrationForATypeReplacesTheEarlier) {
    // The fixture's callback would add the two names; this one adds the count, so a lone 2 shows
    // that the first callback is gone.
    messages.func_reg<corps::RetCorpsList>([this](const corps::RetCorpsList& list) {
        received.push_back(std::to_string(list.count()));
    });
    receive(carrier("corps.RetCorpsList", guildList()));
    EXPECT_EQ(received, std::vector<std::string>{"2"});
}

TEST(ProtoMessageCallback, IgnoresNullAndMessagesOfAnotherClass) {
    int calls = 0;
    Qar::ProtoMessageCallback<corps::RetCorpsList, Qar::NullType> callback(
        [&](const corps::RetCorpsList&) { ++calls; });
    callback.exec(nullptr, nullptr);
    corps::RetJoinCorps other;
    callback.exec(nullptr, &other);
    EXPECT_EQ(calls, 0);
    corps::RetCorpsList list;
    // The same callback now fires, so the zero above comes from the arguments and not from a
    // callback that never works.
    callback.exec(nullptr, &list);
    EXPECT_EQ(calls, 1);
}

TEST(CarrierBuild, BytesFollowTheCarrierLayout) {
    corps::RetCorpsList list;
    list.ParseFromString(guildList());
    std::vector<uint8_t> cmd;
    ASSERT_TRUE(ProtoCarrier::build(list, cmd));
    const std::string body = guildList();
    std::vector<uint8_t> expected = carrier("corps.RetCorpsList", body);
    EXPECT_EQ(cmd, expected);
    EXPECT_EQ(cmd.size(), 43 + body.size());
}

TEST(CarrierBuild, BuiltCarrierIsReceivedAsSent) {
    corps::ReqCreateCorps request;
    request.set_name("Kesra Guards");
    std::vector<uint8_t> cmd;
    ASSERT_TRUE(ProtoCarrier::build(request, cmd));
    Qar::ProtoDispatcher<Qar::NullType> messages("protomsg_handler");
    std::string seen;
    messages.func_reg<corps::ReqCreateCorps>(
        [&](const corps::ReqCreateCorps& m) { seen = m.name(); });
    EXPECT_TRUE(ProtoCarrier::receive(messages, cmd.data(), uint32_t(cmd.size())));
    EXPECT_EQ(seen, "Kesra Guards");
}

TEST(CarrierBuild, LargestMessageFitsAndOneByteMoreIsRefused) {
    // Tag (1 byte) + length (3 bytes) + text: 65488 serialized bytes, a command of 65531.
    corps::ReqCreateCorps request;
    // A protobuf length of 16384 or more needs a third byte, hence 65484 + 4 = 65488 serialized;
    // the 43 bytes before the body make it 65531.
    request.set_name(std::string(65484, 'g'));
    ASSERT_EQ(request.ByteSizeLong(), 65488u);
    std::vector<uint8_t> cmd;
    ASSERT_TRUE(ProtoCarrier::build(request, cmd));
    EXPECT_EQ(cmd.size(), 65531u);

    request.set_name(std::string(65485, 'g'));
    // Filled beforehand, so that the empty buffer below shows that a refusal clears it.
    cmd.assign(10, 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ProtoCarrier::build(request, cmd));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(cmd.empty());
    EXPECT_NE(log.find("corps.ReqCreateCorps serializes to 65489 bytes, more than the 65488"),
              std::string::npos)
        << log;
}

TEST(CarrierBuild, MessageMissingARequiredFieldIsRefused) {
    corps::ReturnSetFightList reply;
    std::vector<uint8_t> cmd;
    testing::internal::CaptureStderr();
    // The required field result is left unset; build has to report it by name and leave no bytes.
    EXPECT_FALSE(ProtoCarrier::build(reply, cmd));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(cmd.empty());
    EXPECT_NE(log.find("corps.ReturnSetFightList is missing result"), std::string::npos) << log;
}

}  // namespace
