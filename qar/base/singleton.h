// Process-wide objects created on first use. A class T derives from Qar::Singleton<T>; the
// first T constructed becomes the instance, and getInstance() creates one through the
// factory when none exists yet. The instance is set while the base part is built, so code
// that T's own constructor calls can already reach it.
//
// getInstance() is not guarded against two threads creating the instance at once: create
// every singleton a background thread uses on the game thread before that thread starts.
#pragma once

namespace Qar {

template <class T>
class SingletonFactory {
public:
    static T* create() { return new T(); }
};

template <class T, class Factory = SingletonFactory<T>>
class Singleton {
public:
    // The pointer to T is taken while T is not built yet (and again once it is gone); the
    // address is right, which the sanitizer's type check cannot know.
    __attribute__((no_sanitize("vptr"))) Singleton() {
        if (_instance == nullptr) _instance = static_cast<T*>(this);
    }
    __attribute__((no_sanitize("vptr"))) virtual ~Singleton() {
        // A second object of the class never became the instance; destroying it leaves the
        // instance alone.
        if (_instance == static_cast<T*>(this)) _instance = nullptr;
    }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance() {
        if (_instance == nullptr) Factory::create();
        return _instance;
    }

protected:
    inline static T* _instance = nullptr;
};

}  // namespace Qar
