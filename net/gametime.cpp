/*
 * Estimates the server's time between synchronisations and turns times into dates and display
 * texts. setGameTime records the server's stamp beside the device's own; from that pair confirm
 * answers the server and update moves the game clock and its calendar date on. getTimeString and
 * the day count use the date of the last update, while getTimestamp and getFormatTime read the
 * clock afresh. The free functions at the end do the calendar arithmetic for the class.
 */
#include "net/gametime.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

#include "engine/base/log.h"
#include "net/layouts.h"

namespace {

// The clock systemClock answers with in place of the system's, or null.
std::atomic<GameTime::Clock> deviceClock{nullptr};

// The process's server clock, built before the game starts so that the login job on the
// worker thread never races its creation.
GameTime theGameTime;

constexpr uint32_t kFormatedTimeMax = 63;

// The texts used while the reminder configuration has none; constant, so safe for printf.
std::string fallbackReminder(int id, long long value) {
    const char* unit = id == 627   ? "个月"
                       : id == 626 ? "天"
                       : id == 234 ? "小时"
                       : id == 235 ? "分钟"
                                   : "秒";
    char text[64];
    snprintf(text, sizeof text, "%lld%s", value, unit);
    return text;
}

// Cuts `text` to at most `max` bytes without splitting a UTF-8 character.
void cutWhole(std::string& text, size_t max) {
    if (text.size() <= max) return;
    // A byte of the form 10xxxxxx continues a character, so the cut moves back to a lead byte. If
    // a three-byte character starts at byte 62 and the limit is 63, the text is cut to 62 bytes.
    size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
}

std::string dateText(const stGameDateTime& date) {
    char text[256];
    // The date keeps the convention of tm: years since 1900 and months from 0.
    snprintf(text, sizeof text, "%04u年%02u月%02u日%02u时%02u分", date.year + 1900, date.month + 1,
             date.day, date.hour, date.minute);
    return text;
}

bool isLeap(uint64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

// The date is a random one until the first update.
GameTime::GameTime(Clock clock) : clock_(clock), date_(GetRandDateTime()) {}

uint32_t GameTime::systemClock() {
    if (Clock clock = deviceClock.load(std::memory_order_relaxed)) return clock();
    return static_cast<uint32_t>(time(nullptr));
}

void GameTime::setDeviceClock(Clock clock) {
    deviceClock.store(clock, std::memory_order_relaxed);
}

uint32_t GameTime::getTimestamp() {
    // Works modulo 2^32. If the device read 1000 when the server said 1060, the offset is -60, and
    // at device time 1005 the result is 1065.
    return clock_() - static_cast<uint32_t>(offset_.load(std::memory_order_relaxed));
}

void GameTime::initTimestamp() {
    startStamp_ = clock_();
}

bool GameTime::setGameTime(const void* cmd, uint32_t size) {
    Ret::ServerTime time;
    // An unreadable command leaves the previous synchronisation in force.
    if (!time.read(cmd, size)) return false;
    const uint32_t server = time.server;
    const uint32_t now = clock_();
    serverAtSync_ = server;
    localAtSync_ = now;
    offset_.store(static_cast<int32_t>(now - server), std::memory_order_relaxed);
    return true;
}

bool GameTime::confirm() {
    if (sender_ == nullptr) {
        engine::log("GameTime::confirm: no connection to answer the server time through");
        return false;
    }
    static_assert(Req::ServerTimeAnswer::kSize == kAnswerSize);
    // The server's stamp plus the device seconds since: a stamp of 5000 received at local 4900 and
    // answered at 4903 sends 5003.
    const std::vector<uint8_t> answer =
        Req::ServerTimeAnswer().set_estimate(serverAtSync_ + (clock_() - localAtSync_)).take();
    sender_->sendcmd(answer.data(), kAnswerSize);
    // The answer settles one awaited reply; without a sender the count is left alone.
    sender_->reduceCmdCount();
    return true;
}

void GameTime::update() {
    gameClock_ = serverAtSync_ + (clock_() - localAtSync_);
    timeGetTimeData(date_, gameClock_);
}

void GameTime::getDayNum(uint32_t& days, uint32_t& seconds) {
    stGameDateTime calendar = date_;
    // timeGetTimeSecond expects the full year, while date_ counts from 1900.
    calendar.year += 1900;
    stGameDateTime yearStart;
    yearStart.year = calendar.year;
    const uint64_t d = timeGetTimeSecond(calendar) - timeGetTimeSecond(yearStart);
    days = static_cast<uint32_t>(d / 86400);
    seconds = static_cast<uint32_t>(d % 86400);
}

bool GameTime::isDayNumChanged() {
    uint32_t days, seconds;
    getDayNum(days, seconds);
    // The first call only records the day, so starting up does not count as a change. If the day
    // then goes from 41 to 42, one call returns true and the next returns false again.
    if (!dayKnown_) {
        dayKnown_ = true;
        dayNum_ = days;
        return false;
    }
    if (days == dayNum_) return false;
    dayNum_ = days;
    return true;
}

std::string GameTime::getTimeString() {
    return dateText(date_);
}

stGameDateTime GameTime::getFormatTime() {
    stGameDateTime date;
    timeGetTimeData(date, getTimestamp());
    return date;
}

std::string GameTime::getTimeCountDownString(uint64_t seconds) {
    stGameDateTime span;
    timeGetHmsData(span, seconds);
    char text[256];
    // Hours are not wrapped into days: 90061 seconds give 25:01:01.
    snprintf(text, sizeof text, "%02u:%02u:%02u", span.hour, span.minute, span.second);
    return text;
}

std::string GameTime::formatTimeCountDownString(uint64_t seconds) {
    stGameDateTime span;
    timeGetHmsData(span, seconds);
    // Only the largest nonzero unit is shown, without its name: 7325 seconds give "2" for the
    // hours, and 0 seconds give an empty text.
    const uint32_t first = span.hour ? span.hour : span.minute ? span.minute : span.second;
    if (first == 0) return {};
    char text[32];
    snprintf(text, sizeof text, "%d", static_cast<int>(first));
    return text;
}

std::string GameTime::reminder(int id, long long value) {
    std::string text;
    // The configured text counts only when the callback returns true; whatever a failed call left
    // in `text` is dropped.
    if (reminders_ && reminders_(id, value, text)) return text;
    return fallbackReminder(id, value);
}

std::string GameTime::getFormatedTime(uint64_t seconds) {
    const auto s = static_cast<long long>(seconds);
    std::string text;
    // The comparisons are strict, so a full unit still shows in the smaller one: 86400 seconds
    // read as 24 hours and 86401 as 1 day. 2592000 seconds are 30 days.
    if (seconds > 2592000)
        text = reminder(627, s / 2592000);
    else if (seconds > 86400)
        text = reminder(626, s / 86400);
    else if (seconds > 3600)
        text = reminder(234, s / 3600);
    else if (seconds > 60)
        text = reminder(235, s / 60);
    else
        text = reminder(236, s);
    cutWhole(text, kFormatedTimeMax);
    return text;
}

std::string GameTime::getFormatedTimeString(uint32_t timestamp) {
    stGameDateTime date;
    timeGetTimeData(date, timestamp);
    char text[64];
    snprintf(text, sizeof text, "%d月%d日%d点", static_cast<int>(date.month + 1),
             static_cast<int>(date.day), static_cast<int>(date.hour));
    return text;
}

void timeGetTimeData(stGameDateTime& date, uint64_t seconds) {
    // Only the low 32 bits of `seconds` are used. The result is in the device's time zone, so the
    // days counted from it change at local midnight.
    const time_t when = static_cast<time_t>(static_cast<uint32_t>(seconds));
    tm local{};
    localtime_r(&when, &local);
    date.year = static_cast<uint32_t>(local.tm_year);
    date.month = static_cast<uint32_t>(local.tm_mon);
    date.day = static_cast<uint32_t>(local.tm_mday);
    date.hour = static_cast<uint32_t>(local.tm_hour);
    date.minute = static_cast<uint32_t>(local.tm_min);
    date.second = static_cast<uint32_t>(local.tm_sec);
}

void timeGetGameTime(stGameDateTime& date, uint64_t seconds) {
    timeGetTimeData(date, seconds);
}

void timeGetHmsData(stGameDateTime& date, uint64_t seconds) {
    // Sets these three fields alone; year, month and day keep what they held.
    date.second = static_cast<uint32_t>(seconds % 60);
    date.minute = static_cast<uint32_t>(seconds / 60 % 60);
    date.hour = static_cast<uint32_t>(seconds / 3600);
}

uint64_t timeGetTimeSecond(const stGameDateTime& date) {
    static const uint32_t kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Year 0 counts as a leap year, so year 1 starts after 365 + 1 - 1 + 1 = 366 days. The total
    // does not start at 1970 and serves for differences between two dates.
    const uint64_t year = date.year;
    // Days of the years before: 365 each, plus one for each leap year from year 0 on.
    uint64_t days = year * 365 + (year + 3) / 4 - (year + 99) / 100 + (year + 399) / 400;
    // Months count from 0; the bound of 12 keeps a larger value inside the table.
    for (uint32_t month = 0; month < date.month && month < 12; ++month)
        days += kMonthDays[month] + (month == 1 && isLeap(year) ? 1 : 0);
    days += date.day;
    return days * 86400 + uint64_t(date.hour) * 3600 + uint64_t(date.minute) * 60 + date.second;
}

std::string getTimeString(uint64_t seconds) {
    stGameDateTime date;
    timeGetTimeData(date, seconds);
    return dateText(date);
}

stGameDateTime GetRandDateTime() {
    // One generator per thread, so calls from different threads need no lock.
    static thread_local std::mt19937 random{std::random_device{}()};
    stGameDateTime date;
    date.year = random() % 2005;
    date.month = random() % 12;
    date.day = random() % 30;
    date.hour = random() % 24;
    return date;
}
