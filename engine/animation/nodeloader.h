// Makes the nodes of one class for the animation-file reader and gives them the file's
// properties. The reader hands each property to the handler of its type; a loader of a
// derived class handles the names it knows and passes every other one on to the base
// class's handler, down to this base, which sets a node's own properties ("position",
// "anchorPoint", "contentSize", "scale", "rotation", "visible", "tag", "zOrder", and
// "color" and "opacity" of colour nodes) and logs a name it does not know. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/selectorresolver.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/ui/control.h"

namespace engine {

class AnimationReader;
class Node;
class PropertyValue;
class SpriteFrame;
class Texture2D;

// A menu-item callback as resolved by the reader (a null selector: not resolved).
class BlockData {
public:
    Ref* target = nullptr;
    SelMenuHandler selector = nullptr;
};

// A control callback and the control events it is for.
class BlockControlData {
public:
    Ref* target = nullptr;
    SelControlHandler selector = nullptr;
    ControlEvent events = 0;
};

class NodeLoader : public Ref {
public:
    // A loader of plain nodes (autoreleased).
    static NodeLoader* create();
    const char* getClassName() const override { return "NodeLoader"; }

    // The class name the loader makes nodes of, as files name it; empty when the loader goes
    // by the name it is registered under.
    virtual std::string getClassTypename();
    // A new node (autoreleased) for a node of the file; null refuses the node (the reader
    // skips it and its children with a log line). `parent` is null for the root.
    virtual Node* createCCNode(Node* parent, AnimationReader* reader);

    // Hands a property to the handler of its type. Block and BlockControl values arrive
    // resolved through their own handlers, called by the reader. A texture or sprite frame
    // that does not load is logged and not handed on.
    void parseProperty(Node* node, Node* parent, const std::string& name,
                       const PropertyValue& value, AnimationReader* reader);

    virtual void onHandlePropTypePosition(Node* node, Node* parent, const std::string& name,
                                          const Point& position, AnimationReader* reader);
    virtual void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name,
                                       const Point& point, AnimationReader* reader);
    virtual void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name,
                                      const Size& size, AnimationReader* reader);
    virtual void onHandlePropTypeScaleLock(Node* node, Node* parent, const std::string& name,
                                           float scaleX, float scaleY, AnimationReader* reader);
    virtual void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name,
                                       float value, AnimationReader* reader);
    virtual void onHandlePropTypeDegrees(Node* node, Node* parent, const std::string& name,
                                         float degrees, AnimationReader* reader);
    virtual void onHandlePropTypeFloatVar(Node* node, Node* parent, const std::string& name,
                                          float value, float variance, AnimationReader* reader);
    virtual void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name,
                                         int value, AnimationReader* reader);
    virtual void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name,
                                                int value, AnimationReader* reader);
    virtual void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name,
                                       bool value, AnimationReader* reader);
    virtual void onHandlePropTypeByte(Node* node, Node* parent, const std::string& name,
                                      uint8_t value, AnimationReader* reader);
    virtual void onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name,
                                        const Color3B& color, AnimationReader* reader);
    virtual void onHandlePropTypeColor4FVar(Node* node, Node* parent, const std::string& name,
                                            const Color4F& color, const Color4F& variance,
                                            AnimationReader* reader);
    virtual void onHandlePropTypeFlip(Node* node, Node* parent, const std::string& name, bool flipX,
                                      bool flipY, AnimationReader* reader);
    virtual void onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name,
                                           const BlendFunc& blend, AnimationReader* reader);
    // The texture of the file named (null for an empty name), through the texture cache.
    virtual void onHandlePropTypeTexture(Node* node, Node* parent, const std::string& name,
                                         Texture2D* texture, AnimationReader* reader);
    // The frame named: from the sheet named with it (loaded into the sprite-frame cache),
    // else from the cache, else the whole picture of a file of that name.
    virtual void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                             SpriteFrame* frame, AnimationReader* reader);
    virtual void onHandlePropTypeString(Node* node, Node* parent, const std::string& name,
                                        const std::string& text, AnimationReader* reader);
    virtual void onHandlePropTypeText(Node* node, Node* parent, const std::string& name,
                                      const std::string& text, AnimationReader* reader);
    virtual void onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name,
                                         const std::string& font, AnimationReader* reader);
    virtual void onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name,
                                       const BlockData& block, AnimationReader* reader);
    virtual void onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name,
                                              const BlockControlData& block,
                                              AnimationReader* reader);

    // The frame a sprite-frame value names, or null with a log line.
    static SpriteFrame* resolveSpriteFrame(const std::string& sheet, const std::string& frame);

protected:
    // The log line of a property no handler knew.
    void unknownProperty(Node* node, const std::string& name, const char* type);
};

}  // namespace engine
