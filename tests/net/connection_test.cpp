// The connection object as a whole: its send with the waiting count and the offline queue, the
// per-frame step with its time-out, and the reactions to a lost link in every phase.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "connectionfixture.h"
#include "net/cmdid.h"
#include "net/testpeer.h"
#include "support/latch.h"

using testsupport::ConnectionFixture;
using testsupport::TestPeer;

namespace {

// The id goes in low byte first and the rest stays zero, including bytes 2 to 5, where a sent
// command carries its time stamp. `size` must be at least 2.
std::vector<uint8_t> command(uint16_t id, size_t size) {
    std::vector<uint8_t> cmd(size, 0);
    cmd[0] = uint8_t(id);
    cmd[1] = uint8_t(id >> 8);
    return cmd;
}

// Reads four bytes, lowest first, with no bounds check, so at + 4 must not exceed the size. Each
// byte is widened before its shift, because a byte of 0x80 or more shifted by 24 would not fit a
// signed int.
uint32_t u32At(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}

// The commands in the offline queue, oldest first; the queue is left empty.
std::vector<std::vector<uint8_t>> takeQueued(CmdHandler& handler) {
    // Each command is copied into a vector of its own, so the result does not depend on the
    // queue's storage. Draining also means that a second call returns only what was queued since.
    std::vector<std::vector<uint8_t>> queued;
    handler.getCmdQueue().drain(
        [&](const uint8_t* data, uint32_t size) { queued.emplace_back(data, data + size); });
    return queued;
}

// A 104/4 reply naming the gateway at 127.0.0.1:port, session id 4242, key at 36 + 10.
std::vector<uint8_t> successReply(unsigned short port) {
    std::vector<uint8_t> r(95, 0);
    r[0] = 104;
    r[1] = 4;
    r[6] = 0x11;   // account id 0x11
    r[14] = 0x92;  // session id 4242
    r[15] = 0x10;
    const char address[] = "127.0.0.1";
    // The terminator is left out of the copy; the zeros already in the reply end the address.
    std::copy(address, address + sizeof address - 1, r.begin() + 18);
    r[34] = uint8_t(port);
    r[35] = uint8_t(port >> 8);
    for (int i = 0; i < 8; ++i) r[46 + i] = uint8_t(0xA0 + i);
    // The last byte is the key's distance from offset 36, and 36 + 10 = 46 is where the loop put
    // A0 to A7. Moving the key means changing both.
    r[94] = 10;
    return r;
}

// Runs `posting` while the worker is held by a job of its own, then lets it go and waits until
// every job posted meanwhile has run. A job posted under a name already pending is dropped, so a
// job that ran once was posted once or more while the worker was held.
bool whileWorkerHeld(Qar::WorkerThread& worker, const std::function<void()>& posting) {
    // The jobs use these latches by reference, so the function must not return normally before
    // they have run; waiting for `done` ensures that.
    testsupport::Latch blocked, release, done;
    worker.exec("0_hold", [&] {
        blocked.countDown();
        release.wait();
        return true;
    });
    // Waits until the holding job is really running. If `posting` began earlier, the worker could
    // run its first job at once, and a second one of the same name would no longer be dropped.
    if (!blocked.wait()) return false;
    posting();
    // This job is posted after those of `posting` and serves as the mark that they are finished.
    // The holding job is released only once it is in place.
    worker.exec("zz_done", [&] {
        done.countDown();
        return true;
    });
    release.countDown();
    return done.wait();
}

}  // namespace

// --- sending ---

TEST_F(ConnectionFixture, ASendInTheGamePhaseIsStampedWithTheServerTimeAndOutsideItIsDropped) {
    TestPeer gateway;
    ASSERT_TRUE(handler->connect("127.0.0.1", gateway.port()));
    ASSERT_TRUE(gateway.accept());
    const uint8_t* key = handler->client_settings().initial_key().data();
    // The peer gets the connection's own initial key, so that the packet read further down can be
    // checked as plain command bytes.
    gateway.setKeys(key, 0xFFFFFFFFu, 0xFFFFFFFFu);

    state().setState(GameState::GatewayLogin);
    const std::vector<uint8_t> early = command(Cmd::Id::stReqWarCampInfo, 6);
    // The link is up, but the phase is not the game phase: the send returns 0 and no reply is
    // awaited. The packet read below shows that nothing reached the wire either.
    EXPECT_EQ(handler->sendcmd(early.data(), 6), 0);
    EXPECT_EQ(handler->getCmdCount(), 0);
    // Held as a plain socket, the connection sends through the same gate.
    Qar::TCPSocket& socket = *handler;
    EXPECT_EQ(socket.sendcmd(early.data(), 6), 0);
    // The size is signed in this interface, so a negative one has to be refused before it can be
    // taken for a huge unsigned length.
    EXPECT_EQ(socket.sendcmd(early.data(), -6), 0);
    EXPECT_EQ(handler->getCmdCount(), 0);

    state().setState(GameState::InGame);
    testsupport::gGameClockNow = 777777;
    const std::vector<uint8_t> request = command(Cmd::Id::stReqOpenSunShine, 8);
    EXPECT_EQ(handler->sendcmd(request.data(), 8), 1);
    // A send that goes out adds one awaited reply and asks for the waiting overlay at the same
    // time.
    EXPECT_EQ(handler->getCmdCount(), 1);
    ASSERT_EQ(fakes.ui.alerts.size(), 1u);
    EXPECT_EQ(fakes.ui.alerts[0].name, "ui_loading");
    EXPECT_EQ(fakes.ui.alerts[0].zOrder, 10000);

    // The first packet on the wire is the game-phase request, stamped, with the 4 pad bytes of its
    // batch.
    TestPeer::Packet packet;
    ASSERT_TRUE(gateway.readPacket(packet));
    // The 8 bytes of the command plus 4 of padding.
    EXPECT_EQ(packet.header, 12u);
    ASSERT_EQ(packet.command.size(), 12u);
    EXPECT_EQ(packet.command[0] | packet.command[1] << 8, Cmd::Id::stReqOpenSunShine);
    // Bytes 2 to 5 were zero when the command was handed over; the connection filled in the value
    // of the faked game clock.
    EXPECT_EQ(u32At(packet.command, 2), 777777u);
}

TEST_F(ConnectionFixture, SendsWhileTheLinkIsDownAreQueuedAndStartOneLoginServerJob) {
    handler->forward = true;
    state().setState(GameState::GatewayKnown);
    std::vector<std::vector<uint8_t>> sent;
    // With the worker held, none of the jobs can start between the sends, so the three requests
    // for a login server job end up as one run.
    ASSERT_TRUE(whileWorkerHeld(*worker, [&] {
        for (uint8_t i = 0; i < 3; ++i) {
            std::vector<uint8_t> cmd = command(Cmd::Id::stReqOpenSunShine, 8);
            // Byte 6 numbers the commands, so the comparison with the queue also checks their
            // order.
            cmd[6] = i;
            sent.push_back(cmd);
            EXPECT_EQ(handler->sendcmd(cmd.data(), 8), 0);
        }
        // No login reply has been handled in this test, so there is no gateway to return to, and
        // the phase falls back to Idle although it was set to GatewayKnown.
        EXPECT_EQ(state().getState(), GameState::Idle);
    }));
    EXPECT_EQ(handler->runs("connect_to_flserver"), 1);
    EXPECT_EQ(handler->runs("connect_to_gateway"), 0);
    // The queued bytes equal the originals, zero stamp included: a command gets no time while it
    // waits in the queue.
    EXPECT_EQ(takeQueued(*handler), sent);
    // A queued command counts as an awaited reply although sendcmd returned 0 for it.
    EXPECT_EQ(handler->getCmdCount(), 3);
}

TEST_F(ConnectionFixture, SendsWhileTheLinkIsDownStartOneGatewayJobOnceTheGatewayIsKnown) {
    {
        // The fake settings have their own mutex, since the worker's jobs may read them from
        // another thread. The inner block releases it before any job is started.
        std::lock_guard<std::mutex> lock(fakes.config.mutex);
        fakes.config.reconnect.maxcount = 1;
    }
    const unsigned short nobody = testsupport::closedPort();
    // The phase must be FlServer before the reply is handed over, because the phase decides
    // whether these bytes are taken as a login server's reply or as a gateway command.
    state().setState(GameState::FlServer);
    const std::vector<uint8_t> reply = successReply(nobody);
    EXPECT_EQ(handler->cmd_msg_parse(reply.data(), 95), 1);
    ASSERT_EQ(handler->getSessionId(), 4242u);
    state().setState(GameState::GatewayKnown);

    handler->forward = true;
    ASSERT_TRUE(whileWorkerHeld(*worker, [&] {
        for (int i = 0; i < 3; ++i) {
            const std::vector<uint8_t> cmd = command(Cmd::Id::stReqOpenSunShine, 8);
            EXPECT_EQ(handler->sendcmd(cmd.data(), 8), 0);
        }
        // Here the reply has supplied a gateway and a session id, so the phase stays, and the one
        // job goes to the gateway instead of the login server.
        EXPECT_EQ(state().getState(), GameState::GatewayKnown);
    }));
    EXPECT_EQ(handler->runs("connect_to_gateway"), 1);
    EXPECT_EQ(takeQueued(*handler).size(), 3u);
}

TEST_F(ConnectionFixture, TheOperationFailureCommandIsNeverQueued) {
    const std::vector<uint8_t> fail = command(Cmd::Id::stCommOperationFail, 6);
    EXPECT_EQ(handler->sendcmd(fail.data(), 6), 0);
    EXPECT_TRUE(takeQueued(*handler).empty());
    // The command itself is discarded, but sending it on a dead link still starts the reconnect.
    EXPECT_EQ(handler->posted(), std::vector<std::string>{"connect_to_flserver"});
}

TEST_F(ConnectionFixture, ACommandTooShortForItsHeaderOrTooLongForTheWireIsRefused) {
    const std::vector<uint8_t> tiny = command(Cmd::Id::stReqOpenSunShine, 5);
    EXPECT_EQ(handler->sendcmd(tiny.data(), 5), 0);
    // One byte past the largest size: the command writer's tests allow 65521 bytes after a block
    // of 10, which makes 65531.
    const std::vector<uint8_t> huge = command(Cmd::Id::stReqOpenSunShine, 65532);
    EXPECT_EQ(handler->sendcmd(huge.data(), 65532), 0);
    EXPECT_EQ(handler->sendcmd(nullptr, 8), 0);
    EXPECT_EQ(handler->getCmdCount(), 0);
    EXPECT_TRUE(takeQueued(*handler).empty());
    // A refused command leaves no trace, whereas a valid one sent while the link is down raises
    // the count, enters the queue and posts a job.
    EXPECT_TRUE(handler->posted().empty());
}

TEST_F(ConnectionFixture, CachedCommandsAreSentOldestFirstAndTheQueueEmpties) {
    for (uint8_t i = 0; i < 3; ++i) {
        std::vector<uint8_t> cmd = command(Cmd::Id::stReqOpenSunShine, 8);
        cmd[6] = i;
        handler->sendcmd(cmd.data(), 8);
    }
    // Still down: each goes back into the queue, in the same order.
    handler->send_cache_cmd();
    std::vector<std::vector<uint8_t>> queued = takeQueued(*handler);
    // Three and not more: the pass takes each waiting command once, although every one of them is
    // put back into the same queue while it runs.
    ASSERT_EQ(queued.size(), 3u);
    for (uint8_t i = 0; i < 3; ++i) EXPECT_EQ(queued[i][6], i);
}

// --- the per-frame step ---

TEST_F(ConnectionFixture, RepliesToEveryRequestLetTheOverlayGoInTheGamePhase) {
    state().setState(GameState::InGame);
    handler->addCmdCount();
    handler->addCmdCount();
    fakes.ui.shown.insert("ui_loading");
    const std::vector<uint8_t> reply = command(30000, 6);
    // One arriving command takes one off the count. With two replies awaited the first leaves one
    // open, so the next frame must keep the overlay.
    handler->cmd_msg_parse(reply.data(), 6);
    frame();
    EXPECT_TRUE(fakes.ui.isShow("ui_loading"));
    handler->cmd_msg_parse(reply.data(), 6);
    EXPECT_EQ(handler->getCmdCount(), 0);
    // The overlay is hidden by the frame step, not by the reply's handler, so a frame has to run
    // after the count reaches 0.
    frame();
    EXPECT_FALSE(fakes.ui.isShow("ui_loading"));
}

TEST_F(ConnectionFixture, TheWaitingOverlayIsAskedForOnlyWhenItIsNotShown) {
    state().setState(GameState::InGame);
    handler->addCmdCount();
    for (int i = 0; i < 10; ++i) frame();
    // Ten frames with a reply awaited give a single request, because the first one makes the
    // overlay count as shown and later frames see that.
    EXPECT_EQ(fakes.ui.alerts.size(), 1u);
    // Gone (hidden by someone else) while a reply is still awaited: shown again, once.
    fakes.ui.shown.erase("ui_loading");
    for (int i = 0; i < 10; ++i) frame();
    ASSERT_EQ(fakes.ui.alerts.size(), 2u);
    EXPECT_EQ(fakes.ui.alerts[1].name, "ui_loading");
    EXPECT_EQ(fakes.ui.alerts[1].zOrder, 10000);
}

TEST_F(ConnectionFixture, TheTimeOutFiresOnTheFiveHundredthFrameOfOverlayAndOnlyOnce) {
    state().setState(GameState::GatewayLogin);
    fakes.ui.shown.insert("ui_loading");
    for (int i = 0; i < 499; ++i) frame();
    EXPECT_TRUE(fakes.ui.reminders.empty());
    frame();
    EXPECT_EQ(fakes.ui.reminders, std::vector<int>{42});
    EXPECT_TRUE(state().getTimeout());
    // 600 frames are more than another full 500, so a counter that merely started again after
    // firing would give a second reminder here.
    for (int i = 0; i < 600; ++i) frame();
    EXPECT_EQ(fakes.ui.reminders, std::vector<int>{42});
}

TEST_F(ConnectionFixture, AFrameWithoutTheOverlayStartsTheCountAgain) {
    fakes.ui.shown.insert("ui_loading");
    for (int i = 0; i < 300; ++i) frame();
    fakes.ui.shown.erase("ui_loading");
    frame();
    fakes.ui.shown.insert("ui_loading");
    // 300 + 499 would pass 500 if the earlier frames still counted. The one frame without the
    // overlay sets the count back, so the reminder comes on the 500th frame of the second stretch.
    for (int i = 0; i < 499; ++i) frame();
    EXPECT_TRUE(fakes.ui.reminders.empty());
    frame();
    EXPECT_EQ(fakes.ui.reminders.size(), 1u);
}

TEST_F(ConnectionFixture, TheTimeOutInTheGamePhaseKeepsTheCountAndMarksTheDrop) {
    state().setState(GameState::InGame);
    handler->setCmdCount(2);
    fakes.ui.shown.insert("ui_loading");
    fakes.player.userStatus = 1;
    for (int i = 0; i < 500; ++i) frame();
    EXPECT_TRUE(state().getInGameDrop());
    // In the game phase the awaited replies survive the time-out, while the battle is ended once
    // and the player's status goes back to 0.
    EXPECT_EQ(handler->getCmdCount(), 2);
    EXPECT_EQ(fakes.battle.ended, 1);
    EXPECT_EQ(fakes.player.userStatus, 0);
    // The overlay stays for its timed-out form.
    EXPECT_TRUE(fakes.ui.isShow("ui_loading"));
    EXPECT_FALSE(fakes.ui.updates.empty());
}

TEST_F(ConnectionFixture, TheTimeOutBeforeTheGamePhaseForgetsTheRepliesAwaited) {
    state().setState(GameState::GatewayLogin);
    handler->setCmdCount(2);
    fakes.ui.shown.insert("ui_loading");
    for (int i = 0; i < 500; ++i) frame();
    EXPECT_FALSE(state().getInGameDrop());
    // The same 500 frames during the gateway login take the other path: the count is cleared, no
    // drop is marked and the battle is left alone.
    EXPECT_EQ(handler->getCmdCount(), 0);
    EXPECT_EQ(fakes.battle.ended, 0);
}

TEST_F(ConnectionFixture, WhileAPaymentResultIsPendingTheTimeOutNeverFires) {
    fakes.ui.shown.insert("ui_loading");
    fakes.player.payResult = 1;
    // Four times the usual limit, so neither a late time-out nor a longer fixed limit would pass
    // unnoticed.
    for (int i = 0; i < 2000; ++i) frame();
    EXPECT_TRUE(fakes.ui.reminders.empty());
    EXPECT_FALSE(state().getTimeout());
}

// --- lost links ---

TEST_F(ConnectionFixture, LostLinksByPhase) {
    struct Case {
        const char* what;
        GameState::State phase;
        bool remote;
        GameState::State after;
        std::vector<std::string> posted;
        bool drop;
        bool timeRecorded;
        bool overlay;
    };
    // Losing the link in the game phase records the time and returns to GatewayKnown either way,
    // but only the remote case marks a drop and posts the gateway job. During the gateway login
    // the two differ more: a local loss keeps the gateway, a remote one starts over at the login
    // server.
    const std::vector<Case> cases = {
        {"local idle", GameState::Idle, false, GameState::Idle, {}, false, false, false},
        {"local login server",
         GameState::FlServer,
         false,
         GameState::Idle,
         {},
         false,
         false,
         false},
        {"local gateway known",
         GameState::GatewayKnown,
         false,
         GameState::GatewayKnown,
         {"connect_to_gateway"},
         false,
         false,
         false},
        {"local gateway login",
         GameState::GatewayLogin,
         false,
         GameState::GatewayKnown,
         {},
         false,
         true,
         false},
        {"local in game",
         GameState::InGame,
         false,
         GameState::GatewayKnown,
         {},
         false,
         true,
         false},
        {"remote idle", GameState::Idle, true, GameState::Idle, {}, false, false, false},
        {"remote login server",
         GameState::FlServer,
         true,
         GameState::Idle,
         {},
         false,
         false,
         false},
        {"remote gateway known",
         GameState::GatewayKnown,
         true,
         GameState::GatewayKnown,
         {"connect_to_gateway"},
         false,
         false,
         true},
        {"remote gateway login",
         GameState::GatewayLogin,
         true,
         GameState::Idle,
         {"connect_to_flserver"},
         false,
         false,
         false},
        {"remote in game",
         GameState::InGame,
         true,
         GameState::GatewayKnown,
         {"connect_to_gateway"},
         true,
         true,
         false},
    };
    for (const Case& c : cases) {
        // The framework calls SetUp once before the body and TearDown once after it. Calling them
        // in this order gives every row a new connection and keeps the calls paired.
        TearDown();
        SetUp();
        testsupport::gDeviceNow = 4321;
        state().setState(c.phase);
        EXPECT_EQ(c.remote ? handler->on_remote_disconnect() : handler->on_local_disconnect(), 1)
            << c.what;
        EXPECT_EQ(state().getState(), c.after) << c.what;
        EXPECT_EQ(handler->posted(), c.posted) << c.what;
        EXPECT_EQ(state().getInGameDrop(), c.drop) << c.what;
        // The faked device clock reads 4321, so a recorded time is told apart from the 0 of a row
        // that records none.
        EXPECT_EQ(handler->getLastDisconnectTime(), c.timeRecorded ? 4321 : 0) << c.what;
        EXPECT_EQ(fakes.ui.isShow("ui_loading"), c.overlay) << c.what;
        fakes.ui.shown.clear();
    }
}

TEST_F(ConnectionFixture, ADisconnectTheClientMakesIsReportedAsLocalAndAPeerCloseAsRemote) {
    TestPeer gateway;
    state().setState(GameState::InGame);
    ASSERT_TRUE(handler->connect("127.0.0.1", gateway.port()));
    ASSERT_TRUE(gateway.accept());
    handler->disconnect();
    // The change is visible right after disconnect(), with no frame in between.
    EXPECT_EQ(state().getState(), GameState::GatewayKnown);
    EXPECT_TRUE(handler->posted().empty());
    // These frames would expose a closed socket being noticed a second time and treated as a
    // remote loss, which would post a gateway job.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(handler->posted().empty());

    state().setState(GameState::InGame);
    ASSERT_TRUE(handler->connect("127.0.0.1", gateway.port()));
    ASSERT_TRUE(gateway.accept());
    gateway.closeClient();
    // The peer's close arrives at a time the test cannot control, so frames are run until a job is
    // posted. The limit of 20000 rounds with 100 microseconds of sleep allows at least two seconds
    // before the checks fail.
    for (int i = 0; i < 20000 && handler->posted().empty(); ++i) {
        frame();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    EXPECT_EQ(handler->posted(), std::vector<std::string>{"connect_to_gateway"});
    EXPECT_TRUE(state().getInGameDrop());
    EXPECT_EQ(state().getState(), GameState::GatewayKnown);
}

// --- phases requested by the worker ---

TEST_F(ConnectionFixture, APhaseRequestedBeforeAReplyArrivedIsInForceForTheReply) {
    // The request is made without a frame before the reply, yet it must already count when the
    // reply is parsed; otherwise these bytes would be dispatched as a gateway command.
    handler->request_state(GameState::FlServer);
    const std::vector<uint8_t> reply = successReply(4000);
    // Handled as the login server's reply, not dispatched as a gateway command.
    EXPECT_EQ(handler->cmd_msg_parse(reply.data(), 95), 1);
    EXPECT_EQ(handler->getSessionId(), 4242u);
    EXPECT_EQ(handler->getCmdCount(), 0);
    frame();
    EXPECT_EQ(state().getState(), GameState::GatewayKnown);
}

TEST_F(ConnectionFixture, AfterThePlatformLoginTheLoginServerJobStartsWithoutTheWait) {
    {
        std::lock_guard<std::mutex> lock(fakes.config.mutex);
        fakes.config.reconnect.disconnInterval = 30;
    }
    state().setState(GameState::InGame);
    handler->thirdPlatConnect();
    EXPECT_EQ(state().getState(), GameState::Idle);
    EXPECT_TRUE(fakes.ui.isShow("ui_loading"));
    EXPECT_EQ(handler->posted(), std::vector<std::string>{"connect_to_flserver"});
    // The last disconnect is set 31 back from a clock of 1000, one more than the interval of 30,
    // so the wait before a login server job has already passed.
    EXPECT_EQ(handler->getLastDisconnectTime(), 1000 - 30 - 1);
}
