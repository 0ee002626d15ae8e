// One step of a story dialogue (dialog column 2): steps are separated by ":", each up to five
// parts separated by "-": a step kind, a text (portrait, map name, hero id, picture or video
// by kind), a speaker name, a line and an optional sound id. Every "<br>" of the line becomes
// a line break.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tablecell {

struct DialogStep {
    int kind =
        0;  // 0 right, 1 left, 3 change the map, 4 add a hero, 6 a scene picture, 999 a video
    std::string text;
    std::string speaker;
    std::string line;
    int soundId = 0;  // 0 when the step has fewer than five parts
    int parts = 0;

    static std::vector<DialogStep> parseScript(std::string_view script);
};

}  // namespace tablecell
