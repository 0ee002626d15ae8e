// The battle types and the rule that gives a quest its type. The kind tests of a type
// (isPVPBattle, isPVEBattle, isTDBattle, isPKBattle) are the application shell's, in
// app/gameutil.h; every battle piece asks them or compares values. Game thread only (the
// quest look-up reads the dungeon manager).
#pragma once

#include "app/gameutil.h"

// The type of a battle. Types 2, 7, 9 and 11 start from an opponent; the others from a quest.
enum BattleType {
    kPlayerDuelBattle = 2,     // another player's heroes (duel and its revenge)
    kConfiguredPKBattle = 3,   // configured enemy heroes (quest kind 2)
    kDungeonBattle = 4,        // tower defence, an ordinary dungeon level (the default)
    kRuneDungeonBattle = 5,    // tower defence, section kind 8
    kMoveStepBattle = 6,       // tower defence with three move steps, section kind 2
    kCampWarBattle = 7,        // another player's heroes
    kNewTowerBattle = 8,       // tower defence, a new-tower floor, section kind 10
    kArenaBattle = 9,          // another player's heroes (arena and its revenge)
    kSectionPKBattle = 10,     // configured enemy heroes, section kind 12
    kGuildRobberyBattle = 11,  // another player's heroes
};

// The quest that marks a start against an opponent, and the scripted first battle.
constexpr int kOpponentQuestId = 10000;
constexpr int kFirstBattleQuestId = 9999;

// The type of a quest battle from the quest's own kind (its questMapConfig kind) and the kind
// of its level's section: quest kind 2 is close combat against configured heroes whatever the
// section; else section kinds 8, 2, 10 and 12 give 5, 6, 8 and 10, and every other section
// kind, or no section (`hasSection` false), gives 4.
BattleType battleTypeOfQuest(int questKind, bool hasSection, int sectionKind);

// What a quest start needs to know of its quest.
struct QuestBattle {
    BattleType type = kDungeonBattle;
    // The stars the player already holds on the level: the level record's status, 0 to 3,
    // or 4, which counts as three.
    int passedStars = 0;
};

// Looks the quest up: false when the dungeon manager has no level record for it or the
// configuration has no questMapConfig row (a battle cannot start; the caller decides whether
// to log). Otherwise the type and the stars held.
bool lookUpQuestBattle(int questId, QuestBattle& battle);
