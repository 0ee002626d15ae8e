// A node whose children are sprites of one texture, drawn with one blend function: the
// renderer batches runs of quads that share texture and blend, so a batch node's sprites
// cost one draw call however many there are. A child that is not a sprite, or a sprite of
// another texture, is refused with a log line. Game thread only.
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace engine {

class Texture2D;

class SpriteBatchNode : public Node {
public:
    static constexpr unsigned int kDefaultCapacity = 29;

    // A batch node of the image file's texture (through the texture cache), or of the
    // texture. `capacity` is the number of sprites expected. Null (log line) when the file
    // does not load or the texture is null.
    static SpriteBatchNode* create(const std::string& filename,
                                   unsigned int capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture,
                                              unsigned int capacity = kDefaultCapacity);

    SpriteBatchNode() = default;
    ~SpriteBatchNode() override;
    const char* getClassName() const override { return "SpriteBatchNode"; }
    bool initWithTexture(Texture2D* texture, unsigned int capacity);

    Texture2D* getTexture() const { return texture_; }
    // Applies to every sprite of the batch.
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

    // Every form of addChild comes here.
    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

private:
    bool accepts(Node* child) const;

    Texture2D* texture_ = nullptr;
    BlendFunc blendFunc_ = BlendFunc::kAlphaNonPremultiplied;
};

}  // namespace engine
