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
    Singleton() {
        if (_instance == nullptr) _instance = this;
    }
    virtual ~Singleton() {
        // A second object of the class never became the instance; destroying it leaves the
        // instance alone.
        if (_instance == this) _instance = nullptr;
    }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance() {
        if (_instance == nullptr) Factory::create();
        return static_cast<T*>(_instance);
    }

protected:
    // Held as the base part: while the base is being built the object is not yet a T, so the
    // cast to T waits until someone asks for the instance.
    inline static Singleton* _instance = nullptr;
};

}  // namespace Qar
