// The client settings of the game connection: the values shared with the login servers and
// gateways (protocol version, initial key, cipher table), the client's own fixed values
// (session key filler, placeholder password) and the salt the migration-gift requests share
// with the activity service. They come from the settings file shipped with the game's data
// ("settings/client.cfg"); the host may load a second file or set keys, and what it sets
// wins. Values are secrets: no operation ever writes one to the log.
//
// Format: one "key = value" per line; blank lines and lines starting with '#' are ignored;
// spaces around key and value are dropped. An unknown key is logged and ignored; a malformed
// value is logged and the value held so far is kept. Not thread-safe: filled on one thread
// before the connection uses it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "net/cencrypt.h"

class ClientSettings {
public:
    // The shipped file's place below the game's data folder.
    static constexpr const char* kFileName = "settings/client.cfg";

    // The documented defaults.
    ClientSettings();

    // Applies every line of the file. False (log line) when the file cannot be read or a line
    // is faulty; the good lines are applied either way.
    bool loadFile(const std::string& path);
    // The same for text already read; `origin` names it in log lines.
    bool loadText(const std::string& text, const std::string& origin);
    // Sets one key as a line of a file would. False (log line) for an unknown key or a
    // malformed value, which leaves the setting as it was.
    bool set(const std::string& key, const std::string& value);

    uint32_t protocol_version() const { return protocolVersion_; }
    const std::array<uint8_t, 8>& initial_key() const { return initialKey_; }
    const std::array<uint8_t, 8>& session_key_filler() const { return sessionKeyFiller_; }
    // Six decimal digits.
    const std::string& placeholder_password() const { return placeholderPassword_; }
    const CEncrypt::SPTable& des_sp_table() const { return desSpTable_; }
    // The salt of the migration-gift requests' token, shared with the activity service: 32
    // lower-case hexadecimal digits.
    const std::string& migration_salt() const { return migrationSalt_; }

private:
    // Applies one line; false (log line naming `origin` and `line`) when it is faulty.
    bool applyLine(const std::string& text, const std::string& origin, int line);
    bool assign(const std::string& key, const std::string& value, const std::string& origin,
                int line);

    uint32_t protocolVersion_;
    std::array<uint8_t, 8> initialKey_;
    std::array<uint8_t, 8> sessionKeyFiller_;
    std::string placeholderPassword_;
    std::string migrationSalt_;
    CEncrypt::SPTable desSpTable_;
};
