// Helpers shared by the configuration tests: the fixture folder, a search path that stands
// for the game's files, and the frame loop that delivers HTTP responses.
#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/fileutils.h"
#include "engine/io/httpclient.h"
#include "support/temp_folder.h"

namespace configtest {

inline std::string dataPath(const std::string& name) {
    return std::string(KESRA_TEST_DATA_DIR) + "/" + name;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Makes `folder` the only search path for the object's lifetime.
class SearchPath {
public:
    explicit SearchPath(const std::string& folder)
        : saved_(engine::FileUtils::getInstance()->getSearchPaths()) {
        engine::FileUtils::getInstance()->setSearchPaths({folder});
    }
    ~SearchPath() { engine::FileUtils::getInstance()->setSearchPaths(saved_); }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

private:
    std::vector<std::string> saved_;
};

// Runs the game thread's HTTP step, as the main loop does once per frame, until `done`
// holds; gives up after a generous limit so that a fault fails the test instead of hanging.
inline bool pumpUntil(const std::function<bool()>& done) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    engine::HttpClient* client = engine::HttpClient::getInstance();
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        client->waitForResponses(1, std::chrono::milliseconds(20));
        client->dispatchResponses();
    }
    return true;
}

// Runs the game thread's HTTP step until `count` responses have been handed to their
// handlers (or the generous limit passes).
inline bool pumpDeliveries(std::size_t count) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    engine::HttpClient* client = engine::HttpClient::getInstance();
    std::size_t delivered = 0;
    while (delivered < count) {
        if (std::chrono::steady_clock::now() > limit) return false;
        client->waitForResponses(1, std::chrono::milliseconds(20));
        delivered += client->dispatchResponses();
    }
    return true;
}

}  // namespace configtest
