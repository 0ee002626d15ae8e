// The input of the fuzz targets that feed gateway replies to the connection's dispatcher
// (handler_replies, screen_replies), and the connection they feed.
//
// Input: a sequence of records, each a byte k and a 16-bit little-endian length n, then n
// bytes. k < 128: the n bytes are one command as received (its id at 0). k >= 128: the n
// bytes are the body of a protobuf message of the generated pool's message types number
// (k - 128) (in the order of the schema files), carried in 10001. Records stop at the end.
#pragma once

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "net/cmdhandler.h"
#include "net/gamestate.h"

namespace fuzz {

// The connection built as in the game (building it runs every handler's init), without its
// socket threads; the jobs it posts (a reconnect) are dropped.
class QuietConnection : public CmdHandler {
public:
    QuietConnection() { stop_threads(); }
    ~QuietConnection() override { stop_threads(); }

protected:
    void post_job(const std::string&, std::function<bool()>) override {}
};

// Every message type of the schema files, in file and declaration order.
inline const std::vector<std::string>& messageTypes() {
    static const std::vector<std::string> types = [] {
        std::vector<std::string> out;
        const auto* pool = google::protobuf::DescriptorPool::generated_pool();
        for (const char* file : {"message.proto", "corps.proto", "boss.proto", "massive.proto",
                                 "recharge.proto", "serialize.proto"}) {
            const google::protobuf::FileDescriptor* schema = pool->FindFileByName(file);
            if (schema == nullptr) continue;
            for (int i = 0; i < schema->message_type_count(); ++i)
                out.push_back(schema->message_type(i)->full_name());
        }
        return out;
    }();
    return types;
}

// The carrier 10001: the type name in 32 bytes at 6, a zero byte at 38, the body length at 39
// and the body at 43.
inline std::vector<uint8_t> carrier(const std::string& type, const uint8_t* body, size_t length) {
    std::vector<uint8_t> cmd(43 + length, 0);
    cmd[0] = 10001 & 0xff;
    cmd[1] = 10001 >> 8;
    std::memcpy(cmd.data() + 6, type.data(), std::min<size_t>(type.size(), 32));
    for (int i = 0; i < 4; ++i) cmd[39 + i] = static_cast<uint8_t>(length >> (8 * i));
    if (length != 0) std::memcpy(cmd.data() + 43, body, length);
    return cmd;
}

// Calls `reply` with each command of the input, in order, each an exact copy (so that a read
// past the command is a read past the allocation); empty commands are left out.
template <class Reply>
void forEachReply(const uint8_t* data, size_t size, Reply reply) {
    size_t at = 0;
    while (at + 3 <= size) {
        const uint8_t kind = data[at];
        const size_t length = std::min<size_t>(data[at + 1] | data[at + 2] << 8, size - at - 3);
        const uint8_t* bytes = data + at + 3;
        at += 3 + length;
        std::vector<uint8_t> cmd;
        if (kind < 128) {
            cmd.assign(bytes, bytes + length);
        } else {
            const auto& types = messageTypes();
            if (types.empty()) continue;
            cmd = carrier(types[(kind - 128) % types.size()], bytes, length);
        }
        if (cmd.empty()) continue;
        reply(cmd);
    }
}

// Hands each command of the input to the connection's per-frame entry in the game phase, the
// phase set again after each and `after` called; the offline queue (the requests a reply
// makes, sent while no link is up) is emptied before and after.
template <class After>
void feedReplies(CmdHandler& connection, const uint8_t* data, size_t size, After after) {
    GameState::getInstance()->setState(GameState::InGame);
    GameState::getInstance()->setInGameDrop(false);
    connection.getCmdQueue().clear();
    forEachReply(data, size, [&](std::vector<uint8_t>& cmd) {
        connection.cmd_msg_parse(cmd.data(), static_cast<uint32_t>(cmd.size()));
        GameState::getInstance()->setState(GameState::InGame);
        after();
    });
    connection.getCmdQueue().clear();
}

}  // namespace fuzz
