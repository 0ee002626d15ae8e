// The migration gift's requests to the activity web service: the check ("command=check") and
// the fetch ("command=fetch"), plain HTTP GET requests to the activity address of the server
// configuration, each signed with an MD5 token over the request's values and the salt shared
// with the service (the client setting "migration_salt"). The requests and their replies are
// members of the world map screen (MainComponent); these are the pieces they are made of.
// Neither the salt, nor a token, nor an address that carries one is ever written to the log.
#pragma once

#include <cstdint>
#include <string>

// The token of a request text: the MD5 digest of the text followed by the salt, as 32
// lower-case hexadecimal digits.
std::string getHttpSecureToken(const std::string& text);

namespace migrategift {

inline constexpr const char* kCheckCommand = "check";
inline constexpr const char* kFetchCommand = "fetch";
inline constexpr const char* kCheckTag = "migrateGiftRequest";
inline constexpr const char* kFetchTag = "getGiftRequest";
inline constexpr float kConnectTimeout = 5.0f;

// The values a request carries.
struct Values {
    int zone = 0;
    std::string accountId;
    uint64_t charId = 0;
    std::string name;
};

// The logged-in player's values: the zone, the platform account id, the character id and the
// role name.
Values current();
// The text the token covers: the command word, then the zone, account id, character id and
// name, run together, all plain.
std::string requestText(const std::string& command, const Values& values);
// The request's address below the activity address, each value percent-encoded as a URL query
// value (libcurl's escaping), the token after them.
std::string address(const std::string& activityUrl, const std::string& command,
                    const Values& values, const std::string& token);
// A text percent-encoded for a URL query value.
std::string escapeQueryValue(const std::string& text);
// Whether a reply's body is a JSON object whose member "code" (a text, "0" when absent)
// begins with "1".
bool codeSaysYes(const std::string& body);

}  // namespace migrategift
