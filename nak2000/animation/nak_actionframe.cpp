/*
 * Turns one frame element into a retained list of objects, one for each child element in file
 * order.
 */
#include "nak2000/animation/nak_actionframe.h"

#include <tinyxml2.h>

#include "nak2000/animation/nak_actionobject.h"
#include "nak2000/base/nak_animationxml.h"

namespace nak2000 {

NAK_ActionFrame* NAK_ActionFrame::create(const tinyxml2::XMLElement* element) {
    if (!element) return nullptr;
    auto* frame = new NAK_ActionFrame;
    frame->autorelease();
    // Label and number come from the same attribute: "12" gives both, "jump" gives a label and
    // number 0.
    frame->label_ = textAttribute(element, "l");
    frame->frame_ = element->IntAttribute("l");
    frame->initObjectList(element);
    return frame;
}

NAK_ActionFrame::~NAK_ActionFrame() {
    for (NAK_ActionObject* object : objects_) object->release();
}

void NAK_ActionFrame::initObjectList(const tinyxml2::XMLElement* element) {
    if (!element) return;
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        NAK_ActionObject* object = NAK_ActionObject::create(child);
        // The object arrives autoreleased; this reference keeps it until the destructor.
        object->retain();
        objects_.push_back(object);
    }
}

}  // namespace nak2000
