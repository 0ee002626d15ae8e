// A node that rises and takes itself out of its parent: damage and heal numbers, hero speech
// images, the lost-life number. Its content is what the caller adds to it. Game thread only.
#pragma once

#include "engine/scene/node.h"

class SceneMoveUpAnimation : public engine::Node {
public:
    // Autoreleased.
    static SceneMoveUpAnimation* create();
    const char* getClassName() const override { return "SceneMoveUpAnimation"; }

    // Rises by `rise` points over `duration` seconds (fast first, then slowing) and leaves
    // its parent `duration` + `linger` seconds after the start.
    void play(int rise, float duration, float linger);

private:
    SceneMoveUpAnimation() = default;
};
