// Reads the input as a skill's effect text, then reads every entry it gave back as text and
// checks that the second reading gives the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "battle/skills/skilleffectdata.h"

namespace {

std::string four(int32_t a, int32_t b, int32_t c, int32_t d) {
    return std::to_string(a) + "-" + std::to_string(b) + "-" + std::to_string(c) + "-" +
           std::to_string(d);
}

std::string write(const SkillEffectData& entry) {
    const SkillTarget& target = entry.getSkillTarget();
    std::string text = four(target.center, target.rangeID, target.relation, target.maxCount) + ":";
    for (const SkillEffect& effect : entry.getSkillEffectList())
        text += four(effect.code, effect.value, effect.param, effect.duration) + ";";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SkillEffectDataList list;
    if (!parseSkillEffectText(text, 0, list)) {
        if (!list.empty()) abort();
        return 0;
    }
    std::string again;
    for (const auto& entry : list) again += write(*entry) + ".";
    SkillEffectDataList second;
    if (!parseSkillEffectText(again, 0, second) || second.size() != list.size()) abort();
    for (size_t i = 0; i < list.size(); ++i) {
        if (write(*second[i]) != write(*list[i])) abort();
    }
    return 0;
}
