// The number the platform login takes from its fifth text: what atoi reads, held to the int
// range where atoi's result would be undefined.
#include "app/androidcmds.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct NumberCase {
    const char* text;
    int expected;
};

TEST(AndroidLoginPlatformOKCmd, ReadsTheLeadingNumberAsAtoiDoes) {
    const NumberCase cases[] = {
        {"12ab", 12},
        {"ab12", 0},
        {"", 0},
        {"  42", 42},
        {"-7x", -7},
        {"+3", 3},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(c.expected, AndroidLoginPlatformOKCmd::leadingNumber(c.text)) << c.text;
    }
}

}  // namespace
