// The start-up installs every upward interface that the library's own layers answer: after
// installUpwardInterfaces, as the library's entry and the host's main call it, none of them is
// left to its logging object. The rows are the table of docs/upward-interfaces.md
// (tools/check-upward-interfaces.py holds the two to each other).
#include <gtest/gtest.h>

#include "app/preloaderhooks.h"
#include "config/configshellhooks.h"
#include "handler/activityscreenhooks.h"
#include "handler/cmdhandlermgr.h"
#include "handler/guildscreenhooks.h"
#include "handler/loginhooks.h"
#include "handler/pvpscreenhooks.h"
#include "handler/replyscreenhooks.h"
#include "manager/dungeon/mainscreenhooks.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/dungeon/questbattlehooks.h"
#include "manager/features/featurescreenhooks.h"
#include "manager/features/payhooks.h"
#include "manager/player/alerthooks.h"
#include "manager/player/shellhooks.h"
#include "manager/social/arenabattlehooks.h"
#include "nak2000/widgets/nak_soundhooks.h"
#include "net/battlehooks.h"
#include "net/confighooks.h"
#include "net/featurehandlerhooks.h"
#include "net/playerdatahooks.h"
#include "net/screenhooks.h"
#include "net/uihooks.h"
#include "platform/androidnativehooks.h"
#include "screens/startup/gamestartup.h"
#include "ui/overlaylayouthooks.h"
#include "ui/tipspanelhooks.h"
#include "ui/uidatamanagerhooks.h"

namespace {

struct InstalledInterface {
    const char* name;
    bool (*installed)();
};

const InstalledInterface kStartUpInstalls[] = {
    // The connection's (net/).
    {"BattleHooks", &BattleHooks::isInstalled},
    {"ConfigHooks", &ConfigHooks::isInstalled},
    // The feature handlers' list, with the eight handlers of its table.
    {"FeatureHandlerHooks",
     [] {
         return &FeatureHandlerHooks::get() == CmdHandlerMgr::getInstance() &&
                CmdHandlerMgr::getInstance()->handlers().size() == 8;
     }},
    {"PlayerDataHooks", &PlayerDataHooks::isInstalled},
    {"ScreenHooks", &ScreenHooks::isInstalled},
    {"UiHooks", &UiHooks::isInstalled},
    // The handlers' (handler/).
    {"ActivityScreenHooks", &ActivityScreenHooks::isInstalled},
    {"GuildScreenHooks", &GuildScreenHooks::isInstalled},
    {"LoginHooks", &LoginHooks::isInstalled},
    {"PvpScreenHooks", &PvpScreenHooks::isInstalled},
    {"ReplyScreenHooks", &ReplyScreenHooks::isInstalled},
    // The player data's and the feature managers' (manager/).
    {"ArenaBattleHooks", &ArenaBattleHooks::isInstalled},
    {"QuestBattleHooks", &QuestBattleHooks::isInstalled},
    {"FeatureScreenHooks", &FeatureScreenHooks::isInstalled},
    {"MainScreenHooks", &MainScreenHooks::isInstalled},
    {"OverlayHooks", &OverlayHooks::isInstalled},
    {"PayHooks", &PayHooks::isInstalled},
    {"AlertHooks", &AlertHooks::isInstalled},
    {"ShellHooks", &ShellHooks::isInstalled},
    // The client configuration's (config/).
    {"ConfigShellHooks", &ConfigShellHooks::isInstalled},
    // The widget library's (nak2000/) and the screen framework's (ui/).
    {"NAK_SoundHooks", &nak2000::NAK_SoundHooks::isInstalled},
    {"OverlayLayoutHooks", &OverlayLayoutHooks::isInstalled},
    {"TipsPanelHooks", &TipsPanelHooks::isInstalled},
    {"UIDataManagerHooks", &UIDataManagerHooks::isInstalled},
    // The Android side's natives (platform/).
    {"AndroidNativeHooks", &platform::AndroidNativeHooks::isInstalled},
    // The application shell's own (app/).
    {"PreloaderHooks", &PreloaderHooks::isInstalled},
};

TEST(UpwardInterfaces, InstalledAtStartUp) {
    installUpwardInterfaces();
    for (const InstalledInterface& row : kStartUpInstalls)
        EXPECT_TRUE(row.installed()) << row.name << " is left to its logging object";
}

}  // namespace
