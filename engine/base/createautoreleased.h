// The body of the engine's `create` operations: a new object, initialised by `init` (a
// callable taking the object and answering whether it succeeded), handed out autoreleased,
// or released and null when initialisation failed. Game thread only, as `autorelease` is.
#pragma once

namespace engine {

template <typename T, typename Init>
T* createAutoreleased(Init init) {
    T* object = new T;
    if (!init(object)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
