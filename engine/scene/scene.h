// The root of a drawn tree: the director runs one scene, which starts with the window's
// size. Game thread only.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Scene : public Node {
public:
    // A new, initialised scene (autoreleased).
    static Scene* create();
    const char* getClassName() const override { return "Scene"; }
    // Sets the content size to the window size.
    bool init() override;
};

}  // namespace engine
