// The readable class name of an object's dynamic type ("" when it cannot be demangled), for
// tests that check which classes a registry holds.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace testsupport {

template <class T>
std::string dynamicTypeName(const T* object) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name != nullptr ? name : "";
    std::free(name);
    return out;
}

}  // namespace testsupport
