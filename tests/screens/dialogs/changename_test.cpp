// The rename dialog "ui_change_name" on the sample layout: the rename request's bytes come from
// rename_requests.py beside this file (tests/peer/request_layouts.py's `cmd`, the name cut
// back to a character's start by Python's own UTF-8 codec).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouts/UI_charge_name.h"
#include "manager/player/gatewaysender.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_textinput.h"
#include "net/recordingsender.h"
#include "screens/dialogs/changenamecomponent.h"
#include "support/cardbags.h"
#include "support/screen_rig.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace changenametest {
namespace {

constexpr const char* kDialog = "ui_change_name";
// For the tests in which no request is sent; the request test takes its card ids from the table.
constexpr uint64_t kCard = 11104;

// Turns pairs of hex digits into bytes, so "e5908d" becomes the three bytes of one character. An
// empty text gives an empty result, and an odd last digit is dropped.
std::string unhex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

class ChangeNameTest : public screenstest::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        GatewaySender::install(&sender);
    }
    void TearDown() override {
        // The sender is a member of the fixture and dies with it, so it is uninstalled while it
        // still exists.
        GatewaySender::install(nullptr);
        ScreenRig::TearDown();
    }

    // The block carries the card id to the dialog. It is handed to showScreen and not deleted
    // here.
    void open(uint64_t card) {
        auto* block = new UIComponentPara;
        block->setUInt64Param(card);
        showScreen(kDialog, 0, block, UIManager::kComponentLayer, true);
    }
    ChangeNameComponent* dialog() { return screenOf<ChangeNameComponent>(kDialog); }
    // Looked up again on each call, because hiding removes the dialog and a kept pointer would not
    // survive it.
    nak2000::NAK_TextInput* entry() { return dialog()->getLayout()->getTxt_input(); }
    // Calls the dialog's touch handler directly, with no touch or event, where tap() finds the
    // widget by its path.
    void touch(nak2000::NAK_UISprite* widget) {
        ASSERT_NE(widget, nullptr);
        dialog()->onTouchEndCompoment(widget, nullptr, nullptr);
        runFrames(1);
    }
    bool shown() { return UIManager::sharedDirector()->isShow(kDialog); }

    testsupport::RecordingSender sender;
};

TEST_F(ChangeNameTest, OkSendsTheCardAndTheNameCutOnACharacterBoundary) {
    const auto cases = naktest::pythonTableIn("screens/dialogs", "rename_requests.py");
    // The exact count makes a short or empty table fail; otherwise the loop could run zero times
    // and the test would pass.
    ASSERT_EQ(cases.size(), 6u);
    for (const auto& words : cases) {
        // The words are the card id, the typed name, the name after the cut and the whole request,
        // all but the first in hex.
        ASSERT_EQ(words.size(), 4u);
        const uint64_t card = std::stoull(words[0]);
        const std::string typed = unhex(words[1]);
        // The cut is checked by itself first, so a wrong request below can be traced to the cut or
        // to the packing.
        EXPECT_EQ(ChangeNameComponent::requestName(typed), unhex(words[2])) << words[1];
        open(card);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->getCardId(), card);
        entry()->setText(typed);
        // Emptied for each case, so the count of one below belongs to this OK alone.
        sender.sent.clear();
        touch(dialog()->getLayout()->getMc_send()->getBtn_hero());
        ASSERT_EQ(sender.sent.size(), 1u) << words[1];
        // The size is the same for every name in the table, short or cut.
        EXPECT_EQ(sender.sent[0].size(), 46u);
        EXPECT_EQ(screenstest::hex(sender.sent[0]), words[3]) << words[1];
        EXPECT_FALSE(shown());
        // The removal needs some frames after the hide. They also let the next case open a new
        // dialog instead of meeting the old one.
        runFrames(6);
        // Hiding removed the dialog: the next rename card builds a fresh one.
        EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kDialog), nullptr);
    }
}

TEST_F(ChangeNameTest, AnEmptyNameIsRefusedAndTheDialogStays) {
    open(kCard);
    entry()->setText("");
    touch(dialog()->getLayout()->getMc_send()->getBtn_hero());
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(shown());
    // The same refusal by way of tap(), on the dialog that the first one left open.
    ASSERT_TRUE(tap("ui_change_name/mc_send/btn_hero"));
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(shown());
    screenshot("dialogs_change_name_640x960.png");
}

TEST_F(ChangeNameTest, CloseSendsNothing) {
    open(kCard);
    entry()->setText("Kestrel II");
    ASSERT_TRUE(tap("ui_change_name/btn_close"));
    runFrames(6);
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_FALSE(shown());
    // A new showing starts with a fresh entry, as the layout gives it.
    open(kCard);
    // (the sample layout's entry holds its own name).
    EXPECT_EQ(entry()->getText(), "txt_input");
}

TEST_F(ChangeNameTest, ATapOnTheEntryClearsItAndReturnKeepsTheText) {
    open(kCard);
    entry()->setText("Kestrel II");
    // Return is tried first because the touch below empties the entry.
    dialog()->editBoxReturn(entry());
    EXPECT_EQ(entry()->getText(), "Kestrel II");
    touch(entry());
    EXPECT_EQ(entry()->getText(), "");
}

TEST_F(ChangeNameTest, BothHeights) {
    for (int height : {960, 1136}) {
        useHeight(height);
        open(kCard);
        entry()->setText("Kestrel II");
        runFrames(1);
        // The dump has one line for a widget: its path, a tab, its text. The closing newline in
        // the search makes the text match to its end.
        EXPECT_NE(dump(kDialog).find("ui_change_name/txt_input\tKestrel II\n"), std::string::npos)
            << dump(kDialog);
        screenshot("dialogs_change_name_640x" + std::to_string(height) + ".png");
        // Removed so that the next height builds the dialog anew.
        UIManager::sharedDirector()->remove(kDialog);
        runFrames(6);
    }
}

}  // namespace
}  // namespace changenametest
