/*
 * Builds the band around a segment as four corners and tests points against it. create shifts both
 * ends of the segment sideways by half the width and names the corners by the segment's direction.
 * containsPoint then needs no angles: it compares the distances to opposite sides with the gap
 * between them.
 */
#include "battle/map/nak_rect.h"

#include <cmath>

namespace nak2000 {

NAK_Rect NAK_Rect::create(const engine::Point& p, const engine::Point& q, float width) {
    NAK_Rect rect;
    const double half = width * 0.5;
    const float a = static_cast<float>(half);
    // For P (0, 0), Q (30, 40) and width 10 the length is 50 and half the width 5, so m = 5 x 40 /
    // 50 = 4 and o = 5 x 30 / 50 = 3. The corners at P are (-4, 3) and (4, -3), which are 10
    // apart.
    const float length = p.getDistance(q);
    // The offset from the segment to a long side: half the width, perpendicular to the segment.
    // Its x part grows with the segment's rise and its y part with its run.
    const float m = length > 0 ? std::fabs(a * (q.y - p.y) / length) : 0.0f;
    const float o = length > 0 ? std::fabs(a * (q.x - p.x) / length) : 0.0f;
    using engine::Point;
    // The cases decide which end supplies the left corners. For a rising or level segment the left
    // side is an end of the band; for a falling or upright one it is a long side. In each case
    // left top and right bottom stay diagonally opposite, which containsPoint needs.
    if (p.x < q.x && p.y < q.y) {
        rect.leftTop_ = p + Point(-m, o);
        rect.leftBottom_ = p + Point(m, -o);
        rect.rightTop_ = q + Point(-m, o);
        rect.rightBottom_ = q + Point(m, -o);
    } else if (p.x > q.x && p.y > q.y) {
        rect.leftTop_ = q + Point(-m, o);
        rect.leftBottom_ = q + Point(m, -o);
        rect.rightTop_ = p + Point(-m, o);
        rect.rightBottom_ = p + Point(m, -o);
    } else if (p.x > q.x && p.y < q.y) {
        rect.leftTop_ = q + Point(-m, -o);
        rect.leftBottom_ = p + Point(-m, -o);
        rect.rightTop_ = q + Point(m, o);
        rect.rightBottom_ = p + Point(m, o);
    } else if (p.x < q.x && p.y > q.y) {
        rect.leftTop_ = p + Point(-m, -o);
        rect.leftBottom_ = q + Point(-m, -o);
        rect.rightTop_ = p + Point(m, o);
        rect.rightBottom_ = q + Point(m, o);
    } else if (p.x == q.x && p.y < q.y) {
        rect.leftTop_ = q + Point(-a, 0);
        rect.leftBottom_ = p + Point(-a, 0);
        rect.rightTop_ = q + Point(a, 0);
        rect.rightBottom_ = p + Point(a, 0);
    } else if (p.x == q.x && p.y > q.y) {
        rect.leftTop_ = p + Point(-a, 0);
        rect.leftBottom_ = q + Point(-a, 0);
        rect.rightTop_ = p + Point(a, 0);
        rect.rightBottom_ = q + Point(a, 0);
    } else if (p.x < q.x && p.y == q.y) {
        rect.leftTop_ = p + Point(0, a);
        rect.leftBottom_ = p + Point(0, -a);
        rect.rightTop_ = q + Point(0, a);
        rect.rightBottom_ = q + Point(0, -a);
    } else if (p.x > q.x && p.y == q.y) {
        rect.leftTop_ = q + Point(0, a);
        rect.leftBottom_ = q + Point(0, -a);
        rect.rightTop_ = p + Point(0, a);
        rect.rightBottom_ = p + Point(0, -a);
    }
    return rect;
}

float NAK_Rect::pointToLineDistance(const engine::Point& point, const engine::Point& a,
                                    const engine::Point& b) {
    // An upright line has no slope, and the division below would be by zero.
    if (a.x == b.x) return std::fabs(point.x - a.x);
    const float k = (b.y - a.y) / (b.x - a.x);
    return std::fabs(point.y - k * point.x - (a.y - k * a.x)) / std::sqrt(1 + k * k);
}

bool NAK_Rect::containsPoint(const engine::Point& point) const {
    // Between two parallel lines the two distances add up to the gap; outside they add up to more.
    // With a gap of 10, a point 3 and 7 away passes, while one 2 beyond a side gives 2 + 12 = 14
    // and fails.
    const float d1 = pointToLineDistance(point, leftTop_, rightTop_);
    const float d2 = pointToLineDistance(point, leftBottom_, rightBottom_);
    if (!(leftTop_.getDistance(leftBottom_) > d1 + d2 - 0.01f)) return false;
    const float d3 = pointToLineDistance(point, leftTop_, leftBottom_);
    const float d4 = pointToLineDistance(point, rightTop_, rightBottom_);
    return leftTop_.getDistance(rightTop_) >= d3 + d4 - 0.01f;
}

}  // namespace nak2000
