// The rule that gives a quest its battle type (the types and the two special quests are in
// manager/dungeon/battletypes.h; the kind tests of a type, isPVPBattle, isPVEBattle, isTDBattle
// and isPKBattle, in app/gameutil.h). Game thread only (the quest look-up reads the dungeon
// manager).
#pragma once

#include "app/gameutil.h"
#include "manager/dungeon/battletypes.h"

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
