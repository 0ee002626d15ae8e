// The reference-counted base of every engine object, the autorelease pool that the main loop
// drains once per frame, and the member-operation handler forms that the engine calls back.
#pragma once

#include <atomic>
#include <vector>

namespace engine {

class Node;

// A reference-counted object. Created with a count of 1; `release` to 0 deletes it.
// `autorelease` hands the caller's reference to the current pool, which releases it when
// the main loop drains the pool at the end of the frame. `retain` and `release` may be called
// from any thread (the HTTP client keeps requests and their targets across its worker thread);
// `autorelease` and everything else belong to the game thread.
class Ref {
public:
    Ref() = default;
    virtual ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { referenceCount_.fetch_add(1, std::memory_order_relaxed); }
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const {
        return referenceCount_.load(std::memory_order_relaxed);
    }

    // The run-time type name: each engine class answers its own class name ("Node", "Layer",
    // "MoveBy" ...), so that readers and checks can tell objects apart by name.
    virtual const char* getClassName() const { return "Ref"; }
    // True exactly when `name` equals getClassName() byte for byte; a base class's name
    // does not match a derived object. A null name never matches.
    bool isClassNamed(const char* name) const;

private:
    std::atomic<unsigned int> referenceCount_{1};
};

// Objects whose release is deferred to the end of the frame.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();
    void add(Ref* object) { objects_.push_back(object); }
    // Releases every object added so far (objects added while draining wait for the next
    // drain).
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Handlers are held as an object plus a pointer to one of its member operations. A derived
// class's operation converts with static_cast, e.g.
//   static_cast<engine::SelSchedule>(&MyNode::tick)
using SelSchedule = void (Ref::*)(float);
using SelCallFunc = void (Ref::*)();
using SelCallFuncN = void (Ref::*)(Node*);
using SelCallFuncND = void (Ref::*)(Node*, void*);
using SelCallFuncO = void (Ref::*)(Ref*);

// Retains `object` into `slot`, releasing what the slot held before.
template <typename T>
inline void assignRetained(T*& slot, T* object) {
    if (object) object->retain();
    if (slot) slot->release();
    slot = object;
}

}  // namespace engine
