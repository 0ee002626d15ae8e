/*
 * Builds the chat window once and refills its rich-text view from ChatDataManager's history on
 * each showing. Typed text runs from the accept button through filterString to sendToWorld, which
 * cuts it to the command's field, sends it and empties the box. A touched name comes back from the
 * view as a tag, which readTag splits before the action popup opens. onCreationComplete may stop
 * early, so the later methods test layout_ and view_ before using them.
 */
#include "screens/social/chatcomponent.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "handler/msgsender.h"
#include "layouts/UI_communication.h"
#include "manager/player/maincharacter.h"
#include "manager/social/chatdatamanager.h"
#include "nak2000/richtext/ccmediatext.h"
#include "nak2000/richtext/ccscrollmediatext.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_textinput.h"
#include "qar/base/stringutil.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr float kViewX = 10;
constexpr float kViewY = 100;
constexpr int kViewZOrder = 10;
constexpr const char* kFont = "Helvetica";
constexpr float kFontSize = 22;
constexpr uint32_t kFontColour = 0xFFFFFFFF;
// A view laid out from the bottom up, as the newest line comes last.
constexpr int kLayoutStyle = 1;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

// The text goes between the tags as it is, so a caller must pass text whose markup characters are
// already escaped.
std::string formatChatContent(const std::string& text, uint32_t colour) {
    if (text.empty()) return "";
    return "<text color='" + StringUtil::toColorString(colour) + "'>" + text + "</text>";
}

ChatComponent::~ChatComponent() {
    // The rich text was given this screen as its listener in onCreationComplete; cutting the link
    // first keeps it from calling into an object that is being destroyed.
    if (view_ && view_->getMediaText()) view_->getMediaText()->setListener(nullptr);
    UI_communication::disposeUIAssets();
}

ChatComponent* ChatComponent::find() {
    // Gives null both when no such screen is registered and when the name belongs to another type,
    // so callers must test the result.
    return dynamic_cast<ChatComponent*>(
        UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName));
}

void ChatComponent::onCreationComplete() {
    layout_ = UI_communication::create();
    if (!layout_) return;
    addChild(layout_);
    if (layout_->getMc_page1()) layout_->getMc_page1()->setVisible(false);
    if (layout_->getMc_page2()) layout_->getMc_page2()->setVisible(false);
    // onTouchEndCompoment answers only the close and accept buttons, so the voice and emotion
    // buttons are hidden.
    if (layout_->getBtn_voice()) layout_->getBtn_voice()->setVisible(false);
    if (layout_->getBtn_emotion()) layout_->getBtn_emotion()->setVisible(false);
    if (nak2000::NAK_TextInput* input = layout_->getTxt_input()) {
        input->setText("");
        input->setPlaceHolder(
            ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kPlaceholder));
        input->setInputFlag(engine::EditBox::InputFlag::Sensitive);
    }
    view_ = CCScrollMediaText::create(engine::Size(kViewWidth, kViewHeight), 0, true);
    if (!view_) return;
    view_->getMediaText()->setParagraphFocus(true);
    view_->getMediaText()->setMaxParagraphs(kMaxParagraphs);
    view_->setStyle(kLayoutStyle);
    view_->setPosition(kViewX, kViewY);
    view_->setDefaultFont(kFont, kFontSize, kFontColour);
    view_->getMediaText()->setListener(this);
    layout_->addChild(view_, kViewZOrder);
}

void ChatComponent::onShow() {
    // Only a record for isShow(): updateMessageUIList does not test it, so a caller that wants to
    // spare a hidden window the rebuild has to ask first.
    shown_ = true;
    updateMessageUIList();
}

void ChatComponent::onHide() {
    shown_ = false;
    // An unsent draft is dropped here; the lines in the view stay until the next onShow replaces
    // them.
    if (layout_ && layout_->getTxt_input()) layout_->getTxt_input()->setText("");
}

void ChatComponent::updateMessageUIList() {
    if (!view_) return;
    // The lines are ChatDataManager's markup, names and texts already escaped there: nothing
    // is added to them here.
    const std::deque<std::string> lines = ChatDataManager::getInstance()->get_chatHistoryData();
    std::string joined;
    for (const std::string& line : lines) joined += line;
    // The joined script holds the whole history, so the old paragraphs must go first or every line
    // would appear again.
    view_->removeAllParagraph();
    view_->pareseScript(joined);
}

std::string ChatComponent::filterString(const std::string& text) {
    std::string kept;
    const size_t size = text.size();
    for (size_t at = 0; at < size;) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            kept += text[at];
            ++at;
            continue;
        }
        // The bounds test keeps a sequence cut off at the end of the text from being read past it.
        // A four-byte character starts at 0xF0 or above, fails this test and is dropped byte by
        // byte below.
        if (byte >= 0xE0 && byte <= 0xEF && at + 2 < size &&
            isContinuation(static_cast<unsigned char>(text[at + 1])) &&
            isContinuation(static_cast<unsigned char>(text[at + 2]))) {
            // Four bits of the first byte and six of each other one make the code: E4 B8 AD gives
            // 0x4000 + 0xE00 + 0x2D = 0x4E2D, which is kept. The full-width comma EF BC 8C gives
            // 0xFF0C and is dropped.
            const uint32_t code = (uint32_t(byte & 0x0F) << 12) |
                                  (uint32_t(static_cast<unsigned char>(text[at + 1]) & 0x3F) << 6) |
                                  uint32_t(static_cast<unsigned char>(text[at + 2]) & 0x3F);
            if (code >= 0x4E00 && code <= 0x9FA0) kept.append(text, at, 3);
            at += 3;
            continue;
        }
        ++at;  // any other byte alone
    }
    return kept;
}

void ChatComponent::sendToWorld(const std::string& text) {
    // This return leaves the box as it was, so a text the filter emptied stays there for editing.
    if (text.empty()) {
        // Nothing was left to say: an empty line is not sent to the world.
        engine::log("[ChatComponent::sendToWorld] the filtered text is empty: not sent");
        return;
    }
    // The limit counts bytes, not characters: 85 Chinese characters of three bytes each fill all
    // 255.
    const std::string fitted = engine::utf8Prefix(text, kTextBytes);
    MsgSender::getInstance()->sendChannelChatUserCmd(
        kWorldChannel, fitted.c_str(),
        MainCharacter::getInstance()->getPlayerBaseInfo().getCharid());
    if (layout_ && layout_->getTxt_input()) layout_->getTxt_input()->setText("");
}

bool ChatComponent::readTag(const std::string& tag, uint64_t& id, std::string& name) {
    const size_t dash = tag.find('-');
    // "-Ann" has no digits and "12-a-b" has a second dash, so both are refused; "12-" passes with
    // an empty name.
    if (dash == std::string::npos || dash == 0 || tag.find('-', dash + 1) != std::string::npos)
        return false;
    uint64_t value = 0;
    for (size_t i = 0; i < dash; ++i) {
        const char c = tag[i];
        if (c < '0' || c > '9') return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, as the product could wrap. With value 1844674407370955161 a
        // next digit 5 gives exactly UINT64_MAX and passes, while 6 is refused.
        if (value > (UINT64_MAX - digit) / 10) return false;
        value = value * 10 + digit;
    }
    // The outputs are written only once the whole tag has passed, so a false result leaves the
    // caller's values untouched.
    id = value;
    name = tag.substr(dash + 1);
    return true;
}

void ChatComponent::onNodeClick(int, const std::string& tag, uint64_t, const engine::Point&) {
    uint64_t id = 0;
    std::string name;
    if (!readTag(tag, id, name)) return;
    auto* block = new UIComponentPara;
    // The popup's onShow reads this number as its mode, which decides how the id and name are used
    // and which buttons appear.
    block->setIntParam(6);
    block->setUInt64Param(id);
    block->setStringparam(name);
    UIManager::sharedDirector()->show(kActions, kActionsZOrder, block, true);
}

void ChatComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                        engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "btn_accept") {
        nak2000::NAK_TextInput* input = layout_ ? layout_->getTxt_input() : nullptr;
        const std::string text = input ? input->getText() : "";
        // An empty box is ignored without a log line; a text that only the filter empties still
        // reaches sendToWorld, which logs it.
        if (!text.empty()) sendToWorld(filterString(text));
    }
}
