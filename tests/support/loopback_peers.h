// Starts tests/peer/kesra_peer.py (a login server and a gateway on 127.0.0.1, ports picked by
// the system) for the lifetime of the object, with the shipped client settings and the given
// scenario (JSON text, see tests/peer/README.md), and reads its record lines.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/script_process.h"

namespace testsupport {

class LoopbackPeers {
public:
    explicit LoopbackPeers(const std::string& scenario = "{}") {
        char folder[] = "/tmp/kesra-peers-XXXXXX";
        if (mkdtemp(folder) == nullptr) return;
        folder_ = folder;
        std::ofstream(folder_ + "/scenario.json") << scenario;
        const std::string settings = std::string(KESRA_SOURCE_DIR) + "/assets/settings/client.cfg";
        process_ = std::make_unique<ScriptProcess>(
            "tests/peer/kesra_peer.py",
            std::vector<std::string>{"--settings", settings, "--scenario",
                                     folder_ + "/scenario.json", "--login-port", "0",
                                     "--gateway-port", "0", "--log", folder_ + "/records.log"},
            2);
        const auto& lines = process_->firstLines();
        if (lines.size() == 2) {
            sscanf(lines[0].c_str(), "LOGIN_PORT %d", &loginPort_);
            sscanf(lines[1].c_str(), "GATEWAY_PORT %d", &gatewayPort_);
        }
    }
    ~LoopbackPeers() {
        process_.reset();
        if (!folder_.empty()) {
            const std::string command = "rm -rf '" + folder_ + "'";
            if (system(command.c_str()) != 0) perror("rm");
        }
    }
    LoopbackPeers(const LoopbackPeers&) = delete;
    LoopbackPeers& operator=(const LoopbackPeers&) = delete;

    bool ok() const { return loginPort_ > 0 && gatewayPort_ > 0; }
    unsigned short loginPort() const { return static_cast<unsigned short>(loginPort_); }
    unsigned short gatewayPort() const { return static_cast<unsigned short>(gatewayPort_); }

    // The record lines written so far.
    std::vector<std::string> records() const {
        std::vector<std::string> lines;
        std::ifstream in(folder_ + "/records.log");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // The record lines that begin with `prefix`.
    std::vector<std::string> recordsStartingWith(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : records())
            if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
        return lines;
    }

    // Every record line, for a failure's message.
    std::string recordText() const {
        std::string text;
        for (const std::string& line : records()) text += line + "\n";
        return text;
    }

    // Waits until a record line starts with `prefix`; the limit only keeps a broken test from
    // hanging.
    bool waitForRecord(const std::string& prefix,
                       std::chrono::seconds limit = std::chrono::seconds(10)) const {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            for (const std::string& line : records()) {
                if (line.compare(0, prefix.size(), prefix) == 0) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

private:
    std::string folder_;
    std::unique_ptr<ScriptProcess> process_;
    int loginPort_ = 0;
    int gatewayPort_ = 0;
};

}  // namespace testsupport
