// The world chat window "ui_chat": the last chat lines (ChatDataManager's, each a paragraph of
// rich-text markup) in a scrolling rich-text view and a one-line box whose text goes to the
// world channel (27). Other players' names are buttons whose tag is "<id>-<name>": touching
// one opens the action popup for that player. Kept while hidden; each showing rebuilds the
// list, and while it is shown every new line rebuilds it. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "nak2000/richtext/mediaeventlistener.h"
#include "ui/uicompoment.h"

class UI_communication;
class CCScrollMediaText;

// "<text color='r g b a'>text</text>" for a text in a colour (its bytes from the highest);
// the empty text for an empty text.
std::string formatChatContent(const std::string& text, uint32_t colour);

class ChatComponent : public UICompoment, public MediaEventListener {
public:
    static constexpr const char* kScreenName = "ui_chat";
    static constexpr const char* kActions = "ui_mail_secondcommond";
    static constexpr int kActionsZOrder = 1000;
    static constexpr uint32_t kWorldChannel = 27;
    static constexpr int kPlaceholder = 333;
    static constexpr float kViewWidth = 640;
    static constexpr float kViewHeight = 410;
    static constexpr int kMaxParagraphs = 30;
    // The text field of the chat command holds this many bytes before its terminator.
    static constexpr size_t kTextBytes = 255;

    ChatComponent() = default;
    ~ChatComponent() override;
    const char* getClassName() const override { return "ChatComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override {}
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // A sender's button in a line: its tag names the player the popup opens for.
    void onNodeClick(int type, const std::string& tag, uint64_t data,
                     const engine::Point& point) override;

    // The view refilled from the chat history.
    void updateMessageUIList();

    // ASCII and the Chinese characters U+4E00 to U+9FA0 kept, every other byte or character
    // dropped.
    static std::string filterString(const std::string& text);
    // The text to the world channel with the player's id; the box emptied.
    void sendToWorld(const std::string& text);
    // The id and the name of a button's tag "<digits>-<name>"; false for any other tag.
    static bool readTag(const std::string& tag, uint64_t& id, std::string& name);

    bool isShow() const { return shown_; }
    void setIsShow(bool shown) { shown_ = shown; }
    UI_communication* getLayout() const { return layout_; }
    CCScrollMediaText* getView() const { return view_; }

    static ChatComponent* find();

private:
    UI_communication* layout_ = nullptr;  // child of the screen
    CCScrollMediaText* view_ = nullptr;   // child of the layout
    bool shown_ = false;
};
