// The wiring of the lower layers' calls into the battle: the connection's BattleHooks (the
// reset ends the running battle), the player data's BattleCalls (the tutorial's quest battle)
// and the arena's ArenaBattleCalls (whether a battle may start, a battle against an
// opponent). Game thread, once at start-up by the library's entry after the application
// shell's own hooks; calling it again changes nothing.
#pragma once

void installBattleHooks();
// Puts the logging objects back (tests, shutdown).
void uninstallBattleHooks();
