/*
 * Turns a quest id into its battle type and the stars held, by joining the dungeon manager's
 * records with the quest's configuration row.
 */
#include "battle/flow/battletype.h"

#include "config/table_manager.h"
#include "manager/dungeon/fubenmanager.h"

BattleType battleTypeOfQuest(int questKind, bool hasSection, int sectionKind) {
    if (questKind == 2) return kConfiguredPKBattle;
    if (!hasSection) return kDungeonBattle;
    switch (sectionKind) {
        case 8:
            return kRuneDungeonBattle;
        case 2:
            return kMoveStepBattle;
        case 10:
            return kNewTowerBattle;
        case 12:
            return kGuildBossBattle;
        default:
            return kDungeonBattle;
    }
}

bool lookUpQuestBattle(int questId, QuestBattle& battle) {
    FubenManager* dungeons = FubenManager::getInstance();
    const FubenInfo* level = dungeons->getFubenInfo(questId);
    // Both failure returns come before the first write, so on false the caller's `battle` is
    // unchanged.
    if (level == nullptr) return false;
    const Table_questMapConfig* row =
        Table_Manager::getInstance()->getTable_questMapConfig(questId);
    if (row == nullptr) return false;
    const SectionInfo* section = dungeons->getSectionInfo(level->sectionId);
    // A level without a section passes kind 0, which is never examined because hasSection is
    // false.
    battle.type = battleTypeOfQuest(row->kind, section != nullptr, section ? section->kind() : 0);
    battle.passedStars = level->status;
    return true;
}
