// Shared by the resource-update tests: reading back stored files and writing the fixture of
// update_fixture.py.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/globlesession.h"
#include "engine/io/fileutils.h"

namespace updatetest {

// How often `part` stands in `text` (overlapping places count).
inline size_t countOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file below `folder` with its bytes, by relative name.
inline std::map<std::string, std::string> filesUnder(const std::filesystem::path& folder) {
    std::map<std::string, std::string> out;
    if (!std::filesystem::exists(folder)) return out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            out[std::filesystem::relative(entry.path(), folder).string()] = readFile(entry.path());
    return out;
}

// Runs update_fixture.py (see there for the kinds); true when it succeeded.
inline bool makeUpdateFixture(const std::string& serverRoot, const std::string& packaged,
                              const std::string& expected, const std::string& version,
                              const std::string& kind) {
    std::string cmd = std::string(KESRA_PYTHON) + " " + KESRA_SOURCE_DIR +
                      "/tests/app/update_fixture.py '" + serverRoot + "' '" + packaged + "' '" +
                      expected + "' " + version + " " + kind;
    return system(cmd.c_str()) == 0;
}

// The packaged, download and expected folders below `root` (ending in '/'), with the
// engine's file lookup pointed at download then packaged, and the once-per-run failure
// reports re-armed; the lookup is restored on destruction.
class UpdateFolders {
public:
    explicit UpdateFolders(const std::string& root)
        : packaged(root + "packaged/"),
          download(root + "KESRA_resources/"),
          expected(root + "expected/") {
        std::filesystem::create_directories(packaged);
        std::filesystem::create_directories(download);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        savedRoot_ = files->getResourceRoot();
        savedPaths_ = files->getSearchPaths();
        files->setResourceRoot(packaged);
        files->setSearchPaths({download, ""});
        GlobleSession* session = GlobleSession::instance();
        for (auto* flag : {&session->sentStat200, &session->sentStat201, &session->sentStat202,
                           &session->sentStat203, &session->sentStat204})
            *flag = false;
    }
    ~UpdateFolders() {
        engine::FileUtils::getInstance()->setResourceRoot(savedRoot_);
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
    }
    UpdateFolders(const UpdateFolders&) = delete;
    UpdateFolders& operator=(const UpdateFolders&) = delete;

    const std::string packaged, download, expected;

private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

}  // namespace updatetest
