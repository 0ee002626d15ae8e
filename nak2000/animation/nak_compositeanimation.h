// The node that holds every animation of one frame-and-bone animation file and shows one at a
// time: a battle unit switching between standing and moving, mirrored by direction, and
// re-skinned by swapping the file. Animations are made on first use and stay children of the
// composite. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace nak2000 {

class NAK_Animation;
class NAK_AnimationAssetsMap;
class NAK_AnimSprite;

class NAK_CompositeAnimation : public engine::Node {
public:
    // A composite of the map's animations (autoreleased), retaining the map. A null map makes
    // a composite that shows nothing.
    static NAK_CompositeAnimation* create(NAK_AnimationAssetsMap* map);
    ~NAK_CompositeAnimation() override;
    const char* getClassName() const override { return "NAK_CompositeAnimation"; }

    // The current animation's content size; zero without one.
    engine::Size getContentSize() const override;

    // The animation made before under that name, else a new hidden child made from the map's
    // assets of that name, else null.
    NAK_Animation* getAnimation(const std::string& name);
    // Shows and plays that animation with the flip type, stopping and hiding the one shown
    // before; playing the current one again continues it. Null (nothing shown) for a name
    // the map lacks.
    NAK_Animation* playAnimation(const std::string& name, int flipType);
    bool hasAnimation(const std::string& name) const;
    NAK_Animation* getCurrentAnimation() const { return current_; }
    // The current animation's sprite, or null.
    NAK_AnimSprite* getCurrentSprite() const;
    const std::string& getCurrentAnimationName() const { return currentName_; }
    NAK_AnimationAssetsMap* getAssetsMap() const { return map_; }

    void stopAnimation();
    void resetFrame();
    // Stored and passed to the current animation.
    void setFlipType(int flipType);
    int getFlipType() const { return flipType_; }
    // Stored and passed to every animation made so far.
    void setFrameRate(int frameRate);
    int getFrameRate() const { return frameRate_; }
    // Passed to every animation made so far.
    void setAlpha(float alpha);
    void startTintAction(float duration, uint8_t red, uint8_t green, uint8_t blue);
    // The current animation's frame rectangle; the zero rectangle without one.
    engine::Rect getTextureRect() const;
    // The current animation's named point; (0, 0) without one.
    engine::Point getPointByName(const std::string& pointName) const;
    // The named point of that animation (made when needed); (0, 0) when there is none.
    engine::Point getAnimPointByName(const std::string& animationName,
                                     const std::string& pointName);
    // Plays the current animation's name (else the new map's first name) from the new map;
    // nothing for a null map, the current map, or a composite without a map.
    void changeAnimSkin(NAK_AnimationAssetsMap* map);

private:
    NAK_CompositeAnimation() = default;

    int frameRate_ = 25;
    NAK_Animation* current_ = nullptr;
    NAK_AnimationAssetsMap* map_ = nullptr;             // retained
    std::map<std::string, NAK_Animation*> animations_;  // each a child, and retained here
    int flipType_ = 0;
    std::string currentName_;
};

}  // namespace nak2000
