// The client's idea of the server's clock: the offset between the device's clock and the
// server's, taken from the gateway's server-time command, with which every outgoing command is
// stamped; and the date and count-down texts the screens show.
//
// getTimestamp() may be called from any thread (the login job stamps its commands with it);
// everything else belongs to the game thread, the texts included.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "net/cmdsender.h"
#include "qar/base/singleton.h"

// Date and count-down fields. Filled from the device's local-time breakdown, year counts from
// 1900, month runs 0 to 11 and day 1 to 31; filled as a count-down, hour holds all the hours.
struct stGameDateTime {
    uint32_t year = 0;
    uint32_t month = 0;
    uint32_t day = 0;
    uint32_t hour = 0;
    uint32_t minute = 0;
    uint32_t second = 0;
};

class GameTime : public Qar::Singleton<GameTime> {
public:
    // Seconds of the device's clock since 1970.
    using Clock = uint32_t (*)();
    // Reminder `id` of the reminder configuration filled with `value` (the configuration's
    // safe formatter); false when the configuration has no such text.
    using ReminderLookup = std::function<bool(int id, long long value, std::string& text)>;

    static constexpr uint32_t kAnswerSize = 22;

    // The process's instance is the library's own, made by getInstance() with the device's
    // clock (the connection asks for it when it is built); a GameTime built later is not the
    // instance and the connection ignores it. Other objects (tests) may bring their own clock.
    explicit GameTime(Clock clock = systemClock);
    ~GameTime() override = default;

    // The device's clock less the offset: the server's time as the client sees it.
    virtual uint32_t getTimestamp();
    virtual void initTimestamp();
    // Takes the server's time from a server-time command (bytes 2, 1; the time at offset 6).
    // False, with a log line and nothing changed, for a command too short to hold it.
    virtual bool setGameTime(const void* cmd, uint32_t size);
    // Sends the 22-byte answer to the last server-time command through the connection and
    // takes back its awaited-reply count. False, with a log line, without a connection.
    virtual bool confirm();
    // Game clock = the server's time now; game date = its local-time breakdown.
    virtual void update();
    // Whole days and remaining seconds of the game date since the start of its year.
    virtual void getDayNum(uint32_t& days, uint32_t& seconds);
    // True when getDayNum's day differs from the one remembered (the first call remembers).
    virtual bool isDayNumChanged();
    // The game date as "%04u年%02u月%02u日%02u时%02u分".
    virtual std::string getTimeString();

    // The connection plugs its send in; null unplugs it.
    void setSender(CmdSender* sender) { sender_ = sender; }
    // The reminder configuration plugs its lookup in. Without one, or for a reminder it does
    // not have, getFormatedTime uses its own texts: 627 "%lld个月", 626 "%lld天", 234
    // "%lld小时", 235 "%lld分钟", 236 "%lld秒".
    void setReminderLookup(ReminderLookup lookup) { reminders_ = std::move(lookup); }

    // The local-time breakdown of getTimestamp().
    stGameDateTime getFormatTime();
    // "%02u:%02u:%02u": all the hours, minutes and seconds of a count-down.
    static std::string getTimeCountDownString(uint64_t seconds);
    // The first nonzero of all the hours, the minutes and the seconds as "%d"; "" for 0.
    static std::string formatTimeCountDownString(uint64_t seconds);
    // A span in its largest unit, through the reminder texts: months of 30 days (627), days
    // (626), hours (234), minutes (235) or seconds (236); each unit is used only for spans
    // strictly longer than one of it. At most 63 bytes, cut at a whole character.
    std::string getFormatedTime(uint64_t seconds);
    // "%d月%d日%d点" with the month (1 to 12), day and hour of the timestamp's local time.
    static std::string getFormatedTimeString(uint32_t timestamp);

    const stGameDateTime& gameDate() const { return date_; }
    uint64_t gameClock() const { return gameClock_; }
    uint32_t startStamp() const { return startStamp_; }
    int32_t offset() const { return offset_.load(std::memory_order_relaxed); }

    // The device's clock: the system's seconds since 1970, or what the clock given to
    // setDeviceClock answers. The process's instance reads it.
    static uint32_t systemClock();
    // Makes systemClock answer `clock` (null: the system's clock again). The desktop host's
    // atlas runs count frames with it, so that their count-downs read the same in every run.
    // Set before the game starts.
    static void setDeviceClock(Clock clock);

private:
    std::string reminder(int id, long long value);

    const Clock clock_;
    stGameDateTime date_;        // game thread
    uint64_t gameClock_ = 0;     // game thread
    uint32_t serverAtSync_ = 0;  // game thread
    uint32_t localAtSync_ = 0;   // game thread
    uint32_t startStamp_ = 0;    // game thread
    // Device clock minus server clock. Written on the game thread, read by any thread: one
    // atomic word, no lock.
    std::atomic<int32_t> offset_{0};
    bool dayKnown_ = false;        // game thread
    uint32_t dayNum_ = 0;          // game thread
    CmdSender* sender_ = nullptr;  // game thread
    ReminderLookup reminders_;     // game thread
};

// Fills `date` from the local-time breakdown of the low 32 bits of `seconds`.
void timeGetTimeData(stGameDateTime& date, uint64_t seconds);
void timeGetGameTime(stGameDateTime& date, uint64_t seconds);
// Fills `date` as a count-down: second, minute, and all the hours in hour.
void timeGetHmsData(stGameDateTime& date, uint64_t seconds);
// Seconds from the start of year 0 to the date (year counted from 0; month 0 to 11; day added
// as it stands), with the Gregorian leap years.
uint64_t timeGetTimeSecond(const stGameDateTime& date);
// The local-time breakdown of `seconds` as "%04u年%02u月%02u日%02u时%02u分".
std::string getTimeString(uint64_t seconds);
// Random year (below 2005), month (below 12), day (below 30) and hour (below 24).
stGameDateTime GetRandDateTime();
