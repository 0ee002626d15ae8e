#include "ui/uiprobe.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/touchdispatcher.h"
#include "engine/text/labelbmfont.h"
#include "nak2000/nak_imagelabel.h"
#include "nak2000/nak_label.h"
#include "nak2000/nak_textinput.h"
#include "nak2000/nak_uinode.h"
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

void dumpBelow(engine::Node* node, const std::string& path, std::string& out) {
    std::vector<engine::Node*> named;
    namedBelow(node, named);
    std::map<std::string, int> total;
    for (engine::Node* child : named) ++total[stepName(child)];
    std::map<std::string, int> seen;
    for (engine::Node* child : named) {
        const std::string name = stepName(child);
        const int index = seen[name]++;
        if (!visibleUpTo(child, node)) continue;
        std::string childPath = path + "/" + name;
        if (total[name] > 1) childPath += "[" + std::to_string(index) + "]";
        std::string text;
        if (textOf(child, text)) out += childPath + "\t" + escapeBreaks(text) + "\n";
        dumpBelow(child, childPath, out);
    }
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

}  // namespace uiprobe
