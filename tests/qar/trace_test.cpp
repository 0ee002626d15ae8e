/*
 * Checks the exact text that the trace functions and the command timer write to standard output.
 * The timer reports from its destructor, so a test must end its scope before reading the capture.
 * One switch silences them all and keeps its state between tests.
 */
#include "qar/base/trace.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

TEST(Trace, LineFormatAndTruncation) {
    testing::internal::CaptureStdout();
    Qar::TRACE("hello %d", 7);
    std::string line = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(std::regex_match(
        line, std::regex(R"(TRACE:0-\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\]   hello 7\n)")))
        << line;

    std::string longText(700, 'x');
    testing::internal::CaptureStdout();
    Qar::TRACE("%s", longText.c_str());
    line = testing::internal::GetCapturedStdout();
    // The first run of three spaces ends the timestamp prefix, so the rest is the message: 700
    // characters come out as 511, and the newline is still added after the cut.
    EXPECT_EQ(line.substr(line.find("   ") + 3), std::string(511, 'x') + "\n");

    testing::internal::CaptureStdout();
    Qar::AssertFatal("%s", longText.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "QAR_FATAL: " + std::string(511, 'x') + "\n");
}

TEST(Trace, SwitchedOffWritesNothingUntilSwitchedOnAgain) {
    Qar::setTraceEnabled(false);
    testing::internal::CaptureStdout();
    Qar::TRACE("hidden %d", 1);
    Qar::AssertFatal("hidden");
    {
        Qar::CommandTime timer(10089, "stReturnEnterFuben", 0);
        timer.start.tv_sec -= 1;  // a second over the threshold
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // Later tests expect printed output, so the switch must not be left off.
    Qar::setTraceEnabled(true);
    testing::internal::CaptureStdout();
    Qar::AssertFatal("shown");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "QAR_FATAL: shown\n");
}

TEST(CommandTime, ReportsOnlyPastTheThreshold) {
    Qar::CommandTime timer(10089, "stReturnEnterFuben");
    EXPECT_EQ(timer.report(50), "");
    // The report's text, then the newline that ends its line.
    EXPECT_EQ(timer.report(51), "\n解析指令10089[105,39],stReturnEnterFuben 执行时间:51\n msec\n");
    // Printed whole, the line ends there too: the next line of the output starts on its own.
    testing::internal::CaptureStdout();
    {
        Qar::CommandTime late(10009, "stReturnUserInfoUserCmd", 0);
        late.start.tv_sec -= 1;  // a second over the threshold
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_GT(printed.size(), 6u);
    EXPECT_EQ(printed.substr(printed.size() - 6), " msec\n") << printed;
    // Each time is cut to milliseconds before subtracting: 11049 - 10999 = 50, although the real
    // gap is 49.001 ms.
    timeval a{10, 999999}, b{11, 49000};
    EXPECT_EQ(Qar::CommandTime::elapsedMs(a, b), 50u) << "whole milliseconds of each time";
}

}  // namespace
