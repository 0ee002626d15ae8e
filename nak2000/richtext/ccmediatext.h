// A rich-text node: parses the game's small markup into paragraphs ("<p>" ... "</p>"; text
// that does not start with "<p>" is one paragraph) and lays them out in its box top-down or
// bottom-up, keeps at most a given number of paragraphs (oldest dropped first) and clips its
// drawing to its box. Clicks on links go to a MediaEventListener. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/colornode.h"

class CCMediaParagraph;
class MediaEventListener;

class CCMediaText : public engine::ColorNode {
public:
    static constexpr const char* kDefaultFont = "Helvetica";
    static constexpr float kDefaultFontSize = 20;
    static constexpr const char* kClickLayerFrame = "JH_empty.png";
    enum MediaStyle { kTopDown = 0, kBottomUp = 1 };

    // A node of that size and row alignment (1 centre, 2 right, else left), default font
    // "Helvetica" 20 white, at most 20 paragraphs (autoreleased). The flag is kept and unused.
    static CCMediaText* create(const engine::Size& size, int rowAlignment);
    static CCMediaText* create(const engine::Size& size, int rowAlignment, bool flag);
    const char* getClassName() const override { return "CCMediaText"; }

    // Sets the defaults and measures the default line height (a label showing "新").
    void setDefaultFont(const std::string& fontName, float fontSize, uint32_t argb);
    const std::string& getDefaultFontName() const { return fontName_; }
    float getDefaultFontSize() const { return fontSize_; }
    uint32_t getDefaultColor() const { return color_; }
    int getDefaultLineHeight() const { return lineHeight_; }

    // Parses rich text into new paragraphs and lays the node out. Empty text does nothing.
    void pareseScript(const std::string& text);
    // Finishes the current paragraph and starts a new one with that row limit (0: none).
    CCMediaParagraph* addParagraph(int maxRows);
    // The paragraph being written, made when there is none.
    CCMediaParagraph* getCurParagraph();
    void removeAllParagraph();
    void setMaxParagraphs(int count);
    int getMaxParagraphs() const { return maxParagraphs_; }
    // Drops the oldest paragraphs beyond the maximum.
    void clampParagraphs();
    std::vector<CCMediaParagraph*> getParagraphs() const;

    void setStyle(int style) { style_ = style; }
    int getStyle() const { return style_; }
    void setLineOffset(int offset) { lineOffset_ = offset; }
    int getLineOffset() const { return lineOffset_; }
    int getRowAlignment() const { return rowAlignment_; }
    void setParagraphFocus(bool focus) { paragraphFocus_ = focus; }
    const std::vector<engine::Size>& getTextSizeOfParagraphs() const { return paragraphSizes_; }
    void setInScrollView(bool inScrollView) { inScrollView_ = inScrollView; }
    bool isInScrollView() const { return inScrollView_; }
    // Not owned.
    void setListener(MediaEventListener* listener) { listener_ = listener; }
    MediaEventListener* getListener() const { return listener_; }

    // Places the paragraphs by the style.
    void layOut();
    // The content height becomes the sum of the paragraphs' heights; then layOut.
    void fitMinSize();
    // Its own opacity and that of every paragraph.
    void setOpacity(uint8_t opacity) override;
    // A transparent button over the current paragraph that reports type 5 and the paragraph's
    // number when clicked.
    void addClickLayer();
    void onClickBtn(engine::Ref* sender, unsigned int event);

    // Clips the children to the node's box, unless a scroll view clips it.
    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform) override;

private:
    std::string fontName_ = kDefaultFont;
    float fontSize_ = kDefaultFontSize;
    uint32_t color_ = 0xFFFFFFFFu;
    int lineHeight_ = 0;
    int lineOffset_ = 0;
    int maxParagraphs_ = 20;
    int curParagraphTag_ = 1;
    int rowAlignment_ = 0;
    int style_ = kTopDown;
    bool inScrollView_ = false;
    bool paragraphFocus_ = false;
    bool flag_ = false;
    MediaEventListener* listener_ = nullptr;
    std::vector<engine::Size> paragraphSizes_;
};
