// The wiring of the lower layers' calls into the battle: the connection's BattleHooks (the
// reset ends the running battle), the player data's QuestBattleHooks (the tutorial's quest battle)
// and the arena's ArenaBattleHooks (whether a battle may start, a battle against an
// opponent). The application shell, a lower layer, cannot name the battle:
// installUpwardInterfaces (screens/startup/gamestartup.h) calls it from the library's entry
// and the host's main; calling it again changes nothing.
#pragma once

void installBattleHooks();
// Puts the logging objects back (tests, shutdown).
void uninstallBattleHooks();
