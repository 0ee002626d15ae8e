// Reading of the widget library's animation files: the whole file through the engine's file
// reading, parsed with tinyxml2, plus the small attribute readings both file layouts share.
// Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace nak2000 {

// Reads `path` (resolved through the search paths) into `document`. False, with one log line
// naming the file and saying what is wrong, when the file cannot be read, is not XML or holds
// no root element.
bool readAnimationXML(const std::string& path, tinyxml2::XMLDocument& document);

// The pieces of `text` between the separators ","; empty pieces are kept, an empty text gives
// none.
std::vector<std::string> splitImageList(const std::string& text);

// The text attribute, or `fallback` when the element lacks it.
std::string textAttribute(const tinyxml2::XMLElement* element, const char* name,
                          const char* fallback = "");

// The 8-bit opacity of an alpha from 0 to 1: the whole part of alpha x 255 taken modulo 256
// (so 1 gives 255 and 0.5 gives 127). A value too large for an integer, or not a number,
// gives 0.
uint8_t opacityOfAlpha(double alpha);

}  // namespace nak2000
