// The engine's plane geometry values: a point, a size, an axis-aligned rectangle with its
// containment and intersection tests, and the readers of the "{x,y}" point text that the
// animation files use and of the size and rectangle texts of sprite-sheet descriptions. Plain
// values; any thread.
#pragma once

#include <string>

namespace engine {

class Point {
public:
    Point() = default;
    Point(float x_, float y_) : x(x_), y(y_) {}

    Point operator+(const Point& other) const { return Point(x + other.x, y + other.y); }
    Point operator-(const Point& other) const { return Point(x - other.x, y - other.y); }
    Point operator-() const { return Point(-x, -y); }
    Point operator*(float factor) const { return Point(x * factor, y * factor); }
    bool operator==(const Point& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Point& other) const { return !(*this == other); }

    float getLength() const;
    float getDistance(const Point& other) const;
    Point getMidpoint(const Point& other) const;
    // Angle of the vector from the origin, in radians, counter-clockwise from the x axis.
    float getAngle() const;

    float x = 0;
    float y = 0;
};

class Size {
public:
    Size() = default;
    Size(float width_, float height_) : width(width_), height(height_) {}

    bool operator==(const Size& other) const {
        return width == other.width && height == other.height;
    }
    bool operator!=(const Size& other) const { return !(*this == other); }

    float width = 0;
    float height = 0;
};

// An axis-aligned rectangle: origin is the lower-left corner, size grows right and up.
class Rect {
public:
    Rect() = default;
    Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    Rect(const Point& origin_, const Size& size_) : origin(origin_), size(size_) {}

    bool operator==(const Rect& other) const {
        return origin == other.origin && size == other.size;
    }

    float getMinX() const;
    float getMaxX() const;
    float getMidX() const;
    float getMinY() const;
    float getMaxY() const;
    float getMidY() const;
    // Edges count as inside.
    bool containsPoint(const Point& point) const;
    // True when the two rectangles share at least one point (touching edges count).
    bool intersectsRect(const Rect& other) const;

    Point origin;
    Size size;
};

// Reads "{x,y}" (spaces allowed around the numbers). Malformed text gives (0, 0) and a log
// line naming the text.
Point pointFromString(const std::string& text);

// The "{x,y}", "{w,h}" and "{{x,y},{w,h}}" texts of animation files and sprite-sheet
// descriptions (spaces allowed around the numbers and braces). False, with `out` unchanged and
// no log line, for malformed text.
bool readPointText(const std::string& text, Point& out);
bool readSizeText(const std::string& text, Size& out);
bool readRectText(const std::string& text, Rect& out);

}  // namespace engine
