#include "handler/pvpscreencalls.h"

#include "engine/base/log.h"

namespace {
void notWired(const char* operation) {
    engine::log("handler: %s is not wired", operation);
}
}  // namespace

void PvpScreenCalls::setUserInfoData(const std::array<uint32_t, 6>&) {
    notWired("setUserInfoData");
}
void PvpScreenCalls::setExchangeTime(uint32_t, uint32_t) {
    notWired("setExchangeTime");
}
void PvpScreenCalls::updateExchange() {
    notWired("updateExchange");
}
