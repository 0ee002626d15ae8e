// A widget that holds widgets: the node every layout container and control button is, with
// lookups of direct children by widget name and kind, and the touchable-children flag the
// screen framework's touch dispatch reads. Game thread only.
#pragma once

#include <string>

#include "nak2000/widgets/nak_uibasenodergba.h"
#include "nak2000/widgets/nak_uisprite.h"

namespace nak2000 {

class NAK_Button;
class NAK_ImageLabel;
class NAK_Image;
class NAK_Label;
class NAK_TextInput;
class NAK_UILoader;

class NAK_UIContainer : public NAK_UISprite, public NAK_UIBaseNodeRGBA {
public:
    // A new, initialised, empty container (autoreleased).
    static NAK_UIContainer* create();
    const char* getClassName() const override { return "NAK_UIContainer"; }

    void setTouchableChildren(bool touchable) { touchableChildren_ = touchable; }
    bool isTouchableChildren() const { return touchableChildren_; }

    // Sets the touchable flag of every direct child that is a widget, recursing into child
    // containers; other nodes and what lies below them are left alone.
    void setAllChildrenTouchable(bool touchable);
    // setAlpha on every direct child that is a widget (not deeper; not this container).
    void setAllChildrenAlpha(float alpha);

    // The first direct child, in child order, that is a widget named exactly `name`; null
    // when none is.
    engine::Node* getUIChildByName(const std::string& name) const;
    // That first match when it is of the kind; null otherwise (later children of the same
    // name are not tried).
    NAK_UIContainer* getChildContainerByName(const std::string& name) const;
    NAK_Button* getChildButtonByName(const std::string& name) const;
    NAK_Label* getChildLabelByName(const std::string& name) const;
    NAK_ImageLabel* getChildImageLabelByName(const std::string& name) const;
    NAK_Image* getChildSpriteByName(const std::string& name) const;
    NAK_TextInput* getChildTextInput(const std::string& name) const;
    NAK_UILoader* getChildUILoader(const std::string& name) const;

    // The direct child at the 0-based index, or null outside the range.
    engine::Node* getChildAt(int index) const;
    // The parent as a container, or null.
    NAK_UIContainer* getUIParentContainer() const;

private:
    bool touchableChildren_ = true;
};

// A container that is a click target of its own: the screen framework's touch dispatch
// searches its children first (while its touchable-children flag is set, the default), then
// reports a touch inside it on the control button itself.
class NAK_ControlButton : public NAK_UIContainer {
public:
    // A new control button of content size width x height (autoreleased).
    static NAK_ControlButton* createWithSize(float width, float height);
    const char* getClassName() const override { return "NAK_ControlButton"; }
};

}  // namespace nak2000
