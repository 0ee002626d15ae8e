/*
 * Finds a reminder by number, fills in its values and shows it as a toast, each function building
 * on the one before.
 */
#include "manager/player/remindertext.h"

#include "config/configrecords.h"
#include "net/uihooks.h"

namespace remindertext {

std::string get(int n) {
    const auto& strings = config::remindstring().string;
    auto found = strings.find(Qar::VarType(n));
    // An unknown number is no error: format and show carry on with the empty text.
    return found != strings.end() ? found->second.detail.str() : std::string();
}

std::string format(int n, std::initializer_list<ReminderArg> args) {
    return ReminderFormat::format(get(n), args);
}

void show(int n, std::initializer_list<ReminderArg> args) {
    UiHooks::get().showToast(format(n, args));
}

}  // namespace remindertext
