// The text fields of the account forms: an account field (no text suggestions) or a password
// field (masked), with its placeholder reminder and its first text. Game thread only.
#pragma once

#include <string>

namespace nak2000 {
class NAK_TextInput;
}

namespace accountinput {

// Nothing for a null field.
void prepare(nak2000::NAK_TextInput* field, bool password, int placeholderReminder,
             const std::string& text);
// The typed text; empty for a null field.
std::string textOf(const nak2000::NAK_TextInput* field);

}  // namespace accountinput
