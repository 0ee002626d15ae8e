/*
 * Keeps the text of an entry box and edits it for whatever keyboard the host provides. One
 * file-wide pointer names the focused box, so at most one box edits at a time, and a box that is
 * not focused answers typing, deleting and return with false. Changes to the text or its look end
 * in refreshDisplay, which updates both labels. The delegate is called after the state has
 * changed, so it sees the new text and focus.
 */
#include "engine/ui/editbox.h"

#include "engine/text/labelttf.h"
#include "engine/ui/editboxdelegate.h"

namespace engine {

namespace {

// The box the keyboard types into.
EditBox* gFocused = nullptr;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Characters counted by their first bytes, so that a stray byte counts as one.
std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char byte : text) {
        if (!isContinuation(byte)) ++count;
    }
    return count;
}

// The longest start of `text` holding at most `characters` whole characters.
std::string firstCharacters(const std::string& text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(text[i]))) continue;
        // Cutting at the first byte of the next character keeps multi-byte ones whole: for "aéb"
        // (61 C3 A9 62) and 2 characters the loop stops at index 3 and returns "aé".
        if (seen == characters) return text.substr(0, i);
        ++seen;
    }
    return text;
}

}  // namespace

EditBox* EditBox::create(const Size& size, Node* background) {
    auto* box = new EditBox;
    if (!box->initWithSizeAndBackground(size, background)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

EditBox::EditBox() = default;

EditBox::~EditBox() {
    // Otherwise the global would point at a destroyed box. The delegate is not told here.
    if (gFocused == this) gFocused = nullptr;
}

bool EditBox::initWithSizeAndBackground(const Size& size, Node* background) {
    if (!initWithLabelAndBackground(nullptr, background)) return false;
    setZoomOnTouchDown(false);
    setPreferredSize(size);
    textLabel_ = LabelTTF::create();
    placeholderLabel_ = LabelTTF::create();
    for (LabelTTF* label : {textLabel_, placeholderLabel_}) {
        label->setHorizontalAlignment(TextAlignment::Left);
        label->setAnchorPoint(Point(0, 0.5f));
        addChild(label, 2);
    }
    addTargetWithActionForControlEvents(this, static_cast<SelControlHandler>(&EditBox::onTapped),
                                        ControlEvents::kTouchUpInside);
    refreshDisplay();
    return true;
}

// --- Text ---

void EditBox::setText(const std::string& text) {
    text_ = text;
    refreshDisplay();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeHolder_ = text;
    refreshDisplay();
}

std::string EditBox::getDisplayedText() const {
    if (text_.empty()) return placeHolder_;
    if (inputFlag_ != InputFlag::Password) return text_;
    std::string masked;
    for (std::size_t i = characterCount(text_); i > 0; --i) masked += kPasswordMask;
    return masked;
}

void EditBox::setFont(const std::string& name, float size) {
    fontName_ = name;
    fontSize_ = size;
    refreshDisplay();
}

void EditBox::setFontName(const std::string& name) {
    setFont(name, fontSize_);
}

void EditBox::setFontSize(float size) {
    setFont(fontName_, size);
}

void EditBox::setFontColor(const Color3B& color) {
    fontColor_ = color;
    refreshDisplay();
}

void EditBox::setPlaceholderFont(const std::string& name, float size) {
    placeholderFontName_ = name;
    placeholderFontSize_ = size;
    refreshDisplay();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    placeholderColor_ = color;
    refreshDisplay();
}

void EditBox::setInputFlag(InputFlag flag) {
    inputFlag_ = flag;
    refreshDisplay();
}

void EditBox::showOn(LabelTTF* label, const std::string& text, const std::string& font, float size,
                     const Color3B& color) {
    // An empty name or a size of 0 or less leaves the label's present font setting as it is.
    if (!font.empty() && label->getFontName() != font) label->setFontName(font);
    if (size > 0 && label->getFontSize() != size) label->setFontSize(size);
    if (label->getString() != text) label->setString(text);
    label->setColor(color);
    label->setPosition(kTextPadding, getContentSize().height / 2);
}

void EditBox::refreshDisplay() {
    // Before init has made both labels the setters only store their values; init ends with a
    // refresh that shows them.
    if (!textLabel_ || !placeholderLabel_) return;
    bool empty = text_.empty();
    textLabel_->setVisible(!empty);
    placeholderLabel_->setVisible(empty);
    // For empty text getDisplayedText returns the placeholder, so the hidden text label is given
    // an empty string instead.
    showOn(textLabel_, empty ? std::string() : getDisplayedText(), fontName_, fontSize_,
           fontColor_);
    showOn(placeholderLabel_, placeHolder_,
           placeholderFontName_.empty() ? fontName_ : placeholderFontName_, placeholderFontSize_,
           placeholderColor_);
}

// --- Editing ---

EditBox* EditBox::getFocused() {
    return gFocused;
}

bool EditBox::isEditing() const {
    return gFocused == this;
}

void EditBox::onTapped(Ref*, ControlEvent) {
    openKeyboard();
}

void EditBox::openKeyboard() {
    if (isEditing()) return;
    // Must run while the old box is still the focused one, since closeKeyboard does nothing
    // otherwise.
    if (gFocused) gFocused->closeKeyboard();
    gFocused = this;
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
    if (!isEditing()) return;
    // Cleared before the call, so isEditing is already false inside the delegate and a nested
    // closeKeyboard returns at once.
    gFocused = nullptr;
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

bool EditBox::insertText(const std::string& typed) {
    if (!isEditing()) return false;
    std::string added = typed;
    if (maxLength_ > 0) {
        std::size_t have = characterCount(text_);
        // With a maximum of 5 and 3 characters present, "abc" is cut to "ab". setText may have
        // stored more than the maximum; the comparison then gives 0 instead of letting the
        // unsigned subtraction wrap.
        std::size_t room = have < static_cast<std::size_t>(maxLength_) ? maxLength_ - have : 0;
        added = firstCharacters(typed, room);
    }
    if (added.empty()) return true;
    text_ += added;
    refreshDisplay();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
    return true;
}

bool EditBox::deleteBackward() {
    if (!isEditing()) return false;
    if (text_.empty()) return true;
    // Steps back over continuation bytes to the character's first byte: "aé" (61 C3 A9) goes from
    // index 2 to 1, which leaves "a".
    std::size_t end = text_.size() - 1;
    while (end > 0 && isContinuation(static_cast<unsigned char>(text_[end]))) --end;
    text_.erase(end);
    refreshDisplay();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
    return true;
}

bool EditBox::pressReturn() {
    if (!isEditing()) return false;
    // Keeps the box alive for the second call, should the delegate drop the last other reference
    // when it hears of the end.
    retain();
    closeKeyboard();
    if (delegate_) delegate_->editBoxReturn(this);
    release();
    return true;
}

void EditBox::onExit() {
    closeKeyboard();
    ControlButton::onExit();
}

}  // namespace engine
