// What the event screens of this folder share: reminder texts filled through ReminderFormat
// and cut on a character to the 256-byte buffers the screens write them into, and the table
// row of a reward (a hero for kind 1, an item for every other kind) with the icon holder that
// remembers it for its tips. Game thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "config/reminderformat.h"

namespace nak2000 {
class NAK_UIContainer;
class NAK_UISprite;
}  // namespace nak2000

namespace eventtexts {

// The texts are written into buffers of this many bytes, the last one the terminator.
constexpr size_t kTextBuffer = 256;
constexpr int kHeroKind = 1;
constexpr int kItemKind = 2;

// A text cut to kTextBuffer - 1 bytes, never inside a UTF-8 character.
std::string fit(const std::string& text);
// Reminder `number` as it stands, cut to the buffer.
std::string reminder(int number);
// Reminder `number` used as a format with the values, cut to the buffer.
std::string reminder(int number, std::initializer_list<ReminderArg> args);

// The name of a reward's row (heroInfo for kind 1, else item), or "" without a row; `found`
// tells which.
std::string rewardName(int kind, uint32_t id, bool* found = nullptr);

// Fills the holder with the reward (UIDataManager::fillLoadContainer) and remembers 1 (hero)
// or 2 (item) and the id for its tips when the reward has a row; a reward without a row keeps
// its icon but remembers nothing.
void fillReward(nak2000::NAK_UIContainer* holder, int kind, uint32_t id, int count, int size);
// "ui_itemtips" (z-order 499, remembered) for the reward the holder remembers; false, with
// nothing shown, for a holder that remembers none.
bool showRewardTips(nak2000::NAK_UISprite* holder);

}  // namespace eventtexts
