// The race settings of a dungeon level (questMapConfig column 24): five integers separated by
// ":"; only a text of exactly five parts is used. The third is the race time in seconds, the
// fourth the player level below which the time is stretched.
#pragma once

#include <string_view>

namespace tablecell {

struct RaceSettings {
    int values[5] = {0, 0, 0, 0, 0};
    bool valid = false;

    int raceSeconds() const { return values[2]; }
    int playerLevel() const { return values[3]; }

    static RaceSettings parse(std::string_view text);
};

}  // namespace tablecell
