// The widget record every widget of the library carries beside its engine node: the name the
// layout file gives it, the user-data slots screens use to remember what a widget stands for,
// the touchable flag the screen framework's touch dispatch reads, and alpha kept in the node's
// 8-bit opacity. Game thread only.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class ColorNode;
class Node;
}  // namespace engine

namespace nak2000 {

class NAK_UISprite {
public:
    NAK_UISprite() = default;
    virtual ~NAK_UISprite() = default;
    NAK_UISprite(const NAK_UISprite&) = delete;
    NAK_UISprite& operator=(const NAK_UISprite&) = delete;

    // The node's opacity as a fraction (255 gives 1.0); 1.0 when the widget has no
    // colour-and-opacity face.
    virtual float getAlpha();
    // Lowers the alpha to `alpha`, never raises it.
    virtual void initAlpha(float alpha);
    // Sets the opacity to (unsigned)(alpha x 255) cut to 8 bits; values outside 0..1 are not
    // clamped. Nothing without a colour-and-opacity face.
    virtual void setAlpha(float alpha);

    const std::string& getUIName() const { return name_; }
    void setUIName(const std::string& name) { name_ = name; }

    // Not owned.
    void* getUIData() const { return data_; }
    void setUIData(void* data) { data_ = data; }
    int32_t getUIIntData() const { return intData_; }
    void setUIIntData(int32_t value) { intData_ = value; }
    uint32_t getUIUInt32Data() const { return uint32Data_; }
    void setUIUInt32Data(uint32_t value) { uint32Data_ = value; }
    uint64_t getUIUInt64Data() const { return uint64Data_; }
    void setUIUInt64Data(uint64_t value) { uint64Data_ = value; }
    const std::string& getUIStringData() const { return stringData_; }
    void setUIStringData(const std::string& value) { stringData_ = value; }
    float getUIFloatData() const { return floatData_; }
    void setUIFloatData(float value) { floatData_ = value; }

    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    // The node face's parent in the scene graph, or null.
    engine::Node* getUIParent();
    // That parent's widget face, or null when it is missing or not a widget.
    NAK_UISprite* getUISpriteParent();

    // The two faces of a widget, found by run-time type checks; null when absent (or for a
    // null argument).
    engine::Node* asNode() { return nodeOf(this); }
    static engine::Node* nodeOf(NAK_UISprite* widget);
    static NAK_UISprite* widgetOf(engine::Node* node);

protected:
    engine::ColorNode* colorFace();

private:
    std::string name_;
    void* data_ = nullptr;
    int32_t intData_ = 0;
    uint32_t uint32Data_ = 0;
    uint64_t uint64Data_ = 0;
    std::string stringData_;
    float floatData_ = 0;
    bool touchable_ = true;
};

}  // namespace nak2000
