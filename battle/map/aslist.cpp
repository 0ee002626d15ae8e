#include "battle/map/aslist.h"

#include <algorithm>
#include <new>

namespace {

// Freed blocks of one size, kept for the next allocation of this thread; at most kKept.
// Once the thread's store is gone (a list destroyed late in the thread's exit), blocks go
// straight to the general heap.
template <std::size_t Size>
class BlockStore {
public:
    static void* take() {
        std::vector<void*>* blocks = mine();
        if (!blocks || blocks->empty()) return ::operator new(Size);
        void* block = blocks->back();
        blocks->pop_back();
        return block;
    }
    static void give(void* block) {
        std::vector<void*>* blocks = mine();
        if (!blocks || blocks->size() >= kKept) {
            ::operator delete(block);
            return;
        }
        blocks->push_back(block);
    }

private:
    // A whole 64 x 64 field.
    static constexpr std::size_t kKept = 4096;

    // Frees the thread's blocks when the thread ends and closes the store.
    struct Closer {
        ~Closer() {
            if (blocks_) {
                for (void* block : *blocks_) ::operator delete(block);
                delete blocks_;
                blocks_ = nullptr;
            }
            closed_ = true;
        }
    };

    static std::vector<void*>* mine() {
        if (closed_) return nullptr;
        thread_local Closer closer;
        if (!blocks_) blocks_ = new std::vector<void*>;
        return blocks_;
    }

    // Plain values, still readable after the closer has run.
    static thread_local std::vector<void*>* blocks_;
    static thread_local bool closed_;
};

template <std::size_t Size>
thread_local std::vector<void*>* BlockStore<Size>::blocks_ = nullptr;
template <std::size_t Size>
thread_local bool BlockStore<Size>::closed_ = false;

// The first run whose f is not below `f`.
std::vector<std::pair<double, ASList::Element*>>::iterator firstRunFrom(
    std::vector<std::pair<double, ASList::Element*>>& runs, double f) {
    // A search mostly pushes at or past the largest f (the closed list always does).
    if (runs.empty() || runs.back().first < f) return runs.end();
    if (runs.back().first == f && (runs.size() == 1 || runs[runs.size() - 2].first < f))
        return runs.end() - 1;
    return std::lower_bound(
        runs.begin(), runs.end(), f,
        [](const std::pair<double, ASList::Element*>& run, double key) { return run.first < key; });
}

}  // namespace

void* ASNode::operator new(std::size_t size) {
    if (size != sizeof(ASNode)) return ::operator new(size);
    return BlockStore<sizeof(ASNode)>::take();
}

void ASNode::operator delete(void* block, std::size_t size) {
    if (!block) return;
    if (size != sizeof(ASNode)) return ::operator delete(block);
    BlockStore<sizeof(ASNode)>::give(block);
}

void* ASList::Element::operator new(std::size_t size) {
    if (size != sizeof(Element)) return ::operator new(size);
    return BlockStore<sizeof(Element)>::take();
}

void ASList::Element::operator delete(void* block, std::size_t size) {
    if (!block) return;
    if (size != sizeof(Element)) return ::operator delete(block);
    BlockStore<sizeof(Element)>::give(block);
}

ASList::~ASList() {
    Clear();
}

void ASList::Push(ASNode* node) {
    if (!node) return;
    // After every node of strictly smaller f: after the end of the last smaller run.
    Element* before = &head_;
    auto run = firstRunFrom(runEnds_, node->f);
    if (run != runEnds_.begin()) before = (run - 1)->second;
    Element* element = new Element;
    element->node = node;
    element->f = node->f;
    element->next = before->next;
    before->next = element;
    // Ahead of its equals, so an existing run keeps its end; a new f starts a run of one.
    if (run == runEnds_.end() || run->first != node->f) {
        if (runEnds_.capacity() == 0) {
            runEnds_.reserve(16);
            run = runEnds_.end();
        }
        runEnds_.insert(run, {node->f, element});
    }
}

ASNode* ASList::unlinkAfter(Element* before) {
    Element* element = before->next;
    before->next = element->next;
    // The node's f may have changed since the push (Resort): the run is that of the push.
    auto run = firstRunFrom(runEnds_, element->f);
    if (run != runEnds_.end() && run->second == element) {
        // The run's end goes: the element before it ends the run, unless it holds another f.
        if (before != &head_ && before->f == element->f) {
            run->second = before;
        } else {
            runEnds_.erase(run);
        }
    }
    ASNode* node = element->node;
    delete element;
    return node;
}

ASNode* ASList::Pop() {
    if (!head_.next) return nullptr;
    return unlinkAfter(&head_);
}

ASList::Element* ASList::Exists(int x, int y) const {
    for (Element* element = head_.next; element; element = element->next) {
        if (element->node->x == x && element->node->y == y) return element;
    }
    return nullptr;
}

ASNode* ASList::Remove(int x, int y) {
    for (Element* before = &head_; before->next; before = before->next) {
        const ASNode* node = before->next->node;
        if (node->x == x && node->y == y) return unlinkAfter(before);
    }
    return nullptr;
}

void ASList::Resort(int x, int y) {
    Push(Remove(x, y));
}

void ASList::Clear() {
    runEnds_.clear();
    Element* element = head_.next;
    head_.next = nullptr;
    while (element) {
        Element* next = element->next;
        delete element->node;
        delete element;
        element = next;
    }
}
