/*
 * Computes lengths, edges and hit tests for points and rectangles and parses the "{x,y}" point
 * text. The parser moves one pointer through the text and stops advancing at the first mismatch.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/log.h"

namespace engine {

float Point::getLength() const {
    return std::sqrt(x * x + y * y);
}

float Point::getDistance(const Point& other) const {
    return (*this - other).getLength();
}

Point Point::getMidpoint(const Point& other) const {
    return Point((x + other.x) / 2, (y + other.y) / 2);
}

float Point::getAngle() const {
    return std::atan2(y, x);
}

// The smaller of the two ends is taken because a width may be negative: origin.x 5 with width -3
// spans 2 to 5.
float Rect::getMinX() const {
    return std::min(origin.x, origin.x + size.width);
}
float Rect::getMaxX() const {
    return std::max(origin.x, origin.x + size.width);
}
float Rect::getMidX() const {
    return origin.x + size.width / 2;
}
float Rect::getMinY() const {
    return std::min(origin.y, origin.y + size.height);
}
float Rect::getMaxY() const {
    return std::max(origin.y, origin.y + size.height);
}
float Rect::getMidY() const {
    return origin.y + size.height / 2;
}

bool Rect::containsPoint(const Point& point) const {
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() &&
           point.y <= getMaxY();
}

// True unless a gap separates the two on some axis; the strict comparisons make shared edges count
// as meeting.
bool Rect::intersectsRect(const Rect& other) const {
    return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() ||
             getMaxY() < other.getMinY() || other.getMaxY() < getMinY());
}

namespace {

const char* skipSpaces(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    return p;
}

// Reads one number at p; false when there is none or it is not finite.
bool readNumber(const char*& p, float& value) {
    p = skipSpaces(p);
    char* end = nullptr;
    double number = std::strtod(p, &end);
    // An unchanged end means no digits were found; infinities and NaN parse but are refused.
    if (end == p || !std::isfinite(number)) return false;
    value = static_cast<float>(number);
    p = skipSpaces(end);
    return true;
}

}  // namespace

Point pointFromString(const std::string& text) {
    const char* p = skipSpaces(text.c_str());
    float x = 0;
    float y = 0;
    // ok carries the result from step to step, and p is moved only while it is true, so it never
    // steps past the terminating NUL.
    bool ok = *p == '{';
    if (ok) {
        ++p;
        ok = readNumber(p, x) && *p == ',';
    }
    if (ok) {
        ++p;
        ok = readNumber(p, y) && *p == '}';
    }
    // Only spaces and tabs may follow the closing brace: "{1,2} " passes and "{1,2}x" fails.
    if (ok) ok = *skipSpaces(p + 1) == '\0';
    // The text's length is checked against the C string so that an embedded NUL is refused.
    if (!ok || std::char_traits<char>::length(text.c_str()) != text.size()) {
        log("[pointFromString] malformed point text \"%s\"", text.c_str());
        // A partial result is dropped: "{3,oops}" has already set x to 3 but still gives (0, 0).
        return Point();
    }
    return Point(x, y);
}

}  // namespace engine
