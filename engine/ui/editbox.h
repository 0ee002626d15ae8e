// A one-field text entry: a button-shaped box over a nine-slice background that shows its
// text (masked in password mode) or, while empty, a placeholder. A tap opens the keyboard:
// the box becomes the focused one and its delegate hears that editing began. The keyboard
// belongs to the host: on the phone the platform's input method, on this machine the host or
// a test, which types into the focused box (`insertText`, `deleteBackward`, `pressReturn`).
// Typed text is cut at the maximum length, counted in UTF-8 characters. The input mode, input
// flag and return type tell the host's keyboard what to offer. Game thread only.
#pragma once

#include <string>

#include "engine/ui/controlbutton.h"

namespace engine {

class EditBoxDelegate;
class LabelTTF;

class EditBox : public ControlButton {
public:
    // What the keyboard is for.
    enum class InputMode { Any = 0, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
    // How the text is entered: masked (password), without suggestions (sensitive), or with
    // initial capitals.
    enum class InputFlag {
        Password = 0,
        Sensitive = 1,
        InitialCapsWord = 2,
        InitialCapsSentence = 3,
        InitialCapsAllCharacters = 4,
    };
    enum class ReturnType { Default = 0, Done, Send, Search, Go };

    // What password mode shows for each character.
    static constexpr const char* kPasswordMask = "*";
    // Room between the box's left edge and its text.
    static constexpr float kTextPadding = 5;

    // A box of `size` over `background` (a nine-slice sprite; may be null); autoreleased.
    static EditBox* create(const Size& size, Node* background);
    EditBox();
    ~EditBox() override;
    const char* getClassName() const override { return "EditBox"; }
    bool initWithSizeAndBackground(const Size& size, Node* background);

    // --- Text ---
    // Replaces the text as given (the maximum length limits typing only); the delegate is
    // not told.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeHolder_; }
    // What the box shows now: the placeholder while the text is empty, else the text, or one
    // mask per character in password mode.
    std::string getDisplayedText() const;
    bool isShowingPlaceHolder() const { return text_.empty(); }

    // The text and the placeholder are TTF labels (fonts resolved as LabelTTF resolves
    // them; without a name, its default font) at the box's left, centred in its height.
    void setFont(const std::string& name, float size);
    void setFontName(const std::string& name);
    void setFontSize(float size);
    void setFontColor(const Color3B& color);
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }
    const Color3B& getFontColor() const { return fontColor_; }
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontColor(const Color3B& color);
    const Color3B& getPlaceholderFontColor() const { return placeholderColor_; }

    // At most this many characters can be typed; 0 or less: no limit (the default).
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType getReturnType() const { return returnType_; }

    // Not owned.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // --- Editing ---
    // The box the keyboard types into, or null.
    static EditBox* getFocused();
    bool isEditing() const;
    // Begins editing (a box that edits already changes nothing); the box that was focused
    // before ends its editing first.
    void openKeyboard();
    // Ends editing; the delegate hears of the end. Nothing when the box does not edit.
    void closeKeyboard();
    // Typing into the box (only while it edits): the text is appended, cut at the last whole
    // character within the maximum length; the delegate hears of a change. False when the
    // box does not edit.
    bool insertText(const std::string& typed);
    // Removes the last character; false when the box does not edit.
    bool deleteBackward();
    // The return key: editing ends (the delegate hears of the end), then the delegate hears
    // of the return. False when the box does not edit.
    bool pressReturn();

    // A box that leaves the scene stops editing.
    void onExit() override;

private:
    void onTapped(Ref* sender, ControlEvent event);
    void refreshDisplay();
    void showOn(LabelTTF* label, const std::string& text, const std::string& font, float size,
                const Color3B& color);

    // Children of the box.
    LabelTTF* textLabel_ = nullptr;
    LabelTTF* placeholderLabel_ = nullptr;

    std::string text_;
    std::string placeHolder_;
    std::string fontName_;
    float fontSize_ = 20;
    Color3B fontColor_ = Color3B::kWhite;
    std::string placeholderFontName_;
    float placeholderFontSize_ = 20;
    Color3B placeholderColor_ = Color3B(192, 192, 192);
    int maxLength_ = 0;
    InputMode inputMode_ = InputMode::Any;
    InputFlag inputFlag_ = InputFlag::InitialCapsAllCharacters;
    ReturnType returnType_ = ReturnType::Default;
    EditBoxDelegate* delegate_ = nullptr;
};

}  // namespace engine
