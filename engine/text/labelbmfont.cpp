/*
 * Builds a label as a batch of character sprites cut from one page texture. initWithString checks
 * the font and its page before it stores anything, then layOut makes the sprites from the stored
 * text, gap, colour and opacity. A new text or gap discards the sprites and runs layOut again,
 * while a new colour or opacity is applied to the sprites in place and kept for the next layOut.
 * sprites_ and spriteIndices_ run in parallel: entry i of one belongs to entry i of the other.
 */
#include "engine/text/labelbmfont.h"

#include "engine/base/createautoreleased.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/render/texturecache.h"
#include "engine/scene/director.h"
#include "engine/text/bmfontconfiguration.h"

namespace engine {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile,
                                 float charGap) {
    return createAutoreleased<LabelBMFont>(
        [&](LabelBMFont* label) { return label->initWithString(text, fntFile, charGap); });
}

LabelBMFont::~LabelBMFont() {
    if (configuration_) configuration_->release();
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile,
                                 float charGap) {
    BMFontConfiguration* configuration = BMFontConfiguration::getConfiguration(fntFile);
    if (!configuration) return false;
    // The batch has a single texture, so characters spread over several pages could not be drawn
    // together.
    if (configuration->getPageFiles().size() != 1) {
        log("[LabelBMFont] %s has %zu pages; a label draws from one", fntFile.c_str(),
            configuration->getPageFiles().size());
        return false;
    }
    const std::string& page = configuration->getPageFiles().begin()->second;
    Texture2D* texture = TextureCache::getInstance()->addImage(page);
    if (!texture) {
        log("[LabelBMFont] the page %s of %s does not load", page.c_str(), fntFile.c_str());
        return false;
    }
    // Sprites of a smaller page would read past its pixels.
    if (texture->getPixelsWide() < configuration->getUsedPageWidth() ||
        texture->getPixelsHigh() < configuration->getUsedPageHeight()) {
        log("[LabelBMFont] the page %s (%dx%d) is smaller than the characters of %s need "
            "(%dx%d)",
            page.c_str(), texture->getPixelsWide(), texture->getPixelsHigh(), fntFile.c_str(),
            configuration->getUsedPageWidth(), configuration->getUsedPageHeight());
        return false;
    }
    if (!initWithTexture(texture, kDefaultCapacity)) return false;
    assignRetained(configuration_, configuration);
    fntFile_ = fntFile;
    text_ = text;
    charGap_ = charGap;
    setAnchorPoint(Point(0.5f, 0.5f));
    // Comes last because it reads the configuration, text and gap stored above; without a
    // configuration it would make no sprites.
    layOut();
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    // An equal text keeps the present sprites; any other replaces them, and sprite pointers taken
    // earlier must not be used after that.
    if (text == text_) return;
    text_ = text;
    layOut();
}

void LabelBMFont::setCharGap(float gap) {
    if (gap == charGap_) return;
    charGap_ = gap;
    layOut();
}

// Searches by text index, not by position in sprites_. For "A\nB" the stored indices are 0 and 2,
// so 1 gives null and 2 gives the second sprite.
Sprite* LabelBMFont::getCharacterSprite(std::size_t index) const {
    for (std::size_t i = 0; i < spriteIndices_.size(); ++i) {
        if (spriteIndices_[i] == index) return sprites_[i];
    }
    return nullptr;
}

void LabelBMFont::setColor(const Color3B& color) {
    color_ = color;
    for (Sprite* sprite : sprites_) sprite->setColor(color);
}

void LabelBMFont::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    for (Sprite* sprite : sprites_) sprite->setOpacity(opacity);
}

void LabelBMFont::layOut() {
    removeAllChildren();
    // These are plain pointers to the children just removed, so both lists are emptied with them.
    sprites_.clear();
    spriteIndices_.clear();
    if (!configuration_) return;
    // The .fnt speaks in page pixels; the label in points.
    const float scale = Director::getInstance()->getContentScaleFactor();
    Size box;
    // The gap goes in as page pixels and the results come back out as points: at scale 2 a gap of
    // 3 points is 6 pixels, and an origin at x = 50 is placed at 25.
    const auto placements = configuration_->layout(text_, charGap_ * scale, &box);
    for (const BMFontConfiguration::Placement& placement : placements) {
        const BMFontConfiguration::Character& c = *placement.character;
        Sprite* sprite = Sprite::createWithTexture(
            getTexture(), Rect(static_cast<float>(c.x), static_cast<float>(c.y),
                               static_cast<float>(c.width), static_cast<float>(c.height)));
        // A skipped character enters neither list, so the two stay in step.
        if (!sprite) continue;
        sprite->setAnchorPoint(Point(0, 0));
        sprite->setPosition(placement.origin.x / scale, placement.origin.y / scale);
        sprite->setColor(color_);
        sprite->setOpacity(opacity_);
        // The sprite is still added, so that getCharacterSprite finds one for a space.
        if (c.width == 0 || c.height == 0) sprite->setVisible(false);
        addChild(sprite);
        sprites_.push_back(sprite);
        spriteIndices_.push_back(placement.index);
    }
    setContentSize(Size(box.width / scale, box.height / scale));
}

}  // namespace engine
