// A property list in the XML form that sheet packers and particle tools write: dictionaries
// (keys kept in file order), arrays, strings, integers, reals, booleans, dates and data. The
// text is read once by `parse` into this value, which is then only looked up. Plain value;
// any thread.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class PropertyList {
public:
    enum class Kind { None, Dictionary, Array, String, Integer, Real, Boolean, Date, Data };

    // Reads a whole document ("<plist>" around one value, or the value alone). False, with a
    // log line naming `name`, for text that is not XML or not a property list.
    static bool parse(const char* text, std::size_t size, const std::string& name,
                      PropertyList& out);

    Kind getKind() const { return kind_; }
    bool isDictionary() const { return kind_ == Kind::Dictionary; }
    bool isArray() const { return kind_ == Kind::Array; }

    // Entries of a dictionary or items of an array, in file order (keys are empty for an
    // array). Nothing for other kinds.
    std::size_t size() const { return values_.size(); }
    const std::string& keyAt(std::size_t index) const { return keys_[index]; }
    const PropertyList& valueAt(std::size_t index) const { return values_[index]; }
    // A dictionary's value under `key` (its first entry of that key), or null.
    const PropertyList* find(const std::string& key) const;

    // The text of a string, integer, real, date or data value as written; "true" or "false"
    // for a boolean; empty for the rest.
    const std::string& getText() const { return text_; }
    // An integer or real, or a string that holds a number; `fallback` for anything else.
    double asNumber(double fallback = 0) const;
    // A boolean, or an integer (non-zero is true); `fallback` for anything else.
    bool asBool(bool fallback = false) const;

private:
    Kind kind_ = Kind::None;
    std::string text_;
    std::vector<std::string> keys_;
    std::vector<PropertyList> values_;

    friend class PropertyListReader;
};

}  // namespace engine
