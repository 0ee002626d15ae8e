// The quadrilateral hit test of skill areas: a band of a given width around the segment from P
// to Q, with its four corners, and whether a scene point lies in it. It is the battle's own,
// kept in the battle folder though it carries the widget library's namespace. A plain value;
// any thread.
#pragma once

#include "engine/base/geometry.h"

namespace nak2000 {

class NAK_Rect {
public:
    // The band of `width` around P-Q; its ends lie on P and Q. P = Q gives all corners at (0, 0).
    static NAK_Rect create(const engine::Point& p, const engine::Point& q, float width);

    // Inside, with a tolerance of 0.01 on each side's sum of distances.
    bool containsPoint(const engine::Point& point) const;
    // The distance of `point` from the line through a and b.
    static float pointToLineDistance(const engine::Point& point, const engine::Point& a,
                                     const engine::Point& b);

    engine::Point getLeftTopPoint() const { return leftTop_; }
    engine::Point getLeftBottomPoint() const { return leftBottom_; }
    engine::Point getRightTopPoint() const { return rightTop_; }
    engine::Point getRightBottomPoint() const { return rightBottom_; }

private:
    engine::Point leftTop_;
    engine::Point leftBottom_;
    engine::Point rightTop_;
    engine::Point rightBottom_;
};

}  // namespace nak2000
