// A push button: a title label over a background (a nine-slice sprite as a rule), with a
// title, a title colour, a title font size and a background for each state (normal,
// highlighted, disabled, selected; a state without its own falls back to normal's). The
// button sizes itself to its title plus margins, or to a preferred size, and zooms a little
// while a finger holds it. A touch that begins inside sends touch-down, moves send the drag
// events, and a touch that ends inside sends touch-up-inside (outside: touch-up-outside).
// Game thread only.
#pragma once

#include <map>
#include <string>

#include "engine/base/color.h"
#include "engine/ui/control.h"

namespace engine {

class ControlButton : public Control {
public:
    // The tag of the zoom action that runs while the button is highlighted.
    static constexpr int kZoomActionTag = static_cast<int>(0xCCCB0001u);
    static constexpr float kZoomScale = 1.1f;
    static constexpr float kZoomDuration = 0.05f;
    // Room around the title when the button sizes itself.
    static constexpr float kMarginH = 24;
    static constexpr float kMarginV = 12;

    // The default button: an empty TTF title label in the default font and no background
    // (autoreleased).
    static ControlButton* create();
    // With `label` as title label (a TTF or bitmap-font label as a rule; its text, colour
    // and size become the normal state's) and `background` as the normal background
    // (either may be null); autoreleased.
    static ControlButton* create(Node* label, Node* background);
    // A TTF title of that font and size without a background; null (log line) when the font
    // cannot be loaded.
    static ControlButton* create(const std::string& title, const std::string& fontName,
                                 float fontSize);
    // With only a background; the title label is empty.
    static ControlButton* create(Node* background);
    ControlButton();
    ~ControlButton() override;
    const char* getClassName() const override { return "ControlButton"; }
    bool init() override;
    bool initWithLabelAndBackground(Node* label, Node* background);

    // Also stops a running zoom and, with zoom on touch, zooms in (highlighted, enabled and
    // not selected) or back to 1.
    void setHighlighted(bool highlighted) override;
    // Shows the title, colour, size and background of the current state and sizes the button.
    void needsLayout() override;

    // --- Title ---
    void setTitleForState(const std::string& title, ControlState state);
    // The title of the state, or normal's when the state has none.
    std::string getTitleForState(ControlState state) const;
    void setTitleColorForState(const Color3B& color, ControlState state);
    Color3B getTitleColorForState(ControlState state) const;
    void setTitleTTFSizeForState(float size, ControlState state);
    // 0 when neither the state nor normal has one (the label keeps its own size).
    float getTitleTTFSizeForState(ControlState state) const;
    // Replaces the title label (null: none).
    void setTitleLabel(Node* label);
    Node* getTitleLabel() const { return titleLabel_; }
    // Where the title sits in the button, as fractions of its size ((0.5, 0.5) by default).
    void setLabelAnchorPoint(const Point& anchor);
    const Point& getLabelAnchorPoint() const { return labelAnchorPoint_; }

    // --- Background ---
    // The background node of a state (null removes it).
    void setBackgroundSpriteForState(Node* sprite, ControlState state);
    // The state's background, or normal's when the state has none.
    Node* getBackgroundSpriteForState(ControlState state) const;
    // The background shown now.
    Node* getBackgroundSprite() const { return backgroundSprite_; }

    // --- Size ---
    // A button with a preferred size has that size; the zero size returns to sizing by the
    // title and margins.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return preferredSize_; }
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return adjustBackgroundImage_; }

    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
    bool isPushed() const { return pushed_; }

    // --- Touches ---
    // Taken when inside, enabled, visible and under visible parents.
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

protected:
    // Runs the zoom for the current flags (or back to 1); used by setHighlighted.
    void zoomForHighlight(bool highlighted);
    // Shows the state's title text, colour and size on the label (the text and size on TTF
    // and bitmap-font labels, the colour on any colour node).
    virtual void applyTitle();

    // A finger that began on the button is down.
    bool pushed_ = false;

private:
    static unsigned int key(ControlState state) { return static_cast<unsigned int>(state); }

    Node* titleLabel_ = nullptr;
    Node* backgroundSprite_ = nullptr;
    std::map<unsigned int, std::string> titles_;
    std::map<unsigned int, Color3B> titleColors_;
    std::map<unsigned int, float> titleSizes_;
    std::map<unsigned int, Node*> backgrounds_;
    Point labelAnchorPoint_ = Point(0.5f, 0.5f);
    Size preferredSize_;
    bool adjustBackgroundImage_ = true;
    bool zoomOnTouchDown_ = true;
    // Set once the parts are in place, so that layout waits for them.
    bool ready_ = false;
};

}  // namespace engine
