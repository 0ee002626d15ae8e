// A message carried by its full type name in command 10001 and dispatched on the far side, as
// the connection will do it: the name finds the type in the generated pool, the generated
// factory's prototype makes the object the body is parsed into, and only a parsed message
// reaches its callback.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>

#include "proto/boss.pb.h"
#include "proto/corps.pb.h"
#include "proto/massive.pb.h"
#include "proto/message.pb.h"
#include "proto/recharge.pb.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::Message;

constexpr size_t kNameAt = 6, kNameSize = 32, kLengthAt = 39, kBodyAt = 43;

// The carrier bytes of `message`: id, (timestamp left 0), name, length, body.
std::string carry(const Message& message) {
    std::string command(kBodyAt, '\0');
    const uint16_t id = 10001;
    std::memcpy(&command[0], &id, 2);
    const std::string name = message.GetTypeName();
    std::memcpy(&command[kNameAt], name.data(), std::min(name.size(), kNameSize));
    // Partial: the refusal test below sends a reply without its required field; the library
    // would stop the program on a full serialization of it.
    std::string body;
    message.SerializePartialToString(&body);
    const uint32_t length = static_cast<uint32_t>(body.size());
    std::memcpy(&command[kLengthAt], &length, 4);
    return command + body;
}

// Callbacks keyed by the type's descriptor; a message without a callback, an unknown name or
// a body that does not parse is refused.
class Receiver {
public:
    void on(const Descriptor* type, std::function<void(const Message&)> callback) {
        callbacks_[type] = std::move(callback);
    }

    bool receive(const std::string& command) {
        if (command.size() < kBodyAt) return false;
        const std::string name(&command[kNameAt], strnlen(&command[kNameAt], kNameSize));
        uint32_t length;
        std::memcpy(&length, &command[kLengthAt], 4);
        if (length > command.size() - kBodyAt) return false;
        const Descriptor* type =
            google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(name);
        auto found = callbacks_.find(type);
        if (type == nullptr || found == callbacks_.end()) return false;
        const Message* prototype =
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
        if (prototype == nullptr) return false;
        std::unique_ptr<Message> message(prototype->New());
        if (!message->ParseFromArray(command.data() + kBodyAt, static_cast<int>(length)))
            return false;
        found->second(*message);
        return true;
    }

private:
    std::map<const Descriptor*, std::function<void(const Message&)>> callbacks_;
};

TEST(Carrier, MessageFoundByNameParsedAndHandedToItsCallback) {
    Receiver receiver;
    std::string seen;
    uint32_t finishTime = 0;
    receiver.on(corps::RetHouseSpeedup::descriptor(), [&](const Message& m) {
        seen = m.GetTypeName();
        finishTime = static_cast<const corps::RetHouseSpeedup&>(m).finish_time();
    });
    receiver.on(massive::facebook_save_friendids::descriptor(),
                [&](const Message& m) { seen = m.GetTypeName(); });

    corps::RetHouseSpeedup reply;
    reply.set_result(1);
    reply.set_charid(300);
    reply.set_finish_time(1700000000);
    const std::string command = carry(reply);
    EXPECT_EQ(std::string(&command[kNameAt]), "corps.RetHouseSpeedup");
    EXPECT_TRUE(receiver.receive(command));
    EXPECT_EQ(seen, "corps.RetHouseSpeedup");
    EXPECT_EQ(finishTime, 1700000000u);

    // A name of the full 31 characters still leaves the terminating zero in the field.
    massive::facebook_save_friendids ids;
    ids.add_userid(5);
    const std::string longName = carry(ids);
    EXPECT_EQ(longName[kNameAt + 31], '\0');
    EXPECT_TRUE(receiver.receive(longName));
    EXPECT_EQ(seen, "massive.facebook_save_friendids");

    // An empty body travels with length 0 and parses.
    receiver.on(boss::ReqWorldBossInfo::descriptor(),
                [&](const Message& m) { seen = m.GetTypeName(); });
    const std::string empty = carry(boss::ReqWorldBossInfo());
    EXPECT_EQ(empty.size(), kBodyAt);
    EXPECT_TRUE(receiver.receive(empty));
    EXPECT_EQ(seen, "boss.ReqWorldBossInfo");
}

TEST(Carrier, UnknownNameAndUnparsableBodyAreRefused) {
    Receiver receiver;
    int calls = 0;
    for (const Descriptor* type :
         {corps::ReturnSetFightList::descriptor(), corps::RetHouseSpeedup::descriptor()})
        receiver.on(type, [&](const Message&) { ++calls; });

    std::string unknown = carry(corps::RetHouseSpeedup());
    std::memcpy(&unknown[kNameAt], "corps.RetHouseSpeedupX", 22);
    EXPECT_FALSE(receiver.receive(unknown));

    // A known type that nobody registered for.
    EXPECT_FALSE(receiver.receive(carry(recharge::RetJDcardInfo())));

    // The required result is missing: the parse fails and no callback runs.
    EXPECT_FALSE(receiver.receive(carry(corps::ReturnSetFightList())));

    // A body cut inside a varint.
    std::string cut = carry(corps::RetHouseSpeedup());
    const uint32_t length = 3;
    std::memcpy(&cut[kLengthAt], &length, 4);
    cut += "\x08\x01\x10";
    EXPECT_FALSE(receiver.receive(cut));

    // A length past the end of the command is not read.
    std::string overlong = carry(corps::RetHouseSpeedup());
    const uint32_t tooLong = 100;
    std::memcpy(&overlong[kLengthAt], &tooLong, 4);
    EXPECT_FALSE(receiver.receive(overlong));

    EXPECT_EQ(calls, 0);

    corps::ReturnSetFightList ok;
    ok.set_result(corps::ReturnSetFightList::enOK);
    EXPECT_TRUE(receiver.receive(carry(ok)));
    EXPECT_EQ(calls, 1);
}

}  // namespace
