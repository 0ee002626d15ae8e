/*
 * Builds a button from a title label and per-state backgrounds, and turns touches into highlight
 * changes and control events. Titles, colours, sizes and backgrounds are kept in maps keyed by
 * state, and needsLayout is the one place that brings them to the screen: it picks the values for
 * the current state, measures the title and sizes the button. Setters store a value and then ask
 * for a layout, which does nothing until initialisation has set ready_. The touch handlers change
 * the flags first and send the event last, so targets see the button's new state.
 */
#include "engine/ui/controlbutton.h"

#include <algorithm>
#include <map>

#include "engine/actions/scaleto.h"
#include "engine/base/log.h"
#include "engine/scene/colornode.h"
#include "engine/scene/touch.h"
#include "engine/text/labelbmfont.h"
#include "engine/text/labelttf.h"

namespace engine {

namespace {

// The value set for `state`, else the one for the normal state, else `none`.
template <typename Value>
Value forState(const std::map<unsigned int, Value>& values, unsigned int state, unsigned int normal,
               const Value& none) {
    // With only a value under Normal (1), asking for Selected (8) finds nothing at first and then
    // returns the one under 1.
    auto it = values.find(state);
    if (it == values.end()) it = values.find(normal);
    return it == values.end() ? none : it->second;
}

}  // namespace

ControlButton* ControlButton::create() {
    return create(LabelTTF::create(), nullptr);
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName,
                                     float fontSize) {
    LabelTTF* label = LabelTTF::create(title, fontName, fontSize);
    if (!label) {
        log("[ControlButton::create] no title label in font \"%s\"", fontName.c_str());
        return nullptr;
    }
    return create(label, nullptr);
}

ControlButton* ControlButton::create(Node* background) {
    return create(nullptr, background);
}

ControlButton* ControlButton::create(Node* label, Node* background) {
    auto* button = new ControlButton;
    if (!button->initWithLabelAndBackground(label, background)) {
        // The button has not been autoreleased yet, so it is deleted directly here.
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

ControlButton::ControlButton() = default;

ControlButton::~ControlButton() {
    // Gives back the reference that setBackgroundSpriteForState took for each map entry.
    for (auto& [state, sprite] : backgrounds_) sprite->release();
}

bool ControlButton::init() {
    return initWithLabelAndBackground(LabelTTF::create(), nullptr);
}

bool ControlButton::initWithLabelAndBackground(Node* label, Node* background) {
    // Holds back the layouts that the calls below ask for, so that a single one runs at the end
    // with label and background in place.
    ready_ = false;
    if (!Control::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    // What the label shows now is the normal state's title.
    if (auto* ttf = dynamic_cast<LabelTTF*>(label)) {
        // The label's own text must be stored before the first layout, or applyTitle would replace
        // it with an empty title.
        titles_[key(ControlState::Normal)] = ttf->getString();
        titleSizes_[key(ControlState::Normal)] = ttf->getFontSize();
    } else if (auto* bitmap = dynamic_cast<LabelBMFont*>(label)) {
        titles_[key(ControlState::Normal)] = bitmap->getString();
    }
    // Separate from the chain above, so that a label of another type still passes on its colour if
    // it is a ColorNode. A null label fails all these casts and leaves the maps as they are.
    if (auto* colored = dynamic_cast<ColorNode*>(label)) {
        titleColors_[key(ControlState::Normal)] = colored->getColor();
    }
    setTitleLabel(label);
    if (background) setBackgroundSpriteForState(background, ControlState::Normal);
    ready_ = true;
    needsLayout();
    return true;
}

// --- State ---

void ControlButton::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    zoomForHighlight(highlighted);
}

void ControlButton::zoomForHighlight(bool highlighted) {
    // Stops the earlier zoom first, so that two scale actions never pull against each other when a
    // finger quickly goes in and out.
    stopActionByTag(kZoomActionTag);
    if (!zoomOnTouchDown_) return;
    // Reads the flags as they are now, which is why setHighlighted updates them before calling
    // this. A selected or disabled button goes to 1 even when highlighted.
    float scale = highlighted && enabled_ && !selected_ ? kZoomScale : 1.0f;
    Action* zoom = ScaleTo::create(kZoomDuration, scale);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

// --- Title ---

void ControlButton::setTitleLabel(Node* label) {
    // Setting the same label again must not remove it, as that could drop its last reference.
    if (label == titleLabel_) return;
    if (titleLabel_) removeChild(titleLabel_, true);
    titleLabel_ = label;
    if (titleLabel_) addChild(titleLabel_, 1);
    needsLayout();
}

void ControlButton::setTitleForState(const std::string& title, ControlState state) {
    titles_[key(state)] = title;
    // A change to Normal also needs a layout, because the current state may be falling back to it.
    if (state == state_ || state == ControlState::Normal) needsLayout();
}

std::string ControlButton::getTitleForState(ControlState state) const {
    return forState(titles_, key(state), key(ControlState::Normal), std::string());
}

void ControlButton::setTitleColorForState(const Color3B& color, ControlState state) {
    titleColors_[key(state)] = color;
    if (state == state_ || state == ControlState::Normal) needsLayout();
}

Color3B ControlButton::getTitleColorForState(ControlState state) const {
    return forState(titleColors_, key(state), key(ControlState::Normal), Color3B::kWhite);
}

void ControlButton::setTitleTTFSizeForState(float size, ControlState state) {
    titleSizes_[key(state)] = size;
    if (state == state_ || state == ControlState::Normal) needsLayout();
}

float ControlButton::getTitleTTFSizeForState(ControlState state) const {
    return forState(titleSizes_, key(state), key(ControlState::Normal), 0.0f);
}

void ControlButton::setLabelAnchorPoint(const Point& anchor) {
    labelAnchorPoint_ = anchor;
    needsLayout();
}

void ControlButton::applyTitle() {
    std::string title = getTitleForState(state_);
    float size = getTitleTTFSizeForState(state_);
    if (auto* ttf = dynamic_cast<LabelTTF*>(titleLabel_)) {
        // Text and size are set only when they differ, which spares the label needless work at
        // each layout. A size of 0 means none was stored, and the label keeps its own.
        if (size > 0 && size != ttf->getFontSize()) ttf->setFontSize(size);
        if (title != ttf->getString()) ttf->setString(title);
    } else if (auto* bitmap = dynamic_cast<LabelBMFont*>(titleLabel_)) {
        if (title != bitmap->getString()) bitmap->setString(title);
    }
    if (auto* colored = dynamic_cast<ColorNode*>(titleLabel_)) {
        colored->setColor(getTitleColorForState(state_));
    }
}

// --- Background ---

void ControlButton::setBackgroundSpriteForState(Node* sprite, ControlState state) {
    auto it = backgrounds_.find(key(state));
    if (it != backgrounds_.end()) {
        Node* old = it->second;
        if (old == sprite) return;
        // Cleared before the release below, so that backgroundSprite_ does not point to a
        // destroyed node while layouts are held back.
        if (old == backgroundSprite_) backgroundSprite_ = nullptr;
        removeChild(old, true);
        old->release();
        backgrounds_.erase(it);
    }
    if (sprite) {
        if (sprite->getParent() && sprite->getParent() != this) {
            log("[ControlButton::setBackgroundSpriteForState] refused a background that "
                "belongs to another node");
        } else {
            // The map holds its own reference, apart from the one that comes with being a child.
            sprite->retain();
            backgrounds_[key(state)] = sprite;
            // Starts hidden; needsLayout shows it if it belongs to the current state.
            sprite->setVisible(false);
            sprite->setAnchorPoint(Point(0.5f, 0.5f));
            // A node that is already a child is not added again, so one background can serve
            // several states. Order 0 puts it below the title, which is added at 1.
            if (!sprite->getParent()) addChild(sprite, 0);
        }
    }
    needsLayout();
}

Node* ControlButton::getBackgroundSpriteForState(ControlState state) const {
    return forState<Node*>(backgrounds_, key(state), key(ControlState::Normal), nullptr);
}

// --- Size ---

void ControlButton::setPreferredSize(const Size& size) {
    preferredSize_ = size;
    // Sizing by the title returns only when neither side is above 0. With (200, 0) the background
    // is 200 wide and 0 high, and the button takes its height from the title. This overwrites
    // whatever setAdjustBackgroundImage chose before.
    adjustBackgroundImage_ = size.width <= 0 && size.height <= 0;
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    adjustBackgroundImage_ = adjust;
    needsLayout();
}

void ControlButton::needsLayout() {
    if (!ready_) return;
    // Must come before measuring, since the title's text and font size decide its size.
    applyTitle();
    for (auto& [state, sprite] : backgrounds_) sprite->setVisible(false);
    backgroundSprite_ = getBackgroundSpriteForState(state_);
    Size title = titleLabel_ ? titleLabel_->getRealContentSize() : Size();
    // A title of 100 x 30 gives a background of 148 x 54 with the margins of 24 and 12 on each
    // side.
    Size background = adjustBackgroundImage_
                          ? Size(title.width + 2 * kMarginH, title.height + 2 * kMarginV)
                          : preferredSize_;
    if (backgroundSprite_) {
        backgroundSprite_->setContentSize(background);
        backgroundSprite_->setVisible(true);
    }
    // The button is never smaller than its title: a preferred size of 80 x 40 around a title of
    // 100 x 30 gives a button of 100 x 40, with the background still 80 x 40 and centred.
    Size size(std::max(title.width, background.width), std::max(title.height, background.height));
    Control::setContentSize(size);
    if (titleLabel_) {
        titleLabel_->setAnchorPoint(labelAnchorPoint_);
        // The same fractions serve as anchor and position, so (0, 0.5) lines the title's left edge
        // up with the button's, and (0.5, 0.5) centres it.
        titleLabel_->setPosition(size.width * labelAnchorPoint_.x,
                                 size.height * labelAnchorPoint_.y);
    }
    if (backgroundSprite_) backgroundSprite_->setPosition(size.width / 2, size.height / 2);
}

// --- Touches ---

bool ControlButton::ccTouchBegan(Touch* touch, Event*) {
    // Returning false leaves the touch unclaimed. A selected button still takes it and sends
    // touch-down, but does not zoom.
    if (!isTouchInside(touch) || !enabled_ || !isVisible() || !hasVisibleParents()) return false;
    pushed_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvents::kTouchDown);
    return true;
}

void ControlButton::ccTouchMoved(Touch* touch, Event*) {
    // A button disabled or selected during the touch loses its highlight and sends no drag events.
    if (!enabled_ || !pushed_ || selected_) {
        if (highlighted_) setHighlighted(false);
        return;
    }
    // highlighted_ remembers whether the finger was inside at the last move. Moving out, further
    // out and back in therefore sends drag-exit, drag-outside and drag-enter.
    bool inside = isTouchInside(touch);
    if (inside && !highlighted_) {
        setHighlighted(true);
        sendActionsForControlEvents(ControlEvents::kTouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(ControlEvents::kTouchDragInside);
    } else if (highlighted_) {
        setHighlighted(false);
        sendActionsForControlEvents(ControlEvents::kTouchDragExit);
    } else {
        sendActionsForControlEvents(ControlEvents::kTouchDragOutside);
    }
}

void ControlButton::ccTouchEnded(Touch* touch, Event*) {
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? ControlEvents::kTouchUpInside
                                                     : ControlEvents::kTouchUpOutside);
}

void ControlButton::ccTouchCancelled(Touch*, Event*) {
    pushed_ = false;
    setHighlighted(false);
    // Sends no touch-up event, so an action bound to touch-up-inside does not run for a cancelled
    // touch.
    sendActionsForControlEvents(ControlEvents::kTouchCancel);
}

}  // namespace engine
