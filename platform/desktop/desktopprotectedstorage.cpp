/*
 * Stores key and value pairs in a single file and keeps no copy in memory, so every operation
 * reads the file again. A change loads all entries, alters one and writes them all back, with the
 * mutex held throughout so that no concurrent change in this object is lost. If the existing file
 * can't be read, the change is abandoned before anything is written.
 */
#include "platform/desktop/desktopprotectedstorage.h"

#include <sys/stat.h>

#include "engine/base/log.h"
#include "engine/io/fileutils.h"

namespace platform {

ProtectedStorage& ProtectedStorage::shared() {
    return desktop::DesktopProtectedStorage::shared();
}

namespace desktop {

namespace {

constexpr mode_t kMode = 0600;

}  // namespace

const char DesktopProtectedStorage::kFileName[] = "protected_storage.dat";

DesktopProtectedStorage& DesktopProtectedStorage::shared() {
    static DesktopProtectedStorage storage;
    return storage;
}

std::string DesktopProtectedStorage::filePath() {
    return engine::FileUtils::getInstance()->getWritablePath() + kFileName;
}

// The caller must hold mutex_. Any result but Unreadable counts as success, which lets the first
// put start with no file present.
bool DesktopProtectedStorage::loadLocked(const std::string& path,
                                         engine::KeyValueFile::Entries& entries) {
    engine::KeyValueFile::LoadResult result = engine::KeyValueFile::load(path, entries);
    if (result == engine::KeyValueFile::LoadResult::Unreadable) return false;
    if (result == engine::KeyValueFile::LoadResult::Loaded) {
        // Someone widened the file's permissions: take them back before trusting it further.
        struct stat info;
        // The mask removes the file type bits: a regular file's 0100644 becomes 0644, which
        // differs from 0600 and triggers chmod. If chmod fails, that is logged and the entries are
        // still used.
        if (stat(path.c_str(), &info) == 0 && (info.st_mode & 0777) != kMode &&
            chmod(path.c_str(), kMode) != 0) {
            engine::log("[DesktopProtectedStorage] cannot restore the mode of %s", path.c_str());
        }
    }
    return true;
}

bool DesktopProtectedStorage::loadForChange(const std::string& path, const std::string& key,
                                            const char* change,
                                            engine::KeyValueFile::Entries& entries) {
    if (loadLocked(path, entries)) return true;
    // Rewriting a file that could not be read would lose the secrets in it.
    engine::log("[DesktopProtectedStorage] %s cannot be read; \"%s\" not %s", path.c_str(),
                key.c_str(), change);
    return false;
}

bool DesktopProtectedStorage::put(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string path = filePath();
    engine::KeyValueFile::Entries entries;
    if (!loadForChange(path, key, "stored", entries)) return false;
    entries[key] = value;
    if (!engine::KeyValueFile::save(path, entries, kMode)) {
        engine::log("[DesktopProtectedStorage::put] \"%s\" not stored", key.c_str());
        return false;
    }
    return true;
}

bool DesktopProtectedStorage::get(const std::string& key, std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Cleared before anything can fail, so a false return leaves an empty value and not the
    // caller's earlier text. False covers both an unreadable file and an absent key.
    value.clear();
    engine::KeyValueFile::Entries entries;
    if (!loadLocked(filePath(), entries)) return false;
    auto found = entries.find(key);
    if (found == entries.end()) return false;
    value = found->second;
    return true;
}

bool DesktopProtectedStorage::remove(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string path = filePath();
    engine::KeyValueFile::Entries entries;
    if (!loadForChange(path, key, "removed", entries)) return false;
    // Removing an absent key succeeds without rewriting the file; false therefore means that the
    // file could not be read or saved.
    if (entries.erase(key) == 0) return true;
    return engine::KeyValueFile::save(path, entries, kMode);
}

}  // namespace desktop
}  // namespace platform
