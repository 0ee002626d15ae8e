// An offscreen picture that nodes are drawn into: between `begin` and `end`, every node
// visited through the director's renderer lands in the texture instead of the frame (its
// world is the texture, (0, 0) its lower-left corner, in points). The texture can be shown
// by the render texture's own sprite, used by other sprites, or read back as RGBA bytes.
// Drawing into it needs the GL backend; with the null backend `begin` answers false and
// nothing is read back. Game thread only.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace engine {

class Image;
class Sprite;
class Texture2D;

class RenderTexture : public Node {
public:
    // A render texture of `width` × `height` pixels, cleared to transparent black; null
    // (log line) for a size that is not positive.
    static RenderTexture* create(int width, int height);

    RenderTexture() = default;
    ~RenderTexture() override;
    const char* getClassName() const override { return "RenderTexture"; }
    bool initWithSize(int width, int height);

    // Starts drawing into the texture (what it held stays). False (log line) when the
    // backend cannot draw into textures; `end` must then not be called.
    bool begin();
    // The same, filling the texture with the colour first.
    bool beginWithClear(float r, float g, float b, float a);
    // Returns to drawing where the renderer drew before `begin`.
    void end();
    // Fills the texture with one colour.
    void clear(float r, float g, float b, float a);

    // The pixels as a new RGBA image, top row first, premultiplied as drawn; the caller
    // releases it. Null (log line) when nothing can be read back.
    Image* newImage();

    Texture2D* getTexture() const { return texture_; }
    // The sprite that shows the texture upright; the render texture's only child.
    Sprite* getSprite() const { return sprite_; }

private:
    Texture2D* texture_ = nullptr;
    Sprite* sprite_ = nullptr;  // also a child
    bool drawing_ = false;
    bool needsClear_ = true;
};

}  // namespace engine
