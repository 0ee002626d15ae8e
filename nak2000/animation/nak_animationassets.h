// One animation of a frame-and-bone animation file: its size, type and frame count, its four
// named points, the frame names, and per frame the rectangle of the drawn part plus either the
// sprite frame of a key frame (frame animations) or the prebuilt node tree of a key frame (bone
// animations). The trees are built once here and shared by every animation made from these
// assets. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {
class Node;
class SpriteFrame;
class Texture2D;
}  // namespace engine

namespace tinyxml2 {
class XMLElement;
}

namespace nak2000 {

class NAK_AnimationAssets : public engine::Ref {
public:
    enum AnimType { kFrameAnimation = 0, kBoneAnimation = 1 };

    // New assets (autoreleased) read from an animation element, its images numbered by
    // `textureIDs` (the file's texture handles in texture-number order, copied). Null for a
    // null element.
    static NAK_AnimationAssets* create(const tinyxml2::XMLElement* element,
                                       const std::vector<uint64_t>& textureIDs);

    ~NAK_AnimationAssets() override;
    const char* getClassName() const override { return "NAK_AnimationAssets"; }

    // Reads name, size and type, counts the frames and reads them as frame-animation frames
    // (type 0) or bone frames (any other type).
    bool init(const tinyxml2::XMLElement* element);
    // The four named points; a missing one is the centre (width / 2, height / 2).
    void initPointMap(const tinyxml2::XMLElement* element);

    const std::string& getName() const { return name_; }
    int getTotalFrame() const { return totalFrame_; }
    int getAnimType() const { return animType_; }
    engine::Size getAssetsSize() const { return engine::Size(width_, height_); }

    // The frame's number counted from 1, or 0 when no frame has that name.
    int getFrameIndexByName(const std::string& name) const;
    // The named point (x right, y down from the top-left corner), or the centre for a name
    // that is not there; with flip 1 the x becomes width - x.
    engine::Point getPointByName(const std::string& name, int flip) const;
    // The key frame's sprite frame, or null.
    engine::SpriteFrame* getSpriteFrameAt(int index) const;
    // The bone key frame's root node, or null.
    engine::Node* getAnimNodeAt(int index) const;
    // The frame rectangle; the zero rectangle for an index without one.
    engine::Rect getSpriteRectAt(int index) const;
    // The engine texture of texture number index + 1, or null when the index is outside the
    // list or its handle is gone.
    engine::Texture2D* getOriginalTextureAt(int index) const;
    const std::vector<uint64_t>& getTextureIDs() const { return textureIDs_; }

    // The reading steps. A key frame whose texture is missing logs and gives null.
    engine::SpriteFrame* createSpriteFrameWithXML(const tinyxml2::XMLElement* frame);
    // Builds the node of one node element (and its subtree) under `parent`; an element that
    // is neither "n" nor "i", or an image without texture, is skipped with its subtree.
    void createAnimNode(const tinyxml2::XMLElement* element, engine::Node* parent);
    // The node tree of a bone frame (autoreleased), or null when it is not a key frame.
    engine::Node* createAnimNodeFrameWithXML(const tinyxml2::XMLElement* frame);
    static int getXMLElementsCount(const tinyxml2::XMLElement* element);
    static const tinyxml2::XMLElement* getXMLElementAt(const tinyxml2::XMLElement* element,
                                                       int index);

private:
    NAK_AnimationAssets() = default;
    void initFrameAnimAssets(const tinyxml2::XMLElement* element);
    void initBoneAnimAssets(const tinyxml2::XMLElement* element);
    void nameFrame(const tinyxml2::XMLElement* frame, int index);

    std::string name_;
    float width_ = 0;
    float height_ = 0;
    int animType_ = kFrameAnimation;
    int totalFrame_ = 0;
    std::map<std::string, engine::Point> points_;
    std::map<std::string, int> frameNames_;
    std::map<int, engine::Rect> frameRects_;
    std::map<int, engine::SpriteFrame*> spriteFrames_;  // each retained
    std::map<int, engine::Node*> boneFrames_;           // each retained
    std::vector<uint64_t> textureIDs_;
};

}  // namespace nak2000
