// The battle-wide bonuses that belong to no single unit (the rune tower's attack and skill
// rate, extra moves and lives, lower monster defence): sums per camp and property number.
// The scene writes them at set-up and resets them when it is destroyed. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "battle/units/attacktarget.h"

class BattleProperty {
public:
    // Property numbers.
    static constexpr int kAttackAdd = 1001;      // camp 2: added to a hero's hit
    static constexpr int kSkillRateAdd = 1002;   // camp 2: added to a hero's skill rate
    static constexpr int kMonsterHPRate = 1003;  // camp 3: percent change of monster HP
    static constexpr int kMoveNumAdd = 1004;     // camp 2: extra move steps
    static constexpr int kLifeAdd = 1005;        // camp 2: extra lives

    // The one store, made during static initialisation.
    static BattleProperty* getInstance();

    BattleProperty() = default;
    virtual ~BattleProperty() = default;

    // The sum of the key becomes its old sum (0 when absent) plus / minus the value. The sum
    // is kept in the 32-bit range (clamped, with a log line, rather than wrapped).
    void addPropert(CarmpType camp, int property, int32_t value);
    void reducePropert(CarmpType camp, int property, int32_t value);
    // The sum, 0 for a key never written.
    int32_t getPropert(CarmpType camp, int property) const;
    void reset();

    // "camp_property" in decimal ("2_1001").
    static std::string makeKey(CarmpType camp, int property);

private:
    void change(CarmpType camp, int property, int64_t delta);

    std::map<std::string, int32_t> props_;
};
