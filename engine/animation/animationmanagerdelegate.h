// Told by an animation manager at the end of every timeline it runs, with the timeline's
// name. Game thread only.
#pragma once

namespace engine {

class AnimationManagerDelegate {
public:
    virtual ~AnimationManagerDelegate() = default;
    virtual void completedAnimationSequenceNamed(const char* name) = 0;
};

}  // namespace engine
