/*
 * Reads one animation element into lookup tables keyed by frame index counted from 0. Frame
 * animations fill a table of sprite frames and bone animations a table of node trees, and both
 * have entries for key frames only, whereas rectangles are kept for every frame. Textures are held
 * as IDs and resolved while the pictures are built, so the IDs must be in place before init(). The
 * getters then only search the tables and return null, zero or a centre point when nothing is
 * found.
 */
#include "nak2000/animation/nak_animationassets.h"

#include <tinyxml2.h>

#include <cmath>
#include <cstring>

#include "engine/base/affinetransform.h"
#include "engine/base/color.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/spriteframe.h"
#include "engine/scene/colornode.h"
#include "nak2000/animation/nak_texture2d.h"
#include "nak2000/base/nak_animationxml.h"
#include "nak2000/base/spriteframeutil.h"

namespace nak2000 {

namespace {

// Attributes that may place a point. Other names never enter the table, so asking for them gives
// the centre.
const char* const kPointNames[] = {"mc_gravityPoint", "mc_centerPoint", "mc_shootPoint",
                                   "mc_headPoint"};

}  // namespace

NAK_AnimationAssets* NAK_AnimationAssets::create(const tinyxml2::XMLElement* element,
                                                 const std::vector<uint64_t>& textureIDs) {
    if (!element) return nullptr;
    auto* assets = new NAK_AnimationAssets;
    assets->autorelease();
    // The order matters: building frames looks up textures by these IDs, and initPointMap() needs
    // the width and height that init() reads.
    assets->textureIDs_ = textureIDs;
    assets->init(element);
    assets->initPointMap(element);
    return assets;
}

NAK_AnimationAssets::~NAK_AnimationAssets() {
    for (auto& entry : spriteFrames_) entry.second->release();
    for (auto& entry : boneFrames_) entry.second->release();
}

bool NAK_AnimationAssets::init(const tinyxml2::XMLElement* element) {
    if (!element) return false;
    name_ = textAttribute(element, "name");
    width_ = element->FloatAttribute("width");
    height_ = element->FloatAttribute("height");
    animType_ = element->IntAttribute("animType");
    // Counts every child element, key frame or not, so it matches the index that the two readers
    // below advance.
    totalFrame_ = getXMLElementsCount(element);
    if (animType_ == kFrameAnimation) {
        initFrameAnimAssets(element);
    } else {
        // Any type other than the frame type is read as bones here, though
        // NAK_Animation::createWithAssets() makes a node for the two known types only.
        initBoneAnimAssets(element);
    }
    return true;
}

void NAK_AnimationAssets::initPointMap(const tinyxml2::XMLElement* element) {
    if (!element) return;
    for (const char* name : kPointNames) {
        // A point missing from the element stays at the centre: (50, 30) for an animation of 100
        // by 60.
        engine::Point point(width_ / 2, height_ / 2);
        if (const char* text = element->Attribute(name)) {
            const engine::Point read = engine::pointFromString(text);
            // Drops the fraction toward zero: (12.9, -3.7) is kept as (12, -3).
            point = engine::Point(std::trunc(read.x), std::trunc(read.y));
        }
        points_[name] = point;
    }
}

void NAK_AnimationAssets::nameFrame(const tinyxml2::XMLElement* frame, int index) {
    // Stored counting from 1, so that 0 is free to mean "not found": the third frame, index 2, is
    // stored as 3. When two frames share a name, the later one wins.
    if (const char* name = frame->Attribute("frameName")) frameNames_[name] = index + 1;
}

void NAK_AnimationAssets::initFrameAnimAssets(const tinyxml2::XMLElement* element) {
    int index = 0;
    // The index advances for frames without a picture too. A frame that is not a key frame
    // therefore leaves a gap in spriteFrames_, but still has its own rectangle and name.
    for (const tinyxml2::XMLElement* frame = element->FirstChildElement(); frame;
         frame = frame->NextSiblingElement(), ++index) {
        nameFrame(frame, index);
        const char* keyFrame = frame->Attribute("isKeyFrame");
        // Only the exact text "true" counts; "1" or "True" leaves the frame without a picture.
        if (keyFrame && std::strcmp(keyFrame, "true") == 0) {
            if (engine::SpriteFrame* sprite = createSpriteFrameWithXML(frame)) {
                // The table holds its own reference, given back in the destructor.
                sprite->retain();
                spriteFrames_[index] = sprite;
            }
        }
        const float width = frame->FloatAttribute("width");
        const float height = frame->FloatAttribute("height");
        const float offsetX = frame->FloatAttribute("offsetX");
        const float offsetY = frame->FloatAttribute("offsetY");
        // With an original height of 100, a height of 40 and an offset of 10 from the top, the
        // part starts 100 - 40 - 10 = 50 above the bottom.
        const float originalHeight = frame->FloatAttribute("originalHeight");
        // Where the drawn part lies in the untrimmed frame, y measured up.
        frameRects_[index] =
            engine::Rect(offsetX, originalHeight - height - offsetY, width, height);
    }
}

void NAK_AnimationAssets::initBoneAnimAssets(const tinyxml2::XMLElement* element) {
    int index = 0;
    for (const tinyxml2::XMLElement* frame = element->FirstChildElement(); frame;
         frame = frame->NextSiblingElement(), ++index) {
        // Null for a frame that is not a key frame, which leaves a gap in boneFrames_ while the
        // name and rectangle are still stored.
        if (engine::Node* tree = createAnimNodeFrameWithXML(frame)) {
            tree->retain();
            boneFrames_[index] = tree;
        }
        nameFrame(frame, index);
        // The offsets are negated: an offset of (12, 30) puts the rectangle's origin at (-12,
        // -30).
        frameRects_[index] =
            engine::Rect(-frame->FloatAttribute("offsetX"), -frame->FloatAttribute("offsetY"),
                         frame->FloatAttribute("width"), frame->FloatAttribute("height"));
    }
}

engine::SpriteFrame* NAK_AnimationAssets::createSpriteFrameWithXML(
    const tinyxml2::XMLElement* frame) {
    if (!frame) return nullptr;
    // IDs in the file count from 1, so 3 means index 2. A missing attribute leaves 0, which
    // becomes index -1 and is refused by the lookup, so the frame is logged and gets no picture.
    int textureID = 0;
    frame->QueryIntAttribute("textureID", &textureID);
    engine::Texture2D* texture = getOriginalTextureAt(textureID - 1);
    if (!texture) {
        engine::log("[createSpriteFrameWithXML]original texture has not found, index=%d",
                    textureID - 1);
        return nullptr;
    }
    return createSpriteFrame(texture, frame);
}

engine::Node* NAK_AnimationAssets::createAnimNodeFrameWithXML(const tinyxml2::XMLElement* frame) {
    if (!frame) return nullptr;
    // A frame that is not a key frame keeps showing the tree before it: nothing to build.
    if (frame->IntAttribute("keyFrame") == 0) return nullptr;
    // The root stands for the frame itself and carries its size; the child elements become its
    // direct children in file order.
    engine::Node* root = engine::Node::create();
    for (const tinyxml2::XMLElement* child = frame->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        createAnimNode(child, root);
    }
    root->setContentSize(
        engine::Size(frame->FloatAttribute("width"), frame->FloatAttribute("height")));
    return root;
}

// Builds the node for one element, hangs it under the parent and then does the same for its
// children, so the tree follows the nesting of the XML. "n" makes a plain group and "i" an image.
// Another kind, or an image whose texture is not found, returns before the children are read, so
// everything nested in it is left out as well.
void NAK_AnimationAssets::createAnimNode(const tinyxml2::XMLElement* element,
                                         engine::Node* parent) {
    if (!element || !parent) return;
    // Missing numbers give the identity matrix: no scaling, turning or shift.
    const engine::AffineTransform transform(
        element->FloatAttribute("a", 1), element->FloatAttribute("b", 0),
        element->FloatAttribute("c", 0), element->FloatAttribute("d", 1),
        element->FloatAttribute("tx", 0), element->FloatAttribute("ty", 0));
    const uint8_t opacity = opacityOfAlpha(element->DoubleAttribute("al", 1));

    engine::ColorNode* node = nullptr;
    const char* kind = element->Name();
    if (std::strcmp(kind, "n") == 0) {
        node = engine::ColorNode::create();
    } else if (std::strcmp(kind, "i") == 0) {
        // Also counted from 1, but here a missing ID means the first texture.
        engine::Texture2D* texture = getOriginalTextureAt(element->IntAttribute("tID", 1) - 1);
        if (!texture) return;
        engine::SpriteFrame* frame =
            createSpriteFrame(texture, element->FloatAttribute("x"), element->FloatAttribute("y"),
                              element->FloatAttribute("w"), element->FloatAttribute("h"),
                              element->FloatAttribute("oX"), element->FloatAttribute("oY"),
                              element->FloatAttribute("oW"), element->FloatAttribute("oH"),
                              element->IntAttribute("ir") == 1);
        engine::Sprite* image = engine::Sprite::createWithSpriteFrame(frame);
        if (!image) return;
        image->setFlipY(true);
        if (textAttribute(element, "bM", "normal") == "add") {
            // One and one adds the image's colour to what is already drawn, so black parts leave
            // the background unchanged.
            image->setBlendFunc(
                engine::BlendFunc(engine::BlendFunc::kOne, engine::BlendFunc::kOne));
        }
        node = image;
    } else {
        return;
    }
    // With the anchor at the corner, the matrix works from the node's own origin and not from a
    // point half its size away.
    node->setAnchorPoint(engine::Point(0, 0));
    node->setAdditionalTransform(transform);
    node->setOpacity(opacity);
    parent->addChild(node);
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        createAnimNode(child, node);
    }
}

// Counts direct children that are elements; text, comments and deeper levels are left out.
int NAK_AnimationAssets::getXMLElementsCount(const tinyxml2::XMLElement* element) {
    int count = 0;
    if (!element) return count;
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        ++count;
    }
    return count;
}

const tinyxml2::XMLElement* NAK_AnimationAssets::getXMLElementAt(
    const tinyxml2::XMLElement* element, int index) {
    if (!element || index < 0) return nullptr;
    const tinyxml2::XMLElement* child = element->FirstChildElement();
    // Ends early when the children run out, so an index past the last one gives null. Each call
    // walks from the first child.
    for (int i = 0; child && i < index; ++i) child = child->NextSiblingElement();
    return child;
}

int NAK_AnimationAssets::getFrameIndexByName(const std::string& name) const {
    auto found = frameNames_.find(name);
    return found == frameNames_.end() ? 0 : found->second;
}

// The flip changes a copy, so the table keeps the plain point. With a width of 100, x 30 becomes
// 70 when mirrored, and the default centre stays at 50.
engine::Point NAK_AnimationAssets::getPointByName(const std::string& name, int flip) const {
    auto found = points_.find(name);
    engine::Point point =
        found == points_.end() ? engine::Point(width_ / 2, height_ / 2) : found->second;
    if (flip == 1) point.x = width_ - point.x;
    return point;
}

// Null does not tell a frame without a picture of its own from an index outside the animation.
engine::SpriteFrame* NAK_AnimationAssets::getSpriteFrameAt(int index) const {
    auto found = spriteFrames_.find(index);
    return found == spriteFrames_.end() ? nullptr : found->second;
}

engine::Node* NAK_AnimationAssets::getAnimNodeAt(int index) const {
    auto found = boneFrames_.find(index);
    return found == boneFrames_.end() ? nullptr : found->second;
}

engine::Rect NAK_AnimationAssets::getSpriteRectAt(int index) const {
    auto found = frameRects_.find(index);
    return found == frameRects_.end() ? engine::Rect() : found->second;
}

// Takes an index counted from 0, so callers subtract 1 from the file's ID first. The handle is
// looked up by ID at each call, and null comes back for an index outside the list or an ID that
// has no handle.
engine::Texture2D* NAK_AnimationAssets::getOriginalTextureAt(int index) const {
    if (index < 0 || index >= static_cast<int>(textureIDs_.size())) return nullptr;
    NAK_Texture2D* handle = NAK_Texture2D::getTextureByID(textureIDs_[index]);
    return handle ? handle->getTexture2D() : nullptr;
}

}  // namespace nak2000
