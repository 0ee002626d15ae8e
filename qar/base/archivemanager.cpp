/*
 * Owns archives and the factories that make and destroy them. Loading looks for the key first and
 * asks a factory only when nothing is kept there; unloading goes back to the factory of the
 * archive's type, so factories must outlive their archives.
 */
#include "qar/base/archivemanager.h"

#include "qar/base/qarpackarchive.h"
#include "qar/base/qarpackmemoryarchive.h"
#include "qar/base/trace.h"

namespace Qar {

namespace {
// The key an archive is kept under: its group and name.
std::string archiveKey(const std::string& group, const std::string& name) {
    return group + "_" + name;
}
}  // namespace

ArchiveManager::~ArchiveManager() {
    clean();
}

bool ArchiveManager::init() {
    auto add = [this](ArchiveFactory* factory) {
        // A refused factory still belongs to this function, so a second init() deletes its new
        // pair and keeps the first.
        if (!addArchiveFactory(factory)) delete factory;
    };
    add(new QarPackArchiveFactory());
    add(new QarPackMemoryArchiveFactory());
    return true;
}

bool ArchiveManager::addArchiveFactory(ArchiveFactory* factory) {
    if (factory == nullptr) return false;
    // emplace leaves an existing entry untouched and reports false in `second`.
    return _factories.emplace(factory->getType(), factory).second;
}

ArchiveFactory* ArchiveManager::factoryOf(const std::string& type) {
    auto it = _factories.find(type);
    if (it != _factories.end()) return it->second;
    TRACE("Cannot find an archive factory!!! type=%s", type.c_str());
    return nullptr;
}

Archive* ArchiveManager::load(const std::string& name, const std::string& type,
                              const std::string& group, const std::string& path) {
    std::string key = archiveKey(group, name);
    auto loaded = _archives.find(key);
    // The key alone decides: a repeated load returns the kept archive, whatever type or path is
    // passed this time.
    if (loaded != _archives.end()) return loaded->second;
    ArchiveFactory* factory = factoryOf(type);
    if (factory == nullptr) return nullptr;
    Archive* archive = factory->createInstance(name);
    if (archive == nullptr) return nullptr;
    archive->setGroup(group);
    archive->setPath(path);
    // An archive whose file is not readable yet stays: its opens read the file again.
    archive->load();
    _archives[key] = archive;
    return archive;
}

void ArchiveManager::unload(const std::string& key) {
    auto it = _archives.find(key);
    if (it == _archives.end()) return;
    ArchiveFactory* factory = factoryOf(it->second->getType());
    // Without its factory the archive stays loaded and registered.
    if (factory == nullptr) return;
    it->second->unload();
    // The archive is destroyed before its entry is erased, because the iterator is what still
    // leads to it.
    factory->destroyInstance(it->second);
    _archives.erase(it);
}

void ArchiveManager::unload(Archive* archive) {
    if (archive == nullptr) return;
    std::string key = archiveKey(archive->getGroup(), archive->getName());
    auto it = _archives.find(key);
    // Comparing pointers spares another archive kept under the same group and name. The argument
    // must still be alive, since its key is built from its own fields.
    if (it != _archives.end() && it->second == archive) unload(key);
}

void ArchiveManager::clean() {
    // Archives go first because their factories destroy them. Afterwards no type is registered, so
    // load() returns null until factories are added again.
    for (auto& [key, archive] : _archives) {
        archive->unload();
        if (ArchiveFactory* factory = factoryOf(archive->getType()))
            factory->destroyInstance(archive);
        else
            delete archive;  // no factory will ever come for it; the manager is emptied
    }
    _archives.clear();
    for (auto& [type, factory] : _factories) delete factory;
    _factories.clear();
}

}  // namespace Qar
