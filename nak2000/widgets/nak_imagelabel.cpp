/*
 * Keeps a bitmap-font label positioned inside a box of fixed width. Creation, a text change and an
 * alignment change all end in alignImageLabelBMF, which measures the character sprites and moves
 * the label. Without a label nothing is measured or moved, though a new alignment is still stored.
 */
#include "nak2000/widgets/nak_imagelabel.h"

#include <cmath>

#include "engine/base/createautoreleased.h"
#include "engine/render/sprite.h"
#include "engine/text/labelbmfont.h"

namespace nak2000 {

NAK_ImageLabel* NAK_ImageLabel::create(const std::string& text, const std::string& fontFile,
                                       int width, int height, float charGap) {
    return engine::createAutoreleased<NAK_ImageLabel>([&](NAK_ImageLabel* node) {
        if (!node->init()) return false;
        node->setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
        engine::LabelBMFont* label = engine::LabelBMFont::create(text, fontFile, charGap);
        if (label) {
            label->setAnchorPoint(engine::Point(0, 0));
            // This reference is held besides the parent's, so label_ stays valid until the
            // destructor even if the child is removed.
            engine::assignRetained(node->label_, label);
            node->addChild(label);
        }
        node->alignImageLabelBMF();
        return true;
    });
}

NAK_ImageLabel::~NAK_ImageLabel() {
    if (label_) label_->release();
}

void NAK_ImageLabel::setString(const std::string& text) {
    if (!label_) return;
    label_->setString(text);
    alignImageLabelBMF();
}

void NAK_ImageLabel::setAlignment(int alignment) {
    alignment_ = alignment;
    alignImageLabelBMF();
}

engine::Sprite* NAK_ImageLabel::getFirstBMFSprite() const {
    if (!label_) return nullptr;
    engine::Sprite* first = nullptr;
    for (engine::Node* child : label_->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // Child order need not follow x, so the sprites are compared; on equal x the earlier child
        // stays.
        if (sprite && (!first || sprite->getPositionX() < first->getPositionX())) first = sprite;
    }
    return first;
}

void NAK_ImageLabel::alignImageLabelBMF() {
    if (!label_) return;
    float right = 0;
    bool anyVisible = false;
    for (engine::Node* child : label_->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (!sprite || !sprite->isVisible()) continue;
        const float edge = sprite->getPositionX() + sprite->getContentSize().width;
        // The first visible sprite sets the edge even when it is negative, which a plain
        // comparison with the initial 0 would miss.
        if (!anyVisible || edge > right) right = edge;
        anyVisible = true;
    }
    engine::Sprite* first = getFirstBMFSprite();
    const float left = first ? first->getPositionX() : 0;
    const float textWidth = right - left;
    const float boxWidth = getContentSize().width;
    float x = 0;
    switch (alignment_) {
        case kLeft:
            x = 0;
            break;
        case kCenter:
            // Truncated to a whole position: a box of 200 with text 75 wide gives 62.5, so x is
            // 62.
            x = std::trunc((boxWidth - textWidth) * 0.5f);
            break;
        case kRight:
            x = std::trunc(boxWidth - textWidth);
            break;
        default:
            // An alignment outside the three values leaves the label where it was.
            return;
    }
    // Text wider than its box starts at the left edge and runs over on the right.
    if (x < 0) x = 0;
    label_->setPositionX(x);
}

}  // namespace nak2000
