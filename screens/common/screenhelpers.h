// The small steps every screen takes on its widgets and texts: show or hide a node and set a
// label's text, each doing nothing for a missing widget (a layout's getter gives null for a
// child the file lacks), and a reminder text read or shown as a passing toast by number
// (ScrollMessageManager). Game thread only.
#pragma once

#include <initializer_list>
#include <string>

#include "config/reminderformat.h"

namespace engine {
class Node;
}

namespace nak2000 {
class NAK_ImageLabel;
class NAK_Label;
}  // namespace nak2000

// Shows or hides the node; nothing for null.
void setShown(engine::Node* node, bool shown);

// Sets the label's text; nothing for null.
void setText(nak2000::NAK_Label* label, const std::string& text);
void setText(nak2000::NAK_ImageLabel* label, const std::string& text);

// Reminder text `number` as it stands.
std::string reminder(int number);
// Reminder text `number` used as a format with the values. An empty list still reads the
// text as a format ("%%" becomes "%"), which reminder(number) does not.
std::string reminder(int number, std::initializer_list<ReminderArg> args);

// The passing toast of reminder text `number`.
void toast(int number);
