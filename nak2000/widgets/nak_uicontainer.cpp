/*
 * Works on a container's direct children, using widgetOf to tell widgets from other nodes. The
 * typed lookups go through getUIChildByName and then kindOf, so the name search alone picks the
 * child and the cast only accepts or rejects it. Setting the touchable flag is the one walk here
 * that descends, container by container.
 */
#include "nak2000/widgets/nak_uicontainer.h"

#include "engine/base/createautoreleased.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_image.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_textinput.h"
#include "nak2000/widgets/nak_uiloader.h"

namespace nak2000 {

namespace {

// Null answers both a missing node and one of another class. Subclasses pass, so a
// NAK_ControlButton is also found as a NAK_UIContainer.
template <typename Kind>
Kind* kindOf(engine::Node* node) {
    return node ? dynamic_cast<Kind*>(node) : nullptr;
}

}  // namespace

NAK_UIContainer* NAK_UIContainer::create() {
    return engine::createAutoreleased<NAK_UIContainer>(
        [](NAK_UIContainer* container) { return container->init(); });
}

void NAK_UIContainer::setAllChildrenTouchable(bool touchable) {
    for (engine::Node* child : getChildren()) {
        NAK_UISprite* widget = widgetOf(child);
        if (!widget) continue;
        // This is the widget's own flag; touchableChildren_ of the containers passed on the way is
        // not changed.
        widget->setTouchable(touchable);
        if (auto* container = dynamic_cast<NAK_UIContainer*>(widget)) {
            container->setAllChildrenTouchable(touchable);
        }
    }
}

void NAK_UIContainer::setAllChildrenAlpha(float alpha) {
    for (engine::Node* child : getChildren()) {
        if (NAK_UISprite* widget = widgetOf(child)) widget->setAlpha(alpha);
    }
}

engine::Node* NAK_UIContainer::getUIChildByName(const std::string& name) const {
    for (engine::Node* child : getChildren()) {
        NAK_UISprite* widget = widgetOf(child);
        if (widget && widget->getUIName() == name) return child;
    }
    return nullptr;
}

NAK_UIContainer* NAK_UIContainer::getChildContainerByName(const std::string& name) const {
    return kindOf<NAK_UIContainer>(getUIChildByName(name));
}

// With an image and a button both named "ok", the image added first, this answers null: the search
// stops at the image and the cast rejects it.
NAK_Button* NAK_UIContainer::getChildButtonByName(const std::string& name) const {
    return kindOf<NAK_Button>(getUIChildByName(name));
}

NAK_Label* NAK_UIContainer::getChildLabelByName(const std::string& name) const {
    return kindOf<NAK_Label>(getUIChildByName(name));
}

NAK_ImageLabel* NAK_UIContainer::getChildImageLabelByName(const std::string& name) const {
    return kindOf<NAK_ImageLabel>(getUIChildByName(name));
}

NAK_Image* NAK_UIContainer::getChildSpriteByName(const std::string& name) const {
    return kindOf<NAK_Image>(getUIChildByName(name));
}

NAK_TextInput* NAK_UIContainer::getChildTextInput(const std::string& name) const {
    return kindOf<NAK_TextInput>(getUIChildByName(name));
}

NAK_UILoader* NAK_UIContainer::getChildUILoader(const std::string& name) const {
    return kindOf<NAK_UILoader>(getUIChildByName(name));
}

engine::Node* NAK_UIContainer::getChildAt(int index) const {
    // The qualified name selects the engine's method; a bare getChildAt(index) would call this one
    // again.
    return engine::Node::getChildAt(index);
}

NAK_UIContainer* NAK_UIContainer::getUIParentContainer() const {
    // A parent of another class also gives null, so climbing with this method stops at the first
    // ancestor that is not a container.
    return kindOf<NAK_UIContainer>(getParent());
}

NAK_ControlButton* NAK_ControlButton::createWithSize(float width, float height) {
    return engine::createAutoreleased<NAK_ControlButton>([&](NAK_ControlButton* button) {
        // A failed init() is reported before the content size is touched.
        if (!button->init()) return false;
        button->setContentSize(engine::Size(width, height));
        return true;
    });
}

}  // namespace nak2000
