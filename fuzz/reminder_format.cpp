// Reminder texts from arbitrary bytes, formatted with one argument of every kind: whatever the
// text's conversions, the formatter neither crashes nor reads beyond its arguments.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/reminderformat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ReminderFormat::format(text, {-7, 42u, 2.5, "text", 9000000000LL});
    ReminderFormat::format(text, {});
    return 0;
}
