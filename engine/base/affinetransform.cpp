/*
 * Implements the arithmetic of a 2D transform held as six floats. Methods return new values and
 * leave the operands unchanged, and applyToRect is built on apply.
 */
#include "engine/base/affinetransform.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {

AffineTransform AffineTransform::rotation(float radians) {
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    return AffineTransform(cosine, sine, -sine, cosine, 0, 0);
}

// Compares exactly, without tolerance, so a rotation there and back may not count as the identity.
bool AffineTransform::operator==(const AffineTransform& other) const {
    return a == other.a && b == other.b && c == other.c && d == other.d && tx == other.tx &&
           ty == other.ty;
}

// Order matters: scaling(2, 2).then(translation(3, 0)) takes (1, 0) to (5, 0), while the reverse
// order takes it to (8, 0).
AffineTransform AffineTransform::then(const AffineTransform& next) const {
    return AffineTransform(a * next.a + b * next.c, a * next.b + b * next.d,
                           c * next.a + d * next.c, c * next.b + d * next.d,
                           tx * next.a + ty * next.c + next.tx,
                           tx * next.b + ty * next.d + next.ty);
}

AffineTransform AffineTransform::inverted() const {
    float determinant = a * d - b * c;
    // Only an exact 0, an infinity or a NaN is refused; a tiny determinant is still inverted and
    // gives very large components.
    if (determinant == 0 || !std::isfinite(determinant)) {
        log("[AffineTransform::inverted] singular transform (%g %g %g %g), identity used", a, b, c,
            d);
        return AffineTransform();
    }
    float inverse = 1.0f / determinant;
    // The offset is undone in the inverse's own scale: for a scale of 2 with tx 6 the new tx is
    // -12 / 4 = -3, so 8 maps back to 1.
    return AffineTransform(d * inverse, -b * inverse, -c * inverse, a * inverse,
                           (c * ty - d * tx) * inverse, (b * tx - a * ty) * inverse);
}

Point AffineTransform::apply(const Point& point) const {
    return Point(a * point.x + c * point.y + tx, b * point.x + d * point.y + ty);
}

// Components can turn negative: a quarter turn makes a 10 by 4 size about -4 by 10.
Size AffineTransform::applyToSize(const Size& size) const {
    return Size(a * size.width + c * size.height, b * size.width + d * size.height);
}

Rect AffineTransform::applyToRect(const Rect& rect) const {
    float left = rect.getMinX();
    float right = rect.getMaxX();
    float bottom = rect.getMinY();
    float top = rect.getMaxY();
    Point corners[4] = {apply(Point(left, bottom)), apply(Point(right, bottom)),
                        apply(Point(left, top)), apply(Point(right, top))};
    // Starting from a real corner rather than 0 keeps the origin out of the result. A quarter turn
    // of (0, 0, 10, 4) gives about (-4, 0, 4, 10).
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const Point& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
