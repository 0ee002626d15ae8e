// The loaders that let the animation-file reader make the game's effect node classes. A
// class's loader answers the class's type name and makes an initialised instance of it.
// Game thread only.
#pragma once

#include <string>

#include "engine/animation/nodeloader.h"
#include "engine/scene/node.h"

class TypeLoader : public engine::NodeLoader {
public:
    const char* getClassName() const override { return "TypeLoader"; }
    // Empty: the loader of a class answers its type name.
    std::string getClassTypename() override { return std::string(); }
};

// The loader of node class T, which has a static `kTypeName`.
template <class T>
class TypeLoaderOf : public TypeLoader {
public:
    // A new loader (autoreleased).
    static TypeLoaderOf* create() {
        auto* loader = new TypeLoaderOf;
        loader->autorelease();
        return loader;
    }
    std::string getClassTypename() override { return T::kTypeName; }
    // A new, initialised instance (autoreleased), or null when its `init` fails.
    engine::Node* createCCNode(engine::Node*, engine::AnimationReader*) override {
        auto* node = new T;
        if (!node->init()) {
            delete node;
            return nullptr;
        }
        node->autorelease();
        return node;
    }
};
