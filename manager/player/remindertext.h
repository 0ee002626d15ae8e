// The reminder texts of "remindstring.xml" as the managers use them: the text of a number,
// and that text filled with values through ReminderFormat (never as a printf format).
// Game thread only, like the record.
#pragma once

#include <initializer_list>
#include <string>

#include "config/reminderformat.h"

namespace remindertext {

// The text of reminder n; empty when the record has none.
std::string get(int n);
// The text of reminder n filled with the values.
std::string format(int n, std::initializer_list<ReminderArg> args);
// Shows reminder n filled with the values as a passing message (ScrollMessageManager::show).
void show(int n, std::initializer_list<ReminderArg> args);

}  // namespace remindertext
