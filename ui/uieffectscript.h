// A screen's effect script: a small object, owned by its screen, that builds the action
// sequences the screen runs when it is shown, when it is hidden, for each named widget after
// showing and when a widget is touched. Some operations first move or scale the node to its
// starting state. Every operation answers a new autoreleased action, or null for no effect.
// Distances are design points; W and H are the window's width and height. Game thread only.
#pragma once

#include <string>

#include "engine/base/ref.h"

namespace engine {
class Action;
class Node;
class Touch;
}  // namespace engine

class UIObject;

class UIEffectScript : public engine::Ref {
public:
    const char* getClassName() const override { return "UIEffectScript"; }

    // --- What the screen asks for; all answer null here ---
    virtual engine::Action* playShowUIEffect(UIObject* screen);
    virtual engine::Action* playHideUIEffect(UIObject* screen);
    virtual engine::Action* playTouchBeganUIEffect(const std::string& widgetName,
                                                   engine::Node* node, engine::Touch* touch);
    virtual engine::Action* playTouchEndedUIEffect(const std::string& widgetName,
                                                   engine::Node* node, engine::Touch* touch);
    virtual void prePlayUIEffect(const std::string& widgetName, engine::Node* node);
    virtual engine::Action* playUIEffect(const std::string& widgetName, engine::Node* node);

    // --- Motions the scripts share (null for a null node) ---
    // Placed H higher; a move of (0, 100 - H) in 0.1 s, then (0, -100) in 0.6 s elastic out.
    static engine::Action* motionInDown(engine::Node* node);
    // Scale 0.6; a scale to 1 in 0.5 s, elastic out.
    static engine::Action* motionInScale(engine::Node* node);
    // Scale 0.6; a scale to 1 in 0.1 s.
    static engine::Action* motionInScale2(engine::Node* node);
    // Placed W further right; a move of (-W, 0) in 0.3 s, exponential in-out.
    static engine::Action* motionInRight(engine::Node* node);
    // A scale to 0.1 in 0.15 s.
    static engine::Action* motionOutScale(engine::Node* node);
    // Moved `distance` to the left at once, then back in `duration` (from the right with a
    // negative distance).
    static engine::Action* motionFromLeft(engine::Node* node, float distance, float duration);
    // Re-anchored at its centre (keeping its place) when it was not, scale 0.6, then a scale
    // to 1 in 0.5 s elastic out.
    static engine::Action* motionPop(engine::Node* node);
};
