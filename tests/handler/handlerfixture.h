// A connection per test with every feature handler registered (the handlers' table enlisted as
// the start-up does, then building the connection runs their `init`), the screens and player-data
// hooks faked, and a way to hand it received gateway commands as the receive pump does: through
// cmd_msg_parse, in phase 5.
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "handler/commandhandlers.h"
#include "net/connectionfixture.h"
#include "net/gamestate.h"
#include "net/protocarrier.h"

namespace testsupport {

// Little-endian command bytes: the 6-byte header (id, time stamp 0), then fields put at their
// offsets; the command grows to hold what is put.
class CmdBytes {
public:
    explicit CmdBytes(uint16_t id, size_t size = 6) : bytes_(size < 6 ? 6 : size, 0) { u16(0, id); }
    CmdBytes& u8(size_t at, uint8_t v) { return put(at, &v, 1); }
    CmdBytes& u16(size_t at, uint16_t v) { return le(at, v, 2); }
    CmdBytes& u32(size_t at, uint32_t v) { return le(at, v, 4); }
    CmdBytes& u64(size_t at, uint64_t v) { return le(at, v, 8); }
    CmdBytes& text(size_t at, const char* s) { return put(at, s, std::strlen(s)); }
    CmdBytes& raw(size_t at, const std::vector<uint8_t>& b) { return put(at, b.data(), b.size()); }
    CmdBytes& resize(size_t size) {
        bytes_.resize(size);
        return *this;
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }

private:
    CmdBytes& le(size_t at, uint64_t v, size_t n) {
        uint8_t b[8];
        for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(v >> (8 * i));
        return put(at, b, n);
    }
    CmdBytes& put(size_t at, const void* p, size_t n) {
        if (bytes_.size() < at + n) bytes_.resize(at + n);
        if (n != 0) std::memcpy(bytes_.data() + at, p, n);
        return *this;
    }
    std::vector<uint8_t> bytes_;
};

class HandlerFixture : public ConnectionFixture {
protected:
    void SetUp() override {
        installCommandHandlers();
        ConnectionFixture::SetUp();
        state().setState(GameState::InGame);
    }

    // One received command through the connection's entry: 1 when a callback took it.
    int receive(const std::vector<uint8_t>& cmd) {
        return handler->cmd_msg_parse(cmd.data(), static_cast<uint32_t>(cmd.size()));
    }
    int receive(const CmdBytes& cmd) { return receive(cmd.bytes()); }
    // A protobuf message in its carrier 10001, as the gateway sends it.
    int receive(const google::protobuf::Message& message) {
        std::vector<uint8_t> carrier;
        if (!ProtoCarrier::build(message, carrier)) {
            ADD_FAILURE() << "message does not fit a carrier";
            return 0;
        }
        return receive(carrier);
    }
};

}  // namespace testsupport
