/*
 * Loads an animation file into a caller-owned tinyxml2 document and turns raw attribute text into
 * usable values. readAnimationXML goes through lookup, read, parse and root check in that order,
 * and the first step that fails logs and returns false. The other functions keep no state and work
 * on what the caller hands them.
 */
#include "nak2000/base/nak_animationxml.h"

#include <tinyxml2.h>

#include "engine/base/log.h"
#include "engine/io/fileutils.h"

namespace nak2000 {

bool readAnimationXML(const std::string& path, tinyxml2::XMLDocument& document) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<uint8_t> bytes;
    // Looked up first, so that a missing file is one line, this one.
    if (files->fullPathForFilename(path).empty()) {
        engine::log("[animation file] %s is not found", path.c_str());
        return false;
    }
    if (!files->getFileData(path, bytes)) {
        engine::log("[animation file] %s cannot be read", path.c_str());
        return false;
    }
    // Exactly the bytes read: the file need not end in a NUL.
    const tinyxml2::XMLError error =
        document.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (error != tinyxml2::XML_SUCCESS) {
        engine::log("[animation file] %s is not XML: %s", path.c_str(), document.ErrorStr());
        return false;
    }
    // A file holding nothing but comments can parse without an error, so the root is tested
    // separately.
    if (!document.FirstChildElement()) {
        engine::log("[animation file] %s has no root element", path.c_str());
        return false;
    }
    return true;
}

std::vector<std::string> splitImageList(const std::string& text) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    std::string::size_type from = 0;
    for (;;) {
        const std::string::size_type at = text.find(',', from);
        if (at == std::string::npos) break;
        pieces.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    // What follows the last comma is a piece too: "a,,b" gives "a", "" and "b", and "a," gives "a"
    // and "".
    pieces.push_back(text.substr(from));
    return pieces;
}

std::string textAttribute(const tinyxml2::XMLElement* element, const char* name,
                          const char* fallback) {
    const char* value = element->Attribute(name);
    return value ? value : fallback;
}

uint8_t opacityOfAlpha(double alpha) {
    const double scaled = alpha * 255.0;
    // false for NaN too
    const bool representable = scaled > -9.0e18 && scaled < 9.0e18;
    // Converting a double outside the int64_t range is undefined, hence the test first. The cast
    // drops the fraction and the mask wraps: 1.5 gives 382 and then 126, -0.5 gives -127 and then
    // 129.
    const int64_t whole = representable ? static_cast<int64_t>(scaled) : 0;
    return static_cast<uint8_t>(static_cast<uint64_t>(whole) & 0xFF);
}

}  // namespace nak2000
