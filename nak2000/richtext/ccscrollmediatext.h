// A rich-text node inside a vertical scroll view: the view clips, the text grows with its
// paragraphs, and a text taller than the view shows its top after each parse. Game thread
// only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/layer.h"

class CCMediaText;

namespace engine {
class ScrollView;
}

class CCScrollMediaText : public engine::Layer {
public:
    // A scrolling rich text of that size and row alignment (autoreleased); null when the layer
    // does not initialise.
    static CCScrollMediaText* create(const engine::Size& size, int rowAlignment, bool flag);
    ~CCScrollMediaText() override;
    const char* getClassName() const override { return "CCScrollMediaText"; }

    // The rich text's size, the view size and its own.
    void setContentSize(const engine::Size& size) override;
    // Parses, then shows the top when the text is taller than the view.
    void pareseScript(const std::string& text);

    void setDefaultFont(const std::string& fontName, float fontSize, uint32_t argb);
    void setMaxParagraphs(int count);
    void addParagraph(int maxRows);
    void removeAllParagraph();
    void layOut();
    void setStyle(int style);
    void fitMinSize();
    void clampParagraphs();
    void setOpacity(uint8_t opacity) override;

    CCMediaText* getMediaText() const { return media_; }
    engine::ScrollView* getScrollView() const { return scrollView_; }

private:
    CCMediaText* media_ = nullptr;              // retained
    engine::ScrollView* scrollView_ = nullptr;  // retained; the only child
};
