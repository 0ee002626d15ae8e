// A 2D affine transform (a, b, c, d, tx, ty): a point (x, y) maps to
// (a·x + c·y + tx, b·x + d·y + ty). Nodes use it for their own placement, for the
// additional transform of bone nodes and for conversions between node and world space.
// Plain value; any thread.
#pragma once

#include "engine/base/geometry.h"

namespace engine {

class AffineTransform {
public:
    AffineTransform() = default;
    AffineTransform(float a_, float b_, float c_, float d_, float tx_, float ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

    static AffineTransform identity() { return AffineTransform(); }
    static AffineTransform translation(float x, float y) {
        return AffineTransform(1, 0, 0, 1, x, y);
    }
    static AffineTransform scaling(float sx, float sy) {
        return AffineTransform(sx, 0, 0, sy, 0, 0);
    }
    // Rotation counter-clockwise by `radians`.
    static AffineTransform rotation(float radians);

    bool operator==(const AffineTransform& other) const;
    bool isIdentity() const { return *this == AffineTransform(); }

    // The transform that applies this one first and then `next`.
    AffineTransform then(const AffineTransform& next) const;
    // The inverse; a singular transform (determinant 0) gives the identity and a log line.
    AffineTransform inverted() const;

    Point apply(const Point& point) const;
    // A size is a vector: the translation does not apply.
    Size applyToSize(const Size& size) const;
    // The smallest axis-aligned rectangle holding the four transformed corners.
    Rect applyToRect(const Rect& rect) const;

    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;
};

}  // namespace engine
