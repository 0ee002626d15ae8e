/*
 * Takes a decoded property value, picks the handler for its type, and lets that handler match the
 * property's name and call the node's setter. parseProperty is the entry point; the handlers are
 * virtual, so a derived loader sees a property first and can call the version here for names it
 * leaves alone. Pictures take an extra step: their names are turned into textures or frames
 * through the shared caches before a handler runs. A name that finds no match here ends in
 * unknownProperty, which logs it and leaves the node as it was.
 */
#include "engine/animation/nodeloader.h"

#include "engine/base/log.h"
#include "engine/io/propertyvalue.h"
#include "engine/render/spriteframe.h"
#include "engine/render/spriteframecache.h"
#include "engine/render/texture2d.h"
#include "engine/render/texturecache.h"
#include "engine/scene/colornode.h"
#include "engine/scene/node.h"

namespace engine {

NodeLoader* NodeLoader::create() {
    auto* loader = new NodeLoader;
    loader->autorelease();
    return loader;
}

std::string NodeLoader::getClassTypename() {
    return std::string();
}

// Neither argument is used, and the new node is not attached to the parent here.
Node* NodeLoader::createCCNode(Node*, AnimationReader*) {
    return Node::create();
}

// The type argument is just a word for the log line. getClassName is virtual, so the line names
// the node's actual class rather than the loader's, and a null node is printed as "missing".
void NodeLoader::unknownProperty(Node* node, const std::string& name, const char* type) {
    log("[NodeLoader] unknown %s property \"%s\" of a %s node ignored", type, name.c_str(),
        node ? node->getClassName() : "missing");
}

// value.type decides which fields of the value are read; the rest are ignored. A ScaleLock with x
// = 2 and y = 0.5, for example, reaches its handler as scaleX 2 and scaleY 0.5. The switch has no
// default, so a type added without a case would be dropped with no log line.
void NodeLoader::parseProperty(Node* node, Node* parent, const std::string& name,
                               const PropertyValue& value, AnimationReader* reader) {
    switch (value.type) {
        case PropertyType::Position:
            onHandlePropTypePosition(node, parent, name, value.asPoint(), reader);
            break;
        case PropertyType::Point:
            onHandlePropTypePoint(node, parent, name, value.asPoint(), reader);
            break;
        case PropertyType::Size:
            onHandlePropTypeSize(node, parent, name, value.asSize(), reader);
            break;
        case PropertyType::ScaleLock:
            onHandlePropTypeScaleLock(node, parent, name, value.x, value.y, reader);
            break;
        case PropertyType::Float:
            onHandlePropTypeFloat(node, parent, name, value.x, reader);
            break;
        case PropertyType::Degrees:
            onHandlePropTypeDegrees(node, parent, name, value.x, reader);
            break;
        // Here y carries the variance of x, whereas Float and Degrees read x alone.
        case PropertyType::FloatVar:
            onHandlePropTypeFloatVar(node, parent, name, value.x, value.y, reader);
            break;
        case PropertyType::Integer:
            onHandlePropTypeInteger(node, parent, name, value.integer, reader);
            break;
        case PropertyType::IntegerLabeled:
            onHandlePropTypeIntegerLabeled(node, parent, name, value.integer, reader);
            break;
        case PropertyType::Check:
            onHandlePropTypeCheck(node, parent, name, value.flag, reader);
            break;
        case PropertyType::Byte:
            onHandlePropTypeByte(node, parent, name, value.byte, reader);
            break;
        case PropertyType::Color3:
            onHandlePropTypeColor3(node, parent, name, value.color3, reader);
            break;
        case PropertyType::Color4FVar:
            onHandlePropTypeColor4FVar(node, parent, name, value.color, value.colorVar, reader);
            break;
        case PropertyType::Flip:
            onHandlePropTypeFlip(node, parent, name, value.flag, value.flag2, reader);
            break;
        case PropertyType::BlendFunc:
            onHandlePropTypeBlendFunc(node, parent, name, value.blend, reader);
            break;
        // The braces give the local variable its own scope; without them the later case labels
        // would jump over its initialisation, which C++ rejects. An empty name leaves the pointer
        // null and still calls the handler, so an override has to cope with null.
        case PropertyType::Texture: {
            Texture2D* texture = nullptr;
            if (!value.text.empty()) {
                texture = TextureCache::getInstance()->addImage(value.text);
                if (!texture) {
                    log("[NodeLoader] texture \"%s\" of property \"%s\" did not load",
                        value.text.c_str(), name.c_str());
                    // Leaves the switch before the handler call, so that a failed load is not
                    // mistaken for the null an empty name hands on.
                    break;
                }
            }
            onHandlePropTypeTexture(node, parent, name, texture, reader);
            break;
        }
        case PropertyType::SpriteFrame:
            // text is the sheet and text2 the frame within it. On null the handler is skipped;
            // resolveSpriteFrame has already logged the reason.
            if (SpriteFrame* frame = resolveSpriteFrame(value.text, value.text2)) {
                onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
            }
            break;
        case PropertyType::String:
            onHandlePropTypeString(node, parent, name, value.text, reader);
            break;
        case PropertyType::Text:
            onHandlePropTypeText(node, parent, name, value.text, reader);
            break;
        case PropertyType::FontTTF:
            onHandlePropTypeFontTTF(node, parent, name, value.text, reader);
            break;
        case PropertyType::Block:
        case PropertyType::BlockControl:
            // The reader resolves callbacks and calls their handlers itself.
            break;
    }
}

// Once the name matches, the node is used without a null check, as in the other handlers that set
// a plain node's property, so the caller must pass a real node.
void NodeLoader::onHandlePropTypePosition(Node* node, Node*, const std::string& name,
                                          const Point& position, AnimationReader*) {
    if (name == "position") {
        node->setPosition(position);
    } else {
        unknownProperty(node, name, "position");
    }
}

void NodeLoader::onHandlePropTypePoint(Node* node, Node*, const std::string& name,
                                       const Point& point, AnimationReader*) {
    if (name == "anchorPoint") {
        node->setAnchorPoint(point);
    } else {
        unknownProperty(node, name, "point");
    }
}

void NodeLoader::onHandlePropTypeSize(Node* node, Node*, const std::string& name, const Size& size,
                                      AnimationReader*) {
    if (name == "contentSize") {
        node->setContentSize(size);
    } else {
        unknownProperty(node, name, "size");
    }
}

void NodeLoader::onHandlePropTypeScaleLock(Node* node, Node*, const std::string& name, float scaleX,
                                           float scaleY, AnimationReader*) {
    if (name == "scale") {
        node->setScaleX(scaleX);
        node->setScaleY(scaleY);
    } else {
        unknownProperty(node, name, "scale");
    }
}

// No float name is known at this level, so whatever arrives is logged; a derived loader overrides
// this to take its own names. The other handlers here that just call unknownProperty work the same
// way.
void NodeLoader::onHandlePropTypeFloat(Node* node, Node*, const std::string& name, float,
                                       AnimationReader*) {
    unknownProperty(node, name, "float");
}

void NodeLoader::onHandlePropTypeDegrees(Node* node, Node*, const std::string& name, float degrees,
                                         AnimationReader*) {
    if (name == "rotation") {
        node->setRotation(degrees);
    } else {
        unknownProperty(node, name, "degrees");
    }
}

void NodeLoader::onHandlePropTypeFloatVar(Node* node, Node*, const std::string& name, float, float,
                                          AnimationReader*) {
    unknownProperty(node, name, "float and variance");
}

// Names are compared exactly, including case: "zOrder" is applied, while "zorder" would be logged
// as unknown.
void NodeLoader::onHandlePropTypeInteger(Node* node, Node*, const std::string& name, int value,
                                         AnimationReader*) {
    if (name == "tag") {
        node->setTag(value);
    } else if (name == "zOrder") {
        node->setZOrder(value);
    } else {
        unknownProperty(node, name, "integer");
    }
}

void NodeLoader::onHandlePropTypeIntegerLabeled(Node* node, Node*, const std::string& name, int,
                                                AnimationReader*) {
    unknownProperty(node, name, "labelled integer");
}

void NodeLoader::onHandlePropTypeCheck(Node* node, Node*, const std::string& name, bool value,
                                       AnimationReader*) {
    if (name == "visible") {
        node->setVisible(value);
    } else {
        unknownProperty(node, name, "check");
    }
}

// The cast gives null for a node that is not a ColorNode, and for a null node, so "opacity" on
// either takes the log branch instead of reaching the setter.
void NodeLoader::onHandlePropTypeByte(Node* node, Node*, const std::string& name, uint8_t value,
                                      AnimationReader*) {
    auto* colored = dynamic_cast<ColorNode*>(node);
    if (colored && name == "opacity") {
        colored->setOpacity(value);
    } else {
        unknownProperty(node, name, "byte");
    }
}

// Both the node's class and the name must fit, so "color" on a plain Node is logged as an unknown
// colour property.
void NodeLoader::onHandlePropTypeColor3(Node* node, Node*, const std::string& name,
                                        const Color3B& color, AnimationReader*) {
    auto* colored = dynamic_cast<ColorNode*>(node);
    if (colored && name == "color") {
        colored->setColor(color);
    } else {
        unknownProperty(node, name, "colour");
    }
}

void NodeLoader::onHandlePropTypeColor4FVar(Node* node, Node*, const std::string& name,
                                            const Color4F&, const Color4F&, AnimationReader*) {
    unknownProperty(node, name, "colour and variance");
}

void NodeLoader::onHandlePropTypeFlip(Node* node, Node*, const std::string& name, bool, bool,
                                      AnimationReader*) {
    unknownProperty(node, name, "flip");
}

void NodeLoader::onHandlePropTypeBlendFunc(Node* node, Node*, const std::string& name,
                                           const BlendFunc&, AnimationReader*) {
    unknownProperty(node, name, "blend function");
}

// Loads the sheet if one is named, then asks the cache for the frame, then, without a sheet, tries
// the frame name as a picture file. With an empty sheet and the frame "hero.png", a cached frame
// of that name wins over the file.
SpriteFrame* NodeLoader::resolveSpriteFrame(const std::string& sheet, const std::string& frame) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // Must come before the lookup, which relies on the sheet's frames being in the cache. A sheet
    // that fails to load ends the search, even if a frame of that name is already cached.
    if (!sheet.empty() && !cache->addSpriteFramesWithFile(sheet)) {
        log("[NodeLoader] sprite sheet \"%s\" did not load", sheet.c_str());
        return nullptr;
    }
    // The lookup goes by frame name alone; the sheet's name plays no part in the match.
    if (SpriteFrame* cached = cache->getSpriteFrameByName(frame)) return cached;
    // A named sheet rules out the file fallback, so a frame missing from it is reported instead of
    // being replaced by a loose picture of the same name.
    if (sheet.empty() && !frame.empty()) {
        if (Texture2D* texture = TextureCache::getInstance()->addImage(frame)) {
            // The rectangle spans the full texture: a picture of 256 by 128 pixels gives Rect(0,
            // 0, 256, 128). This function does not add the new frame to the sprite-frame cache.
            SpriteFrame* whole = SpriteFrame::create(
                frame, Rect(0, 0, texture->getPixelsWide(), texture->getPixelsHigh()));
            // create received a name and a rectangle but no texture, so it is attached before the
            // frame is handed out.
            whole->setTexture(texture);
            return whole;
        }
    }
    log("[NodeLoader] sprite frame \"%s\" (sheet \"%s\") not found", frame.c_str(), sheet.c_str());
    return nullptr;
}

void NodeLoader::onHandlePropTypeTexture(Node* node, Node*, const std::string& name, Texture2D*,
                                         AnimationReader*) {
    unknownProperty(node, name, "texture");
}

void NodeLoader::onHandlePropTypeSpriteFrame(Node* node, Node*, const std::string& name,
                                             SpriteFrame*, AnimationReader*) {
    unknownProperty(node, name, "sprite frame");
}

void NodeLoader::onHandlePropTypeString(Node* node, Node*, const std::string& name,
                                        const std::string&, AnimationReader*) {
    unknownProperty(node, name, "string");
}

void NodeLoader::onHandlePropTypeText(Node* node, Node*, const std::string& name,
                                      const std::string&, AnimationReader*) {
    unknownProperty(node, name, "text");
}

void NodeLoader::onHandlePropTypeFontTTF(Node* node, Node*, const std::string& name,
                                         const std::string&, AnimationReader*) {
    unknownProperty(node, name, "font");
}

// parseProperty does not lead here; the reader calls this with the target and selector it
// resolved. A loader that wants to connect the callback overrides it, since this version just logs
// the name.
void NodeLoader::onHandlePropTypeBlock(Node* node, Node*, const std::string& name, const BlockData&,
                                       AnimationReader*) {
    unknownProperty(node, name, "callback");
}

void NodeLoader::onHandlePropTypeBlockControl(Node* node, Node*, const std::string& name,
                                              const BlockControlData&, AnimationReader*) {
    unknownProperty(node, name, "control callback");
}

}  // namespace engine
