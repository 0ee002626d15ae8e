/*
 * Builds effect nodes by pairing two stores of loaders: the library the file reader consults and a
 * registry keyed by type name. init fills both and puts the animated-property handler in the
 * engine's global slot, so it has to run before createAniNode can give a node. createAniNode takes
 * a loader from the registry, lends it to the library for one read, and ties the file's animation
 * manager to the root. Loaders in the registry hold one reference each, given back in the
 * destructor.
 */
#include "ccbext/animateactionmanager.h"

#include "ccbext/animateextenddelegate.h"
#include "ccbext/animatenode.h"
#include "ccbext/ccspriteextendloader.h"
#include "ccbext/effectnodes.h"
#include "ccbext/particlesystemextloader.h"
#include "engine/animation/animationmanager.h"
#include "engine/animation/animationreader.h"
#include "engine/animation/colorlayerloader.h"
#include "engine/animation/nodeloaderlibrary.h"
#include "engine/base/log.h"

AnimateActionManager::AnimateActionManager() = default;

AnimateActionManager::~AnimateActionManager() {
    // The slot is a bare pointer, so it must be emptied before the handler is deleted. The
    // comparison leaves a handler that someone else installed later in place.
    if (delegate_ && engine::AnimationManager::getAnimatedPropertyDelegate() == delegate_.get()) {
        engine::AnimationManager::setAnimatedPropertyDelegate(nullptr);
    }
    delegate_.reset();
    if (library_) library_->release();
    for (auto& entry : registry_) entry.second->release();
}

bool AnimateActionManager::init() {
    if (library_) {
        engine::log("[AnimateActionManager] init called again; nothing changes");
        return true;
    }
    library_ = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library_->registerNodeLoader("CCParticleSystemQuadExt", ParticleSystemExtLoader::create());
    library_->registerNodeLoader("CCSpriteExtend", CCSpriteExtendLoader::create());
    library_->registerNodeLoader("ColorLayer", engine::ColorLayerLoader::create());
    // This reference is the one the destructor releases; the library pointer also serves as the
    // mark that init has run.
    library_->retain();

    for (std::size_t i = 0; i < kEffectNodeCount; ++i) {
        if (kEffectNodes[i].registered) {
            registerLoader(kEffectNodes[i].typeName, kEffectNodes[i].makeLoader());
        }
    }

    // The slot does not own what it holds: the delegate installed before is this
    // manager's own or the caller's, and only ours is ours to delete.
    delegate_ = std::make_unique<AnimateExtendDelegate>();
    engine::AnimationManager::setAnimatedPropertyDelegate(delegate_.get());
    return true;
}

void AnimateActionManager::registerLoader(const std::string& typeName, TypeLoader* loader) {
    if (typeName.empty() || !loader) {
        engine::log("[AnimateActionManager] loader registration without %s refused",
                    typeName.empty() ? "a type name" : "a loader");
        return;
    }
    // Returning before the retain keeps the count right: one reference per entry, matched by one
    // release in the destructor.
    if (registry_.count(typeName)) return;
    loader->retain();
    registry_[typeName] = loader;
}

TypeLoader* AnimateActionManager::getLoader(const std::string& typeName) const {
    auto found = registry_.find(typeName);
    return found == registry_.end() ? nullptr : found->second;
}

engine::Node* AnimateActionManager::createAniNode(const char* file, const std::string& typeName,
                                                  engine::AnimationManager** manager) {
    TypeLoader* loader = getLoader(typeName);
    if (!loader) {
        engine::log("[AnimateActionManager] no effect node class \"%s\"", typeName.c_str());
        return nullptr;
    }
    if (!library_) {
        engine::log("[AnimateActionManager] \"%s\" asked for before init", typeName.c_str());
        return nullptr;
    }
    // The library has the class only from here until the read ends.
    library_->registerNodeLoader(typeName, loader);
    if (!file) return loader->createCCNode(nullptr, nullptr);

    engine::AnimationReader* reader = engine::AnimationReader::create(library_);
    engine::Node* root = reader ? reader->readNodeGraphFromFile(file) : nullptr;
    // Taken out before any return below, so a failed read does not leave the class open to the
    // next file.
    library_->unregisterNodeLoader(typeName);
    if (!reader) return nullptr;
    if (manager) *manager = reader->getAnimationManager();
    if (auto* animate = dynamic_cast<AnimateNode*>(root)) {
        animate->setAniManager(reader->getAnimationManager());
    }
    return root;
}
