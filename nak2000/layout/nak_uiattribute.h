// One entry of a layout file: the kind, name, place, size and look of one widget, as the
// layout tool wrote it, and the maps of a parsed layout file (entries by key, sprite frames
// by name). Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace engine {
class SpriteFrame;
}

namespace nak2000 {

struct NAK_UIAttribute {
    std::string kind;  // the element's name: "Image", "Button", "BigImage" ...
    std::string name;  // empty: the entry is unusable
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    // Absent scale and alpha read as the neutral 1: an entry the tool wrote without them is
    // shown at its size and fully opaque.
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;
    uint32_t color = 0;  // 0xRRGGBB for texts, 0xAARRGGBB for colour images
    std::string assetsID;
    std::string upStateAssetsID;
    std::string downStateAssetsID;
    std::string disabledStateAssetsID;
    std::string selectedStateAssetsID;
    std::string text;
    int fontSize = 0;
    std::string fontName;
    std::string textAlign;  // "left", "center" or "right"
    float charGap = 0;
    bool isEmpty = false;
    std::vector<NAK_UIAttribute> parts;  // only for "BigImage"
};

// Entries of a layout by key ("uiConfig_1" ...), in key order.
class NAK_UIAttributeMap : public engine::Ref {
public:
    static NAK_UIAttributeMap* create();
    const char* getClassName() const override { return "NAK_UIAttributeMap"; }
    // Inserts or replaces.
    void putUIAttribute(const std::string& key, NAK_UIAttribute attribute);
    // The entry of the key; a key not present is entered with an empty entry, which is
    // answered (its empty name makes every factory refuse it).
    const NAK_UIAttribute& getUIAttribute(const std::string& key);
    bool hasUIAttribute(const std::string& key) const { return entries_.count(key) != 0; }
    const std::map<std::string, NAK_UIAttribute>& getMapData() const { return entries_; }

private:
    std::map<std::string, NAK_UIAttribute> entries_;
};

// Sprite frames of a layout by name; the first frame of a name wins. Frames are retained.
class NAK_UISpriteFrameMap : public engine::Ref {
public:
    static NAK_UISpriteFrameMap* create();
    ~NAK_UISpriteFrameMap() override;
    const char* getClassName() const override { return "NAK_UISpriteFrameMap"; }
    // Ignores a null frame and a name already present.
    void putSpriteFrame(const std::string& name, engine::SpriteFrame* frame);
    // The frame, or null.
    engine::SpriteFrame* getSpriteFrame(const std::string& name) const;
    const std::map<std::string, engine::SpriteFrame*>& getMapData() const { return frames_; }

private:
    std::map<std::string, engine::SpriteFrame*> frames_;
};

}  // namespace nak2000
