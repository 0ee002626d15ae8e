// One timed effect on a battle unit (a stun, a speed or damage change, damage over time ...),
// as the buff store keeps it. A plain value; the store owns the records. Game thread only.
#pragma once

#include <cstdint>

class BattleBuff {
public:
    // Buff types, and what a unit does with their combined value.
    enum Type {
        kBuffStun = 1,            // walk (and a hero's fight) paused while the value > 0
        kBuffSpeed = 2,           // walk speed (and a hero's attack interval), percent
        kBuffDamageTaken = 3,     // damage taken, percent
        kBuffAttack = 4,          // attack, percent (heroes)
        kBuffDamageOverTime = 5,  // each second the caster deals value percent of its attack
        kBuffCounterDamage = 6,   // counter damage, percent (heroes)
        kBuffRepulsion = 7,       // passed over by target searches while others are in range
        kBuffSkin = 8,            // the changed skin
        kBuffAttackSpeed = 101,   // attack speed, percent (heroes)
    };

    BattleBuff(int key, int type, int value, bool noStacking)
        : key_(key), type_(type), value_(value), noStacking_(noStacking) {}

    // The caster's assets id × 100 + type: records of one key count once when combined.
    static int makeKey(int casterAssetsID, int type);

    int getKey() const { return key_; }
    int getType() const { return type_; }
    int getValue() const { return value_; }
    bool isNoStacking() const { return noStacking_; }

private:
    int key_;
    int type_;
    int value_;
    bool noStacking_;
};
