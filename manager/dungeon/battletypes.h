// The battle types and the two quests that are not levels: one number per kind of battle, which the
// dungeon and arena managers, the request handlers, the battle and the screens all pass and
// compare. The kind tests of a type (isPVPBattle, isPVEBattle, isTDBattle, isPKBattle) are in
// app/gameutil.h; the rule that gives a quest its type is in battle/flow/battletype.h.
#pragma once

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
    kGuildBossBattle = 10,     // the guild boss: configured enemy heroes, section kind 12
    kGuildRobberyBattle = 11,  // another player's heroes
};

// The quest that marks a start against an opponent, and the scripted first battle.
constexpr int kOpponentQuestId = 10000;
constexpr int kFirstBattleQuestId = 9999;
