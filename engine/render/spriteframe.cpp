/*
 * Creates frames whose first reference is handed to the autorelease pool, and manages the frame's
 * hold on its texture, which setTexture may fill in later.
 */
#include "engine/render/spriteframe.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& textureKey, const Rect& rect) {
    return create(textureKey, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& textureKey, const Rect& rect, bool rotated,
                                 const Point& offset, const Size& originalSize) {
    auto* frame = new SpriteFrame;
    frame->textureKey_ = textureKey;
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (textureHolder_ != nullptr) textureHolder_->release();
}

void SpriteFrame::setTexture(Texture2D* texture, Ref* holder) {
    // Retained through the Ref pointer, since the texture's type is only declared here.
    assignRetained(textureHolder_, holder);
    texture_ = texture;
}

}  // namespace engine
