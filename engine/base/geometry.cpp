/*
 * Computes lengths, edges and hit tests for the plane values and parses their brace texts. The
 * text readers share one cursor, a char pointer that readNumber and readPair advance past what
 * they accept, and atEnd then proves nothing is left over. Each reader fills a local value and
 * copies it out only after the whole text has passed.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/log.h"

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

// A negative width is allowed: the edges are sorted, not assumed. With origin.x 10 and width -4
// this gives 6 and getMaxX gives 10, so the tests below work for flipped rectangles too.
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

// Two rectangles are apart when one ends before the other starts on either axis; this negates
// that. Spans 0..10 and 10..20 meet, since 10 < 10 is false.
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
    // strtod leaves end at p when it finds no number; it also accepts words such as "inf" and
    // "nan", which the finite check refuses.
    if (end == p || !std::isfinite(number)) return false;
    value = static_cast<float>(number);
    p = skipSpaces(end);
    return true;
}

// "{a,b}" at p; p moves past it and the spaces after it.
bool readPair(const char*& p, float& a, float& b) {
    p = skipSpaces(p);
    if (*p != '{') return false;
    ++p;
    if (!readNumber(p, a) || *p != ',') return false;
    ++p;
    if (!readNumber(p, b) || *p != '}') return false;
    // Trailing spaces are consumed here so that callers can test the next character directly, as
    // readRectText does for ',' and '}'.
    p = skipSpaces(p + 1);
    return true;
}

// True when p is the end of the whole text; an embedded NUL ends the C string early and fails.
bool atEnd(const std::string& text, const char* p) {
    // For "{1,2}" followed by a NUL and "x", p stops at offset 5 while size() is 7, so the text is
    // refused.
    return *p == '\0' && static_cast<std::size_t>(p - text.c_str()) == text.size();
}

}  // namespace

bool readPointText(const std::string& text, Point& out) {
    const char* p = text.c_str();
    Point point;
    if (!readPair(p, point.x, point.y) || !atEnd(text, p)) return false;
    out = point;
    return true;
}

bool readSizeText(const std::string& text, Size& out) {
    const char* p = text.c_str();
    Size size;
    if (!readPair(p, size.width, size.height) || !atEnd(text, p)) return false;
    out = size;
    return true;
}

bool readRectText(const std::string& text, Rect& out) {
    const char* p = skipSpaces(text.c_str());
    Rect rect;
    if (*p != '{') return false;
    // Only the outer brace is taken here; in "{{1,2},{30,40}}" readPair then reads "{1,2}" and
    // "{30,40}" with their own braces.
    ++p;
    if (!readPair(p, rect.origin.x, rect.origin.y) || *p != ',') return false;
    ++p;
    if (!readPair(p, rect.size.width, rect.size.height) || *p != '}') return false;
    if (!atEnd(text, skipSpaces(p + 1))) return false;
    out = rect;
    return true;
}

Point pointFromString(const std::string& text) {
    Point point;
    if (!readPointText(text, point)) {
        log("[pointFromString] malformed point text \"%s\"", text.c_str());
        return Point();
    }
    return point;
}

}  // namespace engine
