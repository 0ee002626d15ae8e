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
        // A typed password stays out of dumps (they are written to files).
        const bool masked = input->getInputFlag() == engine::EditBox::InputFlag::Password;
        text = masked && !input->getText().empty() ? input->getDisplayedText() : input->getText();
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

// Whether every node from `child` up to (not including) `top` is visible: a hidden node the
// path looks through (a hidden layout node, a hidden table cell) hides what it holds.
bool visibleUpTo(engine::Node* child, engine::Node* top) {
    for (engine::Node* at = child; at != nullptr && at != top; at = at->getParent()) {
        if (!at->isVisible()) return false;
    }
    return true;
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

// Calls `visit(widget, path)` for every named widget below `node` that is visible up to it,
// in child order, depth first (a widget before the ones it holds).
template <typename Visit>
void walkVisible(engine::Node* node, const std::string& path, const Visit& visit) {
    for (const auto& [child, childPath] : namedPaths(node, path)) {
        if (!visibleUpTo(child, node)) continue;
        visit(child, childPath);
        walkVisible(child, childPath, visit);
    }
}

void dumpBelow(engine::Node* node, const std::string& path, std::string& out) {
    walkVisible(node, path, [&out](engine::Node* child, const std::string& childPath) {
        std::string text;
        if (textOf(child, text)) out += childPath + "\t" + escapeBreaks(text) + "\n";
    });
}

// A rectangle in window points, y up.
struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;
};

// The window box of the node-space rectangle (x0, y0)-(x1, y1) of `node`.
Box worldBox(engine::Node* node, float x0, float y0, float x1, float y1) {
    const engine::Point corners[4] = {node->convertToWorldSpace(engine::Point(x0, y0)),
                                      node->convertToWorldSpace(engine::Point(x1, y0)),
                                      node->convertToWorldSpace(engine::Point(x0, y1)),
                                      node->convertToWorldSpace(engine::Point(x1, y1))};
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const engine::Point& p : corners) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.bottom = std::min(box.bottom, p.y);
        box.top = std::max(box.top, p.y);
    }
    return box;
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

// The box, font height and lines of a text widget as drawn; false for no text widget or an
// empty text.
bool drawnText(engine::Node* node, Box& box, float& size, std::vector<std::string>& lines) {
    engine::LabelTTF* ttf = dynamic_cast<nak2000::NAK_Label*>(node);
    if (ttf == nullptr) {
        if (auto* input = dynamic_cast<nak2000::NAK_TextInput*>(node)) {
            std::string text;
            textOf(node, text);
            if (text.empty()) return false;
            const engine::Size content = node->getContentSize();
            box = worldBox(node, 0, 0, content.width, content.height);
            size = drawnHeight(node, input->getFontSize());
            lines.push_back(text);
            return true;
        }
    }
    if (ttf != nullptr) {
        const engine::TextLayout& layout = ttf->getLayout();
        if (ttf->getString().empty() || layout.getLines().empty()) return false;
        const float height = ttf->getContentSize().height;
        float left = 1e9f, right = -1e9f;
        for (const engine::TextLayout::Line& line : layout.getLines()) {
            left = std::min(left, static_cast<float>(line.x));
            right = std::max(right, static_cast<float>(line.x + line.width));
            std::string text;
            for (char32_t c : line.text) engine::appendUTF8(text, c);
            lines.push_back(text);
        }
        const float top = height - static_cast<float>(layout.getTextTop());
        const float bottom = top - layout.getTextSize().height;
        box = worldBox(node, left, bottom, right, top);
        size = drawnHeight(node, ttf->getFontSize());
        return true;
    }
    auto* imageLabel = dynamic_cast<nak2000::NAK_ImageLabel*>(node);
    engine::LabelBMFont* bmf = imageLabel != nullptr ? imageLabel->getLabel() : nullptr;
    if (bmf == nullptr || bmf->getString().empty()) return false;
    const engine::Size content = bmf->getContentSize();
    box = worldBox(bmf, 0, 0, content.width, content.height);
    const engine::BMFontConfiguration* font = bmf->getConfiguration();
    size = drawnHeight(bmf, font != nullptr ? static_cast<float>(font->getLineHeight()) : 0);
    std::string line;
    for (char c : bmf->getString()) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    lines.push_back(line);
    return true;
}

// The nearest node above `node` that has a size, or null.
engine::Node* sizedParent(engine::Node* node) {
    for (engine::Node* at = node->getParent(); at != nullptr; at = at->getParent()) {
        const engine::Size size = at->getContentSize();
        if (size.width > 0 && size.height > 0) return at;
    }
    return nullptr;
}

// Whether a clipping scroll view above `node` cuts `box`: a list's row scrolled wholly or in
// part out of its view, which is not drawn whole (the rows a scroll brings in).
bool clippedAway(engine::Node* node, const Box& box) {
    constexpr float kSlack = 1.0f;
    for (engine::Node* at = node->getParent(); at != nullptr; at = at->getParent()) {
        auto* view = dynamic_cast<engine::ScrollView*>(at);
        if (view == nullptr || !view->isClippingToBounds()) continue;
        const engine::Rect shown = view->getViewRect();
        if (box.left < shown.getMinX() - kSlack || box.right > shown.getMaxX() + kSlack ||
            box.bottom < shown.getMinY() - kSlack || box.top > shown.getMaxY() + kSlack)
            return true;
    }
    return false;
}

// Writes the text line of a text widget; nothing for an empty text or one that a clipping
// scroll view cuts.
void writeTextBox(engine::Node* node, const std::string& path, std::string& out) {
    Box box;
    float size = 0;
    std::vector<std::string> lines;
    if (!drawnText(node, box, size, lines) || clippedAway(node, box)) return;
    engine::Node* parent = sizedParent(node);
    std::string parentText = "-";
    if (parent != nullptr) {
        const engine::Size content = parent->getContentSize();
        parentText = boxText(worldBox(parent, 0, 0, content.width, content.height));
    }
    char sizeText[32];
    std::snprintf(sizeText, sizeof sizeText, "%.1f", size);
    out += path + "\t" + boxText(box) + "\t" + parentText + "\t" + sizeText;
    for (const std::string& line : lines) out += "\t" + escapeField(line);
    out += "\n";
}

// A node that draws glyphs: its own and its children's drawing is text, never a picture.
bool drawsGlyphs(engine::Node* node) {
    return dynamic_cast<engine::LabelTTF*>(node) != nullptr ||
           dynamic_cast<engine::LabelBMFont*>(node) != nullptr;
}

// The window box of the quad corners `quad` of `node` (node space).
Box quadBox(engine::Node* node, const engine::Quad& quad) {
    const float x0 = std::min({quad.bl.x, quad.br.x, quad.tl.x, quad.tr.x});
    const float x1 = std::max({quad.bl.x, quad.br.x, quad.tl.x, quad.tr.x});
    const float y0 = std::min({quad.bl.y, quad.br.y, quad.tl.y, quad.tr.y});
    const float y1 = std::max({quad.bl.y, quad.br.y, quad.tl.y, quad.tr.y});
    return worldBox(node, x0, y0, x1, y1);
}

// The box and opacity of what a node's own draw paints as the engine draws it: a sprite's
// quad (its trimmed picture, or a box of its colour), a colour block's or a nine-slice
// picture's content box, a bar timer's filled part (a round one only when full, its sector
// being no box); all with the displayed opacity, which counts what cascading parents pass
// on. False for a node that paints nothing of the kind (a plain node, a text, lines, dots),
// an empty box or an opacity of 0.
bool drawnPicture(engine::Node* node, Box& box, int& opacity) {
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
        box = worldBox(node, x0 + (x1 - x0) * low.x, y0 + (y1 - y0) * low.y,
                       x0 + (x1 - x0) * high.x, y0 + (y1 - y0) * high.y);
        opacity = sprite->getDisplayedOpacity();
    } else if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        const engine::Rect& rect = sprite->getTextureRect();
        if (drawsGlyphs(node) || rect.size.width <= 0 || rect.size.height <= 0) return false;
        box = quadBox(node, sprite->getQuad());
        opacity = sprite->getDisplayedOpacity();
    } else if (auto* block = dynamic_cast<engine::ColorLayer*>(node)) {
        if (content.width <= 0 || content.height <= 0) return false;
        box = worldBox(node, 0, 0, content.width, content.height);
        opacity = block->getDisplayedOpacity();
    } else if (auto* nine = dynamic_cast<engine::Scale9Sprite*>(node)) {
        const engine::Rect& rect = nine->getTextureRect();
        if (nine->getTexture() == nullptr || content.width <= 0 || content.height <= 0 ||
            rect.size.width <= 0 || rect.size.height <= 0)
            return false;
        box = worldBox(node, 0, 0, content.width, content.height);
        opacity = nine->getDisplayedOpacity();
    } else {
        return false;
    }
    return opacity > 0 && box.right > box.left && box.top > box.bottom;
}

// The text and picture lines of a shown screen in the order the engine draws them
// (Node::visit: the children below z-order 0, the node's own draw, the other children).
class DrawnLines {
public:
    explicit DrawnLines(std::string& out) : out_(out) {}

    void screen(engine::Node* screen, const std::string& name) {
        visit(screen, name, namedPaths(screen, name));
    }

private:
    using Paths = std::vector<std::pair<engine::Node*, std::string>>;

    // `owner` is the path of the named widget `node` belongs to, `paths` the named widgets
    // below that one.
    void visit(engine::Node* node, const std::string& owner, const Paths& paths) {
        if (!node->isVisible()) return;
        const auto named = std::find_if(paths.begin(), paths.end(),
                                        [node](const auto& p) { return p.first == node; });
        if (named == paths.end()) {
            drawTree(node, owner, [&](engine::Node* child) { visit(child, owner, paths); });
            return;
        }
        const std::string& path = named->second;
        std::string text;
        if (textOf(node, text)) {
            // The text is drawn where its glyphs are; a text field's frame before them.
            bool written = false;
            visitText(node, node, path, written);
            if (!written) writeTextBox(node, path, out_);
            return;
        }
        const Paths below = namedPaths(node, path);
        drawTree(node, path, [&](engine::Node* child) { visit(child, path, below); });
    }

    void visitText(engine::Node* node, engine::Node* widget, const std::string& path,
                   bool& written) {
        if (!node->isVisible()) return;
        if (drawsGlyphs(node)) {
            if (!written) writeTextBox(widget, path, out_);
            written = true;
            return;
        }
        drawTree(node, path, [&](engine::Node* child) { visitText(child, widget, path, written); });
    }

    // The node's children below z-order 0, its own picture, then its other children.
    template <typename Child>
    void drawTree(engine::Node* node, const std::string& path, const Child& child) {
        if (drawsGlyphs(node)) return;
        const std::vector<engine::Node*>& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getZOrder() < 0; ++i) child(children[i]);
        writePicture(node, path);
        for (; i < children.size(); ++i) child(children[i]);
    }

    void writePicture(engine::Node* node, const std::string& path) {
        Box box;
        int opacity = 0;
        if (!drawnPicture(node, box, opacity) || clippedAway(node, box)) return;
        out_ += "picture\t" + path + "\t" + boxText(box) + "\t" + std::to_string(opacity) + "\n";
    }

    std::string& out_;
};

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
    for (UICompoment* screen : shownScreens()) lines.screen(screen, screen->getUIName());
    return out;
}

}  // namespace uiprobe
