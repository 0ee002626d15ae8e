/*
 * Turns property-list XML into a tree of PropertyList values. parse lets tinyxml2 build the
 * document, then PropertyListReader walks it recursively, and any fault returns false through
 * every level after one log line. Scalars keep their text as written, and asNumber and asBool
 * convert it only when asked, answering with the caller's fallback if it does not fit. keys_ and
 * values_ run in parallel, one entry in each per child.
 */
#include "engine/io/propertylist.h"

#include <tinyxml2.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"

namespace engine {

// Turns the XML elements into values; the first fault ends the reading with a log line.
class PropertyListReader {
public:
    // Keeps a reference to name, not a copy, so the string must outlive the reader.
    explicit PropertyListReader(const std::string& name) : name_(name) {}

    bool read(const tinyxml2::XMLElement* element, PropertyList& out, int depth) {
        // The root has depth 0 and each container adds one, so depth 64 is still read and 65
        // fails. The limit bounds the recursion on hostile or broken input.
        if (depth > kMaxDepth) return fail("values nested deeper than 64 levels");
        const char* tag = element->Name();
        if (std::strcmp(tag, "dict") == 0) return readDictionary(element, out, depth);
        if (std::strcmp(tag, "array") == 0) {
            out.kind_ = PropertyList::Kind::Array;
            for (const auto* child = element->FirstChildElement(); child != nullptr;
                 child = child->NextSiblingElement()) {
                // Array elements get an empty key so that keys_ and values_ stay the same length.
                out.keys_.emplace_back();
                out.values_.emplace_back();
                // The new element is filled in place. The recursion adds only to that element's
                // own lists, so the reference to it stays valid.
                if (!read(child, out.values_.back(), depth + 1)) return false;
            }
            return true;
        }
        struct Scalar {
            const char* tag;
            PropertyList::Kind kind;
        };
        static const Scalar kScalars[] = {
            {"string", PropertyList::Kind::String}, {"integer", PropertyList::Kind::Integer},
            {"real", PropertyList::Kind::Real},     {"date", PropertyList::Kind::Date},
            {"data", PropertyList::Kind::Data},
        };
        for (const Scalar& scalar : kScalars) {
            if (std::strcmp(tag, scalar.tag) != 0) continue;
            out.kind_ = scalar.kind;
            // GetText gives null for an empty element such as <string/>, which must not reach the
            // std::string. The text is not checked here: <integer>abc</integer> is accepted, and
            // asNumber later returns its fallback.
            const char* text = element->GetText();
            out.text_ = text != nullptr ? text : "";
            return true;
        }
        if (std::strcmp(tag, "true") == 0 || std::strcmp(tag, "false") == 0) {
            out.kind_ = PropertyList::Kind::Boolean;
            // The element's name is the value; asBool compares with "true".
            out.text_ = tag;
            return true;
        }
        return fail(std::string("unknown element <") + tag + ">");
    }

    bool fail(const std::string& why) {
        log("[PropertyList] %s: %s", name_.c_str(), why.c_str());
        return false;
    }

private:
    static constexpr int kMaxDepth = 64;

    // A dictionary's children come in pairs: a <key> and the value under it.
    bool readDictionary(const tinyxml2::XMLElement* element, PropertyList& out, int depth) {
        out.kind_ = PropertyList::Kind::Dictionary;
        // Walks elements only, so comments and white space between the pairs do not matter.
        const auto* child = element->FirstChildElement();
        while (child != nullptr) {
            if (std::strcmp(child->Name(), "key") != 0) {
                return fail(std::string("<") + child->Name() + "> where a <key> belongs");
            }
            const char* key = child->GetText();
            const auto* value = child->NextSiblingElement();
            if (value == nullptr) {
                return fail(std::string("key \"") + (key ? key : "") + "\" without a value");
            }
            out.keys_.emplace_back(key != nullptr ? key : "");
            out.values_.emplace_back();
            // With a value left out, as in <key>a</key><key>b</key>, the second <key> is taken as
            // the value of "a" and fails here as an unknown element.
            if (!read(value, out.values_.back(), depth + 1)) return false;
            child = value->NextSiblingElement();
        }
        return true;
    }

    const std::string& name_;
};

bool PropertyList::parse(const char* text, std::size_t size, const std::string& name,
                         PropertyList& out) {
    PropertyListReader reader(name);
    if (text == nullptr || size == 0) return reader.fail("empty text");
    tinyxml2::XMLDocument document;
    if (document.Parse(text, size) != tinyxml2::XML_SUCCESS) {
        return reader.fail(std::string("not well-formed XML: ") + document.ErrorStr());
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (root == nullptr) return reader.fail("no root element");
    // The <plist> wrapper is optional. Only its first child element is read.
    if (std::strcmp(root->Name(), "plist") == 0) {
        root = root->FirstChildElement();
        if (root == nullptr) return reader.fail("<plist> holds no value");
    }
    // Filled separately and moved at the end, so out is unchanged when parsing fails.
    PropertyList value;
    if (!reader.read(root, value, 0)) return false;
    out = std::move(value);
    return true;
}

// Searches in file order, so the first of two equal keys wins. The pointer refers into this list
// and is valid only while the list lives and is not changed.
const PropertyList* PropertyList::find(const std::string& key) const {
    if (kind_ != Kind::Dictionary) return nullptr;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) return &values_[i];
    }
    return nullptr;
}

double PropertyList::asNumber(double fallback) const {
    if (kind_ != Kind::Integer && kind_ != Kind::Real && kind_ != Kind::String) return fallback;
    const char* begin = text_.c_str();
    char* end = nullptr;
    double value = std::strtod(begin, &end);
    // Rejects text with no number at its start, as well as "nan", "inf" and overflow such as
    // "1e999".
    if (end == begin || !std::isfinite(value)) return fallback;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    // Only white space may follow the number: "12 " gives 12, "12px" gives the fallback.
    return *end == '\0' ? value : fallback;
}

bool PropertyList::asBool(bool fallback) const {
    if (kind_ == Kind::Boolean) return text_ == "true";
    // Any non-zero integer is true. Text that is not a number counts as 0 and so reads as false,
    // not as the fallback.
    if (kind_ == Kind::Integer) return asNumber(0) != 0;
    return fallback;
}

}  // namespace engine
