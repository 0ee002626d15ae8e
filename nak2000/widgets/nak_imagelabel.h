// A bitmap-font label widget placed inside a box of its own: the text is aligned left,
// centred or right in the box's width by the ink of its visible characters. Game thread
// only.
#pragma once

#include <string>

#include "nak2000/widgets/nak_uibasenode.h"
#include "nak2000/widgets/nak_uisprite.h"

namespace engine {
class LabelBMFont;
class Sprite;
}  // namespace engine

namespace nak2000 {

class NAK_ImageLabel : public NAK_UISprite, public NAK_UIBaseNode {
public:
    enum Alignment { kLeft = 0, kCenter = 1, kRight = 2 };

    // A node of content size width x height holding a bitmap-font label of `text` in
    // `fontFile` with the character gap, anchored at (0, 0) inside it, aligned left
    // (autoreleased). When the font does not load the node is made without a label (log line
    // from the engine) and stays empty.
    static NAK_ImageLabel* create(const std::string& text, const std::string& fontFile, int width,
                                  int height, float charGap);
    ~NAK_ImageLabel() override;
    const char* getClassName() const override { return "NAK_ImageLabel"; }

    // Nothing when there is no label.
    void setString(const std::string& text);
    void setAlignment(int alignment);
    int getAlignment() const { return alignment_; }
    // The character sprite with the smallest x, or null.
    engine::Sprite* getFirstBMFSprite() const;
    // Places the label in the box by the alignment.
    void alignImageLabelBMF();
    engine::LabelBMFont* getLabel() const { return label_; }

private:
    engine::LabelBMFont* label_ = nullptr;  // retained; also a child
    int alignment_ = kLeft;
};

}  // namespace nak2000
