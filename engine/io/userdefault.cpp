/*
 * Settings live in a map that is filled from the file by the first call that needs it and written
 * back only by flush. The getters, setString and flush take the one mutex and then call
 * loadLocked, while setBool and setInt turn their value into text and go through setString. Values
 * are therefore always text in memory, and a type matters only when a getter parses it. What the
 * load found out about the file is remembered in two flags, which decide later whether flush may
 * replace it.
 */
#include "engine/io/userdefault.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include "engine/base/log.h"
#include "engine/io/fileutils.h"

namespace engine {

namespace {

const char kBoolTrue[] = "true";
const char kBoolFalse[] = "false";

// Accepts text only if strtol consumes all of it: "42" gives 42, while "42x" stops at the x and is
// refused. errno is cleared first because strtol sets it on overflow but does not reset it on
// success. The INT_MIN and INT_MAX tests matter where long is wider than int. `value` is untouched
// on failure.
bool parseInt(const std::string& text, int& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long number = strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || number < INT_MIN || number > INT_MAX) return false;
    value = static_cast<int>(number);
    return true;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    static UserDefault instance(FileUtils::getInstance()->getWritablePath() +
                                "stored_settings.txt");
    return &instance;
}

UserDefault::UserDefault(std::string filePath) : filePath_(std::move(filePath)) {}

// The caller must hold mutex_. The flag is set before the read, so a failed load is not tried
// again by later calls.
void UserDefault::loadLocked() {
    if (loaded_) return;
    loaded_ = true;
    int malformed = 0;
    KeyValueFile::LoadResult result = KeyValueFile::load(filePath_, values_, &malformed);
    unreadable_ = result == KeyValueFile::LoadResult::Unreadable;
    keepBadFile_ = malformed > 0;
}

bool UserDefault::getBool(const std::string& key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    if (found->second == kBoolTrue) return true;
    if (found->second == kBoolFalse) return false;
    return defaultValue;
}

int UserDefault::getInt(const std::string& key, int defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
    auto found = values_.find(key);
    int value = 0;
    if (found == values_.end() || !parseInt(found->second, value)) return defaultValue;
    return value;
}

std::string UserDefault::getString(const std::string& key, const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
    auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void UserDefault::setBool(const std::string& key, bool value) {
    setString(key, value ? kBoolTrue : kBoolFalse);
}

void UserDefault::setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

// The mutex is not recursive, so setBool and setInt must call this without holding it. Loading
// comes first so that the new value is put over what the file held.
void UserDefault::setString(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
    values_[key] = value;
}

bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
    if (unreadable_) {
        log("[UserDefault::flush] %s could not be read; not overwriting it", filePath_.c_str());
        return false;
    }
    if (keepBadFile_) {
        // The lines that did not decode would be lost by the rewrite: keep the old file.
        // A second name for the old file survives the rename of the new one over it.
        std::string copy = filePath_ + ".bad";
        // link fails if the target name exists, so a copy kept by an earlier run has to go first.
        unlink(copy.c_str());
        if (link(filePath_.c_str(), copy.c_str()) == 0) {
            log("[UserDefault::flush] %s had malformed lines; it was kept as %s", filePath_.c_str(),
                copy.c_str());
        }
        keepBadFile_ = false;
    }
    return KeyValueFile::save(filePath_, values_, 0600);
}

}  // namespace engine
