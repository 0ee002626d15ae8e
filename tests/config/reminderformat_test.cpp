/*
 * Compares ReminderFormat::format with C's printf where each argument fits its conversion, and
 * with fixed strings where it does not. Arguments that do not fit, conversions left without an
 * argument and conversions it does not take must still give readable text plus a log line on
 * stderr. Those cases therefore capture stderr around each call and check result and log together.
 * The last test checks the opposite, that a fitting text logs nothing.
 */
#include "config/reminderformat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

std::string cPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The format attribute on the declaration lets the compiler check each reference call against its
// arguments, so a wrong expectation shows at build time. vsnprintf cuts the result at 511
// characters plus the terminator, so longer results need another kind of check.
std::string cPrintf(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

}  // namespace

TEST(ReminderFormat, MatchingConversionsWriteWhatPrintfWrites) {
    // C's printf is the reference for every conversion whose argument fits.
    EXPECT_EQ(ReminderFormat::format("剩余%d个", {5}), cPrintf("剩余%d个", 5));
    EXPECT_EQ(ReminderFormat::format("%u万金币", {30}), cPrintf("%u万金币", 30u));
    // The bits of -1 are read as unsigned, which gives 4294967295.
    EXPECT_EQ(ReminderFormat::format("%u", {-1}), cPrintf("%u", static_cast<unsigned>(-1)));
    EXPECT_EQ(ReminderFormat::format("%d/%d", {7, 12}), cPrintf("%d/%d", 7, 12));
    EXPECT_EQ(ReminderFormat::format("%05d|%-4d|%+d", {42, 7, 3}),
              cPrintf("%05d|%-4d|%+d", 42, 7, 3));
    EXPECT_EQ(ReminderFormat::format("%x %X %o %#x", {255, 255, 8, 16}),
              cPrintf("%x %X %o %#x", 255, 255, 8, 16));
    EXPECT_EQ(ReminderFormat::format("%lld-%s", {-9000000000LL, "名"}),
              cPrintf("%lld-%s", -9000000000LL, "名"));
    EXPECT_EQ(ReminderFormat::format("%llu", {18446744073709551615ULL}),
              cPrintf("%llu", 18446744073709551615ULL));
    EXPECT_EQ(ReminderFormat::format("%ld %lu %zu", {long(-5), 6ul, size_t(7)}),
              cPrintf("%ld %lu %zu", -5l, 6ul, size_t(7)));
    // The length modifier narrows the value before it is written: 70000 - 65536 = 4464 and 300 -
    // 256 = 44. The casts give printf the same values.
    EXPECT_EQ(ReminderFormat::format("%hd %hhu", {70000, 300}),
              cPrintf("%hd %hhu", static_cast<short>(70000), static_cast<unsigned char>(300)));
    EXPECT_EQ(ReminderFormat::format("%.0fK %.2f %e %g", {100.5, 3.14159, 1234.5, 0.0001}),
              cPrintf("%.0fK %.2f %e %g", 100.5, 3.14159, 1234.5, 0.0001));
    EXPECT_EQ(ReminderFormat::format("[%5s][%-5s][%.2s]", {"ab", "cd", "efgh"}),
              cPrintf("[%5s][%-5s][%.2s]", "ab", "cd", "efgh"));
    EXPECT_EQ(ReminderFormat::format("%c%c", {'o', 'k'}), "ok");
    EXPECT_EQ(ReminderFormat::format("100%% %d%%", {5}), "100% 5%");
    // Surplus arguments are ignored, without changing the text.
    EXPECT_EQ(ReminderFormat::format("no conversion", {1, 2}), "no conversion");
    EXPECT_EQ(ReminderFormat::format("%s", {std::string("owned")}), "owned");
    // A null string has a fixed expected result because passing null to printf's %s is undefined,
    // so there is no reference to compare with.
    EXPECT_EQ(ReminderFormat::format("[%s]", {static_cast<const char*>(nullptr)}), "[]");
}

TEST(ReminderFormat, AConversionOfTheWrongKindWritesItsArgumentPlainly) {
    struct Case {
        const char* text;
        std::vector<ReminderArg> args;
        const char* result;
    };
    // A misfit still uses up its argument: in the last case %s writes 1, and %d then gets "two",
    // not 1 again.
    const Case cases[] = {
        {"获得%s金融度", {120}, "获得120金融度"},
        {"%s小时", {-3}, "-3小时"},
        {"%d", {"text"}, "text"},
        {"%x", {"ff"}, "ff"},
        {"%f", {3}, "3"},
        {"%d", {2.5}, "2.5"},
        {"%c", {"long text"}, "long text"},
        {"%s and %d", {1, "two"}, "1 and two"},
    };
    for (const Case& c : cases) {
        // Capturing anew per case keeps the log line of one case from satisfying the check of the
        // next.
        testing::internal::CaptureStderr();
        EXPECT_EQ(ReminderFormat::format(c.text, c.args), c.result) << c.text;
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("does not fit its argument"), std::string::npos) << c.text;
    }
}

TEST(ReminderFormat, ConversionsItDoesNotFillStayAsWritten) {
    struct Case {
        const char* text;
        std::vector<ReminderArg> args;
        const char* result;
        const char* logged;
    };
    // Filling stops where the arguments end: 5 goes into the first %d, and the remaining "%d %s"
    // stays in the text as written.
    const Case cases[] = {
        {"%d %d %s", {5}, "5 %d %s", "more conversions than arguments"},
        {"%s", {}, "%s", "more conversions than arguments"},
        {"wrote%n", {1}, "wrote%n", "does not take"},
        {"%p", {1}, "%p", "does not take"},
        {"%*d", {5, 3}, "%*d", "does not take"},
        {"%1$d", {5}, "%1$d", "does not take"},
        {"%99999d", {5}, "%99999d", "does not take"},
        {"%.5000f", {1.0}, "%.5000f", "does not take"},
        {"%q", {1}, "%q", "does not take"},
        {"end %", {1}, "end %", "does not take"},
        {"%-", {1}, "%-", "does not take"},
        {"%ll", {1}, "%ll", "does not take"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(ReminderFormat::format(c.text, c.args), c.result) << c.text;
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.text << ": " << log;
        EXPECT_NE(log.find("[ReminderFormat::format]"), std::string::npos) << c.text;
    }
}

TEST(ReminderFormat, AFittingTextLogsNothingAndWidthsUpToTheLimitWork) {
    testing::internal::CaptureStderr();
    // The size is compared instead of the text, as 1000 characters would not fit the buffer of
    // cPrintf.
    EXPECT_EQ(ReminderFormat::format("%1000d", {1}).size(), 1000u);
    EXPECT_EQ(ReminderFormat::format("%d个", {INT_MIN}), std::to_string(INT_MIN) + "个");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
