// The sprite of the game's effect files that can be lit (class name "CCSpriteExtend"): its
// plain picture is drawn once into an off-screen target when a texture is given, and every
// change of the light colour or the colour level pulls each pixel of that capture toward
// (level above 0) or away from (below 0) the light colour and shows the result as a new
// texture. Level 0 shows the plain texture. Without the GL backend nothing is captured and
// the plain texture is shown. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"

namespace engine {
class RenderTexture;
}

class CCSpriteExtend : public engine::Sprite {
public:
    // The texture cache's key of the lit pictures.
    static constexpr const char* kTextureKey = "CCSpriteExtend";

    // A new empty sprite (autoreleased), or null when the sprite's initialisation fails.
    static CCSpriteExtend* create();
    ~CCSpriteExtend() override;
    const char* getClassName() const override { return "CCSpriteExtend"; }

    virtual const engine::Color3B& getLightColor() const { return lightColor_; }
    virtual void setLightColor(const engine::Color3B& color);
    virtual float getColorLevel() const { return colorLevel_; }
    virtual void setColorLevel(float level);
    // Keeps the texture and captures its plain picture.
    void setTexture(engine::Texture2D* texture) override;

    void setCacheTexture(engine::Texture2D* texture);
    engine::Texture2D* getCacheTexture() const { return cachedTexture_; }
    void initTextureRender();
    void renderSpriteTexture();

    // Lights RGBA pixels in place. The comparisons all use the light's blue component and
    // the targets run red to blue, green to green, blue to red, as the game's effects were
    // made with; each result is cut toward zero, negative ones to 0, kept as a byte, then
    // the colour is multiplied by the pixel's alpha.
    static void lightPixels(std::vector<uint8_t>& rgba, float level, const engine::Color3B& light);

private:
    engine::Color3B lightColor_;
    float colorLevel_ = 0;
    engine::Texture2D* cachedTexture_ = nullptr;     // retained
    engine::RenderTexture* renderTarget_ = nullptr;  // retained
};
