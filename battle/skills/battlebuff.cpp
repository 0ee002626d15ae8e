#include "battle/skills/battlebuff.h"

int BattleBuff::makeKey(int casterAssetsID, int type) {
    // Wraps instead of overflowing for absurd assets ids; real ones are five digits.
    const int64_t key = static_cast<int64_t>(casterAssetsID) * 100 + type;
    return static_cast<int>(static_cast<uint32_t>(key));
}
