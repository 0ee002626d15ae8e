// Makes effect nodes from the game's ".ccbi" files. It holds the reader's node-loader
// library (with the extended particle system, the lit sprite and the colour layer) and the
// registry of effect node loaders by type name; the loader of the class asked for is in the
// library only while its file is read, so a file can name a game class only when it is read
// for that class. `init` also installs the handler of the game's animated properties.
// Created on first use, lives for the process. Game thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "ccbext/animatenode.h"
#include "qar/base/singleton.h"

namespace engine {
class AnimationManager;
class NodeLoaderLibrary;
}  // namespace engine

class AnimateExtendDelegate;

class AnimateActionManager : public Qar::Singleton<AnimateActionManager> {
public:
    AnimateActionManager();
    ~AnimateActionManager() override;

    // Builds the library and the registry and installs the animated-property handler. A
    // second call changes nothing (log line). True when ready.
    bool init();
    bool isReady() const { return library_ != nullptr; }

    // Enters `loader` (retained) under `typeName` unless the name is registered already (the
    // first loader stays) or either is missing (log line).
    void registerLoader(const std::string& typeName, TypeLoader* loader);
    TypeLoader* getLoader(const std::string& typeName) const;
    engine::NodeLoaderLibrary* getLibrary() const { return library_; }

    // Reads `file` with the loader of `typeName` and gives its root node (autoreleased), or
    // null. An unregistered type name gives null and leaves `manager` alone; a read sets
    // `manager` (when given) to the file's animation manager even when the file gave no
    // node, and attaches that manager to an AnimateNode root. A null `file` makes a bare
    // node of the class; the type name then stays in the library.
    engine::Node* createAniNode(const char* file, const std::string& typeName,
                                engine::AnimationManager** manager = nullptr);

    // The typed form: null unless the file's root is of class T; otherwise the node with the
    // file's manager attached.
    template <class T>
    T* createAniNode(const char* file) {
        engine::AnimationManager* manager = nullptr;
        engine::Node* node = createAniNode(file, T::kTypeName, &manager);
        auto* animate = dynamic_cast<AnimateNode*>(node);
        if (!animate || animate->getTypeName() != T::kTypeName) return nullptr;
        animate->setAniManager(manager);
        return static_cast<T*>(animate);
    }

private:
    engine::NodeLoaderLibrary* library_ = nullptr;     // retained
    std::map<std::string, TypeLoader*> registry_;      // each retained
    std::unique_ptr<AnimateExtendDelegate> delegate_;  // installed in the engine's slot
};
