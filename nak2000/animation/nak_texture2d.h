// A registered handle on one engine texture with a process-wide 64-bit id (the first is 1),
// which the animations use to name their textures. Every handle is listed from construction
// to destruction; destroying it evicts its texture from the engine's texture cache. Game
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ref.h"

namespace engine {
class Texture2D;
}

namespace nak2000 {

class NAK_Texture2D : public engine::Ref {
public:
    // A handle (autoreleased) on the texture of `path`, loaded through the texture cache;
    // null (log line) when it does not load.
    static NAK_Texture2D* createNAKTexture(const std::string& path);
    // The listed handle of that id, or null (always for 0).
    static NAK_Texture2D* getTextureByID(uint64_t textureID);
    // Releases the listed handle of that id once; an id not listed changes nothing.
    static void removeTextureByID(uint64_t textureID);

    ~NAK_Texture2D() override;
    const char* getClassName() const override { return "NAK_Texture2D"; }
    uint64_t getID() const { return id_; }
    engine::Texture2D* getTexture2D() const { return texture_; }

private:
    explicit NAK_Texture2D(engine::Texture2D* texture);

    engine::Texture2D* texture_;  // retained
    uint64_t id_;
    bool released_ = false;  // removeTextureByID gave up its reference
};

}  // namespace nak2000
