// The help-text popup "ui_tips": the block's string is rich-text markup (the server's and the
// game's own rules texts), parsed as it is into a scrolling rich-text view of at most 30
// paragraphs over the layout's text area. Closing removes the screen, so every opening after
// a close builds a fresh view. Game thread only.
#pragma once

#include <string>

#include "ui/uicompoment.h"

class CCScrollMediaText;
class UI_cardactive_tips;

class TipsComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_tips";
    static constexpr int kMaxParagraphs = 30;

    TipsComponent() = default;
    ~TipsComponent() override;
    const char* getClassName() const override { return "TipsComponent"; }

    // Builds the layout and the text view over "mc_touch_signgift".
    void onCreationComplete() override;
    // Shows the block's markup; without a block the text stays.
    void onShow() override;
    // Replaces the view's paragraphs with the markup's; nothing before the view exists.
    void showContent(const std::string& markup);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);

    UI_cardactive_tips* getLayout() const { return layout_; }
    CCScrollMediaText* getTextView() const { return textView_; }

private:
    UI_cardactive_tips* layout_ = nullptr;   // child of the screen
    CCScrollMediaText* textView_ = nullptr;  // child of the layout
};
