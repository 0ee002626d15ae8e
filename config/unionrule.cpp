/*
 * Cuts a rule text at ever finer separators into scope, kind, conditions and effects; whatever the
 * text does not supply keeps its zero or false default.
 */
#include "config/unionrule.h"

#include "config/celltext.h"

namespace tablecell {

UnionRule UnionRule::parse(std::string_view rule) {
    UnionRule out;
    std::vector<std::string_view> halves = CellText::split(rule, "=");
    if (halves.empty()) return out;
    out.hasConditionText = !halves[0].empty();
    // For "3-1.101:2;102=5:10" this half gives scope 3, kind 1 and the conditions 101 with count 2
    // and 102 with count 0; the other half gives one effect of kind 5 and value 10.
    std::vector<std::string_view> condition = CellText::split(halves[0], ".");
    if (!condition.empty()) {
        std::vector<int> scope = CellText::splitInts(condition[0], "-");
        if (scope.size() > 0) out.scope = scope[0];
        if (scope.size() > 1) out.kind = scope[1];
    }
    if (condition.size() > 1) {
        for (std::string_view text : CellText::split(condition[1], ";")) {
            std::vector<int> values = CellText::splitInts(text, ":");
            UnionCondition c;
            // Tells a condition without a count from one whose count is written as 0.
            c.parts = static_cast<int>(values.size());
            if (values.size() > 0) c.value = values[0];
            if (values.size() > 1) c.count = values[1];
            out.conditions.push_back(c);
        }
    }
    if (halves.size() > 1) {
        out.hasEffectPart = true;
        for (std::string_view text : CellText::split(halves[1], ";")) {
            std::vector<int> values = CellText::splitInts(text, ":");
            UnionEffect e;
            if (values.size() > 0) e.kind = values[0];
            if (values.size() > 1) e.value = values[1];
            out.effects.push_back(e);
        }
    }
    return out;
}

}  // namespace tablecell
