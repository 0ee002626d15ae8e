/*
 * Parses the nested text from the outside in: entries, then a target and its effects, then the
 * numbers of each. readFour writes through an array of field pointers, so the order of that array
 * decides which field a number lands in.
 */
#include "config/skilleffectentry.h"

#include "config/celltext.h"

namespace tablecell {

namespace {

// The four "-"-separated numbers of a target or an effect, absent ones 0.
void readFour(std::string_view text, int* out[4]) {
    std::vector<int> numbers = CellText::splitInts(text, "-");
    // "1-2" sets the first two fields only; a fifth number is ignored.
    for (size_t at = 0; at < 4 && at < numbers.size(); ++at) *out[at] = numbers[at];
}

}  // namespace

std::vector<SkillEffectEntry> SkillEffectEntry::parseList(std::string_view text) {
    std::vector<SkillEffectEntry> entries;
    for (std::string_view piece : CellText::split(text, ".")) {
        if (piece.empty()) continue;
        std::vector<std::string_view> parts = CellText::split(piece, ":");
        SkillEffectEntry entry;
        SkillTargetPart& t = entry.target;
        int* target[4] = {&t.center, &t.rangeId, &t.relation, &t.maxCount};
        readFour(parts[0], target);
        // An entry without a colon keeps its target and has no effects.
        if (parts.size() > 1) {
            for (std::string_view effectText : CellText::split(parts[1], ";")) {
                if (effectText.empty()) continue;
                SkillEffectPart e;
                int* effect[4] = {&e.code, &e.value, &e.param, &e.duration};
                readFour(effectText, effect);
                entry.effects.push_back(e);
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace tablecell
