// The path finder's search node and its list of nodes kept in ascending order of f. The list
// owns the nodes it holds. Game thread only.
//
// A search makes and frees a node and two list elements per cell it reaches; both come from
// a small per-thread store of freed blocks instead of the general heap.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

struct ASNode {
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    ASNode* parent = nullptr;  // the node this one was reached from; null for the start
    int x = 0;
    int y = 0;
    double f = 0;  // g + h, the sort key
    double g = 0;  // cost from the start
    double h = 0;  // estimated cost to the destination
};

class ASList {
public:
    struct Element {
        static void* operator new(std::size_t size);
        static void operator delete(void* block, std::size_t size);

        ASNode* node = nullptr;
        Element* next = nullptr;
        double f = 0;  // the node's f when it was pushed, the key it is sorted under
    };

    ASList() = default;
    virtual ~ASList();
    ASList(const ASList&) = delete;
    ASList& operator=(const ASList&) = delete;

    // Inserts after every node of strictly smaller f, so that among equal f the node pushed last
    // comes first.
    void Push(ASNode* node);
    // Takes out and returns the first node; null when empty.
    ASNode* Pop();
    bool IsEmpty() const { return head_.next == nullptr; }
    // The element holding the node at (x, y), or null.
    Element* Exists(int x, int y) const;
    // Takes the node at (x, y) out and pushes it again (after its f changed).
    void Resort(int x, int y);
    // Takes the node at (x, y) out and hands it to the caller; null when absent.
    ASNode* Remove(int x, int y);
    // Frees every element and its node.
    void Clear();

private:
    // Unlinks the element after `before` and hands back its node.
    ASNode* unlinkAfter(Element* before);

    Element head_;  // holds no node
    // For every f in the list, ascending, the last element of its run: a push goes after the
    // run of the largest smaller f without walking the list. A search holds few distinct f.
    std::vector<std::pair<double, Element*>> runEnds_;
};
