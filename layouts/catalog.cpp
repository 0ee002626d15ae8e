#include "layouts/catalog.h"

namespace layouts {

void checkChildCount(std::vector<std::string>* problems, const char* where, engine::Node* holder,
                     int expected) {
    if (holder->getChildrenCount() != expected)
        problems->push_back(std::string(where) + ": " + std::to_string(holder->getChildrenCount()) +
                            " children, not " + std::to_string(expected));
}

void checkElement(std::vector<std::string>* problems, const char* where,
                  nak2000::NAK_UISprite* widget, engine::Node* holder, const char* name) {
    if (widget == nullptr) {
        problems->push_back(std::string(where) + ": null");
        return;
    }
    if (widget->getUIName() != name)
        problems->push_back(std::string(where) + ": named " + widget->getUIName());
    engine::Node* node = nak2000::NAK_UISprite::nodeOf(widget);
    if (node == nullptr || node->getParent() != holder)
        problems->push_back(std::string(where) + ": not a child of its container");
}

void checkSharedPiece(std::vector<std::string>* problems, const char* where,
                      nak2000::NAK_UISprite* piece, engine::Node* holder, const char* name,
                      bool rightClass) {
    checkElement(problems, where, piece, holder, name);
    if (piece == nullptr) return;
    if (!rightClass) problems->push_back(std::string(where) + ": not a copy of its piece");
    if (piece->isTouchable()) problems->push_back(std::string(where) + ": touchable");
}

}  // namespace layouts
