// A layout container: the base of every generated layout class. Its factories turn one entry
// of the parsed layout file (found by key, "uiConfig_N") into one named, placed widget, not
// yet added anywhere; an entry that is missing, unnamed or names a picture the layout lacks
// gives null and one "wrong ui assets ..." log line, so a screen shows without that element.
// The container holds its layout's assets by reference count. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "nak2000/layout/nak_uiattribute.h"
#include "nak2000/widgets/nak_uicontainer.h"

namespace engine {
class Node;
class Scale9Sprite;
}  // namespace engine

namespace nak2000 {

class NAK_BigImage;
class NAK_Button;
class NAK_ColorImage;
class NAK_ControlButton;
class NAK_Image;
class NAK_ImageLabel;
class NAK_Label;
class NAK_ScrollView;
class NAK_TextInput;
class NAK_UIAssets;
class NAK_UILoader;

class NAK_UIObject : public NAK_UIContainer {
public:
    static constexpr const char* kLabelFont = "fonts/FZDaHei-B02S.TTF";

    // Out of line, as the destructor is: every generated layout class calls it, and the bases'
    // members inlined into each of them cost some 130 bytes a class.
    NAK_UIObject();
    ~NAK_UIObject() override;
    const char* getClassName() const override { return "NAK_UIObject"; }

    // The layout assets to build from (retained; null lets go of them).
    void initUIAssets(NAK_UIAssets* assets);
    NAK_UIAssets* getUIAssets() const { return assets_; }
    void setUIClassName(const std::string& name) { className_ = name; }
    const std::string& getUIClassName() const { return className_; }

    // --- Key factories: one entry of the layout, by key ---
    NAK_Image* createImage(const std::string& key);
    NAK_ColorImage* createColorImage(const std::string& key);
    NAK_BigImage* createBigImage(const std::string& key);
    NAK_Button* createButton(const std::string& key);
    NAK_UILoader* createUILoader(const std::string& key);
    NAK_Label* createUILabel(const std::string& key);
    NAK_ImageLabel* createImageLabel(const std::string& key);
    NAK_TextInput* createUITextInput(const std::string& key);
    NAK_ControlButton* createControlButton(const std::string& key);
    NAK_ScrollView* createScrollView(const std::string& key);
    // Names, anchors at (0, 0), sizes, places, scales and fades an existing container by the
    // entry of this object's layout. A null container changes nothing.
    void setUIContainerAttribute(NAK_UIContainer* container, const std::string& key);

    // --- The same from values ---
    NAK_Image* createImage(const std::string& name, const std::string& picture, float x, float y,
                           float width, float height, float scaleX, float scaleY, float alpha);
    NAK_ColorImage* createColorImage(const std::string& name, uint32_t argb, float x, float y,
                                     float width, float height, float alpha);
    NAK_BigImage* createBigImage(const std::string& name, float x, float y, float width,
                                 float height, float scaleX, float scaleY, float alpha,
                                 const std::vector<NAK_UIAttribute>& parts);
    NAK_Button* createButton(const std::string& name, float x, float y, float width, float height,
                             float scaleX, float scaleY, float alpha, const std::string& up,
                             const std::string& down, const std::string& disabled,
                             const std::string& selected);
    NAK_UILoader* createUILoader(const std::string& name, float x, float y, float width,
                                 float height, float alpha);
    NAK_Label* createUILabel(const std::string& name, float x, float y, float width, float height,
                             uint32_t rgb, const std::string& text, int fontSize,
                             const std::string& textAlign);
    NAK_ImageLabel* createImageLabel(const std::string& name, float x, float y, float width,
                                     float height, const std::string& fontName,
                                     const std::string& text, const std::string& textAlign,
                                     float charGap);
    NAK_TextInput* createUITextInput(const std::string& name, float x, float y, float width,
                                     float height, uint32_t rgb, const std::string& text,
                                     int fontSize, const std::string& textAlign);
    NAK_ControlButton* createControlButton(const std::string& name, float x, float y, float width,
                                           float height);
    NAK_ScrollView* createScrollView(const std::string& name, float x, float y, float width,
                                     float height);

    // A nine-slice sprite of the layout's frame of that name (autoreleased), or null.
    engine::Scale9Sprite* createScale9Sprite(const std::string& picture);
    // Scales the node; a widget's alpha is lowered to `alpha` (a container's through
    // setContainerAlpha). Nothing for null.
    void setCommonAttribute(engine::Node* node, float scaleX, float scaleY, float alpha);
    // Below 1 only: lowers the container's alpha and that of each direct child widget.
    void setContainerAlpha(NAK_UIContainer* container, float alpha);

private:
    // The entry of the key, or null after the log line of the factory (`what` is the
    // factory's name, `noMap` and `noEntry` the numbers of its two lines).
    const NAK_UIAttribute* entryFor(const std::string& key, const char* what, int noMap,
                                    int noEntry);

    std::string className_;
    NAK_UIAssets* assets_ = nullptr;  // retained
};

}  // namespace nak2000
