// What the shop screens read the same way from a shop-sell row and from the purchase
// allowance (OthersManager::getAvailableBuyTimes): the goods kinds, the currencies and the
// allowance values.
#pragma once

namespace shopgoods {

// Goods kinds (column 1): a hero of the hero table, or an item of the item table.
constexpr int kHero = 1;
constexpr int kItem = 2;
constexpr int kOtherItem = 3;
inline bool isItem(int kind) {
    return kind == kItem || kind == kOtherItem;
}

// Currencies (column 4).
constexpr int kPaidInMoney = 1;
constexpr int kPaidInGold = 2;

// Allowances: no limit (the row has none, or the VIP level is above its last entry), none
// at this VIP level; 0 or more is the count left today.
constexpr int kNoLimit = -1;
constexpr int kNoLimitAboveVip = -10;
constexpr int kNotAtThisVip = -20;
inline bool isUnlimited(int allowance) {
    return allowance == kNoLimit || allowance == kNoLimitAboveVip;
}

}  // namespace shopgoods
