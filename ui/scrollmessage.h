// One toast: the alert layout with its text at the window centre, rising 100 points with an
// exponential ease-out and removed two seconds after it started. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node.h"

class ScrollMessage : public engine::Node {
public:
    static constexpr uint32_t kTextColor = 0xFFFFFF;
    static constexpr float kRise = 100;
    static constexpr float kRiseSeconds = 3.0f;
    static constexpr float kLifeSeconds = 2.0f;

    // A new toast, already built (autoreleased).
    static ScrollMessage* createWithMessage(const std::string& text);
    const char* getClassName() const override { return "ScrollMessage"; }

    bool init() override;
    // The layout, with the text in its label "message" when it has one; anchored at its
    // middle at the window centre.
    void initUI();
    void play();
    // Leaves the toast node.
    void stop();
    void onStopAction(float seconds);

    const std::string& getText() const { return text_; }

private:
    std::string text_;
    uint32_t color_ = kTextColor;
};
