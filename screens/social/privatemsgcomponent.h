// The message form "ui_mail_sendmail": the player types a private message of at most 40
// characters to the block's recipient (64-bit value the id, string the name) and sends it
// (10064). The counter shows the characters typed, three bytes of UTF-8 counting as one (a
// Chinese character). A text left empty or still the prompt is refused with reminder 96, one
// to the player's own id with 629. Kept while hidden; every showing starts on the prompt.
// Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/editboxdelegate.h"
#include "ui/uicompoment.h"

class UI_mail_sendmail;

class PrivateMsgComponent : public UICompoment, public engine::EditBoxDelegate {
public:
    static constexpr const char* kScreenName = "ui_mail_sendmail";
    static constexpr int kMaxCharacters = 40;
    static constexpr int kPrompt = 537;
    static constexpr int kNothingToSend = 96;
    static constexpr int kToYourself = 629;
    // 10064's kind of a private message, and its fields' sizes.
    static constexpr uint16_t kPrivateKind = 2;
    static constexpr size_t kNameBytes = 32;
    static constexpr size_t kTextBytes = 256;

    PrivateMsgComponent() = default;
    ~PrivateMsgComponent() override;
    const char* getClassName() const override { return "PrivateMsgComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // --- The edit box's events ---
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox*) override {}

    // The characters of a text as the counter counts them: L - 2 x (L / 3) for L bytes.
    static int countOf(const std::string& text);
    // "n/40" for the count, n at most 40.
    static std::string counterText(int count);

    void sendPrivateMsg();

    int getCounter() const { return counter_; }
    UI_mail_sendmail* getLayout() const { return layout_; }

private:
    UI_mail_sendmail* layout_ = nullptr;  // child of the screen
    int counter_ = 0;
};
