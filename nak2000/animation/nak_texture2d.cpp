#include "nak2000/animation/nak_texture2d.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/texture2d.h"
#include "engine/render/texturecache.h"

namespace nak2000 {

namespace {

// Never destroyed, like the animation cache whose maps hold handles by id to the end of the
// process: the list is what keeps those handles reachable then.
std::vector<NAK_Texture2D*>& handles() {
    static auto* list = new std::vector<NAK_Texture2D*>;
    return *list;
}

uint64_t& lastID() {
    static uint64_t id = 0;
    return id;
}

}  // namespace

NAK_Texture2D::NAK_Texture2D(engine::Texture2D* texture) : texture_(texture), id_(++lastID()) {
    texture_->retain();
    handles().push_back(this);
}

NAK_Texture2D::~NAK_Texture2D() {
    auto& list = handles();
    auto found = std::find(list.begin(), list.end(), this);
    if (found != list.end()) list.erase(found);
    engine::TextureCache::getInstance()->removeTexture(texture_);
    texture_->release();
}

NAK_Texture2D* NAK_Texture2D::createNAKTexture(const std::string& path) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (!texture) {
        engine::log("[NAK_Texture2D] no texture for %s", path.c_str());
        return nullptr;
    }
    auto* handle = new NAK_Texture2D(texture);
    handle->autorelease();
    return handle;
}

NAK_Texture2D* NAK_Texture2D::getTextureByID(uint64_t textureID) {
    if (textureID == 0) return nullptr;
    for (NAK_Texture2D* handle : handles()) {
        if (handle->id_ == textureID && !handle->released_) return handle;
    }
    return nullptr;
}

void NAK_Texture2D::removeTextureByID(uint64_t textureID) {
    NAK_Texture2D* handle = getTextureByID(textureID);
    if (!handle) return;
    // Once only: a handle that someone else still holds stays listed until they let go, and
    // a second removal must not take their reference.
    handle->released_ = true;
    handle->release();
}

}  // namespace nak2000
