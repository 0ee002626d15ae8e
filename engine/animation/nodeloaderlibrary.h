// The loaders the animation-file reader makes nodes with, by the class names that files use.
// The default library knows the engine's own classes ("Node", "Layer", "ColorLayer",
// "Sprite", "ParticleSystemQuad");
// the game registers its own classes' loaders beside them. Game thread only.
#pragma once

#include <map>
#include <string>

#include "engine/base/ref.h"

namespace engine {

class NodeLoader;

class NodeLoaderLibrary : public Ref {
public:
    // An empty library (autoreleased).
    static NodeLoaderLibrary* create();
    // A library with the engine's loaders registered (autoreleased).
    static NodeLoaderLibrary* newDefaultNodeLoaderLibrary();
    ~NodeLoaderLibrary() override;
    const char* getClassName() const override { return "NodeLoaderLibrary"; }

    // Registers the engine's own loaders.
    void registerDefaultNodeLoaders();
    // Registers (retains) a loader under a class name, replacing one registered before.
    // An empty name or a null loader is refused with a log line.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    // Unregisters (releases) the loader of a class name; an unknown name changes nothing.
    void unregisterNodeLoader(const std::string& className);
    // The loader of a class name, or null.
    NodeLoader* getNodeLoader(const std::string& className) const;
    void purge();

private:
    std::map<std::string, NodeLoader*> loaders_;
};

}  // namespace engine
