/*
 * Wraps widget setters in null checks and forwards reminder numbers to the shared
 * ScrollMessageManager.
 */
#include "screens/common/screenhelpers.h"

#include "engine/scene/node.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "ui/scrollmessagemanager.h"

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// A bare nullptr fits both setText overloads and does not compile, so an absent label must be
// passed as a typed pointer.
void setText(nak2000::NAK_Label* label, const std::string& text) {
    if (label) label->setString(text);
}

void setText(nak2000::NAK_ImageLabel* label, const std::string& text) {
    if (label) label->setString(text);
}

std::string reminder(int number) {
    return ScrollMessageManager::sharedDirector()->getReminderStringByIndex(number);
}

std::string reminder(int number, std::initializer_list<ReminderArg> args) {
    return ScrollMessageManager::sharedDirector()->getReminderStringByIndex(number, args);
}

void toast(int number) {
    ScrollMessageManager::sharedDirector()->showReminder(number);
}
