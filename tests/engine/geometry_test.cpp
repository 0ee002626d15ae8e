/*
 * Checks the plain geometry types against worked values: edges of rectangles, points read from
 * text, and the composition and inversion of affine transforms. Tables of cases cover the limits,
 * and exact comparison gives way to a small tolerance where rotation brings in rounding.
 */
#include "engine/base/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/affinetransform.h"

namespace {

using engine::AffineTransform;
using engine::Point;
using engine::Rect;
using engine::Size;

TEST(Rect, ContainsPointIncludesItsEdges) {
    Rect rect(10, 20, 30, 40);
    struct Case {
        Point point;
        bool inside;
    } cases[] = {
        {{10, 20}, true},     {{40, 60}, true},     {{25, 40}, true},     {{9.9f, 30}, false},
        {{40.1f, 30}, false}, {{20, 19.9f}, false}, {{20, 60.1f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rect.containsPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
}

TEST(Rect, IntersectsWhenTheyShareAPoint) {
    Rect rect(0, 0, 10, 10);
    struct Case {
        Rect other;
        bool meets;
    } cases[] = {
        {{5, 5, 10, 10}, true}, {{10, 10, 5, 5}, true}, {{10.5f, 0, 5, 5}, false},
        {{0, -6, 5, 5}, false}, {{2, 2, 1, 1}, true},   {{-5, -5, 30, 30}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rect.intersectsRect(c.other), c.meets);
        // The question is asked from both sides, since meeting does not depend on which rectangle
        // is asked.
        EXPECT_EQ(c.other.intersectsRect(rect), c.meets);
    }
}

TEST(PointFromString, ReadsBracedPairsAndRefusesTheRest) {
    struct Case {
        const char* text;
        Point expected;
    } cases[] = {
        {"{1,2}", {1, 2}},
        {"{ -3.5 , 4e1 }", {-3.5f, 40}},
        {"  {0.25,-0.75}  ", {0.25f, -0.75f}},
        {"{1,2", {0, 0}},
        {"1,2}", {0, 0}},
        {"{1;2}", {0, 0}},
        {"{,2}", {0, 0}},
        {"{1,2}x", {0, 0}},
        {"{nan,1}", {0, 0}},
        {"", {0, 0}},
    };
    for (const Case& c : cases) {
        // A refused text gives the point (0, 0), so the result alone does not tell it from a valid
        // "{0,0}".
        EXPECT_EQ(engine::pointFromString(c.text), c.expected) << c.text;
    }
    // The explicit length 10 keeps the zero byte and the four letters after it. Reading the text
    // as a C string would stop at the zero and wrongly accept "{1,2}".
    EXPECT_EQ(engine::pointFromString(std::string("{1,2}\0junk", 10)), Point());
}

TEST(AffineTransform, ThenAppliesTheFirstTransformFirst) {
    AffineTransform scale = AffineTransform::scaling(2, 3);
    AffineTransform move = AffineTransform::translation(10, 20);
    // Scaling first takes (1, 1) to (2, 3), and moving then gives (12, 23). In the other order the
    // point becomes (11, 21), then (22, 63).
    EXPECT_EQ(scale.then(move).apply(Point(1, 1)), Point(12, 23));
    EXPECT_EQ(move.then(scale).apply(Point(1, 1)), Point(22, 63));
}

TEST(AffineTransform, InverseUndoesTheTransform) {
    AffineTransform t = AffineTransform::rotation(0.7f)
                            .then(AffineTransform::scaling(2, -0.5f))
                            .then(AffineTransform::translation(3, -4));
    Point back = t.inverted().apply(t.apply(Point(5, 6)));
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 6, 1e-4);
    // A scale of 0 flattens the plane and has no inverse; the answer is then the identity instead
    // of a division by zero.
    EXPECT_TRUE(AffineTransform::scaling(0, 1).inverted().isIdentity());
}

TEST(AffineTransform, RectBoundsTheTurnedCorners) {
    // A quarter turn takes (x, y) to (-y, x), so the 20 x 10 rectangle covers x from -10 to 0 and
    // y from 0 to 20.
    Rect bounds =
        AffineTransform::rotation(static_cast<float>(M_PI / 2)).applyToRect(Rect(0, 0, 20, 10));
    EXPECT_NEAR(bounds.origin.x, -10, 1e-5);
    EXPECT_NEAR(bounds.origin.y, 0, 1e-5);
    EXPECT_NEAR(bounds.size.width, 10, 1e-5);
    EXPECT_NEAR(bounds.size.height, 20, 1e-5);
}

TEST(Point, DistanceMidpointAndAngle) {
    Point a(1, 1);
    Point b(4, 5);
    // The points differ by (3, 4), which gives the distance 5.
    EXPECT_FLOAT_EQ(a.getDistance(b), 5);
    EXPECT_EQ(a.getMidpoint(b), Point(2.5f, 3));
    EXPECT_FLOAT_EQ((b - a).getAngle(), std::atan2(4.0f, 3.0f));
}

}  // namespace
