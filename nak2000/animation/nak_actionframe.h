// One frame of a keyframe action animation file: its number, its label and its objects in
// element order (the later drawn on top). Game thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace tinyxml2 {
class XMLElement;
}

namespace nak2000 {

class NAK_ActionObject;

class NAK_ActionFrame : public engine::Ref {
public:
    // Read from a frame element (autoreleased); null for a null element.
    static NAK_ActionFrame* create(const tinyxml2::XMLElement* element);
    ~NAK_ActionFrame() override;
    const char* getClassName() const override { return "NAK_ActionFrame"; }

    // One object per child element, in order.
    void initObjectList(const tinyxml2::XMLElement* element);
    // The label read as a number (0 when it is not one).
    int getFrame() const { return frame_; }
    // Empty when the element has no "l".
    const std::string& getFrameLabel() const { return label_; }
    const std::vector<NAK_ActionObject*>& getActionObjectList() const { return objects_; }

private:
    NAK_ActionFrame() = default;

    int frame_ = 0;
    std::string label_;
    std::vector<NAK_ActionObject*> objects_;  // each retained
};

}  // namespace nak2000
