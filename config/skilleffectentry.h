// The effect text of a skill (skillData column 9): entries separated by ".", each a target
// part, ":" and an effect list. The target is four integers joined by "-" (centre, range id,
// relation, greatest number of units); the list holds effects separated by ";", each four
// integers joined by "-" (code, value, param, duration). Empty entries and effects are
// skipped; a missing number reads 0.
#pragma once

#include <string_view>
#include <vector>

namespace tablecell {

struct SkillTargetPart {
    int center = 0;    // 0 the casting unit, 1 the unit it attacks
    int rangeId = 0;   // key of skillRangeData
    int relation = 0;  // which units are taken (1 the caster alone ... 7 every unit)
    int maxCount = 0;  // 0 for no limit
};

struct SkillEffectPart {
    int code = 0;
    int value = 0;
    int param = 0;
    int duration = 0;
};

struct SkillEffectEntry {
    SkillTargetPart target;
    std::vector<SkillEffectPart> effects;

    static std::vector<SkillEffectEntry> parseList(std::string_view text);
};

}  // namespace tablecell
