// The table of every generated layout class, with a walk over all of its getters: what the
// layout tests and the sample-file checks iterate. Built only into the test programs
// (target layouts_catalog), never into the library.
#pragma once

#include <string>
#include <vector>

#include "nak2000/layout/nak_uinode.h"
#include "nak2000/widgets/nak_uisprite.h"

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

// --- The checks the generated walks call (out of line: the walks are long) ---

// A line when the holder has another number of children.
void checkChildCount(std::vector<std::string>* problems, const char* where, engine::Node* holder,
                     int expected);
// A line when the element is null, named otherwise or not a child of the holder.
void checkElement(std::vector<std::string>* problems, const char* where,
                  nak2000::NAK_UISprite* widget, engine::Node* holder, const char* name);
// The same, and a line when the piece is not a copy of its common piece or is touchable.
void checkSharedPiece(std::vector<std::string>* problems, const char* where,
                      nak2000::NAK_UISprite* piece, engine::Node* holder, const char* name,
                      bool rightClass);

}  // namespace layouts
