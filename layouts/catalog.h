// The table of every generated layout class, with a walk over all of its getters: what the
// layout tests and the sample-file checks iterate. Built only into the test programs
// (target layouts_catalog), never into the library.
#pragma once

#include <string>
#include <vector>

#include "nak2000/nak_uinode.h"
#include "nak2000/nak_uisprite.h"

namespace layouts {

struct CatalogEntry {
    const char* className;
    bool pair;         // two files by window height, or one ".xml" file
    int elementCount;  // every element of the tree, nested ones included
    nak2000::NAK_UINode* (*create)();
    nak2000::NAK_UINode* (*instence)();
    void (*disposeUIAssets)();
    // Walks every getter of a node that `create` built and appends one line per element that
    // is missing, misnamed, of another class or not a child of its container.
    void (*check)(nak2000::NAK_UINode* node, std::vector<std::string>* problems);
};

const std::vector<CatalogEntry>& catalog();

// --- The checks the generated walks call ---

inline void checkChildCount(std::vector<std::string>* problems, const char* where,
                            engine::Node* holder, int expected) {
    if (holder->getChildrenCount() != expected)
        problems->push_back(std::string(where) + ": " + std::to_string(holder->getChildrenCount()) +
                            " children, not " + std::to_string(expected));
}

template <class Widget>
void checkElement(std::vector<std::string>* problems, const char* where, Widget* widget,
                  engine::Node* holder, const char* name) {
    if (widget == nullptr) {
        problems->push_back(std::string(where) + ": null");
        return;
    }
    if (widget->getUIName() != name)
        problems->push_back(std::string(where) + ": named " + widget->getUIName());
    if (nak2000::NAK_UISprite::nodeOf(widget) == nullptr ||
        nak2000::NAK_UISprite::nodeOf(widget)->getParent() != holder)
        problems->push_back(std::string(where) + ": not a child of its container");
}

template <class Widget>
void checkSharedPiece(std::vector<std::string>* problems, const char* where, Widget* piece,
                      engine::Node* holder, const char* name, bool rightClass) {
    checkElement(problems, where, piece, holder, name);
    if (piece == nullptr) return;
    if (!rightClass) problems->push_back(std::string(where) + ": not a copy of its piece");
    if (piece->isTouchable()) problems->push_back(std::string(where) + ": touchable");
}

}  // namespace layouts
