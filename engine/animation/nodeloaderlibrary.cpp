/*
 * Keeps a map from class names to loaders and owns one reference to the loader in each entry.
 * Registering takes that reference; replacing, unregistering, purging and destroying the library
 * give it back.
 */
#include "engine/animation/nodeloaderlibrary.h"

#include "engine/animation/colorlayerloader.h"
#include "engine/animation/layerloader.h"
#include "engine/animation/nodeloader.h"
#include "engine/animation/particlesystemquadloader.h"
#include "engine/animation/spriteloader.h"
#include "engine/base/log.h"

namespace engine {

NodeLoaderLibrary* NodeLoaderLibrary::create() {
    auto* library = new NodeLoaderLibrary;
    library->autorelease();
    return library;
}

NodeLoaderLibrary* NodeLoaderLibrary::newDefaultNodeLoaderLibrary() {
    NodeLoaderLibrary* library = create();
    library->registerDefaultNodeLoaders();
    return library;
}

NodeLoaderLibrary::~NodeLoaderLibrary() {
    purge();
}

// On a library already in use, this replaces whatever was registered under these five names and
// leaves other entries alone.
void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    // --- Nodes and layers ---
    registerNodeLoader("Node", NodeLoader::create());
    registerNodeLoader("Layer", LayerLoader::create());
    registerNodeLoader("ColorLayer", ColorLayerLoader::create());
    // --- Pictures and particles ---
    registerNodeLoader("Sprite", SpriteLoader::create());
    registerNodeLoader("ParticleSystemQuad", ParticleSystemQuadLoader::create());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (className.empty() || !loader) {
        log("[NodeLoaderLibrary::registerNodeLoader] refused a loader without a class name or a "
            "class name without a loader (\"%s\")",
            className.c_str());
        return;
    }
    // Retaining before the release below matters when the same loader is registered again under
    // its name: a count of 1 goes to 2 and back to 1, whereas releasing first would destroy it.
    loader->retain();
    auto it = loaders_.find(className);
    if (it != loaders_.end()) {
        it->second->release();
        it->second = loader;
    } else {
        loaders_[className] = loader;
    }
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    auto it = loaders_.find(className);
    if (it == loaders_.end()) return;
    NodeLoader* loader = it->second;
    loaders_.erase(it);
    loader->release();
}

// The pointer is borrowed; a caller that keeps it beyond the entry's life must retain it.
NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = loaders_.find(className);
    return it == loaders_.end() ? nullptr : it->second;
}

// Swapping first leaves the member map empty before any loader is released, so a destructor that
// reaches this library finds no stale pointers.
void NodeLoaderLibrary::purge() {
    std::map<std::string, NodeLoader*> loaders;
    loaders.swap(loaders_);
    for (auto& [name, loader] : loaders) loader->release();
}

}  // namespace engine
