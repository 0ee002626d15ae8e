// Wires UIDataManager into the screen framework's answers to the player data: the shortage
// prompt of ScreenCalls and the many-items screen of OverlayCalls. The application shell calls
// installUIDataManagerCalls once at start-up on the game thread, beside
// installScreenFramework.
#pragma once

void installUIDataManagerCalls();
// Takes the two operations away again (tests).
void uninstallUIDataManagerCalls();
