/*
 * Wraps a CCMediaText in a vertical scroll view and forwards the rich-text calls to it. create
 * builds the text, then the view around it, and then sets the real size on both; the other methods
 * rely on it having succeeded. Only pareseScript adjusts the scroll position, so other calls that
 * change the height leave it alone.
 */
#include "nak2000/richtext/ccscrollmediatext.h"

#include "engine/base/createautoreleased.h"
#include "engine/ui/scrollview.h"
#include "nak2000/richtext/ccmediatext.h"

namespace {
constexpr float kInitialSide = 200;
}

CCScrollMediaText* CCScrollMediaText::create(const engine::Size& size, int rowAlignment,
                                             bool flag) {
    return engine::createAutoreleased<CCScrollMediaText>([&](CCScrollMediaText* text) {
        if (!text->init()) return false;
        CCMediaText* media =
            CCMediaText::create(engine::Size(kInitialSide, kInitialSide), rowAlignment, flag);
        if (!media) return false;
        // Set before any text is parsed: it lets layOut grow the text beyond the view and stops
        // visit from clipping it.
        media->setInScrollView(true);
        engine::assignRetained(text->media_, media);
        engine::ScrollView* view = engine::ScrollView::create(size, media);
        if (!view) return false;
        view->setDirection(engine::ScrollView::Direction::Vertical);
        engine::assignRetained(text->scrollView_, view);
        text->addChild(view);
        // Comes after both members are set, so that the override replaces the text's initial 200
        // by 200 with the real size.
        text->setContentSize(size);
        return true;
    });
}

// Gives up the references taken in create; a member is null when create stopped early.
CCScrollMediaText::~CCScrollMediaText() {
    if (scrollView_) scrollView_->release();
    if (media_) media_->release();
}

// The text box takes the view's height too, so a text that had grown needs layOut to grow again.
// The null checks cover calls made before create has set the members.
void CCScrollMediaText::setContentSize(const engine::Size& size) {
    if (media_) media_->setContentSize(size);
    if (scrollView_) scrollView_->setViewSize(size);
    engine::Layer::setContentSize(size);
}

void CCScrollMediaText::pareseScript(const std::string& text) {
    media_->pareseScript(text);
    if (media_->getContentSize().height > scrollView_->getViewSize().height) {
        // The text has its new height by now, so the inset is refreshed before the offset is set.
        // A text that fits the view keeps its offset.
        scrollView_->updateInset();
        scrollView_->setContentOffset(engine::Point(0, 0), false);
    }
}

void CCScrollMediaText::setDefaultFont(const std::string& fontName, float fontSize, uint32_t argb) {
    media_->setDefaultFont(fontName, fontSize, argb);
}
void CCScrollMediaText::setMaxParagraphs(int count) {
    media_->setMaxParagraphs(count);
}
// The new paragraph is not returned; reach it through getMediaText.
void CCScrollMediaText::addParagraph(int maxRows) {
    media_->addParagraph(maxRows);
}
void CCScrollMediaText::removeAllParagraph() {
    media_->removeAllParagraph();
}
void CCScrollMediaText::layOut() {
    media_->layOut();
}
void CCScrollMediaText::setStyle(int style) {
    media_->setStyle(style);
}
void CCScrollMediaText::fitMinSize() {
    media_->fitMinSize();
}
void CCScrollMediaText::clampParagraphs() {
    media_->clampParagraphs();
}
void CCScrollMediaText::setOpacity(uint8_t opacity) {
    media_->setOpacity(opacity);
}
