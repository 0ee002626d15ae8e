// The server clock: the offset taken from the server-time command, the answer sent back, and
// the date and count-down texts.
#include "net/gametime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "recordingsender.h"

namespace {

using testsupport::fakeClock;
using testsupport::gNow;
using testsupport::RecordingSender;

// The ten-byte command: 2 and 1, four zero bytes, then the seconds at offset 6, low byte first.
// 400 = 0x190 becomes 0x90, 0x01, 0, 0.
std::vector<uint8_t> serverTime(uint32_t seconds) {
    return {2,
            1,
            0,
            0,
            0,
            0,
            uint8_t(seconds),
            uint8_t(seconds >> 8),
            uint8_t(seconds >> 16),
            uint8_t(seconds >> 24)};
}

// Local-time breakdowns in UTC, whatever the machine's zone.
class GameTimeTest : public testing::Test {
protected:
    void SetUp() override {
        const char* zone = getenv("TZ");
        hadZone_ = zone != nullptr;
        // Copied before setenv, which may invalidate the pointer that getenv returned.
        if (hadZone_) savedZone_ = zone;
        setenv("TZ", "UTC", 1);
        // Makes the C library read TZ again, so the new zone is in force for the breakdowns.
        tzset();
    }
    // Puts the zone back for the tests that follow in the same process.
    void TearDown() override {
        if (hadZone_)
            setenv("TZ", savedZone_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // Tells an unset TZ from one set to an empty text; savedZone_ is empty in both cases.
    bool hadZone_ = false;
    std::string savedZone_;
};

TEST_F(GameTimeTest, BeforeAnyServerTimeTheStampIsTheDeviceClock) {
    GameTime clock(fakeClock);
    gNow = 1700000000;
    EXPECT_EQ(clock.offset(), 0);
    EXPECT_EQ(clock.getTimestamp(), 1700000000u);
}

TEST_F(GameTimeTest, AGivenDeviceClockReplacesTheSystemsUntilItIsTakenBack) {
    // A clock built on the device's clock (as the process's instance is) follows the one
    // given; taken back, the system's seconds return.
    GameTime clock;
    // Set after the clock was built, which shows that the clock asks for its source at each
    // reading and does not fix it at construction.
    GameTime::setDeviceClock(fakeClock);
    gNow = 1798416000;
    EXPECT_EQ(GameTime::systemClock(), 1798416000u);
    EXPECT_EQ(clock.getTimestamp(), 1798416000u);
    gNow = 1798416001;
    EXPECT_EQ(clock.getTimestamp(), 1798416001u);
    // The device clock is shared by the whole process, so it has to be given back or later tests
    // would read gNow.
    GameTime::setDeviceClock(nullptr);
    // The system's second may change during the test, so the reading is held between two others
    // instead of compared for equality.
    const uint32_t before = static_cast<uint32_t>(time(nullptr));
    const uint32_t system = GameTime::systemClock();
    EXPECT_GE(system, before);
    EXPECT_LE(system, static_cast<uint32_t>(time(nullptr)));
}

// The offset is device minus server, and the stamp is the device clock minus that offset: 1000500
// - 1000000 = 500, and five seconds later 1000505 - 500 = 1000005. The second case covers a device
// that is behind.
TEST_F(GameTimeTest, OffsetIsDeviceMinusServerAndTheStampFollowsTheServer) {
    struct Case {
        uint32_t device, server;
        int32_t offset;
    };
    for (const Case& c : {Case{1000500, 1000000, 500}, Case{1000000, 1000500, -500},
                          Case{1700000000, 1700000000, 0}}) {
        GameTime clock(fakeClock);
        gNow = c.device;
        const auto cmd = serverTime(c.server);
        ASSERT_TRUE(clock.setGameTime(cmd.data(), uint32_t(cmd.size())));
        EXPECT_EQ(clock.offset(), c.offset);
        gNow = c.device + 5;
        EXPECT_EQ(clock.getTimestamp(), c.server + 5);
    }
}

TEST_F(GameTimeTest, AnswerIs22BytesWithTheServerTimeNowAt14) {
    GameTime clock(fakeClock);
    RecordingSender sender;
    clock.setSender(&sender);
    gNow = 2000000;
    const auto cmd = serverTime(0x12345678);
    ASSERT_TRUE(clock.setGameTime(cmd.data(), uint32_t(cmd.size())));
    // Lets time pass between command and answer, so an answer that merely echoed the received time
    // would fail: 0x12345678 + 5 = 0x1234567D.
    gNow += 5;
    ASSERT_TRUE(clock.confirm());
    const std::vector<uint8_t> expected = {2,    1,    0,    0,    0, 0,        // header
                                           0,    0,    0,    0,    0, 0, 0, 0,  // reserved
                                           0x7D, 0x56, 0x34, 0x12,              // T + 5
                                           0,    0,    0,    0};
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0], expected);
    EXPECT_EQ(sender.journal, (std::vector<std::string>{"send", "reduce"}))
        << "the answer expects no reply";
}

TEST_F(GameTimeTest, ConfirmWithoutAConnectionIsLoggedAndSendsNothing) {
    GameTime clock(fakeClock);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(clock.confirm());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no connection"), std::string::npos);
}

TEST_F(GameTimeTest, ServerTimeCommandTooShortChangesNothing) {
    GameTime clock(fakeClock);
    gNow = 1000;
    // Had this command been accepted, the offset would be 1000 - 400 = 600, so a remaining 0
    // proves that it was refused.
    auto cmd = serverTime(400);
    testing::internal::CaptureStderr();
    // One byte short of the ten that hold the complete time; the next call has the right length
    // but no data.
    EXPECT_FALSE(clock.setGameTime(cmd.data(), 9));
    EXPECT_FALSE(clock.setGameTime(nullptr, 10));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(clock.offset(), 0);
    EXPECT_EQ(clock.getTimestamp(), 1000u);
}

// Relies on the process's own clock having received no server time, and on the device clock having
// been taken back by the test that replaced it.
TEST_F(GameTimeTest, TheProcessClockIsTheDeviceClockUntilTheServerSpeaks) {
    const uint32_t before = uint32_t(time(nullptr));
    const uint32_t stamp = GameTime::getInstance()->getTimestamp();
    EXPECT_LE(before, stamp);
    EXPECT_LE(stamp, uint32_t(time(nullptr)));
}

// Hours are not turned into days: 90061 = 25 * 3600 + 61 gives 25:01:01, and 360000 gives three
// digits of hours.
TEST_F(GameTimeTest, CountDownShowsAllTheHours) {
    const std::map<uint64_t, std::string> cases = {
        {0, "00:00:00"},    {59, "00:00:59"},    {3599, "00:59:59"},
        {3600, "01:00:00"}, {90061, "25:01:01"}, {360000, "100:00:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GameTime::getTimeCountDownString(seconds), text) << seconds;
}

// The number comes without its unit: 61 seconds show the minute 1 and 90061 show the hour 25. With
// nothing to show, the text is empty.
TEST_F(GameTimeTest, ShortCountDownShowsItsFirstNonzeroPart) {
    const std::map<uint64_t, std::string> cases = {
        {0, ""}, {59, "59"}, {61, "1"}, {3600, "1"}, {90061, "25"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GameTime::formatTimeCountDownString(seconds), text) << seconds;
}

// A value equal to a unit stays in the smaller one: 60 is still given as 60 seconds, 61 becomes 61
// / 60 = 1 minute, and 86400 is 24 hours. A month counts as 30 days, 2592000 seconds. The last
// case gives a count beyond 32 bits, which must reach the lookup uncut.
TEST_F(GameTimeTest, FormatedTimeUsesTheLargestUnitStrictlyExceeded) {
    GameTime clock(fakeClock);
    // Returns the id and value it was given as text, so the cases can check both.
    clock.setReminderLookup([](int id, long long value, std::string& text) {
        text = "[" + std::to_string(id) + ":" + std::to_string(value) + "]";
        return true;
    });
    const std::map<uint64_t, std::string> cases = {
        {0, "[236:0]"},       {60, "[236:60]"},
        {61, "[235:1]"},      {3600, "[235:60]"},
        {3601, "[234:1]"},    {86400, "[234:24]"},
        {86401, "[626:1]"},   {2592000, "[626:30]"},
        {2592001, "[627:1]"}, {2592000ull * 5000000000ull, "[627:5000000000]"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(clock.getFormatedTime(seconds), text) << seconds;
}

TEST_F(GameTimeTest, FormatedTimeFallsBackToItsOwnTexts) {
    GameTime clock(fakeClock);
    EXPECT_EQ(clock.getFormatedTime(3600), "60分钟") << "no lookup";
    EXPECT_EQ(clock.getFormatedTime(86401), "1天");
    EXPECT_EQ(clock.getFormatedTime(3601), "1小时");
    EXPECT_EQ(clock.getFormatedTime(2592001), "1个月");
    EXPECT_EQ(clock.getFormatedTime(5), "5秒");

    // Writes a text even when it returns false. The clock must go by the return value and not use
    // that text for id 234.
    clock.setReminderLookup([](int id, long long, std::string& text) {
        text = "from the configuration";
        return id != 234;
    });
    EXPECT_EQ(clock.getFormatedTime(3601), "1小时") << "a reminder the configuration lacks";
    EXPECT_EQ(clock.getFormatedTime(5), "from the configuration");
}

TEST_F(GameTimeTest, FormatedTimeIsCutAt63BytesOnACharacterBoundary) {
    GameTime clock(fakeClock);
    std::string wide;
    for (int i = 0; i < 30; ++i) wide += "时";  // 3 bytes each
    std::string prefix;
    // Captures prefix by reference, so the assignment further down changes what this same lookup
    // returns.
    clock.setReminderLookup([&](int, long long value, std::string& text) {
        text = prefix + wide + std::to_string(value);
        return true;
    });
    // 21 characters of 3 bytes fill the 63 bytes exactly.
    EXPECT_EQ(clock.getFormatedTime(5), wide.substr(0, 63));
    prefix = "a";
    // With the extra byte, 1 + 20 * 3 = 61; one more character would need 64, so the cut falls
    // before it.
    EXPECT_EQ(clock.getFormatedTime(5), "a" + wide.substr(0, 60)) << "no half character";
}

// The date record counts years from 1900 and months from 0, as the C library's tm does: 123 is
// 2023 and 10 is November. The texts add these back. The day counts from 1.
TEST_F(GameTimeTest, DateTexts) {
    EXPECT_EQ(GameTime::getFormatedTimeString(1700000000), "11月14日22点");
    EXPECT_EQ(getTimeString(1700000000), "2023年11月14日22时13分");
    stGameDateTime date;
    timeGetTimeData(date, 1700000000);
    EXPECT_EQ(date.year, 123u);
    EXPECT_EQ(date.month, 10u);
    EXPECT_EQ(date.day, 14u);
    EXPECT_EQ(date.hour, 22u);
    EXPECT_EQ(date.minute, 13u);
    EXPECT_EQ(date.second, 20u);
    GameTime clock(fakeClock);
    gNow = 1700000000;
    EXPECT_EQ(clock.getFormatTime().day, 14u);
}

// For timeGetTimeSecond, which takes the full year here, not one counted from 1900, and for which
// month and day are amounts already elapsed: 0 and 0 mean the start of the year.
stGameDateTime dateOf(uint32_t year, uint32_t month = 0, uint32_t day = 0) {
    stGameDateTime date;
    date.year = year;
    date.month = month;
    date.day = day;
    return date;
}

TEST_F(GameTimeTest, SecondsSinceYearZeroCountGregorianLeapYears) {
    EXPECT_EQ(timeGetTimeSecond(dateOf(1)), 366u * 86400) << "year 0 is a leap year";
    // January and February of each year: 59 days, 60 in a leap year.
    const std::map<uint32_t, uint64_t> february = {
        {1900, 59}, {2000, 60}, {2023, 59}, {2024, 60}, {2100, 59}, {2400, 60},
    };
    for (const auto& [year, days] : february) {
        // Month 2 minus month 0 is the length of January and February together.
        EXPECT_EQ(timeGetTimeSecond(dateOf(year, 2)) - timeGetTimeSecond(dateOf(year)),
                  days * 86400)
            << year;
        // March to December have 306 days in each year: 59 + 306 = 365 and 60 + 306 = 366.
        EXPECT_EQ(timeGetTimeSecond(dateOf(year + 1)) - timeGetTimeSecond(dateOf(year)),
                  (days + 306) * 86400)
            << year;
    }
    // Against the C library's calendar: 1970 to the start of 2100.
    tm start{};
    // tm counts years from 1900 but days from 1; a day left at 0 would mean 31 December of the
    // year before.
    start.tm_year = 2100 - 1900;
    start.tm_mday = 1;
    EXPECT_EQ(timeGetTimeSecond(dateOf(2100)) - timeGetTimeSecond(dateOf(1970)),
              uint64_t(timegm(&start)));
    // January's 31 days plus 29 more, and 1:02:03 = 3600 + 120 + 3 = 3723 seconds.
    stGameDateTime full = dateOf(2024, 1, 29);
    full.hour = 1;
    full.minute = 2;
    full.second = 3;
    EXPECT_EQ(timeGetTimeSecond(full) - timeGetTimeSecond(dateOf(2024)), (31u + 29) * 86400 + 3723);
}

TEST_F(GameTimeTest, UpdateTakesTheServerTimeAndItsDate) {
    GameTime clock(fakeClock);
    gNow = 500;
    const auto cmd = serverTime(1704067200);  // 2024-01-01 00:00:00
    ASSERT_TRUE(clock.setGameTime(cmd.data(), uint32_t(cmd.size())));
    gNow = 510;
    // The date and day number are taken at update(), so each move of gNow below is followed by one
    // before the results are read.
    clock.update();
    // The server's 1704067200 plus the ten seconds passed on the device.
    EXPECT_EQ(clock.gameClock(), 1704067210u);
    EXPECT_EQ(clock.gameDate().year, 124u);
    EXPECT_EQ(clock.getTimeString(), "2024年01月01日00时00分");
    uint32_t days = 0, seconds = 0;
    clock.getDayNum(days, seconds);
    EXPECT_EQ(days, 1u) << "1 January is day 1";
    EXPECT_EQ(seconds, 10u);

    EXPECT_FALSE(clock.isDayNumChanged()) << "the first call remembers";
    gNow += 3600;
    clock.update();
    EXPECT_FALSE(clock.isDayNumChanged());
    // January and February of 2024 have 31 + 29 = 60 days, so this lands on day 61.
    gNow += 86400 * 60;  // 1 March of a leap year
    clock.update();
    EXPECT_TRUE(clock.isDayNumChanged());
    clock.getDayNum(days, seconds);
    EXPECT_EQ(days, 61u);
    // Reporting the change also remembered the new day, so asking again on the same day gives
    // false.
    EXPECT_FALSE(clock.isDayNumChanged());
}

// The values are random, so the test draws 200 times and checks upper bounds; minute and second
// are fixed at 0.
TEST_F(GameTimeTest, RandomStartDateStaysInItsRanges) {
    for (int i = 0; i < 200; ++i) {
        const stGameDateTime date = GetRandDateTime();
        EXPECT_LT(date.year, 2005u);
        EXPECT_LT(date.month, 12u);
        EXPECT_LT(date.day, 30u);
        EXPECT_LT(date.hour, 24u);
        EXPECT_EQ(date.minute, 0u);
        EXPECT_EQ(date.second, 0u);
    }
}

}  // namespace
