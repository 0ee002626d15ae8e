// The sound effects the game plays by id (rows of the sound table, played through
// BGMManager::playEffectMusicBySoundID or read with BGMManager::soundPath): one name per id,
// for every screen and the battle.
#pragma once

namespace soundid {

constexpr int kDialogOpen = 6;     // the confirm box and the lack-of-money prompt open
constexpr int kReward = 11;        // a reward: the battle's rewards, a drop picked up, a discovery
constexpr int kSweepReward = 13;   // the sweep's rewards shown
constexpr int kReveal = 15;        // a new card shines in, a treasure is dug up
constexpr int kBattleWin = 16;     // the battle result's victory
constexpr int kBattleLose = 17;    // the battle result's defeat
constexpr int kStar = 19;          // a star of the battle result lands
constexpr int kLevelRose = 20;     // a card's level rises on the card display
constexpr int kRoleLevelUp = 21;   // the player's level-up popup
constexpr int kBattleAdvice = 22;  // the lost battle's advice
constexpr int kLoginGift = 23;     // the login gift opens
constexpr int kHeroUpgrade = 25;   // a hero's upgrade is confirmed
constexpr int kLifeLost = 26;      // a monster reaches the end of its road
constexpr int kBossExplode = 29;   // a boss dies

}  // namespace soundid
