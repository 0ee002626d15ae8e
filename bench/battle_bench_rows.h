// What the battle benchmarks share: table lines written cell by cell, and the fixture unit
// body (tests/battle/data/units) under a unit's assets number.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/animation/nak_animationassetsmap.h"

namespace battlebench {

// A table line of `columns` tab-separated cells, all empty but those given (column from 0),
// ended by a newline.
inline std::string tableRow(int columns, const std::vector<std::pair<int, std::string>>& cells) {
    std::vector<std::string> line(static_cast<size_t>(columns));
    for (const auto& cell : cells) line.at(static_cast<size_t>(cell.first)) = cell.second;
    std::string text;
    for (size_t i = 0; i < line.size(); ++i) text += (i ? "\t" : "") + line[i];
    return text + "\n";
}

// Makes "warrior_<assets>.xml" resolve to the fixture body of the folder "units".
inline void provideBody(int assets) {
    auto* cache = nak2000::NAK_AnimationAssetsCache::sharedDirector();
    const std::string name = "warrior_" + std::to_string(assets) + ".xml";
    if (cache->getAnimationAssetsMap(name)) return;
    cache->pushAnimationAssetsMap(name,
                                  cache->createAnimationAssetsMap("units", "warrior_template.xml"));
}

}  // namespace battlebench
