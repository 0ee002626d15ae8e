/*
 * Turns a layout class's table of rows into a tree of widgets. buildTop and buildContainer first
 * give their node its parsed assets, then both run buildElements, which asks the holder's
 * factories for each widget, adds it and stores the pointer. A container row calls a creation
 * function with the holder's own assets, so a nested container is made before it is placed and
 * added. The file name helpers read the window height at each call, so a build and a later
 * disposal name the same file only while that height selects it.
 */
#include "layouts/layoutbuild.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"

namespace layouts {

// For n = 7 the result is "uiConfig_7". It is returned by value, so a c_str() taken straight from
// the call is valid only until the end of that full expression.
std::string key(int n) {
    return "uiConfig_" + std::to_string(n);
}

bool windowIs960() {
    return engine::Director::getInstance()->getWinSize().height == 960.0f;
}

std::string layoutFileName(const char* className, bool pair) {
    if (!pair) return std::string(className) + ".xml";
    return nak2000::layoutFileNameForHeight(className,
                                            engine::Director::getInstance()->getWinSize().height);
}

void disposeLayout(const char* className, bool pair) {
    nak2000::NAK_UIAssetsCache::sharedDirector()->removeUIAssets(layoutFileName(className, pair));
}

bool beginTop(nak2000::NAK_UINode* node, const std::string& fileName) {
    node->init();
    node->initUI(kLayoutFolder, fileName);
    // The assets pointer is the test of success, because no result of initUI is looked at. On
    // failure the node has still been through init().
    if (node->getUIAssets() != nullptr) return true;
    engine::log("layout %s: %s/%s gave no assets, nothing is built", node->getUIName().c_str(),
                kLayoutFolder, fileName.c_str());
    return false;
}

void beginContainer(nak2000::NAK_UIObject* container, nak2000::NAK_UIAssets* assets) {
    container->init();
    container->initUIAssets(assets);
    container->autorelease();
}

void nameTop(nak2000::NAK_UINode* node, const char* className, uint32_t count) {
    // The inner parentheses make "_" and the number a std::string first; className + "_" alone
    // would add two pointers and not compile. "UI_a" with count 3 gives "UI_a_3".
    node->setUIName(className + ("_" + std::to_string(count)));
}

void loadTop(nak2000::NAK_UINode* node, const char* className, bool pair) {
    node->initUI(kLayoutFolder, layoutFileName(className, pair));
}

// The parameter key hides the function key() in this body, so the caller passes the finished set
// name, not a number.
nak2000::NAK_UIObject* copySharedPiece(nak2000::NAK_UIObject* holder, const char* key,
                                       CommonPiece piece) {
    nak2000::NAK_UIObject* copy = copyCommonPiece(piece);
    if (copy == nullptr) return nullptr;
    copy->setTouchable(false);
    holder->setUIContainerAttribute(copy, key);
    return copy;
}

nak2000::NAK_UIObject* addSharedPiece(nak2000::NAK_UIObject* holder, const char* key,
                                      CommonPiece piece) {
    nak2000::NAK_UIObject* copy = copySharedPiece(holder, key, piece);
    if (copy != nullptr) holder->addChild(copy);
    return copy;
}

void buildElements(nak2000::NAK_UIObject* holder, const ElementRow* rows, int count,
                   const MakeContainer* makes, nak2000::NAK_UISprite** built) {
    for (int i = 0; i < count; ++i) {
        const ElementRow& row = rows[i];
        const std::string set = key(row.set);
        nak2000::NAK_UISprite* element = nullptr;
        switch (row.kind) {
            case ElementKind::Image:
                element = addWidget(holder, holder->createImage(set));
                break;
            case ElementKind::Label:
                element = addWidget(holder, holder->createUILabel(set));
                break;
            case ElementKind::ImageLabel:
                element = addWidget(holder, holder->createImageLabel(set));
                break;
            case ElementKind::Button:
                element = addWidget(holder, holder->createButton(set));
                break;
            case ElementKind::Loader:
                element = addWidget(holder, holder->createUILoader(set));
                break;
            case ElementKind::ColourBlock:
                element = addWidget(holder, holder->createColorImage(set));
                break;
            case ElementKind::ControlButton:
                element = addWidget(holder, holder->createControlButton(set));
                break;
            case ElementKind::TextInput:
                element = addWidget(holder, holder->createUITextInput(set));
                break;
            case ElementKind::Container: {
                // `makes` moves on only here: for the rows Image, Container, Label, Container, row
                // 1 takes the first creation and row 3 the second. A list shorter than the
                // container rows would be read past its end. The result is used without a null
                // check, so a creation must return a container.
                nak2000::NAK_UIObject* container = (*makes++)(holder->getUIAssets());
                holder->setUIContainerAttribute(container, set);
                holder->addChild(container);
                element = container;
                break;
            }
            case ElementKind::Shared:
                element = addSharedPiece(holder, set.c_str(), row.piece);
                break;
        }
        // Stored for a null element too, so that built[i] belongs to rows[i]; the array needs room
        // for count pointers.
        built[i] = element;
    }
}

void buildContainer(nak2000::NAK_UIObject* container, nak2000::NAK_UIAssets* assets,
                    const ElementRow* rows, int count, const MakeContainer* makes,
                    nak2000::NAK_UISprite** members) {
    beginContainer(container, assets);
    buildElements(container, rows, count, makes, members);
}

void buildTop(nak2000::NAK_UINode* node, const char* className, bool pair, const ElementRow* rows,
              int count, const MakeContainer* makes, nak2000::NAK_UISprite** members) {
    // On this return the members are not written and keep the values they had before the call.
    if (!beginTop(node, layoutFileName(className, pair))) return;
    buildElements(node, rows, count, makes, members);
}

}  // namespace layouts
