// The analytics SDK on this machine: every call is recorded in CallLog::analytics(); the
// per-frame step is only counted, so that a long run does not push the real records out.
#include "platform/mobclickcpp.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/calllog.h"

namespace umeng {

namespace {

// Turns null into empty text, since a std::string must not be built from a null pointer.
std::string text(const char* value) {
    return value ? value : "";
}

// Fifteen significant digits hide binary rounding: 0.1 is written as "0.1" and 6.0 as "6", which
// keeps the recorded text easy to compare.
std::string number(double value) {
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

// The common path for every recorded call. The record's signature stays empty and found stays
// true, their defaults, because no JNI lookup is involved.
void record(const char* operation, std::vector<std::string> arguments = {}) {
    platform::desktop::CallRecord call;
    call.receiver = "umeng::MobClickCpp";
    call.operation = operation;
    call.arguments = std::move(arguments);
    platform::desktop::CallLog::analytics().add(std::move(call));
}

}  // namespace

void MobClickCpp::start(const char* appKey, const char* channelId) {
    record("start", {text(appKey), text(channelId)});
}

// The elapsed time is ignored; only the tick counter grows, so neither the records nor their total
// change.
void MobClickCpp::update(float) {
    platform::desktop::CallLog::analytics().tick();
}

void MobClickCpp::enterBackground() {
    record("enterBackground");
}

void MobClickCpp::enterForeground() {
    record("enterForeground");
}

void MobClickCpp::startLevel(const char* level) {
    record("startLevel", {text(level)});
}

void MobClickCpp::finishLevel(const char* level) {
    record("finishLevel", {text(level)});
}

void MobClickCpp::failLevel(const char* level) {
    record("failLevel", {text(level)});
}

// Arguments keep the parameter order: pay(6.0, 2, 60.0) is recorded as "6", "2", "60".
void MobClickCpp::pay(double cash, int source, double coin) {
    record("pay", {number(cash), std::to_string(source), number(coin)});
}

// The price is recorded as passed, not multiplied by the amount: buy("sword", 2, 1.5) gives
// "sword", "2", "1.5".
void MobClickCpp::buy(const char* item, int amount, double price) {
    record("buy", {text(item), std::to_string(amount), number(price)});
}

void MobClickCpp::use(const char* item, int amount, double price) {
    record("use", {text(item), std::to_string(amount), number(price)});
}

void MobClickCpp::setUserLevel(int level) {
    record("setUserLevel", {std::to_string(level)});
}

void MobClickCpp::profileSignIn(const char* userId, const char* provider) {
    record("profileSignIn", {text(userId), text(provider)});
}

// Closes nothing: the log stays readable, and calls made afterwards are still recorded.
void MobClickCpp::end() {
    record("end");
}

}  // namespace umeng
