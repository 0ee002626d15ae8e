/*
 * Runs the three layers' installers in a fixed order: application, battle, screens.
 */
#include "screens/startup/gamestartup.h"

#include "app/appstartup.h"
#include "battle/flow/battlestartup.h"
#include "screens/startup/screensstartup.h"

void installUpwardInterfaces() {
    installApplicationHooks();
    installBattleHooks();
    installScreens();
}
