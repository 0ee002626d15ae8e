/*
 * Implements the count that decides an object's life and the pool that postpones a release.
 * autorelease adds no reference: the pool takes over the caller's, and drain gives it back through
 * release.
 */
#include "engine/base/ref.h"

#include <algorithm>
#include <cstring>

#include "engine/base/log.h"

namespace engine {

Ref::~Ref() = default;

void Ref::release() {
    unsigned int count = referenceCount_.load(std::memory_order_relaxed);
    do {
        if (count == 0) {
            log("[Ref::release] object %p released more often than retained",
                static_cast<void*>(this));
            return;
        }
    } while (!referenceCount_.compare_exchange_weak(count, count - 1, std::memory_order_acq_rel,
                                                    std::memory_order_relaxed));
    // count still holds the value before the decrement, so 1 means this call dropped the last
    // reference.
    if (count == 1) delete this;
}

bool Ref::isClassNamed(const char* name) const {
    return name != nullptr && std::strcmp(name, getClassName()) == 0;
}

Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    std::vector<Ref*> draining;
    // Releasing may run destructors that autorelease other objects; swapping first keeps those
    // additions out of the vector being walked.
    draining.swap(objects_);
    for (Ref* object : draining) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
