// The effect text of a skill row and the area rows it names, read into values. A skill's effect
// text is one or more entries separated by "."; an entry is "target:effects"; the target is
// "center-rangeId-relation-maxCount"; the effects are separated by ";" and each is
// "code-value-param-duration". Numbers carry no sign (the "-" separates fields); each reads as
// the leading decimal digits of its piece, an empty or non-numeric piece reading 0.
//
// Reading is strict where the data could be wrong: a target or an effect that does not have
// exactly four fields, an entry without ":", or a number beyond the 32-bit range is refused
// with a log line. Plain values; any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Table_skillData;
class Table_skillRangeData;

// Which units an entry reaches: around whom, through which area row, of which relation to the
// caster, and at most how many (0: no limit).
class SkillTarget {
public:
    // Fills the four fields from "center-rangeId-relation-maxCount". False, with a log line
    // and the fields left as they were, when the text is malformed.
    bool parse(std::string_view text);

    // 0: the script's attacker, 1: the script's target; any other value reaches nobody.
    int32_t center = 0;
    // The key of a skillRangeData row.
    int32_t rangeID = 0;
    // The relation code of the unit queries (1 the attacker alone; 2, 3 its own camp without
    // or with it; 4, 5 other camps; 6, 7 everyone without or with it).
    int32_t relation = 0;
    int32_t maxCount = 0;
};

// One effect of an entry. What value, param and duration mean depends on the code.
class SkillEffect {
public:
    SkillEffect() = default;
    // Fills the four fields from "code-value-param-duration". False, with a log line and the
    // fields left as they were, when the text is malformed.
    bool parse(std::string_view text);

    int32_t code = 0;
    // A percent or an amount, by code.
    int32_t value = 0;
    // The base damage of code 1, the released skill's id for code 31.
    int32_t param = 0;
    // Whole seconds for status effects; the number of releases for code 31.
    int32_t duration = 0;
};

// One entry of an effect text: its target and its effects in text order.
class SkillEffectData {
public:
    // Reads "target:effects"; pieces after a second ":" are ignored, empty effects between
    // ";" are skipped, an empty effect list is allowed. False, with a log line and the value
    // left empty, when the target or any effect is malformed or there is no ":".
    bool parse(std::string_view text);

    const SkillTarget& getSkillTarget() const { return target_; }
    const std::vector<SkillEffect>& getSkillEffectList() const { return effects_; }

private:
    SkillTarget target_;
    std::vector<SkillEffect> effects_;
};

// A script's entries. Each entry lives in its own allocation, so that the references of
// SkillTargetAndEffect stay valid while the list is kept.
using SkillEffectDataList = std::vector<std::unique_ptr<SkillEffectData>>;

// A target and one of its effects inside a script's entry list, referred to, not owned: deleting
// the pair deletes neither.
class SkillTargetAndEffect {
public:
    SkillTargetAndEffect(const SkillTarget* target, const SkillEffect* effect)
        : target_(target), effect_(effect) {}
    virtual ~SkillTargetAndEffect() = default;

    const SkillTarget* getSkillTarget() const { return target_; }
    const SkillEffect* getSkillEffect() const { return effect_; }

private:
    const SkillTarget* target_;
    const SkillEffect* effect_;
};

// The area of a skillRangeData row.
class SkillRange {
public:
    enum Shape : int32_t {
        kSingle = 0,
        kCircle = 1,
        kRect = 2,      // the row says 2 or 3
        kNothing = -1,  // any other shape value: the area selects nobody
    };

    // The row's shape and size: a circle's size is its radius, a rectangle's is
    // length * 10000 + width.
    static SkillRange fromRow(const Table_skillRangeData& row);

    // How far the area reaches from its centre: the radius, or the larger of a rectangle's
    // length and width; 0 for the single shape and for nothing.
    int32_t getReach() const;

    Shape shape = kNothing;
    int32_t radius = 0;
    int32_t length = 0;
    int32_t width = 0;
};

// Reads an effect text into `list` (emptied first), entry by entry in text order, skipping
// empty entries; an empty text gives an empty list. When any entry is malformed the whole text
// is refused: a log line names `skillID`, the list stays empty and the answer is false.
bool parseSkillEffectText(std::string_view text, int32_t skillID, SkillEffectDataList& list);

// The entries of a skill row's effect text (see parseSkillEffectText).
SkillEffectDataList buildSkillEffectDataList(const Table_skillData& row);

// The largest reach among the areas the entries name (rows of the table manager's
// skillRangeData); an entry whose row is missing counts 0, as does an empty list.
int32_t getSkillEffectMaxRange(const SkillEffectDataList& list);
