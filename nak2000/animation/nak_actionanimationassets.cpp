/*
 * Reads an animation XML file into two maps: frames by number and sprite frames by object name.
 * read fills the frames first, then loads the images and cuts the sprite frames from them, and
 * finally compares the two maps to report objects that cannot be shown. Both maps retain what they
 * hold, and the getters return pointers without an extra hold, so a caller that keeps one beyond
 * the life of the assets must retain it. The texture paths are remembered so that the destructor
 * can take them out of the shared cache.
 */
#include "nak2000/animation/nak_actionanimationassets.h"

#include <tinyxml2.h>

#include <set>

#include "engine/base/log.h"
#include "engine/render/spriteframe.h"
#include "engine/render/texturecache.h"
#include "nak2000/animation/nak_actionframe.h"
#include "nak2000/animation/nak_actionobject.h"
#include "nak2000/base/nak_animationxml.h"
#include "nak2000/base/spriteframeutil.h"

namespace nak2000 {

NAK_ActionAnimationAssets* NAK_ActionAnimationAssets::create(const std::string& folder,
                                                             const std::string& file) {
    auto* assets = new NAK_ActionAnimationAssets;
    if (!assets->read(folder, file)) {
        // The new object starts with one reference, so this release destroys it, and the
        // destructor cleans up whatever read had stored.
        assets->release();
        return nullptr;
    }
    assets->autorelease();
    return assets;
}

NAK_ActionAnimationAssets::~NAK_ActionAnimationAssets() {
    // The frames and sprite frames are released before their textures leave the cache.
    for (auto& entry : frames_) entry.second->release();
    for (auto& entry : spriteFrames_) entry.second->release();
    for (const std::string& path : texturePaths_) {
        engine::TextureCache::getInstance()->removeTextureForKey(path);
    }
}

bool NAK_ActionAnimationAssets::read(const std::string& folder, const std::string& file) {
    folder_ = folder;
    const std::string path = folder + "/" + file;
    tinyxml2::XMLDocument document;
    if (!readAnimationXML(path, document)) return false;
    // Elements are found by position, not by name: the root's first child is taken as the frames
    // and its next sibling as the sprites. A true result from readAnimationXML must therefore mean
    // that a root element exists.
    const tinyxml2::XMLElement* frames = document.FirstChildElement()->FirstChildElement();
    if (!frames) {
        engine::log("[NAK_ActionAnimationAssets] %s has no frames element", path.c_str());
        // A file without frames still counts as read, so create returns an object whose
        // getActionFrame finds nothing.
        return true;
    }
    createActionFrameMap(frames);
    totalFrames_ = frames->IntAttribute("totalFrames");
    width_ = frames->IntAttribute("width");
    height_ = frames->IntAttribute("height");
    const tinyxml2::XMLElement* sprites = frames->NextSiblingElement();
    if (!sprites) {
        engine::log("[NAK_ActionAnimationAssets] %s has no sprites element", path.c_str());
    } else {
        createSpriteFrameMap(sprites);
    }
    // Needs both maps filled; run earlier, it would report objects whose sprite frames were still
    // to come.
    reportObjectsWithoutPicture(path);
    return true;
}

void NAK_ActionAnimationAssets::createActionFrameMap(const tinyxml2::XMLElement* frames) {
    for (const tinyxml2::XMLElement* element = frames->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        NAK_ActionFrame* frame = NAK_ActionFrame::create(element);
        // The map's own hold, given back by the destructor or when a later frame takes the slot. A
        // missing "i" reads as 0, so such a frame lands in slot 0.
        frame->retain();
        // A later frame of the same number replaces the earlier one.
        NAK_ActionFrame*& slot = frames_[element->IntAttribute("i")];
        if (slot) slot->release();
        slot = frame;
    }
}

void NAK_ActionAnimationAssets::createSpriteFrameMap(const tinyxml2::XMLElement* sprites) {
    // Numbered from 1 in list order; a name that does not load keeps its number.
    std::vector<engine::Texture2D*> textures;
    for (const std::string& name : splitImageList(textAttribute(sprites, "image"))) {
        const std::string path = folder_ + "/" + name;
        texturePaths_.push_back(path);
        textures.push_back(name.empty() ? nullptr
                                        : engine::TextureCache::getInstance()->addImage(path));
    }
    for (const tinyxml2::XMLElement* element = sprites->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        const int textureID = element->IntAttribute("textureID");
        // Ids count from 1 and the vector from 0: with three images, ids 1 to 3 pick entries 0 to
        // 2, while 0 and 4 are skipped. A missing attribute reads as 0 and is skipped too.
        if (textureID < 1 || textureID > static_cast<int>(textures.size())) continue;
        engine::SpriteFrame* frame = createSpriteFrame(textures[textureID - 1], element);
        // Skipping here leaves the name out of the map, so an object that needs it and has no
        // colour appears in the report.
        if (!frame) continue;
        frame->retain();
        engine::SpriteFrame*& slot = spriteFrames_[textAttribute(element, "name")];
        // When two elements share a name the later one wins, and the hold on the earlier one is
        // given back.
        if (slot) slot->release();
        slot = frame;
    }
}

void NAK_ActionAnimationAssets::reportObjectsWithoutPicture(const std::string& path) const {
    std::set<std::string> reported;
    for (const auto& entry : frames_) {
        for (const NAK_ActionObject* object : entry.second->getActionObjectList()) {
            // The same choice that onAction makes: a colour is enough by itself, otherwise a
            // sprite frame of that name is needed.
            if (object->hasColor() || getSpriteFrame(object->getName())) continue;
            // insert reports false for a name already in the set, so an object missing its picture
            // in many frames is logged once.
            if (!reported.insert(object->getName()).second) continue;
            engine::log(
                "[NAK_ActionAnimationAssets] %s: object \"%s\" has neither a sprite frame nor "
                "a colour and is not shown",
                path.c_str(), object->getName().c_str());
        }
    }
}

NAK_ActionFrame* NAK_ActionAnimationAssets::getActionFrame(int frame) const {
    auto found = frames_.find(frame);
    return found == frames_.end() ? nullptr : found->second;
}

engine::SpriteFrame* NAK_ActionAnimationAssets::getSpriteFrame(const std::string& name) const {
    auto found = spriteFrames_.find(name);
    return found == spriteFrames_.end() ? nullptr : found->second;
}

}  // namespace nak2000
