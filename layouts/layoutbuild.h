// The steps every generated layout class is built from: the file choice by window height, the
// start of a top node's and a container's build, and the build of one element (widget,
// container or copy of a common-layout piece). Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node.h"
#include "layouts/commonpieces.h"
#include "nak2000/layout/nak_uiassets.h"
#include "nak2000/layout/nak_uinode.h"
#include "nak2000/layout/nak_uiobject.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_colorimage.h"
#include "nak2000/widgets/nak_image.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_textinput.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"

namespace layouts {

// The folder every layout file is read from.
inline constexpr const char* kLayoutFolder = "uis";

// The key of layout set n, "uiConfig_<n>", for pieces that compute their set numbers.
std::string key(int n);

// Whether the director's window is exactly 960.0 high (the 640x960 layouts).
bool windowIs960();
// The layout file of a class: className + "_640x960.xml" or "_640x1136.xml" by the window
// height for a pair class, className + ".xml" for a single-file class.
std::string layoutFileName(const char* className, bool pair);
// Drops the class's layout file (as layoutFileName names it) from the widget library's cache;
// nothing when not cached.
void disposeLayout(const char* className, bool pair);

// A top node's build: the node's own initialisation, then the file's assets from the cache
// (parsed on first use), its size and place. False, with one log line naming the file, when
// the file gave no assets (missing or unreadable): the build then stops with no element
// built, rather than making every container empty with a log line per element.
bool beginTop(nak2000::NAK_UINode* node, const std::string& fileName);
// A container's build: the node's own initialisation, the parsed file of the layout that
// holds it, and the autorelease that hands the container to its parent.
void beginContainer(nak2000::NAK_UIObject* container, nak2000::NAK_UIAssets* assets);

// The name a new top node of the class gets: className, "_" and the class's creation count.
void nameTop(nak2000::NAK_UINode* node, const char* className, uint32_t count);
// What a class's shared instance holds: its layout file's assets, loaded (initUI), nothing
// built.
void loadTop(nak2000::NAK_UINode* node, const char* className, bool pair);

// Adds a widget that a factory built to the holder and answers it; a null widget (its set was
// missing) adds nothing and answers null.
template <class Widget>
Widget* addWidget(nak2000::NAK_UIObject* holder, Widget* widget) {
    if (widget != nullptr) holder->addChild(widget);
    return widget;
}

// A new container of the class, built from the holder's parsed file and placed by the
// holder's set `key`, not added anywhere (autoreleased by its own build).
template <class Container>
Container* copyContainer(nak2000::NAK_UIObject* holder, const char* key) {
    auto* container = new Container();
    container->createUI(holder->getUIAssets());
    holder->setUIContainerAttribute(container, key);
    return container;
}

// The same, added to the holder.
template <class Container>
Container* addContainer(nak2000::NAK_UIObject* holder, const char* key) {
    Container* container = copyContainer<Container>(holder, key);
    holder->addChild(container);
    return container;
}

// A copy of the common layout's piece, taken from the common class that the window height
// selects (built and placed by the common file).
nak2000::NAK_UIObject* copyCommonPiece(CommonPiece piece);
// That copy made untouchable and re-placed by the holder's set `key`, not added anywhere.
nak2000::NAK_UIObject* copySharedPiece(nak2000::NAK_UIObject* holder, const char* key,
                                       CommonPiece piece);
// The same, added to the holder.
nak2000::NAK_UIObject* addSharedPiece(nak2000::NAK_UIObject* holder, const char* key,
                                      CommonPiece piece);

// --- The builder loop of the generated classes ---

// How one element of a class is built.
enum class ElementKind : uint8_t {
    Image,
    Label,
    ImageLabel,
    Button,
    Loader,
    ColourBlock,
    ControlButton,
    TextInput,
    Container,  // built by `make`
    Shared,     // a copy of the common layout's `piece`
};

// One element of a class, in build order: its kind and the set that places it (4 bytes). A
// container's creation is not in its row but in the class's list of creations, one for each
// container row in the same order, so that the rows of widgets carry no pointer.
struct ElementRow {
    ElementKind kind;
    CommonPiece piece;
    uint16_t set;
};

// The operation that makes a container of one class and builds its elements.
using MakeContainer = nak2000::NAK_UIObject* (*)(nak2000::NAK_UIAssets* assets);

// A new container of the class, built from the parsed file (the first half of copyContainer;
// the builder loop places and adds it).
template <class Container>
nak2000::NAK_UIObject* newContainer(nak2000::NAK_UIAssets* assets) {
    auto* container = new Container();
    container->createUI(assets);
    return container;
}

// Builds the rows into the holder in their order, each as addWidget, addContainer or
// addSharedPiece would with the key of its set, and answers each element (null where its
// factory gave none) in built[0 .. count-1]. `makes` holds one creation per Container row, in
// row order.
void buildElements(nak2000::NAK_UIObject* holder, const ElementRow* rows, int count,
                   const MakeContainer* makes, nak2000::NAK_UISprite** built);

// The whole build of a generated container class (its createUI): beginContainer, then its
// rows into its members.
void buildContainer(nak2000::NAK_UIObject* container, nak2000::NAK_UIAssets* assets,
                    const ElementRow* rows, int count, const MakeContainer* makes,
                    nak2000::NAK_UISprite** members);
// The whole build of a generated top class (its createUI): beginTop with the class's file,
// then, when the file gave assets, its rows into its members.
void buildTop(nak2000::NAK_UINode* node, const char* className, bool pair, const ElementRow* rows,
              int count, const MakeContainer* makes, nak2000::NAK_UISprite** members);

}  // namespace layouts
