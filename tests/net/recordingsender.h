// Test stand-ins for what the server clock needs: the connection's send, recorded, and a
// device clock the test sets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/cmdsender.h"

namespace testsupport {

class RecordingSender : public CmdSender {
public:
    int sendcmd(const void* cmd, uint32_t size) override {
        const auto* bytes = static_cast<const uint8_t*>(cmd);
        sent.emplace_back(bytes, bytes + size);
        journal.push_back("send");
        return 1;
    }
    void reduceCmdCount() override { journal.push_back("reduce"); }

    std::vector<std::vector<uint8_t>> sent;
    std::vector<std::string> journal;
};

// The device clock of the GameTime objects under test, in seconds.
inline uint32_t gNow = 0;
inline uint32_t fakeClock() {
    return gNow;
}

}  // namespace testsupport
