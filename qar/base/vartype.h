// The framework's loose value: a text that can also be read as numbers, split into a list of
// values (with stringtok) or hold a keyed map of values. Reading a number fills a cache, so
// even const reads modify the object: one value belongs to one thread at a time.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Qar {

class VarType {
public:
    VarType();
    VarType(const std::string& text);
    VarType(const char* text);    // null reads as the empty text
    VarType(int value);           // "%d"
    VarType(unsigned int value);  // "%u"
    VarType(double value);        // "%f"
    // A copy takes only the text: its list, map and number caches start empty.
    VarType(const VarType& other);
    VarType& operator=(const VarType& other);
    // A move takes everything, so values kept in containers keep their lists and maps.
    VarType(VarType&& other) noexcept;
    VarType& operator=(VarType&& other) noexcept;
    virtual ~VarType();

    // Empties the text, the caches, the list and the map.
    void clear();

    // Texts of digits only (the empty text among them) come first, ordered by their numeric
    // value; every other text follows, ordered byte by byte. So 9 < 10 < 9a, and -1 orders by
    // its bytes among the non-numeric texts.
    bool operator<(const VarType& other) const;
    bool operator==(const VarType& other) const { return !(*this < other) && !(other < *this); }
    bool operator!=(const VarType& other) const { return !(*this == other); }

    // The text read as a number of each type (strtoll/strtoull/strtod rules: leading space
    // skipped, reading stops at the first character that does not fit, 0 when none reads;
    // narrower integers keep the low bits). A cached 0 is recomputed on the next use.
    int64_t asInt64() const;
    int32_t asInt32() const;
    int16_t asInt16() const;
    int8_t asInt8() const;
    uint64_t asUInt64() const;
    uint32_t asUInt32() const;
    uint16_t asUInt16() const;
    uint8_t asUInt8() const;
    float asFloat() const;
    double asDouble() const;
    // True for "true" or "yes" in any case, or a text that reads as a non-zero number.
    bool asBool() const;

    const std::string& str() const { return text; }
    bool empty() const { return text.empty(); }

    std::string text;
    std::vector<VarType> list;  // empty until a caller splits the text into it
    std::map<VarType, VarType> map;

private:
    void clearCaches();

    // Conversion caches, 0 until computed.
    mutable int64_t int64_ = 0;
    mutable int32_t int32_ = 0;
    mutable int16_t int16_ = 0;
    mutable int8_t int8_ = 0;
    mutable uint64_t uint64_ = 0;
    mutable uint32_t uint32_ = 0;
    mutable uint16_t uint16_ = 0;
    mutable uint8_t uint8_ = 0;
    mutable float float_ = 0;
    mutable double double_ = 0;
    mutable bool bool_ = false;
};

// Appends to `list` one value per run of characters of `text` that are not in `delimiters`.
// With `limit` above 0, token number limit + 1 is the whole rest of the text, delimiters
// included. Works for any container of values constructible from std::string.
template <typename Container>
void stringtok(Container& list, const std::string& text, const char* delimiters = " \t\n",
               int limit = 0) {
    if (text.empty() || delimiters == nullptr) {
        if (!text.empty()) list.push_back(typename Container::value_type(text));
        return;
    }
    int count = 0;
    std::string::size_type at = 0;
    while (at < text.size()) {
        std::string::size_type start = text.find_first_not_of(delimiters, at);
        if (start == std::string::npos) return;
        std::string::size_type end = text.find_first_of(delimiters, start);
        ++count;
        if (end == std::string::npos || (limit > 0 && count == limit + 1)) {
            list.push_back(typename Container::value_type(text.substr(start)));
            return;
        }
        list.push_back(typename Container::value_type(text.substr(start, end - start)));
        at = end + 1;
    }
}

}  // namespace Qar
