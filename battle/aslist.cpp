/*
 * Keeps path nodes in a singly linked list sorted by ascending f, so that Pop takes the cheapest
 * from the front. The list owns the nodes it holds: Clear and the destructor delete them, while
 * Pop and Remove free the link alone and hand the node to the caller. The member head_ is a
 * sentinel without a node, which spares insertion and removal a special case for the first
 * element.
 */
#include "battle/aslist.h"

ASList::~ASList() {
    Clear();
}

void ASList::Push(ASNode* node) {
    if (!node) return;
    // The strict comparison puts a new node ahead of those with equal f: pushing 5 into 3, 5, 7
    // places it right after 3, so among ties the latest comes out first.
    Element* before = &head_;
    while (before->next && before->next->node->f < node->f) before = before->next;
    Element* element = new Element;
    element->node = node;
    element->next = before->next;
    before->next = element;
}

ASNode* ASList::Pop() {
    Element* first = head_.next;
    if (!first) return nullptr;
    head_.next = first->next;
    ASNode* node = first->node;
    delete first;
    return node;
}

ASList::Element* ASList::Exists(int x, int y) const {
    for (Element* element = head_.next; element; element = element->next) {
        if (element->node->x == x && element->node->y == y) return element;
    }
    return nullptr;
}

ASNode* ASList::Remove(int x, int y) {
    for (Element* before = &head_; before->next; before = before->next) {
        Element* element = before->next;
        if (element->node->x == x && element->node->y == y) {
            before->next = element->next;
            ASNode* node = element->node;
            delete element;
            return node;
        }
    }
    return nullptr;
}

// Call this after changing a listed node's f. Remove searches by cell, so the outdated order does
// no harm, and an absent cell yields null, which Push ignores.
void ASList::Resort(int x, int y) {
    Push(Remove(x, y));
}

void ASList::Clear() {
    Element* element = head_.next;
    head_.next = nullptr;
    while (element) {
        Element* next = element->next;
        delete element->node;
        delete element;
        element = next;
    }
}
