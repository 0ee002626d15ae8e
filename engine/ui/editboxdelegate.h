// What an edit box tells its owner: editing began (the keyboard opened), the typed text
// changed, editing ended (the keyboard closed) and the player pressed the return key. Game
// thread only.
#pragma once

#include <string>

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* editBox);
    virtual void editBoxEditingDidEnd(EditBox* editBox);
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text);
    virtual void editBoxReturn(EditBox* editBox);
};

}  // namespace engine
