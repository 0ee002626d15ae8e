/*
 * Turns rich-text markup into rows of labels, pictures and link buttons, all children of the
 * paragraph. pareseScript() makes the nodes tag by tag; addNode() puts each at a cursor (rowX_,
 * rowTopY_), and newRow() closes a row, which aligns it and moves the cursor down, towards
 * negative y. Fonts, width, alignment and the click listener come from the parent CCMediaText, so
 * the paragraph has to be its child before parsing: without it text runs and links are dropped. A
 * link's record is stored under its button's tag, where a click looks it up.
 */
#include "nak2000/richtext/ccmediaparagraph.h"

#include <algorithm>

#include "engine/base/createautoreleased.h"
#include "engine/base/log.h"
#include "engine/render/scale9sprite.h"
#include "engine/render/sprite.h"
#include "engine/render/spriteframe.h"
#include "engine/render/spriteframecache.h"
#include "engine/ui/controlbutton.h"
#include "nak2000/richtext/cclabelttfextend.h"
#include "nak2000/richtext/ccmediatext.h"
#include "nak2000/richtext/mediaeventlistener.h"
#include "qar/base/stringutil.h"
#include "qar/base/xmlparser.h"

namespace {

constexpr const char* kDefaultLinkImage = "JH_empty.png";
const engine::Color3B kPressedLinkColor(0, 255, 0);

// The link tag numbers of every paragraph: each link takes the next one.
int& nextLinkTag() {
    static int tag = 1;
    return tag;
}

// The byte length of the UTF-8 character starting at `at`, never past the end of the text
// (a cut-off sequence ends with the text). A byte that cannot start a character counts as
// one.
size_t characterLength(const std::string& text, size_t at) {
    // For example, 0xE4 masked with 0xF0 gives 0xE0, so three bytes are taken. `at` must lie
    // inside the text; the result is then at least 1, which lets the loops in addTextRun()
    // advance.
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
    }
    return std::min(length, text.size() - at);
}

std::string attributeText(Qar::XMLParser* parser, const xmlNode* node, const char* name) {
    return parser->node_attribute(node, name).str();
}

engine::Color3B rgbOf(uint32_t argb) {
    return engine::Color3B((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

// The markup colour "a,r,g,b" as 0xAARRGGBB, or the fallback when absent or empty.
uint32_t colourAttribute(Qar::XMLParser* parser, const xmlNode* node, uint32_t fallback) {
    const std::string text = attributeText(parser, node, "color");
    return text.empty() ? fallback : StringUtil::parseColor(text);
}

}  // namespace

CCMediaParagraph* CCMediaParagraph::create() {
    return engine::createAutoreleased<CCMediaParagraph>(
        [](CCMediaParagraph* paragraph) { return paragraph->init(); });
}

CCMediaText* CCMediaParagraph::getParentMedia() const {
    return dynamic_cast<CCMediaText*>(getParent());
}

float CCMediaParagraph::mediaWidth() const {
    CCMediaText* media = getParentMedia();
    return media ? media->getContentSize().width : 0;
}

void CCMediaParagraph::pareseScript(const std::string& text) {
    Qar::XMLParser parser;
    // XML allows a single root element, while the markup may hold several tags side by side, so
    // they are wrapped in one.
    const std::string document = "<root>" + text + "</root>";
    parser.load_from_string(document.c_str());
    pareseScript(&parser, parser.root());
}

void CCMediaParagraph::pareseScript(Qar::XMLParser* parser, const xmlNode* root) {
    for (const xmlNode* node = parser->child(root, nullptr); node;
         node = parser->next(node, nullptr)) {
        // libxml2 names its bare text nodes "text" as well, so without this test the white space
        // between tags would be taken for a "text" tag.
        if (node->type != XML_ELEMENT_NODE) continue;
        const std::string kind = reinterpret_cast<const char*>(node->name);
        if (kind == "text" || kind == "n") {
            addTextRun(parser, node);
        } else if (kind == "br") {
            newRow();
        } else if (kind == "image") {
            addImage(parser, node);
        } else if (kind == "button" || kind == "linkLabel" || kind == "shell") {
            addLink(parser, node, kind);
        }
    }
    // Closing a row lowers rowTopY_, so the subtraction adds the closed rows to the open one: a
    // top of -24 and a row height of 20 give a height of 44.
    setContentSize(
        engine::Size(static_cast<float>(widestRow_), static_cast<float>(rowHeight_ - rowTopY_)));
}

void CCMediaParagraph::addTextRun(Qar::XMLParser* parser, const xmlNode* node) {
    CCMediaText* media = getParentMedia();
    if (!media) return;
    const uint32_t colour = colourAttribute(parser, node, media->getDefaultColor());
    const std::string content = parser->node_value(node).str();
    const std::string& font = media->getDefaultFontName();
    const float size = media->getDefaultFontSize();
    engine::LabelTTF* measure = engine::LabelTTF::create("", font, size);
    if (!measure) {
        engine::log("[CCMediaParagraph] no font %s for a text run", font.c_str());
        return;
    }
    auto widthOf = [&](const std::string& text) {
        measure->setString(text);
        return measure->getContentSize().width;
    };
    int labels = 0;
    size_t lineStart = 0;
    while (true) {
        const size_t newline = content.find('\n', lineStart);
        std::string rest = content.substr(
            lineStart, newline == std::string::npos ? std::string::npos : newline - lineStart);
        while (!rest.empty()) {
            const float available = mediaWidth() - static_cast<float>(rowX_);
            size_t fit = 0;
            // Finds the longest prefix that fits, in whole UTF-8 characters: with 100 points left
            // and characters 30 wide, three fit (90) and the fourth (120) ends the loop.
            while (fit < rest.size()) {
                const size_t next = fit + characterLength(rest, fit);
                if (widthOf(rest.substr(0, next)) > available) break;
                fit = next;
            }
            if (fit == 0) {
                if (rowX_ > 0) {
                    // Nothing fits after what the row holds: try again on a fresh row.
                    newRow();
                    continue;
                }
                // A character wider than the whole box still takes a row of its own, so that
                // every row consumes at least one character and the run always ends.
                fit = characterLength(rest, 0);
            }
            if (CCLabelTTFExtend* label =
                    CCLabelTTFExtend::create(rest.substr(0, fit), font, size)) {
                label->setColor(rgbOf(colour));
                label->setOpacity(static_cast<uint8_t>(colour >> 24));
                // With the top-left corner as anchor, the cursor's y is the node's upper edge.
                // format() relies on this, so pictures and links are anchored the same way.
                label->setAnchorPoint(engine::Point(0, 1));
                addNode(label);
            }
            // Counts the pieces of this run, not its blank lines; a piece whose label could not be
            // made counts too. At the limit the rest of the text is dropped, and a maxRows_ of 0
            // or less sets no limit.
            ++labels;
            if (maxRows_ > 0 && labels == maxRows_) return;
            rest.erase(0, fit);
            // Only when text is left: after the last piece the row stays open, so the next tag
            // continues behind it.
            if (!rest.empty()) newRow();
        }
        if (newline == std::string::npos) break;
        // Runs for an empty line too, so two newlines together give a blank line. After a final
        // newline lineStart equals the text's size, which find() and substr() both accept.
        newRow();
        lineStart = newline + 1;
    }
}

void CCMediaParagraph::addImage(Qar::XMLParser* parser, const xmlNode* node) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
        attributeText(parser, node, "src"));
    if (!frame) return;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
    if (!sprite) return;
    const std::string scale = attributeText(parser, node, "scale");
    sprite->setAnchorPoint(engine::Point(0, 1));
    sprite->setScale(scale.empty() ? 1.0f : parser->node_attribute(node, "scale").asFloat());
    addNode(sprite);
}

void CCMediaParagraph::addLink(Qar::XMLParser* parser, const xmlNode* node,
                               const std::string& kind) {
    CCMediaText* media = getParentMedia();
    if (!media) return;
    const uint32_t colour = colourAttribute(parser, node, media->getDefaultColor());
    const engine::Color3B rgb = rgbOf(colour);
    std::string normalImage = attributeText(parser, node, "normalImage");
    if (normalImage.empty()) normalImage = kDefaultLinkImage;
    const std::string clickImage = attributeText(parser, node, "clickImage");
    const std::string title = attributeText(parser, node, "text");

    LinkRecord record;
    record.type = kind == "button"      ? 2
                  : kind == "linkLabel" ? 1
                                        : parser->node_attribute(node, "type").asInt32();
    record.tag = attributeText(parser, node, "tag");
    record.data = parser->node_attribute(node, "data").asInt32();

    CCLabelTTFExtend* label = CCLabelTTFExtend::create();
    if (label && parser->node_attribute(node, "underline").asInt32() == 1) {
        // The label is still empty here, so the line has no length until setString() redraws it.
        // Alpha is fixed at 1: a link uses only the red, green and blue of its colour.
        label->enableUnderline(engine::Color4F(rgb.r / 255.0f, rgb.g / 255.0f, rgb.b / 255.0f, 1));
    }
    engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrameName(normalImage);
    engine::ControlButton* button = engine::ControlButton::create(label, background);
    if (!button) return;
    if (!clickImage.empty()) {
        if (engine::Scale9Sprite* pressed =
                engine::Scale9Sprite::createWithSpriteFrameName(clickImage)) {
            button->setBackgroundSpriteForState(pressed, engine::ControlState::Highlighted);
        }
    }
    button->setAnchorPoint(engine::Point(0, 1));
    if (!title.empty()) {
        button->setTitleForState(title, engine::ControlState::Normal);
        button->setTitleForState(title, engine::ControlState::Highlighted);
        button->setTitleColorForState(rgb, engine::ControlState::Normal);
        button->setTitleColorForState(kPressedLinkColor, engine::ControlState::Highlighted);
        button->setTitleTTFSizeForState(media->getDefaultFontSize(), engine::ControlState::Normal);
        button->setTitleTTFSizeForState(media->getDefaultFontSize(),
                                        engine::ControlState::Highlighted);
        button->needsLayout();
        if (label) button->setPreferredSize(label->getContentSize());
    } else if (background) {
        button->setPreferredSize(background->getOriginalSize());
    }
    // Taken only once the button exists. The number ties the button to its record, since
    // onButtonClick() has nothing but the sender's tag to find it by.
    const int tag = nextLinkTag()++;
    links_[tag] = record;
    button->setTag(tag);
    button->setZoomOnTouchDown(false);
    button->addTargetWithActionForControlEvents(
        this, static_cast<engine::SelControlHandler>(&CCMediaParagraph::onButtonClick),
        engine::ControlEvents::kTouchUpInside);
    button->needsLayout();
    addNode(button);
}

// A row filled exactly still holds the node: at rowX_ 80 in a box of 100, a width of 20 stays and
// 21 wraps.
bool CCMediaParagraph::isNeedNewRow(engine::Node* node) const {
    return static_cast<float>(rowX_) + node->getContentSize().width > mediaWidth();
}

void CCMediaParagraph::addNode(engine::Node* node) {
    if (!node) return;
    if (isNeedNewRow(node)) newRow();
    append(node);
}

// The y set here is provisional: the row's final height is known only when it closes, and format()
// then centres the node. Sizes are cut to whole points, so a width of 33.7 moves the cursor by 33.
void CCMediaParagraph::append(engine::Node* node) {
    node->setPosition(static_cast<float>(rowX_), static_cast<float>(rowTopY_));
    addChild(node);
    const engine::Size real = node->getRealContentSize();
    rowHeight_ = std::max(rowHeight_, static_cast<int>(real.height));
    rowX_ += static_cast<int>(real.width);
    widestRow_ = std::max(widestRow_, rowX_);
    row_.push_back(node);
}

void CCMediaParagraph::addRow() {
    // Has to run before the cursor moves, as it uses the closing row's top and height. With a top
    // of -24, a height of 20 and a line offset of 4, the next top is -48.
    format();
    CCMediaText* media = getParentMedia();
    rowTopY_ -= rowHeight_ + (media ? media->getLineOffset() : 0);
    rowX_ = 0;
    rowHeight_ = 0;
}

void CCMediaParagraph::newRow() {
    // A row without height, as after two breaks in succession, takes the default line height;
    // otherwise it would move the cursor by the line offset alone.
    if (rowHeight_ == 0) {
        CCMediaText* media = getParentMedia();
        rowHeight_ = media ? media->getDefaultLineHeight() : 0;
    }
    addRow();
}

void CCMediaParagraph::format() {
    CCMediaText* media = getParentMedia();
    const int alignment = media ? media->getRowAlignment() : 0;
    // 1 centres the row and 2 aligns it right; other values leave the x positions from append().
    // In a box of 200, widths of 50 and 30 leave 120 spare: centred they start at 60 and 110,
    // right-aligned at 120 and 170.
    if (alignment == 1 || alignment == 2) {
        int sum = 0;
        for (engine::Node* node : row_) sum += static_cast<int>(node->getRealContentSize().width);
        const float spare = mediaWidth() - static_cast<float>(sum);
        int x = static_cast<int>(alignment == 1 ? spare * 0.5f : spare);
        for (engine::Node* node : row_) {
            node->setPositionX(static_cast<float>(x));
            x += static_cast<int>(node->getRealContentSize().width);
        }
    }
    for (engine::Node* node : row_) {
        // Centres the node in the row's height: with a top of -10, a row height of 30 and a node
        // 20 high, y becomes -15, which leaves 5 points above and below.
        const float real = node->getRealContentSize().height;
        node->setPositionY(static_cast<float>(rowTopY_) -
                           (static_cast<float>(rowHeight_) - real) * 0.5f);
    }
    row_.clear();
}

// Replaces the opacity of each tinted child, including the alpha that addTextRun() took from the
// markup. Children added later keep their own.
void CCMediaParagraph::setOpacity(uint8_t opacity) {
    engine::ColorNode::setOpacity(opacity);
    for (engine::Node* child : getChildren()) {
        if (auto* tinted = dynamic_cast<engine::ColorNode*>(child)) tinted->setOpacity(opacity);
    }
}

void CCMediaParagraph::onButtonClick(engine::Ref* sender, unsigned int) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    auto found = links_.find(button->getTag());
    // A copy, so that the arguments stay valid even if the listener removes this paragraph. A tag
    // without a record gives a default one, and the listener is still called.
    const LinkRecord record = found == links_.end() ? LinkRecord() : found->second;
    CCMediaText* media = getParentMedia();
    if (!media || !media->getListener()) return;
    // The button's position is in its parent's space and marks its top-left corner, so the
    // listener gets that corner in world coordinates.
    const engine::Point point =
        button->getParent() ? button->getParent()->convertToWorldSpace(button->getPosition())
                            : button->getPosition();
    media->getListener()->onNodeClick(record.type, record.tag, static_cast<uint64_t>(record.data),
                                      point);
}
