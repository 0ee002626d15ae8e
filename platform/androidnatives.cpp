#include "platform/androidnatives.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<AndroidNatives*> gInstalled{nullptr};
}  // namespace

void AndroidNatives::install(AndroidNatives* natives) {
    gInstalled.store(natives, std::memory_order_release);
}

AndroidNatives* AndroidNatives::installed() {
    return gInstalled.load(std::memory_order_acquire);
}

}  // namespace platform
