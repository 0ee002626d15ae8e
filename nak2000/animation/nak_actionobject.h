// One object of one frame of a keyframe action animation file: where a named sprite (or a
// box of one colour) stands, how it is scaled, turned and faded at that frame. Game thread
// only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ref.h"

namespace tinyxml2 {
class XMLElement;
}

namespace nak2000 {

class NAK_ActionObject : public engine::Ref {
public:
    // Read from an object element (autoreleased); null for a null element.
    static NAK_ActionObject* create(const tinyxml2::XMLElement* element);
    const char* getClassName() const override { return "NAK_ActionObject"; }

    // "n" name, "x"/"y" top-left corner (y down from the window's top), "w"/"h" size,
    // "sX"/"sY" scale, "r" rotation (degrees, clockwise), "a" alpha from 0 to 1, "c" colour
    // 0xAARRGGBB. Missing numbers are 0, except the scales and the alpha, which are 1.
    void initData(const tinyxml2::XMLElement* element);

    const std::string& getName() const { return name_; }
    float getX() const { return x_; }
    float getY() const { return y_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    float getAlpha() const { return alpha_; }
    float getRotation() const { return rotation_; }
    // Set exactly when the element carries "c": the object is then a box of that colour.
    bool hasColor() const { return hasColor_; }
    uint32_t getColor() const { return color_; }

private:
    NAK_ActionObject() = default;

    std::string name_;
    float x_ = 0;
    float y_ = 0;
    int width_ = 0;
    int height_ = 0;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float alpha_ = 1;
    float rotation_ = 0;
    bool hasColor_ = false;
    uint32_t color_ = 0;
};

}  // namespace nak2000
