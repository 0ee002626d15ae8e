/*
 * Sets up a login text field and reads it back, tolerating a missing field both ways.
 */
#include "screens/login/accountinput.h"

#include "nak2000/widgets/nak_textinput.h"
#include "ui/scrollmessagemanager.h"

namespace accountinput {

void prepare(nak2000::NAK_TextInput* field, bool password, int placeholderReminder,
             const std::string& text) {
    if (!field) return;
    field->setInputFlag(password ? engine::EditBox::InputFlag::Password
                                 : engine::EditBox::InputFlag::Sensitive);
    field->setPlaceHolder(
        ScrollMessageManager::sharedDirector()->getReminderStringByIndex(placeholderReminder));
    // Replaces whatever the field held, so preparing it again discards typed text.
    field->setText(text);
}

std::string textOf(const nak2000::NAK_TextInput* field) {
    // A caller cannot tell a missing field from a blank one.
    return field ? field->getText() : std::string();
}

}  // namespace accountinput
