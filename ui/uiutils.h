// Small free helpers of the screens, handlers, table loaders and the battle: splitting and
// trimming texts, numbers as text, replacing and removing substrings, colours from packed
// integers (0xRRGGBB, 0xAARRGGBB), the distance of two points, wall-clock milliseconds and
// deleting a folder tree. Texts are byte strings. They keep no state and are safe from any
// thread. (Sprite frames from frame descriptions: nak2000/base/spriteframeutil.h.)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

// Appends the pieces of `text` between occurrences of `separator` (empty pieces kept, the
// piece after the last one always appended); an empty text appends nothing. An empty
// separator appends the whole text as one piece.
void splitStr(const std::string& text, const std::string& separator,
              std::vector<std::string>& pieces);
// The same, each piece read as atoi reads it.
void splitStr(const std::string& text, const std::string& separator, std::vector<int>& numbers);

std::string intToString(int value);
std::string int64ToString(uint64_t value);

// Replaces occurrences of `search`, searching again from the start after each replacement.
// An empty search text, or a replacement that contains it (which would never end), changes
// nothing and is logged.
void replaceAllStr(std::string& text, const std::string& search, const std::string& replacement);
// Removes every entry equal to `text`, keeping the order of the others.
void spliceStrList(std::vector<std::string>& list, const std::string& text);
// Leading, trailing white space (space, \t, \n, \v, \f, \r).
void trimStrBegin(std::string& text);
void trimStrEnd(std::string& text);
// Leading and trailing spaces only; a text of spaces only stays as it is.
void trimStr(std::string& text);
// A to Z into a to z.
void lowerCaseStr(std::string& text);

engine::Color3B ccc3BInt(uint32_t rgb);
engine::Color4B ccc4BInt(uint32_t argb);
engine::Color4F ccc4FInt(uint32_t argb);

float getTowPointDistance(const engine::Point& a, const engine::Point& b);
// Wall-clock milliseconds (seconds x 1000 + microseconds / 1000), wrapping in 32 bits.
int32_t getSystemCurrentTime();

// Deletes the folder and everything below it, stopping at the first entry it cannot delete;
// true when the folder itself went. A symbolic link below it is unlinked, never followed; a
// path that is itself a symbolic link is refused (logged, nothing deleted).
bool removeDirTree(const std::string& path);
