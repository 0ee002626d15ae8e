#include "battle/skills/skilleffectdata.h"

#include <algorithm>
#include <array>
#include <string>

#include "config/table_manager.h"
#include "config/tablerows.h"
#include "engine/base/log.h"

namespace {

constexpr int32_t kRectSizeScale = 10000;

// The leading decimal digits of `piece` as a number: none read 0. False when the number does
// not fit a signed 32-bit integer.
bool readNumber(std::string_view piece, int32_t& number) {
    int64_t value = 0;
    for (char c : piece) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > INT32_MAX) return false;
    }
    number = static_cast<int32_t>(value);
    return true;
}

// Reads exactly four "-"-separated numbers. `what` names the part in the log line.
bool readFourNumbers(std::string_view text, const char* what, std::array<int32_t, 4>& numbers) {
    std::array<int32_t, 4> read{};
    size_t count = 0;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('-', start);
        const std::string_view piece = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (count == read.size()) {
            engine::log("skill %s \"%.*s\": more than four fields", what,
                        static_cast<int>(text.size()), text.data());
            return false;
        }
        if (!readNumber(piece, read[count])) {
            engine::log("skill %s \"%.*s\": field %zu is out of range", what,
                        static_cast<int>(text.size()), text.data(), count + 1);
            return false;
        }
        ++count;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (count != read.size()) {
        engine::log("skill %s \"%.*s\": %zu fields, four expected", what,
                    static_cast<int>(text.size()), text.data(), count);
        return false;
    }
    numbers = read;
    return true;
}

// Calls `visit` with every piece of `text` between occurrences of `separator`, empty ones
// included; stops at the first false answer and returns it.
template <class Visit>
bool forEachPiece(std::string_view text, char separator, Visit visit) {
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (!visit(text.substr(
                start, end == std::string_view::npos ? std::string_view::npos : end - start)))
            return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

}  // namespace

bool SkillTarget::parse(std::string_view text) {
    std::array<int32_t, 4> numbers;
    if (!readFourNumbers(text, "target", numbers)) return false;
    center = numbers[0];
    rangeID = numbers[1];
    relation = numbers[2];
    maxCount = numbers[3];
    return true;
}

bool SkillEffect::parse(std::string_view text) {
    std::array<int32_t, 4> numbers;
    if (!readFourNumbers(text, "effect", numbers)) return false;
    code = numbers[0];
    value = numbers[1];
    param = numbers[2];
    duration = numbers[3];
    return true;
}

bool SkillEffectData::parse(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        engine::log("skill entry \"%.*s\": no ':' between target and effects",
                    static_cast<int>(text.size()), text.data());
        return false;
    }
    std::string_view effectText = text.substr(colon + 1);
    effectText = effectText.substr(0, effectText.find(':'));

    SkillTarget target;
    if (!target.parse(text.substr(0, colon))) return false;
    std::vector<SkillEffect> effects;
    const bool read = forEachPiece(effectText, ';', [&effects](std::string_view piece) {
        if (piece.empty()) return true;
        SkillEffect effect;
        if (!effect.parse(piece)) return false;
        effects.push_back(effect);
        return true;
    });
    if (!read) return false;
    target_ = target;
    effects_ = std::move(effects);
    return true;
}

SkillRange SkillRange::fromRow(const Table_skillRangeData& row) {
    SkillRange range;
    switch (row.shape) {
        case 0:
            range.shape = kSingle;
            break;
        case 1:
            range.shape = kCircle;
            range.radius = row.size;
            break;
        case 2:
        case 3:
            range.shape = kRect;
            range.length = row.size / kRectSizeScale;
            range.width = row.size % kRectSizeScale;
            break;
        default:
            range.shape = kNothing;
            break;
    }
    return range;
}

int32_t SkillRange::getReach() const {
    switch (shape) {
        case kCircle:
            return radius;
        case kRect:
            return std::max(length, width);
        default:
            return 0;
    }
}

bool parseSkillEffectText(std::string_view text, int32_t skillID, SkillEffectDataList& list) {
    list.clear();
    SkillEffectDataList entries;
    const bool read = forEachPiece(text, '.', [&entries](std::string_view piece) {
        if (piece.empty()) return true;
        auto entry = std::make_unique<SkillEffectData>();
        if (!entry->parse(piece)) return false;
        entries.push_back(std::move(entry));
        return true;
    });
    if (!read) {
        engine::log("skill %d: effect text refused, the skill applies nothing", skillID);
        return false;
    }
    list = std::move(entries);
    return true;
}

SkillEffectDataList buildSkillEffectDataList(const Table_skillData& row) {
    SkillEffectDataList list;
    parseSkillEffectText(row.effects, row.skillId, list);
    return list;
}

int32_t getSkillEffectMaxRange(const SkillEffectDataList& list) {
    const Table_Manager* tables = Table_Manager::sharedDirector();
    int32_t reach = 0;
    for (const auto& entry : list) {
        const Table_skillRangeData* row =
            tables->getTable_skillRangeData(entry->getSkillTarget().rangeID);
        if (row) reach = std::max(reach, SkillRange::fromRow(*row).getReach());
    }
    return reach;
}
