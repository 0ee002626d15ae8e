// The tutorial's pointer layer "ui_newPlayerGuide": a full-window layer with a guide picture
// and a pointing hand, built at each showing from the guide step's row of the window's
// variant. Only a touch on the picture counts: it closes the overlay and is replayed as a tap
// at the hand's point on the screens below, so that the step's button is pressed. The guide
// manager shows it at z-order 999 with the step's id as the block's int. Game thread only.
#pragma once

#include <optional>
#include <string>

#include "config/tablerows.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/drawnode.h"
#include "ui/uicompoment.h"

class UIComponentPara;

namespace engine {
class Sprite;
}

class NewPlayerGuideComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_newPlayerGuide";
    // The hand's animation: the animation "hand" of sceneObject/comic_handeffect.xml.
    static constexpr const char* kHandFolder = "sceneObject";
    static constexpr const char* kHandFile = "comic_handeffect.xml";
    static constexpr const char* kHandAnimation = "hand";
    // The row's sound timing: played by the guide manager when the overlay opens (1), or
    // here when the picture is touched (2).
    static constexpr int kSoundOnOpen = 1;
    static constexpr int kSoundOnTouch = 2;

    NewPlayerGuideComponent() = default;
    const char* getClassName() const override { return "NewPlayerGuideComponent"; }

    // The step id a block carries: its int (the guide manager's block arrives copied into a
    // ScreenParamsPara, which keeps only the id); 0 without a block.
    static int guideIdOf(const UIComponentPara* block);
    // The guide picture's file: "guide/" + name + ".rgba.jpg".
    static std::string picturePath(const std::string& name);

    // Builds the overlay from the step's row; a step whose row names no picture hides it.
    void onShow() override;
    // Everything removed, one empty window-sized container left to take the touches.
    void onHide() override;
    void onTouchBeginCompoment(engine::Touch* touch, engine::Event* event) override;
    // A touch on the picture: moved to the hand's point, the overlay hidden, the step's
    // touch sound played, then replayed as began and ended to the screens below.
    void onTouchEndCompoment(engine::Touch* touch, engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);

    // What the showing built; null when it built nothing.
    const Table_newPlayerGuide* getGuideRow() const { return row_ ? &*row_ : nullptr; }
    engine::Sprite* getPicture() const { return picture_; }
    engine::Node* getHand() const { return hand_; }

private:
    // A window-sized container anchored at (0, 0) as the overlay's child: it takes every
    // touch on the window, so nothing below the overlay gets one while it shows.
    engine::Node* addWindowContainer();

    std::optional<Table_newPlayerGuide> row_;  // a copy: the tables may be loaded again
    engine::Sprite* picture_ = nullptr;        // below the container
    engine::Node* hand_ = nullptr;             // below the container
    engine::Node* container_ = nullptr;        // child of the overlay
    engine::Point touchBegan_;                 // kept, not read
};

// The outline of a rectangle from (0, 0) to (width, height) in its own space, in one colour:
// each side a line two points wide centred on the edge.
class NewPlayerGuideRectBorder : public engine::DrawNode {
public:
    // An autoreleased border of that content size; null for a negative size.
    static NewPlayerGuideRectBorder* create(float width, float height,
                                            const engine::Color4B& color);
    const char* getClassName() const override { return "NewPlayerGuideRectBorder"; }

private:
    NewPlayerGuideRectBorder() = default;
};
