// Arbitrary gateway commands through every registered feature handler: the connection is
// built as in the game (building it runs every handler's init), then each command of the
// input is handed to its per-frame entry in the game phase, fixed layouts by id and
// protobuf messages in their carrier. Nothing may read outside a command, crash or hang,
// whatever the bytes. The screens and the layers above are the unwired hooks (log lines).
//
// Input: the records of replies.h.
#include <cstddef>
#include <cstdint>

#include "engine/io/fileutils.h"
#include "handler/commandhandlers.h"
#include "replies.h"
#include "scratch.h"

// The handlers store settings (stored_settings.txt) in the writable folder: the target's own.
// The handlers' table is enlisted before the connection is built, as the start-up does.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::FileUtils::getInstance()->setWritablePath(fuzz::scratchFolder());
    installCommandHandlers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::QuietConnection connection;
    fuzz::feedReplies(connection, data, size, [] {});
    return 0;
}
