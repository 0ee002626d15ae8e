/*
 * Shows a text popup by feeding the markup of the screen's parameter block to a scrolling
 * rich-text view. onCreationComplete() has to build that view first, because onShow() passes the
 * string to showContent(), which returns at once while textView_ is null. A missing layout or text
 * area leaves it null, and the popup then shows no text.
 */
#include "screens/dialogs/tipscomponent.h"

#include "layouts/UI_cardactive_tips.h"
#include "nak2000/richtext/ccmediatext.h"
#include "nak2000/richtext/ccscrollmediatext.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {
constexpr const char* kFont = "Helvetica";
constexpr float kFontSize = 24;
constexpr uint32_t kTextColour = 0xFFFFFFFFu;
constexpr int kTextZOrder = 10;
}  // namespace

TipsComponent::~TipsComponent() {
    UI_cardactive_tips::disposeUIAssets();
}

void TipsComponent::onCreationComplete() {
    layout_ = UI_cardactive_tips::create();
    if (!layout_) return;
    addChild(layout_);
    engine::Node* area = layout_->getMc_touch_signgift();
    if (!area) return;
    // The view copies the area's size and position but hangs on the layout itself, at z-order 10.
    textView_ = CCScrollMediaText::create(area->getContentSize(), 0, false);
    if (!textView_) return;
    textView_->getMediaText()->setParagraphFocus(true);
    textView_->getMediaText()->setMaxParagraphs(kMaxParagraphs);
    textView_->setStyle(CCMediaText::kTopDown);
    textView_->setPosition(area->getPosition());
    textView_->setDefaultFont(kFont, kFontSize, kTextColour);
    layout_->addChild(textView_, kTextZOrder);
}

void TipsComponent::onShow() {
    if (UIComponentPara* block = getComponentParam()) showContent(block->getStringParam());
}

void TipsComponent::showContent(const std::string& markup) {
    if (!textView_) return;
    // The markup goes to the rich-text parser whole and unchanged: it is the server's own,
    // and nothing of another source is joined to it here.
    textView_->removeAllParagraph();
    // The old paragraphs are gone by now, so a second call replaces the text instead of adding to
    // it.
    textView_->pareseScript(markup);
}

void TipsComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                        engine::Event*) {
    if (widget && widget->getUIName() == "btn_tipsclose")
        UIManager::sharedDirector()->remove(kScreenName);
}
