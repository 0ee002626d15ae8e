// The client's own files. The first byte chooses how the rest of the input is read:
//   even  the client settings file (client.cfg), then read again over the settings it gave;
//   odd   a zone's save file: when it reads, it is written again and that copy reads back to
//         the same record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/clientsettings.h"
#include "proto/saverecord.h"
#include "scratch.h"

namespace {

volatile size_t gSink = 0;

void settings(const std::string& text) {
    ClientSettings loaded;
    loaded.loadText(text, "fuzz client.cfg");
    loaded.loadText(text, "fuzz client.cfg");
    gSink =
        loaded.protocol_version() + loaded.initial_key()[0] + loaded.placeholder_password().size();
}

void saveRecord(const uint8_t* data, size_t size) {
    const std::string path = fuzz::scratchFolder() + SaveRecord::fileName(1);
    if (!fuzz::writeFile(path, data, size)) return;
    Proto::Serialize record;
    if (!SaveRecord::read(path, record)) {
        if (record.ByteSizeLong() != 0) __builtin_trap();  // never partly filled
        return;
    }
    const std::string copy = fuzz::scratchFolder() + SaveRecord::fileName(2);
    if (!SaveRecord::write(copy, record)) __builtin_trap();
    Proto::Serialize again;
    if (!SaveRecord::read(copy, again)) __builtin_trap();
    if (again.SerializeAsString() != record.SerializeAsString()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    if (data[0] % 2 == 0) {
        settings(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    } else {
        saveRecord(data + 1, size - 1);
    }
    return 0;
}
