// The banner that announces a hero's big skill: the hero's picture slides in from the right
// over the announcement animation, with the skill's name beside it, then the banner takes
// itself away. Game thread only.
#pragma once

#include <string>

#include "engine/scene/node.h"

class SceneMoveHorizontalAnimation : public engine::Node {
public:
    // Autoreleased.
    static SceneMoveHorizontalAnimation* create(const std::string& skillNameImage,
                                                const std::string& heroImage);
    const char* getClassName() const override { return "SceneMoveHorizontalAnimation"; }

    // The hero picture slides from x 150 to 0 over `slide` seconds; the banner leaves its
    // parent `slide` + `linger` seconds after the start. Nothing is shown (log line) when the
    // hero picture does not load; the skill name is left out when it does not load.
    void play(float slide, float linger);

    static constexpr const char* kAnnounceFile = "comic_skillannounce.xml";
    static constexpr const char* kAnnounceAnimation = "comic_skillannounce";

private:
    SceneMoveHorizontalAnimation() = default;

    std::string skillNameImage_;
    std::string heroImage_;
};
