/*
 * Keeps one running sum per camp and property in a map with text keys; both writers go through
 * change, and a reader gets 0 for a key that is absent or was cleared by reset.
 */
#include "battle/units/battleproperty.h"

#include <limits>

#include "engine/base/log.h"

namespace {

BattleProperty store;

}  // namespace

BattleProperty* BattleProperty::getInstance() {
    return &store;
}

// Without the underscore, camp 2 with property 11 and camp 21 with property 1 would share the key
// 211.
std::string BattleProperty::makeKey(CarmpType camp, int property) {
    return std::to_string(static_cast<int32_t>(camp)) + "_" + std::to_string(property);
}

void BattleProperty::change(CarmpType camp, int property, int64_t delta) {
    const std::string key = makeKey(camp, property);
    auto it = props_.find(key);
    // Added in 64 bits, so 2147483647 plus 1 shows up as too large and is kept at 2147483647.
    const int64_t sum = (it == props_.end() ? 0 : it->second) + delta;
    int64_t kept = sum;
    if (sum > std::numeric_limits<int32_t>::max()) kept = std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) kept = std::numeric_limits<int32_t>::min();
    if (kept != sum) {
        engine::log("[BattleProperty] the sum of %s left the 32-bit range, kept at %lld",
                    key.c_str(), static_cast<long long>(kept));
    }
    props_[key] = static_cast<int32_t>(kept);
}

void BattleProperty::addPropert(CarmpType camp, int property, int32_t value) {
    change(camp, property, value);
}

void BattleProperty::reducePropert(CarmpType camp, int property, int32_t value) {
    // Widened before the minus, because -2147483648 has no positive 32-bit counterpart.
    change(camp, property, -static_cast<int64_t>(value));
}

int32_t BattleProperty::getPropert(CarmpType camp, int property) const {
    auto it = props_.find(makeKey(camp, property));
    return it == props_.end() ? 0 : it->second;
}

void BattleProperty::reset() {
    props_.clear();
}
