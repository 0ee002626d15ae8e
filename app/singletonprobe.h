// The instance of a Qar::Singleton class if one exists, without creating one: for the
// shutdown steps, which must not build a manager only to destroy it.
#pragma once

#include "qar/base/singleton.h"

template <class T>
class SingletonProbe : public Qar::Singleton<T> {
public:
    static T* peek() { return static_cast<T*>(Qar::Singleton<T>::_instance); }

private:
    SingletonProbe() = delete;
};

// Deletes the instance of T if there is one (its destructor clears the instance).
template <class T>
void deleteSingletonIfAny() {
    delete SingletonProbe<T>::peek();
}
