// A received command found by its id in the command dispatcher, run, and logged as handled or
// not found; the server-time commands answered before any lookup.
#include "net/cmddispatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/cmdreader.h"
#include "net/cmdtypes.h"
#include "net/dispatcher.h"
#include "recordingsender.h"

namespace {

using namespace std::placeholders;

using CmdDispatcher = Qar::Dispatcher<Qar::NullType>;

// Builds a command with a 6-byte header: the id stands in the first two bytes, low byte first, and
// the fields start at offset 6. Id 10089 is 0x2769, so the bytes are 0x69 and 0x27; the other four
// header bytes stay zero.
std::vector<uint8_t> command(uint16_t id, std::vector<uint8_t> fields = {}) {
    std::vector<uint8_t> bytes(6 + fields.size(), 0);
    bytes[0] = uint8_t(id);
    bytes[1] = uint8_t(id >> 8);
    for (size_t i = 0; i < fields.size(); ++i) bytes[6 + i] = fields[i];
    return bytes;
}

// Dispatches and returns the log it wrote.
std::string dispatchLogged(const CmdDispatcher& dispatcher, const std::vector<uint8_t>& bytes,
                           int& result) {
    // The dispatcher's log goes to standard error. The capture is ended within the same helper,
    // since googletest allows one capture of a stream at a time.
    testing::internal::CaptureStderr();
    result = CmdDispatch::dispatch(dispatcher, bytes.data(), uint32_t(bytes.size()));
    return testing::internal::GetCapturedStderr();
}

// A feature handler as the game registers it: a member operation bound to the object.
class FubenHandler {
public:
    // The bound callback keeps a bare pointer to this object, so no command may be dispatched to
    // it after the handler is gone.
    void init(CmdDispatcher& dispatcher) {
        dispatcher.func_reg<Cmd::stReturnEnterFuben>(
            std::bind(&FubenHandler::on_stReturnEnterFuben, this, _1, _2));
    }
    bool on_stReturnEnterFuben(const Cmd::stReturnEnterFuben* cmd, unsigned size) {
        Qar::CmdReader reader(cmd, size);
        // The read is checked afterwards: when the four bytes at 6 are not all there, ok() is
        // false, and that becomes the handler's answer.
        level = reader.u32(6);
        return reader.ok();
    }
    uint32_t level = 0;
};

TEST(CmdDispatch, RegisteredIdRunsItsCallbackAndLogsTheTableName) {
    CmdDispatcher dispatcher("cmd_handler");
    FubenHandler handler;
    handler.init(dispatcher);
    int result = -1;
    // The field bytes 0x39 0x30 0 0 read low byte first give 0x3039, which is 12345. The cmd and
    // para in the log are the two id bytes: 39 * 256 + 105 = 10089.
    const std::string log = dispatchLogged(dispatcher, command(10089, {0x39, 0x30, 0, 0}), result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(handler.level, 12345u);
    EXPECT_EQ(log,
              "kesra: end msgParese: : server message: 10089,stReturnEnterFuben cmd:105,para:39\n");
}

TEST(CmdDispatch, UnknownIdLogsCanNotFoundWithItsBytes) {
    CmdDispatcher dispatcher("cmd_handler");
    int result = -1;
    // Nothing is registered here, and the id has no name in the table, so a fixed text takes the
    // name's place. The id bytes are still logged: 117 * 256 + 48 = 30000.
    const std::string log = dispatchLogged(dispatcher, command(30000), result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(log,
              "kesra: can not find msgParese: : server message: 30000,no found message. "
              "cmd:48,para:117\n");
}

// A handler that returns false gives the same result 0 as a missing one, but the log still carries
// the command's name from the table.
TEST(CmdDispatch, HandlerThatReportsFalseLogsCanNotFind) {
    CmdDispatcher dispatcher("cmd_handler");
    FubenHandler handler;
    handler.init(dispatcher);
    int result = -1;
    // Too short for the handler's level field: its reader refuses, the handler says false.
    const std::string log = dispatchLogged(dispatcher, command(10089, {0x39}), result);
    EXPECT_EQ(result, 0);
    EXPECT_NE(log.find("can not find msgParese: : server message: 10089,stReturnEnterFuben "
                       "cmd:105,para:39"),
              std::string::npos)
        << log;
}

TEST(CmdDispatch, SecondRegistrationForAnIdReplacesTheFirst) {
    CmdDispatcher dispatcher("cmd_handler");
    std::vector<std::string> calls;
    // Serves as a probe: the first callback captures a copy, so the use count tells whether that
    // callback is still alive.
    auto first = std::make_shared<int>(0);
    dispatcher.func_reg<Cmd::stMessNotify>([&calls, first](const Cmd::stMessNotify*, unsigned) {
        calls.push_back("first");
        return true;
    });
    dispatcher.func_reg<Cmd::stMessNotify>([&calls](const Cmd::stMessNotify*, unsigned size) {
        calls.push_back("second " + std::to_string(size));
        return true;
    });
    EXPECT_EQ(first.use_count(), 1) << "the replaced callback is destroyed";
    int result;
    dispatchLogged(dispatcher, command(Cmd::stMessNotify::ID, {1, 2}), result);
    // The size handed to the callback counts the whole command, 6 header bytes and 2 field bytes.
    EXPECT_EQ(calls, std::vector<std::string>{"second 8"});
}

TEST(CmdDispatch, DestroyingTheDispatcherDestroysItsCallbacks) {
    auto held = std::make_shared<int>(0);
    {
        CmdDispatcher dispatcher("cmd_handler");
        dispatcher.func_reg<Cmd::stAddMail>(
            [held](const Cmd::stAddMail*, unsigned) { return true; });
        // One reference is held by the test and one by the registered callback, which leaves 1
        // once the dispatcher's block ends.
        EXPECT_EQ(held.use_count(), 2);
        EXPECT_EQ(dispatcher.name(), "cmd_handler");
    }
    EXPECT_EQ(held.use_count(), 1);
}

// One byte cannot hold the 2-byte id, so the command is dropped before any lookup. That is why the
// log must lack the lookup's own text.
TEST(CmdDispatch, CommandShorterThanItsIdIsLoggedAndDropped) {
    CmdDispatcher dispatcher("cmd_handler");
    int result = -1;
    const std::string log = dispatchLogged(dispatcher, {0x69}, result);
    EXPECT_EQ(result, 0);
    EXPECT_NE(log.find("shorter than its 2-byte layout"), std::string::npos) << log;
    EXPECT_EQ(log.find("msgParese"), std::string::npos) << log;

    // A null command is refused even though its stated size would do. The capture merely keeps the
    // log out of the test output.
    testing::internal::CaptureStderr();
    EXPECT_EQ(CmdDispatch::dispatch(dispatcher, nullptr, 6), 0);
    testing::internal::GetCapturedStderr();
}

TEST(CmdDispatch, CallbackIsNotRunForANullCommand) {
    bool ran = false;
    Qar::CmdCallback<Cmd::stAddMail, Qar::NullType> callback(
        [&](const Cmd::stAddMail*, unsigned) { return ran = true; });
    EXPECT_FALSE(callback.exec(nullptr, nullptr, 10));
    EXPECT_FALSE(ran);
}

TEST(CmdDispatch, CommandNames) {
    // A carrier of 43 bytes: the 6-byte header and 37 more, with the inner message's name written
    // from offset 6. Its name comes from these bytes and not from the id table.
    const std::vector<uint8_t> carrier = [] {
        std::vector<uint8_t> bytes = command(10001, std::vector<uint8_t>(37, 0));
        const std::string name = "corps.RetCorpsList";
        std::copy(name.begin(), name.end(), bytes.begin() + 6);
        return bytes;
    }();
    EXPECT_EQ(CmdDispatch::name(carrier.data(), uint32_t(carrier.size())), "corps.RetCorpsList");
    // A carrier cut inside its name field is named by the table.
    EXPECT_EQ(CmdDispatch::name(carrier.data(), 20), "stProtoMessage");
    const auto mail = command(10058);
    EXPECT_EQ(CmdDispatch::name(mail.data(), 6), "stAddMail");
    // The id bytes are in memory, but a size of 1 says that they did not all arrive, so no lookup
    // by id is made.
    EXPECT_EQ(CmdDispatch::name(mail.data(), 1), "no found message.");
}

using testsupport::fakeClock;
using testsupport::gNow;
using testsupport::RecordingSender;

TEST(CmdDispatch, ServerTimeCommandSetsTheClockAndAnswers) {
    GameTime clock(fakeClock);
    RecordingSender sender;
    clock.setSender(&sender);
    gNow = 5000;
    // The time at offset 6 is 0xE8 0x03 0 0, low byte first, which is 1000. With the local clock
    // at 5000 the offset becomes 5000 - 1000 = 4000.
    const std::vector<uint8_t> setTime = {2, 1, 0, 0, 0, 0, 0xE8, 0x03, 0, 0};  // server 1000
    int result = -1;
    ASSERT_TRUE(CmdDispatch::serverTime(clock, setTime.data(), uint32_t(setTime.size()), result));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(clock.offset(), 4000);
    // The journal fixes the order as well as the calls: the answer is sent before the reduce call.
    EXPECT_EQ(sender.journal, (std::vector<std::string>{"send", "reduce"}));
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].size(), 22u);
}

// Tells three outcomes apart: taken with result 1 and no effect, taken but too short with result
// 0, and not taken at all, which leaves the result to the ordinary dispatch.
TEST(CmdDispatch, ServerTimeIgnoredShortOrOtherCommands) {
    GameTime clock(fakeClock);
    RecordingSender sender;
    clock.setSender(&sender);
    int result = -1;

    const std::vector<uint8_t> ignored = {2, 2, 0, 0, 0, 0};
    EXPECT_TRUE(CmdDispatch::serverTime(clock, ignored.data(), 6, result));
    EXPECT_EQ(result, 1);

    const std::vector<uint8_t> shortTime = {2, 1, 0, 0, 0, 0, 0xE8, 0x03};
    testing::internal::CaptureStderr();
    EXPECT_TRUE(CmdDispatch::serverTime(clock, shortTime.data(), 8, result));
    // The server's time is the u32 at 6: the command holds 10 bytes at least.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("shorter than its 10-byte layout"),
              std::string::npos);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(clock.offset(), 0);
    EXPECT_TRUE(sender.journal.empty());

    for (const auto& other : {command(10089, {0, 0, 0, 0}), std::vector<uint8_t>{2, 3, 0, 0},
                              std::vector<uint8_t>{2}}) {
        // Set to -1 in each round, a value that neither success nor refusal gives, so the check
        // below proves that the result was left untouched.
        result = -1;
        EXPECT_FALSE(CmdDispatch::serverTime(clock, other.data(), uint32_t(other.size()), result));
        EXPECT_EQ(result, -1);
    }
    EXPECT_TRUE(sender.journal.empty());
}

}  // namespace
