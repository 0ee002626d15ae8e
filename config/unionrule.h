// The rule of a union skill (unionskill column 3): a condition part and an effect part joined by
// "=". The condition part is a scope, ".", and conditions separated by ";"; the scope is two
// integers joined by "-" (the group of heroes looked at, the kind of every condition); a
// condition is one value, or a value and a count joined by ":". The effect part is effects
// separated by ";", each a kind and a value joined by ":".
#pragma once

#include <string_view>
#include <vector>

namespace tablecell {

struct UnionCondition {
    int value = 0;  // union id, item id, career, sex, quality or slot, by the rule's kind
    int count = 0;  // the second value (a number of heroes, or a quality), 0 when absent
    int parts = 0;  // 1 for "v", 2 for "v:n"
};

struct UnionEffect {
    int kind = 0;
    int value = 0;
};

struct UnionRule {
    bool hasConditionText = false;  // the part before "=" is not empty
    bool hasEffectPart = false;     // the rule has a part after "="; without one it does nothing
    int scope = 0;
    int kind = 0;
    std::vector<UnionCondition> conditions;
    std::vector<UnionEffect> effects;

    static UnionRule parse(std::string_view rule);
};

}  // namespace tablecell
