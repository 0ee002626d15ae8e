// The engine's stored settings: typed values under text keys, kept in memory and written to
// one file by `flush`. Any key text works (keys hold account names). Every operation may be
// called from any thread; one lock guards the values and the file.
#pragma once

#include <mutex>
#include <string>

#include "engine/io/keyvaluefile.h"

namespace engine {

class UserDefault {
public:
    // The settings of the game, in the file "stored_settings.txt" under the writable path as
    // it is on first use (the host sets the writable path before the game starts).
    static UserDefault* getInstance();

    // Settings kept in the file at `filePath`, read on first access.
    explicit UserDefault(std::string filePath);
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    // A value stored as another type, or not stored at all, reads as the default.
    bool getBool(const std::string& key, bool defaultValue = false);
    int getInt(const std::string& key, int defaultValue = 0);
    std::string getString(const std::string& key, const std::string& defaultValue = "");

    // Stores in memory; `flush` makes the change durable.
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);

    // Writes every setting to the file, replacing it atomically. Blocks on disk I/O. False
    // (logged) when the file cannot be written, or when an existing file could not be read,
    // so that settings never seen are not overwritten. A file with lines that did not decode
    // is kept beside the new one with the ending ".bad".
    bool flush();

    const std::string& filePath() const { return filePath_; }

private:
    void loadLocked();

    const std::string filePath_;
    std::mutex mutex_;
    bool loaded_ = false;           // guarded by mutex_
    bool unreadable_ = false;       // guarded by mutex_
    bool keepBadFile_ = false;      // guarded by mutex_
    KeyValueFile::Entries values_;  // guarded by mutex_
};

}  // namespace engine
