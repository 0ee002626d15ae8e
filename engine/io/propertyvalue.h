// A property value of an animation file: the value of a node property as the file stores it,
// and the value of a keyframe. The type says which fields hold the value. Plain value; any
// thread.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

// The property types of animation files, numbered as the file writes them.
enum class PropertyType : uint8_t {
    Position = 0,        // a point, in points
    Point = 1,           // a point (anchor points and the like)
    Size = 2,            // width and height
    ScaleLock = 3,       // x and y scale
    Float = 4,           // a real
    Degrees = 5,         // an angle (also used for other reals that animate like one)
    FloatVar = 6,        // a real and its variance
    Integer = 7,         // a signed integer
    IntegerLabeled = 8,  // an integer chosen from a list (a mode, a type)
    Check = 9,           // a flag
    Byte = 10,           // 0 to 255 (opacity)
    Color3 = 11,         // red, green, blue bytes
    Color4FVar = 12,     // a float colour and its variance
    Flip = 13,           // flip in x and in y
    BlendFunc = 14,      // source and destination factors
    Texture = 15,        // a texture file name
    SpriteFrame = 16,    // a sprite-sheet file and a frame name
    String = 17,         // a text that is not shown (a name)
    Text = 18,           // a text that is shown
    FontTTF = 19,        // a TTF font name
    Block = 20,          // a menu-item callback: name and target
    BlockControl = 21,   // a control callback: name, target and control events
};
constexpr uint8_t kPropertyTypeCount = 22;

// Which object a member variable or a callback belongs to.
enum class CallbackTarget : uint8_t { None = 0, DocumentRoot = 1, Owner = 2 };

class PropertyValue {
public:
    PropertyValue() = default;
    explicit PropertyValue(PropertyType type_) : type(type_) {}

    // Readings of the value as the delegate of animated properties needs them.
    bool asBool() const { return flag; }
    float asFloat() const { return x; }
    Point asPoint() const { return Point(x, y); }
    Size asSize() const { return Size(x, y); }
    const Color3B& asColor3B() const { return color3; }
    uint8_t asByte() const { return byte; }
    int asInt() const { return integer; }
    const std::string& asText() const { return text; }

    PropertyType type = PropertyType::Float;
    // Point, Size, ScaleLock: x, y. Float, Degrees: x. FloatVar: x value, y variance.
    float x = 0;
    float y = 0;
    // Integer, IntegerLabeled; BlockControl: the control events.
    int integer = 0;
    // Check; Flip: flag is x, flag2 is y.
    bool flag = false;
    bool flag2 = false;
    uint8_t byte = 0;
    Color3B color3;
    // Color4FVar.
    Color4F color;
    Color4F colorVar;
    engine::BlendFunc blend;
    // Texture, String, Text, FontTTF: the text. SpriteFrame: the sheet in `text`, the frame
    // in `text2`. Block, BlockControl: the callback name.
    std::string text;
    std::string text2;
    CallbackTarget target = CallbackTarget::None;
};

}  // namespace engine
