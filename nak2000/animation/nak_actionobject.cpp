/*
 * Copies the attributes of one object element into plain fields, putting a neutral value where an
 * attribute is missing.
 */
#include "nak2000/animation/nak_actionobject.h"

#include <tinyxml2.h>

#include "nak2000/base/nak_animationxml.h"

namespace nak2000 {

NAK_ActionObject* NAK_ActionObject::create(const tinyxml2::XMLElement* element) {
    if (!element) return nullptr;
    auto* object = new NAK_ActionObject;
    object->autorelease();
    object->initData(element);
    return object;
}

void NAK_ActionObject::initData(const tinyxml2::XMLElement* element) {
    if (!element) return;
    name_ = textAttribute(element, "n");
    x_ = element->FloatAttribute("x");
    y_ = element->FloatAttribute("y");
    width_ = element->IntAttribute("w");
    height_ = element->IntAttribute("h");
    // A missing scale or alpha is the neutral value: the object shows as drawn.
    scaleX_ = element->FloatAttribute("sX", 1);
    scaleY_ = element->FloatAttribute("sY", 1);
    rotation_ = element->FloatAttribute("r");
    alpha_ = element->FloatAttribute("a", 1);
    // Presence is kept apart from the value because 0 is also a possible colour: c="0" still makes
    // a box, while no "c" leaves color_ at 0 and means a sprite.
    hasColor_ = element->Attribute("c") != nullptr;
    color_ = element->UnsignedAttribute("c");
}

}  // namespace nak2000
