// The size and rectangle texts of sprite-sheet descriptions, and the point text they share
// with the animation files.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/geometry.h"

namespace {

using engine::Point;
using engine::Rect;
using engine::Size;

TEST(GeometryText, SheetToolTextsAreReadWithSpacesAroundNumbersAndBraces) {
    Rect rect;
    // Spaces are allowed around the braces as well as the numbers, and a negative height is read
    // as it stands.
    ASSERT_TRUE(engine::readRectText(" { {1, 2.5} , {30,-4} } ", rect));
    EXPECT_EQ(rect, Rect(1, 2.5f, 30, -4));
    Size size;
    ASSERT_TRUE(engine::readSizeText("{24,34}", size));
    EXPECT_EQ(size, Size(24, 34));
    Point point;
    ASSERT_TRUE(engine::readPointText("{-1.5, 2}", point));
    EXPECT_EQ(point, Point(-1.5f, 2));
}

TEST(GeometryText, MalformedTextsAreRefusedAndLeaveTheValueAlone) {
    // The last text is the 13 characters of a valid rectangle plus a zero byte; the length 14
    // keeps that byte, so it counts as trailing text.
    const std::string rects[] = {"",
                                 "{{0,0},{4}}",
                                 "{{0,0},{4,4}",
                                 "{{0,0}{4,4}}",
                                 "{0,0,4,4}",
                                 "{{0,0},{4,4}}x",
                                 "{{a,0},{4,4}}",
                                 "{{0,0},{inf,4}}",
                                 std::string("{{0,0},{4,4}}\0", 14)};
    for (const std::string& text : rects) {
        SCOPED_TRACE(text);
        // The nines occur in none of the texts, so even a partly written result would show.
        Rect rect(9, 9, 9, 9);
        EXPECT_FALSE(engine::readRectText(text, rect));
        EXPECT_EQ(rect, Rect(9, 9, 9, 9));
    }
    Size size(7, 7);
    // A size takes exactly two numbers, so neither a third number nor a whole rectangle is
    // accepted.
    EXPECT_FALSE(engine::readSizeText("{1,2,3}", size));
    EXPECT_FALSE(engine::readSizeText("{{1,2},{3,4}}", size));
    EXPECT_EQ(size, Size(7, 7));
    Point point(5, 5);
    EXPECT_FALSE(engine::readPointText("{1}", point));
    EXPECT_EQ(point, Point(5, 5));
}

}  // namespace
