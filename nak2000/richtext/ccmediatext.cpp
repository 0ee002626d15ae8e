/*
 * Splits marked-up text into paragraph children and stacks them inside the node's box.
 * pareseScript cuts the text at its paragraph marks, lets each CCMediaParagraph build its own
 * content, then calls layOut, which places them by the heights they ended up with. The child list
 * is the record of paragraphs: getParagraphs filters it, and curParagraphTag_ tells which one is
 * being written. Code that adds content by hand must format the paragraph and call layOut itself,
 * since addParagraph places nothing. With inScrollView_ set, the box can grow with its text and
 * visit leaves the clipping to the view.
 */
#include "nak2000/richtext/ccmediatext.h"

#include <algorithm>

#include "engine/base/affinetransform.h"
#include "engine/base/createautoreleased.h"
#include "engine/render/renderer.h"
#include "engine/render/scale9sprite.h"
#include "engine/text/labelttf.h"
#include "engine/ui/controlbutton.h"
#include "nak2000/richtext/ccmediaparagraph.h"
#include "nak2000/richtext/mediaeventlistener.h"

namespace {

constexpr const char* kParagraphOpen = "<p>";
constexpr const char* kParagraphClose = "</p>";
constexpr const char* kLineHeightSample = "新";

}  // namespace

CCMediaText* CCMediaText::create(const engine::Size& size, int rowAlignment) {
    return create(size, rowAlignment, false);
}

CCMediaText* CCMediaText::create(const engine::Size& size, int rowAlignment, bool flag) {
    return engine::createAutoreleased<CCMediaText>([&](CCMediaText* media) {
        if (!media->init()) return false;
        media->setContentSize(size);
        media->rowAlignment_ = rowAlignment;
        media->flag_ = flag;
        // Goes through the setter although the members already hold these values: lineHeight_
        // starts at 0 and is measured only there.
        media->setDefaultFont(kDefaultFont, kDefaultFontSize, 0xFFFFFFFFu);
        return true;
    });
}

// Changes the defaults and the line height only; paragraphs already built are not rebuilt here.
// The measured height is cut to whole units, so 23.5 becomes 23.
void CCMediaText::setDefaultFont(const std::string& fontName, float fontSize, uint32_t argb) {
    fontName_ = fontName;
    fontSize_ = fontSize;
    color_ = argb;
    engine::LabelTTF* sample = engine::LabelTTF::create(kLineHeightSample, fontName, fontSize);
    // Without the font no label shows either; the size stands in so that rows still advance.
    lineHeight_ =
        sample ? static_cast<int>(sample->getContentSize().height) : static_cast<int>(fontSize);
}

void CCMediaText::pareseScript(const std::string& text) {
    if (text.empty()) return;
    std::vector<std::string> paragraphs;
    std::string rest = text;
    const size_t openLength = std::char_traits<char>::length(kParagraphOpen);
    const size_t closeLength = std::char_traits<char>::length(kParagraphClose);
    while (!rest.empty()) {
        if (rest.compare(0, openLength, kParagraphOpen) != 0) break;
        // The first closing mark ends the paragraph, so paragraphs do not nest. For
        // "<p>a</p><p>b</p>" close is 4: substr(3, 1) gives "a", and erasing 8 characters leaves
        // "<p>b</p>" for the next turn.
        const size_t close = rest.find(kParagraphClose, openLength);
        if (close == std::string::npos) {
            rest.erase(0, openLength);  // "<p>" without "</p>": the rest is one paragraph
            break;
        }
        paragraphs.push_back(rest.substr(openLength, close - openLength));
        rest.erase(0, close + closeLength);
    }
    if (!paragraphs.empty()) {
        for (const std::string& markup : paragraphs) {
            CCMediaParagraph* paragraph = addParagraph(0);
            paragraph->pareseScript(markup);
            // Aligns the last row, which no later row break would finish, before the size is
            // recorded.
            paragraph->format();
            paragraphSizes_.push_back(paragraph->getContentSize());
        }
    } else {
        // Plain text continues the current paragraph when there is one, so two such calls in a row
        // write into the same paragraph.
        CCMediaParagraph* paragraph = getCurParagraph();
        paragraph->pareseScript(rest);
        paragraph->format();
        paragraphSizes_.push_back(paragraph->getContentSize());
    }
    layOut();
}

CCMediaParagraph* CCMediaText::addParagraph(int maxRows) {
    // The old paragraph must be finished before the tag moves on, because the tag is the only way
    // to find it.
    if (auto* current = dynamic_cast<CCMediaParagraph*>(getChildByTag(curParagraphTag_)))
        current->done();
    // Tags start at 1 and are raised first, so the first paragraph gets tag 2. Its number, as
    // reported by the click layer, is the tag less one.
    ++curParagraphTag_;
    CCMediaParagraph* paragraph = CCMediaParagraph::create();
    paragraph->setMaxRow(maxRows);
    addChild(paragraph, 0, curParagraphTag_);
    clampParagraphs();
    return paragraph;
}

CCMediaParagraph* CCMediaText::getCurParagraph() {
    if (auto* current = dynamic_cast<CCMediaParagraph*>(getChildByTag(curParagraphTag_)))
        return current;
    return addParagraph(0);
}

// Returns a fresh list, so callers can remove children while looping over it. Other kinds of
// children are skipped, and the pointers are not retained.
std::vector<CCMediaParagraph*> CCMediaText::getParagraphs() const {
    std::vector<CCMediaParagraph*> paragraphs;
    for (engine::Node* child : getChildren()) {
        if (auto* paragraph = dynamic_cast<CCMediaParagraph*>(child))
            paragraphs.push_back(paragraph);
    }
    return paragraphs;
}

void CCMediaText::removeAllParagraph() {
    for (CCMediaParagraph* paragraph : getParagraphs()) removeChild(paragraph);
    paragraphSizes_.clear();
    // Numbering restarts: the next paragraph gets tag 2 again.
    curParagraphTag_ = 1;
}

void CCMediaText::setMaxParagraphs(int count) {
    maxParagraphs_ = count;
    clampParagraphs();
}

void CCMediaText::clampParagraphs() {
    std::vector<CCMediaParagraph*> paragraphs = getParagraphs();
    // A negative maximum counts as 0 and keeps none.
    const size_t keep = static_cast<size_t>(std::max(maxParagraphs_, 0));
    // Adding keep to i, not subtracting it from the size, avoids unsigned wrap-around when there
    // are fewer paragraphs than the maximum. With 22 paragraphs and a maximum of 20, indices 0 and
    // 1 go.
    for (size_t i = 0; i + keep < paragraphs.size(); ++i) removeChild(paragraphs[i]);
}

// Uses the paragraphs' present heights, so they must be formatted first. A style other than the
// two handled here moves nothing.
void CCMediaText::layOut() {
    const std::vector<CCMediaParagraph*> paragraphs = getParagraphs();
    if (style_ == kTopDown) {
        if (inScrollView_) {
            float total = 0;
            for (CCMediaParagraph* paragraph : paragraphs) {
                total += paragraph->getContentSize().height + static_cast<float>(lineOffset_);
            }
            if (paragraphs.size() >= 2) total -= static_cast<float>(lineOffset_);
            // The box only grows here; fitMinSize is what can shrink it. Heights 30 and 40 with
            // offset 5 total 75, so a box 50 high becomes 75.
            if (total > getContentSize().height)
                setContentSize(engine::Size(getContentSize().width, total));
        }
        // A paragraph hangs below its origin, so the first one sits at the box's top edge. In a
        // box 100 high, heights 30 and 40 with offset 5 give y 100 and 65.
        float y = getContentSize().height;
        for (CCMediaParagraph* paragraph : paragraphs) {
            paragraph->setPosition(0, y);
            y -= static_cast<float>(lineOffset_) + paragraph->getContentSize().height;
        }
    } else if (style_ == kBottomUp) {
        float s = 0;
        // Walks from the newest paragraph up, so the last one rests on the bottom edge. Heights 30
        // and 40 with offset 5 put the last at y 40 and the first at 75.
        for (auto it = paragraphs.rbegin(); it != paragraphs.rend(); ++it) {
            const float height = (*it)->getContentSize().height;
            (*it)->setPosition(0, s + height);
            s += static_cast<float>(lineOffset_) + height;
        }
    }
}

// The sum leaves out the line offsets; in a scroll view with the top-down style, layOut then
// raises the height to include them.
void CCMediaText::fitMinSize() {
    float total = 0;
    for (CCMediaParagraph* paragraph : getParagraphs()) total += paragraph->getContentSize().height;
    setContentSize(engine::Size(getContentSize().width, total));
    layOut();
}

void CCMediaText::setOpacity(uint8_t opacity) {
    engine::ColorNode::setOpacity(opacity);
    for (CCMediaParagraph* paragraph : getParagraphs()) paragraph->setOpacity(opacity);
}

void CCMediaText::addClickLayer() {
    CCMediaParagraph* paragraph = getCurParagraph();
    engine::ControlButton* button = engine::ControlButton::create(
        engine::Scale9Sprite::createWithSpriteFrameName(kClickLayerFrame));
    if (!button) return;
    // The size is read once, so call this after the paragraph has been filled and formatted.
    const engine::Size size = paragraph->getContentSize();
    button->setAnchorPoint(engine::Point(0, 0));
    // The paragraph's origin is its top-left corner, so the button, anchored at its bottom-left,
    // starts one paragraph height below it.
    button->setPosition(0, -size.height);
    button->setPreferredSize(engine::Size(size.width * 0.9f, size.height));
    button->addTargetWithActionForControlEvents(
        this, static_cast<engine::SelControlHandler>(&CCMediaText::onClickBtn),
        engine::ControlEvents::kTouchUpInside);
    paragraph->addChild(button, 1, curParagraphTag_ - 1);
}

// The button's tag carries the paragraph number, sent as decimal text. Without a listener the
// click is dropped.
void CCMediaText::onClickBtn(engine::Ref* sender, unsigned int) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || !listener_) return;
    listener_->onNodeClick(5, std::to_string(button->getTag()), 0, engine::Point(0, 0));
}

void CCMediaText::visit(engine::Renderer* renderer,
                        const engine::AffineTransform& parentTransform) {
    if (!isVisible() || inScrollView_ || !renderer) {
        engine::ColorNode::visit(renderer, parentTransform);
        return;
    }
    const engine::Size size = getContentSize();
    // The scissor is not relative to this node, so the box is first carried through the node's own
    // and its parent's transforms.
    const engine::Rect box = nodeToParentTransform()
                                 .then(parentTransform)
                                 .applyToRect(engine::Rect(0, 0, size.width, size.height));
    const bool wasClipping = renderer->isScissorEnabled();
    const engine::Rect previous = renderer->getScissorRect();
    if (!wasClipping) {
        // When a scissor is already set, the new one is the overlap of both, so a nested text
        // cannot draw outside an outer clip: 0 to 100 and 50 to 150 leave 50 to 100. If they do
        // not overlap, the outer scissor stays as it is.
        renderer->setScissorInPoints(box.origin.x, box.origin.y, box.size.width, box.size.height);
    } else if (box.intersectsRect(previous)) {
        const float left = std::max(box.getMinX(), previous.getMinX());
        const float bottom = std::max(box.getMinY(), previous.getMinY());
        const float right = std::min(box.getMaxX(), previous.getMaxX());
        const float top = std::min(box.getMaxY(), previous.getMaxY());
        renderer->setScissorInPoints(left, bottom, right - left, top - bottom);
    }
    engine::ColorNode::visit(renderer, parentTransform);
    // Puts back the state found on entry, so that nodes drawn later are not clipped to this box.
    if (wasClipping) {
        renderer->setScissorInPoints(previous.origin.x, previous.origin.y, previous.size.width,
                                     previous.size.height);
    } else {
        renderer->disableScissor();
    }
}
