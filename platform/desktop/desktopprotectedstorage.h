// Protected storage on this machine: one file under the writable path with the mode 0600
// (readable and writable by its user alone), rewritten atomically on every change. The file
// is the one under the writable path as it is at each call, so a host (or test) that moves the
// writable path gets a separate store. Values never reach the log. Callable from any thread.
#pragma once

#include <mutex>
#include <string>

#include "engine/io/keyvaluefile.h"
#include "platform/protectedstorage.h"

namespace platform {
namespace desktop {

class DesktopProtectedStorage : public ProtectedStorage {
public:
    // The file name under the writable path.
    static const char kFileName[];

    static DesktopProtectedStorage& shared();

    bool put(const std::string& key, const std::string& value) override;
    bool get(const std::string& key, std::string& value) override;
    bool remove(const std::string& key) override;

    // The file the next call uses.
    static std::string filePath();

private:
    // Reads the current file into `entries`; false when it exists but cannot be read.
    bool loadLocked(const std::string& path, engine::KeyValueFile::Entries& entries);
    // The same before a change; logs that the change (`change`: "stored", "removed") of `key`
    // is not made when the file cannot be read.
    bool loadForChange(const std::string& path, const std::string& key, const char* change,
                       engine::KeyValueFile::Entries& entries);

    std::mutex mutex_;  // serialises every read-modify-write of the file
};

}  // namespace desktop
}  // namespace platform
