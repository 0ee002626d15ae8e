/*
 * Stretches a picture to any size by cutting it into a 3 × 3 grid whose corners keep their size
 * while the edges and middle stretch. The create functions lead through the init functions to
 * initWithSpriteFrame, which stores the texture, the picture's rectangle and the insets. draw
 * works the grid out again each time, so a new content size or colour shows at the next draw.
 * Rectangle and insets are in picture pixels, sizes on screen in points, and the content scale
 * factor converts between them.
 */
#include "engine/render/scale9sprite.h"

#include <algorithm>

#include "engine/base/createautoreleased.h"
#include "engine/base/log.h"
#include "engine/render/drawtypes.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/spriteframe.h"
#include "engine/render/spriteframecache.h"
#include "engine/render/texture2d.h"
#include "engine/render/texturecache.h"
#include "engine/render/textureregion.h"
#include "engine/scene/director.h"

namespace engine {

namespace {

// Fits two fixed ends and a stretched middle into `total`: the three widths.
void split(float first, float last, float total, float widths[3]) {
    // When the ends alone are too long, both shrink by the same factor and the middle vanishes:
    // ends 30 and 10 in a total of 20 become 15, 0 and 5. The second test keeps the division away
    // from zero.
    if (first + last > total && first + last > 0) {
        float shrink = total / (first + last);
        first *= shrink;
        last *= shrink;
    }
    widths[0] = first;
    widths[1] = std::max(total - first - last, 0.0f);
    widths[2] = last;
}

}  // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& filename) {
    // An empty rectangle stands for no insets; draw then cuts the picture into thirds.
    return create(filename, Rect());
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& capInsets) {
    return createAutoreleased<Scale9Sprite>(
        [&](Scale9Sprite* sprite) { return sprite->initWithFile(filename, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWithSpriteFrame(frame, Rect());
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return createAutoreleased<Scale9Sprite>(
        [&](Scale9Sprite* sprite) { return sprite->initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrameName(name, Rect());
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name,
                                                      const Rect& capInsets) {
    return createAutoreleased<Scale9Sprite>(
        [&](Scale9Sprite* sprite) { return sprite->initWithSpriteFrameName(name, capInsets); });
}

Scale9Sprite::~Scale9Sprite() {
    if (texture_) texture_->release();
}

bool Scale9Sprite::initWithFile(const std::string& filename, const Rect& capInsets) {
    init();
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("[Scale9Sprite::initWithFile] %s did not load", filename.c_str());
        return false;
    }
    // A plain file is wrapped in a frame covering the whole texture, so files and atlas frames
    // share one path from here on.
    Rect whole(0, 0, static_cast<float>(texture->getPixelsWide()),
               static_cast<float>(texture->getPixelsHigh()));
    SpriteFrame* frame = SpriteFrame::create(filename, whole);
    frame->setTexture(texture);
    return initWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        // The successful path runs init inside initWithSpriteFrame, so only this early exit has to
        // call it.
        init();
        log("[Scale9Sprite::initWithSpriteFrameName] no sprite frame \"%s\"", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    init();
    setAnchorPoint(Point(0.5f, 0.5f));
    Texture2D* texture = Sprite::textureOfFrame(frame);
    if (!texture) {
        log("[Scale9Sprite::initWithSpriteFrame] no picture to slice");
        return false;
    }
    // The texture is held by this sprite and the values draw needs are taken below, so draw never
    // goes back to the frame.
    assignRetained(texture_, texture);
    rect_ = frame->getRect();
    rotated_ = frame->isRotated();
    capInsets_ = capInsets;
    float scale = Director::getInstance()->getContentScaleFactor();
    // Pixels to points: an original width of 64 pixels at a scale factor of 2 gives 32 points.
    originalSize_ =
        Size(frame->getOriginalSize().width / scale, frame->getOriginalSize().height / scale);
    setContentSize(originalSize_);
    return true;
}

void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& transform) {
    Size size = getContentSize();
    // Nothing can be shown without a texture or with an empty area, and the code below counts on
    // positive sizes.
    if (!texture_ || size.width <= 0 || size.height <= 0 || rect_.size.width <= 0 ||
        rect_.size.height <= 0) {
        return;
    }
    float pictureW = rect_.size.width;
    float pictureH = rect_.size.height;
    Rect centre = capInsets_;
    if (centre.size.width <= 0 || centre.size.height <= 0) {
        // For a 90 × 60 picture the middle cell starts at (30, 20) and is 30 × 20 pixels.
        centre = Rect(pictureW / 3, pictureH / 3, pictureW / 3, pictureH / 3);
    }
    // Insets may reach outside the picture, so the cuts are clamped to it. Using the first cut as
    // the lower limit of the second keeps them in order, so no cell gets a negative size.
    float cx0 = std::clamp(centre.getMinX(), 0.0f, pictureW);
    float cx1 = std::clamp(centre.getMaxX(), cx0, pictureW);
    float cy0 = std::clamp(centre.getMinY(), 0.0f, pictureH);
    float cy1 = std::clamp(centre.getMaxY(), cy0, pictureH);
    // Columns left to right; rows top to bottom in the picture (y down).
    const float sourceX[4] = {0, cx0, cx1, pictureW};
    const float sourceY[4] = {0, cy0, cy1, pictureH};

    float scale = Director::getInstance()->getContentScaleFactor();
    float widths[3];
    float heights[3];  // top to bottom
    // The fixed ends are turned into points before fitting. A picture 90 pixels wide cut in
    // thirds, at scale factor 2 and a width of 100 points, has ends of 15 and a middle of 70, so
    // destX becomes 0, 15, 85, 100.
    split(cx0 / scale, (pictureW - cx1) / scale, size.width, widths);
    split(cy0 / scale, (pictureH - cy1) / scale, size.height, heights);
    // The last edge is the size itself and not the sum of the widths, so rounding cannot move the
    // outer border.
    const float destX[4] = {0, widths[0], widths[0] + widths[1], size.width};
    // Node space has y up while the picture has y down, so row 0 starts at the full height and the
    // values fall to 0.
    const float destY[4] = {size.height, size.height - heights[0],
                            size.height - heights[0] - heights[1], 0};

    // Turns picture pixels into texture coordinates. It is given the rotated flag, so the grid
    // code below treats every picture as upright.
    TextureRegion region(texture_, rect_, rotated_);
    // Blend function and tint must both follow the texture's premultiplied flag; if they
    // disagreed, translucent parts would come out too dark or too bright.
    BlendFunc blend = texture_->hasPremultipliedAlpha() ? BlendFunc::kAlphaPremultiplied
                                                        : BlendFunc::kAlphaNonPremultiplied;
    Color4B tint =
        vertexColor(getDisplayedColor(), getDisplayedOpacity(), texture_->hasPremultipliedAlpha());
    // Takes a grid point, 0 to 3 in each direction. Neighbouring cells get their shared corners
    // from the same numbers, which leaves no gaps between them.
    auto vertex = [&](int column, int row) {
        Point world = transform.apply(Point(destX[column], destY[row]));
        Vertex v(world.x, world.y, tint, 0, 0);
        region.map(sourceX[column], sourceY[row], &v.u, &v.v);
        return v;
    };
    Quad quads[9];
    std::size_t count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Cells without area are skipped, such as the middle column when the ends fill the
            // whole width. destY falls from row to row, hence the reversed comparison. The quads
            // stay packed at the front of the array, and `count` says how many are valid.
            if (destX[column + 1] <= destX[column] || destY[row] <= destY[row + 1]) continue;
            Quad& quad = quads[count++];
            quad.tl = vertex(column, row);
            quad.tr = vertex(column + 1, row);
            quad.bl = vertex(column, row + 1);
            quad.br = vertex(column + 1, row + 1);
        }
    }
    // All cells share one texture and state, so a single call draws the whole sprite.
    renderer->drawQuads(DrawState(texture_, blend, static_cast<ShaderEffect>(getShaderEffect())),
                        quads, count);
}

}  // namespace engine
