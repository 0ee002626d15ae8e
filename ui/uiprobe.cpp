#include "ui/uiprobe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "engine/base/utf8.h"
#include "engine/render/drawtypes.h"
#include "engine/render/progresstimer.h"
#include "engine/render/scale9sprite.h"
#include "engine/render/sprite.h"
#include "engine/scene/colorlayer.h"
#include "engine/scene/director.h"
#include "engine/scene/touchdispatcher.h"
#include "engine/text/bmfontconfiguration.h"
#include "engine/text/labelbmfont.h"
#include "engine/text/labelttf.h"
#include "engine/ui/scrollview.h"
#include "nak2000/layout/nak_uinode.h"
#include "nak2000/richtext/ccmediaparagraph.h"
#include "nak2000/richtext/ccmediatext.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_textinput.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicompoment.h"
#include "ui/uimanager.h"
#include "ui/uiobjectlayer.h"

namespace uiprobe {
namespace {

// The widget name a path step matches; empty for a node the path looks through.
std::string stepName(engine::Node* node) {
    auto* widget = dynamic_cast<nak2000::NAK_UISprite*>(node);
    if (widget == nullptr || dynamic_cast<nak2000::NAK_UINode*>(node) != nullptr) return {};
    return widget->getUIName();
}

// The named widgets below `node`, in child order, looking through unnamed nodes.
void namedBelow(engine::Node* node, std::vector<engine::Node*>& out) {
    for (engine::Node* child : node->getChildren()) {
        if (!stepName(child).empty())
            out.push_back(child);
        else
            namedBelow(child, out);
    }
}

bool parseStep(const std::string& step, std::string& name, size_t& index) {
    index = 0;
    const size_t open = step.find('[');
    if (open == std::string::npos) {
        name = step;
        return !name.empty();
    }
    if (step.back() != ']' || open + 2 > step.size() - 1) return false;
    const std::string digits = step.substr(open + 1, step.size() - open - 2);
    if (digits.find_first_not_of("0123456789") != std::string::npos) return false;
    name = step.substr(0, open);
    index = static_cast<size_t>(std::strtoul(digits.c_str(), nullptr, 10));
    return !name.empty();
}

bool visibleUpward(engine::Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// The text a widget shows, or false when it is no text widget.
bool textOf(engine::Node* node, std::string& text) {
    if (auto* label = dynamic_cast<nak2000::NAK_Label*>(node)) {
        text = label->getString();
        return true;
    }
    if (auto* imageLabel = dynamic_cast<nak2000::NAK_ImageLabel*>(node)) {
        text = imageLabel->getLabel() != nullptr ? imageLabel->getLabel()->getString() : "";
        return true;
    }
    if (auto* input = dynamic_cast<nak2000::NAK_TextInput*>(node)) {
        // What the box shows: its placeholder while empty, a typed password as its masks
        // (which keeps it out of dumps, written to files).
        text = input->getDisplayedText();
        return true;
    }
    return false;
}

std::string escapeBreaks(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// The named widgets below `node` (whose path is `path`) in child order, each with its path:
// "name", or "name[N]" where the name repeats there (hidden widgets count).
std::vector<std::pair<engine::Node*, std::string>> namedPaths(engine::Node* node,
                                                              const std::string& path) {
    std::vector<engine::Node*> named;
    namedBelow(node, named);
    std::map<std::string, int> total;
    for (engine::Node* child : named) ++total[stepName(child)];
    std::map<std::string, int> seen;
    std::vector<std::pair<engine::Node*, std::string>> out;
    for (engine::Node* child : named) {
        const std::string name = stepName(child);
        const int index = seen[name]++;
        std::string childPath = path + "/" + name;
        if (total[name] > 1) childPath += "[" + std::to_string(index) + "]";
        out.emplace_back(child, childPath);
    }
    return out;
}

// A text widget: a label, an image-font label or a text input, whose glyph nodes belong to it.
bool isTextWidget(engine::Node* node) {
    std::string text;
    return textOf(node, text);
}

// A node that draws glyphs: its own and its children's drawing is text, never a picture.
bool drawsGlyphs(engine::Node* node) {
    return dynamic_cast<engine::LabelTTF*>(node) != nullptr ||
           dynamic_cast<engine::LabelBMFont*>(node) != nullptr;
}

// The texts below `node` that no text widget holds, each a unit of its own: a rich text's
// paragraph (its rows of runs, pictures and links) or a label a screen's code made without a
// name. Hidden ones count, so that the paths stay put as they show and hide.
void looseTexts(engine::Node* node, std::vector<engine::Node*>& out) {
    for (engine::Node* child : node->getChildren()) {
        if (!stepName(child).empty()) continue;
        if (dynamic_cast<CCMediaParagraph*>(child) != nullptr || drawsGlyphs(child))
            out.push_back(child);
        else
            looseTexts(child, out);
    }
}

// What a path step looks through below a named widget or screen: its named widgets and its
// loose texts ("#text", or "#text[N]" where it has several), each with its path.
struct Scope {
    std::vector<std::pair<engine::Node*, std::string>> named;
    std::map<engine::Node*, std::string> loose;
};

Scope scopeOf(engine::Node* node, const std::string& path) {
    Scope scope;
    scope.named = namedPaths(node, path);
    if (isTextWidget(node)) return scope;
    std::vector<engine::Node*> loose;
    looseTexts(node, loose);
    for (size_t i = 0; i < loose.size(); ++i) {
        scope.loose[loose[i]] =
            path + "/#text" + (loose.size() > 1 ? "[" + std::to_string(i) + "]" : "");
    }
    return scope;
}

const std::string* namedPath(const Scope& scope, engine::Node* node) {
    for (const auto& [widget, path] : scope.named) {
        if (widget == node) return &path;
    }
    return nullptr;
}

// A rectangle in window points, y up.
struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;
};

// Where `a` and `b` meet (an empty or upside-down box where they do not).
Box meet(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
            std::min(a.top, b.top)};
}

Box unite(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
            std::max(a.top, b.top)};
}

// The window points of the node-space rectangle (x0, y0)-(x1, y1) of `node`: bottom left,
// bottom right, top right, top left.
std::vector<engine::Point> worldCorners(engine::Node* node, float x0, float y0, float x1,
                                        float y1) {
    return {node->convertToWorldSpace(engine::Point(x0, y0)),
            node->convertToWorldSpace(engine::Point(x1, y0)),
            node->convertToWorldSpace(engine::Point(x1, y1)),
            node->convertToWorldSpace(engine::Point(x0, y1))};
}

Box boundsOf(const std::vector<engine::Point>& corners) {
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const engine::Point& p : corners) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.bottom = std::min(box.bottom, p.y);
        box.top = std::max(box.top, p.y);
    }
    return box;
}

// The window box of the node-space rectangle (x0, y0)-(x1, y1) of `node`.
Box worldBox(engine::Node* node, float x0, float y0, float x1, float y1) {
    return boundsOf(worldCorners(node, x0, y0, x1, y1));
}

Box contentBox(engine::Node* node) {
    const engine::Size content = node->getContentSize();
    return worldBox(node, 0, 0, content.width, content.height);
}

// How tall `height` node points of `node` are drawn, in window points.
float drawnHeight(engine::Node* node, float height) {
    const engine::Point a = node->convertToWorldSpace(engine::Point(0, 0));
    const engine::Point b = node->convertToWorldSpace(engine::Point(0, height));
    return std::hypot(b.x - a.x, b.y - a.y);
}

std::string boxText(const Box& box) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%.1f %.1f %.1f %.1f", box.left, box.bottom, box.right,
                  box.top);
    return buffer;
}

std::string escapeField(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\t')
            out += "\\t";
        else if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// Where a text is drawn: its box, the font's drawn height and its lines as laid out.
struct DrawnText {
    Box box;
    float size = 0;
    std::vector<std::string> lines;
    // A TTF label draws its glyphs into a picture of its own box: a text laid out past it
    // (taller than the label's fixed size) is cut there.
    bool boxed = false;
    Box own;
};

// A TTF label's glyphs as laid out; false for an empty one.
bool ttfText(engine::LabelTTF* ttf, DrawnText& drawn) {
    const engine::TextLayout& layout = ttf->getLayout();
    if (ttf->getString().empty() || layout.getLines().empty()) return false;
    const float height = ttf->getContentSize().height;
    float left = 1e9f, right = -1e9f;
    for (const engine::TextLayout::Line& line : layout.getLines()) {
        left = std::min(left, static_cast<float>(line.x));
        right = std::max(right, static_cast<float>(line.x + line.width));
        std::string text;
        for (char32_t c : line.text) engine::appendUTF8(text, c);
        drawn.lines.push_back(text);
    }
    const float top = height - static_cast<float>(layout.getTextTop());
    const float bottom = top - layout.getTextSize().height;
    drawn.box = worldBox(ttf, left, bottom, right, top);
    drawn.size = drawnHeight(ttf, ttf->getFontSize());
    drawn.boxed = true;
    drawn.own = contentBox(ttf);
    return true;
}

// An image-font label's glyphs: its content box, its lines split at its line breaks.
bool bmfText(engine::LabelBMFont* bmf, DrawnText& drawn) {
    if (bmf->getString().empty()) return false;
    drawn.box = contentBox(bmf);
    const engine::BMFontConfiguration* font = bmf->getConfiguration();
    drawn.size = drawnHeight(bmf, font != nullptr ? static_cast<float>(font->getLineHeight()) : 0);
    std::string line;
    for (char c : bmf->getString()) {
        if (c == '\n') {
            drawn.lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    drawn.lines.push_back(line);
    return true;
}

// The first visible glyph node at or below `node` that shows a text, or null.
engine::Node* shownGlyphs(engine::Node* node) {
    if (!node->isVisible()) return nullptr;
    if (auto* ttf = dynamic_cast<engine::LabelTTF*>(node))
        return ttf->getString().empty() ? nullptr : node;
    if (auto* bmf = dynamic_cast<engine::LabelBMFont*>(node))
        return bmf->getString().empty() ? nullptr : node;
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = shownGlyphs(child)) return found;
    }
    return nullptr;
}

bool glyphText(engine::Node* glyphs, DrawnText& drawn) {
    if (auto* ttf = dynamic_cast<engine::LabelTTF*>(glyphs)) return ttfText(ttf, drawn);
    if (auto* bmf = dynamic_cast<engine::LabelBMFont*>(glyphs)) return bmfText(bmf, drawn);
    return false;
}

// A rich text's paragraph as drawn: its rows, each the texts of the runs and links that
// follow one another along it (a picture among them keeps the row), the box of its texts and
// the largest font.
bool paragraphText(CCMediaParagraph* paragraph, DrawnText& drawn) {
    std::string row;
    bool any = false;
    Box last;
    bool started = false;
    for (engine::Node* child : paragraph->getChildren()) {
        if (!child->isVisible()) continue;
        const Box extent = contentBox(child);
        const float middle = (extent.bottom + extent.top) / 2;
        const float lastMiddle = (last.bottom + last.top) / 2;
        // The paragraph lays each row out from its left, its nodes centred on the row's
        // middle: a node that does not start where the last one ends begins a row.
        constexpr float kSlack = 1.0f;
        if (started &&
            (extent.left < last.right - kSlack || std::fabs(middle - lastMiddle) > kSlack)) {
            if (!row.empty()) drawn.lines.push_back(row);
            row.clear();
        }
        started = true;
        last = extent;
        engine::Node* glyphs = shownGlyphs(child);
        DrawnText piece;
        if (glyphs == nullptr || !glyphText(glyphs, piece)) continue;
        for (const std::string& line : piece.lines) row += line;
        drawn.box = any ? unite(drawn.box, piece.box) : piece.box;
        drawn.size = std::max(drawn.size, piece.size);
        any = true;
    }
    if (!row.empty()) drawn.lines.push_back(row);
    return any;
}

// The text a loose text shows (a paragraph's rows one a line).
std::string looseText(engine::Node* node) {
    DrawnText drawn;
    if (auto* paragraph = dynamic_cast<CCMediaParagraph*>(node)) {
        paragraphText(paragraph, drawn);
    } else if (!glyphText(node, drawn)) {
        return {};
    }
    std::string text;
    for (size_t i = 0; i < drawn.lines.size(); ++i) text += (i > 0 ? "\n" : "") + drawn.lines[i];
    return text;
}

// The dump's lines of the visible texts below `node` of `scope`, in child order, depth first
// (a named widget before what it holds).
void dumpWalk(engine::Node* node, const Scope& scope, std::string& out) {
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        if (const std::string* path = namedPath(scope, child)) {
            std::string text;
            if (textOf(child, text)) out += *path + "\t" + escapeBreaks(text) + "\n";
            dumpWalk(child, scopeOf(child, *path), out);
            continue;
        }
        const auto loose = scope.loose.find(child);
        if (loose != scope.loose.end()) {
            const std::string text = looseText(child);
            if (!text.empty()) out += loose->second + "\t" + escapeBreaks(text) + "\n";
            continue;
        }
        dumpWalk(child, scope, out);
    }
}

void dumpBelow(engine::Node* node, const std::string& path, std::string& out) {
    dumpWalk(node, scopeOf(node, path), out);
}

// The box and lines of a text widget as drawn (a text input's shown label, its text or its
// placeholder); false for no text widget or an empty text.
bool drawnText(engine::Node* node, DrawnText& drawn) {
    if (auto* input = dynamic_cast<nak2000::NAK_TextInput*>(node)) {
        engine::Node* glyphs = nullptr;
        for (engine::Node* child : input->getChildren()) {
            if (dynamic_cast<engine::LabelTTF*>(child) != nullptr &&
                (glyphs = shownGlyphs(child)) != nullptr)
                break;
        }
        return glyphs != nullptr && glyphText(glyphs, drawn);
    }
    if (auto* ttf = dynamic_cast<nak2000::NAK_Label*>(node)) return ttfText(ttf, drawn);
    auto* imageLabel = dynamic_cast<nak2000::NAK_ImageLabel*>(node);
    engine::LabelBMFont* bmf = imageLabel != nullptr ? imageLabel->getLabel() : nullptr;
    return bmf != nullptr && bmfText(bmf, drawn);
}

// The nearest node above `node` that has a size, or null.
engine::Node* sizedParent(engine::Node* node) {
    for (engine::Node* at = node->getParent(); at != nullptr; at = at->getParent()) {
        const engine::Size size = at->getContentSize();
        if (size.width > 0 && size.height > 0) return at;
    }
    return nullptr;
}

// What the clipping nodes above a node let through: a list's clipping scroll view its view, a
// rich text outside a scroll view its box.
struct Clip {
    bool on = false;
    Box box;
};

Clip clipBelow(engine::Node* node, const Clip& outer) {
    Box cut;
    if (auto* view = dynamic_cast<engine::ScrollView*>(node)) {
        if (!view->isClippingToBounds()) return outer;
        const engine::Rect shown = view->getViewRect();
        cut = {shown.getMinX(), shown.getMinY(), shown.getMaxX(), shown.getMaxY()};
    } else if (auto* media = dynamic_cast<CCMediaText*>(node)) {
        if (media->isInScrollView()) return outer;
        cut = contentBox(media);
    } else {
        return outer;
    }
    return {true, outer.on ? meet(cut, outer.box) : cut};
}

// `box` as `clip` lets it show; false when nothing of it shows.
bool shownPart(const Box& box, const Clip& clip, Box& shown) {
    shown = clip.on ? meet(box, clip.box) : box;
    return shown.right > shown.left && shown.top > shown.bottom;
}

// Writes the text line of a text; nothing for a text that its clipping nodes hide whole.
void writeText(engine::Node* node, const std::string& path, const DrawnText& drawn,
               const Clip& outer, std::string& out) {
    Clip clip = outer;
    if (drawn.boxed) clip = {true, outer.on ? meet(drawn.own, outer.box) : drawn.own};
    Box shown;
    if (!shownPart(drawn.box, clip, shown)) return;
    engine::Node* parent = sizedParent(node);
    const std::string parentText = parent != nullptr ? boxText(contentBox(parent)) : "-";
    char sizeText[32];
    std::snprintf(sizeText, sizeof sizeText, "%.1f", drawn.size);
    out += path + "\t" + boxText(drawn.box) + "\t" + parentText + "\t" +
           (clip.on ? boxText(clip.box) : "-") + "\t" + sizeText;
    for (const std::string& line : drawn.lines) out += "\t" + escapeField(line);
    out += "\n";
}

// The window corners of what a node's own draw paints as the engine draws it, and the
// opacity: a sprite's quad (its trimmed picture, or a box of its colour), a colour block's
// or a nine-slice picture's content box, a bar timer's filled part (a round one only when
// full, its sector being no box); all with the displayed opacity, which counts what
// cascading parents pass on. False for a node that paints nothing of the kind (a plain node,
// a text, lines, dots), an empty box or an opacity of 0.
bool drawnPicture(engine::Node* node, std::vector<engine::Point>& corners, int& opacity) {
    const engine::Size content = node->getContentSize();
    if (auto* timer = dynamic_cast<engine::ProgressTimer*>(node)) {
        engine::Sprite* sprite = timer->getSprite();
        const float fraction = timer->getPercentage() / 100;
        if (sprite == nullptr || fraction <= 0) return false;
        const engine::Quad quad = sprite->getQuad();
        engine::Point low(0, 0), high(1, 1);
        if (timer->getType() == engine::ProgressTimer::Type::Bar)
            timer->getBarPart(low, high);
        else if (fraction < 1)
            return false;
        const float x0 = std::min(quad.bl.x, quad.tr.x), x1 = std::max(quad.bl.x, quad.tr.x);
        const float y0 = std::min(quad.bl.y, quad.tr.y), y1 = std::max(quad.bl.y, quad.tr.y);
        corners = worldCorners(node, x0 + (x1 - x0) * low.x, y0 + (y1 - y0) * low.y,
                               x0 + (x1 - x0) * high.x, y0 + (y1 - y0) * high.y);
        opacity = sprite->getDisplayedOpacity();
    } else if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        const engine::Rect& rect = sprite->getTextureRect();
        if (drawsGlyphs(node) || rect.size.width <= 0 || rect.size.height <= 0) return false;
        const engine::Quad quad = sprite->getQuad();
        const float x0 = std::min({quad.bl.x, quad.br.x, quad.tl.x, quad.tr.x});
        const float x1 = std::max({quad.bl.x, quad.br.x, quad.tl.x, quad.tr.x});
        const float y0 = std::min({quad.bl.y, quad.br.y, quad.tl.y, quad.tr.y});
        const float y1 = std::max({quad.bl.y, quad.br.y, quad.tl.y, quad.tr.y});
        corners = worldCorners(node, x0, y0, x1, y1);
        opacity = sprite->getDisplayedOpacity();
    } else if (auto* block = dynamic_cast<engine::ColorLayer*>(node)) {
        if (content.width <= 0 || content.height <= 0) return false;
        corners = worldCorners(node, 0, 0, content.width, content.height);
        opacity = block->getDisplayedOpacity();
    } else if (auto* nine = dynamic_cast<engine::Scale9Sprite*>(node)) {
        const engine::Rect& rect = nine->getTextureRect();
        if (nine->getTexture() == nullptr || content.width <= 0 || content.height <= 0 ||
            rect.size.width <= 0 || rect.size.height <= 0)
            return false;
        corners = worldCorners(node, 0, 0, content.width, content.height);
        opacity = nine->getDisplayedOpacity();
    } else {
        return false;
    }
    const Box box = boundsOf(corners);
    return opacity > 0 && box.right > box.left && box.top > box.bottom;
}

// Whether the corners stand square to the window (the sides along its axes).
bool square(const std::vector<engine::Point>& corners) {
    constexpr float kSlack = 0.05f;
    const Box box = boundsOf(corners);
    for (const engine::Point& p : corners) {
        const bool onX = std::fabs(p.x - box.left) < kSlack || std::fabs(p.x - box.right) < kSlack;
        const bool onY = std::fabs(p.y - box.bottom) < kSlack || std::fabs(p.y - box.top) < kSlack;
        if (!onX || !onY) return false;
    }
    return true;
}

// The text and picture lines of a shown screen in the order the engine draws them
// (Node::visit: the children below z-order 0, the node's own draw, the other children).
class DrawnLines {
public:
    explicit DrawnLines(std::string& out) : out_(out) {}

    void screen(engine::Node* screen, const std::string& name) {
        visit(screen, name, scopeOf(screen, name), Clip());
    }

private:
    // `owner` is the path of the named widget `node` belongs to, `scope` what lies below that
    // one, `clip` what the clipping nodes above `node` let through.
    void visit(engine::Node* node, const std::string& owner, const Scope& scope,
               const Clip& outer) {
        if (!node->isVisible()) return;
        const Clip clip = clipBelow(node, outer);
        const std::string* named = namedPath(scope, node);
        if (named == nullptr) {
            const auto loose = scope.loose.find(node);
            if (loose != scope.loose.end()) {
                looseLines(node, owner, loose->second, clip);
                return;
            }
            drawTree(node, owner, clip,
                     [&](engine::Node* child) { visit(child, owner, scope, clip); });
            return;
        }
        const std::string& path = *named;
        if (isTextWidget(node)) {
            // The text is drawn where its glyphs are; a text field's frame before them.
            bool written = false;
            visitText(node, node, path, clip, written);
            return;
        }
        const Scope below = scopeOf(node, path);
        drawTree(node, path, clip, [&](engine::Node* child) { visit(child, path, below, clip); });
    }

    // A loose text: a paragraph's pictures as drawn, its text after them (a picture in a row
    // stands beside its texts, not over them); a label's text where it is drawn.
    void looseLines(engine::Node* node, const std::string& owner, const std::string& path,
                    const Clip& clip) {
        DrawnText drawn;
        if (auto* paragraph = dynamic_cast<CCMediaParagraph*>(node)) {
            visitPictures(node, owner, clip);
            if (paragraphText(paragraph, drawn)) writeText(node, path, drawn, clip, out_);
        } else if (glyphText(node, drawn)) {
            writeText(node, path, drawn, clip, out_);
        }
    }

    void visitPictures(engine::Node* node, const std::string& owner, const Clip& outer) {
        if (!node->isVisible()) return;
        const Clip clip = clipBelow(node, outer);
        drawTree(node, owner, clip,
                 [&](engine::Node* child) { visitPictures(child, owner, clip); });
    }

    void visitText(engine::Node* node, engine::Node* widget, const std::string& path,
                   const Clip& outer, bool& written) {
        if (!node->isVisible()) return;
        const Clip clip = clipBelow(node, outer);
        if (drawsGlyphs(node)) {
            DrawnText drawn;
            if (!written && drawnText(widget, drawn)) writeText(widget, path, drawn, clip, out_);
            written = true;
            return;
        }
        drawTree(node, path, clip,
                 [&](engine::Node* child) { visitText(child, widget, path, clip, written); });
    }

    // The node's children below z-order 0, its own picture, then its other children.
    template <typename Child>
    void drawTree(engine::Node* node, const std::string& path, const Clip& clip,
                  const Child& child) {
        if (drawsGlyphs(node)) return;
        const std::vector<engine::Node*>& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getZOrder() < 0; ++i) child(children[i]);
        writePicture(node, path, clip);
        for (; i < children.size(); ++i) child(children[i]);
    }

    void writePicture(engine::Node* node, const std::string& path, const Clip& clip) {
        std::vector<engine::Point> corners;
        int opacity = 0;
        Box shown;
        if (!drawnPicture(node, corners, opacity) || !shownPart(boundsOf(corners), clip, shown))
            return;
        out_ += "picture\t" + path + "\t" + boxText(shown) + "\t" + std::to_string(opacity);
        if (!square(corners)) {
            // A turned picture: its corners, so that what it covers is its own shape.
            char buffer[160];
            std::snprintf(buffer, sizeof buffer, "\t%.1f %.1f %.1f %.1f %.1f %.1f %.1f %.1f",
                          corners[0].x, corners[0].y, corners[1].x, corners[1].y, corners[2].x,
                          corners[2].y, corners[3].x, corners[3].y);
            out_ += buffer;
        }
        out_ += "\n";
    }

    std::string& out_;
};

// The layout file a screen is built from (its first layout node's), or "-".
std::string layoutFileOf(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* layout = dynamic_cast<nak2000::NAK_UINode*>(child)) {
            if (!layout->getUIFileName().empty()) return layout->getUIFileName();
        }
        const std::string below = layoutFileOf(child);
        if (below != "-") return below;
    }
    return "-";
}

// Whether a visible text widget below `node` (under visible nodes only) shows `text`.
bool showsBelow(engine::Node* node, const std::string& text) {
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        std::string shown;
        if ((textOf(child, shown) && shown == text) || showsBelow(child, text)) return true;
    }
    return false;
}

// The shown screens, module layer first, then the component and alert layers, each by
// z-order.
std::vector<UICompoment*> shownScreens() {
    std::vector<UICompoment*> shown;
    UIObjectLayer* layer = UIManager::sharedDirector()->getLayer();
    if (layer == nullptr) return shown;
    for (engine::Node* layerNode :
         {layer->getModuleNode(), layer->getComponentNode(), layer->getAlertNode()}) {
        if (layerNode == nullptr) continue;
        std::vector<engine::Node*> children = layerNode->getChildren();
        std::stable_sort(children.begin(), children.end(), [](engine::Node* a, engine::Node* b) {
            return a->getZOrder() < b->getZOrder();
        });
        for (engine::Node* child : children) {
            auto* screen = dynamic_cast<UICompoment*>(child);
            if (screen != nullptr && screen->isVisible() && !screen->getUIName().empty())
                shown.push_back(screen);
        }
    }
    return shown;
}

}  // namespace

engine::Node* findWidget(const std::string& path) {
    const size_t slash = path.find('/');
    engine::Node* screen =
        UIManager::sharedDirector()->getUICompomentPtrByName(path.substr(0, slash));
    if (screen == nullptr || slash == std::string::npos) return screen;
    return findWidgetBelow(screen, path.substr(slash + 1));
}

engine::Node* findWidgetBelow(engine::Node* root, const std::string& names) {
    engine::Node* at = root;
    size_t start = 0;
    while (at != nullptr && start != std::string::npos) {
        const size_t next = names.find('/', start);
        const std::string step =
            names.substr(start, next == std::string::npos ? std::string::npos : next - start);
        std::string name;
        size_t index = 0;
        if (!parseStep(step, name, index)) return nullptr;
        std::vector<engine::Node*> named;
        namedBelow(at, named);
        engine::Node* found = nullptr;
        for (engine::Node* child : named) {
            if (stepName(child) == name && index-- == 0) {
                found = child;
                break;
            }
        }
        at = found;
        start = next == std::string::npos ? next : next + 1;
    }
    return at;
}

bool tapWidget(const std::string& path) {
    return tapNode(findWidget(path));
}

bool centreOf(engine::Node* widget, float& x, float& y) {
    if (widget == nullptr || !visibleUpward(widget)) return false;
    const engine::Size size = widget->getContentSize();
    const engine::Point centre =
        widget->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    x = centre.x;
    y = centre.y;
    return true;
}

bool tapNode(engine::Node* widget) {
    float x = 0;
    float y = 0;
    if (!centreOf(widget, x, y)) return false;
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    if (touches == nullptr) return false;
    // A finger of its own, so that a probe tap never ends a finger a test holds down.
    constexpr int kProbeFinger = 99;
    touches->injectTouch(1, kProbeFinger, x, y);
    touches->injectTouch(2, kProbeFinger, x, y);
    return true;
}

std::string dumpTexts(const std::string& screenName) {
    std::string out;
    for (UICompoment* screen : shownScreens()) {
        if (!screenName.empty() && screen->getUIName() != screenName) continue;
        dumpBelow(screen, screen->getUIName(), out);
    }
    return out;
}

bool toastShows(const std::string& text) {
    engine::Node* toasts = ScrollMessageManager::sharedDirector()->getToastNode();
    return toasts != nullptr && visibleUpward(toasts) && showsBelow(toasts, text);
}

std::string dumpTextBoxes() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    char head[64];
    std::snprintf(head, sizeof head, "window\t%.0f\t%.0f\n", window.width, window.height);
    std::string out = head;
    DrawnLines lines(out);
    for (UICompoment* screen : shownScreens()) {
        out += "screen\t" + screen->getUIName() + "\t" + layoutFileOf(screen) + "\n";
        lines.screen(screen, screen->getUIName());
    }
    return out;
}

}  // namespace uiprobe
