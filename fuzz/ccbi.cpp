// The animation-file reader: reads the input as a ".ccbi" file with the engine's default
// loaders and the game's (the tiled particle system, the lit sprite and every effect node
// class, with the handler of the game's animated properties installed), and when it gives a
// node tree, enters it and runs every timeline for a few frames.
#include <cstdint>
#include <string>

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "engine/animation/animationmanager.h"
#include "engine/animation/animationreader.h"
#include "engine/animation/nodeloaderlibrary.h"
#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace {

engine::NodeLoaderLibrary* library() {
    static engine::NodeLoaderLibrary* loaders = [] {
        AnimateActionManager* effects = AnimateActionManager::getInstance();
        effects->init();
        // The manager's library with every effect node class in it at once, so that a file
        // may name any of them.
        engine::NodeLoaderLibrary* made = effects->getLibrary();
        for (std::size_t i = 0; i < kEffectNodeCount; ++i) {
            made->registerNodeLoader(kEffectNodes[i].typeName, kEffectNodes[i].makeLoader());
        }
        made->retain();
        return made;
    }();
    return loaders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Director* director = engine::Director::getInstance();
    engine::AnimationReader* reader = engine::AnimationReader::create(library());
    engine::Node* root = reader->readNodeGraphFromData(data, size, nullptr, "fuzz input");
    engine::AnimationManager* manager = reader->getAnimationManager();
    if (!manager) __builtin_trap();
    if (root) {
        if (root->getUserObject() != manager || manager->getRootNode() != root) __builtin_trap();
        root->retain();
        root->onEnter();
        for (int id = 0; id < 4; ++id) {
            manager->runAnimationsForTimelineIdTweenDuration(id, id * 0.05f);
            for (int frame = 0; frame < 4; ++frame) director->mainLoop(0.25f);
        }
        root->onExit();
        root->cleanup();
        root->release();
    }
    engine::AutoreleasePool::shared().drain();
    return 0;
}
