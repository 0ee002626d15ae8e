// The phone's storage for secrets (the platform login token, a typed password), kept apart
// from the plain stored settings and never written to the log. Values are text under text
// keys. `put` and `remove` are durable when they return true. Callable from any thread;
// the operations block on storage I/O.
#pragma once

#include <string>

namespace platform {

class ProtectedStorage {
public:
    // The protected storage of this build (on this machine a file only its user can read).
    static ProtectedStorage& shared();

    virtual ~ProtectedStorage();

    // Stores `value` under `key`, replacing what was there. False (logged) when it cannot be
    // stored.
    virtual bool put(const std::string& key, const std::string& value) = 0;
    // The value under `key`; false, and `value` emptied, when there is none.
    virtual bool get(const std::string& key, std::string& value) = 0;
    // Deletes the value under `key`; true when nothing is stored under it afterwards.
    virtual bool remove(const std::string& key) = 0;
};

}  // namespace platform
