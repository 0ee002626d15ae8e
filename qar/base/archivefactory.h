// The factory of one kind of archive; Qar::ArchiveManager keeps one per kind.
#pragma once

#include "qar/base/archive.h"
#include "qar/base/factoryobj.h"

namespace Qar {

class ArchiveFactory : public FactoryObj<Archive> {};

// The factory of the archive class `Kind` (built from a name and a type) under `type`.
template <class Kind>
class ArchiveKindFactory : public ArchiveFactory {
public:
    explicit ArchiveKindFactory(const char* type) : _type(type) {}
    const std::string& getType() const override { return _type; }
    Archive* createInstance(const std::string& name) override { return new Kind(name, _type); }
    void destroyInstance(Archive* archive) override { delete archive; }

private:
    std::string _type;
};

}  // namespace Qar
