// A factory of objects of one kind, named by its type text.
#pragma once

#include <string>

namespace Qar {

template <class T>
class FactoryObj {
public:
    virtual ~FactoryObj() = default;
    virtual const std::string& getType() const = 0;
    virtual T* createInstance(const std::string& name) = 0;
    // Deletes an object this factory made; null is ignored.
    virtual void destroyInstance(T* instance) = 0;
};

}  // namespace Qar
