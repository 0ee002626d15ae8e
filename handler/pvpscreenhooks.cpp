#include "handler/pvpscreenhooks.h"

#include "engine/base/log.h"

namespace {
void notWired(const char* operation) {
    engine::log("handler: %s is not wired", operation);
}
}  // namespace

void PvpScreenHooks::setUserInfoData(const std::array<uint32_t, 6>&) {
    notWired("setUserInfoData");
}
void PvpScreenHooks::setExchangeTime(uint32_t, uint32_t) {
    notWired("setExchangeTime");
}
void PvpScreenHooks::updateExchange() {
    notWired("updateExchange");
}
