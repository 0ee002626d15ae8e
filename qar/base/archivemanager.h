// Keeps the archives loaded under "<group>_<name>" and the factory of each archive kind.
// No lock: use it from one thread.
#pragma once

#include <map>
#include <string>

#include "qar/base/archivefactory.h"
#include "qar/base/singleton.h"

namespace Qar {

class ArchiveManager : public Singleton<ArchiveManager> {
public:
    ArchiveManager() = default;
    ~ArchiveManager() override;

    // Registers the "QarPack" and "QarMemoryPack" factories.
    virtual bool init();
    // Takes the factory over; false (the caller keeps it) when its type is registered
    // already.
    bool addArchiveFactory(ArchiveFactory* factory);
    // The archive under group + "_" + name, made through the type's factory, given `path`
    // and loaded when it is not there yet. Null when no factory has that type.
    Archive* load(const std::string& name, const std::string& type, const std::string& group,
                  const std::string& path);
    void unload(const std::string& key);
    void unload(Archive* archive);
    // Destroys every archive and every factory.
    void clean();

private:
    ArchiveFactory* factoryOf(const std::string& type);

    std::map<std::string, ArchiveFactory*> _factories;  // owned
    std::map<std::string, Archive*> _archives;          // destroyed through their factories
};

}  // namespace Qar
