// The rewards a dungeon level shows before it is fought (questMapConfig column 18): entries
// separated by "_", each a kind and an id separated by ":" (kind 1 a hero, others an item).
#pragma once

#include <string_view>
#include <vector>

namespace tablecell {

struct RewardPreview {
    int kind = 0;
    int id = 0;
    int parts = 0;  // the level cell shows a reward only for one entry of exactly two parts

    static std::vector<RewardPreview> parseList(std::string_view text);
};

}  // namespace tablecell
