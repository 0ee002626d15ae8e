/*
 * Checks a band laid around a segment: its four corners, the distance from a point to a line, and
 * which points it contains. The corners are compared with values worked out by hand. Containment
 * is compared with a separate calculation by projection over many random bands, leaving out points
 * too close to an edge for rounding to be trusted.
 */
#include "battle/map/nak_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using engine::Point;
using nak2000::NAK_Rect;

void expectCorners(const NAK_Rect& rect, Point lt, Point lb, Point rt, Point rb) {
    const Point got[] = {rect.getLeftTopPoint(), rect.getLeftBottomPoint(), rect.getRightTopPoint(),
                         rect.getRightBottomPoint()};
    const Point want[] = {lt, lb, rt, rb};
    for (int i = 0; i < 4; ++i) {
        // The tolerance allows for rounding in the corners of slanted bands.
        EXPECT_NEAR(got[i].x, want[i].x, 1e-4) << "corner " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-4) << "corner " << i;
    }
}

TEST(NAKRectTest, CornersOfAVerticalAHorizontalAndASlantedBand) {
    // Width 4 means 2 to each side, and the band ends at the segment's ends, so (3, 5) is outside.
    const NAK_Rect upright = NAK_Rect::create(Point(0, 0), Point(0, 10), 4);
    expectCorners(upright, Point(-2, 10), Point(-2, 0), Point(2, 10), Point(2, 0));
    EXPECT_TRUE(upright.containsPoint(Point(0, 5)));
    EXPECT_FALSE(upright.containsPoint(Point(3, 5)));

    // The segment runs from right to left here, yet the left corners are still those at x = 0.
    expectCorners(NAK_Rect::create(Point(10, 1), Point(0, 1), 2), Point(0, 2), Point(0, 0),
                  Point(10, 2), Point(10, 0));
    // A 3-4-5 segment with half-width 5: the side offsets are (-4, 3) and (4, -3), at right
    // angles to the segment (3, 4).
    expectCorners(NAK_Rect::create(Point(0, 0), Point(3, 4), 10), Point(-4, 3), Point(4, -3),
                  Point(-1, 7), Point(7, 1));
    // Equal end points give no direction, and all corners are then (0, 0), not (5, 5).
    expectCorners(NAK_Rect::create(Point(5, 5), Point(5, 5), 10), Point(0, 0), Point(0, 0),
                  Point(0, 0), Point(0, 0));
}

TEST(NAKRectTest, PointToLineDistance) {
    // The nearest point, (1, 9), lies past the end of the segment, so the distance is to the
    // endless line. In the next check it is |0 x 3 - 5 x 4| / 5 = 4.
    EXPECT_FLOAT_EQ(NAK_Rect::pointToLineDistance(Point(3, 9), Point(1, 0), Point(1, 5)), 2);
    EXPECT_FLOAT_EQ(NAK_Rect::pointToLineDistance(Point(0, 5), Point(0, 0), Point(4, 3)), 4);
}

// The band around P-Q of half-width a, tested by projecting onto the segment and its normal.
// Returns 1 inside, 0 outside, -1 too near an edge to call given the test's tolerance.
int projectionVerdict(Point p, Point q, float halfWidth, Point r) {
    // The points p and q must differ, or the length is 0 and the divisions fail; the caller skips
    // such pairs.
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double along = ((r.x - p.x) * dx + (r.y - p.y) * dy) / length;
    const double across = std::fabs((r.y - p.y) * dx - (r.x - p.x) * dy) / length;
    const double margin = 0.05;
    if (std::fabs(along) < margin || std::fabs(along - length) < margin ||
        std::fabs(across - halfWidth) < margin)
        return -1;
    return along > 0 && along < length && across < halfWidth ? 1 : 0;
}

TEST(NAKRectTest, ContainsExactlyThePointsOfTheBand) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(4242);
    std::uniform_int_distribution<int> coordinate(-100, 100);
    std::uniform_int_distribution<int> pick(0, 4);
    std::uniform_real_distribution<float> width(1, 60);
    std::uniform_real_distribution<float> spread(-1.3f, 1.3f);
    int inside = 0, outside = 0;
    for (int round = 0; round < 20000; ++round) {
        Point p(coordinate(random), coordinate(random));
        Point q(coordinate(random), coordinate(random));
        // Often axis-aligned, the cases with their own corner rows.
        if (pick(random) == 0) q.x = p.x;
        if (pick(random) == 0) q.y = p.y;
        // Both alignments can happen in one round and make the points equal.
        if (p == q) continue;
        const float w = width(random);
        // A point near the band: somewhere along the segment and a little past both ends.
        const float t = spread(random) * 0.5f + 0.5f;
        // The factor t runs from -0.15 to 1.15, so the base can lie past either end.
        const Point base(p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t);
        const Point r(base.x + spread(random) * w, base.y + spread(random) * w);
        const int want = projectionVerdict(p, q, w / 2, r);
        if (want < 0) continue;
        const bool got = NAK_Rect::create(p, q, w).containsPoint(r);
        EXPECT_EQ(got, want == 1) << "P (" << p.x << "," << p.y << ") Q (" << q.x << "," << q.y
                                  << ") width " << w << " R (" << r.x << "," << r.y << ")";
        (want == 1 ? inside : outside)++;
    }
    // Makes sure that both answers were tested often.
    EXPECT_GT(inside, 1000);
    EXPECT_GT(outside, 1000);
}

}  // namespace
