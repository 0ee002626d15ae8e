// Arbitrary gateway commands through every registered feature handler: the connection is
// built as in the game (building it runs every handler's init), then each command of the
// input is handed to its per-frame entry in the game phase, fixed layouts by id and
// protobuf messages in their carrier. Nothing may read outside a command, crash or hang,
// whatever the bytes. The screens and the layers above are the unwired hooks (log lines).
//
// Input: a sequence of records, each a byte k and a 16-bit little-endian length n, then n
// bytes. k < 128: the n bytes are one command as received (its id at 0). k >= 128: the n
// bytes are the body of a protobuf message of the generated pool's message types number
// (k - 128) (in the order of the schema files), carried in 10001. Records stop at the end.
#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/fileutils.h"
#include "net/cmdhandler.h"
#include "net/gamestate.h"
#include "scratch.h"

namespace {

class QuietConnection : public CmdHandler {
public:
    QuietConnection() { stop_threads(); }
    ~QuietConnection() override { stop_threads(); }

protected:
    void post_job(const std::string&, std::function<bool()>) override {}
};

// Every message type of the schema files, in file and declaration order.
const std::vector<std::string>& messageTypes() {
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
std::vector<uint8_t> carrier(const std::string& type, const uint8_t* body, size_t length) {
    std::vector<uint8_t> cmd(43 + length, 0);
    cmd[0] = 10001 & 0xff;
    cmd[1] = 10001 >> 8;
    std::memcpy(cmd.data() + 6, type.data(), std::min<size_t>(type.size(), 32));
    for (int i = 0; i < 4; ++i) cmd[39 + i] = static_cast<uint8_t>(length >> (8 * i));
    if (length != 0) std::memcpy(cmd.data() + 43, body, length);
    return cmd;
}

}  // namespace

// The handlers store settings (stored_settings.txt) in the writable folder: the target's own.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::FileUtils::getInstance()->setWritablePath(fuzz::scratchFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietConnection connection;
    GameState::getInstance()->setState(GameState::InGame);
    GameState::getInstance()->setInGameDrop(false);
    connection.getCmdQueue().clear();

    size_t at = 0;
    while (at + 3 <= size) {
        const uint8_t kind = data[at];
        const size_t length = std::min<size_t>(data[at + 1] | data[at + 2] << 8, size - at - 3);
        const uint8_t* bytes = data + at + 3;
        at += 3 + length;
        std::vector<uint8_t> cmd;
        if (kind < 128) {
            // An exact copy, so that a read past the command is a read past the allocation.
            cmd.assign(bytes, bytes + length);
        } else {
            const auto& types = messageTypes();
            if (types.empty()) continue;
            cmd = carrier(types[(kind - 128) % types.size()], bytes, length);
        }
        if (cmd.empty()) continue;
        connection.cmd_msg_parse(cmd.data(), static_cast<uint32_t>(cmd.size()));
        GameState::getInstance()->setState(GameState::InGame);
    }
    connection.getCmdQueue().clear();
    return 0;
}
