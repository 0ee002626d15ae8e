/*
 * Turns one XML file into texture handles and animations. read goes through the root's image list
 * first, because each animation is built from the finished textureIDs_, then stores one set of
 * assets per distinct name. The map owns a reference to each animation and each handle and gives
 * both back in its destructor.
 */
#include "nak2000/animation/nak_animationassetsmap.h"

#include <tinyxml2.h>

#include "engine/base/log.h"
#include "nak2000/animation/nak_animationassets.h"
#include "nak2000/animation/nak_texture2d.h"
#include "nak2000/base/nak_animationxml.h"

namespace nak2000 {

NAK_AnimationAssetsMap* NAK_AnimationAssetsMap::create(const std::string& folder,
                                                       const std::string& file) {
    auto* map = new NAK_AnimationAssetsMap;
    if (!map->read(folder, file)) {
        // Not yet autoreleased, so this release drops the only reference and destroys the map at
        // once.
        map->release();
        return nullptr;
    }
    map->autorelease();
    return map;
}

NAK_AnimationAssetsMap::~NAK_AnimationAssetsMap() {
    // The animations first: their sprite frames and trees hold the textures themselves.
    for (auto& entry : assets_) entry.second->release();
    assets_.clear();
    for (uint64_t id : textureIDs_) NAK_Texture2D::removeTextureByID(id);
}

bool NAK_AnimationAssetsMap::read(const std::string& folder, const std::string& file) {
    const std::string path = folder + "/" + file;
    tinyxml2::XMLDocument document;
    if (!readAnimationXML(path, document)) return false;
    // Not tested for null: a file without a root element has already failed in readAnimationXML.
    const tinyxml2::XMLElement* root = document.FirstChildElement();

    const char* images = root->Attribute("image");
    if (!images) engine::log("[NAK_AnimationAssetsMap] %s has no image list", path.c_str());
    for (const std::string& name : splitImageList(images ? images : "")) {
        // A piece that does not load (an empty one included) takes no texture number.
        if (name.empty()) continue;
        NAK_Texture2D* handle = NAK_Texture2D::createNAKTexture(folder + "/" + name);
        if (!handle) continue;
        handle->retain();
        // With the names a, an empty piece and b, a gets texture number 1 and b number 2. Each ID
        // stored stands for one retain that the destructor gives back.
        textureIDs_.push_back(handle->getID());
    }

    for (const tinyxml2::XMLElement* element = root->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        const char* name = element->Attribute("name");
        if (!name) {
            engine::log("[NAK_AnimationAssetsMap] %s: an animation without a name is left out",
                        path.c_str());
            continue;
        }
        // The first animation of a name stays: nothing to build for a later one.
        if (assets_.count(name)) continue;
        putAssets(name, NAK_AnimationAssets::create(element, textureIDs_));
    }
    return true;
}

NAK_AnimationAssets* NAK_AnimationAssetsMap::getAssets(const std::string& name) const {
    auto found = assets_.find(name);
    return found == assets_.end() ? nullptr : found->second;
}

void NAK_AnimationAssetsMap::putAssets(const std::string& name, NAK_AnimationAssets* assets) {
    // Tested before the retain, so a refused call leaves the reference count as it was.
    if (!assets || assets_.count(name)) return;
    assets->retain();
    assets_[name] = assets;
}

std::string NAK_AnimationAssetsMap::getFirstAssetsName() const {
    // The map sorts its keys, so of walk and stand this gives stand.
    return assets_.empty() ? std::string() : assets_.begin()->first;
}

}  // namespace nak2000
