/*
 * Keeps a node whose children are sprites of its own texture, so their quads can share one draw
 * state. addChild asks accepts first, lets Node do the adding, then links the sprite back to the
 * batch; from then on the sprite reads its blend function here through that link.
 */
#include "engine/render/spritebatchnode.h"

#include "engine/base/createautoreleased.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/render/texturecache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& filename, unsigned int capacity) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("[SpriteBatchNode::create] %s did not load", filename.c_str());
        return nullptr;
    }
    return createWithTexture(texture, capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned int capacity) {
    return createAutoreleased<SpriteBatchNode>(
        [&](SpriteBatchNode* batch) { return batch->initWithTexture(texture, capacity); });
}

SpriteBatchNode::~SpriteBatchNode() {
    if (texture_) texture_->release();
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, unsigned int) {
    init();
    if (!texture) {
        log("[SpriteBatchNode::initWithTexture] refused a null texture");
        return false;
    }
    assignRetained(texture_, texture);
    blendFunc_ = texture->hasPremultipliedAlpha() ? BlendFunc::kAlphaPremultiplied
                                                  : BlendFunc::kAlphaNonPremultiplied;
    return true;
}

bool SpriteBatchNode::accepts(Node* child) const {
    if (!child) return true;  // Node::addChild logs the refusal.
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite) {
        log("[SpriteBatchNode::addChild] refused a %s: only sprites join a batch",
            child->getClassName());
        return false;
    }
    // Compared by pointer, so a second texture object made from the same picture is refused too.
    if (sprite->getTexture() != texture_) {
        log("[SpriteBatchNode::addChild] refused a sprite of another texture");
        return false;
    }
    return true;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    if (!accepts(child)) return;
    Node::addChild(child, zOrder, tag);
    // Node::addChild can refuse the child, so the link is set only once the parent shows it went
    // in. The cast relies on accepts having proved the type.
    if (child && child->getParent() == this) static_cast<Sprite*>(child)->setBatchNode(this);
}

}  // namespace engine
